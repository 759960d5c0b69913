/*
 * Shows the import's error lines in a read-only box. adicionaLinha appends a line and limpa
 * empties the list. Both rebuild the whole text through mostraLinhas, so the box always matches
 * linhasErro. OK only accepts the dialog.
 */
#include "editor/janelas/uErroImporta.h"

#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace deckwright {

TfrmErroImporta::TfrmErroImporta(QWidget* pai)
    : Dialogo(pai, plataforma::BotoesTitulo::Nenhum), linhasErro{QString()} {
    setWindowTitle(QStringLiteral("Import errors"));
    setFixedSize(480, 260);

    btnOK = new QPushButton(QStringLiteral("&OK"), this);
    plataforma::botaoOk(btnOK);
    btnOK->setDefault(true);
    // The dialog has no cancel button: Escape does nothing here.
    grpErros = new QGroupBox(QStringLiteral("Import errors :"), this);
    memErros = new QPlainTextEdit(grpErros);
    memErros->setReadOnly(true);
    // Lines are not wrapped, so each error stays on one line. The always-on scroll bars handle
    // long or many lines.
    memErros->setLineWrapMode(QPlainTextEdit::NoWrap);
    memErros->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memErros->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    auto* grupo = new QVBoxLayout(grpErros);
    grupo->addWidget(memErros);
    auto* tudo = new QVBoxLayout(this);
    tudo->addWidget(grpErros);
    tudo->addWidget(btnOK, 0, Qt::AlignHCenter);

    setTabOrder(btnOK, memErros);
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    // Called here so the box matches linhasErro from the moment the dialog is created.
    mostraLinhas();
}

void TfrmErroImporta::adicionaLinha(const QString& linha) {
    linhasErro.append(linha);
    mostraLinhas();
}

void TfrmErroImporta::limpa() {
    linhasErro.clear();
    mostraLinhas();
}

void TfrmErroImporta::btnOKClick() {
    accept();
}

void TfrmErroImporta::mostraLinhas() {
    // The whole text is replaced on every change, so each append redraws every earlier line too.
    memErros->setPlainText(linhasErro.join(u'\n'));
}

} // namespace deckwright
