/*
 * TForm1 is the main window: forty card images on a green board, a score panel below them and the
 * menus. It passes clicks, keys, menu commands and timer ticks to its RegrasCartela member
 * (cartela). The rules call back into the window to show pictures, hide cards, play sounds and set
 * the two timers. After each handler, atualizaTela copies cartela.tela into the labels, progress
 * bars, panels and the enabled state of the menu items. The constructor builds the widgets, then
 * the menus, then loads the settings. The first showing runs FormShow and then queues
 * FormActivate, which loads the set, starts a game and opens the game-type dialog. The dialogs
 * arrive later through defineDialogos and may be null, and every command runs inside
 * mensageiro.protege.
 */
#include "game/janelas/cartela.h"

#include "game/janelas/Molduras.h"
#include "game/janelas/UImporta.h"
#include "game/janelas/Uescolhe.h"
#include "game/janelas/Uopcoes.h"
#include "game/regras/UTraducoes.h"
#include "platform/janelas/Janela.h"
#include "platform/janelas/JanelaAjuda.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QProgressBar>
#include <QTimer>
#include <algorithm>
#include <utility>
#include <vector>

namespace ludora {

namespace {

namespace T = UTraducoes;
using plataforma::fonteDaJanela;

const QColor clGreen(0, 128, 0);
const QColor clAqua(0, 255, 255);
const QColor clWhite(255, 255, 255);
const QColor clBlack(0, 0, 0);

constexpr int LarguraCliente = 704;
constexpr int AlturaCliente = 509;
constexpr int LadoCarta = 82;
// The board has 8 columns and 5 rows, 40 cells in all. Column lefts step alternately by 87 and 88
// px and row tops by 85 or 86 px, so 82-px cards leave gaps of a few pixels.
constexpr std::array<int, 8> EsquerdaColuna{1, 88, 176, 263, 351, 438, 526, 613};
constexpr std::array<int, 5> TopoLinha{1, 86, 172, 257, 342};
// lblTempo is right-aligned and sized to its text: its right edge stays here.
constexpr int DireitaTempo = 60;

// Without setAutoFillBackground a plain widget would not paint the Window colour. The three text
// roles cover labels, edits and buttons.
void pintaFundo(QWidget* controle, const QColor& fundo, const QColor& texto) {
    QPalette paleta = controle->palette();
    paleta.setColor(QPalette::Window, fundo);
    paleta.setColor(QPalette::WindowText, texto);
    paleta.setColor(QPalette::Text, texto);
    paleta.setColor(QPalette::ButtonText, texto);
    controle->setPalette(paleta);
    controle->setAutoFillBackground(true);
}

// Only the text colour changes; the label keeps showing its parent's background.
void pintaTexto(QLabel* rotulo, const QColor& cor) {
    QPalette paleta = rotulo->palette();
    paleta.setColor(QPalette::WindowText, cor);
    rotulo->setPalette(paleta);
}

QLabel* criaRotulo(QWidget* pai, const QString& texto, int x, int y) {
    auto* rotulo = plataforma::rotulo(texto, pai);
    rotulo->move(x, y);
    pintaTexto(rotulo, clAqua);
    rotulo->adjustSize();
    return rotulo;
}

QGroupBox* criaGrupo(QWidget* pai, const QString& titulo, const QRect& lugar) {
    auto* grupo = new GrupoPlacar(titulo, pai);
    grupo->setGeometry(lugar);
    pintaFundo(grupo, clBlack, clAqua);
    return grupo;
}

// The 0..100 range is only a starting value: atualizaTela resets the range from the rules' maximum
// on each refresh.
QProgressBar* criaBarra(QWidget* pai) {
    auto* barra = new QProgressBar(pai);
    barra->setGeometry(143, 43, 120, 15);
    barra->setRange(0, 100);
    barra->setValue(0);
    barra->setTextVisible(false);
    return barra;
}

// Where the two players' groups differ: the group's place on the score panel, the left of
// the value labels and the top of the points row.
struct LugarPlacar {
    int numero;
    QRect grupo;
    int esquerdaValores;
    int topoPontos;
};
// Player 1 sits at the left of the score panel and player 2 at the right, with the time group
// between them at x 280.
const LugarPlacar LugarJogador1{1, QRect(5, 4, 270, 65), 67, 46};
const LugarPlacar LugarJogador2{2, QRect(430, 4, 270, 65), 64, 47};

TForm1::PlacarJogador montaJogador(QWidget* placar, const LugarPlacar& lugar) {
    const QString n = QString::number(lugar.numero);
    TForm1::PlacarJogador p;
    p.grbJg = criaGrupo(placar, QStringLiteral(" Player %1 ").arg(n), lugar.grupo);
    p.lblNmJg = criaRotulo(p.grbJg, QStringLiteral("Nome :"), 16, 16);
    p.lblErrJg = criaRotulo(p.grbJg, QStringLiteral("Erros :"), 16, 31);
    p.lblPtoJg = criaRotulo(p.grbJg, QStringLiteral("Pontos :"), 16, lugar.topoPontos);
    p.lblJogador = criaRotulo(p.grbJg, QString(), lugar.esquerdaValores, 16);
    p.lblJogadas = criaRotulo(p.grbJg, QStringLiteral("0"), lugar.esquerdaValores, 31);
    p.lblPtJg = criaRotulo(p.grbJg, QStringLiteral("0"), lugar.esquerdaValores, lugar.topoPontos);
    p.pgbJg = criaBarra(p.grbJg);
    const std::pair<QWidget*, const char*> nomes[] = {
        {p.grbJg, "grbJg"},           {p.lblNmJg, "lblNmJg"},
        {p.lblErrJg, "lblErrJg"},     {p.lblPtoJg, "lblPtoJg"},
        {p.lblJogador, "lblJogador"}, {p.lblJogadas, "lblJogadas"},
        {p.lblPtJg, "lblPtJg"},       {p.pgbJg, "pgbJg"}};
    // Each object name gets the player number as a suffix, for example "lblPtJg2", so the two
    // groups' controls have distinct names.
    for (const auto& [controle, nome] : nomes) {
        controle->setObjectName(QLatin1String(nome) + n);
    }
    return p;
}

void legendaJogador(const TForm1::PlacarJogador& p, const QString& grupo, const QString& nome,
                    const QString& erros, const QString& pontos) {
    p.grbJg->setTitle(grupo);
    p.lblNmJg->setText(nome);
    p.lblErrJg->setText(erros);
    p.lblPtoJg->setText(pontos);
    // These labels are placed by position, not in a layout, so each one is resized to fit its new
    // text.
    for (QLabel* rotulo : {p.lblNmJg, p.lblErrJg, p.lblPtoJg}) {
        rotulo->adjustSize();
    }
}

// How a menu item takes its key.
enum class Atalho {
    Nenhum,
    Proprio,  // answered wherever the focus is in the window
    SoMostra, // shown only: another item of the same command answers it (Qt fires neither
              // of two active actions that share a key)
    NoPainel, // answered only while the focus is on the card panel or one of its cards
};

using Comando = void (*)(TForm1&);

// One item of a menu, in the menu's order; an item without a caption is a separator.
struct ItemMenu {
    // A pointer to a TForm1 member, so that one table can fill the window's QAction fields; poe
    // stores the created action there.
    QAction* TForm1::*item;
    const char* legenda = nullptr;
    QKeyCombination tecla = {};
    Atalho atalho = Atalho::Nenhum;
    Comando comando = nullptr;
    const char* icone = nullptr;
};

// A menu of the bar; without a menu, its items stand on the bar itself.
struct MenuDaBarra {
    QMenu* TForm1::*menu;
    const char* legenda;
    std::vector<ItemMenu> itens;
};

} // namespace

// cartela gets a reference to a window whose widgets do not exist yet. For that reason
// atualizaTela does nothing until montada is set after montaMenus.
TForm1::TForm1(Globais& globais, plataforma::Mensageiro& m, plataforma::TocadorSom& t, QWidget* pai)
    : QMainWindow(pai), g(globais), cartela(globais, *this), mensageiro(m), tocador(t) {
    // The default ending quits the application; defineDialogos routes the start-up Exit through
    // this member.
    encerraPrograma = [] { QCoreApplication::quit(); };
    setWindowFlags(
        plataforma::flagsDeJanela(Qt::Window, plataforma::BotoesTitulo::FecharMinimizar));
    setWindowIcon(QIcon(QStringLiteral(":/ludora/icone.png")));
    setFont(fonteDaJanela());
    // The cover is the face-down picture that carregaCapa puts on a card.
    capa = QImage(QStringLiteral(":/ludora/BMPCAPA.bmp"));
    if (capa.isNull()) {
        // The cover resource is missing: a plain cover of its size stands in.
        capa = QImage(87, 89, QImage::Format_RGB32);
        capa.fill(clAqua);
    }
    montaJanela();
    montaMenus();
    montada = true;
    FormCreate();
}

TForm1::~TForm1() {
    // The help window goes with this one, which no longer watches it then.
    if (ajuda) {
        ajuda->removeEventFilter(this);
    }
}

void TForm1::montaJanela() {
    auto* cliente = new QWidget(this);
    cliente->setFixedSize(LarguraCliente, AlturaCliente);
    setCentralWidget(cliente);
    // The window takes the size of the 704x509 client area plus the menu bar and cannot be
    // resized.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    Panel1 = new QWidget(cliente);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(0, 0, 704, 434);
    pintaFundo(Panel1, clGreen, clBlack);

    PnBaralho = new QWidget(Panel1);
    PnBaralho->setObjectName(QStringLiteral("PnBaralho"));
    PnBaralho->setGeometry(4, 5, 700, 430);
    pintaFundo(PnBaralho, clGreen, clBlack);
    PnBaralho->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(PnBaralho, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& ponto) { PopupMenu1->popup(PnBaralho->mapToGlobal(ponto)); });

