// Writing files on failing disks, under a size limit, through symbolic links, and the modes
// of the files written.

#include "platform/Bitmap.h"
#include "platform/Erros.h"
#include "platform/Registro.h"
#include "platform/onda/Onda.h"
#include "tests/apoio/LimiteDeArquivo.h"
#include "tests/apoio/PastaTemporaria.h"
#include "tests/apoio/SemPrivilegio.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QtEndian>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstddef>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <memory>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

using namespace plataforma;

namespace {

QStringList entradas(const QString& pasta) {
    return QDir(pasta).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// A 16-bit mono wave file of about `bytes` bytes.
QByteArray onda(int bytes) {
    auto le32 = [](QByteArray& b, int v) {
        char quatro[4];
        qToLittleEndian(quint32(v), quatro);
        b.append(quatro, 4);
    };
    const int dados = std::max(2, (bytes - 44) / 2 * 2);
    QByteArray wav("RIFF");
    le32(wav, 36 + dados);
    wav.append("WAVEfmt ");
    le32(wav, 16);
    wav.append("\x01\0\x01\0", 4); // PCM, mono
    le32(wav, 8000);
    le32(wav, 16000);
    wav.append("\x02\0\x10\0", 4); // 2 bytes a frame, 16 bits
    wav.append("data");
    le32(wav, dados);
    for (int i = 0; i < dados; ++i) {
        wav.append(char(i * 7));
    }
    return wav;
}

// A picture whose BMP file has about `bytes` bytes.
QImage imagem(int bytes) {
    const int lado = std::max(2, int(std::sqrt(bytes / 3.0)));
    QImage figura(lado, lado, QImage::Format_RGB32);
    for (int y = 0; y < lado; ++y) {
        for (int x = 0; x < lado; ++x) {
            figura.setPixel(x, y, qRgb(x * 3, y * 5, x ^ y));
        }
    }
    return figura;
}

// One writer of the programs, prepared to write about `bytes` bytes to `alvo`; only the
// returned call writes.
using Escritor =
    std::function<std::function<void()>(const apoio::PastaTemporaria&, const QString&, int)>;

struct Gravador {
    const char* nome;
    Escritor prepara;
};

const Gravador Gravadores[] = {
    {"settings record",
     [](const apoio::PastaTemporaria&, const QString& alvo, int bytes) {
         return [alvo, bytes] { gravaRegistro(alvo, QByteArray(bytes, 'n'), Vinculo::Segue); };
     }},
    {"Set.cfg",
     [](const apoio::PastaTemporaria&, const QString& alvo, int bytes) {
         return [alvo, bytes] { gravaRegistro(alvo, QByteArray(bytes, 'n'), Vinculo::Substitui); };
     }},
    {"card picture",
     [](const apoio::PastaTemporaria&, const QString& alvo, int bytes) {
         return [alvo, figura = imagem(bytes)] { gravaBitmap(figura, alvo); };
     }},
    {"card sound",
     [](const apoio::PastaTemporaria& pasta, const QString& alvo, int bytes) {
         pasta.escreve("fonte/som.wav", onda(bytes));
         auto som = std::make_shared<Onda>();
         som->abre(pasta.em("fonte/som.wav"));
         return [alvo, som] { som->gravaComo(alvo); };
     }},
    {"whole file",
     [](const apoio::PastaTemporaria&, const QString& alvo, int bytes) {
         return [alvo, bytes] { gravaArquivo(alvo, QByteArray(bytes, 'n'), Vinculo::Substitui); };
     }},
};

// What the write reported; empty when it succeeded.
QString erroAoGravar(const std::function<void()>& grava) {
    try {
        grava();
    } catch (const Erro& e) {
        return e.texto();
    }
    return QString();
}

} // namespace

// Below the write buffer's size a full disk shows only when the data is flushed; a
// large file fails in the middle of writing. Either way the old file must survive.
TEST(Gravacao, DiscoCheioMantemOArquivoAntigoReclamaENaoDeixaTemporario) {
    struct Tamanho {
        int bytes;
        rlim_t limite;
    };
    const Tamanho tamanhos[] = {{700, 100}, {1 << 20, 64 << 10}};
    const QByteArray antigo = QByteArray("old bytes ").repeated(70);
    for (const Gravador& g : Gravadores) {
        for (const Tamanho& t : tamanhos) {
            SCOPED_TRACE(QStringLiteral("%1, %2 bytes").arg(g.nome).arg(t.bytes).toStdString());
            apoio::PastaTemporaria pasta;
            pasta.escreve("set/alvo", antigo);
            const QString alvo = pasta.em("set/alvo");
            auto grava = g.prepara(pasta, alvo, t.bytes);
            QString erro;
            {
                apoio::LimiteDeArquivo limite(t.limite);
                erro = erroAoGravar(grava);
            }
            EXPECT_TRUE(erro.contains(alvo)) << erro.toStdString();
            EXPECT_TRUE(erro.contains(apoio::causaArquivoGrandeDemais())) << erro.toStdString();
            EXPECT_EQ(pasta.le("set/alvo"), antigo);
            EXPECT_EQ(entradas(pasta.em("set")), QStringList{"alvo"});
        }
    }
}

// A set may hold links, for instance after an import; writing a card replaces the link
// and never the file outside the set that it points to.
TEST(Gravacao, VinculoNoConjuntoESubstituidoEOAlvoFicaIntacto) {
    for (const Gravador& g : Gravadores) {
        if (QByteArray(g.nome) == "settings record") {
            continue;
        }
        for (const char* alvoDoVinculo : {"../fora/foto", "../fora/nada"}) {
            SCOPED_TRACE(QStringLiteral("%1 -> %2").arg(g.nome, alvoDoVinculo).toStdString());
            apoio::PastaTemporaria pasta;
            pasta.escreve("fora/foto", "outside");
            pasta.criaPasta("set");
            const QString vinculo = pasta.em("set/C05");
            ASSERT_TRUE(QFile::link(alvoDoVinculo, vinculo));
            auto grava = g.prepara(pasta, vinculo, 300);
            grava();
            QFileInfo escrito(vinculo);
            EXPECT_FALSE(escrito.isSymLink());
            EXPECT_TRUE(escrito.isFile());
            EXPECT_GE(escrito.size(), 300 - 60);
            EXPECT_EQ(pasta.le("fora/foto"), QByteArray("outside"));
            EXPECT_EQ(entradas(pasta.em("fora")), QStringList{"foto"});
        }
    }
}

// The bytes past the record would come from the link's target, which may be any file of the
// user's; the file that replaces the link holds the record alone.
TEST(Gravacao, RegistroNoLugarDeUmVinculoNaoLevaNadaDoAlvo) {
    apoio::PastaTemporaria pasta;
    pasta.escreve("privado/notas", "abcdPRIVATE TAIL");
    pasta.criaPasta("set");
    ASSERT_TRUE(QFile::link("../privado/notas", pasta.em("set/Set.cfg")));
    gravaRegistro(pasta.em("set/Set.cfg"), "wxyz", Vinculo::Substitui);
    EXPECT_FALSE(QFileInfo(pasta.em("set/Set.cfg")).isSymLink());
    EXPECT_EQ(pasta.le("set/Set.cfg"), QByteArray("wxyz"));
    EXPECT_EQ(pasta.le("privado/notas"), QByteArray("abcdPRIVATE TAIL"));
}

namespace {

// Compares file contents without printing kilobytes of them.
::testing::AssertionResult mesmosBytes(const QByteArray& lidos, const QByteArray& esperados) {
    if (lidos == esperados) {
        return ::testing::AssertionSuccess();
    }
    qsizetype i = 0;
    while (i < lidos.size() && i < esperados.size() && lidos[i] == esperados[i]) {
        ++i;
    }
    return ::testing::AssertionFailure() << lidos.size() << " bytes instead of " << esperados.size()
                                         << ", first difference at " << i;
}

// An old file of `bytes` bytes that no writer would write.
QByteArray bytesAntigos(int bytes) {
    return QByteArray("old bytes ").repeated(bytes / 10 + 1).left(bytes);
}

struct CasoNoLugar {
    int antigo;
    int novo;
    rlim_t limite;
};

// A file growing past what the disk holds, and one whose write fails part-way.
const CasoNoLugar CasosNoLugar[] = {
    {102, 21000, 4096},
    {700, 1 << 20, 64 << 10},
    {1000, 500, 100},
};

// Runs the writer as an unprivileged user under the size limit; the error it reported.
QString gravaSemPrivilegio(const std::function<void()>& grava, rlim_t limite) {
    return apoio::rodaSemPrivilegio([&] {
        apoio::LimiteDeArquivo limitado(limite);
        return erroAoGravar(grava);
    });
}

const QFileDevice::Permissions SomenteLeitura = QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                                QFileDevice::ReadGroup | QFileDevice::ExeGroup |
                                                QFileDevice::ReadOther | QFileDevice::ExeOther;
// Where the unprivileged user of a test run as root can reach the files.
const QFileDevice::Permissions AbertaAQuemPassa = SomenteLeitura | QFileDevice::WriteOwner;

std::string rotulo(const Gravador& g, int antigo, int novo) {
    return QStringLiteral("%1, %2 -> %3 bytes").arg(g.nome).arg(antigo).arg(novo).toStdString();
}

} // namespace

// A folder the user may not write takes no temporary file, so the file is written in place:
// growing it must fail before an old byte is overwritten, and a write that fails part-way
// must put the old bytes back, length and all.
TEST(Gravacao, NoLugarDiscoCheioMantemOArquivoAntigo) {
    for (const Gravador& g : Gravadores) {
        for (const CasoNoLugar& c : CasosNoLugar) {
            SCOPED_TRACE(rotulo(g, c.antigo, c.novo));
            apoio::PastaTemporaria pasta;
            pasta.escreve("set/alvo", bytesAntigos(c.antigo));
            const QString alvo = pasta.em("set/alvo");
            auto grava = g.prepara(pasta, alvo, c.novo);
            apoio::daAoUsuarioComum(alvo);
            ASSERT_TRUE(QFile::setPermissions(pasta.caminho(), AbertaAQuemPassa));
            if (!apoio::alcancaSemPrivilegio(pasta.caminho())) {
                GTEST_SKIP() << "the temporary folder lies where only root may enter";
            }
            ASSERT_TRUE(QFile::setPermissions(pasta.em("set"), SomenteLeitura));

            const QString erro = gravaSemPrivilegio(grava, c.limite);

            QFile::setPermissions(pasta.em("set"), AbertaAQuemPassa);
            EXPECT_TRUE(erro.contains(alvo)) << erro.toStdString();
            EXPECT_TRUE(erro.contains(apoio::causaArquivoGrandeDemais())) << erro.toStdString();
            EXPECT_TRUE(mesmosBytes(pasta.le("set/alvo"), bytesAntigos(c.antigo)));
            EXPECT_EQ(entradas(pasta.em("set")), QStringList{"alvo"});
        }
    }
}

// A sticky folder open to all keeps another user's file from being replaced, not from being
// written where its mode allows: such a file is written in place, with the checks above.
TEST(Gravacao, ArquivoDeOutroEmPastaComStickyEGravadoNoLugar) {
    if (!apoio::rodandoComoRoot()) {
        GTEST_SKIP() << apoio::PrecisaDeRoot << "only root can make a file of another user";
    }
    struct Caso {
        int antigo;
        int novo;
    };
    for (const Gravador& g : Gravadores) {
        for (const Caso c : {Caso{700, 300}, Caso{102, 21000}}) {
            SCOPED_TRACE(rotulo(g, c.antigo, c.novo));
            apoio::PastaTemporaria pasta;
            // What the writer makes of the same old file where nothing stops it.
            pasta.escreve("livre/alvo", bytesAntigos(c.antigo));
            g.prepara(pasta, pasta.em("livre/alvo"), c.novo)();
            const QByteArray esperado = pasta.le("livre/alvo");

            pasta.escreve("publica/alvo", bytesAntigos(c.antigo));
            const QString alvo = pasta.em("publica/alvo");
            ASSERT_EQ(chmod(QFile::encodeName(alvo).constData(), 0666), 0);
            ASSERT_EQ(chmod(QFile::encodeName(pasta.em("publica")).constData(), 01777), 0);
            ASSERT_TRUE(QFile::setPermissions(pasta.caminho(), AbertaAQuemPassa));
            ASSERT_TRUE(apoio::alcancaSemPrivilegio(pasta.caminho()))
                << "the temporary folder must lie where every user may enter (TMPDIR)";
            auto grava = g.prepara(pasta, alvo, c.novo);

            EXPECT_EQ(gravaSemPrivilegio(grava, RLIM_INFINITY), QString());
            EXPECT_TRUE(mesmosBytes(pasta.le("publica/alvo"), esperado));
            struct stat info {};
            ASSERT_EQ(stat(QFile::encodeName(alvo).constData(), &info), 0);
            EXPECT_EQ(info.st_uid, 0u);
            EXPECT_EQ(info.st_mode & 07777, 0666u);
            EXPECT_EQ(entradas(pasta.em("publica")), QStringList{"alvo"});
        }
    }
}

// The temporary name is longer than the target's; it must still fit the folder's limit.
TEST(Gravacao, NomeNoLimiteDaPastaEGravado) {
    const QString nomes[] = {QString(248, u'n'), QString(255, u'n'),
                             QStringLiteral("x") + QString(127, u'\u00e9')};
    for (const Gravador& g : Gravadores) {
        for (const QString& nome : nomes) {
            SCOPED_TRACE(QStringLiteral("%1, %2 bytes")
                             .arg(g.nome)
                             .arg(QFile::encodeName(nome).size())
                             .toStdString());
            apoio::PastaTemporaria pasta;
            pasta.criaPasta("set");
            const QString alvo = pasta.em("set/") + nome;
            for (int vez = 0; vez < 2; ++vez) { // a new file, then one replaced
                g.prepara(pasta, alvo, 300)();
            }
            EXPECT_GE(QFileInfo(alvo).size(), 300 - 60);
            EXPECT_EQ(entradas(pasta.em("set")), QStringList{nome});
        }
    }
}

// Root editing a user's set leaves the files that user's.
TEST(Gravacao, ArquivoReescritoMantemDonoEGrupo) {
    if (!apoio::rodandoComoRoot()) {
        GTEST_SKIP() << apoio::PrecisaDeRoot << "only root may give a file to another user";
    }
    for (const Gravador& g : Gravadores) {
        SCOPED_TRACE(g.nome);
        apoio::PastaTemporaria pasta;
        pasta.escreve("set/alvo", bytesAntigos(700));
        const QString alvo = pasta.em("set/alvo");
        const QByteArray nativo = QFile::encodeName(alvo);
        apoio::daAoUsuarioComum(alvo);
        ASSERT_EQ(chmod(nativo.constData(), 0640), 0);
        g.prepara(pasta, alvo, 300)();
        struct stat info {};
        ASSERT_EQ(stat(nativo.constData(), &info), 0);
        EXPECT_FALSE(mesmosBytes(pasta.le("set/alvo"), bytesAntigos(700)));
        EXPECT_EQ(info.st_uid, apoio::UsuarioComum);
        EXPECT_EQ(info.st_gid, apoio::GrupoComum);
        EXPECT_EQ(info.st_mode & 07777, 0640u);
    }
}

// As the programs start, SIGXFSZ would end them at a write past the file-size limit, leaving
// the temporary file behind; once they ignore it, the write fails as on a full disk.
TEST(Gravacao, LimiteDeTamanhoSemOSinalFalhaComoDiscoCheio) {
    const QByteArray antigo = bytesAntigos(700);
    for (const Gravador& g : Gravadores) {
        SCOPED_TRACE(g.nome);
        apoio::PastaTemporaria pasta;
        pasta.escreve("set/alvo", antigo);
        const QString alvo = pasta.em("set/alvo");
        auto grava = g.prepara(pasta, alvo, 1 << 20);
        const apoio::FimDoFilho fim = apoio::rodaEmFilho([&] {
            std::signal(SIGXFSZ, SIG_DFL);
            ignoraSinalDeArquivoGrande();
            rlimit limite{};
            getrlimit(RLIMIT_FSIZE, &limite);
            limite.rlim_cur = 64 << 10;
            setrlimit(RLIMIT_FSIZE, &limite);
            return erroAoGravar(grava);
        });
        EXPECT_TRUE(fim.terminouCom()) << "status " << fim.estado;
        EXPECT_TRUE(fim.texto.contains(alvo)) << fim.texto.toStdString();
        EXPECT_TRUE(fim.texto.contains(apoio::causaArquivoGrandeDemais()))
            << fim.texto.toStdString();
        EXPECT_TRUE(mesmosBytes(pasta.le("set/alvo"), antigo));
        EXPECT_EQ(entradas(pasta.em("set")), QStringList{"alvo"});
    }
}

namespace {

constexpr int ParouNaMudancaDeModo = 42;

void saiNaMudancaDeModo(int) {
    _exit(ParouNaMudancaDeModo);
}

// From here on the process ends at its first change of a file's owner or mode, so the file
// being written stays as it was made.
bool paraNaPrimeiraMudancaDeModo() {
    struct sigaction acao {};
    acao.sa_handler = saiNaMudancaDeModo;
    if (sigaction(SIGSYS, &acao, nullptr) != 0) {
        return false;
    }
    const unsigned chamadas[] = {
        __NR_fchmod,    __NR_fchown, __NR_fchmodat, __NR_fchownat,
#ifdef __NR_chmod
        __NR_chmod,     __NR_chown,  __NR_lchown,
#endif
#ifdef __NR_fchmodat2
        __NR_fchmodat2,
#endif
    };
    const auto quantas = static_cast<unsigned char>(std::size(chamadas));
    std::vector<sock_filter> filtro;
    filtro.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)));
    for (unsigned char i = 0; i < quantas; ++i) {
        // A match jumps past the ones left and the ALLOW, to the TRAP.
        filtro.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, chamadas[i],
                                  static_cast<unsigned char>(quantas - i), 0));
    }
    filtro.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    filtro.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_TRAP));
    sock_fprog programa{static_cast<unsigned short>(filtro.size()), filtro.data()};
    return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
           prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &programa) == 0;
}

