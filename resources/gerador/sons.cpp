/*
 * Renders a motif of notes into mono float samples at a given rate. sintetiza sizes a double mix
 * buffer from the latest note end plus the timbre's tail, clamped to 0.3–0.6 s. It adds each note
 * into that buffer, through tocaCorda for Corda and tocaNota for every other timbre, then hands
 * the buffer to finaliza. finaliza sets the loudness and fades both ends. somPadrao builds its
 * short ding directly and shares the same finaliza step. All noise comes from the seeded Ruido, so
 * the output depends only on the motif and the rate.
 */
#include "sons.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace gerador {

namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr double Minimo = 0.3;
constexpr double Maximo = 0.6;

// Equal-tempered pitch with MIDI 69 at 440 Hz, so 81 gives 880 Hz and 57 gives 220 Hz. Fractional
// values are allowed, which glides and vibrato rely on.
double frequencia(double midi) {
    return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0);
}

// How long a timbre keeps sounding after its note ends.
double cauda(Timbre t) {
    // The tail is added both to the buffer length in sintetiza and to each note's loop length. The
    // default covers Flauta, Apito, Chip and Orgao.
    switch (t) {
    case Timbre::Sino:
        return 0.18;
    case Timbre::Corda:
        return 0.12;
    case Timbre::Marimba:
        return 0.10;
    default:
        return 0.04;
    }
}

// Linear attack, then hold, then linear release over the last `soltura` seconds of the note.
double envelope(double t, double duracao, double ataque, double soltura) {
    // Attack is tested before the end, so a note shorter than its attack still rises. With ataque
    // 0.02, t=0.01 gives 0.5. With duracao 0.3 and soltura 0.05, t=0.28 gives 0.4.
    if (t < 0)
        return 0;
    if (t < ataque)
        return t / ataque;
    if (t > duracao)
        return 0;
    if (t > duracao - soltura)
        return (duracao - t) / soltura;
    return 1;
}

// Karplus-Strong needs noise; a fixed LCG keeps every build byte-identical.
class Ruido {
public:
    explicit Ruido(std::uint32_t semente) : estado_(semente) {}
    double proximo() {
        // Unsigned 32-bit arithmetic wraps modulo 2^32, so the seed alone fixes the whole
        // sequence.
        estado_ = estado_ * 1664525u + 1013904223u;
        // The top 24 bits divided by 2^24 lie in [0,1); scaling by 2 and subtracting 1 maps them
        // to [-1,1).
        return double(estado_ >> 8) / double(1u << 24) * 2.0 - 1.0;
    }

private:
    std::uint32_t estado_;
};

void tocaCorda(std::vector<double>& saida, const Nota& n, int taxa, std::uint32_t semente) {
    const int inicio = int(n.inicio * taxa);
    // The delay-line length sets the pitch. At 22050 Hz, MIDI 69 gives 22050/440 ≈ 50.1, which
    // rounds to 50 samples. The floor of 2 keeps `seguinte` a different slot from `k`.
    const int periodo = std::max(2, int(std::lround(taxa / frequencia(n.midi))));
    std::vector<double> linha(std::size_t(periodo), 0.0);
    Ruido ruido(semente);
    double anterior = 0;
    for (double& v : linha) { // a softened pluck sounds warmer than white noise
        const double r = ruido.proximo();
        v = 0.5 * (r + anterior);
        anterior = r;
    }
    // The string rings on for the Corda tail after the note ends. Past `abafa` the heavier loss
    // makes it die out quickly.
    const int total = int((n.duracao + cauda(Timbre::Corda)) * taxa);
    const int abafa = int(n.duracao * taxa);
    // Stopping at the buffer end cuts any note that runs past sintetiza's clamped length.
    for (int i = 0; i < total && inicio + i < int(saida.size()); ++i) {
        const std::size_t k = std::size_t(i % periodo);
        const std::size_t seguinte = std::size_t((i + 1) % periodo);
        const double amostra = linha[k];
        const double perda = i < abafa ? 0.996 : 0.95; // damped once the note is over
        // The sample is read before its slot is rewritten. Averaging each slot with its neighbour
        // and scaling by the loss filters and shortens the tone a little on every pass round the
        // ring.
        linha[k] = perda * 0.5 * (linha[k] + linha[seguinte]);
        saida[std::size_t(inicio + i)] += 0.9 * amostra;
    }
}

