// The keyboard of the main window: focus movement, Enter on a card, and a whole game
// played from the keyboard.
#include "tests/game/janelas/Form1Apoio.h"

#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Fixture for the keyboard tests, with helpers that follow the focus from cell to cell.
class Form1Teclado : public Form1Base {
protected:
    // The first cell after `celula` (cyclically) whose card is still on the board.
    int proximaNoTabuleiro(int celula, int passo) const {
        for (int k = 1; k <= 40; ++k) {
            // Maps each step into 1..40 with wrap-around. For example, cell 40 with step 1 gives
            // (39+1)%40+1 = 1, and cell 1 with step -1 gives ((0-1)%40+40)%40+1 = 40. Cell 0
            // forward gives 1, and cell 41 backward gives 40.
            int n = ((celula - 1 + passo * k) % 40 + 40) % 40 + 1;
            if (!g.Tabuleiro.Cartas[n].Achada) {
                return n;
            }
        }
        // 0 when every card has been found.
        return 0;
    }

    void focaCelula(int celula) {
        form->Image[celula]->setFocus();
        ASSERT_EQ(celulaComFoco(), celula);
    }

    // Presses Right until the focus is on the cell; false when it never gets there.
    bool vaiPara(int celula) {
        // When no card has the focus, Tab first moves it onto a card.
        if (celulaComFoco() == 0) {
            tecla(Qt::Key_Tab);
        }
        // At most 40 presses, one full round of the board. After that the cell counts as
        // unreachable.
        for (int k = 0; k < 40 && celulaComFoco() != celula; ++k) {
            tecla(Qt::Key_Right);
        }
        return celulaComFoco() == celula;
    }
};

TEST_F(Form1Teclado, NoInicioOFocoEstaNaCartaUm) {
    cria();
    mostra();
    EXPECT_EQ(celulaComFoco(), 1);
}

TEST_F(Form1Teclado, SetasETabAndamUmaCelulaEDaoAVolta) {
    jogo();
    struct Caso {
        int de;
        int chave;
        Qt::KeyboardModifiers modificadores;
        int para;
    } casos[] = {
        {1, Qt::Key_Right, Qt::NoModifier, 2},       {40, Qt::Key_Right, Qt::NoModifier, 1},
        {1, Qt::Key_Left, Qt::NoModifier, 40},       {3, Qt::Key_Down, Qt::NoModifier, 4},
        {4, Qt::Key_Up, Qt::NoModifier, 3},          {8, Qt::Key_Down, Qt::NoModifier, 9},
        {40, Qt::Key_Tab, Qt::NoModifier, 1},        {1, Qt::Key_Tab, Qt::ShiftModifier, 40},
        {1, Qt::Key_Backtab, Qt::ShiftModifier, 40},
    };
    for (const Caso& caso : casos) {
        focaCelula(caso.de);
        tecla(caso.chave, caso.modificadores);
        EXPECT_EQ(celulaComFoco(), caso.para) << "from " << caso.de << " key " << caso.chave;
    }
}

TEST_F(Form1Teclado, CartasAchadasSaoPuladas) {
    jogo();
    // Find the pairs of cells 2 and 39, whatever cells their twins lie in.
    jogada(2, parDe(2));
    // Cell 39 may already be found if it is the twin of cell 2.
    if (!g.Tabuleiro.Cartas[39].Achada) {
        jogada(39, parDe(39));
    }
    // Origins whose own card was found are skipped, since they cannot take the focus.
    for (int origem : {1, 3, 38, 40}) {
        if (g.Tabuleiro.Cartas[origem].Achada) {
            continue;
        }
        focaCelula(origem);
        tecla(Qt::Key_Right);
        EXPECT_EQ(celulaComFoco(), proximaNoTabuleiro(origem, 1)) << origem;
        tecla(Qt::Key_Left);
        // Left from the next remaining cell must come back to the origin, skipping the found cells
        // between them.
        EXPECT_EQ(celulaComFoco(), origem);
        tecla(Qt::Key_Tab, Qt::ShiftModifier);
        EXPECT_EQ(celulaComFoco(), proximaNoTabuleiro(origem, -1)) << origem;
    }
    focaCelula(1);
    tecla(Qt::Key_Right);
    EXPECT_NE(celulaComFoco(), 2);
}

TEST_F(Form1Teclado, DoPainelOuDaJanelaTabVaiAPrimeiraEShiftTabAUltima) {
    jogo();
    jogada(1, parDe(1));
    // Cell 0 searched forward gives the first remaining cell, and cell 41 searched backward gives
    // the last.
    const int primeira = proximaNoTabuleiro(0, 1);
    const int ultima = proximaNoTabuleiro(41, -1);
    for (QWidget* origem : {form->PnBaralho, static_cast<QWidget*>(form.get())}) {
        origem->setFocus();
        // Arrows do nothing while the focus is on the panel or the window. Only Tab and Shift+Tab
        // enter the cards.
        for (int seta : {Qt::Key_Right, Qt::Key_Left, Qt::Key_Up, Qt::Key_Down}) {
            tecla(seta);
            EXPECT_EQ(foco(), origem);
        }
        tecla(Qt::Key_Tab);
        EXPECT_EQ(celulaComFoco(), primeira);
        origem->setFocus();
        tecla(Qt::Key_Tab, Qt::ShiftModifier);
        EXPECT_EQ(celulaComFoco(), ultima);
    }
}

