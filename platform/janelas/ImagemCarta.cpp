#include "platform/janelas/ImagemCarta.h"

#include "platform/Bitmap.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFrame>

namespace plataforma {

ImagemCarta::ImagemCarta(Modo m, QWidget* pai) : QWidget(pai), modo(m) {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    borda = modo == Modo::Centrado;
}

void ImagemCarta::carregaArquivo(const QString& caminho) {
    QImage nova = carregaBitmap(caminho);
    defineImagem(nova);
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
    QRect area = rect();
    if (borda) {
        area.adjust(2, 2, -2, -2);
    }
    if (!figura.isNull()) {
        pintor.save();
        pintor.setClipRect(area);
        if (modo == Modo::Esticado) {
            pintor.drawImage(area, figura);
        } else {
            QPoint canto(area.left() + (area.width() - figura.width()) / 2,
                         area.top() + (area.height() - figura.height()) / 2);
            pintor.drawImage(canto, figura);
        }
        pintor.restore();
    }
    if (borda) {
        QStyleOptionFrame opcao;
        opcao.initFrom(this);
        opcao.rect = rect();
        opcao.lineWidth = 2;
        opcao.midLineWidth = 0;
        opcao.state |= QStyle::State_Sunken;
        opcao.frameShape = QFrame::StyledPanel;
        style()->drawPrimitive(QStyle::PE_Frame, &opcao, &pintor, this);
    }
    if (hasFocus()) {
        pintor.setPen(QPen(palette().color(QPalette::WindowText), 1));
        pintor.setBrush(Qt::NoBrush);
        pintor.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void ImagemCarta::mousePressEvent(QMouseEvent* evento) {
    if (evento->button() == Qt::LeftButton) {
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
    update();
    emit recebeuFoco();
}

void ImagemCarta::focusOutEvent(QFocusEvent* evento) {
    QWidget::focusOutEvent(evento);
    update();
}

} // namespace plataforma
