/*
 * The editor's main window. Two card images show one page of the set, a left slot and a right
 * slot, with a text box and a tool panel beside them. Each command runs inside protege and hands
 * the real work to the model functions, passing globais and the slot of the current card
 * (ImagemAtual). Editing controls are switched on and off as one group by defineEdicao. Opening
 * and importing a set load files through CarregaArquivos, which reports progress back through the
 * window's mostraProgresso and related methods. defineDialogos must supply the dialogs before any
 * menu command uses them.
 */
#include "editor/janelas/UConfigurador.h"

#include "editor/janelas/LinhasTexto.h"
#include "editor/janelas/UCadastro.h"
#include "editor/janelas/UImporta.h"
#include "editor/janelas/UImportaArqs.h"
#include "editor/janelas/uErroImporta.h"
#include "editor/janelas/utipoed.h"
#include "editor/modelo/Branco.h"
#include "editor/modelo/ComandosCarta.h"
#include "editor/modelo/TextoCartao.h"
#include "editor/modelo/uRecursos.h"
#include "platform/Registro.h"
#include "platform/janelas/Janela.h"
#include "platform/janelas/JanelaAjuda.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QShowEvent>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolButton>

namespace deckwright {

namespace {

// The most characters the text box holds. limitaTexto enforces it.
constexpr int MaximoTexto = 300;
// The progress caption is right-aligned: it grows to the left of this edge.
constexpr int BordaDireitaLegenda = 136;

// The font dialog's first font is the window font, "MS Sans Serif" 8 points; text cards
// measure their fonts in points.
QFont fontePadraoTexto() {
    // An 8-point font in the window's family; both text cards and the font dialog start from it.
    return QFont(plataforma::FamiliaDaJanela, 8);
}

// The text box refuses what would take it past its maximum, typed or pasted.
void limitaTexto(QPlainTextEdit* caixa, int maximo) {
    QTextDocument* documento = caixa->document();
    QObject::connect(documento, &QTextDocument::contentsChange, caixa,
                     [caixa, documento, maximo](int posicao, int, int inseridos) {
                         // characterCount() also counts the document's final paragraph separator,
                         // hence the -1. Example: with a limit of 300, 295 characters present and
                         // 10 pasted, the count is 306, so the excess is 5.
                         int excesso = documento->characterCount() - 1 - maximo;
                         // Deletions and changes that stay within the limit pass. The removal
                         // below fires this signal again with nothing inserted, and that call
                         // returns here.
                         if (excesso <= 0 || inseridos <= 0) {
                             return;
                         }
                         // The excess is capped at the inserted count, so only the new characters
                         // are cut, never text that was already there. In the example, the last 5
                         // of the 10 pasted characters are removed and the caret is put where the
                         // kept part ends.
                         excesso = std::min(excesso, inseridos);
                         QTextCursor cursor(documento);
                         cursor.setPosition(posicao + inseridos - excesso);
                         cursor.setPosition(posicao + inseridos, QTextCursor::KeepAnchor);
                         cursor.removeSelectedText();
                         caixa->setTextCursor([&] {
                             QTextCursor fim(documento);
                             fim.setPosition(posicao + inseridos - excesso);
                             return fim;
                         }());
                     });
}

} // namespace

TfrmConfigurador::TfrmConfigurador(Globais& g, plataforma::Mensageiro& m, Escolhas& e,
                                   plataforma::TocadorSom& t, QWidget* pai)
    : QMainWindow(pai,
                  plataforma::flagsDeJanela(Qt::Window, plataforma::BotoesTitulo::FecharMinimizar)),
      globais(g), mensageiro(m), escolhas(e), tocador(t) {
    setWindowTitle(QStringLiteral("Quillon Memory Game Deckwright"));
    setWindowIcon(QIcon(QStringLiteral(":/deckwright/icone.png")));
    setFont(plataforma::fonteDaJanela());
    criaControles();
    // Never empty: the first activation sets it again.
    ImagemAtual = DBImage2;
    criaMenu();
    ligaComandos();

    // Both cards start with the same font and the window's text colour. dlFont and corDlFont hold
    // what the font dialog opens with next.
    fonte1 = {fontePadraoTexto(), palette().color(QPalette::WindowText)};
    fonte2 = fonte1;
    dlFont = fonte1.fonte;
    corDlFont = fonte1.cor;

    // FormCreate
    comum::InicConjunto(globais.ConjuntoEditado);
    // Makes FormActivate do its work only once, on the first show or activation.
    PrimeiraAtivacao = true;
    if (globais.PastaPrograma.isEmpty()) {
        // A program folder set by the caller is kept. Otherwise the executable's folder is used,
        // with a trailing "/".
        globais.PastaPrograma = QCoreApplication::applicationDirPath() + QStringLiteral("/");
    }
    // The sets folder always ends in "/", since set names are appended to it directly.
    globais.DirEd = globais.PastaPrograma + QStringLiteral("Ed/");

    // Key preview: the window sees each key before the control it is meant for.
    for (QWidget* w : findChildren<QWidget*>()) {
        // Only children that exist now get the filter; widgets created later do not. The menu bar
        // is left out, so arrow keys used there never page.
        if (w->window() == this && !qobject_cast<QMenuBar*>(w)) {
            w->installEventFilter(this);
        }
    }
    // The window itself is filtered too, for keys that arrive when no child has the focus.
    installEventFilter(this);
}

TfrmConfigurador::~TfrmConfigurador() = default;

QToolButton* TfrmConfigurador::criaBotao(const QString& glifo, const QString& dica, int x, int y) {
    // The parent is Panel1, so criaControles must create the panel before any button. x and y are
    // relative to the panel.
    auto* botao = new QToolButton(Panel1);
    botao->setAutoRaise(true);
    botao->setGeometry(x, y, 32, 32);
    botao->setIconSize(QSize(24, 24));
    botao->setIcon(QIcon(QStringLiteral(":/deckwright/glyphs/%1.png").arg(glifo)));
    botao->setToolTip(dica);
    // Tool buttons take no focus, so the focus stays on the current card.
    botao->setFocusPolicy(Qt::NoFocus);
    return botao;
}

void TfrmConfigurador::criaControles() {
    auto* cliente = new QWidget(this);
    cliente->setFixedSize(297, 247);
    setCentralWidget(cliente);
    // The layout keeps the window at the fixed client size plus the menu bar, so the user cannot
    // resize it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    Label2 = plataforma::rotulo(QStringLiteral("-1"), cliente);
    Label2->move(46, 17);
    Label2->adjustSize();
    Label3 = plataforma::rotulo(QStringLiteral("Capa"), cliente);
    Label3->move(140, 17);
    Label3->adjustSize();

    Bevel1 = new QFrame(cliente);
    Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Bevel1->setGeometry(103, 38, 93, 91);

    // The left card starts with tag -1 and the right with tag 0. That is the deck page, with the
    // left card hidden by InicImages.
    DBImage1 = new plataforma::ImagemCarta(plataforma::ImagemCarta::Modo::Esticado, cliente);
    DBImage1->setGeometry(13, 44, 82, 82);
    DBImage1->defineTag(-1);
    DBImage1->defineBorda(false);
    DBImage2 = new plataforma::ImagemCarta(plataforma::ImagemCarta::Modo::Esticado, cliente);
    DBImage2->setGeometry(109, 43, 82, 82);
    DBImage2->defineTag(0);
    DBImage2->defineBorda(false);

    memTexto = new CaixaTexto(cliente);
    memTexto->setGeometry(9, 141, 190, 74);
    memTexto->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memTexto->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memTexto->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memTexto->setTabChangesFocus(true);
    limitaTexto(memTexto, MaximoTexto);

    Panel1 = new QFrame(cliente);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel1->setGeometry(211, 4, 80, 214);
    // The tool buttons take no focus, so the panel is the tab stop for the tool area.
    Panel1->setFocusPolicy(Qt::TabFocus);

    btnImagem = criaBotao(QStringLiteral("imagem"), QStringLiteral("Insert image"), 6, 6);
    btnDuplicar = criaBotao(QStringLiteral("duplicar"), QStringLiteral("Duplicate Imagem"), 41, 6);
    btnSom = criaBotao(QStringLiteral("som"), QStringLiteral("Insert Sound"), 6, 40);
    btnTocarSom = criaBotao(QStringLiteral("tocarsom"), QStringLiteral("Hear Sound"), 41, 40);
    btnTexto = criaBotao(QStringLiteral("texto"), QStringLiteral("Insert Text"), 6, 74);
    btnFonte = criaBotao(QStringLiteral("fonte"), QStringLiteral("Choose Font"), 41, 74);
    btnAbrir = criaBotao(QStringLiteral("abrir"), QStringLiteral("Open set"), 6, 109);
    btnSalvar = criaBotao(QStringLiteral("salvar"), QStringLiteral("Salve set"), 41, 108);
    btnCopiar = criaBotao(QStringLiteral("copiar"), QStringLiteral("Copy"), 6, 142);
    btnColar = criaBotao(QStringLiteral("colar"), QStringLiteral("Paste"), 41, 142);
    btnAnterior = criaBotao(QStringLiteral("anterior"), QStringLiteral("Previous"), 6, 176);
    btnProximo = criaBotao(QStringLiteral("proximo"), QStringLiteral("Next"), 41, 176);
    // Paste stays off until a copy enables it, in btnCopiarClick.
    btnColar->setEnabled(false);

    Progresso = new QProgressBar(cliente);
    Progresso->setGeometry(140, 223, 150, 16);
    Progresso->setRange(0, 100);
    Progresso->setTextVisible(false);
    Progresso->hide();
    lblProgresso = plataforma::rotulo(QString(), cliente);
    lblProgresso->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // This is only the first geometry. posicionaLegendaProgresso sizes the caption to its text
    // against the right edge.
    lblProgresso->setGeometry(70, 225, BordaDireitaLegenda - 70, 14);
    lblProgresso->hide();

    // The frame lies behind the cards.
    Bevel1->lower();

    setTabOrder(DBImage1, DBImage2);
    setTabOrder(DBImage2, memTexto);
    setTabOrder(memTexto, Panel1);
}

void TfrmConfigurador::criaMenu() {
    mnConfig = menuBar();
    mnArquivo = mnConfig->addMenu(QStringLiteral("&Files"));
    mnNovo = mnArquivo->addAction(QStringLiteral("&New set..."));
    mnNovo->setShortcut(QKeySequence(QStringLiteral("Ctrl+N")));
    mnAbrir = mnArquivo->addAction(QStringLiteral("&Open set..."));
    mnAbrir->setShortcut(QKeySequence(QStringLiteral("Ctrl+O")));
    mnSalvar = mnArquivo->addAction(QStringLiteral("&Salve set..."));
    mnSalvar->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
    mnImportar = mnArquivo->addAction(QStringLiteral("&Import set..."));
    mnImportar->setShortcut(QKeySequence(QStringLiteral("Ctrl+I")));
    Propriedades1 = mnArquivo->addAction(QStringLiteral("&Properties..."));
    Propriedades1->setShortcut(QKeySequence(QStringLiteral("Ctrl+P")));
    mnArquivo->addSeparator();
    mnSair = mnArquivo->addAction(QStringLiteral("Exit"));
    mnSair->setShortcut(QKeySequence(QStringLiteral("Alt+F4")));

    mnEditar = mnConfig->addMenu(QStringLiteral("&Edit"));
    mnImagem = mnEditar->addMenu(QStringLiteral("&Image"));
    mnInsImg = mnImagem->addAction(QStringLiteral("Insert"));
    mnDupImg = mnImagem->addAction(QStringLiteral("Duplicate"));
    mnSom = mnEditar->addMenu(QStringLiteral("&Sound"));
    mnInsSom = mnSom->addAction(QStringLiteral("Insert"));
    mnOuvSom = mnSom->addAction(QStringLiteral("Hear"));
    mnTexto = mnEditar->addMenu(QStringLiteral("&Text"));
    mnInsTex = mnTexto->addAction(QStringLiteral("Insert"));
    mnFonte = mnTexto->addAction(QStringLiteral("Font"));
    mnEditar->addSeparator();
    mnCopiar = mnEditar->addAction(QStringLiteral("&Copy"));
    mnColar = mnEditar->addAction(QStringLiteral("&Paste"));
    mnColar->setEnabled(false);
    mnEditar->addSeparator();
    mnAvancar = mnEditar->addAction(QStringLiteral("&Next"));
    mnRecuar = mnEditar->addAction(QStringLiteral("P&revious"));

    mnAjuda = mnConfig->addMenu(QStringLiteral("&Help"));
    mnTopicos = mnAjuda->addAction(QStringLiteral("Contents"));
    mnTopicos->setShortcut(QKeySequence(Qt::Key_F1));

    // The help window lives as long as this window, and closeEvent closes it along with it.
    janelaAjuda = std::make_unique<plataforma::JanelaAjuda>();
}

void TfrmConfigurador::ligaComandos() {
    // A menu item and the tool button of one command run the same handler.
    auto liga = [this](QToolButton* botao, QAction* item, void (TfrmConfigurador::*handler)()) {
        // A null button or menu item is skipped, so commands that are only in the menu need no
        // button.
        if (botao != nullptr) {
            connect(botao, &QToolButton::clicked, this, [this, handler] { (this->*handler)(); });
        }
        if (item != nullptr) {
            connect(item, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
        }
    };
    liga(btnImagem, mnInsImg, &TfrmConfigurador::btnImagemClick);
    liga(btnDuplicar, mnDupImg, &TfrmConfigurador::btnDuplicarClick);
    liga(btnSom, mnInsSom, &TfrmConfigurador::btnSomClick);
    liga(btnTocarSom, mnOuvSom, &TfrmConfigurador::btnTocarSomClick);
    liga(btnTexto, mnInsTex, &TfrmConfigurador::btnTextoClick);
    liga(btnFonte, mnFonte, &TfrmConfigurador::btnFonteClick);
    liga(btnAbrir, mnAbrir, &TfrmConfigurador::btnAbrirClick);
    liga(btnSalvar, mnSalvar, &TfrmConfigurador::btnSalvarClick);
    liga(btnCopiar, mnCopiar, &TfrmConfigurador::btnCopiarClick);
    liga(btnColar, mnColar, &TfrmConfigurador::btnColarClick);
    liga(btnAnterior, mnRecuar, &TfrmConfigurador::btnAnteriorClick);
    liga(btnProximo, mnAvancar, &TfrmConfigurador::btnProximoClick);
    liga(nullptr, mnNovo, &TfrmConfigurador::mnNovoClick);
    liga(nullptr, mnImportar, &TfrmConfigurador::mnImportarClick);
    liga(nullptr, Propriedades1, &TfrmConfigurador::Propriedades1Click);
    liga(nullptr, mnSair, &TfrmConfigurador::mnSairClick);
    liga(nullptr, mnTopicos, &TfrmConfigurador::mnTopicosClick);

    // Both cards share one focus handler, each passing itself, so whichever card gets the focus
    // becomes current and moves the frame.
    connect(DBImage1, &plataforma::ImagemCarta::recebeuFoco, this,
            [this] { DBImage1Enter(DBImage1); });
    connect(DBImage2, &plataforma::ImagemCarta::recebeuFoco, this,
            [this] { DBImage1Enter(DBImage2); });

    // The group that defineEdicao switches. Panel1, btnAbrir and btnColar are not in it, so
    // opening a set stays possible while editing is off, and paste keeps its own state.
    controlesEdicao = {DBImage1,    DBImage2,   btnImagem, btnDuplicar, btnSom,
                       btnTocarSom, btnTexto,   btnFonte,  btnSalvar,   btnCopiar,
                       btnAnterior, btnProximo, memTexto};
}

void TfrmConfigurador::defineDialogos(const Dialogos& d) {
    // Stores the pointers only; the dialogs belong to JanelasEditor.
    dialogos = d;
}

// ---- Activation, keys, focus ----

bool TfrmConfigurador::event(QEvent* evento) {
    // The base class handles the event first. Every activation then calls FormActivate, which
    // ignores all calls after the first.
    bool resultado = QMainWindow::event(evento);
    if (evento->type() == QEvent::WindowActivate) {
        FormActivate();
    }
    return resultado;
}

void TfrmConfigurador::showEvent(QShowEvent* evento) {
    QMainWindow::showEvent(evento);
    // Only a show requested by the program places the window. A spontaneous show, such as one from
    // the window system, keeps the user's position.
    if (!evento->spontaneous()) {
        plataforma::colocaJanela(this, plataforma::Lugar::em(307, 205));
    }
    FormActivate();
}

void TfrmConfigurador::FormActivate() {
    // Show and activation both call this, and only the first call does the work.
    if (!PrimeiraAtivacao) {
        return;
    }
    PrimeiraAtivacao = false;
    // First the deck card is made current and the page drawn blank. Then editing is switched off
    // and no set is made current, by passing an empty path.
    protege([this] {
        defineImagemAtual(DBImage2);
        InicImages();
    });
    protege([this] {
        InibeControles();
        TornaConjuntoAtual(globais, QString());
    });
}

bool TfrmConfigurador::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::KeyPress) {
        // Only where the key arrives first, not again as it travels up to the parents.
        QWidget* primeiro = focusWidget() != nullptr ? focusWidget() : this;
        if (objeto == primeiro) {
            // The key is not consumed: the base filter's result is returned, so the focused
            // control still gets it. CaixaTexto relies on this.
            FormKeyDown(static_cast<QKeyEvent*>(evento)->key());
        }
    }
    return QMainWindow::eventFilter(objeto, evento);
}

