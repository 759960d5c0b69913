#pragma once

#include "editor/modelo/UGlobais.h"
#include "platform/janelas/Dialogo.h"
#include "platform/janelas/Mensageiro.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace deckwright {

// The New set dialog: the name of the new set folder and its author. Its OK sets
// DirConjunto and DadosConjunto.Autor; a refused OK keeps the dialog open.
class TfrmCadastro : public plataforma::Dialogo {
    Q_OBJECT
public:
    TfrmCadastro(Globais& globais, plataforma::Mensageiro& mensageiro, QWidget* pai = nullptr);

    // The trimmed name of the last accepted OK.
    QString nomeEscolhido() const { return nome; }

    void FormActivate();
    void cmdOKClick();
    void cmdCancelarClick();
    // True when the dialog may close.
    bool FormClose() const { return !MantemAberto; }

    // The last OK was refused: the dialog stays open.
    bool MantemAberto = false;

    QLabel* Label1;
    QLineEdit* txtNome;
    QLabel* Label2;
    QLineEdit* txtAutor;
    QPushButton* cmdOK;
    QPushButton* cmdCancelar;

protected:
    void aoMostrar() override;
    bool podeFechar(int) override { return FormClose(); }

private:
    void recusa(const QString& texto, const QString& titulo);

    Globais& globais;
    plataforma::Mensageiro& mensageiro;
    QString nome;
};

} // namespace deckwright
