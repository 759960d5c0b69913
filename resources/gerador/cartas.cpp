/*
 * Generates two card sets, each a back image, faces and one sound per face. Every face is drawn on
 * an 82-pixel white square and returned without alpha. Animal faces crop a colour-font emoji,
 * scale it and lay it on a tinted card over a blurred shadow; each animal has its own motif. Shape
 * faces take one of twenty vector outlines, built a hundred times too large and fitted into a box,
 * and draw it filled and outlined. The index k ties forma(), Cores and melodiaForma() together, as
 * the array index ties animais to motivosAnimais().
 */
#include "cartas.h"

#include "desenho.h"
#include "sons.h"

#include <QFont>
#include <QFontDatabase>
#include <QLinearGradient>
#include <QPolygonF>

#include <cmath>
#include <functional>
#include <stdexcept>
#include <vector>

namespace gerador {

namespace {

// Width and height in pixels of every face and back.
constexpr int Lado = 82;
constexpr double Pi = 3.14159265358979323846;
const QString Autor = QStringLiteral("Ludora team");
const QString FonteEmoji = QStringLiteral("Noto Color Emoji");

QImage face(const std::function<void(QPainter&)>& desenha) {
    QImage imagem = tela(Lado, Lado, Qt::white);
    QPainter p(&imagem);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    desenha(p);
    p.end();
    // RGB32 drops the alpha channel: every card is opaque.
    return imagem.convertToFormat(QImage::Format_RGB32);
}

// A square card: tinted ground lighter at the top, a darker rim and a white inner line.
void fundoCarta(QPainter& p, const QColor& cor) {
    QLinearGradient g(0, 0, 0, Lado);
    g.setColorAt(0, cor.lighter(112));
    g.setColorAt(1, cor);
    p.fillRect(QRect(0, 0, Lado, Lado), g);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(cor.darker(150), 2));
    // A 2-pixel pen centred on 1 covers pixels 0 to 2; the 1-pixel pen at 2.5 covers the row
    // after, so both lines fall on whole pixels.
    p.drawRect(QRectF(1, 1, Lado - 2, Lado - 2));
    p.setPen(QPen(QColor(255, 255, 255, 170), 1));
    p.drawRect(QRectF(2.5, 2.5, Lado - 5, Lado - 5));
}

// ---- Emoji pictures -------------------------------------------------------------------

QImage emoji(char32_t codigo) {
    // Drawn far larger than the glyph needs, then cropped, so that no part of the picture is cut
    // off.
    QImage grande = tela(180, 180);
    QPainter p(&grande);
    QFont f(FonteEmoji);
    f.setPixelSize(109); // the font's own bitmap size: drawn without resampling
    p.setFont(f);
    p.drawText(QRect(0, 0, 180, 180), Qt::AlignCenter, QString::fromUcs4(&codigo, 1));
    p.end();
    // Bounding box of the pixels with alpha above 8, so the faint antialiasing fringe does not
    // widen the crop.
    QRect usado;
    for (int y = 0; y < grande.height(); ++y)
        for (int x = 0; x < grande.width(); ++x)
            if (qAlpha(grande.pixel(x, y)) > 8)
                usado |= QRect(x, y, 1, 1);
    // An empty box means the font drew nothing visible; the message gives the code point in hex,
    // such as U+1f436.
    if (usado.isEmpty())
        throw std::runtime_error("the colour emoji font draws nothing for U+" +
                                 QString::number(uint(codigo), 16).toStdString());
    return grande.copy(usado);
}

// Box blur of one channel, along x or along y.
void borra(std::vector<float>& canal, int largura, int altura, int raio, bool horizontal) {
    // Reads come from an unchanged copy, so values already blurred in this pass do not feed the
    // next ones.
    const std::vector<float> origem = canal;
    // Stride between neighbours: 1 along a row, largura down a column.
    const int passo = horizontal ? 1 : largura;
    const int comprimento = horizontal ? largura : altura;
    const int linhas = horizontal ? altura : largura;
    for (int l = 0; l < linhas; ++l) {
        const int base = horizontal ? l * largura : l;
        for (int i = 0; i < comprimento; ++i) {
            float soma = 0;
            // Samples outside the picture count as zero while the divisor stays 2·raio+1, so the
            // edges fade: with raio 2, i = 0 sums three samples and divides by five.
            for (int d = -raio; d <= raio; ++d) {
                const int j = i + d;
                if (j >= 0 && j < comprimento)
                    soma += origem[std::size_t(base + j * passo)];
            }
            canal[std::size_t(base + i * passo)] = soma / float(2 * raio + 1);
        }
    }
}

// A soft dark copy of the picture's outline, `margem` pixels larger on every side.
QImage sombra(const QImage& figura, int margem) {
    // The figure sits `margem` pixels in from each side, leaving room for the blur to spread.
    const int largura = figura.width() + 2 * margem;
    const int altura = figura.height() + 2 * margem;
    std::vector<float> alfa(std::size_t(largura * altura), 0.0f);
    for (int y = 0; y < figura.height(); ++y)
        for (int x = 0; x < figura.width(); ++x)
            alfa[std::size_t((y + margem) * largura + x + margem)] =
                float(qAlpha(figura.pixel(x, y))) / 255.0f;
    // Two box passes per axis with radius margem/2 spread the outline by 2·(margem/2): with margem
    // 4, by 4 pixels, which fits the margin.
    for (int passada = 0; passada < 2; ++passada) {
        borra(alfa, largura, altura, margem / 2, true);
        borra(alfa, largura, altura, margem / 2, false);
    }
    QImage s(largura, altura, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < altura; ++y)
        for (int x = 0; x < largura; ++x)
            s.setPixel(x, y, qRgba(0, 0, 0, int(alfa[std::size_t(y * largura + x)] * 80.0f)));
    return s;
}

QImage cartaEmoji(char32_t codigo, const QColor& fundo) {
    // Fits within 62 by 62 keeping the aspect ratio, leaving at least 10 pixels of card on each
    // side.
    const QImage figura =
        emoji(codigo).scaled(62, 62, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return face([&](QPainter& p) {
        fundoCarta(p, fundo);
        const QPointF canto((Lado - figura.width()) / 2.0, (Lado - figura.height()) / 2.0);
        constexpr int Margem = 4;
        // Subtracting Margem aligns the larger shadow image with the figure; the extra 1.5 and 2.5
        // pixels push it right and down.
        p.drawImage(canto + QPointF(1.5 - Margem, 2.5 - Margem), sombra(figura, Margem));
        p.drawImage(canto, figura);
    });
}

// Back of the animal set: a blue gradient, a faint trail of paws, a badge with a large paw and a
// double frame.
QImage versoPatas() {
    return face([](QPainter& p) {
        QLinearGradient g(0, 0, Lado, Lado);
        g.setColorAt(0, QColor(0x2c, 0x5f, 0xc9));
        g.setColorAt(1, QColor(0x16, 0x2f, 0x7a));
        p.fillRect(QRect(0, 0, Lado, Lado), g);
        // A trail of small prints walking across the back.
        for (int linha = 0; linha < 5; ++linha)
            for (int coluna = 0; coluna < 5; ++coluna) {
                // Prints are 16.5 pixels apart and odd rows shift 8 pixels right; the tilt
                // alternates between 18 and -18 degrees like steps.
                const double x = 8 + coluna * 16.5 + (linha % 2) * 8;
                const double y = 8 + linha * 16.5;
                desenhaPata(p, QPointF(x, y), 9, (coluna + linha) % 2 ? 18 : -18,
                            QColor(255, 255, 255, 45));
            }
        p.setPen(QPen(QColor(0xf6, 0xc9, 0x4a), 2.5));
        p.setBrush(Qt::white);
        // Gold-rimmed white badge under the large paw.
        p.drawEllipse(QPointF(41, 41), 22, 22);
        desenhaPata(p, QPointF(41, 42.5), 30, 0, QColor(0x1d, 0x3f, 0x9a));
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(Qt::white, 2));
        // A white inner line inside a dark outer rim.
        p.drawRect(QRectF(3, 3, Lado - 6, Lado - 6));
        p.setPen(QPen(QColor(0x10, 0x22, 0x58), 2));
        p.drawRect(QRectF(0, 0, Lado, Lado));
    });
}

// ---- Shapes ---------------------------------------------------------------------------

// Qt flattens curves before a boolean operation with a fixed tolerance, so shapes are
// built a hundred times larger than their unit coordinates to keep the curves smooth.
constexpr double Escala = 100;

// Maps unit coordinates to the working scale used by the boolean operations.
QPainterPath ampliado(const QPainterPath& unitario) {
    return QTransform::fromScale(Escala, Escala).map(unitario);
}

// Closes the polygon before scaling, so the last edge is part of the outline.
QPainterPath poligono(const QPolygonF& unitario) {
    QPainterPath c;
    c.addPolygon(unitario);
    c.closeSubpath();
    return ampliado(c);
}

QPainterPath poligono(std::initializer_list<QPointF> pontos) {
    return poligono(QPolygonF(QList<QPointF>(pontos)));
}

// Vertex i lies at grausInicio + 360·i/lados degrees; with y pointing down, -90 puts the first
// vertex at the top.
QPainterPath poligonoRegular(int lados, double raio, double grausInicio) {
    QPolygonF pol;
    for (int i = 0; i < lados; ++i) {
        const double a = (grausInicio + 360.0 * i / lados) * Pi / 180.0;
        pol << QPointF(raio * std::cos(a), raio * std::sin(a));
    }
    return poligono(pol);
}

// 2·pontas vertices alternate between radius 1 and `interno`, 180/pontas degrees apart from the
// top: 36 degrees for five points.
QPainterPath estrela(int pontas, double interno) {
    QPolygonF pol;
    for (int i = 0; i < 2 * pontas; ++i) {
        const double a = (-90.0 + 180.0 * i / pontas) * Pi / 180.0;
        const double r = i % 2 ? interno : 1.0;
        pol << QPointF(r * std::cos(a), r * std::sin(a));
    }
    return poligono(pol);
}

// Centre and radius are scaled here directly, as the ellipse is added to an empty path.
QPainterPath circulo(double x, double y, double r) {
    QPainterPath c;
    c.addEllipse(QPointF(x, y) * Escala, r * Escala, r * Escala);
    return c;
}

// Twenty outlines in unit coordinates around the origin, at the working scale; the index order is
// the one Cores follows, and default serves 19 and any other k.
QPainterPath forma(int k) {
    switch (k) {
    case 0:
        return circulo(0, 0, 1);
    case 1: {
        QPainterPath c;
        c.addRoundedRect(QRectF(-1, -1, 2, 2), 0.14, 0.14);
        return ampliado(c);
    }
    case 2:
        return poligono({{0, -1}, {1, 0.75}, {-1, 0.75}});
    case 3:
        return estrela(5, 0.45);
    case 4: {
        QPainterPath c;
        c.moveTo(0, 1);
        c.cubicTo(-0.35, 0.65, -1, 0.2, -1, -0.3);
        c.cubicTo(-1, -0.8, -0.45, -1.05, 0, -0.55);
        c.cubicTo(0.45, -1.05, 1, -0.8, 1, -0.3);
        c.cubicTo(1, 0.2, 0.35, 0.65, 0, 1);
        return ampliado(c);
    }
    case 5:
        return poligono({{0, -1}, {0.72, 0}, {0, 1}, {-0.72, 0}});
    case 6:
        return poligonoRegular(6, 1, -90);
    case 7:
        // A crescent: the unit disc minus an offset disc.
        return circulo(0, 0, 1).subtracted(circulo(0.42, -0.22, 0.8));
    case 8:
        return poligono({{-0.3, -1},
                         {0.3, -1},
                         {0.3, -0.3},
                         {1, -0.3},
                         {1, 0.3},
                         {0.3, 0.3},
                         {0.3, 1},
                         {-0.3, 1},
                         {-0.3, 0.3},
                         {-1, 0.3},
                         {-1, -0.3},
                         {-0.3, -0.3}});
    case 9:
        return poligono({{-1, -0.3},
                         {0.05, -0.3},
                         {0.05, -0.85},
                         {1, 0},
                         {0.05, 0.85},
                         {0.05, 0.3},
                         {-1, 0.3}});
    case 10:
        return poligono({{-0.1, -1},
                         {0.62, -1},
                         {0.2, -0.25},
                         {0.72, -0.25},
                         {-0.42, 1},
                         {-0.08, 0.1},
                         {-0.62, 0.1}});
    case 11: {
        QPainterPath c;
        c.moveTo(0, -1);
        c.cubicTo(0.25, -0.6, 0.62, -0.2, 0.62, 0.33);
        // The arc's box is centred on (0, 0.33) with radius 0.62; from 0 degrees, sweeping -180
        // carries the side round the bottom to the left.
        c.arcTo(QRectF(-0.62, -0.29, 1.24, 1.24), 0, -180);
        c.cubicTo(-0.62, -0.2, -0.25, -0.6, 0, -1);
        c.closeSubpath();
        return ampliado(c);
    }
    case 12:
        return poligonoRegular(5, 1, -90);
    case 13: {
        QPainterPath c = circulo(-0.45, 0.12, 0.42);
        c = c.united(circulo(0.05, -0.15, 0.55));
        c = c.united(circulo(0.52, 0.15, 0.4));
        QPainterPath base;
        base.addRoundedRect(QRectF(-0.87, 0.1, 1.79, 0.45), 0.2, 0.2);
        return c.united(ampliado(base));
    }
    case 14:
        // Two triangles, one pointing up and one down, united into a six-pointed star.
        return poligonoRegular(3, 1, -90).united(poligonoRegular(3, 1, 90));
    case 15: {
        QPainterPath c;
        c.moveTo(-1, 0.2);
        // From the left end, the -180 sweep goes over the top to the right; closing the subpath
        // adds the flat base along y = 0.2.
        c.arcTo(QRectF(-1, -0.8, 2, 2), 180, -180);
        c.closeSubpath();
        return ampliado(c);
    }
    case 16: {
        QPainterPath porta;
        // A door cut out of the house's foot.
        porta.addRect(QRectF(-0.2, 0.3, 0.4, 0.6));
        return poligono({{0, -1},
                         {0.95, -0.15},
                         {0.7, -0.15},
                         {0.7, 0.9},
                         {-0.7, 0.9},
                         {-0.7, -0.15},
                         {-0.95, -0.15}})
            .subtracted(ampliado(porta));
    }
    case 17: {
        QPainterPath c = circulo(0, 0, 0.3);
        QPainterPath petala;
        petala.addEllipse(QPointF(0, -0.55), 0.3, 0.45);
        // Five petals 72 degrees apart, each rotated in unit coordinates and then scaled.
        for (int i = 0; i < 5; ++i)
            c = c.united(ampliado(QTransform().rotate(72.0 * i).map(petala)));
        return c;
    }
    case 18: {
        QPainterPath c = circulo(0, -0.5, 0.4);
        c = c.united(circulo(-0.45, 0.12, 0.4));
        c = c.united(circulo(0.45, 0.12, 0.4));
        c = c.united(poligono({{-0.08, 0}, {0.08, 0}, {0.2, 1}, {-0.2, 1}}));
        return c.united(circulo(0, -0.05, 0.3));
    }
    default:
        return poligono({{-0.75, -1}, {0.75, -1}, {0.09, 0}, {0.75, 1}, {-0.75, 1}, {-0.09, 0}});
    }
}

// Colour of each shape, indexed by the same k as forma().
const QColor Cores[20] = {
    QColor(0xe5, 0x39, 0x35), // circle: red
    QColor(0x1e, 0x6f, 0xe0), // square: blue
    QColor(0x2e, 0x9e, 0x3f), // triangle: green
    QColor(0xf2, 0xb1, 0x00), // star: gold
    QColor(0xe0, 0x3a, 0x8a), // heart: pink
    QColor(0xf5, 0x7c, 0x00), // diamond: orange
    QColor(0x00, 0x89, 0x7b), // hexagon: teal
    QColor(0x3f, 0x3d, 0xb5), // moon: indigo
    QColor(0xc6, 0x28, 0x28), // cross: dark red
    QColor(0x8e, 0x24, 0xaa), // arrow: purple
    QColor(0xe8, 0xb0, 0x00), // lightning: yellow
    QColor(0x00, 0xa5, 0xd8), // drop: sky blue
    QColor(0x79, 0x4d, 0x33), // pentagon: brown
    QColor(0x5c, 0x7c, 0xfa), // cloud: periwinkle
    QColor(0x7c, 0xb3, 0x22), // six-pointed star: lime
    QColor(0xff, 0x6f, 0x43), // half disc: coral
    QColor(0x54, 0x6e, 0x7a), // house: slate
    QColor(0xd8, 0x1b, 0x60), // flower: raspberry
    QColor(0x1b, 0x7a, 0x2e), // clover: dark green
    QColor(0x6a, 0x1b, 0x9a), // hourglass: violet
};

QImage cartaForma(int k, bool cheia) {
    const QColor cor = Cores[k];
    // The outline fitted into the box from 13 to 69 on both axes, which the fill gradient spans
    // too.
    const QPainterPath caminho = encaixa(forma(k), QRectF(13, 13, 56, 56));
    return face([&](QPainter& p) {
        fundoCarta(p, tinta(cor, 0.2));
        if (cheia) {
            QLinearGradient g(0, 13, 0, 69);
            g.setColorAt(0, cor.lighter(118));
            g.setColorAt(1, cor);
            p.setPen(QPen(cor.darker(145), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.setBrush(g);
        } else {
            // The outline version: a thicker pen in the shape's colour around a white fill.
            p.setPen(QPen(cor, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.setBrush(Qt::white);
        }
        p.drawPath(caminho);
    });
}

QImage versoFormas() {
    return face([](QPainter& p) {
        QLinearGradient g(0, 0, 0, Lado);
        g.setColorAt(0, QColor(0x3a, 0x2a, 0x8c));
        g.setColorAt(1, QColor(0x1c, 0x14, 0x4e));
        p.fillRect(QRect(0, 0, Lado, Lado), g);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 40));
        for (int linha = 0; linha < 5; ++linha)
            for (int coluna = 0; coluna < 5; ++coluna) {
                // With n = linha·5 + coluna, n%4 of 0 gives shape 0, otherwise n%4+1, and 4 is
                // then drawn as 3: the pattern repeats circle, triangle, star, star.
                const int k = (linha * 5 + coluna) % 4 == 0 ? 0 : (linha * 5 + coluna) % 4 + 1;
                p.drawPath(encaixa(forma(k == 4 ? 3 : k),
                                   QRectF(4 + coluna * 16, 4 + linha * 16, 10, 10)));
            }
        p.setPen(QPen(QColor(0xf6, 0xc9, 0x4a), 2.5));
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(41, 41), 24, 24);
        // The first four shapes, each in its own colour, in a 2×2 grid 16 pixels apart inside the
        // badge.
        const int cantos[4] = {0, 1, 2, 3};
        const QPointF centros[4] = {{33, 33}, {49, 33}, {33, 49}, {49, 49}};
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 4; ++i) {
            p.setBrush(Cores[cantos[i]]);
            p.drawPath(
                encaixa(forma(cantos[i]), QRectF(centros[i] - QPointF(6.5, 6.5), QSizeF(13, 13))));
        }
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(Qt::white, 2));
        p.drawRect(QRectF(3, 3, Lado - 6, Lado - 6));
        p.setPen(QPen(QColor(0x12, 0x0c, 0x33), 2));
        p.drawRect(QRectF(0, 0, Lado, Lado));
    });
}

