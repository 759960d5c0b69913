#include "platform/som/FonteSom.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <sndfile.h>
#include <vector>

namespace plataforma {

namespace {

constexpr sf_count_t quadrosPorBloco = 1024;

// libsndfile reads through a Qt file, so a resource opens as a file on disk does.
sf_count_t tamanhoQt(void* dados) {
    return static_cast<QIODevice*>(dados)->size();
}

sf_count_t buscaQt(sf_count_t deslocamento, int origem, void* dados) {
    auto* arquivo = static_cast<QIODevice*>(dados);
    const sf_count_t base = origem == SEEK_CUR   ? arquivo->pos()
                            : origem == SEEK_END ? arquivo->size()
                                                 : 0;
    const sf_count_t nova = base + deslocamento;
    if (nova < 0 || nova > arquivo->size() || !arquivo->seek(nova)) {
        return -1;
    }
    return nova;
}

sf_count_t leQt(void* destino, sf_count_t quantos, void* dados) {
    const qint64 lidos = static_cast<QIODevice*>(dados)->read(static_cast<char*>(destino), quantos);
    return std::max<qint64>(lidos, 0);
}

sf_count_t escreveQt(const void*, sf_count_t, void*) {
    return 0;
}

sf_count_t posicaoQt(void* dados) {
    return static_cast<QIODevice*>(dados)->pos();
}

// A float wave may hold anything, NaN included.
float limita(float v) {
    return std::isnan(v) ? 0.0f : std::clamp(v, -1.0f, 1.0f);
}

bool produz(const QAudioFormat& formato) {
    switch (formato.sampleFormat()) {
    case QAudioFormat::UInt8:
    case QAudioFormat::Int16:
    case QAudioFormat::Int32:
    case QAudioFormat::Float:
        break;
    default:
        return false;
    }
    return formato.channelCount() >= 1 && formato.channelCount() <= 32 &&
           formato.sampleRate() >= 1000 && formato.sampleRate() <= 768000;
}

void escreveAmostra(char* destino, QAudioFormat::SampleFormat tipo, float v) {
    switch (tipo) {
    case QAudioFormat::UInt8: {
        const auto a = static_cast<quint8>(std::lround(128.0f + v * 127.0f));
        std::memcpy(destino, &a, sizeof a);
        break;
    }
    case QAudioFormat::Int16: {
        const auto a = static_cast<qint16>(std::lround(v * 32767.0f));
        std::memcpy(destino, &a, sizeof a);
        break;
    }
    case QAudioFormat::Int32: {
        const auto a = static_cast<qint32>(std::lround(static_cast<double>(v) * 2147483647.0));
        std::memcpy(destino, &a, sizeof a);
        break;
    }
    default:
        std::memcpy(destino, &v, sizeof v);
        break;
    }
}

} // namespace

struct FonteSom::Estado {
    QFile arquivo;
    SF_VIRTUAL_IO io{tamanhoQt, buscaQt, leQt, escreveQt, posicaoQt};
    SNDFILE* sf = nullptr;
    SF_INFO info{};
    int canais = 1;               // after mixing down: one or two
    std::vector<float> bloco;     // one block as read, in the file's channels
    std::vector<float> pendentes; // mixed frames not given out yet
    bool fimArquivo = false;
    QAudioFormat saida;
    double passo = 1;      // input frames per output frame
    double posicao = 0;    // of the next output frame, in pendentes
    qint64 entregues = 0;  // output frames given
    qint64 prometidos = 0; // output frames the header tells of
    std::atomic<qint64> restantes{0};

