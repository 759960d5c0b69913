#pragma once

#include "platform/janelas/Janela.h"

#include <QDialog>

class QAbstractButton;

namespace plataforma {

// The life cycle the programs' dialogs share: created once, shown with exec() and hidden
// between showings, at the same place at every showing. Each dialog says only what
// differs: its title-bar buttons, its place, what its showing and hiding do, its close
// check and the button Escape presses, if any.
class Dialogo : public QDialog {
    Q_OBJECT
public:
    // Every way of ending the dialog (its buttons, Escape, the close box) passes the close
    // check first; a refused close keeps the dialog open.
    void done(int resultado) override;

protected:
    // A dialog without a place of its own opens over the window that owns it.
    Dialogo(QWidget* pai, BotoesTitulo botoes, const Lugar& lugar = Lugar::sobreODono());

    // A showing or hiding by the program; a minimise and restore by the window system is none.
    virtual void aoMostrar() {}
    virtual void aoEsconder() {}
    // The close check, given the result the dialog would end with; false keeps it open.
    virtual bool podeFechar(int resultado);

    // Escape presses this button, so that its own handler runs before the close check. A
    // dialog without a cancel button leaves it unset: Escape then does nothing.
    void defineCancelar(QAbstractButton* botao) { cancelar = botao; }

    // A dialog whose size is that of its whole frame, title bar and borders included: at
    // its first showing its client area becomes that size less the window manager's frame.
    // Later showings keep the size the user left.
    void defineTamanhoDaMoldura(const QSize& tamanho) { tamanhoDaMoldura = tamanho; }

    void showEvent(QShowEvent* evento) override;
    void hideEvent(QHideEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    void changeEvent(QEvent* evento) override;

private:
    QAbstractButton* cancelar = nullptr;
    Lugar lugar;
    QSize tamanhoDaMoldura;
    bool jaMostrado = false;
};

} // namespace plataforma
