#pragma once

#include <QFile>
#include <QString>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <sndfile.h>
#include <vector>

namespace apoio {

inline sf_count_t escreveQuadros(SNDFILE* sf, const short* d, sf_count_t n) {
    return sf_writef_short(sf, d, n);
}
inline sf_count_t escreveQuadros(SNDFILE* sf, const float* d, sf_count_t n) {
    return sf_writef_float(sf, d, n);
}
inline sf_count_t escreveQuadros(SNDFILE* sf, const double* d, sf_count_t n) {
    return sf_writef_double(sf, d, n);
}

// A wave of the libsndfile format given, holding the interleaved samples as libsndfile
// converts them from their type (a float written to a float file stays as it is).
template <typename Amostra>
void escreveOnda(const QString& caminho, int formato, int canais, int taxa,
                 const std::vector<Amostra>& amostras) {
    SF_INFO info{};
    info.samplerate = taxa;
    info.channels = canais;
    info.format = formato;
    SNDFILE* sf = sf_open(QFile::encodeName(caminho).constData(), SFM_WRITE, &info);
    ASSERT_NE(sf, nullptr) << sf_strerror(nullptr);
    const auto quadros = static_cast<sf_count_t>(amostras.size()) / canais;
    EXPECT_EQ(escreveQuadros(sf, amostras.data(), quadros), quadros);
    sf_close(sf);
}

// A sine of the same pitch in every channel, written by libsndfile in the given format.
inline void escreveTom(const QString& caminho, int tipo, int canais, int taxa, int quadros,
                       double hz) {
    std::vector<double> dados(static_cast<size_t>(quadros) * static_cast<size_t>(canais));
    for (int q = 0; q < quadros; ++q) {
        for (int c = 0; c < canais; ++c) {
            dados[static_cast<size_t>(q * canais + c)] = 0.5 * std::sin(2 * M_PI * hz * q / taxa);
        }
    }
    escreveOnda(caminho, tipo, canais, taxa, dados);
}

// Pitch from the median time of ten periods, each from rise to rise through the middle, so
// that neither quantisation noise nor a codec's ringing after the end counts; 0 for none.
inline double tom(const std::vector<float>& amostras, int taxa) {
    constexpr size_t Periodos = 10;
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
    for (size_t i = Periodos; i < subidas.size(); ++i) {
        duracoes.push_back(subidas[i] - subidas[i - Periodos]);
    }
    if (duracoes.empty()) {
        return 0;
    }
    std::nth_element(duracoes.begin(), duracoes.begin() + duracoes.size() / 2, duracoes.end());
    return static_cast<double>(taxa * Periodos) / duracoes[duracoes.size() / 2];
}

} // namespace apoio
