#pragma once

#include <QBrush>
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QVector>

namespace gerador {

// A transparent (or filled) canvas that QPainter draws on with full alpha.
QImage tela(int largura, int altura, const QColor& fundo = Qt::transparent);

// A paw print about one unit high, centred on the origin, toes up.
QPainterPath caminhoPata();
void desenhaPata(QPainter& p, QPointF centro, double altura, double graus, const QBrush& pincel);

// `caminho` scaled uniformly and centred so that its bounds fill `caixa`.
QPainterPath encaixa(const QPainterPath& caminho, const QRectF& caixa);

// An 8-bit copy of an opaque picture: each pixel takes the nearest entry of `tabela`.
QImage paraIndexada(const QImage& imagem, const QVector<QRgb>& tabela);

// The greyed-out look of a disabled button picture; alpha is kept.
QImage desabilitada(const QImage& imagem);

// Nearly white background tint of a strong colour.
QColor tinta(const QColor& cor, double quanto);

} // namespace gerador
