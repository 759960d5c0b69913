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
    const int comprimento =
        static_cast<int>(((horizontal ? r.width() : r.height()) * feitos) / passos);
    // A vertical bar grows upwards unless inverted; a horizontal one from its leading edge.
    const bool doFim = horizontal
                           ? (barra->invertedAppearance != (barra->direction == Qt::RightToLeft))
                           : !barra->invertedAppearance;
    QRect cheio = r;
    if (horizontal) {
        cheio.setWidth(comprimento);
        if (doFim) {
            cheio.moveRight(r.right());
        }
    } else {
        cheio.setHeight(comprimento);
        if (doFim) {
            cheio.moveBottom(r.bottom());
        }
    }
    pintor->fillRect(cheio, barra->palette.brush(QPalette::Highlight));
}

void instalaEstilo() {
    QApplication::setStyle(new EstiloDosProgramas);
}

} // namespace plataforma
