/*
 * Helpers for the programs' windows: the dialog font, the OK and Cancel glyphs, plain-text labels,
 * title-bar flags, and placing a top-level window with its frame counted in. colocaJanela takes
 * the screen's free area and the owner's frame rectangle, asks margensDaMoldura for the window's
 * frame, lets cantoDaMoldura choose the frame's corner, and then sets the client geometry inside
 * that frame. On X11 the frame is read from the window's _NET_FRAME_EXTENTS property; when that is
 * absent, the window manager is asked with a client message and polled until a short deadline. One
 * shared PedidoDaMoldura remembers a manager that did not answer, so no later window waits for it
 * again.
 */
#include "platform/janelas/Janela.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QThread>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <xcb/xcb.h>

namespace plataforma {

QFont fonteDaJanela(int pixels, bool negrito) {
    QFont fonte(FamiliaDaJanela);
    fonte.setPixelSize(pixels);
    fonte.setBold(negrito);
    return fonte;
}

QIcon iconeOk() {
    return QIcon(QStringLiteral(":/plataforma/ok.png"));
}

QIcon iconeCancelar() {
    return QIcon(QStringLiteral(":/plataforma/cancelar.png"));
}

QLabel* rotulo(const QString& texto, QWidget* pai) {
    auto* r = new QLabel(pai);
    r->setTextFormat(Qt::PlainText);
    r->setText(texto);
    return r;
}

void botaoOk(QPushButton* botao) {
    // Goes through the widget's style, so the programs' style, once installed, supplies the
    // project's glyph.
    botao->setIcon(botao->style()->standardIcon(QStyle::SP_DialogOkButton, nullptr, botao));
}

void botaoCancelar(QPushButton* botao) {
    botao->setIcon(botao->style()->standardIcon(QStyle::SP_DialogCancelButton, nullptr, botao));
}

QPoint cantoDaMoldura(const Lugar& lugar, const QSize& moldura, const QRect& area,
                      const QRect& dono) {
    // A point is used as given and is not kept on the screen.
    if (lugar.tipo == Lugar::Tipo::Ponto) {
        return lugar.ponto;
    }
    // An owner that is not shown arrives here as an invalid rectangle, so the frame is centred on
    // the free area instead.
    const QRect centro = lugar.tipo == Lugar::Tipo::SobreODono && dono.isValid() ? dono : area;
    // Halves of the spare room, so a centred frame keeps the same margin on both sides
    // (QRect::center() rounds an even width's middle down).
    QPoint canto(centro.x() + (centro.width() - moldura.width()) / 2,
                 centro.y() + (centro.height() - moldura.height()) / 2);
    // Keeps the frame inside the free area; right() + 1 is the edge just past the last pixel.
    // Example: with an area 1024 wide and a frame 300 wide, a centred x of 900 becomes min(900,
    // 724) = 724. A frame wider than the area ends at the area's left edge, because max is taken
    // last.
    if (area.isValid()) {
        canto.setX(std::max(area.left(), std::min(canto.x(), area.right() + 1 - moldura.width())));
        canto.setY(std::max(area.top(), std::min(canto.y(), area.bottom() + 1 - moldura.height())));
    }
    return canto;
}

namespace {

using Propriedade = std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)>;

// Gives XCB_ATOM_NONE when the server sends no reply. The reply is freed here.
xcb_atom_t atomo(xcb_connection_t* conexao, const char* nome) {
    xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(
        conexao, xcb_intern_atom(conexao, 0, static_cast<uint16_t>(strlen(nome)), nome), nullptr);
    const xcb_atom_t a = r != nullptr ? r->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(r);
    return a;
}

Propriedade propriedade(xcb_connection_t* conexao, xcb_window_t janela, xcb_atom_t nome,
                        xcb_atom_t tipo, uint32_t comprimento) {
    // The reply, or null on an error, is freed by the owning pointer; the length counts 32-bit
    // units.
    return Propriedade(
        xcb_get_property_reply(
            conexao, xcb_get_property(conexao, 0, janela, nome, tipo, 0, comprimento), nullptr),
        &std::free);
}

std::optional<QMargins> extensoesLidas(xcb_connection_t* conexao, xcb_window_t janela,
                                       xcb_atom_t extensoes) {
    Propriedade r = propriedade(conexao, janela, extensoes, XCB_ATOM_CARDINAL, 4);
    // Anything but four 32-bit values, an absent property included, counts as no frame known yet.
    if (!r || r->format != 32 || xcb_get_property_value_length(r.get()) != 16) {
        return std::nullopt;
    }
    const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(r.get()));
    // The property reads left, right, top, bottom.
    return QMargins(static_cast<int>(v[0]), static_cast<int>(v[2]), static_cast<int>(v[1]),
                    static_cast<int>(v[3]));
}

// One request state for the whole run, so every window shares the knowledge that the manager is
// silent.
PedidoDaMoldura& pedidoDaMoldura() {
    static PedidoDaMoldura pedido;
    return pedido;
}

