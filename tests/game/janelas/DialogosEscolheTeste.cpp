/*
 * Drives the game-type dialog TfrmEscolhe as a user would and checks the effects on the shared
 * Globais, on RegrasCartela's panel and on the view. Each test runs the dialog modally, so its
 * action happens inside the event loop, and the messenger hands out its queued answers in order.
 * PrimeiraVez chooses between the first-showing Quit button, which asks before ending, and the
 * later Close button, which only hides.
 */
#include "game/janelas/Uescolhe.h"
#include "game/regras/UTraducoes.h"
#include "tests/apoio/MensageiroTeste.h"
#include "tests/apoio/PastaTemporaria.h"
#include "tests/game/janelas/DialogosApoio.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <gtest/gtest.h>
#include <ostream>

using namespace ludora;
using plataforma::Resposta;

namespace {

// The main window as far as the rules need it: it only counts what matters here.
class VisaoTipoJogo : public dialogos_apoio::VisaoNula {
public:
    // Keeps the last interval the rules set. It starts at -1, so a test that still reads -1 knows
    // no game was started.
    void defineIntervaloTempo(int ms) override { intervaloTempo = ms; }
    int intervaloTempo = -1;
};

class DialogoTipoJogo : public ::testing::Test {
protected:
    // Members are built in declaration order, so g, visao, cartela and mensageiro exist before the
    // dialog that refers to them. PrimeiraVez is set after the dialog is built, and some tests
    // change it later still, so the dialog reads it at each showing, as the checked button texts
    // show.
    DialogoTipoJogo() : g(7), cartela(g, visao), dialogo(g, cartela, mensageiro, nullptr) {
        g.PrimeiraVez = 1;
        g.Config.NomeJog2.define(QStringLiteral("Bia"));
        dialogo.aoEncerrar = [this] { ++encerramentos; };
    }

    int executa(const std::function<void()>& acao) {
        return dialogos_apoio::executaModal(dialogo, acao);
    }

