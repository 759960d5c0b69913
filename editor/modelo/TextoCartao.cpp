/*
 * Renders text cards. The blank card is widened to 32-bit colour and the lines are painted on it.
 * The result is then brought back to the blank card's format, through a nearest-colour mapping
 * when the card is 8-bit indexed.
 */
#include "editor/modelo/TextoCartao.h"

#include "platform/Erros.h"

#include <QFontMetrics>
#include <QHash>
#include <QPainter>
#include <climits>
#include <cmath>

namespace deckwright {

namespace {

// 96 dots per inch, the screen the card sizes were made for.
constexpr int PontosPorMetro = 3780;

// This is the squared RGB distance, so comparisons need no square root; black to white gives 3 x
// 255² = 195075.
int distancia(QRgb a, QRgb b) {
    const int r = qRed(a) - qRed(b);
    const int g = qGreen(a) - qGreen(b);
    const int bl = qBlue(a) - qBlue(b);
    return r * r + g * g + bl * bl;
}

// The first entry of the table nearest to the colour.
int entradaMaisProxima(QRgb cor, const QList<QRgb>& tabela) {
    int melhor = 0;
    int menor = INT_MAX;
    for (int i = 0; i < tabela.size(); ++i) {
        const int d = distancia(cor, tabela.at(i));
        if (d < menor) {
            menor = d;
            melhor = i;
            if (d == 0) {
                break;
            }
        }
    }
    return melhor;
}

// Back to 8 bits without dithering, so white stays the table's own white and a drawn
// colour becomes one flat entry.
QImage paraTabela(const QImage& desenho, const QImage& branco) {
    QImage resultado = branco.copy();
    const QList<QRgb> tabela = branco.colorTable();
    QHash<QRgb, uchar> cache;
    for (int y = 0; y < desenho.height(); ++y) {
        const auto* origem = reinterpret_cast<const QRgb*>(desenho.constScanLine(y));
        uchar* destino = resultado.scanLine(y);
        for (int x = 0; x < desenho.width(); ++x) {
            // Alpha is forced to full so that the same colour always gives the same cache key.
            const QRgb cor = origem[x] | 0xff000000u;
            auto achado = cache.constFind(cor);
            if (achado == cache.constEnd()) {
                // Each distinct colour is looked up in the table only once, and later pixels of
                // that colour reuse the cached entry.
                achado = cache.insert(cor, static_cast<uchar>(entradaMaisProxima(cor, tabela)));
            }
            destino[x] = *achado;
        }
    }
    return resultado;
}

// The font's size in whole points; a font given in pixels is converted at 96 dpi.
int pontosDaFonte(const QFont& fonte) {
    if (fonte.pointSize() > 0) {
        return fonte.pointSize();
    }
    if (fonte.pixelSize() > 0) {
        // For example, 16 pixels gives lround(12.0) = 12 points. When neither size is set the
        // result is 0, and then every line is drawn at the same y.
        return static_cast<int>(std::lround(fonte.pixelSize() * 72.0 / 96.0));
    }
    return 0;
}

} // namespace

QImage DesenhaTextoCartao(const QImage& branco, const QStringList& linhas, const QFont& fonte,
                          const QColor& cor) {
    if (branco.isNull()) {
        throw plataforma::ErroImagem(QStringLiteral("The blank card picture is missing."));
    }
    if (linhas.isEmpty()) {
        return branco.copy();
    }

    QImage desenho = branco.convertToFormat(QImage::Format_RGB32);
    desenho.setDotsPerMeterX(PontosPorMetro);
    desenho.setDotsPerMeterY(PontosPorMetro);

    const int W = desenho.width();
    const int H = desenho.height();
    const int N = static_cast<int>(linhas.size());
    const int S = pontosDaFonte(fonte);
    {
        QPainter pintor(&desenho);
        pintor.setFont(fonte);
        pintor.setPen(cor);
        pintor.setBackgroundMode(Qt::OpaqueMode);
        pintor.setBackground(Qt::white);
        const QFontMetrics medidas = pintor.fontMetrics();
        const int h = medidas.height();
        // The block is centred by the line height h, while the line steps below use 2 x S. For h =
        // 16 and N = 3 on an 82-pixel card, topo = (82 - 48) / 2 = 17.
        const int topo = (H - h * N) / 2;
        for (int i = 0; i < N; ++i) {
            const QString& linha = linhas.at(i);
            const int x = (W - medidas.horizontalAdvance(linha)) / 2;
            const int y = topo + 2 * S * i;
            pintor.drawText(QPoint(x, y + medidas.ascent()), linha);
        }
    }

    // A blank card that is not indexed, or has no table, gets Qt's plain conversion back to its
    // format.
    if (branco.format() != QImage::Format_Indexed8 || branco.colorCount() == 0) {
        return desenho.convertToFormat(branco.format());
    }
    return paraTabela(desenho, branco);
}

} // namespace deckwright
