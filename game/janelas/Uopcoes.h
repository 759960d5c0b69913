#pragma once

#include "game/regras/Globais.h"
#include "game/regras/RegrasCartela.h"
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
    TfrmOpcoes(Globais& globais, RegrasCartela& cartela, QWidget* pai);

    // What the fields hold; the position of the speed track bar x 100 is the delay in ms.
    struct Campos {
        QString nomeJogador1, nomeJogador2;
        int velocidade = 0;
        int nivel = 0;
        bool som = false;
    };

    // The main window's first activation: the settings into the fields.
    void carregaConfig(const TConfig& config);
    Campos campos() const;
    // The game's live sound switch; the Sound command turns it over.
    bool somLigado() const;
    void alternaSom();

    void FormCreate();
    void FormShow();
    void FormHide();
    void speDificuldadeChange();
    void btnOKClick();

protected:
    void aoMostrar() override { FormShow(); }
    void aoEsconder() override { FormHide(); }

private:
    // Each control carries its own name as its object name.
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

    Globais& g;
    RegrasCartela& cartela;
};

} // namespace ludora
