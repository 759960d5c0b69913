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

// True when the last part of the path, taken as a pattern, matches a name.
bool casaPadrao(const QString& padrao, const QString& nome);

} // namespace plataforma
