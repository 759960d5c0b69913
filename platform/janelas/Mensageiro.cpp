#include "platform/janelas/Mensageiro.h"

#include "platform/janelas/Janela.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QScreen>
#include <QShowEvent>
#include <QSpacerItem>

namespace plataforma {

namespace {

// Room a window manager's title bar takes beside the caption: the window icon, the
// minimise, maximise and close buttons, and the frame.
constexpr int MargemTituloEmLinhas = 7;

// A box is as wide as its text; under a window manager that can cut the caption. A spacer
// across the whole layout gives the box the width of its caption in a bold title font, as
// title bars draw it, plus the title bar's buttons. Call it once the box is complete:
// setting the icon builds a new layout.
void alargaParaOTitulo(QMessageBox& caixa) {
    auto* grade = qobject_cast<QGridLayout*>(caixa.layout());
    if (grade == nullptr) {
        return;
    }
    QFont fonte = QApplication::font("QMdiSubWindowTitleBar");
    fonte.setBold(true);
    const QFontMetrics medida(fonte);
    int largura =
        medida.horizontalAdvance(caixa.windowTitle()) + MargemTituloEmLinhas * medida.height();
    if (const QScreen* tela = caixa.screen()) {
        largura = qMin(largura, tela->availableGeometry().width() * 3 / 4);
    }
    grade->addItem(new QSpacerItem(largura, 0, QSizePolicy::Fixed, QSizePolicy::Minimum),
                   grade->rowCount(), 0, 1, grade->columnCount());
}

// A box over a window that is not shown yet (an error while the main window is created)
// belongs in the middle of the screen, not around that window's unused position. Qt's own
// placement guesses the frame: the box is put where it belongs once it has its size.
class Caixa : public QMessageBox {
public:
    explicit Caixa(QWidget* pai)
        : QMessageBox(pai != nullptr && pai->window()->isVisible() ? pai : nullptr) {}

protected:
    void showEvent(QShowEvent* evento) override {
        QMessageBox::showEvent(evento); // gives the box its size
        if (!evento->spontaneous()) {
            colocaJanela(this, Lugar::sobreODono());
        }
    }
};

} // namespace

Resposta Mensageiro::mostra(QWidget* pai, const PedidoMensagem& pedido) {
    Caixa caixa(pai);
    caixa.setWindowTitle(pedido.titulo);
    // Names may hold "<", "&" or runs of blanks: shown exactly as they are.
    caixa.setTextFormat(Qt::PlainText);
    caixa.setText(pedido.texto);
    switch (pedido.icone) {
    case Icone::Nenhum:
        caixa.setIcon(QMessageBox::NoIcon);
        break;
    case Icone::Informacao:
        caixa.setIcon(QMessageBox::Information);
        break;
    case Icone::Aviso:
        caixa.setIcon(QMessageBox::Warning);
        break;
    case Icone::Erro:
        caixa.setIcon(QMessageBox::Critical);
        break;
    case Icone::Pergunta:
        caixa.setIcon(QMessageBox::Question);
        break;
    }
    if (pedido.botoes == Botoes::SimNao) {
        caixa.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        caixa.setDefaultButton(pedido.padrao == Resposta::Nao ? QMessageBox::No : QMessageBox::Yes);
        caixa.setEscapeButton(QMessageBox::No);
        alargaParaOTitulo(caixa);
        return caixa.exec() == QMessageBox::Yes ? Resposta::Sim : Resposta::Nao;
    }
    caixa.setStandardButtons(QMessageBox::Ok);
    alargaParaOTitulo(caixa);
    caixa.exec();
    return Resposta::Ok;
}

Resposta Mensageiro::informa(QWidget* pai, const QString& texto, const QString& titulo,
                             Icone icone) {
    return mostra(pai, PedidoMensagem{texto, titulo, Botoes::Ok, icone, Resposta::Ok});
}

bool Mensageiro::pergunta(QWidget* pai, const QString& texto, const QString& titulo, Icone icone) {
    return mostra(pai, PedidoMensagem{texto, titulo, Botoes::SimNao, icone, Resposta::Sim}) ==
           Resposta::Sim;
}

void Mensageiro::mostraErro(QWidget* pai, const QString& texto) {
    mostra(pai, PedidoMensagem{texto, QCoreApplication::applicationName(), Botoes::Ok, Icone::Erro,
                               Resposta::Ok});
}

} // namespace plataforma
