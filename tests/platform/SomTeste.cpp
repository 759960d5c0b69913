#include "platform/som/FonteSom.h"
#include "platform/som/FormatoPulse.h"
#include "platform/som/Tocador.h"
#include "tests/apoio/PastaTemporaria.h"
#include "tests/platform/Tons.h"

#include <QFile>
#include <QString>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <mutex>
#include <sndfile.h>
#include <sys/stat.h>
#include <thread>
#include <vector>

using namespace plataforma;
using apoio::escreveTom;
using apoio::tom;
using Relogio = std::chrono::steady_clock;

namespace {

constexpr double TomCarta = 440;
constexpr double TomPadrao = 1000;

float valor(const char* p, TipoAmostra tipo) {
    switch (tipo) {
    case TipoAmostra::Int16: {
        qint16 v;
        std::memcpy(&v, p, sizeof v);
        return static_cast<float>(v) / 32768.0f;
    }
    case TipoAmostra::Int32: {
        qint32 v;
        std::memcpy(&v, p, sizeof v);
        return static_cast<float>(static_cast<double>(v) / 2147483648.0);
    }
    case TipoAmostra::Float:
        break;
    }
    float v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// Reads the whole source the way the output does, a few hundred frames at a time, and gives
// its samples channel by channel, scaled to -1..1.
std::vector<std::vector<float>> leTudo(FonteSom& fonte) {
    const FormatoSom& f = fonte.formato();
    std::vector<char> bloco(static_cast<size_t>(333 * f.bytesPorQuadro()));
    std::vector<std::vector<float>> canais(static_cast<size_t>(f.canais));
    for (qint64 n; (n = fonte.le(bloco.data(), 333)) > 0;) {
        const char* p = bloco.data();
        for (qint64 q = 0; q < n; ++q) {
            for (auto& canal : canais) {
                canal.push_back(valor(p, f.tipo));
                p += f.bytesPorAmostra();
            }
        }
    }
    EXPECT_EQ(fonte.le(bloco.data(), 333), 0);
    return canais;
}

constexpr int SoCabecalho = -1;

// A wave written whole, then maybe cut after some bytes or changed in place.
struct Caso {
    const char* nome;
    int tipo;
    int canais;
    int taxa;
    int quadros;
    TipoAmostra amostra;
    // Keeps this many bytes (SoCabecalho: the header, up to the sound data); 0 keeps all.
    int corte = 0;
    // Bytes written over the file at an offset (a negative one: into the sound data).
    int remendoEm = 0;
    QByteArray remendo = {};
    // What comes out: the file's tone (and how many frames of it), anything, or nothing.
    enum { Tom, Algo, Nada } sai = Tom;
    int quadrosLidos = -1;
};

const Caso CasosDeOnda[] = {
    {"8-bit unsigned", SF_FORMAT_PCM_U8, 1, 22050, 11025, TipoAmostra::Int16},
    {"16-bit PCM", SF_FORMAT_PCM_16, 1, 22050, 11025, TipoAmostra::Int16},
    {"24-bit PCM", SF_FORMAT_PCM_24, 1, 22050, 11025, TipoAmostra::Int32},
    {"32-bit PCM", SF_FORMAT_PCM_32, 1, 22050, 11025, TipoAmostra::Int32},
    {"float", SF_FORMAT_FLOAT, 1, 22050, 11025, TipoAmostra::Float},
    {"double", SF_FORMAT_DOUBLE, 1, 22050, 11025, TipoAmostra::Float},
    {"u-law", SF_FORMAT_ULAW, 1, 22050, 11025, TipoAmostra::Int16},
    {"A-law", SF_FORMAT_ALAW, 1, 22050, 11025, TipoAmostra::Int16},
    {"IMA ADPCM", SF_FORMAT_IMA_ADPCM, 1, 22050, 11025, TipoAmostra::Int16},
    {"MS ADPCM", SF_FORMAT_MS_ADPCM, 1, 22050, 11025, TipoAmostra::Int16},
    {"GSM 6.10", SF_FORMAT_GSM610, 1, 8000, 8000, TipoAmostra::Int16},
    {"RIFX big-endian", SF_FORMAT_PCM_16 | SF_ENDIAN_BIG, 1, 22050, 11025, TipoAmostra::Int16},
    {"WAVEX", SF_FORMAT_WAVEX | SF_FORMAT_PCM_16, 2, 22050, 11025, TipoAmostra::Int16},
    {"stereo", SF_FORMAT_PCM_16, 2, 44100, 22050, TipoAmostra::Int16},
    {"six channels", SF_FORMAT_PCM_16, 6, 48000, 24000, TipoAmostra::Int16},
    {"800 Hz", SF_FORMAT_PCM_16, 1, 800, 800, TipoAmostra::Int16},
    {"96 kHz", SF_FORMAT_FLOAT, 2, 96000, 48000, TipoAmostra::Float},
    {"cut short",
     SF_FORMAT_PCM_16,
     1,
     22050,
     22050,
     TipoAmostra::Int16,
     20000,
     0,
     {},
     Caso::Tom,
     (20000 - 44) / 2},
    {"IMA ADPCM cut short",
     SF_FORMAT_IMA_ADPCM,
     1,
     22050,
     22050,
     TipoAmostra::Int16,
     5000,
     0,
     {},
     Caso::Algo},
    {"header alone",
     SF_FORMAT_PCM_16,
     1,
     22050,
     22050,
     TipoAmostra::Int16,
     SoCabecalho,
     0,
     {},
     Caso::Nada},
    {"MS ADPCM data garbled", SF_FORMAT_MS_ADPCM, 1, 22050, 11025, TipoAmostra::Int16, 0, -1,
     QByteArray(3000, '\xa7'), Caso::Algo},
    {"no channels", SF_FORMAT_PCM_16, 1, 22050, 11025, TipoAmostra::Int16, 0, 22,
     QByteArray(2, '\0'), Caso::Nada},
    {"rate 0", SF_FORMAT_PCM_16, 1, 22050, 11025, TipoAmostra::Int16, 0, 24, QByteArray(4, '\0'),
     Caso::Nada},
    {"AIFF, not a wave",
     SF_FORMAT_AIFF | SF_FORMAT_PCM_16,
     1,
     22050,
     11025,
     TipoAmostra::Int16,
     0,
     0,
     {},
     Caso::Nada},
};

// Each case as it is, and to an output that takes at most 8 kHz and one channel.
const LimitesSom LimitesDeSaida[] = {{}, {8000, 1}};

QByteArray ondaDoCaso(const apoio::PastaTemporaria& pasta, const Caso& c) {
    const int tipo = (c.tipo & SF_FORMAT_TYPEMASK) != 0 ? c.tipo : SF_FORMAT_WAV | c.tipo;
    escreveTom(pasta.em("inteira.wav"), tipo, c.canais, c.taxa, c.quadros,
               c.taxa < 2000 ? 50 : TomCarta);
    QByteArray bytes = pasta.le("inteira.wav");
    const int dados = static_cast<int>(bytes.indexOf("data")) + 8;
    if (c.corte != 0) {
        bytes.truncate(c.corte == SoCabecalho ? dados : c.corte);
    }
    if (!c.remendo.isEmpty()) {
        bytes.replace(c.remendoEm > 0 ? c.remendoEm : dados + 200, c.remendo.size(), c.remendo);
    }
    return bytes;
}

// One channel a vector, interleaved as a wave holds them.
template <typename Amostra>
std::vector<Amostra> intercala(const std::vector<std::vector<Amostra>>& canais) {
    std::vector<Amostra> dados;
    for (size_t q = 0; q < canais[0].size(); ++q) {
        for (const auto& canal : canais) {
            dados.push_back(canal[q]);
        }
    }
    return dados;
}

} // namespace

// What libsndfile reads comes out in the file's own rate and channels, in a sample type that
// loses nothing, at its pitch; brought within an output's limits, it keeps its pitch. What
// cannot be read does not open. Nothing crashes or hangs.
TEST(FonteSom, CadaOndaSaiNoSeuFormatoESeuTomOuNaoAbre) {
    apoio::PastaTemporaria pasta;
    for (const Caso& c : CasosDeOnda) {
        pasta.escreve("carta.wav", ondaDoCaso(pasta, c));
        for (const LimitesSom& limites : LimitesDeSaida) {
            SCOPED_TRACE(testing::Message()
                         << c.nome << ", at most " << limites.taxaMaxima << " Hz");
            auto fonte = FonteSom::abre(pasta.em("carta.wav"), limites);
            if (c.sai == Caso::Nada) {
                EXPECT_FALSE(fonte);
                continue;
            }
            ASSERT_TRUE(fonte);
            const FormatoSom f = fonte->formato();
            const int fator = (c.taxa - 1) / limites.taxaMaxima + 1;
            EXPECT_EQ(f.taxa, c.taxa / fator);
            EXPECT_EQ(f.canais, std::min(c.canais, limites.canaisMaximos));
            const bool convertido = fator > 1 || f.canais < c.canais;
            EXPECT_EQ(f.tipo, convertido ? TipoAmostra::Float : c.amostra);
            const auto canais = leTudo(*fonte);
            ASSERT_EQ(canais.size(), static_cast<size_t>(f.canais));
            const int quadros = c.quadrosLidos >= 0 ? c.quadrosLidos : c.quadros;
            const auto esperados = static_cast<size_t>((quadros + fator - 1) / fator);
            // Block codecs round the sound up to whole blocks.
            const size_t arredondados = esperados + esperados / 20 + 1;
            EXPECT_LE(canais[0].size(), arredondados);
            if (c.sai == Caso::Algo) {
                EXPECT_GT(canais[0].size(), 0u);
                continue;
            }
            EXPECT_GE(canais[0].size(), esperados);
            const double alvo = c.taxa < 2000 ? 50 : TomCarta;
            for (const auto& canal : canais) {
                EXPECT_NEAR(tom(canal, f.taxa), alvo, alvo / 100);
            }
        }
    }
}

// Each channel keeps its own samples, at their scale: full scale stays full scale, what lies
// beyond it is clamped, NaN is silence. An output's limits drop the channels past the last
// and average the clamped frames.
TEST(FonteSom, CadaCanalComSuasAmostrasNaEscalaCheiaEOExcessoCortado) {
    apoio::PastaTemporaria pasta;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::vector<std::vector<float>> flutuantes = {
        {1.0f, -1.0f, 1.5f, -2.0f, nan, 0.25f},
        {0.5f, 0.5f, -0.75f, 0.125f, 3.0f, -1.0f},
        {-0.5f, 0.0f, 0.0f, 1.0f, -8.0f, 0.75f},
    };
    apoio::escreveOnda(pasta.em("float.wav"), SF_FORMAT_WAV | SF_FORMAT_FLOAT, 3, 22050,
                       intercala(flutuantes));
    auto fonte = FonteSom::abre(pasta.em("float.wav"));
    ASSERT_TRUE(fonte);
    EXPECT_EQ(leTudo(*fonte), (std::vector<std::vector<float>>{
                                  {1.0f, -1.0f, 1.0f, -1.0f, 0.0f, 0.25f},
                                  {0.5f, 0.5f, -0.75f, 0.125f, 1.0f, -1.0f},
                                  {-0.5f, 0.0f, 0.0f, 1.0f, -1.0f, 0.75f},
                              }));
    fonte = FonteSom::abre(pasta.em("float.wav"), {11025, 2});
    ASSERT_TRUE(fonte);
    EXPECT_EQ(fonte->formato().taxa, 11025);
    EXPECT_EQ(leTudo(*fonte), (std::vector<std::vector<float>>{
                                  {0.0f, 0.0f, 0.125f},
                                  {0.5f, -0.3125f, 0.0f},
                              }));

    // Integer waves reach the output sample for sample, both ends of the scale included.
    const std::vector<std::vector<float>> inteiros = {
        {-1.0f, 32767 / 32768.0f, 0.0f, 0.5f},
        {0.25f, -1.0f, 32767 / 32768.0f, -0.125f},
    };
    for (const int tipo : {SF_FORMAT_PCM_16, SF_FORMAT_PCM_24}) {
        SCOPED_TRACE(tipo);
        const std::vector<short> quadros = {-32768, 8192, 32767, -32768, 0, 32767, 16384, -4096};
        apoio::escreveOnda(pasta.em("inteira.wav"), SF_FORMAT_WAV | tipo, 2, 44100, quadros);
        fonte = FonteSom::abre(pasta.em("inteira.wav"));
        ASSERT_TRUE(fonte);
        auto canais = leTudo(*fonte);
        EXPECT_EQ(fonte->formato().tipo,
                  tipo == SF_FORMAT_PCM_24 ? TipoAmostra::Int32 : TipoAmostra::Int16);
        EXPECT_EQ(canais, inteiros);
    }
}

// An extensible wave's channel mask names its channels' positions, one a channel in the
// order of its bits; channels past them are unnamed. A wave that names none has no map.
TEST(FonteSom, MapaDeCanaisDoArquivo) {
    apoio::PastaTemporaria pasta;
    constexpr int Nenhum = SF_CHANNEL_MAP_INVALID;
    const struct {
        quint32 mascara;
        std::vector<int> mapa;
    } casos[] = {
        {0x60f,
         {SF_CHANNEL_MAP_LEFT, SF_CHANNEL_MAP_RIGHT, SF_CHANNEL_MAP_CENTER, SF_CHANNEL_MAP_LFE,
          SF_CHANNEL_MAP_SIDE_LEFT, SF_CHANNEL_MAP_SIDE_RIGHT}},
        {0x0b, {SF_CHANNEL_MAP_LEFT, SF_CHANNEL_MAP_RIGHT, SF_CHANNEL_MAP_LFE}},
        {0x104, {SF_CHANNEL_MAP_CENTER, SF_CHANNEL_MAP_REAR_CENTER, Nenhum}},
        {0, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.mascara);
        const int canais = c.mapa.empty() ? 3 : static_cast<int>(c.mapa.size());
        escreveTom(pasta.em("mapa.wav"), SF_FORMAT_WAVEX | SF_FORMAT_PCM_16, canais, 8000, 80, 440);
        QByteArray bytes = pasta.le("mapa.wav");
        const int fmt = static_cast<int>(bytes.indexOf("fmt ")) + 8;
        ASSERT_GT(fmt, 8);
        for (int i = 0; i < 4; ++i) {
            bytes[fmt + 20 + i] = static_cast<char>((c.mascara >> (8 * i)) & 0xff);
        }
        pasta.escreve("mapa.wav", bytes);
        auto fonte = FonteSom::abre(pasta.em("mapa.wav"));
        ASSERT_TRUE(fonte);
        EXPECT_EQ(fonte->formato().mapa, c.mapa);
        if (!c.mapa.empty()) {
            fonte = FonteSom::abre(pasta.em("mapa.wav"), {48000, 2});
            ASSERT_TRUE(fonte);
            EXPECT_EQ(fonte->formato().mapa, std::vector<int>(c.mapa.begin(), c.mapa.begin() + 2));
        }
    }
    escreveTom(pasta.em("simples.wav"), SF_FORMAT_WAV | SF_FORMAT_PCM_16, 2, 8000, 80, 440);
    auto fonte = FonteSom::abre(pasta.em("simples.wav"));
    ASSERT_TRUE(fonte);
    EXPECT_TRUE(fonte->formato().mapa.empty());
}

// What libpulse is told of a sound: its own sample type, rate and channels; the wave's
// positions, each unnamed channel an auxiliary one of its own, or the wave format's default
// order; a buffer of 80 ms.
TEST(FormatoPulse, AmostrasMapaEBufferDeCadaSom) {
    constexpr int Nenhum = SF_CHANNEL_MAP_INVALID;
    const struct {
        FormatoSom formato;
        pa_sample_spec amostras;
        const char* mapa;
        uint32_t bytesDoBuffer;
    } casos[] = {
        {{800, 1, TipoAmostra::Int16, {}}, {PA_SAMPLE_S16NE, 800, 1}, "mono", 128},
        {{44100, 2, TipoAmostra::Int32, {}},
         {PA_SAMPLE_S32NE, 44100, 2},
         "front-left,front-right",
         28224},
        {{22050, 2, TipoAmostra::Float, {SF_CHANNEL_MAP_RIGHT, SF_CHANNEL_MAP_LEFT}},
         {PA_SAMPLE_FLOAT32NE, 22050, 2},
         "front-right,front-left",
         14112},
        {{48000, 6, TipoAmostra::Int16, {}},
         {PA_SAMPLE_S16NE, 48000, 6},
         "front-left,front-right,front-center,lfe,rear-left,rear-right",
         46080},
        {{48000,
          6,
          TipoAmostra::Int16,
          {SF_CHANNEL_MAP_LEFT, SF_CHANNEL_MAP_RIGHT, SF_CHANNEL_MAP_CENTER, SF_CHANNEL_MAP_LFE,
           SF_CHANNEL_MAP_SIDE_LEFT, SF_CHANNEL_MAP_SIDE_RIGHT}},
         {PA_SAMPLE_S16NE, 48000, 6},
         "front-left,front-right,front-center,lfe,side-left,side-right",
         46080},
        {{8000,
          4,
          TipoAmostra::Int16,
          {SF_CHANNEL_MAP_CENTER, Nenhum, SF_CHANNEL_MAP_AMBISONIC_B_W, SF_CHANNEL_MAP_MONO}},
         {PA_SAMPLE_S16NE, 8000, 4},
         "front-center,aux0,aux1,mono",
         5120},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.mapa);
        const pa_sample_spec amostras = amostrasPulse(c.formato);
        EXPECT_TRUE(pa_sample_spec_equal(&amostras, &c.amostras));
        const pa_channel_map mapa = mapaPulse(c.formato);
        char texto[PA_CHANNEL_MAP_SNPRINT_MAX];
        EXPECT_STREQ(pa_channel_map_snprint(texto, sizeof texto, &mapa), c.mapa);
        const pa_buffer_attr buffer = bufferPulse(amostras);
        EXPECT_EQ(buffer.tlength, c.bytesDoBuffer);
        for (const uint32_t livre :
             {buffer.maxlength, buffer.prebuf, buffer.minreq, buffer.fragsize}) {
            EXPECT_EQ(livre, static_cast<uint32_t>(-1));
        }
    }
}

