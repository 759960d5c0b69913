#pragma once

#include <QString>
#include <QStringList>

namespace plataforma {

// The directory search: the entries of a folder whose names match a pattern, in the
// order the folder gives them. The pattern is a path whose last part may hold `*` (any
// run of characters) and `?` (one character); "*.*" matches every name, with or without
// a dot. Letter case counts. Folders and ordinary files are reported; hidden entries
// (names beginning with ".", so also "." and "..") are not.
QStringList buscaEntradas(const QString& padrao);

// True when the folder holds a visible folder or ordinary file of exactly that name (no
// pattern: `*` and `?` are plain characters here).
bool existeEntrada(const QString& pasta, const QString& nome);

// True when the pattern (the last part of a search path) matches the whole name.
bool casaPadrao(const QString& padrao, const QString& nome);

} // namespace plataforma