mode_t modo(const QString& caminho) {
    struct stat info {};
    if (lstat(QFile::encodeName(caminho).constData(), &info) != 0) {
        return 0;
    }
    return info.st_mode & 07777;
}

} // namespace

// Whoever opens the temporary file while it is wider than the file it replaces keeps reading
// what it holds afterwards: it is made for its owner alone and gets the old file's mode before
// it takes its place. A new file, also in place of a link, is made with the mode any new file
// gets, and no change of mode follows, which would undo what the umask or a default ACL made.
TEST(Gravacao, SubstitutoNasceSoDoDonoEArquivoNovoNasceComoQualquerOutro) {
    struct Caso {
        const char* nome;
        int modoAntigo;   // 0: no file, -1: a link to nothing
        mode_t modoFinal; // under umask 027
    };
    const Caso casos[] = {{"new file", 0, 0640}, {"old file", 0604, 0604}, {"link", -1, 0640}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        apoio::PastaTemporaria pasta;
        pasta.criaPasta("set");
        const QString alvo = pasta.em("set/alvo");
        const bool substitui = c.modoAntigo > 0;
        auto prepara = [&] {
            QFile::remove(alvo);
            if (substitui) {
                pasta.escreve("set/alvo", "old");
                ASSERT_EQ(chmod(QFile::encodeName(alvo).constData(), mode_t(c.modoAntigo)), 0);
            } else if (c.modoAntigo < 0) {
                ASSERT_TRUE(QFile::link(pasta.em("nada"), alvo));
            }
        };
        auto grava = [&] {
            return erroAoGravar([&] { gravaArquivo(alvo, "new bytes", Vinculo::Substitui); });
        };

        // With no umask to narrow it, the file is as the writer made it.
        prepara();
        const apoio::FimDoFilho parado = apoio::rodaEmFilho([&] {
            umask(0);
            return paraNaPrimeiraMudancaDeModo() ? grava() : QStringLiteral("<no seccomp>");
        });
        QStringList outros = entradas(pasta.em("set"));
        if (substitui) {
            EXPECT_TRUE(parado.terminouCom(ParouNaMudancaDeModo))
                << "status " << parado.estado << " " << parado.texto.toStdString();
            outros.removeOne("alvo");
            ASSERT_EQ(outros.size(), 1) << outros.join(' ').toStdString();
            EXPECT_TRUE(outros[0].startsWith(".alvo.")) << outros[0].toStdString();
            EXPECT_EQ(modo(pasta.em("set/") + outros[0]), 0600u);
            QFile::remove(pasta.em("set/") + outros[0]);
        } else {
            EXPECT_TRUE(parado.terminouCom()) << "status " << parado.estado;
            EXPECT_EQ(parado.texto, QString());
            EXPECT_EQ(outros, QStringList{"alvo"});
            EXPECT_EQ(modo(alvo), 0666u);
        }

        prepara();
        const apoio::FimDoFilho gravado = apoio::rodaEmFilho([&] {
            umask(027);
            return grava();
        });
        EXPECT_TRUE(gravado.terminouCom()) << "status " << gravado.estado;
        EXPECT_EQ(gravado.texto, QString());
        EXPECT_EQ(pasta.le("set/alvo"), QByteArray("new bytes"));
        EXPECT_EQ(modo(alvo), c.modoFinal);
        EXPECT_EQ(entradas(pasta.em("set")), QStringList{"alvo"});
    }
}