    // Cards are numbered 1..40, so Image[0] stays unused. Card n goes to column (n-1)%8 and row
    // (n-1)/8; card 10, for example, is at column 1 and row 1, that is (88, 86).
    for (int n = 1; n <= 40; ++n) {
        auto* carta =
            new plataforma::ImagemCarta(plataforma::ImagemCarta::Modo::Centrado, PnBaralho);
        carta->setObjectName(QStringLiteral("Image%1").arg(n));
        // The tag is the cell number that Busca_Controle, Mostra_Carta and the focus moves all go
        // by.
        carta->defineTag(n);
        carta->setGeometry(EsquerdaColuna[static_cast<size_t>((n - 1) % 8)],
                           TopoLinha[static_cast<size_t>((n - 1) / 8)], LadoCarta, LadoCarta);
        connect(carta, &plataforma::ImagemCarta::clicado, this,
                [this, carta] { image1Click(carta); });
        connect(carta, &plataforma::ImagemCarta::teclaPressionada, this,
                [this, carta](int tecla, Qt::KeyboardModifiers) { Image1KeyDown(carta, tecla); });
        Image[static_cast<size_t>(n)] = carta;
        if (n > 1) {
            setTabOrder(Image[static_cast<size_t>(n - 1)], carta);
        }
    }
    Image[1]->setFocus();

