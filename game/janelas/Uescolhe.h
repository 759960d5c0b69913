#pragma once

#include "game/regras/Globais.h"
#include "game/regras/RegrasCartela.h"
#include "platform/janelas/Dialogo.h"
#include "platform/janelas/Mensageiro.h"

#include <functional>

class QGroupBox;
class QPushButton;
class QRadioButton;
class QWidget;

namespace ludora {

// The game-type dialog: alone, two people or against the computer. At start-up its second
// button ends the program after a question; later it only closes the dialog.
class TfrmEscolhe : public plataforma::Dialogo {
    Q_OBJECT
public:
    TfrmEscolhe(Globais& globais, RegrasCartela& cartela, plataforma::Mensageiro& mensageiro,
                QWidget* pai);

    // Called when the start-up "Exit" is confirmed: the program ends without saving.
    std::function<void()> aoEncerrar;

    // The close under way comes from the Exit/Close button; kept between showings.
    bool Sair = false;

    QWidget* Panel1 = nullptr;
    QGroupBox* grbTipoJogo = nullptr;
    QRadioButton* rabSozinho = nullptr;
    QRadioButton* rabHumano = nullptr;
    QRadioButton* rabComputador = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdSair = nullptr;

    void FormCreate();
    void FormShow();
    void FormActivate();
    void cmdOKClick();
    void cmdSairClick();
    // Decides whether the dialog may close now.
    void FormClose(bool& podeFechar);
    void FormHide();

protected:
    void aoMostrar() override;
    void aoEsconder() override;
    bool podeFechar(int resultado) override;

private:
    Globais& g;
    RegrasCartela& cartela;
    plataforma::Mensageiro& mensageiro;
};

} // namespace ludora