void TfrmConfigurador::FormKeyDown(int tecla) {
    // Only the left and right arrows page; every other key is ignored here.
    if (tecla == Qt::Key_Left) {
        btnAnteriorClick();
    } else if (tecla == Qt::Key_Right) {
        btnProximoClick();
    }
}

void TfrmConfigurador::DBImage1Enter(plataforma::ImagemCarta* imagem) {
    defineImagemAtual(imagem);
}

void TfrmConfigurador::defineImagemAtual(plataforma::ImagemCarta* imagem) {
    // The frame sits 5 pixels above and left of the card: DBImage2 at (109,43) puts it at
    // (104,38).
    Bevel1->move(imagem->x() - 5, imagem->y() - 5);
    ImagemAtual = imagem;
}

void TfrmConfigurador::closeEvent(QCloseEvent* evento) {
    janelaAjuda->close();
    QMainWindow::closeEvent(evento);
}

// ---- Pages ----

Pagina TfrmConfigurador::pagina() const {
    // The page is the pair of slot tags shown by the two cards.
    return {DBImage1->tag(), DBImage2->tag()};
}

void TfrmConfigurador::definePagina(Pagina nova) {
    DBImage1->defineTag(nova.esquerda);
    DBImage2->defineTag(nova.direita);
}

void TfrmConfigurador::InicImages() {
    // Both cards are blanked first, so a slot without a picture file shows blank rather than the
    // previous page's picture.
    const QImage branco = BMPBRANCO();
    DBImage1->defineImagem(branco);
    DBImage2->defineImagem(branco);

    const int esquerda = DBImage1->tag();
    const int direita = DBImage2->tag();
    Label2->setText(QString::number(esquerda));
    Label2->adjustSize();
    // Tag -1 means the page has no left card, so its number is hidden.
    Label2->setVisible(esquerda != -1);
    // Slot 0 is shown as "Deck", replacing the starting "Capa".
    Label3->setText(direita == 0 ? QStringLiteral("Deck") : QString::number(direita));
    Label3->adjustSize();

    auto imagemDe = [this](int slot) -> QString {
        return SlotValido(slot)
                   ? globais.ConjuntoEditado.Elementos[static_cast<size_t>(slot)].Imagem
                   : QString();
    };
    // The left card shows only for slots 0 and above; the right card always shows.
    if (esquerda > -1) {
        DBImage1->show();
        QString arquivo = imagemDe(esquerda);
        if (plataforma::existeArquivo(arquivo)) {
            DBImage1->carregaArquivo(arquivo);
        }
    } else {
        DBImage1->hide();
    }
    DBImage2->show();
    QString arquivo = imagemDe(direita);
    if (plataforma::existeArquivo(arquivo)) {
        DBImage2->carregaArquivo(arquivo);
    }

    // Focus moves only to an image that can take it; one that has it already keeps it.
    auto daFoco = [this](plataforma::ImagemCarta* imagem) {
        if (focusWidget() == imagem) {
            return;
        }
        imagem->setFocus(Qt::OtherFocusReason);
        // While a dialog is still active the focus event comes only when the window is
        // active again; the image is current from now on all the same.
        if (focusWidget() == imagem) {
            DBImage1Enter(imagem);
        }
    };
    // The left card is preferred. A hidden card, or one disabled while editing is off, gets no
    // focus.
    if (DBImage1->isVisible() && DBImage1->isEnabled()) {
        daFoco(DBImage1);
    } else if (DBImage2->isVisible() && DBImage2->isEnabled()) {
        daFoco(DBImage2);
    }
}