    PanelPausa = new PainelPausa(QStringLiteral(" -- Press P to continue --"), Panel1);
    PanelPausa->setObjectName(QStringLiteral("PanelPausa"));
    PanelPausa->setTextFormat(Qt::PlainText);
    PanelPausa->setGeometry(97, 190, 513, 63);
    // The margins keep the text inside the panel's bevelled border on every side.
    constexpr int Bordas = 2 * PainelPausa::Bevel + 1;
    PanelPausa->setContentsMargins(Bordas, Bordas, Bordas, Bordas);
    PanelPausa->setAlignment(Qt::AlignCenter);
    // The platform's face colour, not the board's green.
    const QPalette padrao = QApplication::palette();
    pintaFundo(PanelPausa, padrao.color(QPalette::Button), padrao.color(QPalette::ButtonText));
    PanelPausa->setFont(fonteDaJanela(13, true));
    // The pause panel overlaps the board (x 97, y 190), so it is raised above PnBaralho and its
    // cards.
    PanelPausa->raise();
    PanelPausa->hide();

    Panel2 = new QWidget(cliente);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setGeometry(0, 434, 704, 75);
    pintaFundo(Panel2, clBlack, clAqua);
    montaPlacar(Panel2);

    // Both timers start stopped with interval 0; defineIntervalo starts them only when the rules
    // ask.
    tmMarcaJogada = new QTimer(this);
    tmMarcaJogada->setInterval(0);
    connect(tmMarcaJogada, &QTimer::timeout, this, &TForm1::tmMarcaJogadaTimer);
    tmTempo = new QTimer(this);
    tmTempo->setInterval(0);
    connect(tmTempo, &QTimer::timeout, this, &TForm1::tmTempoTimer);

    layout()->activate();
}

void TForm1::montaPlacar(QWidget* placar) {
    jogador1 = montaJogador(placar, LugarJogador1);

    grpTempo = criaGrupo(placar, QStringLiteral(" Time "), QRect(280, 4, 145, 65));
    lblTempo = criaRotulo(grpTempo, QStringLiteral("0"), 0, 30);
    lblTempo->setFont(fonteDaJanela(19));
    lblTempo->setAlignment(Qt::AlignRight | Qt::AlignTop);
    lblTempo->adjustSize();
    // With right alignment the label's right edge stays at 60: a text 30 px wide is placed at x
    // 30.
    lblTempo->move(DireitaTempo - lblTempo->width(), 30);
    lblSegundos = criaRotulo(grpTempo, QStringLiteral("segundos"), 68, 36);

    jogador2 = montaJogador(placar, LugarJogador2);
}

