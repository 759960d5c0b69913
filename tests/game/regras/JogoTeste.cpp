/*
 * Tests the game rules in RegrasCartela through the testes::Jogo harness and its fake view. The
 * cases cover dealing a new game, revealing cards with Mostra_Carta, resolving turned cards on the
 * tmMarcaJogadaTimer tick, end-of-game messages, the seconds clock tmTempoTimer, pause, showing
 * all cards and choosing the game type. Types 1, 2 and 3 are checked side by side: in type 1 two
 * people alternate, in type 2 a miss hands the move to the computer within the same tick, and type
 * 3 keeps one player on the clock. Tela holds the labels, colours, bars and menu flags the rules
 * set. The fake view records image loads, sounds, timer intervals, redraws and message boxes, and
 * throws on the image path set in falhaEm.
 */
#include "tests/game/regras/VisaoFalsa.h"

using namespace ludora;
using testes::Jogo;
using testes::Verso;

namespace {

// Each player's three labels share one colour: white for the player to move and aqua for the
// other, as the turn tests show.
void esperaCores(const Tela& t, Cor jogador1, Cor jogador2) {
    EXPECT_EQ(t.lblJogador1.cor, jogador1);
    EXPECT_EQ(t.lblPtJg1.cor, jogador1);
    EXPECT_EQ(t.lblJogadas1.cor, jogador1);
    EXPECT_EQ(t.lblJogador2.cor, jogador2);
    EXPECT_EQ(t.lblPtJg2.cor, jogador2);
    EXPECT_EQ(t.lblJogadas2.cor, jogador2);
}

} // namespace

// Runs once with PrimeiraVez 1 and once with 0, from a state with scores, a pause, busy flags and
// memory entries set. Both runs must reset everything the same way; only the seconds timer differs
// between them.
TEST(NovoJogo, ZeraJogadoresPainelEMemoriaEReligaOsComandos) {
    for (int primeiraVez : {1, 0}) {
        Jogo j;
        j.g.TipoJogo = 1;
        j.g.PrimeiraVez = static_cast<uint8_t>(primeiraVez);
        j.g.Config.Dificuldade = 3;
        j.g.Jogador1 = {1, 50, 4, 0};
        j.g.Jogador2 = {2, 30, 2, 1};
        j.g.JogadorAtual = &j.g.Jogador2;
        j.g.Segundos = 77;
        j.g.Suspenso = 1;
        j.g.Ocupado = 1;
        j.g.CartasViradas = 2;
        j.g.Lembranca.Total = 2;
        j.cartela.tela.lblTempo = "77";
        j.cartela.tela.PanelPausaVisivel = true;
        j.cartela.tela.mnPausa = j.cartela.tela.mnMostraTodos = false;
        j.visao.intervaloMarca = 1000;

        j.cartela.NovoJogo();
        const Tela& t = j.cartela.tela;
        EXPECT_EQ(t.lblJogador1.texto, "Player 1 ");
        EXPECT_EQ(t.lblJogador2.texto, "Player 2 ");
        EXPECT_EQ(t.lblPtJg1.texto, "0");
        EXPECT_EQ(t.lblJogadas2.texto, "0");
        esperaCores(t, Cor::Branco, Cor::Aqua);
        EXPECT_EQ(t.pgbJg1Maximo, 200);
        EXPECT_EQ(t.pgbJg2Maximo, 200);
        EXPECT_EQ(t.pgbJg1, 0);
        EXPECT_EQ(t.lblTempo, "77"); // until the first tick of the new game
        EXPECT_FALSE(t.PanelPausaVisivel);
        EXPECT_TRUE(t.mnPausa);
        EXPECT_TRUE(t.mnMostraTodos);
        EXPECT_EQ(j.g.JogadorAtual, &j.g.Jogador1);
        EXPECT_EQ(j.g.Jogador1.Vez, 1);
        EXPECT_EQ(j.g.Jogador2.Vez, 0);
        EXPECT_EQ(j.g.Jogador2.Pontos, 0);
        EXPECT_EQ(j.g.Jogador2.Erros, 0);
        EXPECT_EQ(j.g.Jogador2.Tipo, 1);
        EXPECT_EQ(j.g.Segundos, 0);
        EXPECT_EQ(j.g.Suspenso, 0);
        EXPECT_EQ(j.g.Ocupado, 0);
        EXPECT_EQ(j.g.CartasViradas, 0);
        EXPECT_EQ(j.g.RelogioAtivo, 1);
        EXPECT_EQ(j.g.Lembranca.Total, 0);
        // Difficulty 3 gives a memory capacity of 6, twice the difficulty.
        EXPECT_EQ(j.g.Lembranca.Capacidade, 6);
        EXPECT_EQ(j.g.Tabuleiro.NumCartas, 40);
        EXPECT_EQ(j.visao.intervaloMarca, 0);
        // On the first deal the seconds timer interval is left at -1; later deals set it to 1000.
        EXPECT_EQ(j.visao.intervaloTempo, primeiraVez ? -1 : 1000);
        EXPECT_EQ(j.visao.imagem[17], Verso);
        EXPECT_EQ(j.visao.redesenhos, 1);
    }
}

