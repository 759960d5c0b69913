/*
 * Tests the board rules of RegrasCartela against the recording fake window. It covers the deal
 * from the seeded generator, the exact full and empty counts, covering and showing every card, and
 * turning or hiding a card with the back picture. Each test builds a Jogo with a loaded set, calls
 * the rules, and then reads both Globais and the fake's records.
 */
#include "tests/game/regras/VisaoFalsa.h"

#include <set>

using namespace ludora;
using testes::Jogo;
using testes::Verso;

TEST(Tabuleiro, DistribuiCadaSlotNumaCelulaNaOrdemDosSorteios) {
    bool zeroCaiuNaCelula1 = false;
    // Sixty seeds are tried so that at least one draws 0 while cell 1 is still free.
    for (uint32_t semente = 1; semente <= 60; ++semente) {
        Jogo j(semente);
        // Each slot its own picture, so every cell tells which slot it got.
        for (int s = 1; s <= 40; ++s) {
            j.g.Conjunto.Elementos[size_t(s)].Imagem = QString::number(s);
        }
        j.g.Conjunto.Elementos[7].Som = "  "; // a blank sound path gives no sound
        j.g.Tabuleiro.Cartas[4].Achada = 1;   // leftovers of an old game
        j.g.Tabuleiro.Cartas[9].Fechada = 0;

        // The same generator drives the expected deal: draws of 0 count as 1, taken cells
        // lose their draw, vistos go in order.
        plataforma::Aleatorio copia(semente);
        std::array<int, 41> esperado{};
        int slot = 1;
        bool primeiroZero = false;
        while (slot <= 40) {
            int v = copia.sorteia0a40();
            // Records a draw of 0 landing on a still-free cell 1, the case the final check
            // requires some seed to hit.
            if (v == 0 && esperado[1] == 0) {
                primeiroZero = true;
            }
            v = v == 0 ? 1 : v;
            // A taken cell wastes the draw. For example, draws 5, 0, 5, 9 put slot 1 in cell 5 and
            // slot 2 in cell 1, skip the second 5, and put slot 3 in cell 9.
            if (esperado[size_t(v)] == 0) {
                esperado[size_t(v)] = slot++;
            }
        }
        zeroCaiuNaCelula1 = zeroCaiuNaCelula1 || primeiroZero;

        j.cartela.Inic_Tabuleiro();
        EXPECT_EQ(j.g.Tabuleiro.NumCartas, 40);
        EXPECT_TRUE(j.cartela.Tab_Cheio());
        std::set<int> vistos;
        for (int n = 1; n <= 40; ++n) {
            const tCarta& c = j.g.Tabuleiro.Cartas[n];
            const int s = c.Imagem.toInt();
            ASSERT_EQ(s, esperado[size_t(n)]) << "seed " << semente << " cell " << n;
            vistos.insert(s);
            EXPECT_EQ(c.Livre, 0);
            EXPECT_EQ(c.Fechada, 1);
            EXPECT_EQ(c.Achada, 0);
            // Slots pair up two by two under the odd id: slots 3 and 4 both get Par 3.
            EXPECT_EQ(c.Par, s % 2 ? s : s - 1);
            // Slot 7's blank sound path comes out as an empty sound.
            EXPECT_EQ(c.Som.isEmpty(), s == 7);
        }
        EXPECT_EQ(vistos.size(), 40u);
        EXPECT_TRUE(j.visao.cargas.empty()); // the deal touches no card
    }
    EXPECT_TRUE(zeroCaiuNaCelula1) << "no seed covered a draw of 0";
}

TEST(Tabuleiro, TabuleiroCheioEVazioSoNosValoresExatos) {
    Jogo j;
    struct Caso {
        int num;
        bool cheio, vazio;
    } casos[] = {{0, false, true},  {1, false, false},  {39, false, false},
                 {40, true, false}, {41, false, false}, {-2, false, false}};
    for (const Caso& c : casos) {
        j.g.Tabuleiro.NumCartas = c.num;
        EXPECT_EQ(j.cartela.Tab_Cheio(), c.cheio) << c.num;
        EXPECT_EQ(j.cartela.Tab_Vazio(), c.vazio) << c.num;
    }
}

TEST(Tabuleiro, VersoCapaEMostraTodos) {
    Jogo j;
    j.cartela.Preenche_Images();
    for (int n = 1; n <= 40; ++n) {
        // Preenche_Images loads the cover exactly once per cell.
        EXPECT_EQ(j.visao.capas[size_t(n)], 1);
    }
    j.cartela.Limpa_Baralho();
    for (int n = 1; n <= 40; ++n) {
        EXPECT_EQ(j.visao.imagem[size_t(n)], Verso);
        EXPECT_TRUE(j.visao.visivel[size_t(n)]);
    }
    j.cartela.Inic_Tabuleiro();
    j.g.Tabuleiro.Cartas[5].Achada = 1; // found cards are shown too
    j.visao.visivel[5] = false;
    // Marks the game busy, opens every card, and keeps found cards found.
    j.cartela.Mostra_Todos();
    EXPECT_EQ(j.g.Ocupado, 1);
    for (int n = 1; n <= 40; ++n) {
        EXPECT_EQ(j.visao.imagem[size_t(n)], j.g.Tabuleiro.Cartas[n].Imagem);
        EXPECT_TRUE(j.visao.visivel[size_t(n)]);
        EXPECT_EQ(j.g.Tabuleiro.Cartas[n].Fechada, 0);
    }
    EXPECT_EQ(j.g.Tabuleiro.Cartas[5].Achada, 1);
}

TEST(Tabuleiro, VersoQueFalhaParaOLimpaBaralhoNaPrimeiraCarta) {
    Jogo j;
    j.visao.falhaEm = Verso;
    EXPECT_THROW(j.cartela.Limpa_Baralho(), plataforma::ErroArquivo);
    // The back is loaded before the cell is made visible, so the throw at cell 1 leaves nothing
    // loaded and cell 1 hidden.
    EXPECT_TRUE(j.visao.cargas.empty());
    EXPECT_FALSE(j.visao.visivel[1]);
}

TEST(Tabuleiro, ViraEEscondeCarregamOVersoSoQuandoHaCaminho) {
    // Three back paths are tried: the real one, a blank one and an empty one. Only the first is
    // loaded, since the fake throws on a blank path just as a real load does.
    for (const QString& verso : {Verso, QString("  "), QString()}) {
        Jogo j;
        j.g.Conjunto.Elementos[0].Imagem = verso;
        j.g.Tabuleiro.Cartas[3].Fechada = 0;
        j.g.Tabuleiro.Cartas[4].Fechada = 0;
        j.g.CartasViradas = 2;
        j.visao.visivel[4] = true;
        j.cartela.Vira_Carta(3);
        j.cartela.Esconde_Carta(4);
        const bool carrega = verso == Verso;
        EXPECT_EQ(j.visao.cargas.size(), carrega ? 2u : 0u);
        EXPECT_EQ(j.g.Tabuleiro.Cartas[3].Fechada, 1);
        EXPECT_EQ(j.g.Tabuleiro.Cartas[4].Fechada, 1);
        EXPECT_EQ(j.g.CartasViradas, 1); // only Vira_Carta counts down
        EXPECT_FALSE(j.visao.visivel[4]);
        EXPECT_EQ(j.g.Tabuleiro.Cartas[4].Achada, 0);
    }
}