void TForm1::montaMenus() {
    const Comando novo = [](TForm1& j) { j.cartela.mnNovoClick(); };
    const Comando tipoJogo = [](TForm1& j) { j.mnTipoJogoClick(); };
    const Comando mostraTodos = [](TForm1& j) { j.cartela.mnMostraTodosClick(); };
    const Comando pausa = [](TForm1& j) { j.cartela.mnPausaClick(); };
    const Comando escolher = [](TForm1& j) { j.mnescolherClick(); };
    const Comando sair = [](TForm1& j) { j.mnSairClick(); };
    using A = Atalho;
    // Each entry becomes one QAction stored in the named member. The bar's Pause item only shows P
    // because keyPressEvent handles that key.
    const MenuDaBarra barra[] = {
        {&TForm1::mnJogo,
         "&Jogo",
         {{&TForm1::mnNovo, "&Novo", Qt::Key_F2, A::Proprio, novo},
          {&TForm1::N1},
          {&TForm1::mnTipoJogo, "&Tipo de Jogo...", Qt::Key_F4, A::Proprio, tipoJogo},
          {&TForm1::mnMostraTodos, "&Mostrar todas cartas", Qt::Key_F5, A::Proprio, mostraTodos},
          // P is taken in keyPressEvent, where P alone and Shift+P can be told apart.
          {&TForm1::mnPausa, "&Pausa", Qt::Key_P, A::SoMostra, pausa},
          {&TForm1::N5},
          {&TForm1::Preferncias1, "Pre&ferences...", Qt::Key_F6, A::Proprio,
           [](TForm1& j) { j.Preferncias1Click(); }},
          {&TForm1::N3},
          {&TForm1::mnSair, "Sai&r", Qt::ALT | Qt::Key_F4, A::Proprio, sair}}},
        {&TForm1::mnedicoes,
         "Edições",
         {{&TForm1::mnescolher, "&Escolher...", {}, A::Nenhum, escolher},
          {&TForm1::Criar1, "Edit...", {}, A::Nenhum, [](TForm1& j) { j.mnCriarClick(); }}}},
        {nullptr,
         nullptr,
         {{&TForm1::Sound1, "&Sound", {}, A::Nenhum, [](TForm1& j) { j.Sound1Click(); }}}},
        {&TForm1::mnAjuda,
         "&Help",
         {{&TForm1::mnAjudaCartela, "Aj&uda do Jogo da Memória", Qt::Key_F1, A::Proprio,
           [](TForm1& j) { j.mnAjudaCartelaClick(); }, ":/ludora/ajuda.png"}}},
    };
    // The context menu repeats the bar's commands. Its copies only show the keys so the bar items
    // answer them. Its Preferences item (F3) answers only while the focus is on the board.
    const ItemMenu contexto[] = {
        {&TForm1::mnNovo2, "&Novo", Qt::Key_F2, A::SoMostra, novo},
        {&TForm1::N6},
        {&TForm1::mnescolher1, "&Escolher Conjunto...", {}, A::Nenhum, escolher},
        {&TForm1::mnTipodeJogo1, "&Tipo de Jogo...", Qt::Key_F4, A::SoMostra, tipoJogo},
        {&TForm1::mnMostraTodos1, "&Mostrar todas cartas", Qt::Key_F5, A::SoMostra, mostraTodos},
        {&TForm1::mnPausa1, "&Pausa", Qt::Key_P, A::SoMostra, pausa},
        {&TForm1::N7},
        {&TForm1::mnopcoes2, "&Preferências...", Qt::Key_F3, A::NoPainel,
         [](TForm1& j) { j.mnopcoes2Click(); }},
        {&TForm1::N4},
        {&TForm1::mnSair1, "Sai&r", Qt::ALT | Qt::Key_F4, A::SoMostra, sair},
    };

    // poe creates one action, stores it in its member, fills it in, and sets the key and key
    // context according to Atalho.
    auto poe = [this](QWidget* onde, const ItemMenu& e) {
        auto* item = new QAction(onde);
        this->*e.item = item;
        if (e.legenda == nullptr) {
            item->setSeparator(true);
        } else {
            item->setText(QString::fromUtf8(e.legenda));
        }
        if (e.icone != nullptr) {
            item->setIcon(QIcon(QString::fromLatin1(e.icone)));
        }
        onde->addAction(item);
        if (e.atalho != Atalho::Nenhum) {
            item->setShortcut(QKeySequence(e.tecla));
        }
        if (e.atalho == Atalho::SoMostra) {
            // With WidgetShortcut the key would fire only while the menu itself has focus, so in
            // practice the key is only displayed next to the item.
            item->setShortcutContext(Qt::WidgetShortcut);
        } else if (e.atalho == Atalho::NoPainel) {
            item->setShortcutContext(Qt::WidgetWithChildrenShortcut);
            // Adding the action to PnBaralho with WidgetWithChildrenShortcut makes the key work
            // while the focus is on the panel or any of its cards.
            PnBaralho->addAction(item);
        }
        if (e.comando != nullptr) {
            // An error inside a command is caught by protege, and atualizaTela still runs
            // afterwards, so the screen shows the state the rules were left in.
            connect(item, &QAction::triggered, this, [this, comando = e.comando] {
                mensageiro.protege(this, [this, comando] { comando(*this); });
                atualizaTela();
            });
        }
    };

    QMenuBar* mnPrincipal = menuBar();
    mnPrincipal->setObjectName(QStringLiteral("mnPrincipal"));
    // Menus use the desktop's menu font, not the window's small one.
    mnPrincipal->setFont(QApplication::font());
    // A bar entry without a menu (Sound) puts its item directly on the menu bar as a clickable
    // action.
    for (const MenuDaBarra& m : barra) {
        QWidget* onde = mnPrincipal;
        if (m.menu != nullptr) {
            onde = this->*m.menu = mnPrincipal->addMenu(QString::fromUtf8(m.legenda));
        }
        for (const ItemMenu& e : m.itens) {
            poe(onde, e);
        }
    }
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    for (const ItemMenu& e : contexto) {
        poe(PopupMenu1, e);
    }
}

