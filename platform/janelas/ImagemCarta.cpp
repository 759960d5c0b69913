/*
 * Draws a card's picture on a white ground, either centred and clipped or stretched, inside an
 * optional sunken border, with a one-pixel frame while the control has the focus, and turns mouse,
 * key and focus events into the control's signals. The border starts on only in the centred mode
 * and can be switched later. Each change of picture or border schedules a repaint, and mostra and
 * carregaArquivo also repaint at once. A click counts only when the left button is both pressed
 * and released on the control.
 */
#include "platform/janelas/ImagemCarta.h"

#include "platform/Bitmap.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <qdrawutil.h>

namespace plataforma {

ImagemCarta::ImagemCarta(Modo m, QWidget* pai) : QWidget(pai), modo(m) {
    setFocusPolicy(Qt::StrongFocus);
    // The paint event fills the whole rectangle white first, so Qt need not clear the background.
    setAttribute(Qt::WA_OpaquePaintEvent);
    borda = modo == Modo::Centrado;
}

void ImagemCarta::carregaArquivo(const QString& caminho) {
    // If the load throws, mostra is never reached and the current picture stays.
    mostra(carregaBitmap(caminho));
}

void ImagemCarta::mostra(const QImage& imagem) {
    defineImagem(imagem);
    repaint();
}

void ImagemCarta::defineImagem(const QImage& imagem) {
    figura = imagem;
    update();
}

void ImagemCarta::defineBorda(bool comBorda) {
    borda = comBorda;
    update();
}

void ImagemCarta::paintEvent(QPaintEvent*) {
    QPainter pintor(this);
    pintor.fillRect(rect(), Qt::white);
    // The picture area, inside the sunken border where there is one.
    QRect area = rect();
    if (borda) {
        area.adjust(LarguraBorda, LarguraBorda, -LarguraBorda, -LarguraBorda);
    }
    if (!figura.isNull()) {
        pintor.save();
        pintor.setClipRect(area);
        if (modo == Modo::Esticado) {
            pintor.drawImage(area, figura);
        } else {
            // Example: a 71 by 96 picture in a 75 by 100 area starting at (2,2) is drawn from
            // (4,4). A picture larger than the area gets a negative offset and is clipped on both
            // sides.
            QPoint canto(area.left() + (area.width() - figura.width()) / 2,
                         area.top() + (area.height() - figura.height()) / 2);
            pintor.drawImage(canto, figura);
        }
        pintor.restore();
    }
    if (borda) {
        // Two bevels, shadow above and left, light below and right: the platform's sunken
        // edge. The style's frame is a flat line in some styles.
        qDrawWinPanel(&pintor, rect(), palette(), true);
    }
    if (hasFocus()) {
        pintor.setPen(QPen(palette().color(QPalette::WindowText), 1));
        pintor.setBrush(Qt::NoBrush);
        // Shrunk by one because a one-pixel pen's rectangle covers one pixel more than its size,
        // so the frame sits on the picture area's edge, inside the border.
        pintor.drawRect(area.adjusted(0, 0, -1, -1));
    }
}

void ImagemCarta::mousePressEvent(QMouseEvent* evento) {
    if (evento->button() == Qt::LeftButton) {
        // Remembered so that a release counts only after a press on this control.
        pressionado = true;
        setFocus(Qt::MouseFocusReason);
        evento->accept();
        return;
    }
    QWidget::mousePressEvent(evento);
}

void ImagemCarta::mouseReleaseEvent(QMouseEvent* evento) {
    if (evento->button() == Qt::LeftButton && pressionado) {
        pressionado = false;
        // A release outside the control ends the press without a click.
        if (rect().contains(evento->position().toPoint())) {
            emit clicado();
        }
        evento->accept();
        return;
    }
    QWidget::mouseReleaseEvent(evento);
}

void ImagemCarta::keyPressEvent(QKeyEvent* evento) {
    emit teclaPressionada(evento->key(), evento->modifiers());
    QWidget::keyPressEvent(evento);
}

void ImagemCarta::focusInEvent(QFocusEvent* evento) {
    QWidget::focusInEvent(evento);
    // Repaints to draw the focus frame.
    update();
    emit recebeuFoco();
}

void ImagemCarta::focusOutEvent(QFocusEvent* evento) {
    QWidget::focusOutEvent(evento);
    // Repaints to remove the focus frame.
    update();
}

} // namespace plataforma
