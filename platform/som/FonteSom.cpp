#include "platform/som/FonteSom.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <sndfile.h>
#include <utility>

namespace plataforma {

namespace {

constexpr sf_count_t QuadrosPorBloco = 1024;
// Beyond this, a rate is no sound but a damaged header.
constexpr int FatorMaximo = 1024;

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

// A float wave may hold anything, NaN included; an output takes -1..1.
float limita(float v) {
    return std::isnan(v) ? 0.0f : std::clamp(v, -1.0f, 1.0f);
}

TipoAmostra tipoSemPerda(int formato) {
    switch (formato & SF_FORMAT_SUBMASK) {
    case SF_FORMAT_PCM_24:
    case SF_FORMAT_PCM_32:
        return TipoAmostra::Int32;
    case SF_FORMAT_FLOAT:
    case SF_FORMAT_DOUBLE:
        return TipoAmostra::Float;
    default:
        // 8 and 16 bits and every codec of a wave file decode to 16 bits.
        return TipoAmostra::Int16;
    }
}

} // namespace

struct FonteSom::Estado {
    QFile arquivo;
    SF_VIRTUAL_IO io{tamanhoQt, buscaQt, leQt, escreveQt, posicaoQt};
    SNDFILE* sf = nullptr;
    SF_INFO info{};
    FormatoSom saida;
    // Input frames averaged into one output frame; above 1 only for a rate beyond the limit.
    int fator = 1;
    // Through floats whenever the samples are clamped, averaged or channels dropped.
    bool porFloat = false;
    std::vector<float> entrada;
    std::vector<char> bloco; // decoded, in the output format
    size_t lidosDoBloco = 0;
    bool fim = false;

    ~Estado() {
        if (sf != nullptr) {
            sf_close(sf);
        }
    }
    bool leBloco();
};

// Decodes the next block into `bloco`; false at the end of the sound.
bool FonteSom::Estado::leBloco() {
    bloco.clear();
    lidosDoBloco = 0;
    if (fim) {
        return false;
    }
    const int canaisArquivo = info.channels;
    sf_count_t quadros = 0;
    if (!porFloat) {
        bloco.resize(static_cast<size_t>(QuadrosPorBloco * saida.bytesPorQuadro()));
        quadros = saida.tipo == TipoAmostra::Int16
                      ? sf_readf_short(sf, reinterpret_cast<short*>(bloco.data()), QuadrosPorBloco)
                      : sf_readf_int(sf, reinterpret_cast<int*>(bloco.data()), QuadrosPorBloco);
        // libsndfile fills the block unless the sound data ended, or can be read no further.
        fim = quadros < QuadrosPorBloco;
        bloco.resize(
            static_cast<size_t>(std::max<sf_count_t>(quadros, 0) * saida.bytesPorQuadro()));
        return !bloco.empty();
    }
    const sf_count_t pedidos = static_cast<sf_count_t>(entrada.size()) / canaisArquivo;
    const sf_count_t lidos = sf_readf_float(sf, entrada.data(), pedidos);
    fim = lidos < pedidos;
    if (lidos <= 0) {
        return false;
    }
    quadros = (lidos + fator - 1) / fator;
    bloco.resize(static_cast<size_t>(quadros * saida.bytesPorQuadro()));
    auto* destino = reinterpret_cast<float*>(bloco.data());
    for (sf_count_t q = 0; q < quadros; ++q) {
        const sf_count_t primeiro = q * fator;
        const sf_count_t juntos = std::min<sf_count_t>(fator, lidos - primeiro);
        for (int c = 0; c < saida.canais; ++c) {
            float soma = 0;
            for (sf_count_t k = 0; k < juntos; ++k) {
                soma += limita(entrada[static_cast<size_t>((primeiro + k) * canaisArquivo + c)]);
            }
            *destino++ = soma / static_cast<float>(juntos);
        }
    }
    return true;
}

FonteSom::FonteSom(std::unique_ptr<Estado> estado) : e(std::move(estado)) {}

FonteSom::~FonteSom() = default;

std::unique_ptr<FonteSom> FonteSom::abre(const QString& caminho, LimitesSom limites) {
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
        s->info.samplerate < 1 || limites.taxaMaxima < 1 || limites.canaisMaximos < 1) {
        return nullptr;
    }
    FormatoSom& f = s->saida;
    f.tipo = tipoSemPerda(s->info.format);
    f.canais = std::min(s->info.channels, limites.canaisMaximos);
    s->fator = (s->info.samplerate - 1) / limites.taxaMaxima + 1;
    f.taxa = s->info.samplerate / s->fator;
    if (s->fator > FatorMaximo) {
        return nullptr;
    }
    s->porFloat = f.tipo == TipoAmostra::Float || s->fator > 1 || f.canais < s->info.channels;
    if (s->porFloat) {
        f.tipo = TipoAmostra::Float;
        // Whole groups of frames, about a block in all.
        const sf_count_t grupos = std::max<sf_count_t>(QuadrosPorBloco / s->fator, 1);
        s->entrada.resize(static_cast<size_t>(grupos * s->fator * s->info.channels));
    }
    // An extensible wave's positions, as its channel mask names them; none for other waves.
    std::vector<int> mapa(static_cast<size_t>(s->info.channels));
    if (sf_command(s->sf, SFC_GET_CHANNEL_MAP_INFO, mapa.data(),
                   static_cast<int>(mapa.size() * sizeof(int))) == SF_TRUE) {
        mapa.resize(static_cast<size_t>(f.canais));
        f.mapa = std::move(mapa);
    }
    if (!s->leBloco()) {
        return nullptr;
    }
    return std::unique_ptr<FonteSom>(new FonteSom(std::move(s)));
}

const FormatoSom& FonteSom::formato() const {
    return e->saida;
}

qint64 FonteSom::le(void* destino, qint64 quadros) {
    Estado& s = *e;
    const auto bytesQuadro = static_cast<size_t>(s.saida.bytesPorQuadro());
    auto* saida = static_cast<char*>(destino);
    qint64 feitos = 0;
    while (feitos < quadros) {
        if (s.lidosDoBloco == s.bloco.size() && !s.leBloco()) {
            break;
        }
        const size_t disponiveis = (s.bloco.size() - s.lidosDoBloco) / bytesQuadro;
        const size_t agora = std::min(disponiveis, static_cast<size_t>(quadros - feitos));
        std::memcpy(saida, s.bloco.data() + s.lidosDoBloco, agora * bytesQuadro);
        s.lidosDoBloco += agora * bytesQuadro;
        saida += agora * bytesQuadro;
        feitos += static_cast<qint64>(agora);
    }
    return feitos;
}

} // namespace plataforma
