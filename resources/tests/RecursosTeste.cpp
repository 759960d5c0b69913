// The generated card sets and the built-in resources, checked as the programs will read them.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>

#include <sndfile.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstring>
#include <map>
#include <sys/resource.h>
#include <vector>

namespace {

// Any file that cannot be opened, including a missing one, reads as an empty array. Paths starting
// with ":/" read from the built-in resources.
QByteArray conteudo(const QString& caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// For example, ('C', 5, "bmp") gives "C05.bmp", padded to two digits with zeros.
QString numerado(char letra, int n, const char* extensao) {
    return QString("%1%2.%3").arg(QChar(letra)).arg(n, 2, 10, QChar('0')).arg(extensao);
}

// Waits for a started process: empty when it succeeded, else what went wrong.
QString desfecho(QProcess& processo) {
    // Waits up to 60 s. A crash and a nonzero exit code both count as failure, and the generator's
    // error output is returned in either case.
    if (!processo.waitForFinished(60000))
        return "did not finish";
    if (processo.exitStatus() != QProcess::NormalExit || processo.exitCode() != 0)
        return "failed: " + QString::fromLocal8Bit(processo.readAllStandardError());
    return {};
}

// Runs the generator; returns its error output when it fails, empty on success. With a
// limit, no file of the run may grow past it, as on a disk that fills up.
QString gera(const QString& modo, const QString& pasta, rlim_t limite = RLIM_INFINITY) {
    QProcess processo;
    if (limite != RLIM_INFINITY) {
        // The modifier runs in the child between fork and exec, so only the generator is limited.
        // Just the soft limit is lowered, and the hard limit read back is kept.
        processo.setChildProcessModifier([limite] {
            // A write past the limit then fails with EFBIG instead of ending the process.
            signal(SIGXFSZ, SIG_IGN);
            rlimit baixo{};
            getrlimit(RLIMIT_FSIZE, &baixo);
            baixo.rlim_cur = limite;
            setrlimit(RLIMIT_FSIZE, &baixo);
        });
    }
    processo.start(GERADOR, {modo, pasta});
    return desfecho(processo);
}

// When aberto is false, every other field stays zero.
struct Som {
    bool aberto = false;
    int formato = 0;
    int canais = 0;
    int taxa = 0;
    double segundos = 0;
    double pico = 0;
};

Som leSom(const QString& caminho) {
    Som s;
    SF_INFO info{};
    SNDFILE* arquivo = sf_open(QFile::encodeName(caminho).constData(), SFM_READ, &info);
    if (!arquivo)
        return s;
    // Samples come interleaved, frames times channels. libsndfile's double reads are scaled to ±1
    // by default, so pico is a fraction of full scale.
    std::vector<double> amostras(std::size_t(info.frames * info.channels));
    sf_read_double(arquivo, amostras.data(), sf_count_t(amostras.size()));
    sf_close(arquivo);
    s.aberto = true;
    s.formato = info.format;
    s.canais = info.channels;
    s.taxa = info.samplerate;
    s.segundos = double(info.frames) / info.samplerate;
    for (double a : amostras)
        s.pico = std::max(s.pico, std::abs(a));
    return s;
}

// duplo marks a set whose cards come in pairs. It is also the value expected in the last byte of
// Set.cfg.
struct Conjunto {
    const char* nome;
    bool duplo;
    int cartas; // file numbers 1..cartas besides the card back
};

const Conjunto Conjuntos[] = {{"Tobbi with Sound", false, 20}, {"Shapes and Colours", true, 40}};

class ConjuntosGerados : public ::testing::Test {
protected:
    // The sets are generated once for the whole suite into a temporary folder, which is kept on
    // the heap so it outlives each test. Deleting it removes the folder.
    static void SetUpTestSuite() {
        pasta_ = new QTemporaryDir;
        ASSERT_TRUE(pasta_->isValid());
        ASSERT_EQ(gera("conjuntos", ed()), QString());
    }
    static void TearDownTestSuite() {
        delete pasta_;
        pasta_ = nullptr;
    }
    static QString ed() { return pasta_->filePath("Ed"); }
    static QDir pastaDe(const Conjunto& c) { return QDir(ed() + "/" + c.nome); }

    // Keys combine the set name and file name, so comparing two maps checks the names and the
    // bytes of every file in both sets.
    static std::map<QString, QByteArray> todosOsArquivos() {
        std::map<QString, QByteArray> arquivos;
        for (const Conjunto& c : Conjuntos)
            for (const QString& nome : pastaDe(c).entryList(QDir::Files))
                arquivos[QString(c.nome) + "/" + nome] = conteudo(pastaDe(c).filePath(nome));
        return arquivos;
    }

    static QTemporaryDir* pasta_;
};

QTemporaryDir* ConjuntosGerados::pasta_ = nullptr;

TEST_F(ConjuntosGerados, CadaConjuntoTemSoSeusArquivosESetCfg) {
    for (const Conjunto& c : Conjuntos) {
        SCOPED_TRACE(c.nome);
        // Besides Set.cfg and the card back C00.bmp, each card n has Cnn.bmp and Snn.wav.
        // AllEntries makes stray subfolders fail the comparison too.
        QSet<QString> esperados{"Set.cfg", "C00.bmp"};
        for (int n = 1; n <= c.cartas; ++n)
            esperados << numerado('C', n, "bmp") << numerado('S', n, "wav");
        const QStringList achados = pastaDe(c).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        EXPECT_EQ(QSet<QString>(achados.begin(), achados.end()), esperados);

        const QByteArray cfg = conteudo(pastaDe(c).filePath("Set.cfg"));
        // 202 bytes in all. Byte 0 holds the name's length, bytes 1–200 hold the name padded with
        // zeros, and byte 201 holds the pair flag. For an 11-byte name, bytes 12–200 must be zero
        // (189 bytes).
        ASSERT_EQ(cfg.size(), 202);
        const int tamanho = quint8(cfg[0]);
        EXPECT_EQ(cfg.mid(1, tamanho), QByteArray("Ludora team"));
        EXPECT_EQ(cfg.mid(1 + tamanho, 200 - tamanho), QByteArray(200 - tamanho, '\0'));
        EXPECT_EQ(int(cfg[201]), c.duplo ? 1 : 0);
    }
}

TEST_F(ConjuntosGerados, ImagensSaoBitmapsDistintos82x82SemCompressao) {
    for (const Conjunto& c : Conjuntos) {
        std::vector<QImage> vistas;
        for (int n = 0; n <= c.cartas; ++n) {
            const QString caminho = pastaDe(c).filePath(numerado('C', n, "bmp"));
            SCOPED_TRACE(caminho.toStdString());
            const QByteArray bytes = conteudo(caminho);
            // 54 bytes covers the 14-byte BMP file header plus the 40-byte info header. Bytes
            // 28–29 are the little-endian bit count, and bytes 30–33 are the compression field,
            // which must be zero.
            ASSERT_GE(bytes.size(), 54);
            EXPECT_TRUE(bytes.startsWith("BM"));
            const int bits = quint8(bytes[28]) | quint8(bytes[29]) << 8;
            EXPECT_TRUE(bits == 24 || bits == 8) << bits;
            EXPECT_EQ(bytes.mid(30, 4), QByteArray(4, '\0')) << "compressed";

            QImageReader leitor(caminho, "bmp");
            const QImage imagem = leitor.read();
            ASSERT_FALSE(imagem.isNull()) << leitor.errorString().toStdString();
            EXPECT_EQ(imagem.size(), QSize(82, 82));
            // Converting to RGB32 lets 8-bit and 24-bit files be compared by their pixels alone,
            // and each picture is compared with every earlier one in its set.
            const QImage rgb = imagem.convertToFormat(QImage::Format_RGB32);
            for (const QImage& outra : vistas)
                EXPECT_NE(rgb, outra) << "same picture twice";
            vistas.push_back(rgb);
        }
    }
}

TEST_F(ConjuntosGerados, SonsSaoOndasCurtasAudiveisDe16BitsUmaMelodiaPorPar) {
    for (const Conjunto& c : Conjuntos) {
        std::vector<QByteArray> tunes;
        for (int n = 1; n <= c.cartas; ++n) {
            const QString caminho = pastaDe(c).filePath(numerado('S', n, "wav"));
            SCOPED_TRACE(caminho.toStdString());
            const Som s = leSom(caminho);
            ASSERT_TRUE(s.aberto) << sf_strerror(nullptr);
            EXPECT_EQ(s.formato, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
            EXPECT_EQ(s.canais, 1);
            // These bounds match the 0.3–0.6 s clamp in sintetiza.
            EXPECT_GE(s.segundos, 0.3);
            EXPECT_LE(s.segundos, 0.6);
            EXPECT_GT(s.pico, 0.25) << "too quiet";
            EXPECT_LT(s.pico, 0.999) << "clipped";
            // The first card of each pair stands for the pair's tune.
            if (!c.duplo || n % 2 == 1) {
                const QByteArray bytes = conteudo(caminho);
                EXPECT_EQ(std::count(tunes.begin(), tunes.end(), bytes), 0) << "tune reused";
                tunes.push_back(bytes);
            }
        }
    }
}

TEST_F(ConjuntosGerados, GerarDeNovoRepoeOsMesmosBytesESoMexeNosSeusConjuntos) {
    // Takes a snapshot, then damages one card, adds a stray card file and adds a folder of the
    // user's own. Regenerating must restore the exact bytes, remove the stray file and leave the
    // user's folder alone.
    const auto antes = todosOsArquivos();
    const QDir normal = pastaDe(Conjuntos[0]);
    {
        QFile estragado(normal.filePath("C05.bmp"));
        ASSERT_TRUE(estragado.open(QIODevice::WriteOnly | QIODevice::Truncate));
        estragado.write("BM");
    }
    // Opening for writing creates an empty C33.bmp, a number beyond the 20 cards of that set.
    QFile resto(normal.filePath("C33.bmp"));
    ASSERT_TRUE(resto.open(QIODevice::WriteOnly));
    resto.close();
    ASSERT_TRUE(QDir(ed()).mkdir("My own set"));
    QFile proprio(ed() + "/My own set/C01.bmp");
    ASSERT_TRUE(proprio.open(QIODevice::WriteOnly));
    proprio.write("mine");
    proprio.close();

    ASSERT_EQ(gera("conjuntos", ed()), QString());

    EXPECT_TRUE(todosOsArquivos() == antes);
    EXPECT_FALSE(resto.exists());
    EXPECT_EQ(conteudo(proprio.fileName()), QByteArray("mine"));
    // Removes the extra folder so the suite's shared Ed folder again holds only the generated
    // sets.
    ASSERT_TRUE(QDir(ed() + "/My own set").removeRecursively());
}

// The build's install step of the card sets, run on a sets folder of the test's own, from
// the sets the build drew into its build tree; returns its error output when it fails.
QString instala(const QString& ed, const QString& origem = CONJUNTOS_GERADOS) {
    QProcess processo;
    processo.start(CMAKE,
                   {"-DORIGEM=" + origem, "-DDESTINO=" + ed,
                    QStringLiteral("-DCONJUNTOS=" NOMES_CONJUNTOS), "-P", INSTALA_CONJUNTOS});
    return desfecho(processo);
}

// Every entry of a folder, hidden ones too, with the bytes of each file.
std::map<QString, QByteArray> entradas(const QString& pasta) {
    std::map<QString, QByteArray> lista;
    const QDir d(pasta);
    for (const QString& nome :
         d.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        lista[nome] = conteudo(d.filePath(nome));
    return lista;
}

const QString Normal = QStringLiteral("Tobbi with Sound");
const QString Duplo = QStringLiteral("Shapes and Colours");

// Creates the parent folders first. A failed ASSERT here ends only this helper, not the calling
// test.
void escreve(const QString& caminho, const QByteArray& bytes) {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(caminho).path()));
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// In the first pass, the set that already exists, even with one card left, is kept as is. The
// missing one is installed over the half-done hidden copy. Afterwards Ed must hold exactly the two
// set folders.
TEST(InstalaConjuntos, SoOsQueFaltamEUmApagadoVolta) {
    QTemporaryDir raiz;
    const QString ed = raiz.filePath("Ed");
    const QString gerado = QStringLiteral(CONJUNTOS_GERADOS "/");
    // The user's work: one card changed, the other cards deleted.
    escreve(ed + "/" + Normal + "/C01.bmp", "mine");
    // What an interrupted install left behind.
    escreve(ed + "/." + Duplo + ".instalando/C01.bmp", "half");
    ASSERT_EQ(instala(ed), QString());

    EXPECT_EQ(entradas(ed + "/" + Normal), (std::map<QString, QByteArray>{{"C01.bmp", "mine"}}));
    EXPECT_EQ(entradas(ed + "/" + Duplo), entradas(gerado + Duplo));
    EXPECT_EQ(entradas(ed).size(), 2U) << "a copy left beside the sets";

    ASSERT_TRUE(QDir(ed + "/" + Normal).removeRecursively());
    ASSERT_EQ(instala(ed), QString());
    EXPECT_EQ(entradas(ed + "/" + Normal), entradas(gerado + Normal));
    // The second pass reinstalls the deleted set in full: Set.cfg, C00.bmp and 20 pictures plus 20
    // sounds make 42 entries.
    EXPECT_EQ(entradas(ed + "/" + Normal).size(), 2U + 2 * 20);
}

// Whatever holds a set's name is the user's, also when it is no set folder.
TEST(InstalaConjuntos, NomeOcupadoPorOutraEntradaFicaComoEsta) {
    // The set's name is taken by a plain file, a link with no target, or a link to a folder. The
    // install must leave the entry as it is, write nothing through the link and still install the
    // other set.
    enum class Tipo { Arquivo, LinkSemAlvo, LinkParaPasta };
    for (const Tipo tipo : {Tipo::Arquivo, Tipo::LinkSemAlvo, Tipo::LinkParaPasta}) {
        SCOPED_TRACE(int(tipo));
        QTemporaryDir raiz;
        const QString ed = raiz.filePath("Ed");
        const QString entrada = ed + "/" + Normal;
        ASSERT_TRUE(QDir().mkpath(ed));
        ASSERT_TRUE(QDir().mkpath(raiz.filePath("outra")));
        if (tipo == Tipo::Arquivo) {
            escreve(entrada, "not a set");
        } else {
            const char* destino = tipo == Tipo::LinkSemAlvo ? "nada" : "outra";
            ASSERT_TRUE(QFile::link(raiz.filePath(destino), entrada));
        }
        // A plain file gives an empty target, so the later comparison also confirms it did not
        // become a link.
        const QString alvo = QFileInfo(entrada).symLinkTarget();

        ASSERT_EQ(instala(ed), QString());
        EXPECT_EQ(QFileInfo(entrada).symLinkTarget(), alvo);
        EXPECT_TRUE(entradas(raiz.filePath("outra")).empty());
        if (tipo == Tipo::Arquivo) {
            EXPECT_EQ(conteudo(entrada), QByteArray("not a set"));
        }
        EXPECT_TRUE(QFile::exists(ed + "/" + Duplo + "/Set.cfg"));
    }
}

// The error names the missing set by its whole path, also when that path is longer than
// the lines CMake wraps its messages at.
TEST(InstalaConjuntos, SemOsConjuntosGeradosFalhaSemInstalarNada) {
    QTemporaryDir raiz;
    // The long folder name pushes the path past the width at which CMake wraps lines. The source
    // holds only an empty folder for the first set and nothing for the second.
    const QString gerados =
        raiz.filePath("a-temporary-folder-with-a-rather-longer-name-than-usual/gerados");
    ASSERT_TRUE(QDir().mkpath(gerados + "/" + Normal));
    const QString erro = instala(raiz.filePath("Ed"), gerados);
    EXPECT_TRUE(erro.contains(gerados + "/" + Normal)) << erro.toStdString();
    EXPECT_TRUE(entradas(raiz.filePath("Ed")).empty());
}

// The default sound is smaller than a write buffer: a full disk shows only when it is
// flushed, and must still stop the build rather than ship a cut file.
TEST(Gerador, DiscoCheioFalhaDizendoArquivoECausa) {
    QTemporaryDir pasta;
    // A 4096-byte limit per file is what makes the write of padrao.wav fail. The error must name
    // the file and the system's text for EFBIG, and the cut file must not remain.
    const QString erro = gera("recursos", pasta.path(), 4096);
    EXPECT_TRUE(erro.contains("padrao.wav")) << erro.toStdString();
    EXPECT_TRUE(erro.contains(QString::fromLocal8Bit(std::strerror(EFBIG)))) << erro.toStdString();
    EXPECT_FALSE(QFile::exists(pasta.filePath("plataforma/padrao.wav")));
}

TEST(RecursosEmbutidos, ImagensTemSeusTamanhos) {
    std::vector<std::pair<QString, QSize>> casos = {
        {":/ludora/BMPCAPA.bmp", {87, 89}}, {":/ludora/icone.png", {64, 64}},
        {":/ludora/sair.png", {18, 18}},    {":/ludora/sair_desabilitado.png", {18, 18}},
        {":/ludora/ajuda.png", {16, 16}},   {":/deckwright/icone.png", {64, 64}},
        {":/plataforma/ok.png", {16, 16}},  {":/plataforma/cancelar.png", {16, 16}}};
    for (const char* glyph : {"imagem", "duplicar", "som", "tocarsom", "texto", "fonte", "abrir",
                              "salvar", "copiar", "colar", "anterior", "proximo"})
        casos.push_back({QString(":/deckwright/glyphs/%1.png").arg(glyph), {32, 32}});
    for (const auto& [caminho, tamanho] : casos) {
        SCOPED_TRACE(caminho.toStdString());
        const QImage imagem(caminho);
        ASSERT_FALSE(imagem.isNull());
        EXPECT_EQ(imagem.size(), tamanho);
        // A pixel counts as visible when its alpha is above 128, and more than an eighth of the
        // pixels must be visible. A 16×16 icon therefore needs more than 32.
        int visiveis = 0;
        for (int y = 0; y < imagem.height(); ++y)
            for (int x = 0; x < imagem.width(); ++x)
                visiveis += qAlpha(imagem.pixel(x, y)) > 128;
        EXPECT_GT(visiveis, imagem.width() * imagem.height() / 8) << "nearly empty";
    }
}

TEST(RecursosEmbutidos, CapaEPretoSobreAguaEm8Bits) {
    const QByteArray bytes = conteudo(":/ludora/BMPCAPA.bmp");
    ASSERT_GE(bytes.size(), 54);
    // Byte 28 of the BMP header is the bit count, which must be 8. Qt must then load the file as
    // an indexed image with 256 palette entries.
    EXPECT_EQ(int(quint8(bytes[28])), 8);
    const QImage capa(":/ludora/BMPCAPA.bmp");
    ASSERT_EQ(capa.format(), QImage::Format_Indexed8);
    EXPECT_EQ(capa.colorCount(), 256);
    int pretos = 0;
    int agua = 0;
    for (int y = 0; y < capa.height(); ++y)
        for (int x = 0; x < capa.width(); ++x) {
            pretos += capa.pixel(x, y) == qRgb(0, 0, 0);
            agua += capa.pixel(x, y) == qRgb(0, 255, 255);
        }
    // Out of 87×89 = 7743 pixels, more than 774 must be black and more than 3871 must be cyan.
    EXPECT_GT(pretos, 87 * 89 / 10);
    EXPECT_GT(agua, 87 * 89 / 2);
}

TEST(RecursosEmbutidos, SairDesabilitadoECinza) {
    const QImage normal(":/ludora/sair.png");
    const QImage cinza(":/ludora/sair_desabilitado.png");
    bool verde = false;
    for (int y = 0; y < 18; ++y)
        for (int x = 0; x < 18; ++x) {
            const QRgb p = cinza.pixel(x, y);
            // Each pixel of the disabled icon must be gray, with equal channels, and keep the
            // normal icon's alpha. At least one normal pixel must have green exceeding red and
            // blue by more than 60.
            EXPECT_TRUE(qRed(p) == qGreen(p) && qGreen(p) == qBlue(p)) << x << "," << y;
            EXPECT_EQ(qAlpha(p), qAlpha(normal.pixel(x, y)));
            const QRgb n = normal.pixel(x, y);
            verde = verde || (qGreen(n) > qRed(n) + 60 && qGreen(n) > qBlue(n) + 60);
        }
    EXPECT_TRUE(verde) << "the sign should be green";
}

TEST(RecursosEmbutidos, SomPadraoEUmDingCurto) {
    QTemporaryDir pasta;
    const QString copia = pasta.filePath("padrao.wav");
    // The resource is copied to disk first because libsndfile opens files by filesystem path, and
    // a ":/" path is not one.
    ASSERT_TRUE(QFile::copy(":/plataforma/padrao.wav", copia));
    const Som s = leSom(copia);
    ASSERT_TRUE(s.aberto);
    EXPECT_EQ(s.formato, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    EXPECT_EQ(s.canais, 1);
    EXPECT_EQ(s.taxa, 22050);
    // 0.2 s matches somPadrao's taxa/5 samples.
    EXPECT_NEAR(s.segundos, 0.2, 0.05);
    EXPECT_GT(s.pico, 0.3);
}

TEST(ArquivosDeAjuda, InstaladosComOsNomesQueOsProgramasAbrem) {
    // Each help source must be installed byte-for-byte under the file name given beside it.
    const std::pair<const char*, const char*> pares[] = {{"Ludhelp.html", "Ludhelp.hlp"},
                                                         {"Deckwright.html", "DARIZEDIVER.HLP"}};
    for (const auto& [fonte, instalado] : pares) {
        SCOPED_TRACE(instalado);
        const QByteArray original = conteudo(QString(AJUDA_FONTES) + "/" + fonte);
        ASSERT_FALSE(original.isEmpty());
        EXPECT_EQ(conteudo(QString(AJUDA_INSTALADA) + "/" + instalado), original);
    }
}

} // namespace
