#include "platform/som/FonteSom.h"
#include "platform/som/Tocador.h"
#include "tests/apoio/PastaTemporaria.h"

#include <QFile>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <optional>
#include <sndfile.h>
#include <sys/stat.h>
#include <vector>

using namespace plataforma;

namespace {

constexpr double tomCarta = 440;
constexpr double tomPadrao = 1000;

QAudioFormat formato(int taxa, int canais, QAudioFormat::SampleFormat tipo) {
    QAudioFormat f;
    f.setSampleRate(taxa);
    f.setChannelCount(canais);
    f.setSampleFormat(tipo);
    return f;
}

// A sine of the same pitch in every channel, written by libsndfile in the given format.
void escreveTom(const QString& caminho, int tipo, int canais, int taxa, int quadros,
                double hz = tomCarta) {
    SF_INFO info{};
    info.samplerate = taxa;
    info.channels = canais;
    info.format = tipo;
    SNDFILE* sf = sf_open(QFile::encodeName(caminho).constData(), SFM_WRITE, &info);
    ASSERT_NE(sf, nullptr) << sf_strerror(nullptr);
    std::vector<double> dados(static_cast<size_t>(quadros * canais));
    for (int q = 0; q < quadros; ++q) {
        for (int c = 0; c < canais; ++c) {
            dados[static_cast<size_t>(q * canais + c)] = 0.5 * std::sin(2 * M_PI * hz * q / taxa);
        }
    }
    ASSERT_EQ(sf_writef_double(sf, dados.data(), quadros), quadros);
    sf_close(sf);
}

// Reads the whole source the way the output does, a few kilobytes at a time, and gives its
// samples channel by channel.
std::vector<std::vector<float>> leTudo(QIODevice& fonte, const QAudioFormat& f) {
    QByteArray bytes;
    char bloco[4000];
    for (qint64 n; (n = fonte.read(bloco, sizeof bloco)) > 0;) {
        bytes.append(bloco, n);
    }
    EXPECT_TRUE(fonte.atEnd());
    EXPECT_EQ(bytes.size() % f.bytesPerFrame(), 0);
    std::vector<std::vector<float>> canais(static_cast<size_t>(f.channelCount()));
    const int quadros = static_cast<int>(bytes.size()) / f.bytesPerFrame();
    const char* p = bytes.constData();
    for (int q = 0; q < quadros; ++q) {
        for (auto& canal : canais) {
            canal.push_back(f.normalizedSampleValue(p));
            p += f.bytesPerSample();
        }
    }
    return canais;
}

// Pitch from the median time of ten periods, each from rise to rise through the middle, so
// that neither quantisation noise nor a codec's ringing after the end counts.
double tom(const std::vector<float>& amostras, int taxa) {
    constexpr size_t periodos = 10;
    std::vector<size_t> subidas;
    bool embaixo = false;
    for (size_t i = 0; i < amostras.size(); ++i) {
        if (amostras[i] < -0.1f) {
            embaixo = true;
        } else if (amostras[i] > 0.1f && embaixo) {
            embaixo = false;
            subidas.push_back(i);
        }
    }
    std::vector<size_t> duracoes;
    for (size_t i = periodos; i < subidas.size(); ++i) {
        duracoes.push_back(subidas[i] - subidas[i - periodos]);
    }
    if (duracoes.empty()) {
        return 0;
    }
    std::nth_element(duracoes.begin(), duracoes.begin() + duracoes.size() / 2, duracoes.end());
    return static_cast<double>(taxa * periodos) / duracoes[duracoes.size() / 2];
}

// Stands in for the sound card: accepts what it is asked, or one format only, or nothing.
class SaidaFalsa : public SaidaSom {
public:
    std::optional<QAudioFormat> unico;
    bool nenhuma = false;
    QStringList eventos;
    std::vector<QAudioFormat> aceitos, iniciados;
    std::unique_ptr<QIODevice> tocando;

