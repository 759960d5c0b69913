/*
 * Tests DesenhaTextoCartao, which draws lines of text in a colour onto the 8-bit blank card and
 * returns an 82 by 82 indexed image. tintaPrevista predicts each line's ink box from the font's 96
 * dpi metrics by the centring rule. confereTinta then matches every non-white pixel to one of
 * those boxes and checks each box's edges within a pixel. Other tests pin the rule's numbers for
 * the default font, clipping on both sides, the palette entry a colour lands on and the error for
 * a null card. The fixture skips when DejaVu Sans is missing, since every prediction rests on its
 * metrics.
 */
#include "editor/modelo/Branco.h"
#include "editor/modelo/TextoCartao.h"
#include "platform/Bitmap.h"
#include "platform/Erros.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QMap>
#include <gtest/gtest.h>

using deckwright::DesenhaTextoCartao;

namespace {

// Palette index of white in the blank card, which every one of its pixels holds.
constexpr int Branco = 255;

QImage cartaoBranco() {
    return deckwright::BMPBRANCO();
}

QFont fontePadrao() {
    return QFont(QStringLiteral("DejaVu Sans"), 8);
}

// The metrics of a font on a 96 dpi card.
QFontMetrics medidasA96(const QFont& fonte) {
    // 3780 dots per metre is about 96 dpi, so point sizes turn into the card's pixels rather than
    // the screen's.
    QImage tela(1, 1, QImage::Format_RGB32);
    tela.setDotsPerMeterX(3780);
    tela.setDotsPerMeterY(3780);
    return QFontMetrics(fonte, &tela);
}

// Where each line's ink should be by the centring rule, from the font's own metrics, cut
// to the card (an empty rectangle for an empty or unseen line).
QList<QRect> tintaPrevista(const QStringList& linhas, const QFont& fonte) {
    const QFontMetrics m = medidasA96(fonte);
    const int n = static_cast<int>(linhas.size());
    // The block is centred vertically. With a 13-pixel line height, three lines give (82 - 39) / 2
    // = 21 and one line gives (82 - 13) / 2 = 34. A block taller than the card gives a negative
    // top.
    const int topo = (82 - m.height() * n) / 2;
    const QRect cartao(0, 0, 82, 82);
    QList<QRect> previstas;
    for (int i = 0; i < n; ++i) {
        const int x = (82 - m.horizontalAdvance(linhas[i])) / 2;
        // Lines are spaced by twice the point size, not by the font height: at 8 points that is
        // 16, giving tops 21, 37 and 53.
        const int base = topo + 2 * fonte.pointSize() * i + m.ascent();
        // The tight box is relative to the baseline origin. Cutting it to the card makes a line
        // drawn wholly off the card predict no ink, like an empty line.
        const QRect tinta =
            linhas[i].isEmpty() ? QRect() : m.tightBoundingRect(linhas[i]).translated(x, base);
        previstas.append(tinta.intersected(cartao));
    }
    return previstas;
}

// Compares the drawn ink with the prediction: every non-white pixel lies near one line's
// predicted box, and each line's ink spans that box within a pixel.
void confereTinta(const QImage& cartao, const QStringList& linhas, const QFont& fonte) {
    const QList<QRect> previstas = tintaPrevista(linhas, fonte);
    QList<QRect> achadas(previstas.size());
    for (int y = 0; y < cartao.height(); ++y) {
        for (int x = 0; x < cartao.width(); ++x) {
            if (cartao.pixelIndex(x, y) == Branco) {
                continue;
            }
            // The boxes are widened by 2 pixels; where neighbours overlap, the later line takes
            // the pixel. A pixel near no box fails and ends the comparison.
            int dona = -1;
            for (int i = 0; i < previstas.size(); ++i) {
                if (!previstas[i].isEmpty() && previstas[i].adjusted(-2, -2, 2, 2).contains(x, y)) {
                    dona = i;
                }
            }
            ASSERT_NE(dona, -1) << "ink outside every line at " << x << "," << y;
            // Each line's found box grows as the union of its ink pixels.
            achadas[dona] |= QRect(x, y, 1, 1);
        }
    }
    for (int i = 0; i < previstas.size(); ++i) {
        SCOPED_TRACE(QStringLiteral("line %1 \"%2\"").arg(i).arg(linhas[i]).toStdString());
        // A line predicted empty must have no ink, and any other line must have some.
        ASSERT_EQ(previstas[i].isEmpty(), achadas[i].isEmpty());
        if (previstas[i].isEmpty()) {
            continue;
        }
        EXPECT_NEAR(achadas[i].top(), previstas[i].top(), 1);
        EXPECT_NEAR(achadas[i].bottom(), previstas[i].bottom(), 1);
        EXPECT_NEAR(achadas[i].left(), previstas[i].left(), 1);
        EXPECT_NEAR(achadas[i].right(), previstas[i].right(), 1);
    }
}

void confereFormato(const QImage& cartao) {
    EXPECT_EQ(cartao.size(), QSize(82, 82));
    EXPECT_EQ(cartao.format(), QImage::Format_Indexed8);
    // The drawn card must keep the blank card's 256-entry palette, so colours are mapped into it
    // rather than added.
    EXPECT_EQ(cartao.colorTable(), cartaoBranco().colorTable());
}

class TextoCartao : public ::testing::Test {
protected:
    void SetUp() override {
        if (QFontInfo(fontePadrao()).family() != QStringLiteral("DejaVu Sans")) {
            GTEST_SKIP() << "DejaVu Sans is not installed";
        }
    }
};

TEST_F(TextoCartao, SemLinhasGravaCartaoBrancoDeOitoBits) {
    // No lines leave the card all white, and it still saves as an 8-bit bitmap.
    const QImage cartao = DesenhaTextoCartao(cartaoBranco(), {}, fontePadrao(), Qt::black);
    confereFormato(cartao);
    for (int y = 0; y < 82; ++y) {
        for (int x = 0; x < 82; ++x) {
            ASSERT_EQ(cartao.pixelIndex(x, y), Branco);
        }
    }
    // 8 bits with the 256 colours: 54 header bytes, 1024 of table, 82 rows of 84 bytes.
    EXPECT_EQ(plataforma::bytesBitmap(cartao).size(), 54 + 1024 + 84 * 82);
}

struct CasoPosicao {
    const char* nome;
    QStringList linhas;
    int pontos;
};

// Lets gtest print a case by its name.
void PrintTo(const CasoPosicao& caso, std::ostream* saida) {
    *saida << caso.nome;
}

class PosicaoDasLinhas : public TextoCartao, public ::testing::WithParamInterface<CasoPosicao> {};

TEST_P(PosicaoDasLinhas, TintaOndeARegraDeCentragemPoe) {
    const CasoPosicao& caso = GetParam();
    const QFont fonte(QStringLiteral("DejaVu Sans"), caso.pontos);
    const QImage cartao = DesenhaTextoCartao(cartaoBranco(), caso.linhas, fonte, Qt::black);
    confereFormato(cartao);
    confereTinta(cartao, caso.linhas, fonte);
}

// The cases cover an empty line that still takes its place in the spacing, a line wider than the
// card with a negative x, and a 30-point block taller than the card whose top line starts above
// the edge.
INSTANTIATE_TEST_SUITE_P(
    Casos, PosicaoDasLinhas,
    ::testing::Values(
        CasoPosicao{"UmaLinha", {QStringLiteral("CARTA")}, 8},
        CasoPosicao{
            "TresLinhas", {QStringLiteral("ABC"), QStringLiteral("DEFG"), QStringLiteral("HI")}, 8},
        CasoPosicao{"LinhaVaziaNoMeio", {QStringLiteral("AB"), QString(), QStringLiteral("CD")}, 8},
        CasoPosicao{"PrimeiraLinhaVazia", {QString(), QStringLiteral("AB")}, 8},
        CasoPosicao{"MaisLargaQueOCartao", {QStringLiteral("MMMMMMMMMMMMMMMMMMMM")}, 8},
        CasoPosicao{"FonteGrandeAcimaDaBorda",
                    {QStringLiteral("AB"), QStringLiteral("CD"), QStringLiteral("EF")},
                    30}),
    [](const ::testing::TestParamInfo<CasoPosicao>& info) { return std::string(info.param.nome); });

// The numbers of the rule itself for the default font, so a wrong resolution shows.
TEST_F(TextoCartao, LinhasDaFontePadraoComecamNosTopoPrevistos) {
    const QFontMetrics m = medidasA96(fontePadrao());
    // The tops below hold for the default font's line height of 13 pixels at 96 dpi.
    ASSERT_EQ(m.height(), 13);
    const QStringList tres = {QStringLiteral("ABC"), QStringLiteral("DEF"), QStringLiteral("GHI")};
    const QImage cartao = DesenhaTextoCartao(cartaoBranco(), tres, fontePadrao(), Qt::black);
    // Tops 21, 37, 53: the first ink row of a line is its top plus the ascent plus the
    // glyphs' own offset above the baseline.
    const int deslocamento = m.ascent() + m.tightBoundingRect(QStringLiteral("ABCDEFGHI")).top();
    for (int topo : {21, 37, 53}) {
        bool tintaNaLinha = false;
        bool tintaAcima = false;
        for (int x = 0; x < 82; ++x) {
            tintaNaLinha |= cartao.pixelIndex(x, topo + deslocamento) != Branco;
            tintaAcima |= cartao.pixelIndex(x, topo + deslocamento - 1) != Branco;
        }
        EXPECT_TRUE(tintaNaLinha) << topo;
        EXPECT_FALSE(tintaAcima) << topo;
    }

    const QImage uma =
        DesenhaTextoCartao(cartaoBranco(), {QStringLiteral("ABC")}, fontePadrao(), Qt::black);
    bool tinta34 = false;
    for (int x = 0; x < 82; ++x) {
        tinta34 |= uma.pixelIndex(x, 34 + deslocamento) != Branco;
        ASSERT_EQ(uma.pixelIndex(x, 34 + deslocamento - 1), Branco);
    }
    EXPECT_TRUE(tinta34);
}

TEST_F(TextoCartao, LinhaLargaCortadaDosDoisLados) {
    const QString larga = QStringLiteral("MMMMMMMMMMMMMMMMMMMM");
    // The advance must exceed the card by more than two pixels on each side, so clipping is
    // certain and centring puts ink in columns 0-1 and 80-81.
    ASSERT_GT(medidasA96(fontePadrao()).horizontalAdvance(larga), 82 + 4);
    const QImage cartao = DesenhaTextoCartao(cartaoBranco(), {larga}, fontePadrao(), Qt::black);
    bool esquerda = false;
    bool direita = false;
    for (int y = 0; y < 82; ++y) {
        esquerda |= cartao.pixelIndex(0, y) != Branco || cartao.pixelIndex(1, y) != Branco;
        direita |= cartao.pixelIndex(81, y) != Branco || cartao.pixelIndex(80, y) != Branco;
    }
    EXPECT_TRUE(esquerda);
    EXPECT_TRUE(direita);
}

struct CasoCor {
    QColor cor;
    int entrada;
};

void PrintTo(const CasoCor& caso, std::ostream* saida) {
    *saida << caso.cor.name().toStdString() << " -> " << caso.entrada;
}

class CorDaFonte : public TextoCartao, public ::testing::WithParamInterface<CasoCor> {};

// A heavy font, so most ink is the solid colour and only the edges are blends.
TEST_P(CorDaFonte, TintaVaiParaAEntradaMaisProxima) {
    QFont fonte(QStringLiteral("DejaVu Sans"), 30, QFont::Bold);
    const QImage cartao =
        DesenhaTextoCartao(cartaoBranco(), {QStringLiteral("HI")}, fonte, GetParam().cor);
    confereFormato(cartao);
    QMap<int, int> contagem;
    for (int y = 0; y < 82; ++y) {
        for (int x = 0; x < 82; ++x) {
            if (cartao.pixelIndex(x, y) != Branco) {
                ++contagem[cartao.pixelIndex(x, y)];
            }
        }
    }
    ASSERT_FALSE(contagem.isEmpty());
    // Finds the most frequent index. On a tie the lower index stays, since the map runs in
    // ascending order and only a strictly larger count replaces it.
    int maisComum = contagem.firstKey();
    for (auto it = contagem.cbegin(); it != contagem.cend(); ++it) {
        if (it.value() > contagem[maisComum]) {
            maisComum = it.key();
        }
    }
    EXPECT_EQ(maisComum, GetParam().entrada);
}

// Each colour must land on its nearest palette entry: (120, 4, 0) on entry 1, which is (128, 0,
// 0), and black on entry 0.
INSTANTIATE_TEST_SUITE_P(Cores, CorDaFonte,
                         ::testing::Values(CasoCor{QColor(255, 0, 0), 249},
                                           CasoCor{QColor(120, 4, 0), 1},
                                           CasoCor{QColor(0, 0, 0), 0},
                                           // (32, 96, 192) is entry 3 x 64 + 3 x 8 + 1.
                                           CasoCor{QColor(30, 100, 190), 217}));

// A null image as the card throws ErroImagem instead of drawing.
TEST(TextoCartaoSemCartao, CartaoBrancoVazioEErroDeImagem) {
    EXPECT_THROW(DesenhaTextoCartao(QImage(), {QStringLiteral("A")}, fontePadrao(), Qt::black),
                 plataforma::ErroImagem);
}

} // namespace