bool gerenteAtende(xcb_connection_t* conexao, xcb_window_t raiz, xcb_atom_t pedido) {
    Propriedade r =
        propriedade(conexao, raiz, atomo(conexao, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 4096);
    if (!r || r->format != 32) {
        return false;
    }
    const auto* a = static_cast<const xcb_atom_t*>(xcb_get_property_value(r.get()));
    // The value length counts bytes, hence the division by four to get the number of atoms.
    const int n = xcb_get_property_value_length(r.get()) / 4;
    return std::find(a, a + n, pedido) != a + n;
}

// A window manager following the desktop conventions tells the frame of a window that it
// has not mapped yet when asked; it writes it as a property of the window.
std::optional<QMargins> margensX11(QWidget* janela) {
    // Null when the application does not run on X11.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->connection() == nullptr) {
        return std::nullopt;
    }
    xcb_connection_t* conexao = x11->connection();
    const auto id = static_cast<xcb_window_t>(janela->winId());
    const xcb_atom_t extensoes = atomo(conexao, "_NET_FRAME_EXTENTS");
    // A frame the manager has already written on the window is used without asking.
    if (auto lidas = extensoesLidas(conexao, id, extensoes)) {
        return lidas;
    }
    PedidoDaMoldura& pedido = pedidoDaMoldura();
    // After one unanswered request, no window asks again.
    if (pedido.semResposta()) {
        return std::nullopt;
    }
    std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> geometria(
        xcb_get_geometry_reply(conexao, xcb_get_geometry(conexao, id), nullptr), &std::free);
    const xcb_atom_t tipo = atomo(conexao, "_NET_REQUEST_FRAME_EXTENTS");
    // The root window comes from the window's geometry. A manager that does not list the request
    // in _NET_SUPPORTED is not asked.
    if (!geometria || !gerenteAtende(conexao, geometria->root, tipo)) {
        return std::nullopt;
    }
    const xcb_window_t raiz = geometria->root;
    // The answer comes as a property change. A manager that has died may have left its
    // list of supported requests on the root window.
    return pedido.pede(
        [&] {
            // The message names the window whose frame is wanted. It is sent to the root with the
            // redirect and notify masks, which window managers listen on.
            xcb_client_message_event_t mensagem{};
            mensagem.response_type = XCB_CLIENT_MESSAGE;
            mensagem.format = 32;
            mensagem.window = id;
            mensagem.type = tipo;
            xcb_send_event(conexao, 0, raiz,
                           XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT |
                               XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                           reinterpret_cast<const char*>(&mensagem));
            // Flushed so that the request has left before the polling starts.
            xcb_flush(conexao);
        },
        [&] { return extensoesLidas(conexao, id, extensoes); });
}

} // namespace

std::optional<QMargins> PedidoDaMoldura::pede(const std::function<void()>& envia,
                                              const Leitura& le) {
    // Once the manager is marked silent, nothing is sent or read.
    if (calado) {
        return std::nullopt;
    }
    envia();
    // A deadline, not a count of reads: on a slow display each read is a slow round trip.
    const QDeadlineTimer prazo(espera);
    for (;;) {
        if (auto lidas = le()) {
            return lidas;
        }
        if (prazo.hasExpired()) {
            break;
        }
        // A short sleep between reads: with the default 100 ms wait, there are at most about fifty
        // reads.
        QThread::msleep(2);
    }
    // Marks the manager silent for every later call in this run.
    calado = true;
    return std::nullopt;
}

QMargins margensDaMoldura(QWidget* janela) {
    if (auto x11 = margensX11(janela)) {
        return *x11;
    }
    // Elsewhere the frame is known once the window was shown.
    const QRect moldura = janela->frameGeometry();
    const QRect cliente = janela->geometry();
    // Example: a frame at (100,80) around a client at (104,110) gives a left margin of 4 and a top
    // margin of 30.
    return QMargins(cliente.left() - moldura.left(), cliente.top() - moldura.top(),
                    moldura.right() - cliente.right(), moldura.bottom() - cliente.bottom());
}

void colocaJanela(QWidget* janela, const Lugar& lugar) {
    // Falls back to the primary screen. With no screen at all, the area is invalid and
    // cantoDaMoldura does not keep the frame on screen.
    QScreen* tela = janela->screen() ? janela->screen() : QGuiApplication::primaryScreen();
    const QRect area = tela ? tela->availableGeometry() : QRect();
    QRect dono;
    QWidget* pai = janela->parentWidget() ? janela->parentWidget()->window() : nullptr;
    // A hidden or minimised owner leaves dono invalid, and the window is then centred on the
    // screen.
    if (pai != nullptr && pai->isVisible() && !pai->isMinimized()) {
        // The owner's whole frame, so the window's frame is centred on the frame of its owner.
        dono = pai->geometry().marginsAdded(margensDaMoldura(pai));
    }
    const QMargins margens = margensDaMoldura(janela);
    const QSize tamanho = janela->size();
    // cantoDaMoldura gives the frame's corner; adding the left and top margins gives the client's
    // corner. Example: a frame corner of (200,150) with margins of 4 left and 30 top puts the
    // client at (204,180).
    const QPoint canto = cantoDaMoldura(lugar, tamanho.grownBy(margens), area, dono) +
                         QPoint(margens.left(), margens.top());
    // The client's own geometry: the frame goes around it wherever the window has been.
    janela->setGeometry(QRect(canto, tamanho));
}

Qt::WindowFlags flagsDeJanela(Qt::WindowType tipo, BotoesTitulo botoes) {
    // CustomizeWindowHint turns off the default buttons, so only the hints added below show. Every
    // kind keeps its title bar.
    Qt::WindowFlags flags = Qt::WindowFlags(tipo) | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    switch (botoes) {
    // A title bar with no buttons at all.
    case BotoesTitulo::Nenhum:
        break;
    case BotoesTitulo::Fechar:
        flags |= Qt::WindowCloseButtonHint;
        break;
    case BotoesTitulo::FecharMinimizar:
        flags |=
            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint;
        break;
    case BotoesTitulo::Todos:
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint;
        break;
    }
    return flags;
}

} // namespace plataforma