// The card back fails to load during mnNovoClick and the error reaches the caller. The board stays
// busy with the old card count of 12, the clock timer is not armed, and the view is still redrawn
// once.
TEST(NovoJogo, VersoQueFalhaDeixaOTabuleiroOcupadoESemRelogio) {
    Jogo j;
    j.comeca(2);
    j.visao.intervaloTempo = 0;
    j.visao.redesenhos = 0;
    j.visao.falhaEm = Verso;
    const int numCartas = j.g.Tabuleiro.NumCartas = 12; // the old board stays
    EXPECT_THROW(j.cartela.mnNovoClick(), plataforma::ErroArquivo);
    EXPECT_EQ(j.g.Ocupado, 1);
    EXPECT_EQ(j.g.Tabuleiro.NumCartas, numCartas);
    EXPECT_EQ(j.visao.intervaloTempo, 0);
    // A new game clears player 2's name before it shows the card backs; the failed card
    // back leaves it unset.
    EXPECT_EQ(j.cartela.tela.lblJogador2.texto, "");
    EXPECT_EQ(j.visao.redesenhos, 1); // redrawn on the error path too
}

// Each situation must make Mostra_Carta ignore the click: paused, card already up, a third card
// while two are up, the computer's turn, and a number past 40. Card 0 is refused in every case as
// well. Neither call loads an image, plays a sound or changes the turned count.
TEST(Revelar, CartaRecusada) {
    enum Situacao { Suspenso, ViradaParaCima, TerceiraCarta, VezDoComputador, ForaDoTabuleiro };
    for (Situacao s : {Suspenso, ViradaParaCima, TerceiraCarta, VezDoComputador, ForaDoTabuleiro}) {
        Jogo j;
        j.comeca(2);
        auto [a, b] = testes::doisDiferentes(j.g);
        int alvo = b;
        switch (s) {
        case Suspenso:
            j.cartela.mnPausaClick();
            break;
        case ViradaParaCima:
            j.cartela.Mostra_Carta(a);
            alvo = a;
            break;
        case TerceiraCarta:
            j.vira({a, b});
            alvo = a == 1 ? 3 : 1;
            while (alvo == b) {
                ++alvo;
            }
            break;
        case VezDoComputador:
            j.g.JogadorAtual = &j.g.Jogador2;
            break;
        case ForaDoTabuleiro:
            alvo = 41;
            break;
        }
        const auto cargas = j.visao.cargas.size();
        const int viradas = j.g.CartasViradas;
        const int sons = j.visao.sons.size();
        j.cartela.Mostra_Carta(alvo);
        j.cartela.Mostra_Carta(0);
        EXPECT_EQ(j.visao.cargas.size(), cargas) << s;
        EXPECT_EQ(j.g.CartasViradas, viradas) << s;
        EXPECT_EQ(j.visao.sons.size(), sons) << s;
    }
}