void tocaNota(std::vector<double>& saida, const Nota& n, Timbre timbre, int taxa) {
    const int inicio = int(n.inicio * taxa);
    const int total = int((n.duracao + cauda(timbre)) * taxa);
    double fase = 0;
    double faseMod = 0;
    for (int i = 0; i < total && inicio + i < int(saida.size()); ++i) {
        const double t = double(i) / taxa;
        // Clamped at 1, so a glide holds midiFim through the tail instead of overshooting it.
        const double progresso = std::min(1.0, t / n.duracao);
        double midi = n.midi + (n.midiFim - n.midi) * progresso;
        if (timbre == Timbre::Flauta && t > 0.08)
            midi += 0.12 * std::sin(2 * Pi * 5.5 * t);
        const double f = frequencia(midi);
        // Phase is accumulated sample by sample rather than computed as 2πft. When f changes
        // during a glide or vibrato, the waveform then stays continuous instead of jumping.
        fase += 2 * Pi * f / taxa;
        double v = 0;
        switch (timbre) {
        case Timbre::Flauta:
            v = (std::sin(fase) + 0.25 * std::sin(2 * fase) + 0.08 * std::sin(3 * fase)) *
                envelope(t, n.duracao, 0.02, 0.05);
            break;
        case Timbre::Apito:
            v = std::sin(fase) * envelope(t, n.duracao, 0.01, 0.03);
            break;
        case Timbre::Sino: {
            // Inharmonic FM partials with a fading brightness give the bell colour.
            faseMod += 2 * Pi * f * 3.5 / taxa;
            const double indice = 2.2 * std::exp(-t / 0.12);
            v = std::sin(fase + indice * std::sin(faseMod)) * std::exp(-t / 0.22) *
                std::min(1.0, t / 0.002);
            break;
        }
        case Timbre::Chip: {
            double q = 0;
            // Odd harmonics 1, 3, 5, 7 and 9 at amplitude 1/h: the first terms of a square wave's
            // series.
            for (int h = 1; h <= 9; h += 2)
                q += std::sin(h * fase) / h;
            const double corpo = 0.7 + 0.3 * std::exp(-t / 0.04);
            v = 0.8 * q * corpo * envelope(t, n.duracao, 0.004, 0.03);
            break;
        }
        case Timbre::Marimba:
            v = (std::sin(fase) + 0.5 * std::sin(4 * fase) * std::exp(-t / 0.015) +
                 0.2 * std::sin(10 * fase) * std::exp(-t / 0.005)) *
                std::exp(-t / 0.14) * std::min(1.0, t / 0.002);
            break;
        case Timbre::Orgao:
            v = (std::sin(fase) + 0.5 * std::sin(2 * fase) + 0.35 * std::sin(3 * fase) +
                 0.2 * std::sin(4 * fase) + 0.1 * std::sin(6 * fase)) *
                0.6 * envelope(t, n.duracao, 0.015, 0.04);
            break;
        case Timbre::Corda:
            // No sound is made here, because sintetiza sends every Corda note to tocaCorda.
            break;
        }
        saida[std::size_t(inicio + i)] += v;
    }
}

// Levels by loudness (RMS) rather than by peak, so that a sustained organ note and a
// fading pluck sound about equally loud; the peak still never passes `pico`.
std::vector<float> finaliza(std::vector<double> mix, int taxa, double pico, double rmsAlvo) {
    double maior = 0;
    double energia = 0;
    for (double v : mix) {
        maior = std::max(maior, std::abs(v));
        energia += v * v;
    }
    const double rms = mix.empty() ? 0 : std::sqrt(energia / double(mix.size()));
    // Takes whichever gain hits its limit first. For example, with peak 2.0 and RMS 0.5, pico 0.89
    // gives 0.445 and rmsAlvo 0.2 gives 0.4, so the gain is 0.4 and the peak lands at 0.8. An
    // all-zero mix gets gain 0, which also avoids dividing by a zero RMS.
    const double ganho = maior > 0 ? std::min(pico / maior, rmsAlvo / rms) : 0;
    // Short fades at both ends keep the start and the cut-off free of clicks.
    const int entrada = taxa / 500;
    const int saida = taxa / 100;
    std::vector<float> amostras(mix.size());
    for (std::size_t i = 0; i < mix.size(); ++i) {
        double g = ganho;
        if (int(i) < entrada)
            g *= double(i) / entrada;
        // Counts down to 0 at the last sample, which therefore always comes out silent.
        const int restante = int(mix.size() - 1 - i);
        if (restante < saida)
            g *= double(restante) / saida;
        amostras[i] = float(mix[i] * g);
    }
    return amostras;
}

} // namespace

std::vector<float> sintetiza(const Motivo& motivo, int taxa) {
    double fim = 0;
    for (const Nota& n : motivo.notas)
        fim = std::max(fim, n.inicio + n.duracao);
    // The clamp makes every sound 0.3 to 0.6 s long. Short motifs gain silence at the end, and
    // long ones are cut.
    const double duracao = std::clamp(fim + cauda(motivo.timbre), Minimo, Maximo);
    std::vector<double> mix(std::size_t(duracao * taxa), 0.0);
    // Each Corda note takes the next seed, so notes differ while every run reproduces the same
    // bytes.
    std::uint32_t semente = 12345;
    for (const Nota& n : motivo.notas) {
        if (motivo.timbre == Timbre::Corda)
            tocaCorda(mix, n, taxa, semente++);
        else
            tocaNota(mix, n, motivo.timbre, taxa);
    }
    return finaliza(std::move(mix), taxa, 0.89, 0.2);
}

std::vector<float> somPadrao(int taxa) {
    // Two bell partials a twelfth apart: bright but soft, and over in a fifth of a second.
    const int total = taxa / 5;
    std::vector<double> mix(std::size_t(total), 0.0);
    for (int i = 0; i < total; ++i) {
        const double t = double(i) / taxa;
        const double ataque = std::min(1.0, t / 0.003);
        mix[std::size_t(i)] = ataque * (std::sin(2 * Pi * 1318.5 * t) * std::exp(-t / 0.07) +
                                        0.35 * std::sin(2 * Pi * 3955.5 * t) * std::exp(-t / 0.03) +
                                        0.5 * std::sin(2 * Pi * 659.3 * t) * std::exp(-t / 0.09));
    }
    // Since RMS never exceeds the peak, rmsAlvo 1.0 always yields the larger gain, so this ding is
    // always scaled to a peak of 0.7.
    return finaliza(std::move(mix), taxa, 0.7, 1.0);
}

} // namespace gerador