TEST_F(Form1Teclado, CliqueLevaOFocoAoPainelEnterDeixaNaCarta) {
    jogo();
    // A mouse click turns the card and moves the focus to the board panel.
    QTest::mouseClick(form->Image[5], Qt::LeftButton);
    EXPECT_EQ(g.Tabuleiro.Cartas[5].Fechada, 0);
    EXPECT_EQ(foco(), form->PnBaralho);

    // Picks a cell that is surely not the twin of card 5, so this move is a miss.
    focaCelula(parDe(5) == 6 ? 7 : 6);
    const int segunda = celulaComFoco();
    tecla(Qt::Key_Return);
    EXPECT_EQ(g.Tabuleiro.Cartas[segunda].Fechada, 0);
    EXPECT_EQ(celulaComFoco(), segunda);
    EXPECT_EQ(g.Ocupado, 1);
    // Two cards are up, so the game is busy until the one-second flip-back timer fires.
    EXPECT_TRUE(form->tmMarcaJogada->isActive());
    EXPECT_EQ(form->tmMarcaJogada->interval(), 1000);

    // A third card while two are up: nothing.
    tecla(Qt::Key_Right);
    const int terceira = celulaComFoco();
    tecla(Qt::Key_Enter);
    EXPECT_EQ(g.Tabuleiro.Cartas[terceira].Fechada, 1);

    // The flip-back tick turns both back and stops its timer (interval 0).
    form->tmMarcaJogadaTimer();
    EXPECT_EQ(g.Tabuleiro.Cartas[segunda].Fechada, 1);
    EXPECT_FALSE(form->tmMarcaJogada->isActive());
    EXPECT_EQ(form->tmMarcaJogada->interval(), 0);
}

TEST_F(Form1Teclado, CartaAchadaComFocoPassaOFocoParaAJanela) {
    jogo();
    const int a = 1;
    const int b = parDe(1);
    focaCelula(a);
    tecla(Qt::Key_Return);
    ASSERT_TRUE(vaiPara(b));
    tecla(Qt::Key_Return);
    // This tick removes the matched pair, including the card that had the focus.
    form->tmMarcaJogadaTimer();

    EXPECT_TRUE(form->Image[b]->isHidden());
    // The focus falls to the window, and Tab goes on to the first remaining cell.
    EXPECT_EQ(foco(), form.get());
    tecla(Qt::Key_Tab);
    EXPECT_EQ(celulaComFoco(), proximaNoTabuleiro(0, 1));
}

TEST_F(Form1Teclado, RelogioMantemOsSegundosAlinhadosADireita) {
    jogo();
    const int direita = form->lblTempo->geometry().right();
    for (int s = 1; s <= 12; ++s) {
        form->tmTempoTimer();
    }
    EXPECT_EQ(form->lblTempo->text(), QStringLiteral("12"));
    // Twelve ticks make a two-digit number, but the label's right edge stays fixed. The seconds
    // label sits 1 + 5 pixels past that edge.
    EXPECT_EQ(form->lblTempo->geometry().right(), direita);
    EXPECT_EQ(form->lblSegundos->x(), form->lblTempo->geometry().right() + 1 + 5);
    EXPECT_EQ(form->lblTempo->font().pixelSize(), 19);
}

TEST_F(Form1Teclado, UmJogoInteiroSoPeloTeclado) {
    cria();
    criaDialogos();
    // Enter accepts the choose dialog that opens when the window is first shown.
    noEscolhe->acao = [&] { QTest::keyClick(escolhe.get(), Qt::Key_Return); };
    mostra();
    ASSERT_EQ(noEscolhe->mostras, 1);
    ASSERT_EQ(g.PrimeiraVez, 0);
    ASSERT_TRUE(form->tmTempo->isActive());
    EXPECT_EQ(form->tmTempo->interval(), 1000);
    // The focus starts on card 1. Shift+Tab goes to 40 and Tab wraps back to 1.
    tecla(Qt::Key_Tab, Qt::ShiftModifier);
    tecla(Qt::Key_Tab);

    // One miss first, then every pair.
    const int primeira = 1;
    // A cell that is not card 1's twin, so this first move is a miss counted as an error.
    const int errada = parDe(1) == 2 ? 3 : 2;
    tecla(Qt::Key_Return);
    ASSERT_TRUE(vaiPara(errada));
    tecla(Qt::Key_Return);
    form->tmMarcaJogadaTimer();
    form->tmTempoTimer();
    EXPECT_EQ(g.Jogador1.Erros, 1);
    EXPECT_EQ(form->jogador1.lblJogadas->text(), QStringLiteral("1"));

    ASSERT_TRUE(vaiPara(primeira));
    for (int pares = 0; pares < 20; ++pares) {
        // After each pair is found, the focus falls to the window, so Tab brings it back to the
        // first remaining card.
        if (celulaComFoco() == 0) {
            tecla(Qt::Key_Tab);
        }
        const int a = celulaComFoco();
        ASSERT_NE(a, 0);
        tecla(Qt::Key_Return);
        ASSERT_TRUE(vaiPara(parDe(a)));
        tecla(Qt::Key_Return);
        form->tmMarcaJogadaTimer();
        form->tmTempoTimer();
    }

    EXPECT_EQ(g.Tabuleiro.NumCartas, 0);
    // Twenty pairs give 200 points, 10 each, shown both in the label and in the score bar.
    EXPECT_EQ(g.Jogador1.Pontos, 200);
    EXPECT_EQ(form->jogador1.lblPtJg->text(), QStringLiteral("200"));
    EXPECT_EQ(form->jogador1.pgbJg->value(), 200);
    EXPECT_EQ(caixas(), "Congratulations! You match all cards in 20 seconds.");
    EXPECT_FALSE(form->tmTempo->isActive());
    EXPECT_FALSE(form->mnPausa->isEnabled());
    EXPECT_EQ(foco(), form.get());
}

} // namespace
