/*
 * Shared drawing helpers for the generator: blank canvases, a paw-print path, fitting a path into
 * a box, and colour and picture conversions. The paw outline is built once in unit coordinates,
 * and desenhaPata keeps it in a static, placing each copy by scaling, rotating and then moving it.
 * paraIndexada turns a painted picture into an 8-bit palette image by nearest-colour search.
 * desabilitada and tinta derive lighter, washed-out variants of a picture or a colour.
 */
#include "desenho.h"

#include <QTransform>

#include <cmath>
#include <limits>

namespace gerador {

QImage tela(int largura, int altura, const QColor& fundo) {
    // Callers that need straight alpha convert the result afterwards; the icon builders all end
    // with a Format_ARGB32 conversion.
    QImage imagem(largura, altura, QImage::Format_ARGB32_Premultiplied);
    imagem.fill(fundo);
    return imagem;
}

QPainterPath caminhoPata() {
    // The main pad: a rounded triangle, widest near the bottom, with a shallow dip there.
    QPainterPath almofada;
    // The pad is mirror-symmetric about x = 0: each right-half control point has a twin with
    // negated x. It spans roughly x in [-0.4, 0.4] and y in [-0.03, 0.47].
    almofada.moveTo(0, -0.03);
    almofada.cubicTo(0.13, -0.03, 0.21, 0.06, 0.28, 0.14);
    almofada.cubicTo(0.36, 0.23, 0.4, 0.32, 0.34, 0.4);
    almofada.cubicTo(0.28, 0.47, 0.17, 0.46, 0.09, 0.43);
    almofada.cubicTo(0.04, 0.41, -0.04, 0.41, -0.09, 0.43);
    almofada.cubicTo(-0.17, 0.46, -0.28, 0.47, -0.34, 0.4);
    almofada.cubicTo(-0.4, 0.32, -0.36, 0.23, -0.28, 0.14);
    almofada.cubicTo(-0.21, 0.06, -0.13, -0.03, 0, -0.03);
    almofada.closeSubpath();

    struct Dedo {
        double x, y, graus;
    };
    // Two mirrored pairs: the outer toes sit lower and tilt by 30 degrees, the inner ones higher
    // and tilt by only 10.
    const Dedo dedos[] = {
        {-0.38, -0.06, -30}, {-0.15, -0.3, -10}, {0.15, -0.3, 10}, {0.38, -0.06, 30}};
    QPainterPath pata = almofada;
    for (const Dedo& d : dedos) {
        QPainterPath dedo;
        dedo.addEllipse(QPointF(0, 0), 0.11, 0.15);
        // QTransform applies the last added operation first, so each toe ellipse turns about its
        // own centre and is then moved to (x, y).
        pata.addPath(QTransform().translate(d.x, d.y).rotate(d.graus).map(dedo));
    }
    return pata;
}

void desenhaPata(QPainter& p, QPointF centro, double altura, double graus, const QBrush& pincel) {
    // Built on the first call and reused by every later one.
    static const QPainterPath pata = caminhoPata();
    // Points are scaled first, then rotated, then moved to centro. altura is therefore the pixel
    // size of one path unit, and the paw turns about its own origin.
    const QTransform t =
        QTransform().translate(centro.x(), centro.y()).rotate(graus).scale(altura, altura);
    p.fillPath(t.map(pata), pincel);
}

QPainterPath encaixa(const QPainterPath& caminho, const QRectF& caixa) {
    const QRectF limites = caminho.boundingRect();
    // The smaller ratio keeps the aspect ratio, so one axis is left with margin. For example,
    // bounds of 2 x 1 in a 100 x 100 box give min(50, 100) = 50, a 100 x 50 result centred in the
    // box.
    const double escala =
        std::min(caixa.width() / limites.width(), caixa.height() / limites.height());
    // Read from the bottom up: move the bounds' centre to the origin, scale, then move to the
    // box's centre.
    const QTransform t = QTransform()
                             .translate(caixa.center().x(), caixa.center().y())
                             .scale(escala, escala)
                             .translate(-limites.center().x(), -limites.center().y());
    return t.map(caminho);
}

QImage paraIndexada(const QImage& imagem, const QVector<QRgb>& tabela) {
    // The RGB32 copy drops alpha, which is why the input is expected to be opaque.
    const QImage rgb = imagem.convertToFormat(QImage::Format_RGB32);
    QImage saida(rgb.size(), QImage::Format_Indexed8);
    saida.setColorTable(tabela);
    for (int y = 0; y < rgb.height(); ++y) {
        const QRgb* origem = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        uchar* destino = saida.scanLine(y);
        for (int x = 0; x < rgb.width(); ++x) {
            // This is a brute-force search on squared RGB distance, and the strict comparison
            // keeps the lower index on ties. Its cost is pixels times table entries: the 87 x 89
            // cover against 256 entries needs about two million distance checks.
            int melhor = 0;
            int menorDistancia = std::numeric_limits<int>::max();
            for (int i = 0; i < tabela.size(); ++i) {
                const int dr = qRed(origem[x]) - qRed(tabela[i]);
                const int dg = qGreen(origem[x]) - qGreen(tabela[i]);
                const int db = qBlue(origem[x]) - qBlue(tabela[i]);
                const int d = dr * dr + dg * dg + db * db;
                if (d < menorDistancia) {
                    menorDistancia = d;
                    melhor = i;
                }
            }
            destino[x] = uchar(melhor);
        }
    }
    return saida;
}

QImage desabilitada(const QImage& imagem) {
    QImage saida = imagem.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < saida.height(); ++y) {
        QRgb* linha = reinterpret_cast<QRgb*>(saida.scanLine(y));
        for (int x = 0; x < saida.width(); ++x) {
            // Flattened towards a mid grey so the picture reads as inactive, not just dark.
            const int cinza = qGray(linha[x]);
            // Grey levels 0..255 are squeezed into 110..200 by integer division: black gives 110,
            // white gives 200, and 128 gives 110 + 45 = 155.
            const int claro = 110 + cinza * 90 / 255;
            linha[x] = qRgba(claro, claro, claro, qAlpha(linha[x]));
        }
    }
    return saida;
}

QColor tinta(const QColor& cor, double quanto) {
    // quanto is the share of the distance from white that is kept: 1 returns the colour, 0 returns
    // white. For example, c = 47 with quanto 0.2 gives 255 - 208 * 0.2 = 213.4, rounded to 213.
    // The result is always opaque.
    const auto mistura = [quanto](int c) { return int(std::lround(255 - (255 - c) * quanto)); };
    return QColor(mistura(cor.red()), mistura(cor.green()), mistura(cor.blue()));
}

} // namespace gerador
