#pragma once

#include <array>
#include <cstdint>

namespace ludora {

struct tTabuleiro; // the board, in Globais.h

// The computer's memory of card sightings.
struct TLembranca {
    std::array<uint8_t, 40> Lembradas{}; // positions 1..Total are Lembradas[0..Total-1]
    int32_t Total = 0;
    int32_t Capacidade = 0;
};

// Capacity 2 x difficulty, empty. The difficulty comes from the settings file as it stands
// and is brought into 0..20 here, so the capacity stays within 0..40.
void InicLembranca(TLembranca& memoria, int dificuldade);
bool LembrancaCheia(const TLembranca& memoria);
bool LembrancaVazia(const TLembranca& memoria);
void Lembra(TLembranca& memoria, uint8_t celula);
void Esquece(TLembranca& memoria, int32_t celula);
int32_t PosicaoLembranca(const TLembranca& memoria, int32_t celula); // 1-based, -1 if none
bool AchaPar(const TLembranca& memoria, const tTabuleiro& tabuleiro, int32_t& primeira,
             int32_t& segunda);

} // namespace ludora