void TfrmConfigurador::btnProximoClick() {
    protege([this] {
        // The new page's tags are set first, and InicImages redraws from them.
        definePagina(Proxima(pagina()));
        InicImages();
    });
}

void TfrmConfigurador::btnAnteriorClick() {
    protege([this] {
        definePagina(Anterior(pagina()));
        InicImages();
    });
}

// ---- Editing switch ----

void TfrmConfigurador::defineEdicao(bool ligada) {
    // A control switched off loses the focus to nobody, so no other card becomes current.
    if (!ligada) {
        // This focus check runs only when switching off.
        QWidget* foco = focusWidget();
        if (foco != nullptr && controlesEdicao.contains(foco)) {
            foco->clearFocus();
        }
    }
    for (QWidget* controle : controlesEdicao) {
        controle->setEnabled(ligada);
    }
    // The whole Edit menu goes with the controls, and so does Save, which is in the File menu.
    mnEditar->menuAction()->setEnabled(ligada);
    mnSalvar->setEnabled(ligada);
}

void TfrmConfigurador::InibeControles() {
    defineEdicao(false);
}

void TfrmConfigurador::HabilitaControles() {
    defineEdicao(true);
}

bool TfrmConfigurador::edicaoHabilitada() const {
    // btnSalvar is in controlesEdicao, so its state mirrors the last defineEdicao call.
    return btnSalvar->isEnabled();
}

