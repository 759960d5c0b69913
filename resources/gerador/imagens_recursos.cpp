/*
 * Paints the built-in icons and editor glyphs with QPainter, from a shared set of colour constants
 * and small drawing routines. Each public builder paints on a transparent canvas from tela and
 * returns a Format_ARGB32 copy, except capaEmbutida, which returns an 8-bit indexed image through
 * paraIndexada. The helpers draw in the caller's current coordinates and leave their own pen and
 * brush set, so whatever is drawn next must set its own. glyphsEditor sends every 32 x 32 glyph
 * through glyph, which owns the painter and ends it before converting.
 */
#include "imagens_recursos.h"

#include "desenho.h"

#include <QFont>
#include <QLinearGradient>
#include <QPolygonF>
#include <QRadialGradient>

#include <functional>
#include <utility>

namespace gerador {

namespace {

const QColor Contorno(0x2b, 0x2f, 0x36);
const QColor Azul(0x2f, 0x6f, 0xd6);
const QColor AzulEscuro(0x1d, 0x47, 0x9a);
const QColor Ceu(0x9e, 0xd8, 0xfb);
const QColor Verde(0x2e, 0x9e, 0x4f);
const QColor VerdeClaro(0x6c, 0xc2, 0x5a);
const QColor Laranja(0xf2, 0x9b, 0x1d);
const QColor Amarelo(0xf8, 0xcf, 0x4a);
const QColor AmareloEscuro(0xe0, 0xa5, 0x20);
const QColor Vermelho(0xd9, 0x44, 0x3a);
const QColor Cinza(0x8a, 0x93, 0xa0);
const QColor CinzaClaro(0xd5, 0xda, 0xe1);
const QColor Papel(0xff, 0xff, 0xff);
const QColor Marrom(0x8a, 0x5a, 0x2b);

// Round caps and joins keep thin outlines from showing sharp spikes at the corners of these small
// shapes.
QPen contorno(double largura = 1.0) {
    return QPen(Contorno, largura, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// The green "+" disc that marks every insert command.
void selo(QPainter& p) {
    // The disc is centred at (24.5, 24.5) with radius 6.5, so it fills the bottom-right corner of
    // a 32 x 32 glyph. Its white rim separates it from the drawing beneath. Both bars cross at
    // that same centre: 21 + 3.5 and 23.5 + 1 both give 24.5.
    p.setPen(QPen(Qt::white, 1.5));
    p.setBrush(Verde);
    p.drawEllipse(QPointF(24.5, 24.5), 6.5, 6.5);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(21.0, 23.5, 7.0, 2.0));
    p.drawRect(QRectF(23.5, 21.0, 2.0, 7.0));
}

// A framed landscape: sky, hills and sun.
void quadro(QPainter& p, const QRectF& r) {
    // Every position is a fraction of r, so the scene scales to any frame. The sun uses the width
    // for both radii so it stays round. The outline is drawn last so the hills and sun cannot
    // cover it.
    p.setPen(Qt::NoPen);
    p.setBrush(Ceu);
    p.drawRect(r);
    p.setBrush(Amarelo);
    p.drawEllipse(QPointF(r.left() + r.width() * 0.72, r.top() + r.height() * 0.3),
                  r.width() * 0.12, r.width() * 0.12);
    QPolygonF morros;
    morros << QPointF(r.left(), r.bottom()) << QPointF(r.left(), r.top() + r.height() * 0.7)
           << QPointF(r.left() + r.width() * 0.35, r.top() + r.height() * 0.38)
           << QPointF(r.left() + r.width() * 0.6, r.top() + r.height() * 0.68)
           << QPointF(r.left() + r.width() * 0.78, r.top() + r.height() * 0.55)
           << QPointF(r.right(), r.top() + r.height() * 0.78) << QPointF(r.right(), r.bottom());
    p.setBrush(Verde);
    p.drawPolygon(morros);
    p.setBrush(Qt::NoBrush);
    p.setPen(contorno(1.0));
    p.drawRect(r);
}

void pagina(QPainter& p, const QRectF& r, int linhas) {
    // The folded corner is a fixed 5 px and does not scale with r.
    const double dobra = 5;
    QPolygonF folha;
    folha << r.topLeft() << QPointF(r.right() - dobra, r.top())
          << QPointF(r.right(), r.top() + dobra) << r.bottomRight() << r.bottomLeft();
    p.setPen(contorno(1.0));
    p.setBrush(Papel);
    p.drawPolygon(folha);
    p.setBrush(CinzaClaro);
    QPolygonF canto;
    canto << QPointF(r.right() - dobra, r.top()) << QPointF(r.right() - dobra, r.top() + dobra)
          << QPointF(r.right(), r.top() + dobra);
    p.drawPolygon(canto);
    p.setPen(QPen(Azul, 1.0));
    // Lines start 7.5 px below the top, 3 px apart, and stop once one would fall within 2 px of
    // the bottom, so linhas is only an upper limit. For example, a page from y 2.5 to 23.5 gets
    // lines at 10, 13, 16 and 19; 22 exceeds 21.5 and breaks the loop. Every third line stops at
    // the centre.
    for (int i = 0; i < linhas; ++i) {
        const double y = r.top() + 7.5 + i * 3.0;
        if (y > r.bottom() - 2)
            break;
        const double fim = (i % 3 == 2) ? r.center().x() : r.right() - 3;
        p.drawLine(QPointF(r.left() + 3, y), QPointF(fim, y));
    }
}

QImage glyph(const std::function<void(QPainter&)>& desenha) {
    QImage imagem = tela(32, 32);
    QPainter p(&imagem);
    p.setRenderHint(QPainter::Antialiasing);
    desenha(p);
    p.end();
    // Converts from the premultiplied canvas to straight alpha, as the other builders do.
    return imagem.convertToFormat(QImage::Format_ARGB32);
}

void seta(QPainter& p, bool paraDireita) {
    QPolygonF s;
    s << QPointF(3, 12) << QPointF(16, 12) << QPointF(16, 4) << QPointF(29, 16) << QPointF(16, 28)
      << QPointF(16, 20) << QPointF(3, 20);
    if (!paraDireita)
        s = QTransform(-1, 0, 0, 1, 32, 0).map(s);
    // The gradient runs vertically from the top of the arrowhead at y 4 to its bottom at 28.
    QLinearGradient g(0, 4, 0, 28);
    g.setColorAt(0, Azul.lighter(125));
    g.setColorAt(1, AzulEscuro);
    p.setPen(contorno(1.2));
    p.setBrush(g);
    p.drawPolygon(s);
}

void nota(QPainter& p, double dx, double dy, const QColor& cor) {
    p.setPen(Qt::NoPen);
    p.setBrush(cor);
    const QTransform t = QTransform().translate(dx, dy);
    QPainterPath n;
    n.addEllipse(QPointF(6, 22), 4.2, 3.2);
    n.addEllipse(QPointF(18, 19), 4.2, 3.2);
    n.addRect(QRectF(8.6, 6, 1.8, 16));
    n.addRect(QRectF(20.6, 3, 1.8, 16));
    QPolygonF barra;
    barra << QPointF(8.6, 6) << QPointF(22.4, 3) << QPointF(22.4, 7) << QPointF(8.6, 10);
    n.addPolygon(barra);
    // Heads, stems and beam overlap. Winding fill paints them as one shape, where the default
    // odd-even rule would cut holes at the overlaps.
    n.setFillRule(Qt::WindingFill);
    p.drawPath(t.map(n));
}

void altoFalante(QPainter& p) {
    QPolygonF corpo;
    corpo << QPointF(3, 12) << QPointF(9, 12) << QPointF(17, 5) << QPointF(17, 27) << QPointF(9, 20)
          << QPointF(3, 20);
    p.setPen(contorno(1.2));
    p.setBrush(QColor(0x5a, 0x62, 0x70));
    p.drawPolygon(corpo);
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 3; ++i) {
        const double r = 5.0 + i * 4.5;
        p.setPen(QPen(Azul, 2.0, Qt::SolidLine, Qt::RoundCap));
        // Angles are in sixteenths of a degree: a 90 degree arc from -45 faces right, centred on
        // the speaker's mouth at (17, 16), with radii 5, 9.5 and 14.
        p.drawArc(QRectF(17 - r, 16 - r, 2 * r, 2 * r), -45 * 16, 90 * 16);
    }
}

void pasta(QPainter& p) {
    QPolygonF fundo;
    fundo << QPointF(2.5, 7.5) << QPointF(11.5, 7.5) << QPointF(14.5, 10.5) << QPointF(26.5, 10.5)
          << QPointF(26.5, 26.5) << QPointF(2.5, 26.5);
    p.setPen(contorno(1.0));
    p.setBrush(AmareloEscuro);
    p.drawPolygon(fundo);
    // The slanted front is drawn over the back with the same outline pen, which is still set.
    QPolygonF frente;
    frente << QPointF(7.5, 14.5) << QPointF(30.5, 14.5) << QPointF(25.5, 26.5)
           << QPointF(2.5, 26.5);
    QLinearGradient g(0, 14, 0, 27);
    g.setColorAt(0, Amarelo.lighter(110));
    g.setColorAt(1, Amarelo);
    p.setBrush(g);
    p.drawPolygon(frente);
}

void disquete(QPainter& p) {
    QPolygonF corpo;
    corpo << QPointF(3.5, 3.5) << QPointF(25.5, 3.5) << QPointF(28.5, 6.5) << QPointF(28.5, 28.5)
          << QPointF(3.5, 28.5);
    p.setPen(contorno(1.0));
    p.setBrush(Azul);
    p.drawPolygon(corpo);
    // Shapes are layered in order, each later one covering part of the body drawn before it.
    p.setBrush(CinzaClaro);
    p.drawRect(QRectF(8.5, 3.5, 14, 9));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x5a, 0x62, 0x70));
    p.drawRect(QRectF(17, 5, 3, 6));
    p.setPen(contorno(1.0));
    p.setBrush(Papel);
    p.drawRect(QRectF(7.5, 17.5, 17, 11));
    p.setPen(QPen(Vermelho, 1.0));
    p.drawLine(QPointF(10, 21.5), QPointF(22, 21.5));
    p.setPen(QPen(Cinza, 1.0));
    p.drawLine(QPointF(10, 24.5), QPointF(22, 24.5));
}

