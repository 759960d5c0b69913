/*
 * Runs a test step in a forked child, after dropping root to UsuarioComum when asked, and returns
 * the text the step gave through a pipe, along with the child's wait status. The parent judges
 * both, since the child ends with _exit and nothing it reports reaches the test run.
 */
#include "tests/apoio/SemPrivilegio.h"

#include "tests/apoio/PastaTemporaria.h"

#include <QByteArray>
#include <QFile>

#include <cerrno>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace apoio {

namespace {

// Groups, then group ids, then user id: once setresuid gives up root, the earlier calls would no
// longer be permitted.
bool largaPrivilegios() {
    return setgroups(0, nullptr) == 0 && setresgid(GrupoComum, GrupoComum, GrupoComum) == 0 &&
           setresuid(UsuarioComum, UsuarioComum, UsuarioComum) == 0;
}

// The child's step, as the unprivileged user when `semPrivilegio` and the test runs as root.
FimDoFilho rodaFilho(const std::function<QString()>& passo, bool semPrivilegio) {
    FimDoFilho fim;
    int cano[2];
    // When pipe or fork fails, estado stays -1 and texto carries a marker that rodaSemPrivilegio
    // passes on as is.
    if (pipe(cano) != 0) {
        fim.texto = QStringLiteral("<no pipe>");
        return fim;
    }
    const pid_t filho = fork();
    if (filho < 0) {
        close(cano[0]);
        close(cano[1]);
        fim.texto = QStringLiteral("<no child>");
        return fim;
    }
    if (filho == 0) {
        close(cano[0]);
        // Exit codes 3, 4 and 5 tell a failed drop of privileges, an exception from the step and a
        // failed write apart in the parent's status.
        if (semPrivilegio && rodandoComoRoot() && !largaPrivilegios()) {
            _exit(3);
        }
        QString texto;
        try {
            texto = passo();
        } catch (...) {
            _exit(4);
        }
        QFile saida;
        if (!saida.open(cano[1], QIODevice::WriteOnly) || saida.write(texto.toUtf8()) < 0 ||
            !saida.flush()) {
            _exit(5);
        }
        // No exit handlers and no destructors of the parent's objects run in the child.
        _exit(0);
    }
    // The parent closes its write end so that readAll reaches end of file once the child's end
    // closes; otherwise the read would never finish.
    close(cano[1]);
    QByteArray lido;
    {
        QFile entrada;
        if (entrada.open(cano[0], QIODevice::ReadOnly)) {
            lido = entrada.readAll();
        }
    }
    close(cano[0]);
    while (waitpid(filho, &fim.estado, 0) < 0 && errno == EINTR) {
    }
    fim.texto = QString::fromUtf8(lido);
    return fim;
}

} // namespace

bool FimDoFilho::terminouCom(int codigo) const {
    return WIFEXITED(estado) && WEXITSTATUS(estado) == codigo;
}

FimDoFilho rodaEmFilho(const std::function<QString()>& passo) {
    return rodaFilho(passo, false);
}

QString rodaSemPrivilegio(const std::function<QString()>& passo) {
    const FimDoFilho fim = rodaFilho(passo, true);
    // A marker from a failed pipe or fork is returned as the text itself.
    if (fim.estado == -1 && !fim.texto.isEmpty()) {
        return fim.texto;
    }
    if (!fim.terminouCom(0)) {
        return QStringLiteral("<child ended with status %1>").arg(fim.estado);
    }
    return fim.texto;
}

bool alcancaSemPrivilegio(const QString& pasta) {
    const QByteArray nativo = QFile::encodeName(pasta);
    // The step returns an empty text when it may search the folder, so an empty result also
    // requires a child that ended with 0.
    return rodaSemPrivilegio([&nativo] {
               return access(nativo.constData(), X_OK) == 0 ? QString() : QStringLiteral("no");
           })
        .isEmpty();
}

void daAoUsuarioComum(const QString& caminho) {
    if (rodandoComoRoot()) {
        const QByteArray nativo = QFile::encodeName(caminho);
        if (lchown(nativo.constData(), UsuarioComum, GrupoComum) != 0) {
            qFatal("cannot give %s to the unprivileged user", nativo.constData());
        }
    }
}

} // namespace apoio
