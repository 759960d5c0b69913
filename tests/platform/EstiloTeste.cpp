#include "platform/janelas/Estilo.h"
#include "platform/janelas/Janela.h"
#include "platform/janelas/Mensageiro.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFontDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

using namespace plataforma;

namespace {

QImage glifo(const QIcon& icone) {
    return icone.pixmap(16).toImage();
}

// The frame's corner for each kind of place: a point as given, centred on the screen's free
// area or on the owner with equal room on both sides, and kept inside the free area.
TEST(Lugar, CantoDaMolduraParaCadaTipoDeLugar) {
    const QRect area(0, 0, 1280, 1024);
    const QRect dono(307, 205, 299, 286);
    struct Caso {
        const char* nome;
        Lugar lugar;
        QSize moldura;
        QRect dono;
        QPoint canto;
    };
    const Caso casos[] = {
        {"point", Lugar::em(334, 239), {406, 272}, {}, {334, 239}},
        {"point off the area stays", Lugar::em(-5, 2000), {10, 10}, {}, {-5, 2000}},
        {"screen, even sizes", Lugar::centroDaTela(), {706, 550}, dono, {287, 237}},
        {"screen, odd sizes", Lugar::centroDaTela(), {309, 378}, dono, {485, 323}},
        {"owner", Lugar::sobreODono(), {476, 178}, dono, {219, 259}},
        {"owner not shown: screen", Lugar::sobreODono(), {262, 93}, {}, {509, 465}},
        {"owner at the edge: kept inside",
         Lugar::sobreODono(),
         {400, 300},
         {1200, 900, 80, 100},
         {880, 724}},
        {"larger than the area: its corner", Lugar::centroDaTela(), {1500, 1100}, {}, {0, 0}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        EXPECT_EQ(cantoDaMoldura(caso.lugar, caso.moldura, area, caso.dono), caso.canto);
    }
}

// A manager that answers is asked at every showing; one that once let the wait run out
// is asked no more, and later showings do not wait for it.
TEST(Lugar, GerenteQueNaoRespondeuNaoEPerguntadoDeNovo) {
    using namespace std::chrono_literals;
    PedidoDaMoldura pedido(40ms);
    int pedidos = 0;
    int leituras = 0;
    const QMargins moldura(4, 23, 4, 4);
    auto envia = [&] { ++pedidos; };
    auto respondeNaTerceira = [&]() -> std::optional<QMargins> {
        return ++leituras >= 3 ? std::optional(moldura) : std::nullopt;
    };
    for (int vez = 1; vez <= 2; ++vez) {
        leituras = 0;
        EXPECT_EQ(pedido.pede(envia, respondeNaTerceira), moldura);
        EXPECT_EQ(pedidos, vez);
    }
    EXPECT_FALSE(pedido.semResposta());

    auto nunca = [&]() -> std::optional<QMargins> {
        ++leituras;
        return std::nullopt;
    };
    QElapsedTimer relogio;
    relogio.start();
    EXPECT_EQ(pedido.pede(envia, nunca), std::nullopt);
    EXPECT_GE(relogio.elapsed(), 40);
    EXPECT_EQ(pedidos, 3);
    EXPECT_TRUE(pedido.semResposta());

    leituras = 0;
    relogio.restart();
    EXPECT_EQ(pedido.pede(envia, respondeNaTerceira), std::nullopt);
    EXPECT_EQ(pedidos, 3);
    EXPECT_EQ(leituras, 0);
    EXPECT_LT(relogio.elapsed(), 20);
}

// Qt's own dialogs take their OK and Cancel glyphs from the programs' style: message
// boxes, the font and the colour dialog look like the programs' dialogs.
TEST(Estilo, DialogosDoQtMostramOsGlifosDoProjeto) {
    ASSERT_NE(qobject_cast<EstiloDosProgramas*>(QApplication::style()), nullptr);
    const QImage ok = glifo(iconeOk());
    const QImage cancelar = glifo(iconeCancelar());
    ASSERT_FALSE(ok.isNull());

    QMessageBox caixa;
    caixa.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
    EXPECT_EQ(glifo(caixa.button(QMessageBox::Ok)->icon()), ok);
    EXPECT_EQ(glifo(caixa.button(QMessageBox::Cancel)->icon()), cancelar);

    QFontDialog fonte;
    fonte.setOption(QFontDialog::DontUseNativeDialog);
    QColorDialog cor;
    cor.setOption(QColorDialog::DontUseNativeDialog);
    for (QDialog* dialogo : std::initializer_list<QDialog*>{&fonte, &cor}) {
        SCOPED_TRACE(dialogo->metaObject()->className());
        auto* botoes = dialogo->findChild<QDialogButtonBox*>();
        ASSERT_NE(botoes, nullptr);
        EXPECT_EQ(glifo(botoes->button(QDialogButtonBox::Ok)->icon()), ok);
        EXPECT_EQ(glifo(botoes->button(QDialogButtonBox::Cancel)->icon()), cancelar);
    }
}

// A box of the programs opens centred on the window that owns it, frame included.
TEST(Estilo, CaixaAbreNoCentroDaJanelaDona) {
    QWidget dona;
    dona.setGeometry(200, 150, 500, 400);
    dona.show();
    QRect moldura;
    QImage botao;
    QTimer::singleShot(0, [&] {
        auto* caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (caixa == nullptr) {
            ADD_FAILURE() << "no box open";
            return;
        }
        moldura = caixa->frameGeometry();
        botao = glifo(caixa->button(QMessageBox::Ok)->icon());
        caixa->done(QMessageBox::Ok);
    });
    Mensageiro().informa(&dona, QStringLiteral("Quit?"), QStringLiteral("Exit"));
    const QPoint desvio = moldura.center() - dona.frameGeometry().center();
    EXPECT_LE(desvio.manhattanLength(), 2) << desvio.x() << "," << desvio.y();
    EXPECT_EQ(botao, glifo(iconeOk()));
}

} // namespace