// ---- Exit and help ----

void TfrmConfigurador::mnSairClick() {
    // close() leads to closeEvent, which also closes the help window.
    close();
}

void TfrmConfigurador::mnTopicosClick() {
    protege([this] { janelaAjuda->abre(globais.PastaPrograma + uRecursos::ArquivoAjuda); });
}

// ---- Picture and sound commands ----

void TfrmConfigurador::btnImagemClick() {
    protege([this] {
        QString arquivo = escolhas.escolheBitmap(this);
        if (arquivo.isEmpty()) {
            return;
        }
        // The card is taken after the dialog returns. The callback then draws into that card even
        // if the current card changes during InsereImagem.
        plataforma::ImagemCarta* imagem = ImagemAtual;
        InsereImagem(globais, imagem->tag(), arquivo,
                     [imagem](const QImage& nova) { imagem->defineImagem(nova); });
    });
}

void TfrmConfigurador::btnSomClick() {
    protege([this] {
        QString arquivo = escolhas.escolheWave(this);
        if (arquivo.isEmpty()) {
            return;
        }
        // The sound goes to the slot of the current card.
        InsereSom(globais, ImagemAtual->tag(), arquivo);
    });
}

void TfrmConfigurador::btnTocarSomClick() {
    protege([this] {
        QString som = SomParaOuvir(globais, ImagemAtual->tag());
        if (!som.isEmpty()) {
            tocador.toca(som);
        }
    });
}

