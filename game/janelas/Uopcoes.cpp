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

// Tests reach a control by its name, as a user reaches it by sight.
template <typename Controle> Controle* nomeado(Controle* controle, const char* nome) {
    controle->setObjectName(QLatin1String(nome));
    return controle;
}

QLabel* rotulo(QWidget* pai, const char* nome, int x, int y) {
    auto* r = nomeado(plataforma::rotulo(QString(), pai), nome);
    r->move(x, y);
    return r;
}

} // namespace

TfrmOpcoes::TfrmOpcoes(Globais& globais, RegrasCartela& cartela_, QWidget* pai)
    : Dialogo(pai, plataforma::BotoesTitulo::Fechar, plataforma::Lugar::centroDaTela()), g(globais),
      cartela(cartela_) {
    setFont(plataforma::fonteDaJanela());
    setWindowTitle(QStringLiteral("Preferences"));
    setFixedSize(307, 357);

    Panel1 = nomeado(new QWidget(this), "Panel1");
    Panel1->setGeometry(0, 0, 307, 357);

    grbVelAnima = nomeado(new QGroupBox(Panel1), "grbVelAnima");
    grbVelAnima->setGeometry(16, 17, 199, 90);
    trbVelocidade = nomeado(new QSlider(Qt::Horizontal, grbVelAnima), "trbVelocidade");
    trbVelocidade->setGeometry(8, 24, 183, 29);
    trbVelocidade->setRange(1, 50);
    trbVelocidade->setSingleStep(1);
    trbVelocidade->setPageStep(2);
    trbVelocidade->setTickPosition(QSlider::NoTicks);
    lblRapido = rotulo(grbVelAnima, "lblRapido", 15, 59);
    lblDevagar = rotulo(grbVelAnima, "lblDevagar", 151, 59);

    GroupBox3 = nomeado(new QGroupBox(Panel1), "GroupBox3");
    GroupBox3->setGeometry(16, 117, 199, 66);
    lblDificuldade = rotulo(GroupBox3, "lblDificuldade", 15, 30);
    auto* nivel = nomeado(new CampoNivel(GroupBox3), "speDificuldade");
    speDificuldade = nivel;
    speDificuldade->setGeometry(75, 26, 69, 22);

    chkSom1 = nomeado(new QCheckBox(Panel1), "chkSom1");
    chkSom1->setGeometry(20, 198, 97, 17);
    chkSom1->setChecked(false);

    grbNmJog = nomeado(new QGroupBox(Panel1), "grbNmJog");
    grbNmJog->setGeometry(16, 230, 199, 119);
    lblJogador1 = rotulo(grbNmJog, "lblJogador1", 17, 19);
    edtNomJog1 = nomeado(new QLineEdit(grbNmJog), "edtNomJog1");
    edtNomJog1->setGeometry(17, 38, 164, 21);
    edtNomJog1->setMaxLength(MaximoDigitado);
    lblJogador2 = rotulo(grbNmJog, "lblJogador2", 17, 66);
    edtNomJog2 = nomeado(new QLineEdit(grbNmJog), "edtNomJog2");
    edtNomJog2->setGeometry(17, 84, 164, 21);
    edtNomJog2->setMaxLength(MaximoDigitado);

    btnOK = nomeado(new QPushButton(Panel1), "btnOK");
    btnOK->setGeometry(222, 22, 75, 25);
    plataforma::botaoOk(btnOK);
    btnOK->setDefault(true);
    btnCancelar = nomeado(new QPushButton(Panel1), "btnCancelar");
    btnCancelar->setGeometry(222, 58, 75, 25);
    plataforma::botaoCancelar(btnCancelar);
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
    if (comum::Apara(edtNomJog2->text()).isEmpty()) {
        edtNomJog2->setText(UTraducoes::NomePadraoJogador2);
    }
    g.Config.NomeJog2.define(edtNomJog2->text());
    cartela.defineNomesJogadores(g.Config.NomeJog1.texto(), g.Config.NomeJog2.texto());

    g.Config.Intervalo = trbVelocidade->value() * 100;
    g.Config.SomLigado = chkSom1->isChecked() ? 1 : 0;
    // A text still being typed (OK by Enter) is taken as it stands.
    g.Config.Dificuldade = static_cast<CampoNivel*>(speDificuldade)->valorDoTexto();
    accept();
}

void TfrmOpcoes::carregaConfig(const TConfig& config) {
    edtNomJog1->setText(config.NomeJog1.texto());
    edtNomJog2->setText(config.NomeJog2.texto());
    // The slider holds the position within its own range.
    trbVelocidade->setValue(config.Intervalo / 100);
    chkSom1->setChecked(config.SomLigado == 1);
    speDificuldade->setValue(config.Dificuldade);
}

TfrmOpcoes::Campos TfrmOpcoes::campos() const {
    Campos c;
    c.nomeJogador1 = edtNomJog1->text();
    c.nomeJogador2 = edtNomJog2->text();
    c.velocidade = trbVelocidade->value();
    c.nivel = speDificuldade->value();
    c.som = chkSom1->isChecked();
    return c;
}

bool TfrmOpcoes::somLigado() const {
    return chkSom1->isChecked();
}

void TfrmOpcoes::alternaSom() {
    chkSom1->setChecked(!chkSom1->isChecked());
}

} // namespace ludora

#include "Uopcoes.moc"