namespace {

// Begins the skip reason of a test that needs a file system with ACLs; scripts/run-tests lists
// such a test as not run.
constexpr char PrecisaDeAcl[] = "needs ACL support: ";

// One entry of an ACL as the kernel stores it in an extended attribute.
struct EntradaAcl {
    quint16 tipo;
    quint16 permissoes;
    quint32 usuario;
};

constexpr quint16 AclDono = 0x01, AclUsuario = 0x02, AclGrupoDoDono = 0x04, AclMascara = 0x10,
                  AclOutros = 0x20;
constexpr quint32 AclSemId = 0xFFFFFFFF;
const char AtributoAclPadrao[] = "system.posix_acl_default";
const char AtributoAcl[] = "system.posix_acl_access";

// Gives the folder a default ACL, as setfacl -d does; errno tells why it could not.
bool defineAclPadrao(const QString& pasta, const std::vector<EntradaAcl>& entradas) {
    QByteArray valor;
    auto poe = [&valor](auto numero) {
        char bytes[sizeof numero];
        qToLittleEndian(numero, bytes);
        valor.append(bytes, sizeof numero);
    };
    poe(quint32(2)); // the format's version
    for (const EntradaAcl& e : entradas) {
        poe(e.tipo);
        poe(e.permissoes);
        poe(e.usuario);
    }
    return setxattr(QFile::encodeName(pasta).constData(), AtributoAclPadrao, valor.constData(),
                    size_t(valor.size()), 0) == 0;
}

// The file's own ACL, or why it has none (a file whose mode says it all has none).
std::string aclDe(const QString& caminho) {
    char valor[1024];
    const ssize_t tamanho =
        lgetxattr(QFile::encodeName(caminho).constData(), AtributoAcl, valor, sizeof valor);
    if (tamanho < 0) {
        return std::string("<") + strerror(errno) + ">";
    }
    return QByteArray(valor, tamanho).toHex().toStdString();
}

} // namespace

