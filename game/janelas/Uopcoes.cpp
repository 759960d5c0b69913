#include "game/janelas/Uopcoes.h"

#include "common/UConjunto.h"
#include "game/regras/UTraducoes.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QSlider>
#include <QSpinBox>
#include <QStyle>

#include <algorithm>

namespace ludora {

namespace {

constexpr int MaximoDigitado = 200;
constexpr int NivelMinimo = 0;
constexpr int NivelMaximo = 20;

// The level field takes any text, as its value is worked out only when it is read: a
// number outside 0..20 gives the nearer bound, a text that is no number gives 0. Every
// change of its text is reported, typed or set by the program (the spin box updates its
// editor with signals blocked, so the text is compared wherever it may have changed).
class CampoNivel : public QSpinBox {
    Q_OBJECT
public:
    explicit CampoNivel(QWidget* pai) : QSpinBox(pai) {
        setRange(NivelMinimo, NivelMaximo);
        ultimoTexto = lineEdit()->text();
        connect(lineEdit(), &QLineEdit::textChanged, this, &CampoNivel::verificaTexto);
        connect(this, &QSpinBox::textChanged, this, &CampoNivel::verificaTexto);
    }

    QValidator::State validate(QString&, int&) const override { return QValidator::Acceptable; }

    int valueFromText(const QString& texto) const override {
        bool numero = false;
        // Wider than int so a long run of digits still counts as too large.
        qlonglong valor = texto.trimmed().toLongLong(&numero);
        if (!numero) {
            return NivelMinimo;
        }
        return static_cast<int>(std::clamp<qlonglong>(valor, NivelMinimo, NivelMaximo));
    }

    // The value of the text as it stands, also while it is still being typed.
    int valorDoTexto() {
        interpretText();
        verificaTexto();
        return value();
    }

signals:
    void textoMudou();

protected:
    void keyPressEvent(QKeyEvent* evento) override {
        QSpinBox::keyPressEvent(evento);
        verificaTexto();
    }
    void focusOutEvent(QFocusEvent* evento) override {
        QSpinBox::focusOutEvent(evento);
        verificaTexto();
    }
    void showEvent(QShowEvent* evento) override {
        QSpinBox::showEvent(evento);
        verificaTexto();
    }

private:
    void verificaTexto() {
        if (lineEdit()->text() != ultimoTexto) {
            ultimoTexto = lineEdit()->text();
            emit textoMudou();
        }
    }

    QString ultimoTexto;
};

// Typing stops at 200 characters, but a longer name from the settings is shown whole, so
// an OK without changes stores it as it was.
void preencheNome(QLineEdit* campo, const QString& nome) {
    campo->setMaxLength(std::max(MaximoDigitado, static_cast<int>(nome.size())));
    campo->setText(nome);
}

QLabel* rotulo(QWidget* pai, int x, int y) {
    auto* r = new QLabel(pai);
    r->move(x, y);
    return r;
}

} // namespace

TfrmOpcoes::TfrmOpcoes(Globais& globais, Cartela& cartela_, QWidget* pai)
    : Dialogo(pai, plataforma::BotoesTitulo::Fechar), g(globais), cartela(cartela_) {
    setFont(plataforma::fonteDaJanela());
    setWindowTitle(QStringLiteral("Preferences"));
    setFixedSize(307, 357);

    Panel1 = new QWidget(this);
    Panel1->setGeometry(0, 0, 307, 357);

    grbVelAnima = new QGroupBox(Panel1);
    grbVelAnima->setGeometry(16, 17, 199, 90);
    trbVelocidade = new QSlider(Qt::Horizontal, grbVelAnima);
    trbVelocidade->setGeometry(8, 24, 183, 29);
    trbVelocidade->setRange(1, 50);
    trbVelocidade->setSingleStep(1);
    trbVelocidade->setPageStep(2);
    trbVelocidade->setTickPosition(QSlider::NoTicks);
    lblRapido = rotulo(grbVelAnima, 15, 59);
    lblDevagar = rotulo(grbVelAnima, 151, 59);

    GroupBox3 = new QGroupBox(Panel1);
    GroupBox3->setGeometry(16, 117, 199, 66);
    lblDificuldade = rotulo(GroupBox3, 15, 30);
    auto* nivel = new CampoNivel(GroupBox3);
    speDificuldade = nivel;
    speDificuldade->setGeometry(75, 26, 69, 22);

    chkSom1 = new QCheckBox(Panel1);
    chkSom1->setGeometry(20, 198, 97, 17);
    chkSom1->setChecked(false);

    grbNmJog = new QGroupBox(Panel1);
    grbNmJog->setGeometry(16, 230, 199, 119);
    lblJogador1 = rotulo(grbNmJog, 17, 19);
    edtNomJog1 = new QLineEdit(grbNmJog);
    edtNomJog1->setGeometry(17, 38, 164, 21);
    edtNomJog1->setMaxLength(MaximoDigitado);
    lblJogador2 = rotulo(grbNmJog, 17, 66);
    edtNomJog2 = new QLineEdit(grbNmJog);
    edtNomJog2->setGeometry(17, 84, 164, 21);
    edtNomJog2->setMaxLength(MaximoDigitado);

    btnOK = new QPushButton(Panel1);
    btnOK->setGeometry(222, 22, 75, 25);
    btnOK->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    btnOK->setDefault(true);
    btnCancelar = new QPushButton(Panel1);
    btnCancelar->setGeometry(222, 58, 75, 25);
    btnCancelar->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    defineCancelar(btnCancelar);

    setTabOrder(trbVelocidade, speDificuldade);
    setTabOrder(speDificuldade, edtNomJog1);
    setTabOrder(edtNomJog1, edtNomJog2);
    setTabOrder(edtNomJog2, btnOK);
    setTabOrder(btnOK, btnCancelar);
    setTabOrder(btnCancelar, chkSom1);

    connect(nivel, &CampoNivel::textoMudou, this, [this] { speDificuldadeChange(); });
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);