// ---- Sounds ---------------------------------------------------------------------------

// One short motif per animal, each with its own timbre, register and contour.
std::vector<Motivo> motivosAnimais() {
    using T = Timbre;
    // One entry per animal, in the order of the animais array in conjuntoAnimais(), which pairs
    // them by index.
    return {
        {T::Chip, {glide(0, 0.11, 50, 46), glide(0.17, 0.14, 50, 45)}},                  // dog
        {T::Apito, {glide(0, 0.14, 76, 81), glide(0.14, 0.24, 81, 74)}},                 // cat
        {T::Orgao, {glide(0, 0.2, 45, 47), nota(0.2, 0.28, 40)}},                        // lion
        {T::Marimba, {nota(0, 0.1, 72), nota(0.11, 0.1, 76), nota(0.22, 0.16, 79)}},     // panda
        {T::Chip, {nota(0, 0.06, 52), nota(0.09, 0.06, 52), glide(0.18, 0.16, 55, 59)}}, // frog
        {T::Flauta, {nota(0, 0.1, 81), nota(0.11, 0.1, 83), nota(0.22, 0.2, 81)}},       // penguin
        {T::Marimba, {nota(0, 0.22, 60), nota(0.24, 0.24, 55)}},                         // turtle
        {T::Chip, {glide(0, 0.12, 62, 57), glide(0.18, 0.14, 62, 56)}},                  // pig
        {T::Orgao, {glide(0, 0.5, 52, 46)}},                                             // cow
        {T::Apito,
         {nota(0, 0.07, 84), nota(0.08, 0.07, 88), nota(0.16, 0.07, 84),
          nota(0.24, 0.1, 91)}},                             // monkey
        {T::Sino, {nota(0, 0.1, 88), nota(0.12, 0.18, 91)}}, // rabbit
        {T::Apito,
         {glide(0, 0.06, 93, 96), glide(0.1, 0.06, 93, 96), glide(0.2, 0.08, 93, 97)}}, // chick
        {T::Flauta, {nota(0, 0.16, 67), nota(0.26, 0.24, 64)}},                         // owl
        {T::Corda,
         {nota(0, 0.1, 72), nota(0.1, 0.1, 69), nota(0.2, 0.1, 65),
          nota(0.3, 0.12, 62)}}, // octopus
        {T::Sino,
         {nota(0, 0.06, 84), nota(0.06, 0.06, 88), nota(0.12, 0.06, 91),
          nota(0.18, 0.2, 96)}},                                                       // unicorn
        {T::Chip, {glide(0, 0.34, 55, 67), nota(0.34, 0.12, 67)}},                     // elephant
        {T::Flauta, {glide(0, 0.25, 52, 59), glide(0.25, 0.28, 59, 55)}},              // whale
        {T::Corda, {nota(0, 0.1, 79), nota(0.1, 0.1, 83), nota(0.2, 0.2, 86)}},        // butterfly
        {T::Marimba, {nota(0, 0.09, 81), nota(0.12, 0.09, 81), nota(0.24, 0.16, 88)}}, // ladybug
        {T::Corda, {nota(0, 0.08, 50), nota(0.12, 0.08, 50), nota(0.24, 0.16, 53)}},   // crab
    };
}

