#include "platform/Registro.h"

#include "platform/Erros.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace plataforma {

namespace {

// A folder, a pipe or a device is no record file; reading one could block forever.
void exigeArquivoComum(const QString& caminho) {
    QFileInfo info(caminho);
    if (info.exists() && !info.isFile()) {
        throw ErroES(QStringLiteral("I/O error: \"%1\" is not a file.").arg(caminho));
    }
}

QString causa(int codigo) {
    return QString::fromLocal8Bit(std::strerror(codigo));
}

[[noreturn]] void falhaGravacao(const QString& caminho, int codigo) {
    throw ErroES(
        QStringLiteral("I/O error: cannot write \"%1\" (%2).").arg(caminho, causa(codigo)));
}

// Goes on after a short write, so that a full disk or a file size limit ends in the
// error that write() reports.
bool escreveTudo(int descritor, const QByteArray& bytes) {
    const char* resto = bytes.constData();
    auto falta = static_cast<size_t>(bytes.size());
    while (falta > 0) {
        ssize_t escritos = ::write(descritor, resto, falta);
        if (escritos < 0 && errno == EINTR) {
            continue;
        }
        if (escritos <= 0) {
            if (escritos == 0) {
                errno = EIO;
            }
            return false;
        }
        resto += escritos;
        falta -= static_cast<size_t>(escritos);
    }
    return true;
}

// The file a chain of symbolic links ends in (which need not exist yet).
QString destinoDosVinculos(const QString& caminho) {
    QFileInfo info(caminho);
    for (int passos = 0; info.isSymLink(); ++passos) {
        if (passos == 40) {
            falhaGravacao(caminho, ELOOP);
        }
        info.setFile(info.symLinkTarget());
    }
    return info.filePath();
}

// A new file beside the target, removed again unless it took the target's place. Its
// name is hidden, so that one left by a crash is not listed among the sets.
class Temporario {
public:
    explicit Temporario(const QString& alvo) {
        QFileInfo info(alvo);
        QByteArray prefixo = QFile::encodeName(info.path() + QStringLiteral("/.") +
                                               info.fileName() + QStringLiteral("."));
        for (int tentativa = 0; tentativa < 100; ++tentativa) {
            nome = prefixo + QByteArray::number(QRandomGenerator::global()->generate(), 36);
            // 0666 lets the umask decide, as for any new file.
            descritor = ::open(nome.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (descritor >= 0 || errno != EEXIST) {
                break;
            }
        }
        if (descritor < 0) {
            erro = errno;
            nome.clear();
        }
    }
    ~Temporario() {
        if (descritor >= 0) {
            ::close(descritor);
        }
        if (!nome.isEmpty()) {
            ::unlink(nome.constData());
        }
    }
    Temporario(const Temporario&) = delete;
    Temporario& operator=(const Temporario&) = delete;

    bool aberto() const { return descritor >= 0; }
    int erroAoCriar() const { return erro; }
    int handle() const { return descritor; }

    // The bytes must be on disk before the new file takes the old one's place.
    bool fecha() {
        if (::fsync(descritor) != 0) {
            return false;
        }
        int resultado = ::close(descritor);
        descritor = -1;
        return resultado == 0;
    }

    bool substitui(const QByteArray& alvo) {
        if (::rename(nome.constData(), alvo.constData()) != 0) {
            return false;
        }
        nome.clear();
        return true;
    }

private:
    QByteArray nome;
    int descritor = -1;
    int erro = 0;
};

// Overwrites an existing file from its first byte without emptying it first: a failure
// can leave part of it rewritten, never the file cut short.
void gravaNoLugar(const QString& caminho, const QByteArray& nativo, const QByteArray& conteudo) {
    int descritor = ::open(nativo.constData(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC);
    if (descritor < 0) {
        falhaGravacao(caminho, errno);
    }
    bool ok = escreveTudo(descritor, conteudo) && ::ftruncate(descritor, conteudo.size()) == 0 &&
              ::fsync(descritor) == 0;
    int erro = ok ? 0 : errno;
    if (::close(descritor) != 0 && ok) {
        ok = false;
        erro = errno;
    }
    if (!ok) {
        falhaGravacao(caminho, erro);
    }
}

} // namespace

QByteArray leRegistro(const QString& caminho, int tamanho) {
    exigeArquivoComum(caminho);
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadWrite | QIODevice::ExistingOnly)) {
        throw ErroES(QStringLiteral("I/O error: cannot open \"%1\" (%2).")
                         .arg(caminho, arquivo.errorString()));
    }
    QByteArray bytes = arquivo.read(tamanho);
    if (bytes.size() != tamanho) {
        throw ErroES(QStringLiteral("I/O error: \"%1\" is shorter than one record of %2 bytes.")
                         .arg(caminho)
                         .arg(tamanho));
    }
    return bytes;
}

