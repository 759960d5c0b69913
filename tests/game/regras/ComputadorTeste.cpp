/*
 * Tests the computer player in game type 2 through the testes::Jogo harness. The person turns two
 * cards with vira, and each tmMarcaJogadaTimer tick resolves the cards that are up. When the turn
 * passes to Jogador2, the computer turns its own two cards within that same tick. TLembranca keeps
 * turned cards in order up to its capacity. The tests check that the computer plays a remembered
 * pair, picks cards still in play when it knows no pair, waits while suspended, and loses entries
 * when a pair is found with the memory full. jogoInteiro plays whole games at several difficulties
 * to check that they end with all 20 pairs and that a longer memory wins more pairs.
 */
#include "tests/game/regras/VisaoFalsa.h"

#include <random>

using namespace ludora;
using testes::Jogo;

namespace {

// Hands the move to the computer: the person misses once and the tick follows.
void passaAVez(Jogo& j, std::pair<int, int> erro) {
    // vira leaves both cards up; the tick turns them back, counts the miss and passes the turn,
    // and in this game type the computer then moves in the same tick.
    j.vira(erro);
    j.cartela.tmMarcaJogadaTimer();
}

// Copies the first Total entries of Lembradas in stored order, so a test can compare the whole
// memory as one vector.
std::vector<int> entradas(const TLembranca& m) {
    return std::vector<int>(m.Lembradas.begin(), m.Lembradas.begin() + m.Total);
}

} // namespace

// The pair goes into memory before the turn, second card first. The computer must turn it in that
// remembered order, and its own turning adds no entries, so the memory ends as the pair followed
// by the person's two cards.
TEST(Computador, JogaOParLembradoSemTocarNaMemoria) {
    Jogo j;
    j.comeca(2);
    const auto par = testes::umPar(j.g);
    const auto erro = testes::doisDiferentes(j.g);
    ASSERT_NE(erro.first, par.first);
    // Seen by the person in an earlier turn.
    Lembra(j.g.Lembranca, static_cast<uint8_t>(par.second));
    Lembra(j.g.Lembranca, static_cast<uint8_t>(par.first));
    j.visao.cargas.clear();
    j.visao.sons.clear();
    passaAVez(j, erro);

    ASSERT_EQ(j.g.JogadorAtual, &j.g.Jogador2);
    EXPECT_EQ(j.g.Carta1, par.second); // the earlier seen card first
    EXPECT_EQ(j.g.Carta2, par.first);
    // The person's two cards up and back, then the computer's two up, in that order.
    ASSERT_EQ(j.visao.cargas.size(), 6u);
    // Loads 0 and 1 are the person's faces and 2 and 3 their backs, so loads 4 and 5 are the
    // computer's two faces.
    EXPECT_EQ(j.visao.cargas[2].second, testes::Verso);
    EXPECT_EQ(j.visao.cargas[4].first, par.second);
    EXPECT_EQ(j.visao.cargas[5].first, par.first);
    EXPECT_EQ(j.visao.cargas[5].second, j.g.Tabuleiro.Cartas[par.first].Imagem);
    // One sound per card turned up: two for the person and two for the computer.
    EXPECT_EQ(j.visao.sons.size(), 4);
    EXPECT_EQ(entradas(j.g.Lembranca),
              (std::vector<int>{par.second, par.first, erro.first, erro.second}));
    EXPECT_EQ(j.visao.intervaloMarca, 1000);

    // The pair test forgets the pair and the computer, keeping the turn, plays again.
    j.cartela.tmMarcaJogadaTimer();
    // The tick that finds the pair adds 10 points and drops both cards from memory. The computer
    // keeps the turn and turns two more cards at once, which leaves Ocupado set for the next tick.
    EXPECT_EQ(j.g.Jogador2.Pontos, 10);
    EXPECT_EQ(PosicaoLembranca(j.g.Lembranca, par.first), -1);
    EXPECT_EQ(j.g.JogadorAtual, &j.g.Jogador2);
    EXPECT_EQ(j.g.CartasViradas, 2);
    EXPECT_EQ(j.g.Ocupado, 1);
}