    Globais g;
    VisaoTipoJogo visao;
    RegrasCartela cartela;
    apoio::MensageiroTeste mensageiro;
    TfrmEscolhe dialogo;
    int encerramentos = 0;
};

TEST_F(DialogoTipoJogo, SairNoInicioPerguntaENaoMantemODialogoAberto) {
    // The current folder is a new empty one, so the test can see that quitting at the start writes
    // no file.
    apoio::PastaTemporaria pasta;
    QString anterior = QDir::currentPath();
    QDir::setCurrent(pasta.caminho());
    // Answers are used in order: the first Quit click gets No and the dialog stays open, the
    // second gets Yes.
    mensageiro.responde(Resposta::Nao);
    mensageiro.responde(Resposta::Sim);

    executa([&] {
        EXPECT_EQ(dialogo.cmdSair->text(), UTraducoes::cmdSairInicio);
        // Suspenso is 1 while the dialog is shown and back to 0 once it is hidden.
        EXPECT_EQ(g.Suspenso, 1);
        dialogo.cmdSair->click();
        ASSERT_EQ(mensageiro.pedidos.size(), 1u);
        EXPECT_EQ(mensageiro.pedidos[0].texto, QStringLiteral("Quit?"));
        EXPECT_EQ(mensageiro.pedidos[0].titulo, QStringLiteral("Exit"));
        EXPECT_EQ(mensageiro.pedidos[0].botoes, plataforma::Botoes::SimNao);
        EXPECT_EQ(mensageiro.pedidos[0].icone, plataforma::Icone::Nenhum);
        EXPECT_TRUE(dialogo.isVisible());
        EXPECT_EQ(dialogo.cmdSair->text(), UTraducoes::cmdSairInicio);
        EXPECT_EQ(encerramentos, 0);

        dialogo.cmdSair->click(); // asks again; Yes ends
        EXPECT_EQ(mensageiro.pedidos.size(), 2u);
        EXPECT_FALSE(dialogo.isVisible());
    });

    // Only the Yes answer calls aoEncerrar, and it does so once.
    EXPECT_EQ(encerramentos, 1);
    // No game was started and nothing was written.
    EXPECT_EQ(g.PrimeiraVez, 1);
    EXPECT_EQ(visao.intervaloTempo, -1);
    EXPECT_TRUE(QDir(pasta.caminho()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
    QDir::setCurrent(anterior);
}

// Here aoEncerrar quits the application from inside the dialog's nested event loop. The
// application loop must end with code 0 after a single question; the guard's exit code 1 marks a
// hang.
TEST_F(DialogoTipoJogo, SimParaSairPerguntaUmaVezEnquantoOProgramaAcaba) {
    // As the program does: Yes quits the application, which closes every window.
    dialogo.aoEncerrar = [this] {
        ++encerramentos;
        QCoreApplication::quit();
    };
    QTimer guarda; // a failure must not hang the test
    guarda.setSingleShot(true);
    QObject::connect(&guarda, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    guarda.start(5000);
    QTimer::singleShot(0, &dialogo, [&] { executa([&] { dialogo.cmdSair->click(); }); });

    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_EQ(mensageiro.pedidos.size(), 1u);
    EXPECT_EQ(encerramentos, 1);
    EXPECT_FALSE(dialogo.isVisible());
}

// After a game has begun, the same button reads Close. A radio choice followed by Close keeps
// TipoJogo 3, starts no game and asks nothing, yet the choice is still checked at the next
// showing.
TEST_F(DialogoTipoJogo, FecharDepoisSoFechaEMantemOsBotoesDeOpcao) {
    g.PrimeiraVez = 0;
    g.TipoJogo = 3;
    executa([&] {
        EXPECT_EQ(dialogo.cmdSair->text(), UTraducoes::cmdFechar);
        dialogo.rabHumano->setChecked(true);
        dialogo.cmdSair->click();
    });
    EXPECT_TRUE(mensageiro.pedidos.empty());
    EXPECT_EQ(encerramentos, 0);
    EXPECT_EQ(g.TipoJogo, 3);
    EXPECT_EQ(visao.intervaloTempo, -1); // no new game
    EXPECT_EQ(g.Suspenso, 0);

    executa([&] {
        EXPECT_TRUE(dialogo.rabHumano->isChecked());
        EXPECT_FALSE(dialogo.rabSozinho->isChecked());
        dialogo.cmdSair->click();
    });
}

// The title bar's close hides the dialog without a question and leaves PrimeiraVez at 1, so the
// next showing still offers Quit. There, No keeps the dialog open and OK clears PrimeiraVez.
TEST_F(DialogoTipoJogo, FecharAJanelaSoEscondeEOComportamentoDoInicioFica) {
    executa([&] { dialogo.close(); });
    EXPECT_TRUE(mensageiro.pedidos.empty());
    EXPECT_EQ(encerramentos, 0);
    EXPECT_EQ(g.PrimeiraVez, 1);
    EXPECT_EQ(g.Suspenso, 0);

    executa([&] {
        EXPECT_EQ(dialogo.cmdSair->text(), UTraducoes::cmdSairInicio);
        mensageiro.responde(Resposta::Nao);
        dialogo.cmdSair->click();
        EXPECT_EQ(mensageiro.pedidos.size(), 1u);
        dialogo.cmdOK->click();
    });
    EXPECT_EQ(g.PrimeiraVez, 0);
}

// Escape reaches both the focused radio button and the dialog itself. The dialog must stay open
// and ask nothing, and OK is then needed to end the modal run.
TEST_F(DialogoTipoJogo, EscapeNaoFazNada) {
    executa([&] {
        dialogo.rabSozinho->setFocus();
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(
            QApplication::focusWidget() ? QApplication::focusWidget() : &dialogo, &escape);
        QKeyEvent escapeNaJanela(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&dialogo, &escapeNaJanela);
        EXPECT_TRUE(dialogo.isVisible());
        EXPECT_TRUE(mensageiro.pedidos.empty());
        dialogo.cmdOK->click();
    });
    EXPECT_EQ(g.PrimeiraVez, 0);
}

// One OK case: a member pointer to the radio button to check, the TipoJogo it gives, and whether
// the second-player and time groups are visible after OK.
struct CasoTipo {
    QRadioButton* TfrmEscolhe::*radio;
    int tipo;
    bool jogador2Visivel;
    bool tempoVisivel;
};

// Names each parameter by its type number in the test output.
void PrintTo(const CasoTipo& caso, std::ostream* saida) {
    *saida << "Tipo" << caso.tipo;
}

class DialogoTipoJogoOK : public DialogoTipoJogo, public ::testing::WithParamInterface<CasoTipo> {};

// The time label and new-game menu get other values first, so the test sees OK reset the label to
// "0", enable the menu and start the clock at 1000 ms.
TEST_P(DialogoTipoJogoOK, OkDefineOTipoArrumaOPainelEIniciaORelogio) {
    const CasoTipo& caso = GetParam();
    cartela.tela.lblTempo = QStringLiteral("57");
    cartela.tela.mnNovo = false;
    int resultado = executa([&] {
        (dialogo.*caso.radio)->setChecked(true);
        // Enter presses OK, the default button.
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(&dialogo, &enter);
    });
    EXPECT_EQ(resultado, QDialog::Accepted);
    EXPECT_EQ(g.TipoJogo, caso.tipo);
    EXPECT_EQ(cartela.tela.grbJg2Visivel, caso.jogador2Visivel);
    EXPECT_EQ(cartela.tela.grpTempoVisivel, caso.tempoVisivel);
    EXPECT_EQ(cartela.tela.lblTempo, QStringLiteral("0"));
    EXPECT_TRUE(cartela.tela.mnNovo);
    EXPECT_EQ(g.PrimeiraVez, 0);
    EXPECT_EQ(visao.intervaloTempo, 1000);
    EXPECT_FALSE(dialogo.Sair);
    EXPECT_EQ(g.Suspenso, 0);
    EXPECT_TRUE(mensageiro.pedidos.empty());
}

INSTANTIATE_TEST_SUITE_P(Dialogos, DialogoTipoJogoOK,
                         ::testing::Values(CasoTipo{&TfrmEscolhe::rabSozinho, 3, false, true},
                                           CasoTipo{&TfrmEscolhe::rabHumano, 1, true, false},
                                           CasoTipo{&TfrmEscolhe::rabComputador, 2, true, true}));

} // namespace
