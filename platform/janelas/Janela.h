#pragma once

#include <QFont>
#include <QIcon>
#include <QString>
#include <Qt>

class QWidget;

namespace plataforma {

// The platform's standard dialog font, "MS Sans Serif" 8 points at 96 dots per inch: DejaVu
// Sans at the same pixel height.
inline const QString FamiliaDaJanela = QStringLiteral("DejaVu Sans");
constexpr int PixelsDaJanela = 11;
QFont fonteDaJanela(int pixels = PixelsDaJanela, bool negrito = false);

// The glyphs of the OK and Cancel kinds of button. Drawn by the project, so the look does
// not depend on the desktop's icon theme, whose first lookup costs a noticeable part of
// the start-up.
QIcon iconeOk();
QIcon iconeCancelar();

// Moves the window to the middle of the free area of its screen.
void centraNaTela(QWidget* janela);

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
