#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QStringList>

namespace deckwright {

// Draws a text card: the lines centred on a copy of the blank card, in the font and colour
// given, each line on an opaque white background. The block is centred as if every line
// were as high as the first one, while consecutive lines are 2 x (point size) pixels apart;
// nothing is wrapped or scaled, whatever falls outside the card is cut off.
// The result has the blank card's size, format and colour table (for an 8-bit blank card
// every drawn colour becomes the nearest entry of its table).
// An empty first line is measured like a line of text: the font's line height.
// Throws plataforma::ErroImagem when the blank card is an empty picture.
QImage DesenhaTextoCartao(const QImage& branco, const QStringList& linhas, const QFont& fonte,
                          const QColor& cor);

} // namespace deckwright
