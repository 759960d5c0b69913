/*
 * Tests LinhasMostradas, which returns the lines a QPlainTextEdit displays. Text wraps at the
 * viewport width with the blank at each wrap dropped, an over-long word is split, and each hard or
 * soft line break ends a line. The fixture sizes the box like the editor's so the wrap points
 * match the screen. A parameterised suite covers line-break edge cases by name.
 */
#include "editor/janelas/LinhasTexto.h"

#include <QFontMetrics>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

using deckwright::LinhasMostradas;

namespace {

// The editor's text box: 190 x 74 pixels, word wrap, the window's 8-point font.
class LinhasTexto : public ::testing::Test {
protected:
    void SetUp() override {
        // The font and size decide where words wrap. show() gives the viewport its real width
        // before any lines are measured.
        caixa.setFont(QFont(QStringLiteral("DejaVu Sans"), 8));
        caixa.resize(190, 74);
        caixa.show();
    }
    QStringList linhasDe(const QString& texto) {
        caixa.setPlainText(texto);
        return LinhasMostradas(caixa);
    }
    QPlainTextEdit caixa;
};

TEST_F(LinhasTexto, QuebraNaLarguraDaCaixaSemOBrancoDaQuebra) {
    const QString texto =
        QStringLiteral("um dois tres quatro cinco seis sete oito nove dez onze doze treze");
    const QStringList linhas = linhasDe(texto);
    ASSERT_GT(linhas.size(), 1);
    // Joining with single spaces gives back the text, so each wrap dropped exactly one space and
    // lost no other character.
    EXPECT_EQ(linhas.join(QStringLiteral(" ")), texto);
    const QFontMetrics medidas(caixa.font(), caixa.viewport());
    for (const QString& linha : linhas) {
        EXPECT_FALSE(linha.endsWith(u' ')) << linha.toStdString();
        // Every line fits the viewport's pixel width when measured with the box's own font.
        EXPECT_LE(medidas.horizontalAdvance(linha), caixa.viewport()->width())
            << linha.toStdString();
    }

    // The lines follow the box's width as it is now.
    caixa.resize(100, 74);
    // The text is not set again, so the longer list proves the lines are measured from the box's
    // current width.
    const QStringList estreitas = LinhasMostradas(caixa);
    EXPECT_GT(estreitas.size(), linhas.size());
    EXPECT_EQ(estreitas.join(QStringLiteral(" ")), texto);
}

TEST_F(LinhasTexto, PalavraMaiorQueACaixaEQuebradaNoMeio) {
    // A run of 60 M with no space is wider than the box. Joining the pieces with nothing gives
    // back the word, so the split drops and adds no character.
    const QString palavra(60, u'M');
    const QStringList linhas = linhasDe(palavra);
    ASSERT_GT(linhas.size(), 1);
    EXPECT_EQ(linhas.join(QString()), palavra);
}

struct CasoEnter {
    const char* nome;
    QString texto;
    QStringList linhas;
};

// Lets gtest print a failing case by its name instead of its raw bytes.
void PrintTo(const CasoEnter& caso, std::ostream* saida) {
    *saida << caso.nome;
}

class LinhasComEnter : public LinhasTexto, public ::testing::WithParamInterface<CasoEnter> {};

TEST_P(LinhasComEnter, CadaEnterTerminaUmaLinha) {
    EXPECT_EQ(linhasDe(GetParam().texto), GetParam().linhas);
}

// Each case's nome becomes its test name, so names must be unique and made only of letters, digits
// or underscores. Empty text gives no lines and a lone Enter gives one empty line. A final break
// adds no line unless an empty line comes before it, typed blanks are kept, and a LineSeparator
// ends a line like Enter.
INSTANTIATE_TEST_SUITE_P(
    Casos, LinhasComEnter,
    ::testing::Values(
        CasoEnter{"CaixaVazia", QString(), {}},
        CasoEnter{"SoUmEnter", QStringLiteral("\n"), {QString()}},
        CasoEnter{"LinhasSeparadas",
                  QStringLiteral("a\nb\n\nc"),
                  {QStringLiteral("a"), QStringLiteral("b"), QString(), QStringLiteral("c")}},
        CasoEnter{"QuebraNoFimNaoConta",
                  QStringLiteral("a\nb\n"),
                  {QStringLiteral("a"), QStringLiteral("b")}},
        CasoEnter{"SoAUltimaVaziaSai", QStringLiteral("a\n\n"), {QStringLiteral("a"), QString()}},
        CasoEnter{"BrancosDigitadosFicam",
                  QStringLiteral(" a  \nb"),
                  {QStringLiteral(" a  "), QStringLiteral("b")}},
        CasoEnter{"QuebraSuaveComoEnter",
                  QStringLiteral("a") + QChar(QChar::LineSeparator) + QStringLiteral("b"),
                  {QStringLiteral("a"), QStringLiteral("b")}}),
    [](const ::testing::TestParamInfo<CasoEnter>& info) { return std::string(info.param.nome); });

} // namespace
