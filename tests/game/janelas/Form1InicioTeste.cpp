// The main window's start-up and shut-down: settings, first showing, first activation,
// the close question.
#include "tests/game/janelas/Form1Apoio.h"

#include "game/regras/UTraducoes.h"

#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>

namespace {

using plataforma::Botoes;
using plataforma::Icone;
using plataforma::Resposta;

// Start-up and shut-down fixture; it adds nothing to Form1Base, whose SetUp writes a 20-picture
// set called Teste and a pairgame.ini that names it.
class Form1Inicio : public Form1Base {};

// With no settings file, building the window writes a default file of 620 bytes without any
// message box. It points DirEd at the program folder's Ed/ and starts with game type 3. Set
// element 2 has pair 1 but no picture path yet.
TEST_F(Form1Inicio, CriacaoCriaOsAjustesQuandoFaltamEPreparaAPastaDosConjuntos) {
    QFile::remove(ini());
    cria();

    EXPECT_TRUE(mensageiro.pedidos.empty());
    ASSERT_TRUE(QFile::exists(ini()));
    EXPECT_EQ(QFile(ini()).size(), 620);
    EXPECT_EQ(g.Config.Intervalo, 1000);
    EXPECT_EQ(g.Config.NomeConjunto.texto(), QStringLiteral("Tobbi with Sound"));
    EXPECT_EQ(g.DirEd, programa.caminho() + QStringLiteral("/Ed/"));
    EXPECT_EQ(g.TipoJogo, 3);
    EXPECT_EQ(g.Conjunto.Elementos[2].Par, 1);
    EXPECT_TRUE(g.Conjunto.Elementos[2].Imagem.isEmpty());
}

// A settings file of unreadable bytes yields exactly one error box, and the window carries on with
// the defaults, including the trailing space in Player 1's name.
TEST_F(Form1Inicio, AjustesIlegiveisMostramOErroEOJogoComecaComOsPadroes) {
    trabalho.escreve(QStringLiteral("pairgame.ini"), QByteArray(100, '\x07'));
    cria();

    ASSERT_EQ(mensageiro.pedidos.size(), 1u);
    EXPECT_EQ(mensageiro.pedidos[0].icone, Icone::Erro);
    EXPECT_EQ(g.Config.Intervalo, 1000);
    EXPECT_EQ(g.Config.NomeJog1.texto(), QStringLiteral("Player 1 "));
    EXPECT_EQ(g.DirEd, programa.caminho() + QStringLiteral("/Ed/"));
    EXPECT_EQ(g.TipoJogo, 3);
    // The damaged file is left as it was.
    EXPECT_EQ(trabalho.le(QStringLiteral("pairgame.ini")), QByteArray(100, '\x07'));
}

// Before the first activation the window shows the cover on all 40 cards at 87 by 89 and keeps the
// board busy (Ocupado 1). The clock and the flip timer stay stopped, and the captions stay in the
// Portuguese design-time text; they change to English at activation, as a later test shows.
TEST_F(Form1Inicio, PrimeiraExibicaoPoeACapaETituloComLegendasDeProjeto) {
    cria();
    form->show();

    EXPECT_EQ(form->windowTitle(), QStringLiteral("Quillon Memory Game 2.0"));
    EXPECT_EQ(g.Ocupado, 1);
    EXPECT_EQ(g.RelogioAtivo, 0);
    EXPECT_FALSE(form->tmMarcaJogada->isActive());
    for (int n = 1; n <= 40; ++n) {
        EXPECT_EQ(form->Image[n]->imagem().size(), QSize(87, 89)) << n;
    }
    EXPECT_EQ(form->jogador1.lblNmJg->text(), QStringLiteral("Nome :"));
    EXPECT_EQ(form->mnJogo->title(), QStringLiteral("&Jogo"));
    EXPECT_EQ(form->mnopcoes2->text(), QStringLiteral("&Preferências..."));
    EXPECT_FALSE(form->PanelPausa->isVisible());
}

// The client area is fixed at 704 by 509 with no maximise button. Card n sits at column (n-1)%8
// and row (n-1)/8 of the grid: card 10 gives column 1 and row 1, so its rectangle starts at 88,86
// and measures 82 by 82.
TEST_F(Form1Inicio, JanelaTemAreaFixaECartasNasPosicoesDaGrade) {
    cria();
    form->show();

    EXPECT_EQ(form->centralWidget()->size(), QSize(704, 509));
    EXPECT_EQ(form->minimumSize(), form->maximumSize());
    EXPECT_FALSE(form->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(form->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_EQ(form->PnBaralho->geometry(), QRect(4, 5, 700, 430));
    EXPECT_EQ(form->PanelPausa->geometry(), QRect(97, 190, 513, 63));
    EXPECT_EQ(form->Panel2->geometry(), QRect(0, 434, 704, 75));
    EXPECT_EQ(form->font().family(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(form->font().pixelSize(), 11);
    EXPECT_TRUE(form->PanelPausa->font().bold());
    EXPECT_EQ(form->PanelPausa->font().pixelSize(), 13);
    // Two raised bevels of 2 pixels with a 1-pixel face-coloured border between them.
    {
        const QImage painel = form->PanelPausa->grab().toImage();
        const QPalette paleta = form->PanelPausa->palette();
        const QString luz = paleta.color(QPalette::Light).name();
        const QString face = paleta.color(QPalette::Button).name();
        const QString sombra = paleta.color(QPalette::Dark).name();
        // Reads five pixels starting at x0 on row 30 and joins their colours, so a mismatch prints
        // all five.
        auto linha = [&](int x0) {
            QStringList cores;
            for (int x = x0; x < x0 + 5; ++x) {
                cores << painel.pixelColor(x, 30).name();
            }
            return cores.join(u' ').toStdString();
        };
        // From the left edge the pattern is two light pixels, one face pixel and two light; from
        // the right edge it is the same pattern in the dark colour.
        EXPECT_EQ(linha(0), QStringList({luz, luz, face, luz, luz}).join(u' ').toStdString());
        EXPECT_EQ(linha(painel.width() - 5),
                  QStringList({sombra, sombra, face, sombra, sombra}).join(u' ').toStdString());
    }
    EXPECT_EQ(form->PnBaralho->palette().color(QPalette::Window), QColor(0, 128, 0));
    EXPECT_EQ(form->Panel2->palette().color(QPalette::Window), QColor(Qt::black));
    for (QGroupBox* grupo : {form->jogador1.grbJg, form->grpTempo, form->jogador2.grbJg}) {
        EXPECT_EQ(grupo->palette().color(QPalette::Window), QColor(Qt::black));
        EXPECT_EQ(grupo->palette().color(QPalette::WindowText), QColor(0, 255, 255));
    }

    const int esquerda[8] = {1, 88, 176, 263, 351, 438, 526, 613};
    const int topo[5] = {1, 86, 172, 257, 342};
    // The board holds the 40 cards and no other widget.
    EXPECT_EQ(form->PnBaralho->findChildren<QWidget*>().size(), 40);
    for (int n = 1; n <= 40; ++n) {
        plataforma::ImagemCarta* carta = form->Busca_Controle(n, form->PnBaralho);
        ASSERT_EQ(carta, form->Image[n]);
        EXPECT_EQ(carta->tag(), n);
        EXPECT_EQ(carta->geometry(), QRect(esquerda[(n - 1) % 8], topo[(n - 1) / 8], 82, 82));
    }
    // Numbers outside 1..40 find no card, so the search returns null.
    for (int semCarta : {0, 41, -1}) {
        EXPECT_EQ(form->Busca_Controle(semCarta, form->PnBaralho), nullptr);
    }
}

// One stored pair of sound flag and interval, with the sound box state and slider position the
// first activation should give.
struct CasoAjustes {
    int somLigado;
    int intervalo;
    bool marcado;
    int posicao;
};

// Readable, stable test names.
void PrintTo(const CasoAjustes& caso, std::ostream* saida) {
    *saida << "som" << caso.somLigado << "_intervalo" << caso.intervalo;
}

class Form1AjustesNasPreferencias : public Form1Base,
                                    public ::testing::WithParamInterface<CasoAjustes> {};

// The first activation copies g.Config into the preferences fields (sound, slider position, level
// and both names), and the window's own sound state follows the same flag.
TEST_P(Form1AjustesNasPreferencias, PrimeiraAtivacaoCopiaOsAjustes) {
    const CasoAjustes caso = GetParam();
    gravaConfig(QStringLiteral("Teste"), caso.somLigado, caso.intervalo);
    cria();
    criaDialogos();
    g.Config.Dificuldade = 7;
    g.Config.NomeJog2.define(QStringLiteral("Bia"));
    form->show();
    form->FormActivate();

    const ludora::TfrmOpcoes::Campos campos = opcoes->campos();
    EXPECT_EQ(campos.som, caso.marcado);
    EXPECT_EQ(campos.velocidade, caso.posicao);
    EXPECT_EQ(campos.nivel, 7);
    EXPECT_EQ(campos.nomeJogador1, QStringLiteral("Player 1 "));
    EXPECT_EQ(campos.nomeJogador2, QStringLiteral("Bia"));
    EXPECT_EQ(form->somLigado(), caso.marcado);
}

// Only SomLigado 1 checks the sound box; 0 and 2 leave it clear. Interval 1050 gives position 10,
// 50 is raised to position 1, and 5000 gives 50.
INSTANTIATE_TEST_SUITE_P(Casos, Form1AjustesNasPreferencias,
                         ::testing::Values(CasoAjustes{1, 1000, true, 10},
                                           CasoAjustes{0, 1050, false, 10},
                                           CasoAjustes{2, 50, false, 1},
                                           CasoAjustes{1, 5000, true, 50}));

// At the first activation the clock stays stopped while the game-type dialog is up, the cards
// already show the set's 8 by 8 back, and that dialog is the only one that opens. Afterwards 40
// cards are dealt, the board is free and the captions are in English.
TEST_F(Form1Inicio, PrimeiraAtivacaoDaLegendasCartasDoConjuntoEMostraOTipoDeJogo) {
    cria();
    criaDialogos();
    bool relogioDuranteDialogo = true;
    bool cartaComVerso = false;
    noEscolhe->acao = [&] {
        relogioDuranteDialogo = form->tmTempo->isActive();
        cartaComVerso = form->Image[1]->imagem().size() == QSize(8, 8);
        escolhe->reject();
    };
    form->show();
    form->FormActivate();

    EXPECT_EQ(noEscolhe->mostras, 1);
    EXPECT_EQ(noImporta->mostras, 0);
    EXPECT_EQ(noOpcoes->mostras, 0);
    EXPECT_FALSE(relogioDuranteDialogo);
    EXPECT_TRUE(cartaComVerso);
    // The back is read once for the whole board.
    for (int n = 2; n <= 40; ++n) {
        // Equal pixel pointers show that the 40 images share one buffer rather than each holding a
        // copy.
        EXPECT_EQ(form->Image[n]->imagem().constBits(), form->Image[1]->imagem().constBits()) << n;
    }
    EXPECT_EQ(g.Tabuleiro.NumCartas, 40);
    EXPECT_EQ(g.PrimeiraVez, 1);
    EXPECT_EQ(g.Ocupado, 0);
    EXPECT_TRUE(mensageiro.pedidos.empty());

    EXPECT_EQ(form->jogador1.grbJg->title(), QStringLiteral(" Player 1 "));
    EXPECT_EQ(form->jogador1.lblNmJg->text(), QStringLiteral("Name :"));
    EXPECT_EQ(form->jogador2.lblErrJg->text(), QStringLiteral("Error :"));
    EXPECT_EQ(form->jogador2.lblPtoJg->text(), QStringLiteral("Points :"));
    EXPECT_EQ(form->lblSegundos->text(), QStringLiteral("Seconds"));
    EXPECT_EQ(form->PanelPausa->text(), QStringLiteral(" - Press P to continue -"));
    EXPECT_EQ(form->mnJogo->title(), QStringLiteral("&Game"));
    EXPECT_EQ(form->mnedicoes->title(), QStringLiteral("&Set of images"));
    EXPECT_EQ(form->mnSair1->text(), QStringLiteral("Exit"));
    EXPECT_EQ(form->mnopcoes2->text(), QStringLiteral("&Preferences"));
    EXPECT_EQ(form->mnescolher1->text(), QStringLiteral("&Choose..."));
    EXPECT_EQ(form->jogador1.lblJogador->text(), QStringLiteral("Player 1 "));
}

// Here the window system activates the window instead of a direct FormActivate call, and
// processEvents lets the pending events, the activation among them, be handled before the counts
// are read.
TEST_F(Form1Inicio, AsEtapasDaAtivacaoRodamUmaVezSo) {
    cria();
    criaDialogos();
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    QCoreApplication::processEvents();
    ASSERT_EQ(noEscolhe->mostras, 1);
    // Remembering card 1's pair reveals any second deal.
    const int par1 = g.Tabuleiro.Cartas[1].Par;
    form->Image[1]->setFocus();

    // Another dialog closing, a new activation, a minimise and restore: nothing repeats.
    form->Preferncias1->trigger();
    form->showMinimized();
    form->showNormal();
    form->activateWindow();
    QCoreApplication::processEvents();
    form->FormActivate();
    QCoreApplication::processEvents();

    // The choose dialog still opened only once, and the preferences dialog opened only through its
    // menu action.
    EXPECT_EQ(noEscolhe->mostras, 1);
    EXPECT_EQ(noOpcoes->mostras, 1);
    EXPECT_EQ(g.Tabuleiro.Cartas[1].Par, par1);
}

// When the named set is missing, the not-found box comes first, then the set chooser, then the
// restart question, and only then the game-type dialog. The chosen set Outro, written with 40
// pictures, replaces the missing name and its 40th picture is loaded.
TEST_F(Form1Inicio, ConjuntoAusenteAvisaAntesDeQualquerDialogo) {
    criaConjunto(QStringLiteral("Outro"), 40);
    gravaConfig(QStringLiteral("Sumido"));
    cria();
    criaDialogos();
    QStringList ordem;
    // Records each box while it is open, so its entry falls in order among the dialogs' entries.
    mensageiro.enquantoAberta = [&](const plataforma::PedidoMensagem& p) {
        ordem << QStringLiteral("box: ") + p.texto;
    };
    noImporta->acao = [&] {
        ordem << QStringLiteral("choose-set");
        auto achados = importa->lstImporta->findItems(QStringLiteral("Outro"), Qt::MatchExactly);
        ASSERT_EQ(achados.size(), 1);
        importa->lstImporta->setCurrentItem(achados.first());
        importa->cmdOKClick();
    };
    noEscolhe->acao = [&] {
        ordem << QStringLiteral("game-type");
        escolhe->reject();
    };
    form->show();
    form->FormActivate();

    EXPECT_EQ(ordem, (QStringList{QStringLiteral("box: Edition  Sumido not found."),
                                  QStringLiteral("choose-set"),
                                  QStringLiteral("box: Edition change. Restart game?"),
                                  QStringLiteral("game-type")}));
    EXPECT_EQ(mensageiro.pedidos[0].titulo, QStringLiteral("Edition not found"));
    EXPECT_EQ(g.Config.NomeConjunto.texto(), QStringLiteral("Outro"));
    EXPECT_TRUE(g.Conjunto.Elementos[40].Imagem.endsWith(QStringLiteral("Ed/Outro/C40.bmp")));
    EXPECT_EQ(g.Ocupado, 0);
}

// If the set chooser is cancelled, the first deal fails on the card back with an error box,
// start-up stops before the game-type dialog and Ocupado stays 1. The captions are still
// translated, and choosing a set later through the menu deals 40 cards and frees the board.
TEST_F(Form1Inicio, ConjuntoAusenteECanceladoDeixaATabuaOcupadaMasOsMenusFuncionam) {
    gravaConfig(QStringLiteral("Sumido"));
    cria();
    criaDialogos();
    form->show();
    form->FormActivate();

    // No set: the first deal fails on the card back, and the start-up stops there.
    ASSERT_EQ(mensageiro.pedidos.size(), 2u);
    EXPECT_EQ(mensageiro.pedidos[1].icone, Icone::Erro);
    EXPECT_EQ(noEscolhe->mostras, 0);
    EXPECT_EQ(g.Ocupado, 1);
    EXPECT_EQ(form->mnJogo->title(), QStringLiteral("&Game"));

    noImporta->acao = [&] {
        // Row 0 is Teste, the only set the fixture wrote for this test.
        importa->lstImporta->setCurrentRow(0);
        importa->cmdOKClick();
    };
    form->mnescolher->trigger();
    EXPECT_EQ(g.Config.NomeConjunto.texto(), QStringLiteral("Teste"));
    EXPECT_EQ(g.Tabuleiro.NumCartas, 40);
    EXPECT_EQ(g.Ocupado, 0);
}

// ---- Closing ----

TEST_F(Form1Inicio, SairComNaoMantemOJogoENaoGrava) {
    // Answering No to Quit? refuses the close: one Yes/No question appears with Yes as default and
    // no icon, the window stays, no settings file is written and encerraPrograma is not called.
    jogo();
    // Removing the file first means any write would show up as the file existing again.
    QFile::remove(ini());
    mensageiro.responde(Resposta::Nao);

    EXPECT_FALSE(form->close());

    ASSERT_EQ(mensageiro.pedidos.size(), 1u);
    const auto& pedido = mensageiro.pedidos[0];
    EXPECT_EQ(pedido.texto, QStringLiteral("Quit?"));
    EXPECT_EQ(pedido.titulo, QStringLiteral("Exit"));
    EXPECT_EQ(pedido.botoes, Botoes::SimNao);
    EXPECT_EQ(pedido.padrao, Resposta::Sim);
    EXPECT_EQ(pedido.icone, Icone::Nenhum);
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(QFile::exists(ini()));
    EXPECT_EQ(encerramentos, 0);
}

// With no answer set by the test, the close is accepted; it writes the settings file anew and
// calls encerraPrograma exactly once.
TEST_F(Form1Inicio, SairComSimGravaOsAjustesEEncerra) {
    jogo();
    QFile::remove(ini());
    g.Config.NomeJog1.define(QStringLiteral("Ana"));

    EXPECT_TRUE(form->close());

    EXPECT_EQ(encerramentos, 1);
    const QByteArray gravado = trabalho.le(QStringLiteral("pairgame.ini"));
    ASSERT_EQ(gravado.size(), 620);
    // Bytes 4 to 7 hold the name as a count of 3 followed by its three letters.
    EXPECT_EQ(gravado.mid(4, 4), QByteArray("\x03"
                                            "Ana"));
}

// When the write fails, the close is refused with an error box after the question and the window
// stays. Once the folder is removed, a new close succeeds.
TEST_F(Form1Inicio, FalhaAoGravarMostraOErroEMantemAJanela) {
    jogo();
    QFile::remove(ini());
    // A folder in the settings file's place cannot be replaced, not even by root.
    QDir(trabalho.caminho()).mkdir(QStringLiteral("pairgame.ini"));

    EXPECT_FALSE(form->close());

    ASSERT_EQ(mensageiro.pedidos.size(), 2u);
    EXPECT_EQ(mensageiro.pedidos[1].icone, Icone::Erro);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(encerramentos, 0);

    QDir(trabalho.caminho()).rmdir(QStringLiteral("pairgame.ini"));
    EXPECT_TRUE(form->close());
    EXPECT_EQ(encerramentos, 1);
}

// Exit in the first game-type dialog asks Quit? once and calls encerraPrograma. A later close is
// accepted without another question, and the settings file keeps its old bytes even though a name
// changed in memory.
TEST_F(Form1Inicio, SairDoDialogoInicialEncerraSemGravarNemPerguntarDeNovo) {
    const QByteArray antes = trabalho.le(QStringLiteral("pairgame.ini"));
    cria();
    criaDialogos();
    g.Config.NomeJog1.define(QStringLiteral("Mudado"));
    noEscolhe->acao = [&] { escolhe->cmdSair->click(); };
    form->show();
    form->FormActivate();

    EXPECT_EQ(encerramentos, 1);
    EXPECT_EQ(caixas(), "Quit?");
    EXPECT_TRUE(form->close());
    EXPECT_EQ(mensageiro.pedidos.size(), 1u);
    EXPECT_EQ(trabalho.le(QStringLiteral("pairgame.ini")), antes);
}

} // namespace
