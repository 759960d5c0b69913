#pragma once

#include <vector>

namespace gerador {

enum class Timbre { Flauta, Apito, Sino, Corda, Chip, Marimba, Orgao };

// One note; midiFim differs from midi for a glide.
struct Nota {
    double inicio;  // seconds
    double duracao; // seconds
    double midi;
    double midiFim;
};

struct Motivo {
    Timbre timbre;
    std::vector<Nota> notas;
};

inline Nota nota(double inicio, double duracao, double midi) {
    return {inicio, duracao, midi, midi};
}
inline Nota glide(double inicio, double duracao, double de, double para) {
    return {inicio, duracao, de, para};
}

constexpr int TaxaCartas = 22050;

// The motif rendered to mono samples, 0.3 to 0.6 s long, at a common loudness.
std::vector<float> sintetiza(const Motivo& motivo, int taxa = TaxaCartas);

// The short ding played in place of a card sound that cannot be played.
std::vector<float> somPadrao(int taxa = TaxaCartas);

} // namespace gerador