    QAudioFormat formatoAceito(const QAudioFormat& desejado) override {
        aceitos.push_back(nenhuma ? QAudioFormat() : unico ? *unico : desejado);
        return aceitos.back();
    }
    void para() override {
        eventos.append(QStringLiteral("para"));
        tocando.reset();
    }
    void inicia(std::unique_ptr<QIODevice> fonte, const QAudioFormat& f) override {
        eventos.append(QStringLiteral("inicia"));
        iniciados.push_back(f);
        tocando = std::move(fonte);
    }
};

class Som : public ::testing::Test {
protected:
    void SetUp() override {
        escreveTom(pasta.em("padrao.wav"), SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 22050, 4410,
                   tomPadrao);
    }
    apoio::PastaTemporaria pasta;
    SaidaFalsa saida;
    Tocador tocador{saida, pasta.em("padrao.wav")};
};

constexpr int soCabecalho = -1;

// A wave written whole, then maybe cut after some bytes or changed in place.
struct Caso {
    const char* nome;
    int tipo;
    int canais;
    int taxa;
    int quadros;
    // Keeps this many bytes (soCabecalho: the header, up to the sound data); 0 keeps all.
    int corte = 0;
    // Bytes written over the file at an offset (a negative one: into the sound data).
    int remendoEm = 0;
    QByteArray remendo = {};
    // What plays: the file's tone (and how many frames of it), the default, or anything.
    enum { Tom, Padrao, Algo } toca = Tom;
    int quadrosTocados = -1;
};

const Caso casos[] = {
    {"8-bit unsigned", SF_FORMAT_PCM_U8, 1, 22050, 11025},
    {"16-bit PCM", SF_FORMAT_PCM_16, 1, 22050, 11025},
    {"24-bit PCM", SF_FORMAT_PCM_24, 1, 22050, 11025},
    {"32-bit PCM", SF_FORMAT_PCM_32, 1, 22050, 11025},
    {"float", SF_FORMAT_FLOAT, 1, 22050, 11025},
    {"u-law", SF_FORMAT_ULAW, 1, 22050, 11025},
    {"A-law", SF_FORMAT_ALAW, 1, 22050, 11025},
    {"IMA ADPCM", SF_FORMAT_IMA_ADPCM, 1, 22050, 11025},
    {"MS ADPCM", SF_FORMAT_MS_ADPCM, 1, 22050, 11025},
    {"GSM 6.10", SF_FORMAT_GSM610, 1, 8000, 8000},
    {"RIFX big-endian", SF_FORMAT_PCM_16 | SF_ENDIAN_BIG, 1, 22050, 11025},
    {"stereo", SF_FORMAT_PCM_16, 2, 44100, 22050},
    {"six channels", SF_FORMAT_PCM_16, 6, 48000, 24000},
    {"8 kHz", SF_FORMAT_PCM_16, 1, 8000, 4000},
    {"96 kHz", SF_FORMAT_FLOAT, 2, 96000, 48000},
    {"cut short", SF_FORMAT_PCM_16, 1, 22050, 22050, 20000, 0, {}, Caso::Tom, (20000 - 44) / 2},
    {"IMA ADPCM cut short", SF_FORMAT_IMA_ADPCM, 1, 22050, 22050, 5000, 0, {}, Caso::Algo},
    {"header alone", SF_FORMAT_PCM_16, 1, 22050, 22050, soCabecalho, 0, {}, Caso::Padrao},
    {"MS ADPCM data garbled", SF_FORMAT_MS_ADPCM, 1, 22050, 11025, 0, -1, QByteArray(3000, '\xa7'),
     Caso::Algo},
    {"no channels", SF_FORMAT_PCM_16, 1, 22050, 11025, 0, 22, QByteArray(2, '\0'), Caso::Padrao},
    {"rate 0", SF_FORMAT_PCM_16, 1, 22050, 11025, 0, 24, QByteArray(4, '\0'), Caso::Padrao},
    {"AIFF, not a wave",
     SF_FORMAT_AIFF | SF_FORMAT_PCM_16,
     1,
     22050,
     11025,
     0,
     0,
     {},
     Caso::Padrao},
};

// Every case as asked, and to outputs that take one format only.
const std::optional<QAudioFormat> saidas[] = {
    std::nullopt,
    formato(48000, 2, QAudioFormat::Int16),
    formato(11025, 1, QAudioFormat::UInt8),
    formato(44100, 2, QAudioFormat::Int32),
    formato(32000, 1, QAudioFormat::Float),
};

QByteArray ondaDoCaso(const apoio::PastaTemporaria& pasta, const Caso& c) {
    const int tipo = (c.tipo & SF_FORMAT_TYPEMASK) != 0 ? c.tipo : SF_FORMAT_WAV | c.tipo;
    escreveTom(pasta.em("inteira.wav"), tipo, c.canais, c.taxa, c.quadros);
    QByteArray bytes = pasta.le("inteira.wav");
    const int dados = static_cast<int>(bytes.indexOf("data")) + 8;
    if (c.corte != 0) {
        bytes.truncate(c.corte == soCabecalho ? dados : c.corte);
    }
    if (!c.remendo.isEmpty()) {
        bytes.replace(c.remendoEm > 0 ? c.remendoEm : dados + 200, c.remendo.size(), c.remendo);
    }
    return bytes;
}

} // namespace

