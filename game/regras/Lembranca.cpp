/*
 * Keeps the computer's memory of seen cells as a bounded first-in, first-out list. Lembra appends
 * a cell and drops the oldest one when the list is full, Esquece removes every copy of a cell, and
 * PosicaoLembranca finds the first copy. AchaPar searches the entries for two different cells of
 * one pair still on the board. The readers bound Total and Capacidade by the array size through
 * the clamping helpers below.
 */
#include "game/regras/Lembranca.h"

#include "game/regras/Globais.h"

#include <algorithm>

namespace ludora {

namespace {

// The record's fields are public: whatever they hold, no entry past the array is touched.
int capacidadeSegura(const TLembranca& m) {
    return std::clamp(m.Capacidade, 0, static_cast<int>(m.Lembradas.size()));
}

int totalSeguro(const TLembranca& m) {
    return std::clamp(m.Total, 0, static_cast<int>(m.Lembradas.size()));
}

bool celulaDoTabuleiro(int celula) {
    return celula >= 1 && celula <= 40;
}

} // namespace

void InicLembranca(TLembranca& memoria, int dificuldade) {
    // Difficulty 5 gives capacity 10, while -3 gives 0, a memory that keeps nothing.
    memoria.Capacidade = 2 * std::clamp(dificuldade, 0, 20);
    memoria.Total = 0;
}

bool LembrancaCheia(const TLembranca& memoria) {
    return totalSeguro(memoria) >= capacidadeSegura(memoria);
}

bool LembrancaVazia(const TLembranca& memoria) {
    return totalSeguro(memoria) == 0;
}

void Lembra(TLembranca& memoria, uint8_t celula) {
    int total = totalSeguro(memoria);
    const int capacidade = capacidadeSegura(memoria);
    if (total >= capacidade) {
        // With capacity 0 nothing is stored, and Total is set to 0 so the memory reads as empty.
        if (capacidade == 0) {
            memoria.Total = 0;
            return;
        }
        // The oldest entry makes room for the newest.
        total = capacidade;
        std::copy(memoria.Lembradas.begin() + 1, memoria.Lembradas.begin() + total,
                  memoria.Lembradas.begin());
    } else {
        ++total;
    }
    // After growth or a shift, total - 1 is the index of the newest entry.
    memoria.Lembradas[static_cast<size_t>(total - 1)] = celula;
    memoria.Total = total;
}

void Esquece(TLembranca& memoria, int32_t celula) {
    if (LembrancaVazia(memoria)) {
        return;
    }
    // Lembra does not check for duplicates, so a cell can sit in the list more than once. Each
    // pass removes the first copy until none is left.
    for (;;) {
        int p = PosicaoLembranca(memoria, celula);
        if (p == -1) {
            return;
        }
        int total = totalSeguro(memoria);
        // p is 1-based, so the match is at index p-1, and moving indices p..total-1 one place left
        // overwrites it. Example: [7,3,9] forgetting 3 gives p=2, 9 moves to index 1, and Total
        // becomes 2.
        std::copy(memoria.Lembradas.begin() + p, memoria.Lembradas.begin() + total,
                  memoria.Lembradas.begin() + (p - 1));
        memoria.Total = total - 1;
    }
}

int32_t PosicaoLembranca(const TLembranca& memoria, int32_t celula) {
    const int total = totalSeguro(memoria);
    for (int i = 0; i < total; ++i) {
        if (memoria.Lembradas[static_cast<size_t>(i)] == celula) {
            // Positions start at 1, so 0 is never returned.
            return i + 1;
        }
    }
    return -1;
}

bool AchaPar(const TLembranca& memoria, const tTabuleiro& tabuleiro, int32_t& primeira,
             int32_t& segunda) {
    const int total = totalSeguro(memoria);
    for (int i = 0; i < total; ++i) {
        const int x = memoria.Lembradas[static_cast<size_t>(i)];
        if (!celulaDoTabuleiro(x)) {
            continue;
        }
        for (int j = 0; j < total; ++j) {
            const int y = memoria.Lembradas[static_cast<size_t>(j)];
            // Entries equal in value are skipped, so a cell remembered twice never pairs with
            // itself.
            if (y == x || !celulaDoTabuleiro(y)) {
                continue;
            }
            // Pairs leave the board together, so the partner of a card in play is in play.
            if (tabuleiro.Cartas[x].Par == tabuleiro.Cartas[y].Par &&
                tabuleiro.Cartas[x].Achada == 0) {
                primeira = x;
                segunda = y;
                return true;
            }
        }
    }
    // On false, primeira and segunda keep whatever they held.
    return false;
}

} // namespace ludora
