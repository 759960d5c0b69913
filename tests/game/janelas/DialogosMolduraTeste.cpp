#include "game/janelas/UImporta.h"
#include "game/janelas/Uescolhe.h"
#include "game/janelas/Uopcoes.h"
#include "tests/apoio/MensageiroTeste.h"
#include "tests/apoio/PastaTemporaria.h"
#include "tests/game/janelas/DialogosApoio.h"

#include "platform/janelas/Janela.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

using namespace ludora;

namespace {

class MolduraDosDialogos : public ::testing::Test {
protected:
    MolduraDosDialogos()
        : g(3), cartela(g, visao), escolhe(g, cartela, mensageiro, nullptr),
          opcoes(g, cartela, nullptr), importa(g, mensageiro, nullptr) {
        // The choose-set dialog lists the sets folder; an empty one of the test's own, so
        // that nothing is read or written where the test was started.
        g.DirEd = ed.caminho() + QStringLiteral("/");
    }

    apoio::PastaTemporaria ed;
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
        QWindow::Visibility visibilidade = QWindow::Hidden;
        dialogos_apoio::executaModal(*caso.dialogo, [&] {
            g.NivelMudou = true; // each showing of the Preferences clears it
            caso.dialogo->showMinimized();
            QTest::qWait(50);
            minimizado = caso.dialogo->isMinimized();
            // What the window system is told: a minimised window counts as visible for Qt.
            visibilidade = caso.dialogo->windowHandle()->visibility();
            caso.dialogo->showNormal();
            caso.fecha->click();
        });
        EXPECT_EQ(minimizado, caso.minimizavel);
        EXPECT_EQ(visibilidade, caso.minimizavel ? QWindow::Minimized : QWindow::Windowed);
        EXPECT_TRUE(g.NivelMudou);
    }
}

// The buttons of the OK and Cancel kinds show the project's glyphs, the same as the
// programs' style gives Qt's own dialogs.
TEST_F(MolduraDosDialogos, BotoesOkECancelarMostramOsGlifosDoProjeto) {
    const QImage ok = plataforma::iconeOk().pixmap(16).toImage();
    const QImage cancelar = plataforma::iconeCancelar().pixmap(16).toImage();
    ASSERT_FALSE(ok.isNull());
    ASSERT_FALSE(cancelar.isNull());
    const std::pair<QPushButton*, const QImage*> casos[] = {
        {escolhe.cmdOK, &ok},
        {dialogos_apoio::controle<QPushButton>(opcoes, "btnOK"), &ok},
        {dialogos_apoio::controle<QPushButton>(opcoes, "btnCancelar"), &cancelar},
        {importa.cmdOK, &ok},
        {importa.cmdCancelar, &cancelar},
    };
    for (const auto& [botao, glifo] : casos) {
        SCOPED_TRACE(botao->text().toStdString());
        EXPECT_EQ(botao->icon().pixmap(16).toImage(), *glifo);
    }
}

// Each dialog opens at its place, frame included, and at the same place at every showing:
// the game-type and Preferences dialogs centred on the screen, the choose-set dialog at
// 334, 239.
TEST_F(MolduraDosDialogos, CadaDialogoAbreNoSeuLugarEmTodaExibicao) {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    struct Caso {
        QDialog* dialogo;
        std::optional<QPoint> canto; // none: centred on the screen
    };
    const Caso casos[] = {
        {&escolhe, std::nullopt}, {&opcoes, std::nullopt}, {&importa, QPoint(334, 239)}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.dialogo->windowTitle().toStdString());
        caso.dialogo->move(5, 5); // wherever it was left: the showing puts it back
        for (int vez = 1; vez <= 3; ++vez) {
            caso.dialogo->show();
            QCoreApplication::processEvents();
            const QRect moldura = caso.dialogo->frameGeometry();
            caso.dialogo->hide();
            QCoreApplication::processEvents();
            SCOPED_TRACE(vez);
            // The frame around the client, as the window system reports it.
            EXPECT_NE(moldura, caso.dialogo->geometry());
            if (caso.canto) {
                EXPECT_EQ(moldura.topLeft(), *caso.canto);
            } else {
                EXPECT_LE(std::abs(moldura.center().x() - area.center().x()), 1);
                EXPECT_LE(std::abs(moldura.center().y() - area.center().y()), 1);
            }
        }
    }
}

} // namespace