// What libsndfile reads plays, whatever its encoding or layout, in the format the output
// took; what it cannot read plays the default sound. Nothing crashes or hangs.
TEST_F(Som, CadaOndaTocaSeuTomNoFormatoQueASaidaAceitouOuOPadrao) {
    for (const Caso& c : casos) {
        pasta.escreve("carta.wav", ondaDoCaso(pasta, c));
        for (const auto& unico : saidas) {
            SCOPED_TRACE(testing::Message() << c.nome << " to " << (unico ? unico->sampleRate() : 0)
                                            << " Hz " << (unico ? unico->channelCount() : 0)
                                            << " ch " << (unico ? unico->sampleFormat() : 0));
            saida.unico = unico;
            saida.iniciados.clear();
            tocador.toca(pasta.em("carta.wav"));
            ASSERT_EQ(saida.iniciados.size(), 1u);
            const QAudioFormat f = saida.iniciados[0];
            EXPECT_EQ(f, saida.aceitos.back());
            const auto canais = leTudo(*saida.tocando, f);
            ASSERT_EQ(canais.size(), static_cast<size_t>(f.channelCount()));
            const bool padrao = c.toca == Caso::Padrao;
            const int quadros = padrao                  ? 4410
                                : c.quadrosTocados >= 0 ? c.quadrosTocados
                                                        : c.quadros;
            const int taxa = padrao ? 22050 : c.taxa;
            if (!padrao) {
                EXPECT_EQ(f.channelCount(), unico           ? unico->channelCount()
                                            : c.canais <= 2 ? c.canais
                                                            : 1);
            }
            const auto esperados = static_cast<size_t>(
                std::ceil(static_cast<double>(quadros) * f.sampleRate() / taxa));
            // Block codecs round the sound up to whole blocks.
            const size_t arredondados = esperados + esperados / 20 + 1;
            if (c.toca == Caso::Algo) {
                EXPECT_GT(canais[0].size(), 0u);
                EXPECT_LE(canais[0].size(), arredondados);
                continue;
            }
            EXPECT_GE(canais[0].size(), esperados);
            EXPECT_LE(canais[0].size(), arredondados);
            for (const auto& canal : canais) {
                const double alvo = padrao ? tomPadrao : tomCarta;
                EXPECT_NEAR(tom(canal, f.sampleRate()), alvo, alvo / 100);
            }
        }
    }
}

