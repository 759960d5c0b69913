#pragma once

#include <QString>
#include <memory>

namespace plataforma {

// A wave file opened for copying: its format and all of its sound data are read at once,
// so saving it onto its own file leaves that file intact.
class Onda {
public:
    Onda();
    ~Onda();
    Onda(const Onda&) = delete;
    Onda& operator=(const Onda&) = delete;

    // Opens and reads a wave file. Throws ErroWave when it is missing or no wave file.
    void abre(const QString& caminho);

    // Writes a new wave file with the same format and sound data under the given path,
    // replacing a file of that name atomically. Throws ErroWave.
    void gravaComo(const QString& caminho) const;

    bool aberta() const;

private:
    struct Dados;
    std::unique_ptr<Dados> dados;
};

} // namespace plataforma