// Twenty tunes for the shapes: five contours on four keys.
std::vector<Nota> melodiaForma(int k) {
    // k%5 picks the contour and k/5 the base: k = 7 uses {0, 7, 12} on 65, giving 65, 72 and 77; k
    // must stay below 20 for tons.
    static const int contornos[5][3] = {{0, 4, 7}, {7, 4, 0}, {0, 7, 12}, {0, 0, 5}, {12, 7, 9}};
    static const int tons[4] = {60, 65, 69, 74};
    const int* c = contornos[k % 5];
    const int base = tons[k / 5];
    // The notes start at 0, 0.13 and 0.26, and the last one is held longer.
    return {nota(0, 0.11, base + c[0]), nota(0.13, 0.11, base + c[1]),
            nota(0.26, 0.18, base + c[2])};
}

} // namespace

// Fails at once with a readable message if the emoji font is missing or draws nothing, before any
// set is generated.
void verificaFonteEmoji() {
    if (!QFontDatabase::families().contains(FonteEmoji))
        throw std::runtime_error("font \"Noto Color Emoji\" not found: install "
                                 "fonts-noto-color-emoji (scripts/install-deps)");
    // emoji() throws when the glyph comes out empty, which the family check alone cannot catch.
    emoji(U'\U0001F436');
}