void gravaRegistro(const QString& caminho, const QByteArray& registro, Vinculo vinculo) {
    exigeArquivoComum(caminho);
    QByteArray conteudo = registro;
    QFile antigo(caminho);
    // A link to nothing holds no bytes to keep.
    if (QFileInfo::exists(caminho)) {
        if (!antigo.open(QIODevice::ReadOnly)) {
            throw ErroES(QStringLiteral("I/O error: cannot open \"%1\" (%2).")
                             .arg(caminho, antigo.errorString()));
        }
        QByteArray velho = antigo.readAll();
        if (antigo.error() != QFileDevice::NoError) {
            throw ErroES(QStringLiteral("I/O error: cannot read \"%1\" (%2).")
                             .arg(caminho, antigo.errorString()));
        }
        if (velho.size() > registro.size()) {
            conteudo.append(velho.mid(registro.size()));
        }
    }
    gravaArquivo(caminho, conteudo, vinculo);
}

void gravaArquivo(const QString& caminho, const QByteArray& conteudo, Vinculo vinculo) {
    const QString alvo = vinculo == Vinculo::Segue ? destinoDosVinculos(caminho) : caminho;
    const QByteArray nativo = QFile::encodeName(alvo);
    struct stat antigo {};
    const bool existe = ::lstat(nativo.constData(), &antigo) == 0;
    if (!existe && errno != ENOENT) {
        falhaGravacao(caminho, errno);
    }
    const bool vinculoAntigo = existe && S_ISLNK(antigo.st_mode);
    if (existe && !vinculoAntigo) {
        if (!S_ISREG(antigo.st_mode)) {
            throw ErroES(QStringLiteral("I/O error: \"%1\" is not a file.").arg(caminho));
        }
        // A read-only file refuses the write even where its folder would allow a new file.
        if (::faccessat(AT_FDCWD, nativo.constData(), W_OK, AT_EACCESS) != 0) {
            throw ErroES(
                QStringLiteral("I/O error: \"%1\" is read-only (%2).").arg(caminho, causa(errno)));
        }
    }

    Temporario temporario(alvo);
    if (!temporario.aberto()) {
        // A folder the user may not write can still hold a file the user may.
        if (temporario.erroAoCriar() == EACCES && existe) {
            if (vinculoAntigo) {
                throw ErroES(QStringLiteral("I/O error: cannot replace the link \"%1\" by a file "
                                            "(%2).")
                                 .arg(caminho, causa(EACCES)));
            }
            gravaNoLugar(caminho, nativo, conteudo);
            return;
        }
        falhaGravacao(caminho, temporario.erroAoCriar());
    }
    if (existe && !vinculoAntigo && ::fchmod(temporario.handle(), antigo.st_mode & 07777) != 0) {
        falhaGravacao(caminho, errno);
    }
    if (!escreveTudo(temporario.handle(), conteudo) || !temporario.fecha() ||
        !temporario.substitui(nativo)) {
        falhaGravacao(caminho, errno);
    }
}

bool existeArquivo(const QString& caminho) {
    QFileInfo info(caminho);
    return info.exists() && info.isFile();
}

} // namespace plataforma