void TForm1::defineDialogos(TfrmEscolhe* escolhe, TfrmOpcoes* opcoes, TfrmImporta* importa) {
    frmEscolhe = escolhe;
    frmOpcoes = opcoes;
    frmImporta = importa;
    if (frmEscolhe) {
        // saindoSemGravar is set before quitting so that closeEvent accepts the close without the
        // question and without saving the settings.
        frmEscolhe->aoEncerrar = [this] {
            saindoSemGravar = true;
            if (encerraPrograma) {
                encerraPrograma();
            }
        };
    }
}

// ---- Form events ----

void TForm1::FormCreate() {
    // protege returns false when CarregaConfig failed, and only then are the defaults applied over
    // whatever was read.
    if (!mensageiro.protege(this, [this] { CarregaConfig(g.Config); })) {
        // An unreadable settings file: the game still starts, with the defaults.
        ConfigPadrao(g.Config);
    }
    if (g.PastaPrograma.isEmpty()) {
        g.PastaPrograma = QCoreApplication::applicationDirPath() + QStringLiteral("/");
    }
    // PastaPrograma ends in "/", so the folder of the sets is directly below it.
    g.DirEd = g.PastaPrograma + QStringLiteral("Ed/");
    comum::InicConjunto(g.Conjunto);
    // The random generator was seeded from the clock when main created the Globais.
    g.TipoJogo = 3;
}

void TForm1::FormShow() {
    // The show event can arrive again after a minimise or hide; the steps below must run only
    // once.
    if (mostrada) {
        return;
    }
    mostrada = true;
    // Ocupado stays 1 through start-up and is cleared only at the end of FormActivate.
    g.Ocupado = 1;
    defineIntervaloMarcaJogada(0);
    mensageiro.protege(this, [this] { cartela.Preenche_Images(); });
    g.RelogioAtivo = 0;
    setWindowTitle(QStringLiteral("Quillon Memory Game 2.0"));
    plataforma::colocaJanela(this, plataforma::Lugar::centroDaTela());
}

void TForm1::FormActivate() {
    // showEvent and changeEvent can each queue FormActivate, and this flag lets only the first of
    // them run.
    if (ativada) {
        return;
    }
    ativada = true;
    mensageiro.protege(this, [this] {
        if (frmOpcoes) {
            // The preferences fields are filled from the settings only here, once.
            frmOpcoes->carregaConfig(g.Config);
        }
        cartela.CarregaConjunto(g.Config.NomeConjunto.texto());
        defineLegendas();
        // PrimeiraVez is 1 before the dialog opens, so its second button reads as the start-up
        // exit and asks before ending the program.
        g.PrimeiraVez = 1;
        cartela.NovoJogo();
        atualizaTela();
        if (frmEscolhe) {
            frmEscolhe->exec();
            // After a confirmed exit, encerraPrograma has already been called; the return skips
            // clearing Ocupado.
            if (saindoSemGravar) {
                return;
            }
        }
        g.Ocupado = 0;
    });
    // This refresh is outside protege, so the screen is updated even when a start-up step failed.
    atualizaTela();
}

void TForm1::defineLegendas() {
    legendaJogador(jogador1, T::grbJg1, T::lblNmJg1, T::lblErrJg1, T::lblPtoJg1);
    grpTempo->setTitle(T::grpTempo);
    lblSegundos->setText(T::lblSegundos);
    lblSegundos->adjustSize();
    legendaJogador(jogador2, T::grbJg2, T::lblNmJg2, T::lblErrJg2, T::lblPtoJg2);
    PanelPausa->setText(T::PanelPausa);
    mnJogo->setTitle(T::mnJogo);
    mnNovo->setText(T::mnNovo);
    mnTipoJogo->setText(T::mnTipoJogo);
    mnMostraTodos->setText(T::mnMostraTodos);
    mnPausa->setText(T::mnPausa);
    mnSair->setText(T::mnSair);
    mnedicoes->setTitle(T::mnedicoes);
    mnescolher->setText(T::mnescolher);
    mnAjudaCartela->setText(T::mnAjudaCartela);
    mnNovo2->setText(T::mnNovo);
    mnTipodeJogo1->setText(T::mnTipoJogo);
    mnMostraTodos1->setText(T::mnMostraTodos);
    mnPausa1->setText(T::mnPausa);
    mnSair1->setText(T::mnSair);
    mnopcoes2->setText(T::mnopcoes2);
    mnescolher1->setText(T::mnescolher);
}

void TForm1::showEvent(QShowEvent* evento) {
    QMainWindow::showEvent(evento);
    if (!mostrada) {
        FormShow();
        // The start-up steps run nested dialogs: they wait for the event loop, not for
        // the window manager, which may never activate the window.
        QTimer::singleShot(0, this, [this] { FormActivate(); });
    }
}

