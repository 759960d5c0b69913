#pragma once

#include <QFont>
#include <QIcon>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QString>
#include <Qt>
#include <chrono>
#include <functional>
#include <optional>

class QLabel;
class QPushButton;
class QWidget;

namespace plataforma {

// The platform's standard dialog font, "MS Sans Serif" 8 points at 96 dots per inch: DejaVu
// Sans at the same pixel height.
inline const QString FamiliaDaJanela = QStringLiteral("DejaVu Sans");
constexpr int PixelsDaJanela = 11;
QFont fonteDaJanela(int pixels = PixelsDaJanela, bool negrito = false);

// The glyphs of the OK and Cancel kinds of button. Drawn by the project, so the look does
// not depend on the desktop's icon theme, whose first lookup costs a noticeable part of
// the start-up. The programs' style hands them out (EstiloDosProgramas).
QIcon iconeOk();
QIcon iconeCancelar();

// Makes a button one of the OK or Cancel kind: it shows the style's glyph of that kind, as
// the buttons of Qt's own dialogs and of the message boxes do.
void botaoOk(QPushButton* botao);
void botaoCancelar(QPushButton* botao);

// A label that shows its text as it is, never as rich text: names typed by a user or read
// from a file or a folder may hold "<" and "&".
QLabel* rotulo(const QString& texto, QWidget* pai);

// Where a window opens. Every place is that of the whole window, frame included: a point
// of the screen, the middle of the screen's free area, or the middle of the window that
// owns it (the screen's when it has none that is shown).
struct Lugar {
    enum class Tipo { Ponto, CentroDaTela, SobreODono };
    Tipo tipo = Tipo::SobreODono;
    QPoint ponto;

    static Lugar em(int x, int y) { return {Tipo::Ponto, QPoint(x, y)}; }
    static Lugar centroDaTela() { return {Tipo::CentroDaTela, QPoint()}; }
    static Lugar sobreODono() { return {Tipo::SobreODono, QPoint()}; }
};

// The top-left corner of a frame of the given size at that place; the frame stays inside
// the free area where it fits.
QPoint cantoDaMoldura(const Lugar& lugar, const QSize& moldura, const QRect& area,
                      const QRect& dono);

// The frame a window manager puts around a top-level window, known also before the window
// is first mapped (the manager is asked, where it answers); none where there is no frame.
QMargins margensDaMoldura(QWidget* janela);

// The wait for a window manager's answer to a frame request. A manager that once did not
// answer in time has died or never answers: it is not asked again in this run, and each
// window's frame is then read from the window as without a manager.
class PedidoDaMoldura {
public:
    using Leitura = std::function<std::optional<QMargins>()>;

    explicit PedidoDaMoldura(std::chrono::milliseconds espera = std::chrono::milliseconds(100))
        : espera(espera) {}

    // Sends the request, then reads the answer until it comes or the wait is over; after a
    // wait that was over, neither sends nor reads.
    std::optional<QMargins> pede(const std::function<void()>& envia, const Leitura& le);
    bool semResposta() const { return calado; }

private:
    std::chrono::milliseconds espera;
    bool calado = false;
};

// Puts a top-level window at its place. Called as it is shown, before it is mapped, at
// every showing: the first showing and the later ones agree.
void colocaJanela(QWidget* janela, const Lugar& lugar);

// The buttons of a title bar besides its caption; the system menu goes with the close box.
enum class BotoesTitulo {
    Nenhum,
    Fechar,
    FecharMinimizar,
    Todos, // an ordinary sizeable window: minimise, maximise and close
};

// The window flags of a window (Qt::Window) or dialog (Qt::Dialog) with exactly these buttons,
// for window systems that follow the hints.
Qt::WindowFlags flagsDeJanela(Qt::WindowType tipo, BotoesTitulo botoes);

} // namespace plataforma
