#include "game/janelas/UImporta.h"
#include "game/janelas/Uescolhe.h"
#include "game/janelas/Uopcoes.h"
#include "tests/apoio/MensageiroTeste.h"
#include "tests/game/janelas/DialogosApoio.h"

#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace ludora;

namespace {

class MolduraDosDialogos : public ::testing::Test {
protected:
    MolduraDosDialogos()
        : g(3), cartela(g, visao), escolhe(g, cartela, mensageiro, nullptr),
          opcoes(g, cartela, nullptr), importa(g, mensageiro, nullptr) {}

    Globais g;
    dialogos_apoio::VisaoNula visao;
    RegrasCartela cartela;
    apoio::MensageiroTeste mensageiro;
    TfrmEscolhe escolhe;
    TfrmOpcoes opcoes;
    TfrmImporta importa;
};

// A window manager may offer a minimise button that a dialog does not have. Such a dialog
// comes straight back, without a new showing; one with a minimise box stays minimised.
TEST_F(MolduraDosDialogos, SoQuemTemOBotaoDeMinimizarFicaMinimizado) {
    struct Caso {
        QDialog* dialogo;
        QPushButton* fecha;
        bool minimizavel;
    };
    const Caso casos[] = {
        {&escolhe, escolhe.cmdOK, false},
        {&opcoes, dialogos_apoio::controle<QPushButton>(opcoes, "btnCancelar"), false},
        {&importa, importa.cmdCancelar, true},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.dialogo->windowTitle().toStdString());
        bool minimizado = false;
        bool visivel = false;
        dialogos_apoio::executaModal(*caso.dialogo, [&] {
            g.NivelMudou = true; // each showing of the Preferences clears it
            caso.dialogo->showMinimized();
            QTest::qWait(50);
            minimizado = caso.dialogo->isMinimized();
            visivel = caso.dialogo->isVisible();
            caso.dialogo->showNormal();
            caso.fecha->click();
        });
        EXPECT_EQ(minimizado, caso.minimizavel);
        EXPECT_TRUE(visivel);
        EXPECT_TRUE(g.NivelMudou);
    }
}

} // namespace