void prancheta(QPainter& p) {
    p.setPen(contorno(1.0));
    p.setBrush(Marrom);
    p.drawRoundedRect(QRectF(4.5, 4.5, 23, 25), 2, 2);
    // pagina leaves a blue pen set, so the outline pen is set again before the clip is drawn.
    pagina(p, QRectF(8.5, 8.5, 15, 18), 5);
    p.setPen(contorno(1.0));
    p.setBrush(Cinza);
    p.drawRoundedRect(QRectF(10.5, 2.5, 11, 5), 1.5, 1.5);
}

void letraT(QPainter& p) {
    QFont f("DejaVu Sans");
    f.setBold(true);
    f.setPixelSize(26);
    p.setFont(f);
    p.setPen(Contorno);
    // The letter stays in the left 22 px, leaving room for the cursor bar drawn at x 21 with short
    // crossbars at y 4.5 and 21.5.
    p.drawText(QRectF(0, 0, 22, 30), Qt::AlignCenter, "T");
    p.setPen(QPen(Azul, 1.6));
    p.drawLine(QPointF(21, 5), QPointF(21, 21));
    p.drawLine(QPointF(18.5, 4.5), QPointF(23.5, 4.5));
    p.drawLine(QPointF(18.5, 21.5), QPointF(23.5, 21.5));
}