// The first card only turns up and arms nothing. The second sets Carta2, both card numbers, two
// turned and busy, and arms the tick with the clamped interval: 1000 stays, 0 and -50 become 100,
// and 99999 becomes 5000.
TEST(Revelar, CarregaTocaEArmaOTimerNaSegundaCarta) {
    struct Caso {
        int intervalo, armado;
    } casos[] = {{1000, 1000}, {0, 100}, {-50, 100}, {99999, 5000}};
    for (const Caso& caso : casos) {
        Jogo j;
        j.comeca(3);
        j.g.Config.Intervalo = caso.intervalo;
        auto [a, b] = testes::doisDiferentes(j.g);
        j.cartela.Mostra_Carta(a);
        EXPECT_EQ(j.visao.imagem[size_t(a)], j.g.Tabuleiro.Cartas[a].Imagem);
        EXPECT_EQ(j.g.Tabuleiro.Cartas[a].Fechada, 0);
        EXPECT_EQ(j.g.Carta1, a);
        EXPECT_EQ(j.g.Ocupado, 0);
        EXPECT_EQ(j.visao.intervaloMarca, 0);
        j.cartela.Mostra_Carta(b);
        EXPECT_EQ(j.g.Carta2, b);
        EXPECT_EQ(j.g.NumCarta1, a);
        EXPECT_EQ(j.g.NumCarta2, b);
        EXPECT_EQ(j.g.CartasViradas, 2);
        EXPECT_EQ(j.g.Ocupado, 1);
        EXPECT_EQ(j.visao.intervaloMarca, caso.armado);
        ASSERT_EQ(j.g.Lembranca.Total, 2); // fed in every game type
        EXPECT_EQ(j.g.Lembranca.Lembradas[0], a);
        EXPECT_EQ(j.g.Lembranca.Lembradas[1], b);
        EXPECT_EQ(j.visao.sons,
                  (QStringList{j.g.Tabuleiro.Cartas[a].Som, j.g.Tabuleiro.Cartas[b].Som}));
    }
}

// No sound for the first card because the view's sound switch is off, and none for the second
// because its sound path is empty.
TEST(Revelar, SomSoComCaminhoEChaveLigada) {
    Jogo j;
    j.comeca(1);
    auto [a, b] = testes::doisDiferentes(j.g);
    j.g.Tabuleiro.Cartas[b].Som.clear();
    j.visao.som = false;
    j.cartela.Mostra_Carta(a);
    j.visao.som = true;
    j.cartela.Mostra_Carta(b);
    EXPECT_TRUE(j.visao.sons.isEmpty());
}

// When the face image fails, the card stays closed and uncounted with no sound played, so the same
// card can be turned once the failure is cleared.
TEST(Revelar, FiguraQueFalhaDeixaACartaFechadaEOutroCliqueTentaDeNovo) {
    Jogo j;
    j.comeca(1);
    auto [a, b] = testes::doisDiferentes(j.g);
    j.visao.falhaEm = j.g.Tabuleiro.Cartas[a].Imagem;
    EXPECT_THROW(j.cartela.Mostra_Carta(a), plataforma::ErroArquivo);
    EXPECT_EQ(j.g.Tabuleiro.Cartas[a].Fechada, 1);
    EXPECT_EQ(j.g.CartasViradas, 0);
    EXPECT_TRUE(j.visao.sons.isEmpty());
    j.visao.falhaEm.clear();
    j.cartela.Mostra_Carta(a);
    EXPECT_EQ(j.g.CartasViradas, 1);
}

