/*
 * Shows the Open set dialog, which lists the entries of the sets folder and returns the chosen one
 * as a path. Each showing runs FormActivate, which resets the state and refills the list. OK, or a
 * double-click on an entry, builds the path and accepts the dialog. Cancel marks the dialog as
 * cancelled. The close check lets the dialog close only when it was cancelled or the path names
 * something beyond the folder itself.
 */
#include "editor/janelas/UImporta.h"

#include "editor/modelo/uRecursos.h"

#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace deckwright {

TfrmImporta::TfrmImporta(const Globais& g, plataforma::Mensageiro& m, QWidget* pai)
    : Dialogo(pai, plataforma::BotoesTitulo::FecharMinimizar, plataforma::Lugar::em(268, 129)),
      globais(g), mensageiro(m) {
    setWindowTitle(QStringLiteral("Open set"));
    setFixedSize(238, 245);

    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setGeometry(155, 212, 75, 25);
    cmdOK->setDefault(true);
    plataforma::botaoOk(cmdOK);
    cmdCancelar = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancelar->setGeometry(74, 212, 75, 25);
    plataforma::botaoCancelar(cmdCancelar);
    defineCancelar(cmdCancelar);

    GroupBox1 = new QGroupBox(QStringLiteral("Choose a set "), this);
    // The list takes the whole width: set names are long.
    GroupBox1->setGeometry(8, 4, 222, 200);
    lstImporta = new QListWidget(GroupBox1);
    lstImporta->setSelectionMode(QAbstractItemView::SingleSelection);
    // Entries stay in the order comum::AchaArquivos returns them.
    lstImporta->setSortingEnabled(false);
    auto* arranjo = new QVBoxLayout(GroupBox1);
    arranjo->addWidget(lstImporta);

    setTabOrder(cmdOK, cmdCancelar);
    setTabOrder(cmdCancelar, lstImporta);

    connect(cmdOK, &QPushButton::clicked, this,
            [this] { mensageiro.protege(this, [this] { cmdOKClick(); }); });
    connect(cmdCancelar, &QPushButton::clicked, this,
            [this] { mensageiro.protege(this, [this] { cmdCancelarClick(); }); });
    // A double-click takes the same path as OK, so the same close check applies.
    connect(lstImporta, &QListWidget::itemDoubleClicked, this,
            [this] { mensageiro.protege(this, [this] { cmdOKClick(); }); });
}

void TfrmImporta::aoMostrar() {
    mensageiro.protege(this, [this] { FormActivate(); });
}

void TfrmImporta::FormActivate() {
    // Resetting the flag and the chosen path here means that a choice from an earlier showing
    // never survives into this one.
    CanceladoAbrir = true;
    escolhida.clear();
    lstImporta->clear();
    lstImporta->addItems(comum::AchaArquivos(globais.DirEd + QStringLiteral("*.*")));
    const bool algum = lstImporta->count() > 0;
    if (algum) {
        // Selecting the first row gives OK a current item to read. When the folder is empty, OK is
        // disabled instead.
        lstImporta->setCurrentRow(0);
    }
    cmdOK->setEnabled(algum);
    // With OK disabled the focus starts on Cancel, where Enter would press it; Enter then
    // does nothing, as it does for a disabled default button.
    cmdCancelar->setAutoDefault(algum);
}

void TfrmImporta::cmdOKClick() {
    // There is no current item when nothing is selected. In that case OK does nothing and the
    // dialog stays open.
    QListWidgetItem* item = lstImporta->currentItem();
    if (item == nullptr) {
        return;
    }
    // The entry name is appended straight to DirEd, with no separator added.
    escolhida = globais.DirEd + item->text();
    CanceladoAbrir = false;
    accept();
}

void TfrmImporta::cmdCancelarClick() {
    CanceladoAbrir = true;
    reject();
}

bool TfrmImporta::FormClose() {
    // If the selected entry's text is empty or only blank, escolhida trims to the same text as
    // DirEd. The close is then refused and the focus returns to the list.
    if (CanceladoAbrir || comum::Apara(escolhida) != comum::Apara(globais.DirEd)) {
        return true;
    }
    mensageiro.informa(this, uRecursos::EscolhaUmSet, uRecursos::Erro);
    lstImporta->setFocus();
    return false;
}

bool TfrmImporta::podeFechar(int) {
    bool fecha = false;
    // If the Mensageiro catches an error, fecha stays false and the dialog stays open.
    mensageiro.protege(this, [&] { fecha = FormClose(); });
    return fecha;
}

} // namespace deckwright
