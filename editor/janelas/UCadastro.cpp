/*
 * Runs the New set dialog, which asks for a folder name and an author. OK trims and checks both. A
 * refusal shows a message, puts the focus back on the name and sets MantemAberto, which podeFechar
 * reports. Only an accepted OK stores the name and writes DirConjunto and the author into the
 * shared Globais. Each showing clears the fields through FormActivate, so nothing is left over
 * from the last use.
 */
#include "editor/janelas/UCadastro.h"

#include "editor/modelo/uRecursos.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace deckwright {

namespace {

// The most characters either field takes. It matches TDadosConjunto::MaximoAutor, the author space
// of Set.cfg.
constexpr int TamanhoCampo = 200;

} // namespace

TfrmCadastro::TfrmCadastro(Globais& g, plataforma::Mensageiro& m, QWidget* pai)
    : Dialogo(pai, plataforma::BotoesTitulo::Nenhum, plataforma::Lugar::em(298, 201)), globais(g),
      mensageiro(m) {
    setWindowTitle(QStringLiteral("New set"));
    setFixedSize(357, 147);

    Label1 = plataforma::rotulo(QStringLiteral("Name :"), this);
    Label1->setGeometry(16, 12, 240, 16);
    txtNome = new QLineEdit(this);
    txtNome->setGeometry(16, 30, 240, 22);
    txtNome->setMaxLength(TamanhoCampo);
    Label2 = plataforma::rotulo(QStringLiteral("Author :"), this);
    Label2->setGeometry(16, 64, 240, 16);
    txtAutor = new QLineEdit(this);
    txtAutor->setGeometry(16, 82, 240, 22);
    txtAutor->setMaxLength(TamanhoCampo);
    Label1->setBuddy(txtNome);
    Label2->setBuddy(txtAutor);

    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setGeometry(272, 30, 75, 25);
    cmdOK->setDefault(true);
    plataforma::botaoOk(cmdOK);
    cmdCancelar = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancelar->setGeometry(272, 64, 75, 25);
    plataforma::botaoCancelar(cmdCancelar);
    // Escape clears the refusal like the Cancel button.
    defineCancelar(cmdCancelar);

    setTabOrder(txtNome, txtAutor);
    setTabOrder(txtAutor, cmdOK);
    setTabOrder(cmdOK, cmdCancelar);

    // accept() follows even a refused OK. Whether the dialog stays open is decided by MantemAberto
    // as podeFechar reports it.
    connect(cmdOK, &QPushButton::clicked, this, [this] {
        mensageiro.protege(this, [this] { cmdOKClick(); });
        accept();
    });
    connect(cmdCancelar, &QPushButton::clicked, this, [this] {
        mensageiro.protege(this, [this] { cmdCancelarClick(); });
        reject();
    });
}

void TfrmCadastro::aoMostrar() {
    mensageiro.protege(this, [this] { FormActivate(); });
}

void TfrmCadastro::FormActivate() {
    // Runs on every showing, so neither the last name nor a pending refusal carries over to the
    // next use.
    txtNome->clear();
    txtAutor->clear();
    MantemAberto = false;
    nome.clear();
    txtNome->setFocus();
}

void TfrmCadastro::recusa(const QString& texto, const QString& titulo) {
    mensageiro.informa(this, texto, titulo);
    txtNome->setFocus();
    MantemAberto = true;
}

void TfrmCadastro::cmdOKClick() {
    MantemAberto = false;
    const QString nomeAparado = comum::Apara(txtNome->text());
    // The author is cut to 200 characters so it fits the Set.cfg record. The name gets no such cut
    // beyond the field's own limit.
    const QString autor = comum::Apara(txtAutor->text()).left(TamanhoCampo);
    if (nomeAparado.isEmpty()) {
        recusa(uRecursos::NomeVazio, uRecursos::TituloNomeVazio);
        return;
    }
    // DirEd ends in "/", so the name is appended directly: DirEd "…/Ed/" with name "Cats" gives
    // "…/Ed/Cats".
    const QString pasta = globais.DirEd + nomeAparado;
    if (NomeOcupado(globais.DirEd, nomeAparado)) {
        recusa(uRecursos::NomeExistente, uRecursos::TituloNomeExistente);
        return;
    }
    // Globais change only after both checks pass, so a refused OK leaves DirConjunto and the
    // author as they were.
    nome = nomeAparado;
    globais.DirConjunto = pasta + QStringLiteral("/");
    globais.DadosConjunto.Autor.define(autor);
}

void TfrmCadastro::cmdCancelarClick() {
    // Clears any earlier refusal so the Cancel button can close the dialog.
    MantemAberto = false;
}

} // namespace deckwright
