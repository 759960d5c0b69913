/*
 * Checks by pixel how a card widget paints itself. The fixture puts one 82-by-82 card on a
 * 200-by-200 parent, shows the parent and waits for it to appear. Each test then grabs the card
 * into an image and compares single pixels with roles from the card's own palette. One test reads
 * the bevel and the white face with no focus. The other gives the card an oversized red picture
 * and focus, then reads the focus frame LarguraBorda pixels in from each edge.
 */
#include "platform/janelas/ImagemCarta.h"

#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

using plataforma::ImagemCarta;

namespace {

// One card of the game's size on a shown parent.
class CartaNaJanela : public ::testing::Test {
protected:
    // The card is a child of janela, so Qt deletes it with janela and the raw pointer needs no
    // delete.
    CartaNaJanela() : carta(new ImagemCarta(ImagemCarta::Modo::Centrado, &janela)) {
        janela.resize(200, 200);
        carta->setGeometry(50, 50, 82, 82);
        janela.show();
        // Grabs only show what was really painted once the parent is on screen; a slow expose is
        // recorded but the test still runs.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&janela));
    }

    // Expectations come from whatever palette the platform style gave the card, not from fixed
    // colours.
    QRgb cor(QPalette::ColorRole papel) const { return carta->palette().color(papel).rgb(); }
    static QRgb pixel(const QImage& imagem, int x, int y) { return imagem.pixel(x, y); }

    // janela is declared before carta, so it is built before the constructor passes &janela as the
    // card's parent.
    QWidget janela;
    ImagemCarta* carta;
};

TEST_F(CartaNaJanela, CartaDoJogoTemBordaAfundadaEmVoltaDaFaceBranca) {
    // If the two bevel colours coincided, a swapped bevel would still pass, so such a palette
    // stops the test.
    ASSERT_NE(cor(QPalette::Dark), cor(QPalette::Light));
    ASSERT_NE(cor(QPalette::Shadow), cor(QPalette::Midlight));
    // Clearing focus keeps the focus frame out of the pixels read below.
    carta->clearFocus();
    ASSERT_FALSE(carta->hasFocus());
    const QImage imagem = carta->grab().toImage();
    // Outer bevel: shadow colour above and left, light colour below and right.
    EXPECT_EQ(pixel(imagem, 40, 0), cor(QPalette::Dark));
    EXPECT_EQ(pixel(imagem, 0, 40), cor(QPalette::Dark));
    // Column and row 81 are the last of the 82-pixel card.
    EXPECT_EQ(pixel(imagem, 40, 81), cor(QPalette::Light));
    EXPECT_EQ(pixel(imagem, 81, 40), cor(QPalette::Light));
    // Inner bevel: darkest above and left, mid-light below and right.
    EXPECT_EQ(pixel(imagem, 40, 1), cor(QPalette::Shadow));
    EXPECT_EQ(pixel(imagem, 1, 40), cor(QPalette::Shadow));
    EXPECT_EQ(pixel(imagem, 40, 80), cor(QPalette::Midlight));
    EXPECT_EQ(pixel(imagem, 80, 40), cor(QPalette::Midlight));
    // With no picture defined, the face is white; (2,2) is its first pixel inside both bevels.
    EXPECT_EQ(pixel(imagem, 2, 2), QColor(Qt::white).rgb());
    EXPECT_EQ(pixel(imagem, 40, 40), QColor(Qt::white).rgb());
}

TEST_F(CartaNaJanela, MolduraDoFocoFicaDentroDaBordaSobreAFigura) {
    QImage vermelha(87, 89, QImage::Format_RGB32); // larger than the card: clipped
    vermelha.fill(Qt::red);
    carta->defineImagem(vermelha);
    carta->setFocus();
    ASSERT_TRUE(carta->hasFocus());
    const QImage imagem = carta->grab().toImage();
    const QRgb moldura = cor(QPalette::WindowText);
    // With border width b, pixel b is the first one past the border from the top or left, and 81 -
    // b the first from the bottom or right.
    constexpr int b = ImagemCarta::LarguraBorda;
    EXPECT_EQ(pixel(imagem, b, 40), moldura);
    EXPECT_EQ(pixel(imagem, 40, b), moldura);
    EXPECT_EQ(pixel(imagem, 81 - b, 40), moldura);
    EXPECT_EQ(pixel(imagem, 40, 81 - b), moldura);
    // Red at b + 1 shows the frame is one pixel wide and is drawn over the picture, not beside it.
    EXPECT_EQ(pixel(imagem, b + 1, 40), QColor(Qt::red).rgb());
    EXPECT_EQ(pixel(imagem, 0, 40), cor(QPalette::Dark)); // the border stays
    EXPECT_EQ(pixel(imagem, 81, 40), cor(QPalette::Light));
}

} // namespace
