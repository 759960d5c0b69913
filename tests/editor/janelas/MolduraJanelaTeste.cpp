#include "platform/janelas/JanelaAjuda.h"
#include "tests/apoio/JanelaSemDono.h"
#include "tests/editor/janelas/Bancada.h"

#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace {

class MolduraJanela : public bancada::EditorTeste {};

// The title-bar buttons each window asks the window system for: none, the close box, close
// and minimise, or all three for the sizeable properties dialog; never a maximise button on
// a window of fixed size.
TEST_F(MolduraJanela, EachWindowAsksForExactlyItsTitleBarButtons) {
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

// The Import errors dialog has only its OK button: Escape leaves it open.
TEST_F(MolduraJanela, EscapeDoesNotCloseTheImportErrors) {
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
TEST_F(MolduraJanela, HelpWindowHasNoOwnerAndEndsWithTheEditor) {
    programa.escreve(QStringLiteral("Help/DARIZEDIVER.HLP"), "<p>Deckwright help</p>");
    janela().mnTopicosClick();
    QPointer<plataforma::JanelaAjuda> ajuda = janela().janelaAjuda.get();
    ASSERT_TRUE(ajuda);
    EXPECT_TRUE(apoio::janelaSemDono(ajuda));

    j.reset();
    EXPECT_TRUE(ajuda.isNull());
}

} // namespace
