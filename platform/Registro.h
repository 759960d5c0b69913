#pragma once

#include <QByteArray>
#include <QString>

namespace plataforma {

// Files of one fixed-size record, read and written whole.

// Reads the first `tamanho` bytes. The file is opened for reading and writing, as the
// record files always are, so a write-protected file fails too. Throws ErroES when the
// file cannot be opened or holds fewer bytes than one record.
QByteArray leRegistro(const QString& caminho, int tamanho);

// Writes the record as the file's first bytes, keeping every byte past it. The file is
// replaced atomically: a failed write leaves the old file as it was. Throws ErroES.
void gravaRegistro(const QString& caminho, const QByteArray& registro);

// Writes a whole file atomically (card pictures and sounds). Throws ErroES.
void gravaArquivo(const QString& caminho, const QByteArray& conteudo);

// True when an ordinary file (or a link to one) exists at the path.
bool existeArquivo(const QString& caminho);

} // namespace plataforma
