#include "platform/Registro.h"

#include "platform/Erros.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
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
// error that pwrite() reports.
bool escreveTudo(int descritor, const char* bytes, qint64 tamanho, off_t posicao) {
    while (tamanho > 0) {
        ssize_t escritos = ::pwrite(descritor, bytes, static_cast<size_t>(tamanho), posicao);
        if (escritos < 0 && errno == EINTR) {
            continue;
        }
        if (escritos <= 0) {
            if (escritos == 0) {
                errno = EIO;
            }
            return false;
        }
        bytes += escritos;
        tamanho -= escritos;
        posicao += escritos;
    }
    return true;
}

bool escreveTudo(int descritor, const QByteArray& bytes) {
    return escreveTudo(descritor, bytes.constData(), bytes.size(), 0);
}

// Every byte the file holds now.
bool leTudo(int descritor, QByteArray& bytes) {
    struct stat info {};
    if (::fstat(descritor, &info) != 0) {
        return false;
    }
    bytes.resize(static_cast<qsizetype>(info.st_size));
    qsizetype lidos = 0;
    while (lidos < bytes.size()) {
        ssize_t n = ::pread(descritor, bytes.data() + lidos,
                            static_cast<size_t>(bytes.size() - lidos), lidos);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return false;
        }
        if (n == 0) {
            break;
        }
        lidos += n;
    }
    bytes.truncate(lidos);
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

// The folder holds a renamed entry for good only once the folder itself is on disk. A
// folder the user may not read, or a file system that syncs no folders, cannot be synced.
int sincronizaPasta(const QByteArray& pasta) {
    int descritor = ::open(pasta.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descritor < 0) {
        return 0;
    }
    int erro = ::fsync(descritor) == 0 || errno == EINVAL ? 0 : errno;
    ::close(descritor);
    return erro;
}

// Root writing another user's file leaves it theirs; a user may still keep a group of
// theirs. Where the user may not (EPERM), or the owner has no id here (EINVAL, as inside a
// user namespace), the new file is simply the user's.
int copiaDono(int descritor, const struct stat& antigo) {
    auto recusado = [] { return errno == EPERM || errno == EINVAL; };
    if (::fchown(descritor, antigo.st_uid, antigo.st_gid) == 0) {
        return 0;
    }
    if (!recusado()) {
        return errno;
    }
    if (::fchown(descritor, static_cast<uid_t>(-1), antigo.st_gid) == 0 || recusado()) {
        return 0;
    }
    return errno;
}

// A new file beside the target, removed again unless it took the target's place. Its
// name is hidden, so that one left by a crash is not listed among the sets. It is made with
// `modo`, which the umask or the folder's default ACL narrows as for any new file.
class Temporario {
public:
    Temporario(const QString& alvo, mode_t modo) {
        QFileInfo info(alvo);
        pasta = QFile::encodeName(info.path());
        const QByteArray prefixo =
            pasta + "/." + nomeQueCabe(QFile::encodeName(info.fileName())) + ".";
        for (int tentativa = 0; tentativa < 100; ++tentativa) {
            nome = prefixo + QByteArray::number(QRandomGenerator::global()->generate(), 36);
            descritor = ::open(nome.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, modo);
            if (descritor >= 0 || errno != EEXIST) {
                break;
            }
        }
        if (descritor < 0) {
            erro = errno;
            nome.clear();
        }
    }
    ~Temporario() { descarta(); }
    Temporario(const Temporario&) = delete;
    Temporario& operator=(const Temporario&) = delete;

    bool aberto() const { return descritor >= 0; }
    int erroAoCriar() const { return erro; }
    int handle() const { return descritor; }
    const QByteArray& pastaNativa() const { return pasta; }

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

    // Gives its room back at once, keeping errno.
    void descarta() {
        const int salvo = errno;
        if (descritor >= 0) {
            ::close(descritor);
            descritor = -1;
        }
        if (!nome.isEmpty()) {
            ::unlink(nome.constData());
            nome.clear();
        }
        errno = salvo;
    }

private:
    // The target's name, cut where the hidden name around it would pass the folder's limit
    // of a name's length; the cut falls between characters.
    QByteArray nomeQueCabe(QByteArray base) const {
        long limite = ::pathconf(pasta.constData(), _PC_NAME_MAX);
        if (limite <= 0) {
            limite = NAME_MAX;
        }
        // "." before, "." and up to 7 digits of base 36 after.
        const qsizetype cabe = std::max<qsizetype>(1, static_cast<qsizetype>(limite) - 9);
        if (base.size() > cabe) {
            qsizetype corte = cabe;
            while (corte > 0 && (static_cast<uchar>(base.at(corte)) & 0xC0) == 0x80) {
                --corte;
            }
            base.truncate(corte);
        }
        return base;
    }

    QByteArray pasta;
    QByteArray nome;
    int descritor = -1;
    int erro = 0;
};