// In every type a pair turns back face down, both cards found and hidden, gives player 1 10
// points, cuts the board to 38 and leaves memory and keeps the turn. A miss counts one error and
// keeps the cards in play: type 3 keeps player 1, while types 1 and 2 pass the turn and swap the
// colours. In type 2 the computer's move follows in the same tick.
TEST(Turno, ParEErroEmCadaTipoDeJogo) {
    for (int tipo : {1, 2, 3}) {
        for (bool par : {true, false}) {
            SCOPED_TRACE(testing::Message() << "type " << tipo << (par ? " pair" : " miss"));
            Jogo j;
            j.comeca(tipo);
            const auto cartas = par ? testes::umPar(j.g) : testes::doisDiferentes(j.g);
            j.vira(cartas);
            j.cartela.tmMarcaJogadaTimer();
            const Tela& t = j.cartela.tela;
            for (int c : {cartas.first, cartas.second}) {
                EXPECT_EQ(j.g.Tabuleiro.Cartas[c].Fechada, 1);
                EXPECT_EQ(j.visao.imagem[size_t(c)], Verso);
                EXPECT_EQ(j.g.Tabuleiro.Cartas[c].Achada, par ? 1 : 0);
                EXPECT_EQ(j.visao.visivel[size_t(c)], !par);
            }
            if (par) {
                EXPECT_EQ(j.g.Jogador1.Pontos, 10);
                EXPECT_EQ(t.lblPtJg1.texto, "10");
                EXPECT_EQ(t.pgbJg1, 10);
                EXPECT_EQ(j.g.Tabuleiro.NumCartas, 38);
                EXPECT_EQ(PosicaoLembranca(j.g.Lembranca, cartas.first), -1);
                EXPECT_EQ(PosicaoLembranca(j.g.Lembranca, cartas.second), -1);
                EXPECT_EQ(j.g.JogadorAtual, &j.g.Jogador1);
                esperaCores(t, Cor::Branco, Cor::Aqua);
                EXPECT_EQ(j.g.Ocupado, 0);
                EXPECT_EQ(j.g.CartasViradas, 0);
                continue;
            }
            EXPECT_EQ(j.g.Jogador1.Erros, 1);
            EXPECT_EQ(t.lblJogadas1.texto, "1");
            EXPECT_EQ(j.g.Jogador1.Pontos, 0);
            EXPECT_EQ(j.g.Tabuleiro.NumCartas, 40);
            if (tipo == 3) {
                EXPECT_EQ(j.g.JogadorAtual, &j.g.Jogador1);
                esperaCores(t, Cor::Branco, Cor::Aqua);
            } else {
                EXPECT_EQ(j.g.JogadorAtual, &j.g.Jogador2);
                EXPECT_EQ(j.g.Jogador1.Vez, 0);
                EXPECT_EQ(j.g.Jogador2.Vez, 1);
                esperaCores(t, Cor::Aqua, Cor::Branco);
            }
            if (tipo == 2) {
                // The computer has moved at once: two cards up and the flip-back armed.
                EXPECT_EQ(j.g.Ocupado, 1);
                EXPECT_EQ(j.g.CartasViradas, 2);
                EXPECT_EQ(j.facesParaCima(), 2);
                EXPECT_EQ(j.g.Tabuleiro.Cartas[j.g.Carta1].Fechada, 0);
                EXPECT_EQ(j.g.Tabuleiro.Cartas[j.g.Carta2].Fechada, 0);
                EXPECT_EQ(j.visao.intervaloMarca, 1000);
            } else {
                EXPECT_EQ(j.g.Ocupado, 0);
                EXPECT_EQ(j.g.CartasViradas, 0);
                EXPECT_EQ(j.visao.intervaloMarca, 0);
            }
        }
    }
}

// In type 1 a miss passes the move to player 2, whose pair scores on player 2's label and bar;
// player 2's later miss returns the turn to player 1.
TEST(Turno, DoisJogadoresAlternamEPontuamCadaUm) {
    Jogo j;
    j.comeca(1);
    j.vira(testes::doisDiferentes(j.g));
    j.cartela.tmMarcaJogadaTimer();
    ASSERT_EQ(j.g.JogadorAtual, &j.g.Jogador2);
    j.vira(testes::umPar(j.g));
    j.cartela.tmMarcaJogadaTimer();
    EXPECT_EQ(j.g.Jogador2.Pontos, 10);
    EXPECT_EQ(j.cartela.tela.pgbJg2, 10);
    EXPECT_EQ(j.cartela.tela.lblPtJg2.texto, "10");
    EXPECT_EQ(j.g.JogadorAtual, &j.g.Jogador2); // a pair keeps the turn
    j.vira(testes::doisDiferentes(j.g));
    j.cartela.tmMarcaJogadaTimer();
    EXPECT_EQ(j.g.Jogador2.Erros, 1);
    EXPECT_EQ(j.cartela.tela.lblJogadas2.texto, "1");
    EXPECT_EQ(j.g.JogadorAtual, &j.g.Jogador1);
    esperaCores(j.cartela.tela, Cor::Branco, Cor::Aqua);
}

