#include "platform/janelas/JanelaAjuda.h"
#include "tests/apoio/JanelaSemDono.h"
#include "tests/editor/janelas/Bancada.h"

#include "platform/janelas/Janela.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <optional>

namespace {

class MolduraJanela : public bancada::EditorTeste {};

// The title-bar buttons each window asks the window system for: none, the close box, close
// and minimise, or all three for the sizeable properties dialog; never a maximise button on
// a window of fixed size.
TEST_F(MolduraJanela, CadaJanelaPedeExatamenteOsBotoesDaSuaBarraDeTitulo) {
    struct Caso {
        QWidget* janela;
        Qt::WindowType tipo;
        bool fechar, minimizar, maximizar;
    };
    const Caso casos[] = {
        {&janela(), Qt::Window, true, true, false},
        {&j->frmCadastro, Qt::Dialog, false, false, false},
        {&j->fPropriedades, Qt::Dialog, true, true, true},
        {&j->frmImportaArqs, Qt::Dialog, true, false, false},
        {&j->frmImporta, Qt::Dialog, true, true, false},
        {&j->frmErroImporta, Qt::Dialog, false, false, false},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.janela->windowTitle().toStdString());
        const Qt::WindowFlags flags = caso.janela->windowFlags();
        EXPECT_EQ(caso.janela->windowType(), caso.tipo);
        // Only the buttons named: the window system adds no others of its own choice.
        EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
        EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
        EXPECT_EQ(flags.testFlag(Qt::WindowCloseButtonHint), caso.fechar);
        EXPECT_EQ(flags.testFlag(Qt::WindowMinimizeButtonHint), caso.minimizar);
        EXPECT_EQ(flags.testFlag(Qt::WindowMaximizeButtonHint), caso.maximizar);
        EXPECT_FALSE(flags.testFlag(Qt::WindowContextHelpButtonHint));
    }
}

// Every button of the OK and Cancel kinds shows the project's glyphs.
TEST_F(MolduraJanela, BotoesOkECancelarMostramOsGlifosDoProjeto) {
    const QImage ok = plataforma::iconeOk().pixmap(16).toImage();
    const QImage cancelar = plataforma::iconeCancelar().pixmap(16).toImage();
    const std::pair<QPushButton*, const QImage*> casos[] = {
        {j->frmCadastro.cmdOK, &ok},          {j->frmCadastro.cmdCancelar, &cancelar},
        {j->frmImporta.cmdOK, &ok},           {j->frmImporta.cmdCancelar, &cancelar},
        {j->fPropriedades.BitBtn1, &ok},      {j->fPropriedades.BitBtn2, &cancelar},
        {j->frmImportaArqs.btnImportar, &ok}, {j->frmImportaArqs.btnCancelar, &cancelar},
        {j->frmErroImporta.btnOK, &ok},
    };
    for (const auto& [botao, glifo] : casos) {
        SCOPED_TRACE(
            (botao->window()->windowTitle() + QStringLiteral(" / ") + botao->text()).toStdString());
        EXPECT_EQ(botao->icon().pixmap(16).toImage(), *glifo);
    }
}

// Every label of the editor's windows shows a text set into it as it is, never as markup.
TEST_F(MolduraJanela, TodoRotuloMostraOTextoComoE) {
    const QString marcado = QStringLiteral("<b>X</b>");
    int vistos = 0;
    for (QWidget* w :
         std::initializer_list<QWidget*>{&janela(), &j->frmCadastro, &j->fPropriedades,
                                         &j->frmImportaArqs, &j->frmImporta, &j->frmErroImporta}) {
        for (QLabel* rotulo : w->findChildren<QLabel*>()) {
            SCOPED_TRACE((w->windowTitle() + QStringLiteral(" / ") + rotulo->text()).toStdString());
            ++vistos;
            rotulo->setText(marcado);
            rotulo->adjustSize();
            EXPECT_GE(rotulo->sizeHint().width(), rotulo->fontMetrics().horizontalAdvance(marcado));
        }
    }
    EXPECT_GE(vistos, 9);
}

