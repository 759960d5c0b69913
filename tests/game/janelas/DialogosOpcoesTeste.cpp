/*
 * Tests the preferences dialog TfrmOpcoes against a Globais and a RegrasCartela built in a
 * fixture, driving its controls with QTest the way a user would. Each test shows the dialog, which
 * loads the fields from g.Config and sets g.Suspenso. It then edits controls found by object name
 * and ends the dialog through OK, Cancel, Escape, Enter or the close box. The checks cover what
 * reached g.Config, the main-window labels held by the RegrasCartela, the redraw count and
 * g.NivelMudou. Parameterised suites cover the blank-name rule per game type and which fields each
 * type enables; plain loops cover the slider-to-interval and typed-level conversions.
 */
#include "game/janelas/Uopcoes.h"
#include "game/regras/UTraducoes.h"
#include "tests/game/janelas/DialogosApoio.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>
#include <ostream>

using namespace ludora;

namespace {

// View that only counts atualizaTela calls, so a test can tell whether ending the dialog redrew
// the board: OK must redraw at least once and Cancel never.
class VisaoPreferencias : public dialogos_apoio::VisaoNula {
public:
    void atualizaTela() override { ++redesenhos; }
    int redesenhos = 0;
};

class DialogoPreferencias : public ::testing::Test {
protected:
    // Members are built in declaration order (g, then visao, then cartela, then dialogo), and this
    // list relies on that: the RegrasCartela needs g and the view, and the dialog needs both. The
    // values set below are the baseline the tests compare against: names Ana and Bia, interval
    // 1000 (slider position 10), level 5, sound on, game type 2.
    DialogoPreferencias() : g(11), cartela(g, visao), dialogo(g, cartela, nullptr) {
        g.Config.NomeJog1.define(QStringLiteral("Ana"));
        g.Config.NomeJog2.define(QStringLiteral("Bia"));
        g.Config.Intervalo = 1000;
        g.Config.Dificuldade = 5;
        g.Config.SomLigado = 1;
        g.TipoJogo = 2;
        // What the main window's first activation copies into the fields.
        dialogo.carregaConfig(g.Config);
        // Puts the computer's name on the player-2 label, so cases where the label must not follow
        // the typed name can see it unchanged.
        cartela.tela.lblJogador2.texto = UTraducoes::Computador;
    }
    // The body runs while every member is still alive; the members are destroyed after it in
    // reverse order, dialogo first.
    ~DialogoPreferencias() override { dialogo.hide(); }

    // Replaces the level field's text as the user would type it.
    void digitaNivel(const QString& texto) {
        // Selecting everything and deleting it first makes the typed keys replace the old value
        // instead of adding to it.
        speDificuldade->selectAll();
        QTest::keyClick(speDificuldade, Qt::Key_Delete);
        QTest::keyClicks(speDificuldade, texto);
    }

    // Finds a child of the dialog by object name and widget type through the shared helper.
    template <typename Controle> Controle* controle(const char* nome) {
        return dialogos_apoio::controle<Controle>(dialogo, nome);
    }