void TfrmConfigurador::btnDuplicarClick() {
    protege([this] {
        // A left tag of 0 or below means the deck page, which has no pair to duplicate onto.
        if (DBImage1->tag() <= 0) {
            return;
        }
        // If the current card's slot is odd, the left card is the source: with the current slot at
        // 5, the left picture is copied onto the right card and saved under the right card's slot.
        const bool daEsquerda = ImagemAtual->tag() % 2 == 1;
        plataforma::ImagemCarta* origem = daEsquerda ? DBImage1 : DBImage2;
        plataforma::ImagemCarta* alvo = daEsquerda ? DBImage2 : DBImage1;
        alvo->defineImagem(origem->imagem());
        GravaImagemSlot(globais, alvo->tag(), alvo->imagem());
    });
}

void TfrmConfigurador::btnCopiarClick() {
    protege([this] {
        Copiar(globais, ImagemAtual->tag());
        // Paste is enabled in both the button and the menu, since both run btnColarClick.
        btnColar->setEnabled(true);
        mnColar->setEnabled(true);
    });
}

void TfrmConfigurador::btnColarClick() {
    protege([this] {
        plataforma::ImagemCarta* imagem = ImagemAtual;
        Colar(globais, imagem->tag(), [imagem](const QImage& nova) { imagem->defineImagem(nova); });
    });
}