// Each window opens at its place, frame included, the same at every showing: New set at
// 298, 201, Open set at 268, 129, Properties centred on the screen, Import files and Import
// errors centred over the editor window, which stands at 307, 205.
TEST_F(MolduraJanela, CadaJanelaAbreNoSeuLugarEmTodaExibicao) {
    EXPECT_EQ(janela().frameGeometry().topLeft(), QPoint(307, 205));
    EXPECT_NE(janela().frameGeometry(), janela().geometry());
    const QRect tela = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect dono = janela().frameGeometry();
    struct Caso {
        QDialog* dialogo;
        std::optional<QPoint> canto;
        QRect centro;
    };
    const Caso casos[] = {
        {&j->frmCadastro, QPoint(298, 201), {}},  {&j->frmImporta, QPoint(268, 129), {}},
        {&j->fPropriedades, std::nullopt, tela},  {&j->frmImportaArqs, std::nullopt, dono},
        {&j->frmErroImporta, std::nullopt, dono},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.dialogo->windowTitle().toStdString());
        for (int vez = 1; vez <= 3; ++vez) {
            SCOPED_TRACE(vez);
            caso.dialogo->show();
            QCoreApplication::processEvents();
            const QRect moldura = caso.dialogo->frameGeometry();
            caso.dialogo->hide();
            QCoreApplication::processEvents();
            if (caso.canto) {
                EXPECT_EQ(moldura.topLeft(), *caso.canto);
            } else {
                EXPECT_LE(std::abs(moldura.center().x() - caso.centro.center().x()), 1);
                EXPECT_LE(std::abs(moldura.center().y() - caso.centro.center().y()), 1);
            }
        }
    }
}

// The properties dialog's size is that of its whole frame, title bar and borders included;
// the others give their client areas. A size the user leaves stays for the next showing.
TEST_F(MolduraJanela, MolduraDasPropriedadesTem202Por162) {
    deckwright::TfPropriedades& d = j->fPropriedades;
    d.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(d.frameGeometry().size(), QSize(202, 162));
    EXPECT_NE(d.frameGeometry(), d.geometry());
    EXPECT_LE(d.BitBtn2->geometry().bottom(), d.height());
    d.resize(d.width() + 40, d.height() + 30);
    const QSize deixado = d.size();
    d.hide();
    d.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(d.size(), deixado);
    d.hide();

    EXPECT_EQ(j->frmImporta.size(), QSize(238, 245));
}

// The Import errors dialog has only its OK button: Escape leaves it open.
TEST_F(MolduraJanela, EscapeNaoFechaOsErrosDeImportacao) {
    bool aberta = false;
    roteiro.passo([&](QDialog*) {
        deckwright::TfrmErroImporta& d = j->frmErroImporta;
        QTest::keyClick(d.memErros, Qt::Key_Escape);
        d.btnOK->setFocus();
        QTest::keyClick(d.btnOK, Qt::Key_Escape);
        aberta = d.isVisible();
        d.btnOK->click();
    });
    EXPECT_EQ(j->frmErroImporta.exec(), QDialog::Accepted);
    EXPECT_TRUE(aberta);
}

// The help window is a window of its own, as a separate help viewer would be, and the
// editor's one help window ends with the editor.
TEST_F(MolduraJanela, JanelaDeAjudaSemDonoQueAcabaComOEditor) {
    programa.escreve(QStringLiteral("Help/DARIZEDIVER.HLP"), "<p>Deckwright help</p>");
    janela().mnTopicosClick();
    QPointer<plataforma::JanelaAjuda> ajuda = janela().janelaAjuda.get();
    ASSERT_TRUE(ajuda);
    EXPECT_TRUE(apoio::janelaSemDono(ajuda));

    j.reset();
    EXPECT_TRUE(ajuda.isNull());
}

} // namespace
