#pragma once

#include "editor/modelo/UGlobais.h"
#include "platform/janelas/Mensageiro.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace deckwright {

// The New set dialog: the name of the new set folder and its author. Its OK sets
// DirConjunto and DadosConjunto.Autor; a refused OK keeps the dialog open.
class TfrmCadastro : public QDialog {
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

    void done(int resultado) override;

protected:
    void showEvent(QShowEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;

private:
    void recusa(const QString& texto, const QString& titulo);

    Globais& globais;
    plataforma::Mensageiro& mensageiro;
    QString nome;
};

} // namespace deckwright
