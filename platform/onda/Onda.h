#pragma once

#include <QString>
#include <memory>

namespace plataforma {

// A wave file opened for copying: its bytes are read whole and checked by libsndfile, and
// saving writes those bytes unchanged, so a compressed wave keeps its exact sound data
// and a copy onto its own file leaves that file intact.
class Onda {
public:
    Onda();
    ~Onda();
    Onda(const Onda&) = delete;
    Onda& operator=(const Onda&) = delete;

    // Opens and reads a wave file. Throws ErroWave when it is missing, not a regular file or
    // no wave file.
    void abre(const QString& caminho);

    // Writes the wave's bytes under the given path, replacing a file of that name as
    // gravaArquivo does; a symbolic link there is replaced, its target left alone.
    // Throws ErroWave naming the file and the cause.
    void gravaComo(const QString& caminho) const;

    bool aberta() const;

private:
    struct Dados;
    std::unique_ptr<Dados> dados;
};

} // namespace plataforma