void letrasAa(QPainter& p) {
    QFont f("DejaVu Serif");
    f.setBold(true);
    f.setPixelSize(25);
    p.setFont(f);
    p.setPen(Contorno);
    // Both letters are bottom-aligned, ending at y 29 and 28, just above the rule drawn at y 30.
    p.drawText(QRectF(0, 0, 20, 29), Qt::AlignHCenter | Qt::AlignBottom, "A");
    f.setPixelSize(17);
    f.setItalic(true);
    p.setFont(f);
    p.setPen(Vermelho);
    p.drawText(QRectF(16, 0, 16, 28), Qt::AlignHCenter | Qt::AlignBottom, "a");
    p.setPen(QPen(Azul, 2.0));
    p.drawLine(QPointF(2, 30), QPointF(30, 30));
}

// The front of a playing card: a white face with a rounded frame.
void carta(QPainter& p, const QRectF& r, const QColor& face, const QColor& borda) {
    p.setPen(QPen(borda, 1.5));
    p.setBrush(face);
    // The corner radius is 12% of the card's width on both axes.
    p.drawRoundedRect(r, r.width() * 0.12, r.width() * 0.12);
}

} // namespace

QImage capaEmbutida() {
    // Black to aqua in 256 steps, so the antialiased paw edges keep their softness.
    QVector<QRgb> tabela(256);
    for (int i = 0; i < 256; ++i)
        tabela[i] = qRgb(0, i, i);
    QImage imagem = tela(87, 89, QColor(0, 255, 255));
    QPainter p(&imagem);
    p.setRenderHint(QPainter::Antialiasing);
    // Two paws, each 36 px tall, lie on opposite corners of a diagonal and tilt opposite ways.
    desenhaPata(p, QPointF(28, 28), 36, -20, Qt::black);
    desenhaPata(p, QPointF(59, 62), 36, 16, Qt::black);
    p.end();
    return paraIndexada(imagem, tabela);
}