    FormCreate();
    plataforma::centraNaTela(this);
}

void TfrmOpcoes::FormCreate() {
    grbVelAnima->setTitle(UTraducoes::grbVelAnima);
    lblRapido->setText(UTraducoes::lblRapido);
    lblDevagar->setText(UTraducoes::lblDevagar);
    lblDificuldade->setText(UTraducoes::lblDificuldade);
    chkSom1->setText(UTraducoes::chkSom1);
    grbNmJog->setTitle(UTraducoes::grbNmJog);
    lblJogador1->setText(UTraducoes::lblJogador1);
    lblJogador2->setText(UTraducoes::lblJogador2);
    btnOK->setText(UTraducoes::btnOK);
    btnCancelar->setText(UTraducoes::btnCancelar);
    for (QLabel* r : {lblRapido, lblDevagar, lblDificuldade, lblJogador1, lblJogador2}) {
        r->adjustSize();
    }
}

void TfrmOpcoes::FormShow() {
    g.Suspenso = 1;
    g.NivelMudou = false;
    preencheNome(edtNomJog1, g.Config.NomeJog1.texto());
    preencheNome(edtNomJog2, g.Config.NomeJog2.texto());

    bool nomeJogador2 = g.TipoJogo == 1;
    bool nivel = g.TipoJogo == 2;
    lblJogador2->setEnabled(nomeJogador2);
    edtNomJog2->setEnabled(nomeJogador2);
    lblDificuldade->setEnabled(nivel);
    speDificuldade->setEnabled(nivel);
}

void TfrmOpcoes::FormHide() {
    g.Suspenso = 0;
}

void TfrmOpcoes::speDificuldadeChange() {
    g.NivelMudou = true;
}

void TfrmOpcoes::btnOKClick() {
    if (comum::Apara(edtNomJog1->text()).isEmpty()) {
        edtNomJog1->setText(UTraducoes::NomePadraoJogador1);
    }
    g.Config.NomeJog1.define(edtNomJog1->text());
    cartela.tela.lblJogador1.texto = g.Config.NomeJog1.texto();

    if (comum::Apara(edtNomJog2->text()).isEmpty()) {
        edtNomJog2->setText(UTraducoes::NomePadraoJogador2);
    }
    g.Config.NomeJog2.define(edtNomJog2->text());
    if (g.TipoJogo == 1) {
        cartela.tela.lblJogador2.texto = g.Config.NomeJog2.texto();
    }

    g.Config.Intervalo = trbVelocidade->value() * 100;
    g.Config.SomLigado = chkSom1->isChecked() ? 1 : 0;
    // A text still being typed (OK by Enter) is taken as it stands.
    g.Config.Dificuldade = static_cast<CampoNivel*>(speDificuldade)->valorDoTexto();

    cartela.redesenha();
    accept();
}

} // namespace ludora

#include "Uopcoes.moc"
