/*
 * Tests the editor main window's paging between the deck page and the card-pair pages. It also
 * covers which card image is current and has the focus, the arrow keys with editing off and on,
 * unreadable pictures, the text box limit and the help window. Each test goes through the editor
 * fixture, which can create set folders and open them.
 */
#include "editor/modelo/uRecursos.h"
#include "platform/janelas/JanelaAjuda.h"
#include "tests/editor/janelas/Bancada.h"
#include "tests/editor/modelo/Amostras.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>

namespace {

using bancada::EditorTeste;

class PaginasJanela : public EditorTeste {};

TEST_F(PaginasJanela, ComecaNaPaginaDoBaralhoComAEdicaoDesligada) {
    auto& w = janela();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Quillon Memory Game Deckwright"));
    EXPECT_EQ(w.centralWidget()->size(), QSize(297, 247));
    EXPECT_FALSE(w.PrimeiraAtivacao);
    EXPECT_TRUE(g.DirConjunto.isEmpty());
    EXPECT_EQ(g.DirEd, programa.caminho() + QStringLiteral("/Ed/"));
    // On the deck page only the right image is shown, labelled "Deck", so it is the current image
    // while the left image and its label stay hidden.
    EXPECT_EQ(w.ImagemAtual, w.DBImage2);
    EXPECT_FALSE(w.DBImage1->isVisible());
    EXPECT_FALSE(w.Label2->isVisible());
    EXPECT_EQ(w.Label3->text(), QStringLiteral("Deck"));
    EXPECT_TRUE(mostraBranco(w.DBImage2));
    EXPECT_FALSE(w.edicaoHabilitada());
    EXPECT_FALSE(w.DBImage2->isEnabled());
    EXPECT_FALSE(w.mnSalvar->isEnabled());
    EXPECT_FALSE(w.mnEditar->menuAction()->isEnabled());
    EXPECT_TRUE(w.btnAbrir->isEnabled());
    EXPECT_FALSE(w.btnColar->isEnabled());
    EXPECT_FALSE(w.mnColar->isEnabled());
}

TEST_F(PaginasJanela, PaginaDoParMostraSeusNumerosEFigurasRegistradas) {
    QString pasta = criaConjunto(QStringLiteral("A"), 1, 40);
    abre(QStringLiteral("A"));
    // A registered picture whose file is missing shows blank on page 13, 14, with no message
    // expected here.
    g.ConjuntoEditado.Elementos[14].Imagem = pasta + QStringLiteral("/nao-existe.bmp");

    // Seven steps from the deck page go 1,2 then 3,4 and on up to 13,14.
    proximas(7);

    auto& w = janela();
    EXPECT_EQ(w.pagina(), (deckwright::Pagina{13, 14}));
    EXPECT_TRUE(w.Label2->isVisible());
    EXPECT_EQ(w.Label2->text(), QStringLiteral("13"));
    EXPECT_EQ(w.Label3->text(), QStringLiteral("14"));
    EXPECT_TRUE(w.DBImage1->isVisible());
    EXPECT_EQ(rgb(w.DBImage1->imagem()), arquivo(pasta + QStringLiteral("/C13.bmp")));
    EXPECT_TRUE(mostraBranco(w.DBImage2));
}

TEST_F(PaginasJanela, ImagemAtualSegueOFocoDuranteAEdicao) {
    criaConjunto(QStringLiteral("A"), 0, 20);
    abre(QStringLiteral("A"));
    auto& w = janela();
    EXPECT_EQ(w.ImagemAtual, w.DBImage2);
    EXPECT_TRUE(w.DBImage2->hasFocus());
    // Bevel1 marks the current image: at 104, 38 around the right one, at 8, 39 around the left.
    EXPECT_EQ(w.Bevel1->pos(), QPoint(104, 38));

    w.btnProximoClick();
    EXPECT_TRUE(w.DBImage1->hasFocus());
    EXPECT_EQ(w.ImagemAtual, w.DBImage1);
    EXPECT_EQ(w.Bevel1->pos(), QPoint(8, 39));

    QTest::mouseClick(w.DBImage2, Qt::LeftButton);
    EXPECT_EQ(w.ImagemAtual, w.DBImage2);
    EXPECT_EQ(w.Bevel1->pos(), QPoint(104, 38));

    w.btnProximoClick();
    EXPECT_EQ(w.ImagemAtual, w.DBImage1);

    // Two steps back from 3,4 pass 1,2 and reach the deck page, where the right image is current
    // again.
    w.btnAnteriorClick();
    w.btnAnteriorClick();
    EXPECT_EQ(w.pagina(), deckwright::PaginaBaralho);
    EXPECT_EQ(w.ImagemAtual, w.DBImage2);
    EXPECT_TRUE(mensageiro.pedidos.empty());
}

TEST_F(PaginasJanela, SetasPaginamTambemComAEdicaoDesligadaEDaCaixaDeTexto) {
    auto& w = janela();
    // With editing off, arrows still page and modifiers don't stop them. Left from the deck page
    // wraps to the last pair 39,40, while Up and Down do nothing.
    tecla(Qt::Key_Right);
    EXPECT_EQ(w.pagina(), (deckwright::Pagina{1, 2}));
    EXPECT_EQ(w.Label2->text(), QStringLiteral("1"));
    EXPECT_TRUE(mostraBranco(w.DBImage1));
    // With editing off, paging gives the left card no focus.
    EXPECT_FALSE(w.DBImage1->hasFocus());
    tecla(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(w.pagina(), (deckwright::Pagina{3, 4}));
    tecla(Qt::Key_Left, Qt::ControlModifier);
    tecla(Qt::Key_Left);
    EXPECT_EQ(w.pagina(), deckwright::PaginaBaralho);
    tecla(Qt::Key_Left);
    EXPECT_EQ(w.pagina(), (deckwright::Pagina{39, 40}));
    tecla(Qt::Key_Up);
    tecla(Qt::Key_Down);
    EXPECT_EQ(w.pagina(), (deckwright::Pagina{39, 40}));
    EXPECT_FALSE(w.edicaoHabilitada());

    // With editing on, an arrow typed in the text box pages once and the left card is current.
    novo(QStringLiteral("Novo"));
    w.memTexto->setFocus();
    ASSERT_TRUE(w.memTexto->hasFocus());
    // An arrow typed in the text box pages once, not twice, and moves the focus to the left card.
    tecla(Qt::Key_Right);
    EXPECT_EQ(w.pagina(), (deckwright::Pagina{1, 2}));
    EXPECT_TRUE(w.DBImage1->hasFocus());
    EXPECT_EQ(w.ImagemAtual, w.DBImage1);
    tecla(Qt::Key_Right);
    EXPECT_EQ(w.pagina(), (deckwright::Pagina{3, 4}));
    EXPECT_TRUE(mensageiro.pedidos.empty());
}

// The arrow still reaches the box after paging has given the focus to a card.
TEST_F(PaginasJanela, CaixaSemFocoNaoDesenhaOCursorDepoisDePaginar) {
    auto& w = janela();
    novo(QStringLiteral("Novo"));
    // The viewport's drawing is grabbed so caret and no-caret states can be compared pixel by
    // pixel.
    auto desenho = [&w] { return w.memTexto->viewport()->grab().toImage(); };
    w.memTexto->setFocus();
    QTest::keyClicks(w.memTexto, QStringLiteral("Sol"));
    const QImage comCursor = desenho();
    w.DBImage2->setFocus();
    const QImage semCursor = desenho();
    // If typing draws no visible caret, the later comparison would prove nothing, so the test
    // stops here.
    ASSERT_TRUE(comCursor != semCursor) << "the caret does not show in the drawing";

    w.memTexto->setFocus();
    tecla(Qt::Key_Right);
    ASSERT_TRUE(w.DBImage1->hasFocus());
    EXPECT_TRUE(desenho() == semCursor) << "a caret is drawn in the box without the focus";
}

TEST_F(PaginasJanela, FiguraIlegivelEAvisadaDepoisDeOsRotulosSeremPostos) {
    QString pasta = criaConjunto(QStringLiteral("A"), 0, 20);
    // The second step reaches page 3,4, whose C03.bmp is not a bitmap, and the third ends on 5,6.
    // Exactly one error message must name the file, and the labels must show the final page.
    programa.escreve(QStringLiteral("Ed/A/C03.bmp"), "no bitmap");
    abre(QStringLiteral("A"));
    mensageiro.limpa();

    proximas(3);

    ASSERT_EQ(mensageiro.pedidos.size(), 1u);
    EXPECT_EQ(mensageiro.pedidos[0].icone, plataforma::Icone::Erro);
    EXPECT_TRUE(mensageiro.pedidos[0].texto.contains(QStringLiteral("C03.bmp")));
    EXPECT_EQ(janela().Label2->text(), QStringLiteral("5"));
    EXPECT_EQ(janela().Label3->text(), QStringLiteral("6"));
}

TEST_F(PaginasJanela, CaixaDeTextoGuardaNoMaximo300Caracteres) {
    novo(QStringLiteral("Novo"));
    QPlainTextEdit* caixa = janela().memTexto;
    // The box holds 300 characters, so of 100 b only 50 fit after 250 a, and a further c is not
    // added.
    caixa->insertPlainText(QString(250, u'a'));
    caixa->insertPlainText(QString(100, u'b'));
    EXPECT_EQ(caixa->toPlainText(), QString(250, u'a') + QString(50, u'b'));
    caixa->insertPlainText(QStringLiteral("c"));
    EXPECT_EQ(caixa->toPlainText().size(), 300);
}

TEST_F(PaginasJanela, AjudaMostraOArquivoDeAjudaDoEditor) {
    // The help file under Help is written as HTML, and the window must show its heading text.
    programa.escreve(QStringLiteral("Help/DARIZEDIVER.HLP"),
                     "<html><body><h1>Deckwright help</h1></body></html>");
    janela().mnTopicosClick();
    EXPECT_TRUE(janela().janelaAjuda->isVisible());
    EXPECT_TRUE(janela().janelaAjuda->textoMostrado().contains(QStringLiteral("Deckwright help")));
    janela().janelaAjuda->close();
}

} // namespace