// ---- Text cards ----

const TfrmConfigurador::FonteDesenho&
TfrmConfigurador::fonteDesenho(const plataforma::ImagemCarta* imagem) const {
    // Each card keeps its own font and colour for text cards.
    return imagem == DBImage1 ? fonte1 : fonte2;
}

void TfrmConfigurador::btnTextoClick() {
    protege([this] {
        plataforma::ImagemCarta* imagem = ImagemAtual;
        const int t = imagem->tag();
        // An invalid slot leaves the card and the set unchanged.
        if (!SlotValido(t)) {
            return;
        }
        const FonteDesenho& f = fonteDesenho(imagem);
        // The text is drawn from the lines as the box shows them, so the card breaks its lines
        // where the box wraps. The box must already have its final size.
        QImage cartao = DesenhaTextoCartao(BMPBRANCO(), LinhasMostradas(*memTexto), f.fonte, f.cor);
        imagem->defineImagem(cartao);
        GravaImagemSlot(globais, t, cartao);
    });
}

void TfrmConfigurador::btnFonteClick() {
    protege([this] {
        // The dialog works on a copy, so a cancel leaves corDlFont unchanged.
        QColor cor = corDlFont;
        std::optional<QFont> escolhida = escolhas.escolheFonte(this, dlFont, cor);
        if (!escolhida) {
            return;
        }
        dlFont = *escolhida;
        corDlFont = cor;
        // The choice becomes the current card's text font and also the dialog's starting font next
        // time.
        FonteDesenho& f = ImagemAtual == DBImage1 ? fonte1 : fonte2;
        f = {*escolhida, cor};
    });
}

