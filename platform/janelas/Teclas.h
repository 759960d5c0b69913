#pragma once

class QAbstractButton;
class QKeyEvent;

namespace plataforma {

// Escape is the key of a dialog's Cancel button: it presses that button, so the button's
// own handler runs before the dialog's close check. True when the key was taken.
bool EscapePressionaCancelar(QKeyEvent* evento, QAbstractButton* cancelar);

} // namespace plataforma