bool TForm1::event(QEvent* evento) {
    const bool tratado = QMainWindow::event(evento);
    // WindowUnblocked arrives when a modal dialog or message box over this window closes.
    if (evento->type() == QEvent::WindowUnblocked) {
        retomaAtivacao();
    }
    return tratado;
}

bool TForm1::eventFilter(QObject* objeto, QEvent* evento) {
    // The help window is a separate, non-modal window; its closing produces no WindowUnblocked, so
    // the filter watches for its Hide event instead.
    if (objeto == ajuda.get() && evento->type() == QEvent::Hide) {
        retomaAtivacao();
    }
    return QMainWindow::eventFilter(objeto, evento);
}

// A closed dialog, message box or help window hands the keyboard back to the game, also
// where no window manager does it; otherwise the menu keys would stay dead.
void TForm1::retomaAtivacao() {
    if (!isVisible() || isMinimized()) {
        return;
    }
    QWidget* ativa = QApplication::activeWindow();
    // The window activates itself only when no visible window is active, so it never takes focus
    // from another window that is still open.
    if (!ativa || !ativa->isVisible()) {
        activateWindow();
    }
}

void TForm1::changeEvent(QEvent* evento) {
    QMainWindow::changeEvent(evento);
    // This covers an activation that comes before the queued call from showEvent has run; the
    // ativada flag keeps FormActivate to a single run.
    if (evento->type() == QEvent::ActivationChange && isActiveWindow() && mostrada && !ativada) {
        QTimer::singleShot(0, this, [this] { FormActivate(); });
    }
}

void TForm1::closeEvent(QCloseEvent* evento) {
    if (saindoSemGravar) {
        evento->accept();
        return;
    }
    bool gravou = false;
    // A "no" answer, or an error that protege catches in GravaConfig, leaves gravou false, so the
    // window stays open.
    mensageiro.protege(this, [this, &gravou] {
        if (!mensageiro.pergunta(this, T::Sair, T::TituloSair)) {
            return;
        }
        GravaConfig(g.Config);
        gravou = true;
    });
    if (!gravou) {
        evento->ignore();
        return;
    }
    evento->accept();
    // The application is ended explicitly once the close is accepted, not left to the closing of
    // the last window.
    if (encerraPrograma) {
        encerraPrograma();
    }
}

// ---- Cards and keyboard ----

void TForm1::image1Click(plataforma::ImagemCarta* carta) {
    mensageiro.protege(this, [this, carta] {
        cartela.Mostra_Carta(carta->tag());
        // The keyboard focus moves from the clicked card to the board panel itself.
        PnBaralho->setFocus(Qt::MouseFocusReason);
    });
    atualizaTela();
}

void TForm1::Image1KeyDown(plataforma::ImagemCarta* carta, int tecla) {
    switch (tecla) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter flips the focused card just as a click does, but the focus stays on the card.
        mensageiro.protege(this, [this, carta] { cartela.Mostra_Carta(carta->tag()); });
        atualizaTela();
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        // The arrow keys follow the tag order, not the grid: Down from card 3 goes to card 4, not
        // card 11.
        moveFoco(carta, true);
        break;
    case Qt::Key_Left:
    case Qt::Key_Up:
        moveFoco(carta, false);
        break;
    default:
        break;
    }
}

void TForm1::FormKeyPress(QChar caractere) {
    // P alone never gets here (keyPressEvent returns before calling this), so this branch handles
    // a typed 'P' that comes with a modifier, such as Shift+P, and goes to the rules directly.
    if (caractere == QLatin1Char('P') || caractere == QLatin1Char('p')) {
        mensageiro.protege(this, [this] { cartela.mnPausaClick(); });
        atualizaTela();
    }
}

void TForm1::keyPressEvent(QKeyEvent* evento) {
    // The keypad flag is removed so that a key reported from the keypad compares like the same key
    // from the main keyboard.
    const Qt::KeyboardModifiers modificadores = evento->modifiers() & ~Qt::KeypadModifier;
    if (evento->key() == Qt::Key_P && modificadores == Qt::NoModifier) {
        // P alone is the Pause items' key: a disabled item takes it and does nothing, and
        // it never also arrives as a typed character.
        if (mnPausa->isEnabled()) {
            mnPausa->trigger();
        }
        evento->accept();
        return;
    }
    // Combinations with Ctrl, Alt or Meta are not taken as typed characters, so Alt+F4 and menu
    // mnemonics reach the base handler untouched.
    if (!(modificadores & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) &&
        !evento->text().isEmpty()) {
        FormKeyPress(evento->text().at(0));
    }
    QMainWindow::keyPressEvent(evento);
}