// ---- New, open, save, properties ----

void TfrmConfigurador::NovoConjunto() {
    comum::InicConjunto(globais.ConjuntoEditado);
    // A new set opens on the deck page with the deck card current.
    definePagina(PaginaBaralho);
    defineImagemAtual(DBImage2);
    InicImages();
}

void TfrmConfigurador::mnNovoClick() {
    protege([this] {
        if (dialogos.frmCadastro->exec() != QDialog::Accepted) {
            return;
        }
        // Duplo is set to 1 before the folder is tried, so it holds on both the success and the
        // failure path.
        globais.DadosConjunto.Duplo = 1;
        // A name that is not one plain folder name would lead out of the sets folder: it is
        // never created. Whatever kept the folder from being made, what lies at its path is
        // no part of this set (another one's folder, say), so nothing is written there.
        if (NomeCriavel(dialogos.frmCadastro->nomeEscolhido()) &&
            QDir().mkdir(globais.DirConjunto)) {
            // Makes the new folder current, then starts an empty set in it with editing on.
            TornaConjuntoAtual(globais, globais.DirConjunto);
            NovoConjunto();
            HabilitaControles();
            return;
        }
        // The failure path: the set is recorded without a folder, an error is shown and editing is
        // switched off.
        RegistraConjuntoSemPasta(globais);
        mensageiro.informa(this, uRecursos::ConjuntoNaoCriado, uRecursos::Erro);
        InibeControles();
    });
}