// Over 30 seeds the board is cut to the person's two cards and their partners, NumCartas becomes
// 4, and the memory holds two cards of different pairs. The computer has no pair to play, so it
// turns two distinct unfound cards, which are stored after the person's. Intervalo 300 checks that
// the armed tick uses the configured value.
TEST(Computador, SemParLembradoViraDuasCartasEmJogoEAsLembra) {
    for (uint32_t semente = 1; semente <= 30; ++semente) {
        Jogo j(semente);
        j.comeca(2);
        // Only the person's two cards and their partners stay in play.
        const auto erro = testes::doisDiferentes(j.g);
        const int parA = j.g.Tabuleiro.Cartas[erro.first].Par;
        const int parB = j.g.Tabuleiro.Cartas[erro.second].Par;
        int emJogo = 0;
        for (int n = 1; n <= 40; ++n) {
            auto& c = j.g.Tabuleiro.Cartas[n];
            // Cards are kept by Par value, so a card stays in play when its pair id equals that of
            // either of the person's cards; the assert then expects exactly four.
            if (c.Par == parA || c.Par == parB) {
                ++emJogo;
            } else {
                c.Achada = 1;
            }
        }
        ASSERT_EQ(emJogo, 4);
        j.g.Tabuleiro.NumCartas = emJogo;
        j.g.Config.Intervalo = 300;
        passaAVez(j, erro);
        const int a = j.g.Carta1;
        const int b = j.g.Carta2;
        EXPECT_NE(a, b);
        EXPECT_EQ(j.g.Tabuleiro.Cartas[a].Achada, 0);
        EXPECT_EQ(j.g.Tabuleiro.Cartas[b].Achada, 0);
        EXPECT_EQ(j.g.Tabuleiro.Cartas[a].Fechada, 0);
        EXPECT_EQ(j.g.Tabuleiro.Cartas[b].Fechada, 0);
        EXPECT_EQ(j.g.CartasViradas, 2);
        EXPECT_EQ(j.visao.intervaloMarca, 300);
        // After the person's cards, the computer's random ones, first then second.
        EXPECT_EQ(entradas(j.g.Lembranca), (std::vector<int>{erro.first, erro.second, a, b}));
    }
}

// With only the last pair unfound, the computer is called directly with the turn set to Jogador2
// and must turn those two cards in some order. The tick then scores the pair, 10 to 0 for the
// computer, and ends the game with the computer's win message.
TEST(Computador, ComDuasCartasRestantesAsDuasSaoOPar) {
    for (uint32_t semente = 1; semente <= 20; ++semente) {
        Jogo j(semente);
        j.comeca(2);
        const auto ultimo = testes::umPar(j.g);
        // The computer to move with only the last pair left and no memory of it.
        for (int n = 1; n <= 40; ++n) {
            if (n != ultimo.first && n != ultimo.second) {
                j.g.Tabuleiro.Cartas[n].Achada = 1;
            }
        }
        j.g.Tabuleiro.NumCartas = 2;
        j.g.JogadorAtual = &j.g.Jogador2;
        j.cartela.Joga_Computador();
        EXPECT_EQ(std::minmax(j.g.Carta1, j.g.Carta2), std::minmax(ultimo.first, ultimo.second));
        j.cartela.tmMarcaJogadaTimer();
        ASSERT_EQ(j.visao.mensagens.size(), 1u);
        EXPECT_EQ(j.visao.mensagens[0].texto, "The computer won. Try again.");
    }
}

