#pragma once

#include <QString>
#include <climits>
#include <memory>
#include <vector>

namespace plataforma {

enum class TipoAmostra { Int16, Int32, Float };

// The samples as the source gives them, interleaved, in the machine's byte order.
struct FormatoSom {
    int taxa = 0;
    int canais = 0;
    TipoAmostra tipo = TipoAmostra::Int16;
    // The file's own channel positions (libsndfile's SF_CHANNEL_MAP_* values), one a
    // channel, SF_CHANNEL_MAP_INVALID for a channel it does not name; empty when it names none.
    std::vector<int> mapa;

    int bytesPorAmostra() const { return tipo == TipoAmostra::Int16 ? 2 : 4; }
    int bytesPorQuadro() const { return canais * bytesPorAmostra(); }
};

// What an output takes at most. A sound beyond it is brought within: the rate divided by a
// whole number (the frames averaged), the channels past the last dropped.
struct LimitesSom {
    int taxaMaxima = INT_MAX;
    int canaisMaximos = INT_MAX;
};

// The samples of a wave file, decoded by libsndfile as they are read, in the file's own
// rate and channels and in the sample type that loses nothing of them. A long file starts
// at once and takes little memory.
class FonteSom {
public:
    // Opens a wave file (a resource path as well) and decodes its first samples. Null when
    // the file is missing or no regular file, is no wave file libsndfile reads, or holds no
    // sound to be read.
    static std::unique_ptr<FonteSom> abre(const QString& caminho, LimitesSom limites = {});
    ~FonteSom();

    const FormatoSom& formato() const;
    // Decodes up to `quadros` frames into `destino`; fewer only at the end of the sound.
    qint64 le(void* destino, qint64 quadros);

private:
    struct Estado;
    explicit FonteSom(std::unique_ptr<Estado> estado);
    std::unique_ptr<Estado> e;
};

} // namespace plataforma