QImage iconeJogo() {
    QImage imagem = tela(64, 64);
    QPainter p(&imagem);
    p.setRenderHint(QPainter::Antialiasing);
    // save and restore keep each card's translate and rotate from carrying into the next. The back
    // card is drawn first so the front one overlaps it.
    p.save();
    p.translate(24, 33);
    p.rotate(-14);
    carta(p, QRectF(-16, -22, 32, 44), Azul, Qt::white);
    // Alpha 150 lets the blue card show through the white paw.
    desenhaPata(p, QPointF(0, 1), 18, 0, QColor(255, 255, 255, 150));
    p.restore();
    p.save();
    p.translate(40, 32);
    p.rotate(10);
    // The rectangle is centred on the origin so the rotation turns the card about its middle.
    carta(p, QRectF(-17, -23, 34, 46), QColor(0, 255, 255), Contorno);
    desenhaPata(p, QPointF(0, 1), 22, 0, Qt::black);
    p.restore();
    p.end();
    return imagem.convertToFormat(QImage::Format_ARGB32);
}

QImage iconeSair() {
    QImage imagem = tela(18, 18);
    QPainter p(&imagem);
    // Crisp pixel edges matter more than smoothness at this size.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x0f, 0x6b, 0x27));
    p.drawRect(3, 0, 12, 6);
    p.setBrush(QColor(0x22, 0xb5, 0x4a));
    p.drawRect(4, 1, 10, 4);
    p.setBrush(Qt::white); // the sign's arrow
    p.drawRect(5, 2, 5, 2);
    p.drawRect(10, 1, 1, 4);
    p.drawRect(11, 2, 1, 2);
    p.setBrush(QColor(0x6b, 0x3f, 0x1c));
    p.drawRect(3, 7, 12, 11); // door frame
    p.setBrush(QColor(0x24, 0x24, 0x2a));
    p.drawRect(5, 9, 8, 9); // the dark doorway
    // Antialiasing is switched on only after the integer rectangles, so only the slanted door leaf
    // and the knob are smoothed.
    p.setRenderHint(QPainter::Antialiasing);
    QPolygonF folha; // the door leaf swung open towards the viewer
    folha << QPointF(5, 9) << QPointF(9.5, 10.5) << QPointF(9.5, 18) << QPointF(5, 18);
    p.setBrush(QColor(0xd0, 0x92, 0x52));
    p.drawPolygon(folha);
    p.setBrush(QColor(0xf8, 0xd8, 0x4a));
    p.drawEllipse(QPointF(8.5, 14), 0.8, 0.8);
    p.end();
    return imagem.convertToFormat(QImage::Format_ARGB32);
}

QImage iconeAjuda() {
    QImage imagem = tela(16, 16);
    QPainter p(&imagem);
    p.setRenderHint(QPainter::Antialiasing);
    // The highlight is set off-centre towards the top-left and fades to the dark blue by radius
    // 10.
    QRadialGradient g(QPointF(6, 5), 10);
    g.setColorAt(0, Azul.lighter(135));
    g.setColorAt(1, AzulEscuro);
    p.setPen(QPen(AzulEscuro.darker(130), 1.0));
    p.setBrush(g);
    // The half-pixel inset puts the 1 px outline on pixel centres, keeping it inside the 16 px
    // canvas.
    p.drawEllipse(QRectF(0.5, 0.5, 15, 15));
    QFont f("DejaVu Sans");
    f.setBold(true);
    f.setPixelSize(13);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRectF(0, 0, 16, 16), Qt::AlignCenter, "?");
    p.end();
    return imagem.convertToFormat(QImage::Format_ARGB32);
}

