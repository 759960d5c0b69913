#pragma once

#include "editor/modelo/UGlobais.h"
#include "platform/janelas/Dialogo.h"
#include "platform/janelas/Mensageiro.h"

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace deckwright {

// The set properties dialog: the author and the double flag of Set.cfg. OK stores them in
// DadosConjunto and writes Set.cfg at once while a set is open.
class TfPropriedades : public plataforma::Dialogo {
    Q_OBJECT
public:
    TfPropriedades(Globais& globais, plataforma::Mensageiro& mensageiro, QWidget* pai = nullptr);

    void FormShow();
    void BitBtn1Click();

    QFrame* Panel1;
    QLabel* Label1;
    QLineEdit* Edit1;
    QCheckBox* CheckBox1;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;

protected:
    void aoMostrar() override;

private:
    Globais& globais;
    plataforma::Mensageiro& mensageiro;
};

} // namespace deckwright