TEST(FonteSom, SomPadraoEmbutidoDecodifica) {
    auto fonte = FonteSom::abre(QStringLiteral(":/plataforma/padrao.wav"));
    ASSERT_TRUE(fonte);
    EXPECT_GT(leTudo(*fonte)[0].size(), 1000u);
}

// The samples are read as they are asked for: a long file starts without being read whole,
// so what happens to the file later is what plays.
TEST(FonteSom, LeOArquivoAosPoucos) {
    apoio::PastaTemporaria pasta;
    escreveTom(pasta.em("longa.wav"), SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 22050, 22050 * 60, 440);
    auto fonte = FonteSom::abre(pasta.em("longa.wav"));
    ASSERT_TRUE(fonte);
    QFile arquivo(pasta.em("longa.wav"));
    ASSERT_TRUE(arquivo.resize(44 + 2 * 22050));
    const auto amostras = leTudo(*fonte)[0];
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

namespace {

// What the stand-in output saw, shared between the test and the player's thread.
struct Registro {
    std::mutex m;
    std::condition_variable mudou;
    std::vector<int> iniciadas; // the rate of each sound started, -1 for each stop
    int recusar = 0;            // refuses this many of the next sounds
    bool retem = false;         // holds inicia() until cleared
    bool retemAbertura = false; // holds the opening of the next file until cleared
    bool abrindo = false;
    bool acordado = false;
    bool recusada = false;

    // Waits until the condition holds, at most two seconds.
    template <typename Condicao> bool aguarda(Condicao condicao) {
        std::unique_lock<std::mutex> trava(m);
        return mudou.wait_for(trava, std::chrono::seconds(2), condicao);
    }
    void solta() {
        std::lock_guard<std::mutex> trava(m);
        retem = false;
        retemAbertura = false;
        mudou.notify_all();
    }
};

// Stands in for the sound server: notes each stop and start, may hold a start as a slow
// connection does, or refuse a sound.
class SaidaFalsa : public SaidaSom {
public:
    explicit SaidaFalsa(std::shared_ptr<Registro> r) : reg(std::move(r)) {}
    // Asked for as each file is opened.
    LimitesSom limites() const override {
        std::unique_lock<std::mutex> trava(reg->m);
        reg->abrindo = reg->retemAbertura;
        reg->mudou.notify_all();
        reg->mudou.wait(trava, [this] { return !reg->retemAbertura; });
        reg->abrindo = false;
        return {};
    }
    void para() override {
        std::lock_guard<std::mutex> trava(reg->m);
        reg->iniciadas.push_back(-1);
        reg->mudou.notify_all();
    }
    void inicia(std::unique_ptr<FonteSom> fonte, Relogio::time_point) override {
        std::unique_lock<std::mutex> trava(reg->m);
        reg->iniciadas.push_back(fonte->formato().taxa);
        reg->mudou.notify_all();
        reg->mudou.wait(trava, [this] { return !reg->retem; });
        if (reg->recusar > 0) {
            --reg->recusar;
            reg->recusada = true;
        }
    }
    bool recusou() override {
        std::lock_guard<std::mutex> trava(reg->m);
        return std::exchange(reg->recusada, false);
    }
    void espera() override {
        std::unique_lock<std::mutex> trava(reg->m);
        reg->mudou.wait(trava, [this] { return reg->acordado || reg->recusada; });
        reg->acordado = false;
    }
    void acorda() override {
        std::lock_guard<std::mutex> trava(reg->m);
        reg->acordado = true;
        reg->mudou.notify_all();
    }

private:
    std::shared_ptr<Registro> reg;
};

class Tocando : public ::testing::Test {
protected:
    void SetUp() override {
        escreveTom(pasta.em("padrao.wav"), SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 8000, 800,
                   TomPadrao);
        for (const int taxa : {11025, 16000, 22050, 44100}) {
            escreveTom(pasta.em(QString::number(taxa) + ".wav"), SF_FORMAT_WAV | SF_FORMAT_PCM_16,
                       1, taxa, 100, TomCarta);
        }
    }
    QString onda(int taxa) const { return pasta.em(QString::number(taxa) + ".wav"); }
    // The starts and stops seen once the player has nothing left to do.
    std::vector<int> vistos(size_t quantos) {
        EXPECT_TRUE(reg->aguarda([&] { return reg->iniciadas.size() >= quantos; }));
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        std::lock_guard<std::mutex> trava(reg->m);
        return reg->iniciadas;
    }

    apoio::PastaTemporaria pasta;
    std::shared_ptr<Registro> reg = std::make_shared<Registro>();
    Tocador tocador{[r = reg] { return std::make_unique<SaidaFalsa>(r); }, pasta.em("padrao.wav")};
};

// Long toca() call: well above what handing over a request takes, well below a frozen window.
constexpr auto DevolveEmAte = std::chrono::milliseconds(10);

} // namespace

// While a sound is still being started, requests return at once; of those that came in the
// meantime only the newest plays, after the old one stopped. A file whose request was
// overtaken while it was opened does not start.
TEST_F(Tocando, OPedidoMaisNovoVenceOsDoMeioNaoTocam) {
    reg->retem = true;
    tocador.toca(onda(11025));
    ASSERT_TRUE(reg->aguarda([&] { return reg->iniciadas.size() == 2; }));
    for (const int taxa : {16000, 22050, 44100}) {
        const auto antes = Relogio::now();
        tocador.toca(onda(taxa));
        EXPECT_LT(Relogio::now() - antes, DevolveEmAte);
    }
    reg->solta();
    EXPECT_EQ(vistos(4), (std::vector<int>{-1, 11025, -1, 44100}));

    reg->retemAbertura = true;
    tocador.toca(onda(16000));
    ASSERT_TRUE(reg->aguarda([&] { return reg->abrindo; }));
    tocador.toca(onda(22050));
    reg->solta();
    EXPECT_EQ(vistos(7), (std::vector<int>{-1, 11025, -1, 44100, -1, -1, 22050}));
}

// A missing file plays the default sound, and so does one the output refused; when the
// output refuses the default sound too, nothing further is tried.
TEST_F(Tocando, OPadraoParaOQueFaltaOuFoiRecusado) {
    tocador.toca(pasta.em("faltando.wav"));
    EXPECT_EQ(vistos(2), (std::vector<int>{-1, 8000}));
    reg->recusar = 1;
    tocador.toca(onda(22050));
    EXPECT_EQ(vistos(5), (std::vector<int>{-1, 8000, -1, 22050, 8000}));
    reg->recusar = 2;
    tocador.toca(onda(16000));
    EXPECT_EQ(vistos(8), (std::vector<int>{-1, 8000, -1, 22050, 8000, -1, 16000, 8000}));
}

// A player whose thread hangs in its output ends in time and leaves the thread behind;
// requests still return at once. Without an output nothing plays and nothing waits.
TEST_F(Tocando, EncerraATempoMesmoComASaidaPresa) {
    reg->retem = true;
    tocador.toca(onda(11025));
    ASSERT_TRUE(reg->aguarda([&] { return reg->iniciadas.size() == 2; }));
    auto antes = Relogio::now();
    tocador.toca(onda(22050));
    EXPECT_LT(Relogio::now() - antes, DevolveEmAte);
    antes = Relogio::now();
    EXPECT_FALSE(tocador.encerra());
    EXPECT_LT(Relogio::now() - antes, std::chrono::milliseconds(200));
    tocador.toca(onda(22050));
    reg->solta();

    Tocador semSaida([] { return std::unique_ptr<SaidaSom>(); }, pasta.em("padrao.wav"));
    semSaida.toca(onda(22050));
    EXPECT_TRUE(semSaida.encerra());
}
