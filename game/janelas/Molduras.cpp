#include "game/janelas/Molduras.h"

#include <QPainter>
#include <qdrawutil.h>

namespace ludora {

void GrupoPlacar::paintEvent(QPaintEvent*) {
    QPainter pintor(this);
    const QFontMetrics medidas(font());
    const int alturaTexto = medidas.height();
    // The dark line's corners; the light line lies one pixel right of and below it, so
    // the two make an etched line. drawRect draws one pixel past a rectangle's right and
    // bottom.
    const QRect escura(QPoint(0, alturaTexto / 2 - 1), QPoint(width() - 2, height() - 2));
    pintor.setPen(palette().color(QPalette::Light));
    pintor.drawRect(escura.translated(1, 1).adjusted(0, 0, -1, -1));
    pintor.setPen(palette().color(QPalette::Dark));
    pintor.drawRect(escura.adjusted(0, 0, -1, -1));
    if (title().isEmpty()) {
        return;
    }
    const int larguraTexto = medidas.horizontalAdvance(title());
    const int esquerda = layoutDirection() == Qt::LeftToRight ? 8 : width() - 8 - larguraTexto;
    const QRect legenda(esquerda, 0, larguraTexto, alturaTexto);
    // The caption's blanks hide the frame line on either side of its words.
    pintor.fillRect(legenda, palette().brush(QPalette::Window));
    pintor.setPen(palette().color(QPalette::WindowText));
    pintor.drawText(legenda, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, title());
}

void PainelPausa::paintEvent(QPaintEvent* evento) {
    QLabel::paintEvent(evento);
    QPainter pintor(this);
    qDrawShadePanel(&pintor, rect(), palette(), false, Bevel);
    qDrawShadePanel(&pintor, rect().adjusted(Bevel + 1, Bevel + 1, -Bevel - 1, -Bevel - 1),
                    palette(), false, Bevel);
}

} // namespace ludora
