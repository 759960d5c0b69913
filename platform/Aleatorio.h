#pragma once

#include <chrono>
#include <cstdint>
#include <random>

namespace plataforma {

// The program's one random generator: seeded once at start-up, or with a fixed seed in tests.
class Aleatorio {
public:
    explicit Aleatorio(uint32_t semente) : gerador(semente) {}

    static uint32_t sementeDoRelogio() {
        return static_cast<uint32_t>(
            std::chrono::high_resolution_clock::now().time_since_epoch().count());
    }

    // A whole number 0..40, each with the same chance.
    int sorteia0a40() { return std::uniform_int_distribution<int>(0, 40)(gerador); }

private:
    std::mt19937 gerador;
};

} // namespace plataforma