// The OK and Cancel buttons' glyphs: a green tick and a red cross, 16 x 16.
QImage iconeOk() {
    QImage imagem = tela(16, 16);
    QPainter p(&imagem);
    p.setRenderHint(QPainter::Antialiasing);
    QPolygonF tique;
    tique << QPointF(1.5, 8.5) << QPointF(6, 13.5) << QPointF(14.5, 3);
    // The same polyline is stroked twice: a wide dark pass, then a narrower light pass on top,
    // leaving (4.2 - 2.2) / 2 = 1 px of dark border on each side.
    p.setPen(QPen(Verde.darker(140), 4.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(tique);
    p.setPen(QPen(VerdeClaro, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(tique);
    p.end();
    return imagem.convertToFormat(QImage::Format_ARGB32);
}

QImage iconeCancelar() {
    QImage imagem = tela(16, 16);
    QPainter p(&imagem);
    p.setRenderHint(QPainter::Antialiasing);
    // The same two-pass stroke as the tick. The list order matters because the narrower red pass
    // has to land on top.
    for (const auto& [largura, cor] : {std::pair{4.2, Vermelho.darker(140)}, {2.2, Vermelho}}) {
        p.setPen(QPen(cor, largura, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(3, 3), QPointF(13, 13));
        p.drawLine(QPointF(13, 3), QPointF(3, 13));
    }
    p.end();
    return imagem.convertToFormat(QImage::Format_ARGB32);
}

QImage iconeEditor() {
    QImage imagem = tela(64, 64);
    QPainter p(&imagem);
    p.setRenderHint(QPainter::Antialiasing);
    carta(p, QRectF(6.5, 4.5, 38, 52), Qt::white, Contorno);
    quadro(p, QRectF(12.5, 11.5, 26, 24));
    p.setPen(QPen(Cinza, 2.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(14, 42), QPointF(37, 42));
    p.drawLine(QPointF(14, 48), QPointF(30, 48));
    // A pencil laid across the card's corner.
    p.translate(44, 40);
    p.rotate(45);
    p.setPen(contorno(1.2));
    p.setBrush(Amarelo);
    p.drawRect(QRectF(-5, -20, 10, 28));
    p.setBrush(QColor(0xf0, 0x8c, 0x9c));
    p.drawRect(QRectF(-5, -26, 10, 6));
    QPolygonF ponta;
    ponta << QPointF(-5, 8) << QPointF(5, 8) << QPointF(0, 19);
    p.setBrush(QColor(0xf1, 0xd3, 0xa6));
    p.drawPolygon(ponta);
    QPolygonF grafite;
    grafite << QPointF(-1.8, 15) << QPointF(1.8, 15) << QPointF(0, 19);
    p.setBrush(Contorno);
    p.drawPolygon(grafite);
    p.end();
    return imagem.convertToFormat(QImage::Format_ARGB32);
}

// Each name becomes a file's base name, and entries are written in this order.
std::vector<std::pair<QString, QImage>> glyphsEditor() {
    std::vector<std::pair<QString, QImage>> g;
    g.emplace_back("imagem", glyph([](QPainter& p) {
                       quadro(p, QRectF(2.5, 4.5, 24, 20));
                       // The "+" badge is drawn last so it sits on top of the drawing under it.
                       selo(p);
                   }));
    g.emplace_back("duplicar", glyph([](QPainter& p) {
                       quadro(p, QRectF(2.5, 3.5, 17, 15));
                       // The second frame is drawn after the first, so it overlaps it.
                       quadro(p, QRectF(11.5, 12.5, 18, 16));
                   }));
    g.emplace_back("som", glyph([](QPainter& p) {
                       nota(p, 0, 0, Azul);
                       selo(p);
                   }));
    g.emplace_back("tocarsom", glyph([](QPainter& p) { altoFalante(p); }));
    g.emplace_back("texto", glyph([](QPainter& p) {
                       letraT(p);
                       selo(p);
                   }));
    g.emplace_back("fonte", glyph([](QPainter& p) { letrasAa(p); }));
    g.emplace_back("abrir", glyph([](QPainter& p) { pasta(p); }));
    g.emplace_back("salvar", glyph([](QPainter& p) { disquete(p); }));
    g.emplace_back("copiar", glyph([](QPainter& p) {
                       pagina(p, QRectF(3.5, 2.5, 17, 21), 5);
                       pagina(p, QRectF(11.5, 9.5, 17, 21), 5);
                   }));
    g.emplace_back("colar", glyph([](QPainter& p) { prancheta(p); }));
    g.emplace_back("anterior", glyph([](QPainter& p) { seta(p, false); }));
    g.emplace_back("proximo", glyph([](QPainter& p) { seta(p, true); }));
    return g;
}

} // namespace gerador