namespace {

// Leaves one pair on the board with the given scores; player 1 then finds it.
void ultimoPar(Jogo& j, int pontos1, int pontos2) {
    // Marks every other card found and sets NumCartas to 2, so the tick after player 1 turns the
    // pair empties the board; player 1's final score is pontos1 plus 10.
    const auto [a, b] = testes::umPar(j.g);
    for (int n = 1; n <= 40; ++n) {
        if (n != a && n != b) {
            j.g.Tabuleiro.Cartas[n].Achada = 1;
        }
    }
    j.g.Tabuleiro.NumCartas = 2;
    j.g.Jogador1.Pontos = pontos1;
    j.g.Jogador2.Pontos = pontos2;
    j.vira({a, b});
    j.cartela.tmMarcaJogadaTimer();
}

} // namespace

// Trace with the 10 added to player 1: 100 against 90 becomes 110 to 90, player 1 wins; 90 against
// 100 becomes 100 to 100, a draw; 50 against 140 becomes 60 to 140, player 2 wins. Type 3 reports
// the seconds counted by the ticks. Every ending leaves the board busy, the clock stopped, both
// timers at 0, pause off and show all on.
TEST(FimDeJogo, MensagemPelosPontos) {
    struct Caso {
        int tipo, pontos1, pontos2, segundos;
        QString texto, titulo;
    } casos[] = {
        {3, 0, 0, 37, "Congratulations! You match all cards in 37 seconds.", "Game Over"},
        {3, 190, 0, 0, "Congratulations! You match all cards in 0 seconds.", "Game Over"},
        {2, 100, 90, 0, "You won!", "Game Over!"},
        {2, 90, 100, 0, "A Draw.", "Game Over!"},
        {2, 0, 190, 0, "The computer won. Try again.", "Game Over!"},
        {1, 100, 90, 0, "Congratulations Player 1  you win.", "Game Over!"},
        {1, 90, 100, 0, "A Draw.", "Game Over!"},
        {1, 50, 140, 0, "Congratulations Player 2  you win.", "Game Over!"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto.toStdString());
        Jogo j;
        j.comeca(c.tipo);
        for (int s = 0; s < c.segundos; ++s) {
            j.cartela.tmTempoTimer();
        }
        ultimoPar(j, c.pontos1, c.pontos2);
        ASSERT_EQ(j.visao.mensagens.size(), 1u);
        EXPECT_EQ(j.visao.mensagens[0].texto, c.texto);
        EXPECT_EQ(j.visao.mensagens[0].titulo, c.titulo);
        EXPECT_TRUE(j.cartela.Tab_Vazio());
        EXPECT_EQ(j.g.Ocupado, 1);
        EXPECT_EQ(j.g.RelogioAtivo, 0);
        EXPECT_EQ(j.visao.intervaloTempo, 0);
        EXPECT_EQ(j.visao.intervaloMarca, 0);
        EXPECT_FALSE(j.cartela.tela.mnPausa);
        EXPECT_TRUE(j.cartela.tela.mnMostraTodos);
        EXPECT_EQ(j.g.CartasViradas, 0); // the computer does not move on an empty board
    }
}

// Type 3 is dealt by NovoJogo alone, as at start-up, so the clock never ran and the message says 0
// seconds. The bar shows the final 190, which is 180 plus 10.
TEST(FimDeJogo, SozinhoSemRelogioEPlacarFinalNaTela) {
    Jogo j;
    j.g.TipoJogo = 3;
    j.cartela.NovoJogo(); // the start-up deal: the clock never ran
    j.visao.redesenhos = 0;
    ultimoPar(j, 180, 0);
    ASSERT_EQ(j.visao.mensagens.size(), 1u);
    EXPECT_EQ(j.visao.mensagens[0].texto, "Congratulations! You match all cards in 0 seconds.");
    EXPECT_EQ(j.cartela.tela.pgbJg1, 190);
    EXPECT_GE(j.visao.redesenhos, 2); // before the box and after
}

