#include "platform/janelas/Estilo.h"

#include "platform/janelas/Janela.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOption>
#include <algorithm>

namespace plataforma {

EstiloDosProgramas::EstiloDosProgramas(QStyle* base)
    : QProxyStyle(base), ok(iconeOk()), cancelar(iconeCancelar()) {}

QIcon EstiloDosProgramas::standardIcon(StandardPixmap qual, const QStyleOption* opcao,
                                       const QWidget* controle) const {
    // Answered here, so these never reach the desktop's icon theme.
    switch (qual) {
    case SP_DialogOkButton:
        return ok;
    case SP_DialogCancelButton:
        return cancelar;
    default:
        return QProxyStyle::standardIcon(qual, opcao, controle);
    }
}

int EstiloDosProgramas::styleHint(StyleHint dica, const QStyleOption* opcao,
                                  const QWidget* controle, QStyleHintReturn* retorno) const {
    // The buttons of Qt's dialogs show their glyphs on every desktop, as the programs' own do.
    if (dica == SH_DialogButtonBox_ButtonsHaveIcons) {
        return 1;
    }
    return QProxyStyle::styleHint(dica, opcao, controle, retorno);
}

namespace {

// A bar with a range, which drawControl fills continuously; a busy bar has none.
const QStyleOptionProgressBar* barraContinua(const QStyleOption* opcao) {
    const auto* barra = qstyleoption_cast<const QStyleOptionProgressBar*>(opcao);
    return barra != nullptr && barra->maximum > barra->minimum ? barra : nullptr;
}

// Where a bar's fill may lie: the trough inside the groove's frame. A style whose contents
// are the whole groove keeps its own fill off the frame; one whose contents lie within the
// groove has left the frame out already.
QRect calhaDaBarra(const QStyle& estilo, const QStyleOptionProgressBar& barra,
                   const QWidget* controle) {
    const QRect sulco = estilo.subElementRect(QStyle::SE_ProgressBarGroove, &barra, controle);
    const QRect conteudo = estilo.subElementRect(QStyle::SE_ProgressBarContents, &barra, controle);
    if (conteudo != sulco) {
        return barra.rect;
    }
    const int moldura = estilo.pixelMetric(QStyle::PM_DefaultFrameWidth, &barra, controle);
    return barra.rect.adjusted(moldura, moldura, -moldura, -moldura);
}

} // namespace

int EstiloDosProgramas::pixelMetric(PixelMetric metrica, const QStyleOption* opcao,
                                    const QWidget* controle) const {
    // A bar repaints on a new value only when the fill grows by a chunk: a continuous fill
    // moves by a pixel, so a small step must repaint too.
    if (metrica == PM_ProgressBarChunkWidth && barraContinua(opcao) != nullptr) {
        return 1;
    }
    return QProxyStyle::pixelMetric(metrica, opcao, controle);
}

void EstiloDosProgramas::drawControl(ControlElement elemento, const QStyleOption* opcao,
                                     QPainter* pintor, const QWidget* controle) const {
    const auto* barra = barraContinua(opcao);
    // Some desktop styles fill a bar in chunks several pixels wide, which swallow small
    // steps: a bar of points must move at every step. A busy bar keeps the style's drawing.
    if (elemento != CE_ProgressBarContents || barra == nullptr) {
        QProxyStyle::drawControl(elemento, opcao, pintor, controle);
        return;
    }
    const qint64 passos = qint64(barra->maximum) - barra->minimum;
    const qint64 feitos = std::clamp<qint64>(qint64(barra->progress) - barra->minimum, 0, passos);
    const bool horizontal = barra->state.testFlag(State_Horizontal);
    const QRect r = barra->rect;
    // A step follows the bar's whole length (a score bar, 120 pixels over 20 pairs, moves 6
    // at each); the trough, a frame's width shorter, ends the fill.
    const int comprimento =
        static_cast<int>(((horizontal ? r.width() : r.height()) * feitos) / passos);
    const QRect calha = calhaDaBarra(*proxy(), *barra, controle);
    // A vertical bar grows upwards unless inverted; a horizontal one from its leading edge.
    const bool doFim = horizontal
                           ? (barra->invertedAppearance != (barra->direction == Qt::RightToLeft))
                           : !barra->invertedAppearance;
    QRect cheio = calha;
    if (horizontal) {
        cheio.setWidth(std::min(comprimento, calha.width()));
        if (doFim) {
            cheio.moveRight(calha.right());
        }
    } else {
        cheio.setHeight(std::min(comprimento, calha.height()));
        if (doFim) {
            cheio.moveBottom(calha.bottom());
        }
    }
    pintor->fillRect(cheio, barra->palette.brush(QPalette::Highlight));
}

void instalaEstilo() {
    QApplication::setStyle(new EstiloDosProgramas);
}

} // namespace plataforma