// A pause before the tick keeps the person's miss pending and the turn with Jogador1. Ocupado is
// cleared only to see that a direct Joga_Computador leaves it unchanged, then restored. After
// unpausing, the tick passes the turn and the computer turns two cards.
TEST(Computador, EsperaEnquantoOJogoEstaSuspenso) {
    Jogo j;
    j.comeca(2);
    j.vira(testes::doisDiferentes(j.g));
    j.cartela.mnPausaClick();
    j.cartela.tmMarcaJogadaTimer();
    EXPECT_EQ(j.g.JogadorAtual, &j.g.Jogador1);
    // Called while suspended it changes nothing either.
    const int carta1 = j.g.Carta1;
    j.g.Ocupado = 0;
    j.cartela.Joga_Computador();
    EXPECT_EQ(j.g.Ocupado, 0);
    EXPECT_EQ(j.g.Carta1, carta1);
    EXPECT_EQ(j.g.CartasViradas, 2);
    j.g.Ocupado = 1;

    j.cartela.mnPausaClick();
    j.cartela.tmMarcaJogadaTimer();
    EXPECT_EQ(j.g.JogadorAtual, &j.g.Jogador2);
    EXPECT_EQ(j.g.CartasViradas, 2);
    EXPECT_EQ(j.facesParaCima(), 2);
    EXPECT_EQ(j.g.Tabuleiro.Cartas[j.g.Carta1].Fechada, 0);
    EXPECT_EQ(j.g.Tabuleiro.Cartas[j.g.Carta2].Fechada, 0);
}

// Worked trace: memory full with o0 to o3; turning pair a, b leaves o2, o3, a, b, as the expected
// result implies, and finding the pair then removes a and b, so two entries remain.
TEST(Computador, ParViradoNumaMemoriaCheiaDeixaADuasEntradasAMenos) {
    Jogo j;
    j.g.Config.Dificuldade = 2; // capacity 4
    j.comeca(2);
    const auto par = testes::umPar(j.g);
    std::vector<int> outras;
    for (int n = 1; n <= 40 && outras.size() < 4; ++n) {
        if (n != par.first && n != par.second) {
            outras.push_back(n);
        }
    }
    for (int n : outras) {
        Lembra(j.g.Lembranca, static_cast<uint8_t>(n));
    }
    ASSERT_TRUE(LembrancaCheia(j.g.Lembranca));
    j.vira(par);
    j.cartela.tmMarcaJogadaTimer();
    EXPECT_EQ(entradas(j.g.Lembranca), (std::vector<int>{outras[2], outras[3]}));
}

