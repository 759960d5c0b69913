/*
 * Loads a WAV or WAVEX file whole into memory through libsndfile and writes it out again with the
 * same SF_INFO. abre builds a new Dados and moves it into `dados` only after every step has
 * succeeded. gravaComo needs a successful abre first and writes through a QSaveFile, so the target
 * is replaced only when everything has been written. The float and double subformats travel as
 * doubles and every other subformat travels as ints, as `flutuante` chooses.
 */
#include "platform/Onda.h"

#include "platform/Erros.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <sndfile.h>
#include <vector>

namespace plataforma {

// Only the vector that `flutuante` chooses is filled; it holds frames × channels interleaved
// samples.
struct Onda::Dados {
    SF_INFO info{};
    bool flutuante = false;
    std::vector<int> inteiros;
    std::vector<double> reais;
};

Onda::Onda() = default;
Onda::~Onda() = default;

bool Onda::aberta() const {
    return dados != nullptr;
}

void Onda::abre(const QString& caminho) {
    // Reset first, so that after a failed open aberta() is false instead of still reporting the
    // previous file.
    dados.reset();
    QFileInfo arquivo(caminho);
    if (!arquivo.isFile()) {
        throw ErroWave(QStringLiteral("Wave file not found: \"%1\".").arg(caminho));
    }
    auto novos = std::make_unique<Dados>();
    SNDFILE* sf = sf_open(QFile::encodeName(caminho).constData(), SFM_READ, &novos->info);
    if (sf == nullptr) {
        throw ErroWave(QStringLiteral("\"%1\" is not a wave file (%2).")
                           .arg(caminho, QString::fromUtf8(sf_strerror(nullptr))));
    }
    if ((novos->info.format & SF_FORMAT_TYPEMASK) != SF_FORMAT_WAV &&
        (novos->info.format & SF_FORMAT_TYPEMASK) != SF_FORMAT_WAVEX) {
        sf_close(sf);
        throw ErroWave(QStringLiteral("\"%1\" is not a wave file.").arg(caminho));
    }
    int sub = novos->info.format & SF_FORMAT_SUBMASK;
    novos->flutuante = sub == SF_FORMAT_FLOAT || sub == SF_FORMAT_DOUBLE;
    // Example: 1000 frames in stereo need 2000 samples.
    auto amostras =
        static_cast<size_t>(novos->info.frames) * static_cast<size_t>(novos->info.channels);
    sf_count_t lidos = 0;
    if (novos->flutuante) {
        novos->reais.resize(amostras);
        lidos = sf_readf_double(sf, novos->reais.data(), novos->info.frames);
    } else {
        novos->inteiros.resize(amostras);
        lidos = sf_readf_int(sf, novos->inteiros.data(), novos->info.frames);
    }
    sf_close(sf);
    // A short read throws before the move below, so `dados` stays empty.
    if (lidos != novos->info.frames) {
        throw ErroWave(QStringLiteral("\"%1\": the sound data cannot be read.").arg(caminho));
    }
    dados = std::move(novos);
}

void Onda::gravaComo(const QString& caminho) const {
    if (!dados) {
        throw ErroWave(QStringLiteral("No wave file is open."));
    }
    QFileInfo destino(caminho);
    // QSaveFile writes a new file and renames it over the target, which a read-only target would
    // not prevent, so this is checked first.
    if (destino.exists() && !destino.isWritable()) {
        throw ErroWave(QStringLiteral("Cannot write \"%1\": the file is read-only.").arg(caminho));
    }
    QSaveFile arquivo(caminho);
    if (!arquivo.open(QIODevice::WriteOnly)) {
        throw ErroWave(
            QStringLiteral("Cannot write \"%1\" (%2).").arg(caminho, arquivo.errorString()));
    }
    // sf_open_fd takes a non-const SF_INFO, so it gets a copy and dados->info stays as it was
    // read.
    SF_INFO info = dados->info;
    // SF_FALSE leaves the descriptor open, because QSaveFile owns it and commit still needs it.
    SNDFILE* sf = sf_open_fd(arquivo.handle(), SFM_WRITE, &info, SF_FALSE);
    if (sf == nullptr) {
        throw ErroWave(QStringLiteral("Cannot write \"%1\" (%2).")
                           .arg(caminho, QString::fromUtf8(sf_strerror(nullptr))));
    }
    sf_count_t escritos = dados->flutuante
                              ? sf_writef_double(sf, dados->reais.data(), dados->info.frames)
                              : sf_writef_int(sf, dados->inteiros.data(), dados->info.frames);
    sf_write_sync(sf);
    int fechou = sf_close(sf);
    // Because of short-circuiting, commit runs only after the write and the close both succeeded;
    // without a commit QSaveFile discards its file and the target is left untouched.
    if (escritos != dados->info.frames || fechou != 0 || !arquivo.commit()) {
        throw ErroWave(QStringLiteral("Cannot write \"%1\".").arg(caminho));
    }
}

} // namespace plataforma
