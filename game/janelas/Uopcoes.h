#pragma once

#include "game/regras/Cartela.h"
#include "game/regras/Globais.h"
#include "platform/janelas/Dialogo.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QSpinBox;
class QWidget;

namespace ludora {

// The Preferences dialog. Its fields other than the names are filled once by the main
// window and keep what the user leaves in them; chkSom1 is the game's live sound switch.
class TfrmOpcoes : public plataforma::Dialogo {
    Q_OBJECT
public:
    TfrmOpcoes(Globais& globais, Cartela& cartela, QWidget* pai);

    QWidget* Panel1 = nullptr;
    QGroupBox* grbVelAnima = nullptr;
    QSlider* trbVelocidade = nullptr; // position x 100 = flip-back delay in ms
    QLabel* lblRapido = nullptr;
    QLabel* lblDevagar = nullptr;
    QGroupBox* GroupBox3 = nullptr;
    QLabel* lblDificuldade = nullptr;
    // Accepts any typed text; its value is the text brought into 0..20 (no number: 0).
    QSpinBox* speDificuldade = nullptr;
    QCheckBox* chkSom1 = nullptr;
    QGroupBox* grbNmJog = nullptr;
    QLabel* lblJogador1 = nullptr;
    QLineEdit* edtNomJog1 = nullptr;
    QLabel* lblJogador2 = nullptr;
    QLineEdit* edtNomJog2 = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancelar = nullptr;

    void FormCreate();
    void FormShow();
    void FormHide();
    void speDificuldadeChange();
    void btnOKClick();

protected:
    void aoMostrar() override { FormShow(); }
    void aoEsconder() override { FormHide(); }

private:
    Globais& g;
    Cartela& cartela;
};

} // namespace ludora
