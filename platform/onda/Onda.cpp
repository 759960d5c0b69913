/*
 * Holds a wave file's bytes for copying. abre reads the whole file into memory, and libsndfile
 * parses it from there through read-only virtual I/O callbacks over a Memoria cursor. Every frame
 * is decoded to prove the sound data readable, and only then are the bytes kept. A failed abre
 * leaves no wave open. gravaComo writes the held bytes back unchanged, and any failure throws
 * ErroWave.
 */
#include "platform/onda/Onda.h"

#include "platform/Erros.h"
#include "platform/Registro.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <sndfile.h>
#include <vector>

namespace plataforma {

namespace {

// libsndfile reads the bytes already in memory, so that what it checks is exactly what
// will be written.
struct Memoria {
    // Borrowed: the array must outlive the libsndfile handle, as it does within validaWave.
    const QByteArray* bytes;
    sf_count_t posicao = 0;
    sf_count_t tamanho() const { return static_cast<sf_count_t>(bytes->size()); }
};

sf_count_t tamanhoMemoria(void* dados) {
    return static_cast<Memoria*>(dados)->tamanho();
}

// Seeks from the start, the cursor or the end. For example, with tamanho 100, posicao 40 and
// SEEK_CUR -50, the target is -10, so it returns -1 and posicao stays 40.
sf_count_t buscaMemoria(sf_count_t deslocamento, int origem, void* dados) {
    auto* m = static_cast<Memoria*>(dados);
    sf_count_t base = origem == SEEK_CUR ? m->posicao : origem == SEEK_END ? m->tamanho() : 0;
    sf_count_t nova = base + deslocamento;
    if (nova < 0 || nova > m->tamanho()) {
        return -1;
    }
    m->posicao = nova;
    return nova;
}

sf_count_t leMemoria(void* destino, sf_count_t quantos, void* dados) {
    auto* m = static_cast<Memoria*>(dados);
    // Reads stop at the end: with 100 bytes and posicao 96, a request for 10 copies 4.
    sf_count_t lidos = std::min(quantos, m->tamanho() - m->posicao);
    std::copy_n(m->bytes->constData() + m->posicao, lidos, static_cast<char*>(destino));
    m->posicao += lidos;
    return lidos;
}

// The handle is opened for reading only, so writes take nothing.
sf_count_t escreveMemoria(const void*, sf_count_t, void*) {
    return 0;
}

sf_count_t posicaoMemoria(void* dados) {
    return static_cast<Memoria*>(dados)->posicao;
}

// Throws unless libsndfile takes the bytes for a wave file whose sound data it can read.
void validaWave(const QString& caminho, const QByteArray& bytes) {
    SF_VIRTUAL_IO io{tamanhoMemoria, buscaMemoria, leMemoria, escreveMemoria, posicaoMemoria};
    Memoria memoria{&bytes};
    SF_INFO info{};
    SNDFILE* sf = sf_open_virtual(&io, SFM_READ, &info, &memoria);
    if (sf == nullptr) {
        throw ErroWave(
            QStringLiteral("\"%1\" is not a wave file (%2).")
                .arg(caminho, causaDaBiblioteca(QString::fromUtf8(sf_strerror(nullptr)))));
    }
    // libsndfile opens other containers too, so the major type must be a plain or extensible wave.
    int tipo = info.format & SF_FORMAT_TYPEMASK;
    if (tipo != SF_FORMAT_WAV && tipo != SF_FORMAT_WAVEX) {
        sf_close(sf);
        throw ErroWave(QStringLiteral("\"%1\" is not a wave file.").arg(caminho));
    }
    constexpr sf_count_t QuadrosPorVez = 4096;
    std::vector<double> bloco(static_cast<size_t>(QuadrosPorVez * info.channels));
    sf_count_t lidos = 0;
    // Decodes at most 4096 frames at a time. A short or failed read ends the loop early, and the
    // frame count check below reports it.
    for (sf_count_t n = 0; lidos < info.frames; lidos += n) {
        n = sf_readf_double(sf, bloco.data(), std::min(QuadrosPorVez, info.frames - lidos));
        if (n <= 0) {
            break;
        }
    }
    sf_close(sf);
    if (lidos != info.frames) {
        throw ErroWave(QStringLiteral("\"%1\": the sound data cannot be read.").arg(caminho));
    }
}

} // namespace

struct Onda::Dados {
    QByteArray bytes;
};

Onda::Onda() = default;
Onda::~Onda() = default;

bool Onda::aberta() const {
    return dados != nullptr;
}

void Onda::abre(const QString& caminho) {
    // Dropped first, so a failed open leaves no wave open rather than the previous one.
    dados.reset();
    QFileInfo arquivo(caminho);
    if (!arquivo.exists()) {
        throw ErroWave(QStringLiteral("Wave file not found: \"%1\".").arg(caminho));
    }
    // A pipe or a device would be read without end, a folder not at all.
    if (!arquivo.isFile()) {
        throw ErroWave(QStringLiteral("\"%1\" is not a regular file.").arg(caminho));
    }
    QFile origem(caminho);
    if (!origem.open(QIODevice::ReadOnly)) {
        throw ErroWave(QStringLiteral("Cannot open \"%1\" (%2).")
                           .arg(caminho, causaDaBiblioteca(origem.errorString())));
    }
    auto novos = std::make_unique<Dados>();
    novos->bytes = origem.readAll();
    // readAll reports no error itself, so the device's error state reveals a partial read.
    if (origem.error() != QFileDevice::NoError) {
        throw ErroWave(QStringLiteral("Cannot read \"%1\" (%2).")
                           .arg(caminho, causaDaBiblioteca(origem.errorString())));
    }
    validaWave(caminho, novos->bytes);
    // Adopted only after validation, so dados only ever holds checked bytes.
    dados = std::move(novos);
}

void Onda::gravaComo(const QString& caminho) const {
    if (!dados) {
        throw ErroWave(QStringLiteral("No wave file is open."));
    }
    try {
        gravaArquivo(caminho, dados->bytes, Vinculo::Substitui);
    } catch (const ErroES& e) {
        // The message names the file already.
        throw ErroWave(QStringLiteral("The wave was not saved: %1").arg(e.texto()));
    }
}

} // namespace plataforma