ConjuntoGerado conjuntoAnimais() {
    struct Animal {
        char32_t codigo;
        QColor fundo;
    };
    // Code point and card colour per animal, in the order motivosAnimais() follows.
    const Animal animais[20] = {
        {U'\U0001F436', QColor(0xbf, 0xdf, 0xff)}, // dog
        {U'\U0001F431', QColor(0xd9, 0xc8, 0xff)}, // cat
        {U'\U0001F981', QColor(0xb6, 0xea, 0xc8)}, // lion
        {U'\U0001F43C', QColor(0xc4, 0xe8, 0x8e)}, // panda
        {U'\U0001F438', QColor(0xff, 0xc6, 0xd9)}, // frog
        {U'\U0001F427', QColor(0xff, 0xdf, 0x9e)}, // penguin
        {U'\U0001F422', QColor(0xa8, 0xe6, 0xf0)}, // turtle
        {U'\U0001F437', QColor(0xb5, 0xf0, 0xe0)}, // pig
        {U'\U0001F42E', QColor(0xb7, 0xe0, 0x9a)}, // cow
        {U'\U0001F435', QColor(0xff, 0xf0, 0x9a)}, // monkey
        {U'\U0001F430', QColor(0xff, 0xc2, 0xb0)}, // rabbit
        {U'\U0001F424', QColor(0xa9, 0xc8, 0xff)}, // chick
        {U'\U0001F989', QColor(0xe6, 0xd3, 0xb5)}, // owl
        {U'\U0001F419', QColor(0x9f, 0xe1, 0xe8)}, // octopus
        {U'\U0001F984', QColor(0xf4, 0xc6, 0xf4)}, // unicorn
        {U'\U0001F418', QColor(0xff, 0xd8, 0xa8)}, // elephant
        {U'\U0001F433', QColor(0xff, 0xe8, 0xc0)}, // whale
        {U'\U0001F98B', QColor(0xd6, 0xf5, 0xb0)}, // butterfly
        {U'\U0001F41E', QColor(0xc8, 0xf0, 0xc8)}, // ladybug
        {U'\U0001F980', QColor(0xbf, 0xe4, 0xff)}, // crab
    };
    // The back is drawn now; the loop fills faces and sounds.
    ConjuntoGerado c{"Tobbi with Sound", Autor, false, versoPatas(), {}, {}};
    const std::vector<Motivo> motivos = motivosAnimais();
    for (int i = 0; i < 20; ++i) {
        c.cartas.push_back(cartaEmoji(animais[i].codigo, animais[i].fundo));
        // motivosAnimais() returns exactly twenty motifs, one per index here.
        c.sons.push_back(sintetiza(motivos[std::size_t(i)]));
    }
    return c;
}

ConjuntoGerado conjuntoFormas() {
    // Forty faces, two per shape, each pushed with its sound, so that cartas and sons stay paired
    // by index.
    ConjuntoGerado c{"Shapes and Colours", Autor, true, versoFormas(), {}, {}};
    for (int k = 0; k < 20; ++k) {
        // The filled card rings like a marimba, the outlined one plays the same tune softly.
        const std::vector<Nota> melodia = melodiaForma(k);
        c.cartas.push_back(cartaForma(k, true));
        c.sons.push_back(sintetiza({Timbre::Marimba, melodia}));
        c.cartas.push_back(cartaForma(k, false));
        c.sons.push_back(sintetiza({Timbre::Flauta, melodia}));
    }
    return c;
}

} // namespace gerador
