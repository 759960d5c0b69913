/*
 * Lets a dialog send Escape to its Cancel button; with no button the key is left to other
 * handlers.
 */
#include "platform/janelas/Teclas.h"

#include <QAbstractButton>
#include <QKeyEvent>

namespace plataforma {

bool EscapePressionaCancelar(QKeyEvent* evento, QAbstractButton* cancelar) {
    if (!evento->matches(QKeySequence::Cancel) || cancelar == nullptr) {
        return false;
    }
    evento->accept();
    cancelar->click();
    return true;
}

} // namespace plataforma