namespace {

struct Resultado {
    int paresDaPessoa = 0;
    int paresDoComputador = 0;
    // Starts true and is cleared at the first checked step where Total is nonzero.
    bool memoriaSempreVazia = true;
};

// Plays a whole game against the computer: the person turns the lowest card in play and a
// random other one; the computer's turns come from the ticks.
Resultado jogoInteiro(uint32_t semente, int dificuldade) {
    Jogo j(semente);
    j.g.Config.Dificuldade = dificuldade;
    j.comeca(2);
    // The person's choices come from their own generator, seeded from the game seed times 7919, so
    // each seed replays the same game.
    std::mt19937 pessoa(semente * 7919u);
    Resultado r;
    int passos = 0;
    while (!j.cartela.Tab_Vazio()) {
        // The 5000-step limit makes a game that never empties a failure instead of an endless
        // loop.
        if (++passos > 5000) {
            ADD_FAILURE() << "seed " << semente << ": the game does not end";
            return r;
        }
        // At every step the memory holds no more than its capacity, and that capacity is at most
        // twice the difficulty.
        EXPECT_LE(j.g.Lembranca.Total, j.g.Lembranca.Capacidade);
        EXPECT_LE(j.g.Lembranca.Capacidade, 2 * dificuldade);
        r.memoriaSempreVazia = r.memoriaSempreVazia && j.g.Lembranca.Total == 0;
        // The person moves only on Jogador1's turn while the board is not busy; otherwise the
        // computer's two cards are up and waiting for the tick.
        if (j.g.JogadorAtual == &j.g.Jogador1 && j.g.Ocupado == 0) {
            std::vector<int> emJogo;
            for (int n = 1; n <= 40; ++n) {
                if (j.g.Tabuleiro.Cartas[n].Achada == 0) {
                    emJogo.push_back(n);
                }
            }
            const int primeira = emJogo.front();
            // pessoa() % (size - 1) gives 0 to size - 2, and adding 1 skips the first card; with 6
            // cards in play the index is 1 to 5, so segunda differs from primeira.
            const int segunda = emJogo[1 + pessoa() % (emJogo.size() - 1)];
            const int antes = j.g.Jogador1.Pontos;
            j.vira({primeira, segunda});
            EXPECT_EQ(j.g.CartasViradas, 2);
            j.cartela.tmMarcaJogadaTimer();
            // Each pair is worth 10 points, so the gain over one tick divided by 10 counts the
            // pairs found in it.
            r.paresDaPessoa += (j.g.Jogador1.Pontos - antes) / 10;
        } else {
            // The computer's two cards are up and the flip-back is armed.
            EXPECT_EQ(j.g.Ocupado, 1);
            EXPECT_EQ(j.g.CartasViradas, 2);
            EXPECT_EQ(j.visao.intervaloMarca, 1000);
            const int antes = j.g.Jogador2.Pontos;
            j.cartela.tmMarcaJogadaTimer();
            r.paresDoComputador += (j.g.Jogador2.Pontos - antes) / 10;
        }
    }
    // At the end the 20 pairs are split between the sides, 200 points in the scores and on both
    // bars. Every card is found and hidden, one end message is shown, both timers are at 0 and the
    // board stays busy.
    EXPECT_EQ(r.paresDaPessoa + r.paresDoComputador, 20) << "seed " << semente;
    EXPECT_EQ(j.g.Jogador1.Pontos + j.g.Jogador2.Pontos, 200);
    EXPECT_EQ(j.cartela.tela.pgbJg1 + j.cartela.tela.pgbJg2, 200);
    for (int n = 1; n <= 40; ++n) {
        EXPECT_EQ(j.g.Tabuleiro.Cartas[n].Achada, 1);
        EXPECT_FALSE(j.visao.visivel[size_t(n)]);
    }
    EXPECT_EQ(j.visao.mensagens.size(), 1u);
    EXPECT_EQ(j.g.Ocupado, 1);
    EXPECT_EQ(j.visao.intervaloMarca, 0);
    EXPECT_EQ(j.visao.intervaloTempo, 0);
    EXPECT_EQ(j.g.Lembranca.Total, 0); // found pairs are forgotten
    return r;
}

} // namespace

// Forty seeds for each of difficulties 0, 5 and 20. The totals check that difficulty 0 never
// stores a card, that difficulty 20 stores cards in every game, and that 20 wins more pairs in
// total than 0 against the same person's moves.
TEST(Computador, PartidasInteirasTerminamComOsVintePares) {
    struct Total {
        int computador = 0;
        int vazia = 0;
    };
    std::map<int, Total> porDificuldade;
    for (int dificuldade : {0, 5, 20}) {
        for (uint32_t semente = 1; semente <= 40; ++semente) {
            SCOPED_TRACE(testing::Message() << "difficulty " << dificuldade << " seed " << semente);
            Resultado r = jogoInteiro(semente, dificuldade);
            porDificuldade[dificuldade].computador += r.paresDoComputador;
            porDificuldade[dificuldade].vazia += r.memoriaSempreVazia ? 1 : 0;
        }
    }
    EXPECT_EQ(porDificuldade[0].vazia, 40); // difficulty 0: the memory stays empty
    EXPECT_EQ(porDificuldade[20].vazia, 0);
    // A long memory plays better than none against the same person.
    EXPECT_GT(porDificuldade[20].computador, porDificuldade[0].computador);
}