    ~Estado() {
        if (sf != nullptr) {
            sf_close(sf);
        }
    }
    qint64 quadrosPendentes() const { return static_cast<qint64>(pendentes.size()) / canais; }
    bool leBloco();
    void descarta(qint64 quadros);
    void atualizaRestantes();
    float valor(const float* quadro, int canal, int canaisSaida) const;
};

bool FonteSom::Estado::leBloco() {
    if (fimArquivo) {
        return false;
    }
    const sf_count_t lidos = sf_readf_float(sf, bloco.data(), quadrosPorBloco);
    // libsndfile fills the block unless the sound data ended, or can be read no further.
    fimArquivo = lidos < quadrosPorBloco;
    const int entrada = info.channels;
    for (sf_count_t q = 0; q < lidos; ++q) {
        const float* quadro = bloco.data() + q * entrada;
        if (entrada <= 2) {
            for (int c = 0; c < entrada; ++c) {
                pendentes.push_back(limita(quadro[c]));
            }
        } else {
            float soma = 0;
            for (int c = 0; c < entrada; ++c) {
                soma += limita(quadro[c]);
            }
            pendentes.push_back(soma / static_cast<float>(entrada));
        }
    }
    return lidos > 0;
}

void FonteSom::Estado::descarta(qint64 quadros) {
    if (quadros <= 0) {
        return;
    }
    pendentes.erase(pendentes.begin(), pendentes.begin() + quadros * canais);
    posicao -= static_cast<double>(quadros);
}

void FonteSom::Estado::atualizaRestantes() {
    const bool acabou = fimArquivo && static_cast<qint64>(posicao) >= quadrosPendentes();
    // A header may promise fewer frames than the file gives: until the end, something is left.
    restantes = acabou ? 0 : std::max<qint64>(prometidos - entregues, 1) * saida.bytesPerFrame();
}

float FonteSom::Estado::valor(const float* quadro, int canal, int canaisSaida) const {
    if (canais == 1) {
        return quadro[0];
    }
    if (canaisSaida == 1 || canal >= 2) {
        return (quadro[0] + quadro[1]) / 2;
    }
    return quadro[canal];
}

FonteSom::FonteSom(std::unique_ptr<Estado> estado) : e(std::move(estado)) {}

FonteSom::~FonteSom() = default;

std::unique_ptr<FonteSom> FonteSom::abre(const QString& caminho) {
    // A FIFO or a device would block the open or never end.
    if (caminho.isEmpty() || !QFileInfo(caminho).isFile()) {
        return nullptr;
    }
    auto s = std::make_unique<Estado>();
    s->arquivo.setFileName(caminho);
    if (!s->arquivo.open(QIODevice::ReadOnly)) {
        return nullptr;
    }
    s->sf = sf_open_virtual(&s->io, SFM_READ, &s->info, &s->arquivo);
    if (s->sf == nullptr) {
        return nullptr;
    }
    const int tipo = s->info.format & SF_FORMAT_TYPEMASK;
    if ((tipo != SF_FORMAT_WAV && tipo != SF_FORMAT_WAVEX) || s->info.channels < 1 ||
        s->info.samplerate < 1) {
        return nullptr;
    }
    s->canais = s->info.channels <= 2 ? s->info.channels : 1;
    s->bloco.resize(static_cast<size_t>(quadrosPorBloco * s->info.channels));
    if (!s->leBloco()) {
        return nullptr;
    }
    std::unique_ptr<FonteSom> fonte(new FonteSom(std::move(s)));
    fonte->convertePara(fonte->formatoProprio());
    fonte->open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    return fonte;
}

QAudioFormat FonteSom::formatoProprio() const {
    QAudioFormat formato;
    formato.setSampleRate(e->info.samplerate);
    formato.setChannelCount(e->canais);
    switch (e->info.format & SF_FORMAT_SUBMASK) {
    case SF_FORMAT_PCM_24:
    case SF_FORMAT_PCM_32:
    case SF_FORMAT_FLOAT:
    case SF_FORMAT_DOUBLE:
        formato.setSampleFormat(QAudioFormat::Float);
        break;
    default:
        formato.setSampleFormat(QAudioFormat::Int16);
        break;
    }
    return formato;
}

bool FonteSom::convertePara(const QAudioFormat& formato) {
    if (!produz(formato)) {
        return false;
    }
    e->saida = formato;
    e->passo = static_cast<double>(e->info.samplerate) / formato.sampleRate();
    const double quadros = static_cast<double>(std::max<sf_count_t>(e->info.frames, 0));
    e->prometidos = static_cast<qint64>(std::ceil(quadros / e->passo));
    e->atualizaRestantes();
    return true;
}

QAudioFormat FonteSom::formato() const {
    return e->saida;
}

qint64 FonteSom::bytesAvailable() const {
    return e->restantes + QIODevice::bytesAvailable();
}

qint64 FonteSom::size() const {
    return e->prometidos * e->saida.bytesPerFrame();
}

// Linear interpolation between the two input frames around each output frame; at the same
// rate every output frame is an input frame.
qint64 FonteSom::readData(char* dados, qint64 maximo) {
    Estado& s = *e;
    const int canaisSaida = s.saida.channelCount();
    const int bytesAmostra = s.saida.bytesPerSample();
    const QAudioFormat::SampleFormat tipo = s.saida.sampleFormat();
    const qint64 pedidos = maximo / s.saida.bytesPerFrame();
    char* destino = dados;
    qint64 feitos = 0;
    while (feitos < pedidos) {
        const auto i = static_cast<qint64>(s.posicao);
        if (i + 1 >= s.quadrosPendentes() && !s.fimArquivo) {
            s.descarta(std::min(i, s.quadrosPendentes()));
            s.leBloco();
            continue;
        }
        const qint64 pendentes = s.quadrosPendentes();
        if (i >= pendentes) {
            break;
        }
        const float fracao = static_cast<float>(s.posicao - static_cast<double>(i));
        const float* a = s.pendentes.data() + i * s.canais;
        const float* b = i + 1 < pendentes ? a + s.canais : a;
        for (int c = 0; c < canaisSaida; ++c) {
            const float va = s.valor(a, c, canaisSaida);
            const float vb = s.valor(b, c, canaisSaida);
            escreveAmostra(destino, tipo, va + (vb - va) * fracao);
            destino += bytesAmostra;
        }
        s.posicao += s.passo;
        ++feitos;
    }
    s.entregues += feitos;
    s.atualizaRestantes();
    return destino - dados;
}

} // namespace plataforma
