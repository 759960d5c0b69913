#pragma once

#include "platform/janelas/Dialogo.h"

#include <QStringList>

class QGroupBox;
class QPlainTextEdit;
class QPushButton;

namespace deckwright {

// The Import errors dialog: the list of missing pictures of the loads of the run. Its
// list starts with one empty line and keeps its lines until it is cleared.
class TfrmErroImporta : public plataforma::Dialogo {
    Q_OBJECT
public:
    explicit TfrmErroImporta(QWidget* pai = nullptr);

    void adicionaLinha(const QString& linha);
    void limpa();
    QStringList linhas() const { return linhasErro; }

    void btnOKClick();

    QPushButton* btnOK;
    QGroupBox* grpErros;
    QPlainTextEdit* memErros;

private:
    void mostraLinhas();
    QStringList linhasErro;
};

} // namespace deckwright
