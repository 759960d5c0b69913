/*
 * Shows the Import files dialog, which collects a folder, an author and a double-set flag for the
 * caller. Each showing runs FormShow, which clears the results and puts the sets folder back in
 * the path field. It leaves the author field and the check box as they were. Import copies the
 * fields into the results and accepts. podeFechar then runs the close check and clears the results
 * on any close that is not an accepted one. Enter only presses the focused button, so typing in a
 * field never imports by accident.
 */
#include "editor/janelas/UImportaArqs.h"

#include "common/UConjunto.h"
#include "editor/modelo/uRecursos.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace deckwright {

namespace {

QPushButton* botao(const QString& texto, QWidget* pai) {
    auto* b = new QPushButton(texto, pai);
    // No default button: Enter must not import from the edit fields.
    b->setAutoDefault(false);
    b->setDefault(false);
    return b;
}

} // namespace

TfrmImportaArqs::TfrmImportaArqs(const QString& dirEd, plataforma::Mensageiro& mensageiro,
                                 Escolhas& escolhas, QWidget* pai)
    : Dialogo(pai, plataforma::BotoesTitulo::Fechar), dirEd(dirEd), mensageiro(mensageiro),
      escolhas(escolhas) {
    setWindowTitle(QStringLiteral("Import files"));

    Panel1 = new QFrame(this);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    btnImportar = botao(QStringLiteral("&Import"), this);
    plataforma::botaoOk(btnImportar);
    Label1 = plataforma::rotulo(QStringLiteral("Directory :"), Panel1);
    // The minimum width leaves room for long folder paths.
    txtPath = new QLineEdit(Panel1);
    txtPath->setMinimumWidth(260);
    Importa41 = new QCheckBox(QStringLiteral("Import double set"), Panel1);
    Importa41->setChecked(false);
    btnBrowse = botao(QStringLiteral("&Browse"), Panel1);
    // The icon comes from the Qt resource system, not from the file system.
    btnBrowse->setIcon(QIcon(QStringLiteral(":/deckwright/glyphs/abrir.png")));
    Label2 = plataforma::rotulo(QStringLiteral("Author :"), Panel1);
    txtAutor = new QLineEdit(Panel1);
    // Not the dialog's cancel button (it has none): Escape does nothing here.
    btnCancelar = botao(QStringLiteral("&Cancel"), this);
    plataforma::botaoCancelar(btnCancelar);
    // The buddies make each label's mnemonic move the focus to its field.
    Label1->setBuddy(txtPath);
    Label2->setBuddy(txtAutor);

    auto* grade = new QGridLayout(Panel1);
    grade->addWidget(Label1, 0, 0, 1, 2);
    grade->addWidget(txtPath, 1, 0);
    grade->addWidget(btnBrowse, 1, 1);
    grade->addWidget(Importa41, 2, 0, 1, 2);
    grade->addWidget(Label2, 3, 0, 1, 2);
    grade->addWidget(txtAutor, 4, 0, 1, 2);

    auto* botoes = new QVBoxLayout;
    botoes->addWidget(btnImportar);
    botoes->addWidget(btnCancelar);
    botoes->addStretch();

    auto* principal = new QHBoxLayout(this);
    principal->addWidget(Panel1);
    principal->addLayout(botoes);
    // With SetFixedSize, the layout fixes the dialog to its size hint, so the user cannot resize
    // it.
    principal->setSizeConstraint(QLayout::SetFixedSize);

    setTabOrder(btnImportar, txtPath);
    setTabOrder(txtPath, Importa41);
    setTabOrder(Importa41, btnBrowse);
    setTabOrder(btnBrowse, txtAutor);
    setTabOrder(txtAutor, btnCancelar);

    connect(btnImportar, &QPushButton::clicked, this,
            [this] { this->mensageiro.protege(this, [this] { btnImportarClick(); }); });
    connect(btnBrowse, &QPushButton::clicked, this,
            [this] { this->mensageiro.protege(this, [this] { btnBrowseClick(); }); });
    connect(btnCancelar, &QPushButton::clicked, this,
            [this] { this->mensageiro.protege(this, [this] { btnCancelarClick(); }); });
}

void TfrmImportaArqs::aoMostrar() {
    mensageiro.protege(this, [this] { FormShow(); });
}

void TfrmImportaArqs::FormShow() {
    CanceladoImportar = true;
    pasta.clear();
    autor.clear();
    duplo = false;
    // Each showing starts the path at the sets folder, even if the user chose another folder last
    // time.
    txtPath->setText(dirEd);
}

void TfrmImportaArqs::btnBrowseClick() {
    // The folder picker opens at the sets folder. An empty answer leaves the path field unchanged.
    const QString escolhida = escolhas.escolhePasta(this, uRecursos::EscolhaDiretorio, dirEd);
    if (!escolhida.isEmpty()) {
        txtPath->setText(escolhida);
    }
}

void TfrmImportaArqs::btnImportarClick() {
    pasta = txtPath->text();
    // left() keeps at most MaximoAutor characters, and a shorter author is kept whole. The limit
    // is applied here so the result never exceeds the set's author field.
    autor = txtAutor->text().left(comum::TDadosConjunto::MaximoAutor);
    duplo = Importa41->isChecked();
    // Clearing the flag before accept() makes the close check look at pasta rather than letting
    // the dialog close unchecked.
    CanceladoImportar = false;
    accept();
}

void TfrmImportaArqs::btnCancelarClick() {
    CanceladoImportar = true;
    reject();
}

bool TfrmImportaArqs::FormClose() {
    // A path of only spaces trims to empty. The Import is then refused with a message, the focus
    // goes back to the path field, and the dialog stays open.
    if (CanceladoImportar || !comum::Apara(pasta).isEmpty()) {
        return true;
    }
    mensageiro.informa(this, uRecursos::DiretorioVazio, uRecursos::EscolhaDiretorio);
    txtPath->setFocus();
    return false;
}

bool TfrmImportaArqs::podeFechar(int resultado) {
    bool fecha = false;
    // An error caught by the Mensageiro leaves fecha false, so the dialog stays open and nothing
    // is cleared.
    mensageiro.protege(this, [&] { fecha = FormClose(); });
    // Only the Import that closes the dialog leaves results.
    if (fecha && resultado != QDialog::Accepted) {
        // Clearing here means a Cancel or a title-bar close returns empty results, even if an
        // earlier refused Import had filled them.
        pasta.clear();
        autor.clear();
        duplo = false;
    }
    return fecha;
}

void TfrmImportaArqs::keyPressEvent(QKeyEvent* evento) {
    const int tecla = evento->key();
    if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
        // Enter presses the focused button, and does nothing elsewhere.
        if (auto* b = qobject_cast<QPushButton*>(focusWidget())) {
            b->click();
        }
        // The event is accepted even when the focus is not on a button. This keeps Dialogo from
        // acting on Enter.
        evento->accept();
        return;
    }
    Dialogo::keyPressEvent(evento);
}

} // namespace deckwright
