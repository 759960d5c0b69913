#pragma once

#include "editor/modelo/UGlobais.h"
#include "platform/janelas/Dialogo.h"
#include "platform/janelas/Mensageiro.h"

class QGroupBox;
class QListWidget;
class QPushButton;

namespace deckwright {

// The Open set dialog: lists the entries of the sets folder; its OK names the chosen
// folder, which the caller makes current.
class TfrmImporta : public plataforma::Dialogo {
    Q_OBJECT
public:
    TfrmImporta(const Globais& globais, plataforma::Mensageiro& mensageiro, QWidget* pai = nullptr);

    // The folder the last OK named: the sets folder + the selected entry.
    QString pastaEscolhida() const { return escolhida; }

    void FormActivate();
    void cmdOKClick();
    void cmdCancelarClick();
    // True when the dialog may close.
    bool FormClose();

    // The dialog has not been confirmed: set at each showing and by Cancel.
    bool CanceladoAbrir = true;

    QPushButton* cmdOK;
    QPushButton* cmdCancelar;
    QGroupBox* GroupBox1;
    QListWidget* lstImporta;

protected:
    void aoMostrar() override;
    bool podeFechar(int resultado) override;

private:
    const Globais& globais;
    plataforma::Mensageiro& mensageiro;
    QString escolhida;
};

} // namespace deckwright