void TfrmConfigurador::btnAbrirClick() {
    protege([this] {
        if (dialogos.frmImporta->exec() != QDialog::Accepted) {
            return;
        }
        // The load keeps the event loop waiting: what the dialog covered is painted now, by
        // this window alone, so no input comes in mid-load.
        repaint();
        // Where Set.cfg fails, the set on screen stays current, so nothing of it is written
        // into that entry. A default Set.cfg keeps the author's bytes past its length, as the
        // record in memory has them.
        const QString pasta = dialogos.frmImporta->pastaEscolhida();
        // LeSetCfg runs on a copy, and it can throw before TornaConjuntoAtual. A failed read
        // therefore leaves both the current set and DadosConjunto unchanged.
        comum::TDadosConjunto dados = globais.DadosConjunto;
        comum::LeSetCfg(pasta, dados);
        TornaConjuntoAtual(globais, pasta);
        globais.DadosConjunto = dados;
        lblProgresso->setText(uRecursos::CarregandoConjunto);
        posicionaLegendaProgresso();
        lblProgresso->show();
        HabilitaControles();
        // The slots are reset before loading, so no path from the previous set survives in a slot
        // the new set lacks.
        comum::InicConjunto(globais.ConjuntoEditado);
        // The window is the progress target of the load. A false result shows the error dialog,
        // and the set stays open with editing on.
        if (!CarregaArquivos(globais, *this)) {
            dialogos.frmErroImporta->exec();
        }
        definePagina(PaginaBaralho);
        InicImages();
        lblProgresso->hide();
        Progresso->hide();
    });
}

void TfrmConfigurador::btnSalvarClick() {
    // Saves the set's Set.cfg through GravaSetCfg.
    protege([this] { GravaSetCfg(globais); });
}

void TfrmConfigurador::Propriedades1Click() {
    protege([this] { dialogos.fPropriedades->exec(); });
}

// ---- Import ----

void TfrmConfigurador::mnImportarClick() {
    protege([this] {
        TfrmImportaArqs* dialogo = dialogos.frmImportaArqs;
        if (dialogo->exec() != QDialog::Accepted) {
            return;
        }
        repaint(); // as for Open set
        // The folder, author and double flag from the dialog are set before ImportaConjunto loads
        // the files.
        TornaConjuntoAtual(globais, dialogo->pastaEscolhida());
        globais.DadosConjunto.Autor.define(dialogo->autorEscolhido());
        globais.DadosConjunto.Duplo = dialogo->duploEscolhido() ? 1 : 0;
        ImportaConjunto();
        definePagina(PaginaBaralho);
        // The deck is current after an import, also where the first redraw made the left
        // card current and editing then stayed off.
        defineImagemAtual(DBImage2);
        InicImages();
    });
}

void TfrmConfigurador::ImportaConjunto() {
    // The error list is cleared before each import, so it shows only this import's errors.
    dialogos.frmErroImporta->limpa();
    comum::InicConjunto(globais.ConjuntoEditado);
    defineImagemAtual(DBImage2);
    InicImages();
    // Editing stays off during the load and is switched on only if CarregaArquivos succeeds.
    // Otherwise the error dialog is shown and editing stays off.
    InibeControles();
    if (CarregaArquivos(globais, *this)) {
        HabilitaControles();
    } else {
        dialogos.frmErroImporta->exec();
    }
}

// ---- Progress of a load ----

void TfrmConfigurador::posicionaLegendaProgresso() {
    // The 2 extra pixels are a margin. A caption 60 pixels wide becomes 62 and starts at x = 136 -
    // 62 = 74.
    int largura = lblProgresso->fontMetrics().horizontalAdvance(lblProgresso->text()) + 2;
    lblProgresso->setGeometry(BordaDireitaLegenda - largura, 225, largura, 14);
}

// The load runs inside one handler, without returning to the event loop: the bar and its
// caption are painted at once, or the load would end before they are ever seen.
void TfrmConfigurador::mostraProgresso(int maximo, const QString& legenda) {
    // The range starts at 0, so definePosicao values run from 0 to maximo.
    Progresso->setRange(0, maximo);
    Progresso->show();
    lblProgresso->setText(legenda);
    posicionaLegendaProgresso();
    lblProgresso->show();
    Progresso->repaint();
    lblProgresso->repaint();
}

void TfrmConfigurador::defineMaximo(int maximo) {
    // Each change is repainted at once, for the same reason as in mostraProgresso.
    Progresso->setMaximum(maximo);
    Progresso->repaint();
}

void TfrmConfigurador::definePosicao(int posicao) {
    Progresso->setValue(posicao);
    Progresso->repaint();
}

void TfrmConfigurador::escondeProgresso() {
    Progresso->hide();
    lblProgresso->hide();
}

// Each load error becomes one line of the Import errors dialog, which is shown after a failed
// load.
void TfrmConfigurador::adicionaErro(const QString& linha) {
    dialogos.frmErroImporta->adicionaLinha(linha);
}

} // namespace deckwright
