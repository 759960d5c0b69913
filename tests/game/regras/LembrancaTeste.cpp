/*
 * Tests the computer player's card memory: a bounded list of cells whose size comes from the
 * difficulty. When the list is full, the oldest entry drops out. Forgetting a cell removes every
 * copy of it, and AchaPar picks an unfound matching pair from the remembered cells. memoria builds
 * a memory with InicLembranca and then calls Lembra for each cell in order. entradas reads back
 * only the first Total slots.
 */
#include "game/regras/Globais.h"

#include <climits>
#include <gtest/gtest.h>
#include <vector>

using namespace ludora;

namespace {

std::vector<int> entradas(const TLembranca& m) {
    return std::vector<int>(m.Lembradas.begin(), m.Lembradas.begin() + m.Total);
}

TLembranca memoria(int dificuldade, std::initializer_list<int> celulas) {
    TLembranca m;
    InicLembranca(m, dificuldade);
    for (int c : celulas) {
        Lembra(m, static_cast<uint8_t>(c));
    }
    return m;
}

} // namespace

TEST(Lembranca, CapacidadeQuatroPerdeAMaisAntigaEEsqueceTodas) {
    // Capacity is twice the difficulty. Five cells into four slots push out the first 7, so the
    // later 7 stays, at position 2 (positions count from 1).
    TLembranca m = memoria(2, {7, 12, 7, 30, 5});
    EXPECT_EQ(m.Capacidade, 4);
    EXPECT_TRUE(LembrancaCheia(m));
    EXPECT_EQ(entradas(m), (std::vector<int>{12, 7, 30, 5}));
    EXPECT_EQ(PosicaoLembranca(m, 7), 2);
    EXPECT_EQ(PosicaoLembranca(m, 8), -1);
    Esquece(m, 7);
    EXPECT_EQ(entradas(m), (std::vector<int>{12, 30, 5}));
    EXPECT_FALSE(LembrancaCheia(m));
}

TEST(Lembranca, CelulaVistaDuasVezesOcupaDuasEntradasEEsqueceAmbas) {
    TLembranca m = memoria(5, {3, 9, 3, 4});
    EXPECT_EQ(entradas(m), (std::vector<int>{3, 9, 3, 4}));
    // Copies are not merged, and the position reported is that of the earliest copy.
    EXPECT_EQ(PosicaoLembranca(m, 3), 1);
    Esquece(m, 3);
    EXPECT_EQ(entradas(m), (std::vector<int>{9, 4}));
    Esquece(m, 9);
    Esquece(m, 4);
    EXPECT_TRUE(LembrancaVazia(m));
    Esquece(m, 4); // an empty memory stays empty
    EXPECT_EQ(m.Total, 0);
}

TEST(Lembranca, DificuldadeZeroNaoGuardaNadaECapacidadeLimitadaA40) {
    TLembranca m = memoria(0, {1, 2, 3});
    EXPECT_EQ(m.Capacidade, 0);
    EXPECT_TRUE(LembrancaVazia(m));
    // With capacity 0 the memory counts as empty and full at once.
    EXPECT_TRUE(LembrancaCheia(m));
    tTabuleiro t;
    int a = -7, b = -7;
    // A failed search leaves both out-parameters untouched.
    EXPECT_FALSE(AchaPar(m, t, a, b));
    EXPECT_EQ(a, -7);
    EXPECT_EQ(b, -7);

    struct Caso {
        int dificuldade, capacidade;
    } casos[] = {{INT_MIN, 0}, {-5, 0},  {-1, 0},   {1, 2},        {7, 14},      {20, 40},
                 {21, 40},     {99, 40}, {100, 40}, {1000000, 40}, {INT_MAX, 40}};
    for (const Caso& c : casos) {
        TLembranca n;
        InicLembranca(n, c.dificuldade);
        EXPECT_EQ(n.Capacidade, c.capacidade) << c.dificuldade;
        for (int i = 1; i <= 50; ++i) {
            // i % 40 + 1 cycles through cells 1..40 fifty times, more than any capacity, so Total
            // stops at exactly the capacity.
            Lembra(n, static_cast<uint8_t>(i % 40 + 1));
        }
        EXPECT_EQ(n.Total, c.capacidade) << c.dificuldade;
    }
}

TEST(Lembranca, AchaParPreferePrimeiroOParDaCartaVistaAntes) {
    tTabuleiro t;
    for (int n = 1; n <= 40; ++n) {
        t.Cartas[n].Par = 100 + n; // no two cells match unless said below
        t.Cartas[n].Achada = 0;
    }
    t.Cartas[3].Par = t.Cartas[22].Par = 5;
    t.Cartas[9].Par = t.Cartas[14].Par = 17;
    // Both pairs, 9–14 and 3–22, are in memory. 9 was seen first, so its pair wins, and the cells
    // come out in memory order.
    TLembranca m = memoria(20, {9, 3, 14, 22});
    int primeira = 0, segunda = 0;
    ASSERT_TRUE(AchaPar(m, t, primeira, segunda));
    EXPECT_EQ(primeira, 9);
    EXPECT_EQ(segunda, 14);

    // Entries past Total mean nothing: with only 9 and 3 in use, 14 and 22 are no partners.
    TLembranca duas = m;
    duas.Total = 2;
    int a = -7, b = -7;
    EXPECT_FALSE(AchaPar(duas, t, a, b));
    EXPECT_EQ(a, -7);
    EXPECT_EQ(b, -7);

    // A found pair is no choice; the same cell twice is no pair.
    t.Cartas[9].Achada = t.Cartas[14].Achada = 1;
    ASSERT_TRUE(AchaPar(m, t, primeira, segunda));
    EXPECT_EQ(primeira, 3);
    EXPECT_EQ(segunda, 22);
    TLembranca sozinha = memoria(20, {3, 3, 7});
    EXPECT_FALSE(AchaPar(sozinha, t, primeira, segunda));
}
