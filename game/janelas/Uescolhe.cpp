/*
 * Builds the fixed-size game-type dialog and connects its controls to the rules object. Each
 * showing sets g.Suspenso to 1 and hiding sets it back to 0. FormActivate labels the second button
 * from g.PrimeiraVez on each showing. OK turns the checked radio button into a game-type number
 * and passes it to cartela.OkTipoJogo. The second button sets Sair and rejects. Every close goes
 * through podeFechar and then FormClose, which during start-up asks before ending the program
 * through aoEncerrar and keeps the dialog open if the answer is no.
 */
#include "game/janelas/Uescolhe.h"

#include "game/regras/UTraducoes.h"

#include <QGroupBox>
#include <QIcon>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

namespace ludora {

namespace {

QIcon iconeSair() {
    QIcon icone;
    // The resources may still be missing from a build; the button then has no picture.
    QPixmap normal(QStringLiteral(":/ludora/sair.png"));
    if (!normal.isNull()) {
        icone.addPixmap(normal, QIcon::Normal);
    }
    QPixmap desabilitado(QStringLiteral(":/ludora/sair_desabilitado.png"));
    if (!desabilitado.isNull()) {
        icone.addPixmap(desabilitado, QIcon::Disabled);
    }
    return icone;
}

} // namespace

TfrmEscolhe::TfrmEscolhe(Globais& globais, RegrasCartela& cartela_,
                         plataforma::Mensageiro& mensageiro_, QWidget* pai)
    : Dialogo(pai, plataforma::BotoesTitulo::Nenhum, plataforma::Lugar::centroDaTela()), g(globais),
      cartela(cartela_), mensageiro(mensageiro_) {
    setFont(plataforma::fonteDaJanela());
    setWindowTitle(QStringLiteral("Quillon Memory Game 2.0"));
    // The window size matches Panel1's geometry, which covers the whole client area.
    setFixedSize(324, 107);

    Panel1 = new QWidget(this);
    Panel1->setGeometry(0, 0, 324, 107);

    grbTipoJogo = new QGroupBox(Panel1);
    grbTipoJogo->setGeometry(8, 6, 209, 93);
    rabSozinho = new QRadioButton(grbTipoJogo);
    rabSozinho->setGeometry(16, 20, 185, 20);
    rabHumano = new QRadioButton(grbTipoJogo);
    rabHumano->setGeometry(16, 44, 185, 20);
    rabComputador = new QRadioButton(grbTipoJogo);
    rabComputador->setGeometry(16, 68, 185, 20);
    // Alone is checked on the first showing; after that each showing keeps the last choice.
    rabSozinho->setChecked(true);

    cmdOK = new QPushButton(Panel1);
    cmdOK->setGeometry(232, 14, 82, 27);
    plataforma::botaoOk(cmdOK);
    cmdOK->setDefault(true);

    cmdSair = new QPushButton(Panel1);
    cmdSair->setGeometry(232, 54, 82, 27);
    cmdSair->setIcon(iconeSair());
    cmdSair->setIconSize(QSize(18, 18));
    // cmdSair is no cancel button: Escape does nothing here.

    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOKClick(); });
    connect(cmdSair, &QPushButton::clicked, this, [this] { cmdSairClick(); });

    FormCreate();
}

void TfrmEscolhe::FormCreate() {
    grbTipoJogo->setTitle(UTraducoes::grbTipoJogo);
    rabSozinho->setText(UTraducoes::rabSozinho);
    rabHumano->setText(UTraducoes::rabHumano);
    rabComputador->setText(UTraducoes::rabComputador);
    cmdOK->setText(UTraducoes::cmdOK);
    cmdSair->setText(UTraducoes::cmdSairCriacao);
}

void TfrmEscolhe::FormShow() {
    g.Suspenso = 1;
}

void TfrmEscolhe::FormActivate() {
    cmdSair->setText(g.PrimeiraVez == 1 ? UTraducoes::cmdSairInicio : UTraducoes::cmdFechar);
}

void TfrmEscolhe::cmdOKClick() {
    mensageiro.protege(this, [this] {
        // The radio button becomes a type number: alone gives 3, two people give 1, and any other
        // state (against the computer) gives 2.
        int tipo = rabSozinho->isChecked() ? 3 : rabHumano->isChecked() ? 1 : 2;
        // Clearing Sair before done() lets FormClose accept an OK without the exit question, even
        // at start-up.
        Sair = false;
        cartela.OkTipoJogo(tipo);
    });
    // The dialog ends even when the new game failed: its error was already shown.
    done(QDialog::Accepted);
}

void TfrmEscolhe::cmdSairClick() {
    Sair = true;
    done(QDialog::Rejected);
}

void TfrmEscolhe::FormClose(bool& podeFechar) {
    podeFechar = true;
    // Only the start-up showing (PrimeiraVez 1) asks; at any later time the second button closes
    // the dialog without a question.
    if (Sair && g.PrimeiraVez == 1) {
        if (mensageiro.pergunta(this, UTraducoes::Sair, UTraducoes::TituloSair)) {
            // Ending the program closes every window, this one again: ask only once.
            Sair = false;
            if (aoEncerrar) {
                aoEncerrar();
            }
        } else {
            // A "no" keeps the dialog open with Sair still true, so pressing the same button again
            // asks again.
            podeFechar = false;
        }
    }
}

void TfrmEscolhe::FormHide() {
    g.Suspenso = 0;
}

void TfrmEscolhe::aoMostrar() {
    FormShow();
    FormActivate();
}

void TfrmEscolhe::aoEsconder() {
    FormHide();
}

// FormClose sets fecha to true before anything can fail, so an error that protege catches during
// the question leaves fecha true and the dialog closes.
bool TfrmEscolhe::podeFechar(int) {
    bool fecha = true;
    mensageiro.protege(this, [&] { FormClose(fecha); });
    return fecha;
}

} // namespace ludora
