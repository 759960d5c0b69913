#include "platform/janelas/Estilo.h"
#include "tests/game/janelas/Form1Apoio.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QProgressBar>
#include <QScreen>
#include <QStyleFactory>
#include <algorithm>
#include <array>
#include <map>
#include <string>

namespace {

class Form1Placar : public Form1Base {
public:
    std::array<QProgressBar*, 2> barras() const {
        return {form->jogador1.pgbJg, form->jogador2.pgbJg};
    }
};

// Columns of the bar's middle row that differ from the empty bar's.
int colunasCheias(QProgressBar* barra, int valor) {
    barra->setValue(barra->minimum());
    const QImage vazia = barra->grab().toImage();
    barra->setValue(valor);
    const QImage cheia = barra->grab().toImage();
    const int y = cheia.height() / 2;
    int colunas = 0;
    for (int x = 0; x < cheia.width(); ++x) {
        colunas += cheia.pixel(x, y) != vazia.pixel(x, y) ? 1 : 0;
    }
    return colunas;
}

// Runs the check on both score bars, from 0 to 200 points, over the programs' style on a
// desktop style that draws bars continuously and on one that draws them in chunks. The check
// is given the bar and the desktop style's name.
template <typename Verifica> void emCadaBarra(Form1Placar& teste, Verifica verifica) {
    for (const char* base : {"Windows", "Fusion"}) {
        plataforma::EstiloDosProgramas estilo(QStyleFactory::create(QLatin1String(base)));
        for (QProgressBar* barra : teste.barras()) {
            SCOPED_TRACE(base + (" " + barra->objectName().toStdString()));
            barra->setStyle(&estilo);
            barra->setRange(0, 200);
            verifica(barra, std::string(base));
            barra->setStyle(nullptr);
        }
    }
}

// Every 10 points move the fill, none is lost in a coarse step.
TEST_F(Form1Placar, BarraDePontosEncheSemDegraus) {
    jogo(1);
    emCadaBarra(*this, [](QProgressBar* barra, const std::string&) {
        int anterior = 0;
        for (int pontos = 10; pontos <= 200; pontos += 10) {
            const int colunas = colunasCheias(barra, pontos);
            EXPECT_GT(colunas, anterior) << pontos << " points";
            anterior = colunas;
        }
        EXPECT_GE(anterior, barra->width() * 9 / 10); // full at 200, within the frame
    });
}

std::string texto(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4")
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height())
        .toStdString();
}

// The filled part lies within the groove's trough, clear of its frame, and fills the room
// the style leaves it; over Fusion, Qt's style where the desktop sets none, a 15-pixel bar fills
// its 13-pixel trough's height and moves 6 pixels at each pair, up to the trough's end.
TEST_F(Form1Placar, ParteCheiaDaBarraFicaDentroDaCalha) {
    jogo(1);
    struct Calha {
        QRect lugar;     // where the fill may lie
        int comprimento; // the length 200 points stand for
    };
    const std::map<std::string, Calha> calhas = {
        {"Windows", {QRect(3, 3, 114, 9), 114}}, // within a sunken frame, as that style does
        {"Fusion", {QRect(1, 1, 118, 13), 120}}, // within a one-pixel outline
    };
    emCadaBarra(*this, [&calhas](QProgressBar* barra, const std::string& base) {
        const Calha& calha = calhas.at(base);
        barra->setValue(0);
        const QImage vazia = barra->grab().toImage();
        for (int pontos = 10; pontos <= 200; pontos += 10) {
            barra->setValue(pontos);
            const QImage cheia = barra->grab().toImage();
            QRect mudada;
            int mudados = 0;
            for (int y = 0; y < cheia.height(); ++y) {
                for (int x = 0; x < cheia.width(); ++x) {
                    if (cheia.pixel(x, y) != vazia.pixel(x, y)) {
                        mudada |= QRect(x, y, 1, 1);
                        ++mudados;
                    }
                }
            }
            const int largura = std::min(calha.comprimento * pontos / 200, calha.lugar.width());
            const QRect esperada(calha.lugar.topLeft(), QSize(largura, calha.lugar.height()));
            EXPECT_EQ(texto(mudada), texto(esperada)) << pontos << " points";
            EXPECT_EQ(mudados, largura * calha.lugar.height()) << pontos << " points";
        }
    });
}

// What the window shows where the bar is: the screen's copy, painted only when the bar
// repainted itself, unlike grab(), which draws the bar afresh.
QImage naTela(QProgressBar* barra) {
    QWidget* janela = barra->window();
    const QPoint canto = barra->mapTo(janela, QPoint(0, 0));
    return janela->screen()
        ->grabWindow(janela->winId(), canto.x(), canto.y(), barra->width(), barra->height())
        .toImage();
}

// Columns of the middle row that differ between two pictures of the bar.
QList<int> colunasMudadas(const QImage& antes, const QImage& depois) {
    QList<int> colunas;
    const int y = depois.height() / 2;
    for (int x = 0; x < depois.width(); ++x) {
        if (depois.pixel(x, y) != antes.pixel(x, y)) {
            colunas.append(x);
        }
    }
    return colunas;
}

// A new score shows on screen at once, 10 points at a time, from the left edge on, over a
// desktop style whose chunks are wider than one step.
TEST_F(Form1Placar, BarraNaTelaMudaACadaPar) {
    jogo(1);
    emCadaBarra(*this, [](QProgressBar* barra, const std::string&) {
        barra->setValue(0);
        QCoreApplication::processEvents();
        const QImage vazia = naTela(barra);
        QImage anterior = vazia;
        for (int pontos = 10; pontos <= 200; pontos += 10) {
            barra->setValue(pontos);
            const QImage agora = naTela(barra);
            EXPECT_FALSE(colunasMudadas(anterior, agora).isEmpty()) << pontos << " points";
            anterior = agora;
            if (pontos == 10) {
                const QList<int> cheias = colunasMudadas(vazia, agora);
                ASSERT_FALSE(cheias.isEmpty());
                EXPECT_LE(cheias.first(), 3);
                EXPECT_LT(cheias.last(), barra->width() / 5);
            }
        }
    });
}

