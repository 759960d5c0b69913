#pragma once

#include "editor/janelas/Escolhas.h"
#include "platform/janelas/Dialogo.h"
#include "platform/janelas/Mensageiro.h"

#include <QString>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace deckwright {

// The Import files dialog: asks for the folder to import as a set, its author and whether
// it is a double set. Its results are its own until the caller takes them after an exec()
// that returned Accepted; a Browse or a refused Import leaves no trace in the current set.
// Created once; the author and the check box keep their values from one showing to the next.
class TfrmImportaArqs : public plataforma::Dialogo {
    Q_OBJECT
public:
    TfrmImportaArqs(const QString& dirEd, plataforma::Mensageiro& mensageiro, Escolhas& escolhas,
                    QWidget* pai = nullptr);

    // The results of the Import that closed the dialog; empty after any other close.
    QString pastaEscolhida() const { return pasta; }
    QString autorEscolhido() const { return autor; }
    bool duploEscolhido() const { return duplo; }

    // Set by every showing and by Cancel, cleared by Import: the dialog may close without a
    // folder.
    bool CanceladoImportar = true;

    void FormShow();
    void btnBrowseClick();
    void btnImportarClick();
    void btnCancelarClick();
    // The close check; true when the dialog may close.
    bool FormClose();

    QFrame* Panel1;
    QPushButton* btnImportar;
    QLabel* Label1;
    QLineEdit* txtPath;
    QCheckBox* Importa41;
    QPushButton* btnBrowse;
    QLabel* Label2;
    QLineEdit* txtAutor;
    QPushButton* btnCancelar;

protected:
    void aoMostrar() override;
    bool podeFechar(int resultado) override;
    void keyPressEvent(QKeyEvent* evento) override;

private:
    QString dirEd;
    plataforma::Mensageiro& mensageiro;
    Escolhas& escolhas;
    QString pasta;
    QString autor;
    bool duplo = false;
};

} // namespace deckwright