// A folder shared by a group gives the group its access through a default ACL, which the umask
// does not narrow: every file the writers make there gets what any new file gets.
TEST(Gravacao, ArquivoNovoSegueAAclPadraoDaPasta) {
    struct Caso {
        const char* nome;
        std::vector<EntradaAcl> acl;
    };
    const Caso casos[] = {
        {"u::rwx,g::rwx,o::rx",
         {{AclDono, 7, AclSemId}, {AclGrupoDoDono, 7, AclSemId}, {AclOutros, 5, AclSemId}}},
        {"u::rwx,u:nobody:rw,g::rwx,m::rwx,o::rx",
         {{AclDono, 7, AclSemId},
          {AclUsuario, 6, apoio::UsuarioComum},
          {AclGrupoDoDono, 7, AclSemId},
          {AclMascara, 7, AclSemId},
          {AclOutros, 5, AclSemId}}},
    };
    {
        apoio::PastaTemporaria sonda;
        if (!defineAclPadrao(sonda.caminho(), casos[0].acl) && errno == EOPNOTSUPP) {
            GTEST_SKIP() << PrecisaDeAcl << "the file system of " << sonda.caminho().toStdString()
                         << " has none";
        }
    }
    for (const Gravador& g : Gravadores) {
        for (const Caso& c : casos) {
            SCOPED_TRACE(QStringLiteral("%1, %2").arg(g.nome, c.nome).toStdString());
            apoio::PastaTemporaria pasta;
            pasta.criaPasta("set");
            ASSERT_TRUE(defineAclPadrao(pasta.em("set"), c.acl)) << strerror(errno);
            const QString alvo = pasta.em("set/alvo");
            const QString comum = pasta.em("set/comum");
            auto grava = g.prepara(pasta, alvo, 300);
            const apoio::FimDoFilho fim = apoio::rodaEmFilho([&] {
                umask(077);
                const int descritor = open(QFile::encodeName(comum).constData(),
                                           O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
                if (descritor < 0 || close(descritor) != 0) {
                    return QStringLiteral("<no plain file>");
                }
                return erroAoGravar(grava);
            });
            EXPECT_TRUE(fim.terminouCom()) << "status " << fim.estado;
            EXPECT_EQ(fim.texto, QString());
            // The default ACL, not the umask, gave the plain file its group's access.
            EXPECT_EQ(modo(comum), 0664u);
            EXPECT_EQ(modo(alvo), modo(comum));
            EXPECT_EQ(aclDe(alvo), aclDe(comum));
        }
    }
}