// The frame line of each group of the score panel runs above its first row of labels, and
// the caption's words stay clear of it.
TEST_F(Form1Placar, MolduraDoGrupoPassaAcimaDaPrimeiraLinha) {
    jogo(1);
    for (const auto& p : {form->jogador1, form->jogador2}) {
        SCOPED_TRACE(p.grbJg->objectName().toStdString());
        const QImage grupo = p.grbJg->grab().toImage();
        const QColor fundo = p.grbJg->palette().color(QPalette::Window);
        // Past the caption, the first row that is not the background is the frame line.
        const int x = p.grbJg->width() - 20;
        int linha = -1;
        for (int y = 0; y < grupo.height() && linha < 0; ++y) {
            linha = QColor(grupo.pixel(x, y)) != fundo ? y : -1;
        }
        ASSERT_GE(linha, 0);
        EXPECT_LT(linha + 1, p.lblNmJg->y());
        EXPECT_LT(linha + 1, p.lblJogador->y());
        const QFontMetrics medidas(p.grbJg->font());
        EXPECT_GT(linha, 0);
        EXPECT_LT(linha, medidas.height());
    }
}

// Each group's etched frame line lies at its exact rows: the dark row at half the caption
// line's height less one, the light row just under it, the background above them and below
// them down to the first labels; the bottom line likewise, on the group's last two rows.
TEST_F(Form1Placar, LinhaDaMolduraFicaNaSuaLinhaExata) {
    jogo(1);
    for (QGroupBox* grupo : {form->jogador1.grbJg, form->grpTempo, form->jogador2.grbJg}) {
        SCOPED_TRACE(grupo->title().toStdString());
        const QImage imagem = grupo->grab().toImage();
        const QPalette& paleta = grupo->palette();
        const QRgb fundo = paleta.color(QPalette::Window).rgb();
        const QRgb escura = paleta.color(QPalette::Dark).rgb();
        const QRgb clara = paleta.color(QPalette::Light).rgb();
        ASSERT_NE(escura, fundo);
        ASSERT_NE(clara, fundo);
        const int topo = QFontMetrics(grupo->font()).height() / 2 - 1;
        const int base = grupo->height() - 2;
        const int x = grupo->width() - 20; // past the caption
        // One "row colour" entry a row, so that a failure shows where the line lies.
        QStringList esperadas, vistas;
        auto nome = [&](QRgb cor) {
            return cor == escura  ? QStringLiteral("dark")
                   : cor == clara ? QStringLiteral("light")
                   : cor == fundo ? QStringLiteral("background")
                                  : QColor(cor).name();
        };
        auto linha = [&](int y, QRgb cor) {
            esperadas << QStringLiteral("%1 %2").arg(y).arg(nome(cor));
            vistas << QStringLiteral("%1 %2").arg(y).arg(nome(QColor(imagem.pixel(x, y)).rgb()));
        };
        for (int y = 0; y < topo; ++y) {
            linha(y, fundo);
        }
        linha(topo, escura);
        linha(topo + 1, clara);
        for (int y = topo + 2; y < 16; ++y) {
            linha(y, fundo);
        }
        linha(base - 1, fundo);
        linha(base, escura);
        linha(base + 1, clara);
        EXPECT_EQ(vistas.join(u',').toStdString(), esperadas.join(u',').toStdString());
    }
}

// Names typed by the players reach the score panel as typed, never as markup.
TEST_F(Form1Placar, NomesDosJogadoresAparecemComoDigitados) {
    jogo(1);
    const QString nome1 = QStringLiteral("<b>Bob</b>");
    const QString nome2 = QStringLiteral("<i>A&amp;B</i> & <u>x</u>");
    form->cartela.defineNomesJogadores(nome1, nome2);
    form->atualizaTela();
    for (const auto& [rotulo, nome] : {std::pair{form->jogador1.lblJogador, nome1},
                                       std::pair{form->jogador2.lblJogador, nome2}}) {
        SCOPED_TRACE(nome.toStdString());
        EXPECT_EQ(rotulo->text(), nome);
        EXPECT_EQ(rotulo->textFormat(), Qt::PlainText);
        // As wide as the text drawn character by character: markup would be narrower.
        EXPECT_GE(rotulo->width(), rotulo->fontMetrics().horizontalAdvance(nome));
    }
}

// Every label of the game's windows shows a text set into it as it is.
TEST_F(Form1Placar, TodoRotuloDoJogoMostraOTextoComoE) {
    cria();
    criaDialogos();
    const QString marcado = QStringLiteral("<b>X</b>");
    int vistos = 0;
    for (QWidget* janela :
         std::initializer_list<QWidget*>{form.get(), escolhe.get(), opcoes.get(), importa.get()}) {
        const auto rotulos = janela->findChildren<QLabel*>();
        vistos += static_cast<int>(rotulos.size());
        for (QLabel* rotulo : rotulos) {
            SCOPED_TRACE((janela->windowTitle() + QStringLiteral(" / ") + rotulo->objectName() +
                          QStringLiteral(" ") + rotulo->text())
                             .toStdString());
            rotulo->setText(marcado);
            rotulo->adjustSize();
            EXPECT_GE(rotulo->sizeHint().width(), rotulo->fontMetrics().horizontalAdvance(marcado));
        }
    }
    EXPECT_GE(vistos, 20);
}

} // namespace
