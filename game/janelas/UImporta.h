#pragma once

#include "game/regras/Globais.h"
#include "platform/TextoCurto.h"
#include "platform/janelas/Dialogo.h"
#include "platform/janelas/Mensageiro.h"

#include <optional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QWidget;

namespace ludora {

// The choose-set dialog: lists the entries of the sets folder, shows the data of the one
// highlighted and makes the chosen one the current set. exec() gives Accepted exactly
// when another set than the current one was chosen and stored in Config.NomeConjunto.
class TfrmImporta : public plataforma::Dialogo {
    Q_OBJECT
public:
    TfrmImporta(Globais& globais, plataforma::Mensageiro& mensageiro, QWidget* pai);

    // Not confirmed by OK: set by every showing and by Cancel, cleared by OK.
    bool Cancelado = true;

    QWidget* Panel1 = nullptr;
    QGroupBox* grbEscolhe = nullptr;
    QListWidget* lstImporta = nullptr;
    QGroupBox* grpDadosSet = nullptr;
    QLabel* lblNmConjunto = nullptr;
    QLineEdit* txtNome = nullptr;
    QLabel* lblAutConjunto = nullptr;
    QLineEdit* txtAutor = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancelar = nullptr;

    void FormCreate();
    void FormShow();
    // A change of the selected entry made by the user.
    void lstImportaClick();
    void cmdOKClick();
    void cmdCancelarClick();
    // Decides whether the dialog may close now.
    void FormClose(bool& podeFechar);
    void FormHide();

    // Shows the data of entry i (0 for the first). Throws plataforma::ErroES when the
    // entry's Set.cfg can neither be read nor created.
    void PreencheDados(int i);
    void LimpaDados();
    void AchaArquivos(const QString& padrao);

protected:
    void aoMostrar() override { FormShow(); }
    void aoEsconder() override { FormHide(); }
    bool podeFechar(int resultado) override;

private:
    Globais& g;
    plataforma::Mensageiro& mensageiro;
    // The set name as it was before this OK stored another, until the close is allowed.
    std::optional<plataforma::TextoCurto<201>> nomeAntesDoOK;
};

} // namespace ludora