    Globais g;
    VisaoPreferencias visao;
    RegrasCartela cartela;
    TfrmOpcoes dialogo;
    // The controls the user types into and clicks.
    QLineEdit* edtNomJog1 = controle<QLineEdit>("edtNomJog1");
    QLineEdit* edtNomJog2 = controle<QLineEdit>("edtNomJog2");
    QSlider* trbVelocidade = controle<QSlider>("trbVelocidade");
    QSpinBox* speDificuldade = controle<QSpinBox>("speDificuldade");
    QCheckBox* chkSom1 = controle<QCheckBox>("chkSom1");
    QPushButton* btnOK = controle<QPushButton>("btnOK");
    QPushButton* btnCancelar = controle<QPushButton>("btnCancelar");
};

// One blank-name case: the game type, what is typed into each name field, what g.Config should
// keep and what the player-2 label should read afterwards.
struct CasoNomes {
    const char* nome;
    int tipoJogo;
    QString digitado1, digitado2;
    QString guardado1, guardado2;
    QString rotulo2; // the main window's player-2 label afterwards
};

// Gives gtest the case's name to print wherever the parameter appears in a failure report.
void PrintTo(const CasoNomes& caso, std::ostream* saida) {
    *saida << caso.nome;
}

class DialogoPreferenciasNomes : public DialogoPreferencias,
                                 public ::testing::WithParamInterface<CasoNomes> {};

// OK closes the dialog and stores each name as typed. An empty or all-whitespace name is stored as
// the default Player 1 or Player 2, while the spaces around a real name are kept. Player 1's label
// always takes the stored name; player 2's label does so only in the cases that expect it.
TEST_P(DialogoPreferenciasNomes, OkGuardaOsNomesComARegraDoNomeEmBranco) {
    const CasoNomes& caso = GetParam();
    g.TipoJogo = caso.tipoJogo;
    dialogo.show();
    edtNomJog1->setText(caso.digitado1);
    edtNomJog2->setText(caso.digitado2);
    btnOK->click();

    EXPECT_FALSE(dialogo.isVisible());
    EXPECT_EQ(g.Config.NomeJog1.texto(), caso.guardado1);
    EXPECT_EQ(g.Config.NomeJog2.texto(), caso.guardado2);
    EXPECT_EQ(cartela.tela.lblJogador1.texto, caso.guardado1);
    EXPECT_EQ(cartela.tela.lblJogador2.texto, caso.rotulo2);
    EXPECT_GE(visao.redesenhos, 1);

    dialogo.show(); // the names come back from the settings
    EXPECT_EQ(dialogo.campos().nomeJogador1, caso.guardado1);
    EXPECT_EQ(dialogo.campos().nomeJogador2, caso.guardado2);
}

// Three spaces and an empty string both become defaults. A tab-and-space name in type 3 becomes
// Player 2 even though that field is disabled. In types 2 and 3 the label keeps Computer while the
// stored name still follows the rule.
INSTANTIATE_TEST_SUITE_P(
    Dialogos, DialogoPreferenciasNomes,
    ::testing::Values(
        CasoNomes{"NomesEmBranco", 1, QStringLiteral("   "), QString(), QStringLiteral("Player 1"),
                  QStringLiteral("Player 2"), QStringLiteral("Player 2")},
        CasoNomes{"BrancosEmVolta", 1, QStringLiteral("  Ann  "), QStringLiteral(" Bo "),
                  QStringLiteral("  Ann  "), QStringLiteral(" Bo "), QStringLiteral(" Bo ")},
        // Against the computer player 2's label keeps the computer's name.
        CasoNomes{"ContraOComputador", 2, QStringLiteral("Ann"), QStringLiteral("Bo"),
                  QStringLiteral("Ann"), QStringLiteral("Bo"), QStringLiteral("Computer")},
        // Alone, player 2's disabled field still gets the blank-name rule.
        CasoNomes{"SozinhoJogador2EmBranco", 3, QStringLiteral("Ann"), QStringLiteral("\t "),
                  QStringLiteral("Ann"), QStringLiteral("Player 2"), QStringLiteral("Computer")}));

// A name loaded from the settings is not cut to the 200-character typing limit: the 201-character
// name is shown and saved whole, while 205 typed keys leave only 200. After a shorter name is
// loaded, the next showing applies the limit to that field again.
TEST_F(DialogoPreferencias, DigitacaoParaEm200EUmNomeDe201DosAjustesEMantido) {
    g.TipoJogo = 1;
    const QString doArquivo(201, QChar(u'n')); // the settings field holds 201 characters
    g.Config.NomeJog1.define(doArquivo);
    dialogo.show();
    EXPECT_EQ(dialogo.campos().nomeJogador1.size(), 201);
    edtNomJog2->clear();
    QTest::keyClicks(edtNomJog2, QString(205, QChar(u't')));
    EXPECT_EQ(dialogo.campos().nomeJogador2.size(), 200);
    btnOK->click();
    EXPECT_TRUE(g.Config.NomeJog1.texto() == doArquivo);
    EXPECT_TRUE(g.Config.NomeJog2.texto() == QString(200, QChar(u't')));

    g.Config.NomeJog1.define(QStringLiteral("Ana")); // a shorter name: typing limit again
    dialogo.show();
    QTest::keyClicks(edtNomJog1, QString(205, QChar(u'a')));
    EXPECT_EQ(dialogo.campos().nomeJogador1.size(), 200);
}

struct CasoHabilitacao {
    int tipoJogo;
    bool jogador2;
    bool nivel;
};

void PrintTo(const CasoHabilitacao& caso, std::ostream* saida) {
    *saida << "Tipo" << caso.tipoJogo;
}

class DialogoPreferenciasHabilitacao : public DialogoPreferencias,
                                       public ::testing::WithParamInterface<CasoHabilitacao> {};

TEST_P(DialogoPreferenciasHabilitacao, CamposSaoHabilitadosPeloTipoDeJogo) {
    const CasoHabilitacao& caso = GetParam();
    // A previous showing for another type must not leave its state behind.
    g.TipoJogo = caso.tipoJogo == 2 ? 1 : 2;
    dialogo.show();
    dialogo.reject();
    g.TipoJogo = caso.tipoJogo;
    dialogo.show();
    EXPECT_EQ(edtNomJog2->isEnabled(), caso.jogador2);
    EXPECT_EQ(controle<QLabel>("lblJogador2")->isEnabled(), caso.jogador2);
    EXPECT_EQ(speDificuldade->isEnabled(), caso.nivel);
    EXPECT_EQ(controle<QLabel>("lblDificuldade")->isEnabled(), caso.nivel);
    EXPECT_TRUE(edtNomJog1->isEnabled());
    EXPECT_TRUE(trbVelocidade->isEnabled());
    EXPECT_TRUE(chkSom1->isEnabled());
}

// Type 1 enables player 2's name and disables the level, type 2 does the reverse, and type 3
// disables both. Player 1's name, the speed and the sound stay enabled in every type.
INSTANTIATE_TEST_SUITE_P(Dialogos, DialogoPreferenciasHabilitacao,
                         ::testing::Values(CasoHabilitacao{1, true, false},
                                           CasoHabilitacao{2, false, true},
                                           CasoHabilitacao{3, false, false}));

// The cases bear out that the slider position is the interval divided by 100 with the remainder
// dropped, held to 1..50, and that OK stores position times 100. For example, 1050 gives 10 and
// stores 1000, 50 gives 1 and stores 100, and 9999 gives 50 and stores 5000.
TEST_F(DialogoPreferencias, BarraDeslizanteDaOIntervalo) {
    struct Caso {
        int intervalo;
        int posicao;
        int guardado;
    };
    for (Caso caso : {Caso{1050, 10, 1000}, Caso{50, 1, 100}, Caso{100, 1, 100},
                      Caso{5000, 50, 5000}, Caso{9999, 50, 5000}}) {
        // Loads a copy so that only the interval differs from the fixture's settings; g.Config
        // itself changes only when OK is clicked.
        TConfig config = g.Config;
        config.Intervalo = caso.intervalo;
        dialogo.carregaConfig(config);
        EXPECT_EQ(dialogo.campos().velocidade, caso.posicao) << caso.intervalo;
        dialogo.show();
        btnOK->click();
        EXPECT_EQ(g.Config.Intervalo, caso.guardado) << caso.intervalo;
    }
}

// The stored level is held to 0..20: text that is not a number, a negative number or an empty
// field is stored as 0, and 35 or a number too long for an int is stored as 20.
TEST_F(DialogoPreferencias, NivelDigitadoETrazidoParaAFaixa) {
    struct Caso {
        const char* digitado;
        int guardado;
    };
    for (Caso caso : {Caso{"35", 20}, Caso{"abc", 0}, Caso{"-4", 0}, Caso{"7", 7},
                      Caso{"99999999999", 20}, Caso{"", 0}}) {
        dialogo.show();
        digitaNivel(QString::fromLatin1(caso.digitado));
        // Checks that the raw typed text reached the field before Enter confirms it.
        EXPECT_EQ(speDificuldade->text(), QString::fromLatin1(caso.digitado));
        // Enter in the field confirms the dialog.
        QTest::keyClick(speDificuldade, Qt::Key_Return);
        EXPECT_FALSE(dialogo.isVisible()) << caso.digitado;
        EXPECT_EQ(g.Config.Dificuldade, caso.guardado) << caso.digitado;
        // Each showing clears NivelMudou and replacing the level text sets it again, so the flag
        // is true after every pass.
        EXPECT_TRUE(g.NivelMudou);
    }
}

// NivelMudou is cleared at each showing and set by any change of the level field, even one undone
// before OK or one that Cancel throws away. Editing the name or the speed leaves it alone.
TEST_F(DialogoPreferencias, IndicadorDoNivelSegueCadaMudancaDoCampo) {
    g.NivelMudou = true; // as the first activation's copy leaves it
    dialogo.show();
    EXPECT_FALSE(g.NivelMudou);
    edtNomJog1->setText(QStringLiteral("Other"));
    trbVelocidade->setValue(30);
    EXPECT_FALSE(g.NivelMudou);

    // Changed and set back to the old value: still a change.
    QTest::keyClick(speDificuldade, Qt::Key_Up);
    // Up from the loaded 5 gives 6.
    EXPECT_EQ(dialogo.campos().nivel, 6);
    EXPECT_TRUE(g.NivelMudou);
    QTest::keyClick(speDificuldade, Qt::Key_Down);
    btnOK->click();
    EXPECT_TRUE(g.NivelMudou);
    // Up then Down lands back on 5, so the stored level is unchanged while the flag stays set.
    EXPECT_EQ(g.Config.Dificuldade, 5);

    // A change the user then cancels is still reported to the caller.
    dialogo.show();
    EXPECT_FALSE(g.NivelMudou);
    speDificuldade->setValue(9);
    btnCancelar->click();
    EXPECT_TRUE(g.NivelMudou);
    EXPECT_EQ(g.Config.Dificuldade, 5);
}

TEST_F(DialogoPreferencias, CancelarNaoGuardaNadaEMantemOsCampos) {
    dialogo.show();
    // g.Suspenso stays 1 for as long as the dialog is open.
    EXPECT_EQ(g.Suspenso, 1);
    edtNomJog1->setText(QStringLiteral("Zed"));
    trbVelocidade->setValue(3);
    chkSom1->setChecked(false);
    speDificuldade->setValue(12);
    // Escape answers Cancel.
    QTest::keyClick(edtNomJog1, Qt::Key_Escape);
    EXPECT_FALSE(dialogo.isVisible());
    EXPECT_EQ(g.Suspenso, 0);

    // Cancel writes nothing to g.Config and asks for no redraw.
    EXPECT_EQ(g.Config.NomeJog1.texto(), QStringLiteral("Ana"));
    EXPECT_EQ(g.Config.Intervalo, 1000);
    EXPECT_EQ(g.Config.SomLigado, 1);
    EXPECT_EQ(g.Config.Dificuldade, 5);
    EXPECT_EQ(visao.redesenhos, 0);

    // On the next showing the name comes back from g.Config, but the speed, sound and level keep
    // what was left in the cancelled fields. OK then stores slider position 3 as interval 300.
    dialogo.show();
    const TfrmOpcoes::Campos campos = dialogo.campos();
    EXPECT_EQ(campos.nomeJogador1, QStringLiteral("Ana"));
    EXPECT_EQ(campos.velocidade, 3);
    EXPECT_FALSE(campos.som);
    EXPECT_EQ(campos.nivel, 12);
    btnOK->click(); // a later OK stores what was left
    EXPECT_EQ(g.Config.Intervalo, 300);
    EXPECT_EQ(g.Config.SomLigado, 0);
    EXPECT_EQ(g.Config.Dificuldade, 12);
}

// Every way of closing, the close box as well as OK, brings g.Suspenso back to 0.
TEST_F(DialogoPreferencias, SuspensoEnquantoAbertoDeQualquerModoQueFeche) {
    dialogo.show();
    EXPECT_EQ(g.Suspenso, 1);
    dialogo.close(); // the close box
    EXPECT_EQ(g.Suspenso, 0);
    dialogo.show();
    btnOK->click();
    EXPECT_EQ(g.Suspenso, 0);
}

} // namespace