// Makes room for the new content before the first old byte is overwritten, so that a full
// disk or a size limit fails while the file is as it was. Where the file system reserves
// nothing, the bytes past the old end are written first instead, which touch no old byte
// either; `escritoAlemDoFim` then says so.
int reserva(int descritor, const QByteArray& conteudo, qint64 tamanhoAntigo,
            bool& escritoAlemDoFim) {
    escritoAlemDoFim = false;
    if (conteudo.size() <= tamanhoAntigo) {
        return 0;
    }
    // Returns the error instead of setting errno.
    const int erro = ::posix_fallocate(descritor, 0, conteudo.size());
    if (erro != EOPNOTSUPP && erro != EINVAL) {
        return erro;
    }
    if (!escreveTudo(descritor, conteudo.constData() + tamanhoAntigo,
                     conteudo.size() - tamanhoAntigo, tamanhoAntigo)) {
        return errno;
    }
    escritoAlemDoFim = true;
    return 0;
}

// Overwrites an existing file from its first byte. Its old bytes are read first: the new
// size is reserved before any of them is overwritten, and a write that fails anyway puts
// them back, so a failure leaves the file as it was, length and all.
void gravaNoLugar(const QString& caminho, const QByteArray& nativo, const QByteArray& conteudo) {
    int descritor = ::open(nativo.constData(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
    if (descritor < 0) {
        falhaGravacao(caminho, errno);
    }
    QByteArray antigo;
    if (!leTudo(descritor, antigo)) {
        const int erro = errno;
        ::close(descritor);
        falhaGravacao(caminho, erro);
    }
    bool escritoAlemDoFim = false;
    int erro = reserva(descritor, conteudo, antigo.size(), escritoAlemDoFim);
    if (erro == 0) {
        const qint64 frente = escritoAlemDoFim ? antigo.size() : conteudo.size();
        if (!escreveTudo(descritor, conteudo.constData(), frente, 0) ||
            ::ftruncate(descritor, conteudo.size()) != 0 || ::fsync(descritor) != 0) {
            erro = errno;
            escreveTudo(descritor, antigo);
        }
    }
    // Cutting it back also undoes what a reservation that failed half-way added.
    if (erro != 0 && ::ftruncate(descritor, antigo.size()) == 0) {
        ::fsync(descritor);
    }
    // Once fsync has answered, closing tells nothing more about the bytes.
    ::close(descritor);
    if (erro != 0) {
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
    // A link that gives way to a file passes nothing of its target on: the bytes past the
    // record would come from outside the folder.
    if (vinculo == Vinculo::Substitui && QFileInfo(caminho).isSymLink()) {
        gravaArquivo(caminho, registro, vinculo);
        return;
    }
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
    // Where no new file may take the old one's place, an existing file the user may write
    // is written in place; a link there can be neither replaced nor written through.
    auto noLugar = [&](int erro) {
        if (!existe) {
            falhaGravacao(caminho, erro);
        }
        if (vinculoAntigo) {
            throw ErroES(QStringLiteral("I/O error: cannot replace the link \"%1\" by a file "
                                        "(%2).")
                             .arg(caminho, causa(erro)));
        }
        gravaNoLugar(caminho, nativo, conteudo);
    };

    // A file that replaces another is open to its owner alone until it has the old file's
    // owner and mode: whoever opened it wider meanwhile would go on reading what it holds
    // afterwards. A new file (also in place of a link) gets its mode as any new file does,
    // from the umask or the folder's default ACL, which no later change of mode could keep.
    const bool herda = existe && !vinculoAntigo;
    Temporario temporario(alvo, herda ? 0600 : 0666);
    if (!temporario.aberto()) {
        // A folder the user may not write.
        if (temporario.erroAoCriar() == EACCES) {
            noLugar(EACCES);
            return;
        }
        falhaGravacao(caminho, temporario.erroAoCriar());
    }
    // Changing the owner clears the set-id bits, so the mode comes after it.
    if (herda) {
        int erroDoModo = copiaDono(temporario.handle(), antigo);
        if (erroDoModo == 0 && ::fchmod(temporario.handle(), antigo.st_mode & 07777) != 0) {
            erroDoModo = errno;
        }
        if (erroDoModo != 0) {
            falhaGravacao(caminho, erroDoModo);
        }
    }
    if (!escreveTudo(temporario.handle(), conteudo) || !temporario.fecha()) {
        falhaGravacao(caminho, errno);
    }
    if (!temporario.substitui(nativo)) {
        const int erro = errno;
        // A sticky folder keeps others' files from being replaced, not from being written.
        if (erro != EPERM && erro != EACCES) {
            falhaGravacao(caminho, erro);
        }
        temporario.descarta();
        noLugar(erro);
        return;
    }
    if (const int erro = sincronizaPasta(temporario.pastaNativa()); erro != 0) {
        falhaGravacao(caminho, erro);
    }
}

void ignoraSinalDeArquivoGrande() {
    std::signal(SIGXFSZ, SIG_IGN);
}

bool existeArquivo(const QString& caminho) {
    QFileInfo info(caminho);
    return info.exists() && info.isFile();
}

} // namespace plataforma
