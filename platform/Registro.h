#pragma once

#include <QByteArray>
#include <QString>

namespace plataforma {

// Files of one fixed-size record, read and written whole.

// What a write does when the path is a symbolic link.
enum class Vinculo {
    // Writes the file the link points to, wherever it lies (the game's settings file).
    Segue,
    // Replaces the link by a regular file and leaves its target alone, so writing a set
    // never changes a file outside the set's folder.
    Substitui,
};

// Reads the first `tamanho` bytes. The file is opened for reading and writing, as the
// record files always are, so a write-protected file fails too. Throws ErroES when the
// file cannot be opened or holds fewer bytes than one record.
QByteArray leRegistro(const QString& caminho, int tamanho);

// Writes the record as the file's first bytes, keeping every byte past it, as
// gravaArquivo writes. Throws ErroES.
void gravaRegistro(const QString& caminho, const QByteArray& registro, Vinculo vinculo);

// Writes a whole file (records, card pictures and sounds, generated files). The new
// content goes to a temporary file beside the target, which then replaces it; when no
// file can be made in that folder, an existing file is overwritten in place instead.
// Every step is checked: on a failure the old file keeps its bytes, no temporary file is
// left, and ErroES names the file and the cause. A read-only file is never written.
void gravaArquivo(const QString& caminho, const QByteArray& conteudo, Vinculo vinculo);

// True when an ordinary file (or a link to one) exists at the path.
bool existeArquivo(const QString& caminho);

} // namespace plataforma
