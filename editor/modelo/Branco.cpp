/*
 * Builds the blank card in memory as an 8-bit indexed picture. Its colour table holds two fixed
 * groups of ten colours at its ends and a computed ramp between them, and every pixel is set to
 * the last entry.
 */
#include "editor/modelo/Branco.h"

#include <QVector>
#include <cstring>

namespace deckwright {

namespace {

QVector<QRgb> tabelaCores() {
    QVector<QRgb> tabela(256);
    const QRgb primeiras[10] = {qRgb(0, 0, 0),      qRgb(128, 0, 0),     qRgb(0, 128, 0),
                                qRgb(128, 128, 0),  qRgb(0, 0, 128),     qRgb(128, 0, 128),
                                qRgb(0, 128, 128),  qRgb(192, 192, 192), qRgb(192, 220, 192),
                                qRgb(166, 202, 240)};
    const QRgb ultimas[10] = {qRgb(255, 251, 240), qRgb(160, 160, 164), qRgb(128, 128, 128),
                              qRgb(255, 0, 0),     qRgb(0, 255, 0),     qRgb(255, 255, 0),
                              qRgb(0, 0, 255),     qRgb(255, 0, 255),   qRgb(0, 255, 255),
                              qRgb(255, 255, 255)};
    for (int i = 0; i < 10; ++i) {
        tabela[i] = primeiras[i];
        tabela[246 + i] = ultimas[i];
    }
    for (int i = 10; i <= 245; ++i) {
        // Entries 10..245 take red from i % 8, green from (i / 8) % 8 and blue from i / 64; for i
        // = 73 that gives red 32, green 32, blue 64.
        tabela[i] = qRgb(32 * (i % 8), 32 * ((i / 8) % 8), 64 * (i / 64));
    }
    return tabela;
}

} // namespace

QImage BMPBRANCO() {
    QImage branco(82, 82, QImage::Format_Indexed8);
    branco.setColorTable(tabelaCores());
    // Rows are padded to whole words; the writer copies the padding too, so it must be zero.
    std::memset(branco.bits(), 0, static_cast<size_t>(branco.sizeInBytes()));
    for (int y = 0; y < branco.height(); ++y) {
        // Only each row's width in bytes is set to 255, so the padding past it stays zero from the
        // earlier memset.
        std::memset(branco.scanLine(y), 255, static_cast<size_t>(branco.width()));
    }
    // 96 dots per inch, as the resource was drawn.
    branco.setDotsPerMeterX(3780);
    branco.setDotsPerMeterY(3780);
    return branco;
}

} // namespace deckwright