// Each request stops the sound playing and starts its own from the start: after the last
// one ended, while it still plays, and the default sound for a file that is missing.
TEST_F(Som, CadaPedidoParaOAnteriorEComecaOSeu) {
    escreveTom(pasta.em("a.wav"), SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 22050, 2205);
    const QAudioFormat f = formato(22050, 1, QAudioFormat::Int16);
    char bloco[1000];

    tocador.toca(pasta.em("a.wav"));
    ASSERT_TRUE(saida.tocando);
    EXPECT_EQ(leTudo(*saida.tocando, f)[0].size(), 2205u);

    tocador.toca(pasta.em("a.wav"));
    ASSERT_TRUE(saida.tocando);
    EXPECT_EQ(saida.tocando->read(bloco, sizeof bloco), qint64(sizeof bloco));

    tocador.toca(pasta.em("a.wav"));
    ASSERT_TRUE(saida.tocando);
    EXPECT_EQ(leTudo(*saida.tocando, f)[0].size(), 2205u);

    tocador.toca(pasta.em("faltando.wav"));
    ASSERT_TRUE(saida.tocando);
    EXPECT_NEAR(tom(leTudo(*saida.tocando, f)[0], 22050), tomPadrao, tomPadrao / 100);

    const QString parar = QStringLiteral("para"), iniciar = QStringLiteral("inicia");
    EXPECT_EQ(saida.eventos,
              (QStringList{parar, iniciar, parar, iniciar, parar, iniciar, parar, iniciar}));
}

// Without an output, with one that offers a format no conversion gives, or without a
// default sound, a request stops the old sound and starts nothing.
TEST_F(Som, SemSaidaOuSemPadraoNadaComeca) {
    escreveTom(pasta.em("a.wav"), SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 22050, 2205);
    saida.nenhuma = true;
    tocador.toca(pasta.em("a.wav"));
    saida.nenhuma = false;
    saida.unico = formato(48000, 2, QAudioFormat::Unknown);
    tocador.toca(pasta.em("a.wav"));
    saida.unico.reset();
    Tocador semPadrao(saida, pasta.em("faltando.wav"));
    semPadrao.toca(pasta.em("faltando.wav"));
    EXPECT_EQ(saida.eventos, QStringList(3, QStringLiteral("para")));
    EXPECT_TRUE(saida.iniciados.empty());
}

TEST(FonteSom, SomPadraoEmbutidoDecodifica) {
    auto fonte = FonteSom::abre(QStringLiteral(":/plataforma/padrao.wav"));
    ASSERT_TRUE(fonte);
    EXPECT_GT(leTudo(*fonte, fonte->formato())[0].size(), 1000u);
}

// The samples are read as they are pulled: a long file starts without being read whole,
// so what happens to the file later is what plays.
TEST(FonteSom, LeOArquivoAosPoucos) {
    apoio::PastaTemporaria pasta;
    escreveTom(pasta.em("longa.wav"), SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 22050, 22050 * 60);
    auto fonte = FonteSom::abre(pasta.em("longa.wav"));
    ASSERT_TRUE(fonte);
    QFile arquivo(pasta.em("longa.wav"));
    ASSERT_TRUE(arquivo.resize(44 + 2 * 22050));
    const auto amostras = leTudo(*fonte, fonte->formato())[0];
    EXPECT_GE(amostras.size(), 22050u);
    EXPECT_LT(amostras.size(), 2u * 22050u);
}

// A FIFO would block the open until someone writes into it, a device would never end.
TEST(FonteSom, SoArquivosComuns) {
    apoio::PastaTemporaria pasta;
    ASSERT_EQ(mkfifo(QFile::encodeName(pasta.em("fila.wav")).constData(), 0600), 0);
    EXPECT_FALSE(FonteSom::abre(pasta.em("fila.wav")));
    EXPECT_FALSE(FonteSom::abre(QStringLiteral("/dev/zero")));
    EXPECT_FALSE(FonteSom::abre(pasta.caminho()));
    EXPECT_FALSE(FonteSom::abre(QString()));
}
