#pragma once

#include <QImage>

namespace deckwright {

// The blank card: 82 x 82, 8 bits per pixel with the 256-entry system palette, every pixel
// index 255 (white). Saved as BMP it is 7966 bytes, 6888 of them pixels.
QImage BMPBRANCO();

} // namespace deckwright