bool TForm1::focusNextPrevChild(bool proximo) {
    auto* atual = qobject_cast<plataforma::ImagemCarta*>(QApplication::focusWidget());
    // Tab and Backtab move only among the cards that are still visible, and the function always
    // returns true, so the focus never leaves the board by Tab.
    if (atual && atual->parentWidget() == PnBaralho) {
        moveFoco(atual, proximo);
    } else if (auto* carta = cartaNoTabuleiro(proximo ? 0 : 41, proximo)) {
        carta->setFocus(proximo ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    }
    return true;
}

plataforma::ImagemCarta* TForm1::cartaNoTabuleiro(int inicio, bool proximo) const {
    for (int passo = 1; passo <= 40; ++passo) {
        // Cells wrap around 1..40. Forward from 40: (39+1)%40+1 gives 1. Backward from 1: (0-1)%40
        // is -1 in C++, so the extra +40 and %40 turn it into 39, and +1 gives 40.
        int celula =
            proximo ? (inicio - 1 + passo) % 40 + 1 : ((inicio - 1 - passo) % 40 + 40) % 40 + 1;
        plataforma::ImagemCarta* carta = Image[static_cast<size_t>(celula)];
        // Cards hidden by defineVisivel are skipped; if all forty are hidden the search finds
        // nothing and the focus stays where it is.
        if (!carta->isHidden()) {
            return carta;
        }
    }
    return nullptr;
}

void TForm1::moveFoco(plataforma::ImagemCarta* origem, bool proximo) {
    if (auto* carta = cartaNoTabuleiro(origem->tag(), proximo)) {
        carta->setFocus(proximo ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    }
}

plataforma::ImagemCarta* TForm1::Busca_Controle(int celula, QWidget* painel) const {
    if (!painel) {
        return nullptr;
    }
    // The search goes by tag among the panel's direct children, not through the Image array, and
    // returns null when the panel is null or no card has that cell.
    for (QObject* filho : painel->children()) {
        auto* carta = qobject_cast<plataforma::ImagemCarta*>(filho);
        if (carta && carta->tag() == celula) {
            return carta;
        }
    }
    return nullptr;
}

// ---- Timers ----

void TForm1::tmMarcaJogadaTimer() {
    mensageiro.protege(this, [this] { cartela.tmMarcaJogadaTimer(); });
    atualizaTela();
}

void TForm1::tmTempoTimer() {
    mensageiro.protege(this, [this] { cartela.tmTempoTimer(); });
    atualizaTela();
}

void TForm1::defineIntervalo(QTimer* timer, int ms) {
    // An interval of zero or less stops the timer, so the rules turn a timer off by passing 0.
    if (ms <= 0) {
        timer->stop();
        timer->setInterval(0);
        return;
    }
    // Setting the interval a running timer already has
    // does not restart its count.
    if (timer->isActive() && timer->interval() == ms) {
        return;
    }
    // start() restarts the count even when the timer is already running with another interval.
    timer->start(ms);
}

// ---- Menu commands ----

void TForm1::mnSairClick() {
    // close() goes through closeEvent, which asks before saving and ending the program.
    close();
}

void TForm1::mnescolherClick() {
    if (!frmImporta) {
        return;
    }
    // The dialog returns Accepted only when another set was chosen and stored in
    // g.Config.NomeConjunto.
    if (frmImporta->exec() != QDialog::Accepted) {
        return;
    }
    // On a "no", the new name stays in g.Config.NomeConjunto and is not loaded here.
    if (mensageiro.pergunta(this, T::MudancaEdicao, T::TituloMudancaEdicao)) {
        // The load keeps the event loop waiting: what the dialog and the box covered is
        // painted now, by this window alone, so no input comes in mid-load.
        repaint();
        g.Ocupado = 1;
        cartela.CarregaConjunto(g.Config.NomeConjunto.texto());
        cartela.NovoJogo();
        g.Ocupado = 0;
    }
}

void TForm1::mnTipoJogoClick() {
    if (frmEscolhe) {
        frmEscolhe->exec();
    }
}

void TForm1::Preferncias1Click() {
    preferencias();
}

void TForm1::mnopcoes2Click() {
    preferencias();
}

void TForm1::preferencias() {
    if (!frmOpcoes) {
        return;
    }
    frmOpcoes->exec();
    atualizaTela();
    // NivelMudou is cleared each time the dialog is shown and set by any change of the level text
    // while it was open.
    if (g.NivelMudou) {
        mensageiro.informa(this, T::NivelMudou, T::TituloNivelMudou);
        repaint(); // as for a new set
        g.Ocupado = 1;
        cartela.CarregaConjunto(g.Config.NomeConjunto.texto());
        cartela.NovoJogo();
        g.Ocupado = 0;
    }
}

void TForm1::mnCriarClick() {
    // No shell and no waiting: whether the editor starts is its own affair.
    QProcess::startDetached(g.PastaPrograma + QStringLiteral("Deckwright"), QStringList());
}

void TForm1::Sound1Click() {
    // The sound switch is the preferences dialog's check box, so Sound changes the same setting
    // that the dialog shows.
    if (frmOpcoes) {
        frmOpcoes->alternaSom();
    }
}

void TForm1::mnAjudaCartelaClick() {
    if (!ajuda) {
        // The help window is created on first use, kept for the life of this window, and watched
        // so that its closing hands activation back.
        ajuda = std::make_unique<plataforma::JanelaAjuda>();
        ajuda->installEventFilter(this);
    }
    ajuda->abre(g.PastaPrograma + T::ArquivoAjuda);
}

// ---- What the rules ask of the window ----

void TForm1::carregaImagem(int celula, const QString& caminho) {
    if (auto* carta = Busca_Controle(celula, PnBaralho)) {
        // Nothing happens when no card carries that cell number.
        carta->mostra(bitmaps.carrega(caminho));
    }
}

void TForm1::carregaCapa(int celula) {
    if (auto* carta = Busca_Controle(celula, PnBaralho)) {
        carta->defineImagem(capa);
    }
}

void TForm1::defineVisivel(int celula, bool visivel) {
    auto* carta = Busca_Controle(celula, PnBaralho);
    if (!carta) {
        return;
    }
    if (!visivel && focusWidget() == carta) {
        // A card leaving the board hands the focus to the window itself.
        setFocus(Qt::OtherFocusReason);
    }
    carta->setVisible(visivel);
}

void TForm1::tocaSom(const QString& caminho) {
    tocador.toca(caminho);
}

bool TForm1::somLigado() const {
    // Without a preferences dialog the sound counts as off.
    return frmOpcoes && frmOpcoes->somLigado();
}

void TForm1::defineIntervaloMarcaJogada(int ms) {
    defineIntervalo(tmMarcaJogada, ms);
}

void TForm1::defineIntervaloTempo(int ms) {
    defineIntervalo(tmTempo, ms);
}

void TForm1::mensagem(const QString& texto, const QString& titulo) {
    mensageiro.informa(this, texto, titulo);
}

void TForm1::escolheConjunto() {
    mnescolherClick();
}

void TForm1::atualizaTela() {
    // Menus and score controls do not exist until construction has finished, and any call before
    // that does nothing.
    if (!montada) {
        return;
    }
    const Tela& t = cartela.tela;
    auto poe = [](QLabel* rotulo, const Rotulo& r) {
        // Text and size change only when the text differs, but the colour is set on every refresh.
        if (rotulo->text() != r.texto) {
            rotulo->setText(r.texto);
            rotulo->adjustSize();
        }
        pintaTexto(rotulo, r.cor == Cor::Branco ? clWhite : clAqua);
    };
    auto mostraJogador = [&poe](const PlacarJogador& p, const Rotulo& nome, const Rotulo& pontos,
                                const Rotulo& erros, int maximo, int posicao) {
        poe(p.lblJogador, nome);
        poe(p.lblPtJg, pontos);
        poe(p.lblJogadas, erros);
        // A negative maximum becomes 0 and the position is kept within the range: with maximum 8,
        // a position of 10 shows as 8.
        p.pgbJg->setRange(0, std::max(0, maximo));
        p.pgbJg->setValue(std::clamp(posicao, 0, std::max(0, maximo)));
    };
    mostraJogador(jogador1, t.lblJogador1, t.lblPtJg1, t.lblJogadas1, t.pgbJg1Maximo, t.pgbJg1);
    mostraJogador(jogador2, t.lblJogador2, t.lblPtJg2, t.lblJogadas2, t.pgbJg2Maximo, t.pgbJg2);
    if (lblTempo->text() != t.lblTempo) {
        lblTempo->setText(t.lblTempo);
        lblTempo->adjustSize();
        lblTempo->move(DireitaTempo - lblTempo->width(), 30);
        // The seconds label follows 5 px after the number: a number 40 px wide is placed at x 20,
        // which puts the seconds label at x 65.
        lblSegundos->move(lblTempo->x() + lblTempo->width() + 5, lblSegundos->y());
    }
    // Player 1's group is always shown; only player 2's group, the time group and the pause panel
    // follow the rules' flags.
    jogador2.grbJg->setVisible(t.grbJg2Visivel);
    grpTempo->setVisible(t.grpTempoVisivel);
    PanelPausa->setVisible(t.PanelPausaVisivel);
    // Each command's bar item and its context-menu item always share the same enabled state.
    auto habilita = [](QAction* a, QAction* b, bool ligado) {
        a->setEnabled(ligado);
        b->setEnabled(ligado);
    };
    habilita(mnNovo, mnNovo2, t.mnNovo);
    habilita(mnescolher, mnescolher1, t.mnescolher);
    habilita(mnTipoJogo, mnTipodeJogo1, t.mnTipoJogo);
    habilita(mnMostraTodos, mnMostraTodos1, t.mnMostraTodos);
    habilita(mnPausa, mnPausa1, t.mnPausa);
    habilita(Preferncias1, mnopcoes2, t.Preferncias1);
}

} // namespace ludora
