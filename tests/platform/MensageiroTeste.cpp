#include "platform/janelas/Mensageiro.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QLabel>
#include <QMap>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>

using namespace plataforma;

namespace {

// A box comes up within milliseconds; a test whose box never comes must not wait for the
// test run's time limit.
constexpr int EsperaCaixaMs = 2000;

// Ends the modal loops that are left, so that the call that opened them returns.
void fechaDialogos() {
    for (QWidget* janela : QApplication::topLevelWidgets()) {
        if (auto* dialogo = qobject_cast<QDialog*>(janela); dialogo && dialogo->isVisible()) {
            dialogo->reject();
        }
    }
}

// Shows a real box and hands it to `olha` while it is open; then closes it. When no box
// has come up after EsperaCaixaMs, the test fails and any dialog open is closed; when even
// that does not end the call, the test program stops.
void comCaixaAberta(QWidget* pai, const PedidoMensagem& pedido,
                    const std::function<void(QMessageBox&)>& olha) {
    bool visto = false;
    bool desistiu = false;
    QElapsedTimer relogio;
    relogio.start();
    QTimer vigia;
    vigia.setInterval(10);
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        if (auto* caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            vigia.stop();
            visto = true;
            olha(*caixa);
            caixa->done(QMessageBox::Ok);
        } else if (!desistiu && relogio.elapsed() > EsperaCaixaMs) {
            desistiu = true;
            ADD_FAILURE() << "no message box came up within " << EsperaCaixaMs << " ms";
            fechaDialogos();
        } else if (desistiu && relogio.elapsed() > 2 * EsperaCaixaMs) {
            std::fprintf(stderr, "the call that should show a box does not return\n");
            std::abort();
        }
    });
    vigia.start();
    Mensageiro().mostra(pai, pedido);
    EXPECT_TRUE(visto) << "no message box was shown";
}

PedidoMensagem pedido(const QString& texto, const QString& titulo) {
    return PedidoMensagem{texto, titulo, Botoes::Ok, Icone::Nenhum, Resposta::Ok};
}

QLabel* rotulo(QMessageBox& caixa) {
    return caixa.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
}

} // namespace

TEST(Mensageiro, MostraOTextoTalComoEhSemLerMarcacao) {
    const QString doisBrancos = QStringLiteral("Edition  <b>Big</b>  set not found.");
    const QString umBranco = QStringLiteral("Edition  <b>Big</b> set not found.");
    QMap<QString, int> larguras;
    for (const QString& texto : {doisBrancos, umBranco, QStringLiteral("Tom & <i>Jerry</i>")}) {
        comCaixaAberta(nullptr, pedido(texto, QStringLiteral("Edition not found")),
                       [&](QMessageBox& caixa) {
                           QLabel* r = rotulo(caixa);
                           ASSERT_NE(r, nullptr);
                           EXPECT_EQ(r->textFormat(), Qt::PlainText);
                           EXPECT_EQ(r->text(), texto);
                           larguras[texto] = r->sizeHint().width();
                       });
    }
    // Two blanks take more room than one: the label does not fold runs of blanks.
    EXPECT_GT(larguras.value(doisBrancos), larguras.value(umBranco));
}

TEST(Mensageiro, CaixaTemLugarParaOTituloInteiroEOsBotoesDaBarra) {
    const QString titulo = QStringLiteral("Edition change. Restart the game with this set?");
    comCaixaAberta(nullptr, pedido(QStringLiteral("x"), titulo), [&](QMessageBox& caixa) {
        QFont fonte = QApplication::font("QMdiSubWindowTitleBar");
        fonte.setBold(true);
        const QFontMetrics medida(fonte);
        // The caption in a bold title font, and beside it an icon and three buttons.
        EXPECT_GE(caixa.width(), medida.horizontalAdvance(titulo) + 5 * medida.height());
    });
}

TEST(Mensageiro, CaixaDeUmaJanelaAindaNaoMostradaFicaNoCentroDaTela) {
    const QRect tela = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget escondida;
    escondida.setGeometry(0, 0, 120, 80);
    comCaixaAberta(
        &escondida,
        pedido(QStringLiteral("Settings file unreadable"), QStringLiteral("Quillon Memory Game")),
        [&](QMessageBox& caixa) {
            const QPoint desvio = caixa.frameGeometry().center() - tela.center();
            EXPECT_LE(desvio.manhattanLength(), 4) << desvio.x() << "," << desvio.y();
        });

    // Over a window that is shown, the box stays centred on it.
    QWidget visivel;
    visivel.setGeometry(tela.right() - 330, tela.bottom() - 250, 300, 220);
    visivel.show();
    comCaixaAberta(
        &visivel, pedido(QStringLiteral("Quit?"), QStringLiteral("Exit")), [&](QMessageBox& caixa) {
            const QPoint desvio = caixa.frameGeometry().center() - visivel.frameGeometry().center();
            EXPECT_LE(desvio.manhattanLength(), 60);
        });
}
