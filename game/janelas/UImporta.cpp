/*
 * Drives the set chooser. Each showing lists the sets folder, preselects the set named in the
 * settings and shows its Set.cfg data, and each later selection reads the chosen set's data. OK
 * writes the chosen name into the settings before the dialog closes. Because the close check runs
 * after that, the old name is kept in nomeAntesDoOK so that a refused close can put it back.
 * Suspenso is set on show and cleared on hide.
 */
#include "game/janelas/UImporta.h"

#include "common/UConjunto.h"
#include "game/regras/UTraducoes.h"
#include "platform/Erros.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

namespace ludora {

// The size is fixed, and every child below is placed by pixel coordinates with no layout.
TfrmImporta::TfrmImporta(Globais& globais, plataforma::Mensageiro& mensageiro_, QWidget* pai)
    : Dialogo(pai, plataforma::BotoesTitulo::FecharMinimizar, plataforma::Lugar::em(334, 239)),
      g(globais), mensageiro(mensageiro_) {
    setFont(plataforma::fonteDaJanela());
    setWindowTitle(QStringLiteral("Choose a set"));
    setFixedSize(404, 251);

    Panel1 = new QWidget(this);
    Panel1->setGeometry(0, 0, 404, 251);

    grbEscolhe = new QGroupBox(Panel1);
    grbEscolhe->setGeometry(8, 6, 185, 237);
    lstImporta = new QListWidget(grbEscolhe);
    lstImporta->setGeometry(8, 18, 169, 211);
    lstImporta->setSelectionMode(QAbstractItemView::SingleSelection);
    lstImporta->setSortingEnabled(false);

    grpDadosSet = new QGroupBox(Panel1);
    grpDadosSet->setGeometry(200, 6, 196, 158);
    lblNmConjunto = plataforma::rotulo(QString(), grpDadosSet);
    lblNmConjunto->move(10, 20);
    txtNome = new QLineEdit(grpDadosSet);
    txtNome->setGeometry(10, 36, 176, 21);
    txtNome->setReadOnly(true);
    lblAutConjunto = plataforma::rotulo(QString(), grpDadosSet);
    lblAutConjunto->move(10, 66);
    txtAutor = new QLineEdit(grpDadosSet);
    txtAutor->setGeometry(10, 82, 176, 21);
    txtAutor->setReadOnly(true);
    CheckBox1 = new QCheckBox(QStringLiteral("Double"), grpDadosSet);
    CheckBox1->setGeometry(10, 118, 120, 17);
    // Shows the flag read; the user cannot change it.
    CheckBox1->setAttribute(Qt::WA_TransparentForMouseEvents);
    CheckBox1->setFocusPolicy(Qt::NoFocus);

    cmdCancelar = new QPushButton(Panel1);
    cmdCancelar->setGeometry(238, 214, 75, 25);
    plataforma::botaoCancelar(cmdCancelar);
    // Escape presses Cancel, which also counts as cancelled for the close handler.
    defineCancelar(cmdCancelar);
    cmdOK = new QPushButton(Panel1);
    cmdOK->setGeometry(321, 214, 75, 25);
    plataforma::botaoOk(cmdOK);
    cmdOK->setDefault(true);

    setTabOrder(lstImporta, cmdCancelar);
    setTabOrder(cmdCancelar, cmdOK);

    // Double-click and OK share one handler, so both go through the same name checks.
    connect(lstImporta, &QListWidget::itemSelectionChanged, this, [this] { lstImportaClick(); });
    connect(lstImporta, &QListWidget::itemDoubleClicked, this, [this] { cmdOKClick(); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOKClick(); });
    connect(cmdCancelar, &QPushButton::clicked, this, [this] { cmdCancelarClick(); });

    FormCreate();
}

void TfrmImporta::FormCreate() {
    grbEscolhe->setTitle(UTraducoes::grbEscolhe);
    grpDadosSet->setTitle(UTraducoes::grpDadosSet);
    lblNmConjunto->setText(UTraducoes::lblNmConjunto);
    lblAutConjunto->setText(UTraducoes::lblAutConjunto);
    lblNmConjunto->adjustSize();
    lblAutConjunto->adjustSize();
    cmdOK->setText(UTraducoes::btnOK);
    cmdCancelar->setText(UTraducoes::btnCancelar);
}

void TfrmImporta::AchaArquivos(const QString& padrao) {
    // The blocker keeps the additions from reaching the selection handler.
    QSignalBlocker bloqueio(lstImporta);
    lstImporta->addItems(comum::AchaArquivos(padrao));
}

void TfrmImporta::FormShow() {
    // Cancelado starts true, so a close made before any OK counts as cancelled and FormClose lets
    // it through.
    g.Suspenso = 1;
    Cancelado = true;
    {
        QSignalBlocker bloqueio(lstImporta);
        lstImporta->clear();
    }
    // Sorting is off, so the list keeps the order that comum::AchaArquivos returns.
    AchaArquivos(g.DirEd + QStringLiteral("*.*"));

    if (lstImporta->count() == 0) {
        // With no sets found, OK and the data box stay disabled until a later showing finds some.
        cmdOK->setEnabled(false);
        grpDadosSet->setEnabled(false);
        return;
    }

    QString atual = g.Config.NomeConjunto.texto();
    int linha = -1;
    if (comum::Apara(atual).isEmpty()) {
        linha = 0;
    } else {
        // The list's own search: the whole text, letter case ignored, first from the top.
        const auto achados = lstImporta->findItems(atual, Qt::MatchFixedString);
        for (QListWidgetItem* item : achados) {
            int r = lstImporta->row(item);
            // findItems may return several rows, and the lowest one wins.
            if (linha < 0 || r < linha) {
                linha = r;
            }
        }
    }
    if (linha >= 0) {
        // A selection made here is no choice of the user's; its data are shown below.
        {
            QSignalBlocker bloqueio(lstImporta);
            lstImporta->setCurrentRow(linha);
        }
        // A set whose data cannot be read may still be chosen: the dialog opens anyway.
        mensageiro.protege(this, [&] { PreencheDados(linha); });
    }
    cmdOK->setEnabled(true);
    grpDadosSet->setEnabled(true);
}

void TfrmImporta::lstImportaClick() {
    const auto selecionados = lstImporta->selectedItems();
    if (selecionados.isEmpty()) {
        return;
    }
    int linha = lstImporta->row(selecionados.first());
    // A failed read is caught by protege here, as at showing time.
    mensageiro.protege(this, [&] { PreencheDados(linha); });
}

void TfrmImporta::PreencheDados(int i) {
    // The fields are cleared first, so a read that throws shows the new name with an empty author,
    // never the previous set's author.
    LimpaDados();
    QListWidgetItem* item = lstImporta->item(i);
    if (!item) {
        return;
    }
    QString nome = comum::Apara(item->text());
    // DirConjuntoEscolhido is set even when the checks or the read below fail.
    g.DirConjuntoEscolhido = g.DirEd + nome;
    txtNome->setText(nome);
    // A name made of blanks only would name the sets folder itself.
    if (!comum::NomeDePastaSimples(nome)) {
        throw plataforma::ErroES(
            QStringLiteral("I/O error: \"%1\" is no set folder.").arg(item->text()));
    }
    // g.DadosConjunto is handed to LeSetCfg and shown right after, so merely selecting a set
    // changes the shared record.
    comum::LeSetCfg(g.DirConjuntoEscolhido, g.DadosConjunto);
    txtAutor->setText(g.DadosConjunto.Autor.texto());
    CheckBox1->setChecked(g.DadosConjunto.Duplo == 1);
}

void TfrmImporta::LimpaDados() {
    txtNome->clear();
    txtAutor->clear();
}

void TfrmImporta::cmdOKClick() {
    const auto selecionados = lstImporta->selectedItems();
    if (selecionados.isEmpty()) {
        return;
    }
    // The raw item text is used here, while PreencheDados trims it first.
    QString entrada = selecionados.first()->text();
    // The settings record holds a name no longer than its field, in Windows-1252 only: a
    // name it would store cut short or mangled could never be found again.
    if (!g.Config.NomeConjunto.guardaSemMudar(entrada)) {
        mensageiro.informa(this, UTraducoes::NomeNaoGuardavel, UTraducoes::TituloEscolhaConjunto,
                           plataforma::Icone::Erro);
        lstImporta->setFocus();
        return;
    }
    Cancelado = false;
    // Choosing the set that is already current closes as Rejected, without counting as cancelled
    // and without changing the name.
    if (entrada == g.Config.NomeConjunto.texto()) {
        done(QDialog::Rejected);
        return;
    }
    // The old name is held only while done runs, which is when podeFechar may need to restore it;
    // afterwards it is dropped.
    nomeAntesDoOK = g.Config.NomeConjunto;
    g.Config.NomeConjunto.define(entrada);
    done(QDialog::Accepted);
    nomeAntesDoOK.reset();
}

void TfrmImporta::cmdCancelarClick() {
    Cancelado = true;
    done(QDialog::Rejected);
}

void TfrmImporta::FormClose(bool& podeFechar) {
    podeFechar = true;
    // For example, an entry made only of blanks passes OK's check and is stored, is then refused
    // here, and podeFechar restores the old name.
    if (comum::Apara(g.Config.NomeConjunto.texto()).isEmpty() && !Cancelado) {
        mensageiro.informa(this, UTraducoes::EscolhaConjunto, UTraducoes::TituloEscolhaConjunto);
        lstImporta->setFocus();
        podeFechar = false;
    }
}

void TfrmImporta::FormHide() {
    // Every hide ends the suspension that FormShow began, whatever the dialog's result.
    g.Suspenso = 0;
}

bool TfrmImporta::podeFechar(int) {
    bool fecha = true;
    mensageiro.protege(this, [&] { FormClose(fecha); });
    // A refused close leaves the settings as they were: only an accepted choice may change
    // the current set.
    if (!fecha && nomeAntesDoOK) {
        g.Config.NomeConjunto = *nomeAntesDoOK;
    }
    return fecha;
}

} // namespace ludora
