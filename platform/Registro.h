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
// gravaArquivo writes. A link that Vinculo::Substitui replaces passes nothing of its target
// on: the new file holds the record alone. Throws ErroES.
void gravaRegistro(const QString& caminho, const QByteArray& registro, Vinculo vinculo);

// Writes a whole file (records, card pictures and sounds, generated files). The new
// content goes to a temporary file beside the target, which then replaces it, keeping the
// old file's mode and, where the user may, its owner and group; the folder is synced after.
// The temporary file is open to its owner alone until it has that mode. A new file, and one
// in place of a link, is made as any new file is: 0666, narrowed by the umask or by the
// folder's default ACL.
// When no file can be made in that folder, or the folder refuses the replacement (a sticky
// folder and another user's file), an existing file is overwritten in place instead, its new
// size reserved first and its old bytes put back should the write fail. Every step is
// checked: on a failure the old file keeps its bytes and length, no temporary file is left,
// and ErroES names the file and the cause. A read-only file is never written.
void gravaArquivo(const QString& caminho, const QByteArray& conteudo, Vinculo vinculo);

// Makes a write past the file-size limit fail with EFBIG, which the writers report, instead
// of ending the program by SIGXFSZ with a temporary file left behind. Each program calls it
// once at start-up.
void ignoraSinalDeArquivoGrande();

// True when an ordinary file (or a link to one) exists at the path.
bool existeArquivo(const QString& caminho);

} // namespace plataforma
