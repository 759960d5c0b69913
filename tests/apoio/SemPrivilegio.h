#pragma once

#include <QString>

#include <functional>
#include <sys/types.h>

namespace apoio {

// The unprivileged user and group (nobody) that a test run as root hands files to.
constexpr uid_t UsuarioComum = 65534;
constexpr gid_t GrupoComum = 65534;

// Begins the skip reason of a test that only root can run. Run by another user,
// scripts/run-tests lists such a test as not run rather than failing on its skip; it finds
// the text on the line after gtest's "file:line: Skipped".
constexpr char PrecisaDeRoot[] = "needs root: ";

// How a child process ended, and the text its step returned.
struct FimDoFilho {
    int estado = -1; // as waitpid() gives it
    QString texto;
    bool terminouCom(int codigo = 0) const;
};

// Runs `passo` in a child process as the test's own user, whose signals, limits and umask
// the step may change freely. Checks belong in the parent.
FimDoFilho rodaEmFilho(const std::function<QString()>& passo);

// Runs `passo` in a child process: as UsuarioComum when the test runs as root, so that
// permissions bind it as they bind a user, as the test's own user otherwise. Returns the text
// `passo` returned, or one saying how the child ended when it did not end normally. Checks
// belong in the parent: a failed expectation in the child would not be seen.
QString rodaSemPrivilegio(const std::function<QString()>& passo);

// True when rodaSemPrivilegio's user may enter the folder (a temporary folder below a path
// only root may enter is out of its reach).
bool alcancaSemPrivilegio(const QString& pasta);

// Gives the file or folder to UsuarioComum when the test runs as root; nothing otherwise.
void daAoUsuarioComum(const QString& caminho);

} // namespace apoio