// Two ticks give 2 seconds, and a tick with RelogioAtivo 0 leaves the label alone. After
// mnNovoClick the label keeps "2" until the first tick, which shows "1" because Segundos restarted
// at 0.
TEST(Relogio, ContaSoComORelogioAtivoESemSuspensao) {
    Jogo j;
    j.comeca(3);
    EXPECT_EQ(j.cartela.tela.lblTempo, "0");
    j.cartela.tmTempoTimer();
    j.cartela.tmTempoTimer();
    EXPECT_EQ(j.g.Segundos, 2);
    EXPECT_EQ(j.cartela.tela.lblTempo, "2");
    j.g.RelogioAtivo = 0;
    j.cartela.tmTempoTimer();
    EXPECT_EQ(j.cartela.tela.lblTempo, "2");
    // A new game keeps the old seconds on the label until its first tick.
    j.cartela.mnNovoClick();
    EXPECT_EQ(j.cartela.tela.lblTempo, "2");
    j.cartela.tmTempoTimer();
    EXPECT_EQ(j.cartela.tela.lblTempo, "1");
}

// In type 2, after one second, a pause with two cards up makes three rounds of both ticks do
// nothing: seconds stay at 1, the cards stay up and the turn does not move. After unpausing, the
// clock reaches 2, and the flip tick counts the miss and passes the move to the computer, which
// turns two cards.
TEST(Pausa, DuasCartasParaCimaEsperamOFimDaPausa) {
    Jogo j;
    j.comeca(2);
    j.cartela.tmTempoTimer();
    const auto cartas = testes::doisDiferentes(j.g);
    j.vira(cartas);
    j.cartela.mnPausaClick();
    for (int i = 0; i < 3; ++i) {
        j.cartela.tmMarcaJogadaTimer();
        j.cartela.tmTempoTimer();
    }
    EXPECT_EQ(j.g.Segundos, 1);
    EXPECT_EQ(j.facesParaCima(), 2);
    EXPECT_EQ(j.g.Tabuleiro.Cartas[cartas.first].Fechada, 0);
    EXPECT_EQ(j.g.JogadorAtual, &j.g.Jogador1);
    EXPECT_EQ(j.visao.intervaloMarca, 1000); // stays armed

    j.cartela.mnPausaClick();
    j.cartela.tmTempoTimer();
    EXPECT_EQ(j.cartela.tela.lblTempo, "2");
    j.cartela.tmMarcaJogadaTimer();
    EXPECT_EQ(j.g.Tabuleiro.Cartas[cartas.first].Fechada, 1);
    EXPECT_EQ(j.g.Jogador1.Erros, 1);
    EXPECT_EQ(j.g.JogadorAtual, &j.g.Jogador2);
    EXPECT_EQ(j.g.CartasViradas, 2); // and the computer has moved
}

// Pause shows the panel and turns off mnNovo, mnescolher, mnTipoJogo, mnMostraTodos and
// Preferncias1, leaving mnPausa on; a second click turns them all back on and hides the panel.
TEST(Pausa, AlternaPainelEComandosTravados) {
    Jogo j;
    j.comeca(1);
    j.cartela.mnPausaClick();
    const Tela& t = j.cartela.tela;
    EXPECT_EQ(j.g.Suspenso, 1);
    EXPECT_TRUE(t.PanelPausaVisivel);
    for (bool item : {t.mnNovo, t.mnescolher, t.mnTipoJogo, t.mnMostraTodos, t.Preferncias1}) {
        EXPECT_FALSE(item);
    }
    EXPECT_TRUE(t.mnPausa);
    j.cartela.mnPausaClick();
    EXPECT_EQ(j.g.Suspenso, 0);
    EXPECT_FALSE(t.PanelPausaVisivel);
    for (bool item : {t.mnNovo, t.mnescolher, t.mnTipoJogo, t.mnMostraTodos, t.Preferncias1}) {
        EXPECT_TRUE(item);
    }
}

