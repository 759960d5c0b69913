#include "platform/janelas/Dialogo.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QShowEvent>
#include <QTimer>

namespace plataforma {

Dialogo::Dialogo(QWidget* pai, BotoesTitulo botoes, const Lugar& lugar_)
    : QDialog(pai, flagsDeJanela(Qt::Dialog, botoes)), lugar(lugar_) {}

bool Dialogo::podeFechar(int) {
    return true;
}

void Dialogo::done(int resultado) {
    if (podeFechar(resultado)) {
        QDialog::done(resultado);
    }
}

void Dialogo::showEvent(QShowEvent* evento) {
    if (!evento->spontaneous()) {
        aoMostrar();
    }
    QDialog::showEvent(evento);
    if (!evento->spontaneous()) {
        if (!jaMostrado && tamanhoDaMoldura.isValid()) {
            resize(tamanhoDaMoldura.shrunkBy(margensDaMoldura(this)));
        }
        jaMostrado = true;
        // After Qt's own placement, which guesses the frame and so drifts between showings.
        colocaJanela(this, lugar);
    }
}

void Dialogo::hideEvent(QHideEvent* evento) {
    if (!evento->spontaneous()) {
        aoEsconder();
    }
    QDialog::hideEvent(evento);
}

void Dialogo::keyPressEvent(QKeyEvent* evento) {
    if (!evento->matches(QKeySequence::Cancel)) {
        QDialog::keyPressEvent(evento);
        return;
    }
    evento->accept();
    if (cancelar != nullptr) {
        cancelar->click();
    }
}

void Dialogo::changeEvent(QEvent* evento) {
    QDialog::changeEvent(evento);
    // Some window managers offer a minimise button against the hints. A dialog that has none
    // comes back at once, so that a modal dialog never hides out of the user's reach.
    if (evento->type() == QEvent::WindowStateChange && isMinimized() &&
        !windowFlags().testFlag(Qt::WindowMinimizeButtonHint)) {
        QTimer::singleShot(0, this, [this] {
            if (isVisible() && isMinimized()) {
                showNormal();
            }
        });
    }
}

} // namespace plataforma
