#include "editor/janelas/utipoed.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace deckwright {

TfPropriedades::TfPropriedades(Globais& g, plataforma::Mensageiro& m, QWidget* pai)
    : Dialogo(pai, plataforma::BotoesTitulo::Todos, plataforma::Lugar::centroDaTela()), globais(g),
      mensageiro(m) {
    setWindowTitle(QStringLiteral("Proprierties"));
    // Its size is that of the frame; the client area is known once the frame is.
    resize(202, 162);
    defineTamanhoDaMoldura(QSize(202, 162));

    Panel1 = new QFrame(this);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Label1 = plataforma::rotulo(QStringLiteral("Author:"), Panel1);
    Edit1 = new QLineEdit(Panel1);
    Label1->setBuddy(Edit1);
    CheckBox1 = new QCheckBox(QStringLiteral("Double"), Panel1);
    BitBtn1 = new QPushButton(QStringLiteral("OK"), Panel1);
    plataforma::botaoOk(BitBtn1);
    BitBtn1->setDefault(true);
    BitBtn2 = new QPushButton(QStringLiteral("Cancel"), Panel1);
    plataforma::botaoCancelar(BitBtn2);
    defineCancelar(BitBtn2);

    auto* grade = new QGridLayout(Panel1);
    grade->addWidget(Label1, 0, 0, 1, 2);
    grade->addWidget(Edit1, 1, 0, 1, 2);
    grade->addWidget(CheckBox1, 2, 0, 1, 2);
    grade->setRowStretch(3, 1);
    grade->addWidget(BitBtn1, 4, 0);
    grade->addWidget(BitBtn2, 4, 1);
    auto* tudo = new QGridLayout(this);
    tudo->setContentsMargins(0, 0, 0, 0);
    tudo->addWidget(Panel1, 0, 0);

    setTabOrder(Edit1, CheckBox1);
    setTabOrder(CheckBox1, BitBtn1);
    setTabOrder(BitBtn1, BitBtn2);

    connect(BitBtn1, &QPushButton::clicked, this, [this] {
        mensageiro.protege(this, [this] { BitBtn1Click(); });
        accept();
    });
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

void TfPropriedades::aoMostrar() {
    mensageiro.protege(this, [this] { FormShow(); });
}

void TfPropriedades::FormShow() {
    Edit1->setText(globais.DadosConjunto.Autor.texto());
    CheckBox1->setChecked(globais.DadosConjunto.Duplo == 1);
    // Every showing starts in the author field, as the first does; the focus is not left
    // where the last showing ended, or typing would go to Double or OK.
    Edit1->setFocus();
}

void TfPropriedades::BitBtn1Click() {
    globais.DadosConjunto.Autor.define(Edit1->text());
    globais.DadosConjunto.Duplo = CheckBox1->isChecked() ? 1 : 0;
    GravaSetCfg(globais);
}

} // namespace deckwright