// After a found pair, show all suspends the game, marks the board busy, stops the clock and turns
// off pause and show all while leaving mnNovo on. It turns all 40 faces up with one redraw. The
// clock and card clicks then do nothing until mnNovoClick resumes play, turns pause and show all
// back on and puts the faces down.
TEST(MostraTodos, SuspendeEEncerraOJogoAteONovo) {
    Jogo j;
    j.comeca(2);
    j.vira(testes::umPar(j.g));
    j.cartela.tmMarcaJogadaTimer();
    j.visao.redesenhos = 0;
    j.cartela.mnMostraTodosClick();
    const Tela& t = j.cartela.tela;
    EXPECT_EQ(j.g.Suspenso, 1);
    EXPECT_EQ(j.g.Ocupado, 1);
    EXPECT_EQ(j.g.RelogioAtivo, 0);
    EXPECT_FALSE(t.mnPausa);
    EXPECT_FALSE(t.mnMostraTodos);
    EXPECT_TRUE(t.mnNovo);
    EXPECT_EQ(j.facesParaCima(), 40);
    EXPECT_EQ(j.visao.redesenhos, 1);
    j.cartela.tmTempoTimer();
    EXPECT_EQ(j.g.Segundos, 0);
    j.cartela.Mostra_Carta(1);
    EXPECT_EQ(j.g.CartasViradas, 0);

    j.cartela.mnNovoClick();
    EXPECT_TRUE(t.mnPausa);
    EXPECT_TRUE(t.mnMostraTodos);
    EXPECT_EQ(j.g.Suspenso, 0);
    EXPECT_EQ(j.facesParaCima(), 0);
}

// When card 1's face fails, show all throws but has already turned its command off, and the view
// is still redrawn once.
TEST(MostraTodos, FiguraQueFalhaAindaRedesenha) {
    Jogo j;
    j.comeca(3);
    j.visao.falhaEm = j.g.Tabuleiro.Cartas[1].Imagem;
    j.visao.redesenhos = 0;
    EXPECT_THROW(j.cartela.mnMostraTodosClick(), plataforma::ErroArquivo);
    EXPECT_FALSE(j.cartela.tela.mnMostraTodos);
    EXPECT_EQ(j.visao.redesenhos, 1);
}

// When the card back fails on the flip tick, the tick is disarmed before the error comes out; the
// view is still redrawn and the board stays busy.
TEST(VirarDeVolta, VersoQueFalhaParaOTimerAntesDoErro) {
    Jogo j;
    j.comeca(1);
    j.vira(testes::doisDiferentes(j.g));
    j.visao.falhaEm = Verso;
    j.visao.redesenhos = 0;
    EXPECT_THROW(j.cartela.tmMarcaJogadaTimer(), plataforma::ErroArquivo);
    EXPECT_EQ(j.visao.intervaloMarca, 0); // so the error box comes once
    EXPECT_EQ(j.visao.redesenhos, 1);
    EXPECT_EQ(j.g.Ocupado, 1);
}

// OkTipoJogo takes the type, hides player 2 in type 3 and the clock in type 1, and sets player 2's
// name and Tipo. It then resets the clock label to "0", clears PrimeiraVez and busy, turns mnNovo
// on, starts the seconds timer at 1000 and deals 40 cards.
TEST(TipoDeJogo, OkArrumaOPainelEComecaComRelogio) {
    struct Caso {
        int tipo;
        bool jogador2, tempo;
        int tipoJogador2;
        QString nome2;
    } casos[] = {
        {3, false, true, 1, ""}, {1, true, false, 1, "Player 2 "}, {2, true, true, 2, "Computer "}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipo);
        Jogo j;
        j.g.TipoJogo = 3;
        j.g.PrimeiraVez = 1;
        j.cartela.tela.lblTempo = "12";
        j.cartela.tela.mnNovo = false;
        j.g.Ocupado = 1;
        j.cartela.OkTipoJogo(c.tipo);
        const Tela& t = j.cartela.tela;
        EXPECT_EQ(j.g.TipoJogo, c.tipo);
        EXPECT_EQ(t.grbJg2Visivel, c.jogador2);
        EXPECT_EQ(t.grpTempoVisivel, c.tempo);
        EXPECT_EQ(t.lblTempo, "0");
        EXPECT_TRUE(t.mnNovo);
        EXPECT_EQ(t.lblJogador2.texto, c.nome2);
        EXPECT_EQ(j.g.Jogador2.Tipo, c.tipoJogador2);
        EXPECT_EQ(j.g.PrimeiraVez, 0);
        EXPECT_EQ(j.g.Ocupado, 0);
        EXPECT_EQ(j.g.RelogioAtivo, 1);
        EXPECT_EQ(j.visao.intervaloTempo, 1000);
        EXPECT_EQ(j.g.Tabuleiro.NumCartas, 40);
    }
}
