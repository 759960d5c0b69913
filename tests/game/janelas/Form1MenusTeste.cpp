// The main window's menus, their keys, the pause and the commands that need a dialog.
#include "tests/game/janelas/Form1Apoio.h"

#include "platform/janelas/JanelaAjuda.h"

#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSpinBox>

namespace {

using plataforma::Resposta;

// Fixture for the menu tests: games started with or without the dialogs, the group of actions the
// pause locks, and a total of dialog showings.
class Form1Menus : public Form1Base {
protected:
    // A game alone with the dialogs present and the focus on a card.
    void jogoComDialogos(int tipo = 3) {
        // The dialogs are created after the game starts. The focus then goes to cell 1, so that
        // the keys sent later reach a card rather than the window.
        jogo(tipo);
        criaDialogos();
        form->Image[1]->setFocus();
    }

    // The ten actions that pausing must disable and resuming must enable again. They come from
    // both the main menu and the board's popup menu.
    QList<QAction*> travadosPelaPausa() const {
        return {form->mnNovo,       form->mnNovo2,       form->mnescolher,    form->mnescolher1,
                form->mnTipoJogo,   form->mnTipodeJogo1, form->mnMostraTodos, form->mnMostraTodos1,
                form->Preferncias1, form->mnopcoes2};
    }

    // True only when every action in the list has the given enabled state. An empty list gives
    // true.
    bool todos(const QList<QAction*>& itens, bool habilitados) const {
        for (QAction* item : itens) {
            if (item->isEnabled() != habilitados) {
                return false;
            }
        }
        return true;
    }

    // Zero means that no key or command opened the choose, options or import dialog.
    int dialogosMostrados() const {
        return noEscolhe->mostras + noOpcoes->mostras + noImporta->mostras;
    }
};

// Each menu is compared item by item and in order. An item is written as "text|shortcut", with
// nothing after the bar when it has no key, and a separator is written as "-".
TEST_F(Form1Menus, MenusTemOsItensLegendasSeparadoresETeclasDoJogo) {
    jogo();
    auto descreve = [](const QList<QAction*>& itens) {
        QStringList linhas;
        for (QAction* item : itens) {
            linhas << (item->isSeparator()
                           ? QStringLiteral("-")
                           : item->text() + QStringLiteral("|") + item->shortcut().toString());
        }
        return linhas;
    };
    EXPECT_EQ(descreve(form->menuBar()->actions()),
              (QStringList{"&Game|", "&Set of images|", "&Sound|", "&Help|"}));
    EXPECT_EQ(descreve(form->mnJogo->actions()),
              (QStringList{"&New|F2", "-", "&Type of play...|F4", "&Show cards...|F5", "&Pause|P",
                           "-", "Pre&ferences...|F6", "-", "Exit|Alt+F4"}));
    EXPECT_EQ(descreve(form->mnedicoes->actions()), (QStringList{"&Choose...|", "Edit...|"}));
    EXPECT_EQ(descreve(form->mnAjuda->actions()), (QStringList{"&Help...|F1"}));
    // Preferences in the board's popup menu answers F3, while the main menu's Preferences answers
    // F6.
    EXPECT_EQ(
        descreve(form->PopupMenu1->actions()),
        (QStringList{"&New|F2", "-", "&Choose...|", "&Type of play...|F4", "&Show cards...|F5",
                     "&Pause|P", "-", "&Preferences|F3", "-", "Exit|Alt+F4"}));
    // Sound is a plain command: it has no submenu and no check mark.
    EXPECT_EQ(form->Sound1->menu(), nullptr);
    EXPECT_FALSE(form->Sound1->isCheckable());
}

TEST_F(Form1Menus, PausaParaRelogioECliquesETravaOsComandosEAsSuasTeclas) {
    jogoComDialogos();
    // One tick before pausing sets the clock to 1, the baseline the paused steps must keep.
    form->tmTempoTimer();
    ASSERT_EQ(form->lblTempo->text(), QStringLiteral("1"));

    tecla(Qt::Key_P);
    ASSERT_EQ(g.Suspenso, 1);
    EXPECT_TRUE(form->PanelPausa->isVisible());
    EXPECT_EQ(form->PanelPausa->text(), QStringLiteral(" - Press P to continue -"));
    EXPECT_TRUE(todos(travadosPelaPausa(), false));
    // Pause, Exit, Edit, Sound and Help stay usable while paused.
    EXPECT_TRUE(todos({form->mnPausa, form->mnPausa1, form->mnSair, form->mnSair1, form->Criar1,
                       form->Sound1, form->mnAjudaCartela},
                      true));

    // While paused, a tick, a click and Enter on a card must leave the clock at 1 and card 2
    // closed.
    form->tmTempoTimer();
    form->image1Click(form->Image[2]);
    form->Image[2]->setFocus();
    tecla(Qt::Key_Return);
    EXPECT_EQ(form->lblTempo->text(), QStringLiteral("1"));
    EXPECT_EQ(g.Tabuleiro.Cartas[2].Fechada, 1);

    form->Image[3]->setFocus();
    // The function keys of the locked commands must open no dialog and must not end the pause.
    for (int chave : {Qt::Key_F2, Qt::Key_F3, Qt::Key_F4, Qt::Key_F5, Qt::Key_F6}) {
        tecla(chave);
    }
    EXPECT_EQ(dialogosMostrados(), 0);
    EXPECT_EQ(g.Suspenso, 1);
    EXPECT_EQ(form->lblTempo->text(), QStringLiteral("1"));

    tecla(Qt::Key_P);
    EXPECT_EQ(g.Suspenso, 0);
    EXPECT_FALSE(form->PanelPausa->isVisible());
    EXPECT_TRUE(todos(travadosPelaPausa(), true));
    // After resuming, the next tick counts on from 1 to 2.
    form->tmTempoTimer();
    EXPECT_EQ(form->lblTempo->text(), QStringLiteral("2"));
}

// For each focus target (a card, the board panel, the window), P and Shift+P each toggle the pause
// exactly once. Each of the two Pause actions does the same.
TEST_F(Form1Menus, UmaTeclaPAlternaAPausaUmaVezSo) {
    jogoComDialogos();
    for (QWidget* alvo : {static_cast<QWidget*>(form->Image[5]), form->PnBaralho,
                          static_cast<QWidget*>(form.get())}) {
        alvo->setFocus();
        ASSERT_EQ(foco(), alvo);
        tecla(Qt::Key_P);
        EXPECT_EQ(g.Suspenso, 1);
        tecla(Qt::Key_P, Qt::ShiftModifier);
        EXPECT_EQ(g.Suspenso, 0);
        form->mnPausa1->trigger();
        EXPECT_EQ(g.Suspenso, 1);
        form->mnPausa->trigger();
        EXPECT_EQ(g.Suspenso, 0);
    }
}

TEST_F(Form1Menus, FimDeJogoDesligaPausaMasShiftPAindaPausa) {
    jogoComDialogos();
    achaTodosMenos(1);
    mensageiro.limpa();
    jogada(1, parDe(1));
    // The clock never ticked in this game, so the message gives 0 seconds.
    ASSERT_EQ(caixas(), "Congratulations! You match all cards in 0 seconds.");
    EXPECT_TRUE(ambos(form->mnPausa, form->mnPausa1, false));
    EXPECT_FALSE(form->tmTempo->isActive());

    form->setFocus();
    // Once the game has ended, plain P no longer pauses.
    tecla(Qt::Key_P);
    EXPECT_EQ(g.Suspenso, 0);
    EXPECT_FALSE(form->PanelPausa->isVisible());

    // Shift+P still pauses and locks the commands. A second Shift+P unlocks them, but the Pause
    // actions stay disabled.
    tecla(Qt::Key_P, Qt::ShiftModifier);
    EXPECT_EQ(g.Suspenso, 1);
    EXPECT_TRUE(form->PanelPausa->isVisible());
    EXPECT_TRUE(todos(travadosPelaPausa(), false));

    tecla(Qt::Key_P, Qt::ShiftModifier);
    EXPECT_EQ(g.Suspenso, 0);
    EXPECT_FALSE(form->PanelPausa->isVisible());
    EXPECT_TRUE(todos(travadosPelaPausa(), true));
    EXPECT_TRUE(ambos(form->mnPausa, form->mnPausa1, false));
}

TEST_F(Form1Menus, MostrarCartasDesligaPausaEMostrarAteUmNovoJogo) {
    jogoComDialogos();
    jogada(1, parDe(1)); // a found pair comes back into view too
    tecla(Qt::Key_F5);

    // Showing all cards counts as a suspension, and it disables both the Pause and the Show
    // actions.
    EXPECT_EQ(g.Suspenso, 1);
    EXPECT_TRUE(ambos(form->mnPausa, form->mnPausa1, false));
    EXPECT_TRUE(ambos(form->mnMostraTodos, form->mnMostraTodos1, false));
    // All 40 cells must be visible and face up.
    for (int n = 1; n <= 40; ++n) {
        EXPECT_FALSE(form->Image[n]->isHidden()) << n;
        EXPECT_EQ(g.Tabuleiro.Cartas[n].Fechada, 0) << n;
    }
    // P does not bring up the pause panel here, and F5 again keeps the suspension.
    tecla(Qt::Key_P);
    EXPECT_FALSE(form->PanelPausa->isVisible());
    tecla(Qt::Key_F5);
    EXPECT_EQ(g.Suspenso, 1);

    // Only a new game clears the suspension and closes the cards again.
    tecla(Qt::Key_F2);
    EXPECT_EQ(g.Suspenso, 0);
    EXPECT_EQ(g.Tabuleiro.Cartas[1].Fechada, 1);
    EXPECT_TRUE(ambos(form->mnPausa, form->mnPausa1, true));
    EXPECT_TRUE(ambos(form->mnMostraTodos, form->mnMostraTodos1, true));
}

// Both Preferences commands: F6 of the main menu, F3 of the board's menu.
class Form1Preferencias : public Form1Menus, public ::testing::WithParamInterface<int> {};

// Runs once with F6 and once with F3. The dialog sets level 9 and is then cancelled, yet the
// warning and the restart still happen; the config keeps difficulty 5 and memory capacity 10.
TEST_P(Form1Preferencias, NivelMudadoAvisaEComecaNovoJogoMesmoComCancelar) {
    jogoComDialogos(2);
    // One card is face up, so a restart shows as CartasViradas going back to 0.
    form->cartela.Mostra_Carta(1);
    // The action runs while the options dialog is shown, as if a user worked it.
    noOpcoes->acao = [&] {
        dialogos_apoio::controle<QSpinBox>(*opcoes, "speDificuldade")->setValue(9);
        dialogos_apoio::controle<QPushButton>(*opcoes, "btnCancelar")->click();
    };
    tecla(GetParam());

    EXPECT_EQ(noOpcoes->mostras, 1);
    ASSERT_EQ(caixas(), "Level was changed. Start a new game.");
    EXPECT_EQ(mensageiro.pedidos[0].titulo, QStringLiteral("Level change"));
    EXPECT_EQ(g.CartasViradas, 0);
    EXPECT_EQ(g.Tabuleiro.Cartas[1].Fechada, 1);
    EXPECT_EQ(g.Ocupado, 0);
    EXPECT_EQ(g.Config.Dificuldade, 5);
    EXPECT_EQ(g.Lembranca.Capacidade, 10);
}

// A name changed with OK brings no message. The turned card stays turned, and the new name reaches
// the player's label.
TEST_P(Form1Preferencias, SemMudarONivelOJogoContinua) {
    jogoComDialogos(2);
    form->cartela.Mostra_Carta(1);
    noOpcoes->acao = [&] {
        dialogos_apoio::controle<QLineEdit>(*opcoes, "edtNomJog1")->setText(QStringLiteral("Zé"));
        dialogos_apoio::controle<QPushButton>(*opcoes, "btnOK")->click();
    };
    tecla(GetParam());

    EXPECT_EQ(noOpcoes->mostras, 1);
    EXPECT_TRUE(mensageiro.pedidos.empty());
    EXPECT_EQ(g.CartasViradas, 1);
    EXPECT_EQ(form->jogador1.lblJogador->text(), QStringLiteral("Zé"));
}

INSTANTIATE_TEST_SUITE_P(Teclas, Form1Preferencias, ::testing::Values(Qt::Key_F6, Qt::Key_F3),
                         [](const ::testing::TestParamInfo<int>& info) {
                             // Gives each instance a readable name: F6 or F3.
                             return std::string(info.param == Qt::Key_F6 ? "F6" : "F3");
                         });

// F3 pressed with the focus on the window opens nothing. From the board panel it opens the options
// dialog.
TEST_F(Form1Menus, F3SoVaiComOFocoNoPainelDasCartas) {
    jogoComDialogos();
    form->setFocus();
    tecla(Qt::Key_F3);
    EXPECT_EQ(noOpcoes->mostras, 0);
    form->PnBaralho->setFocus();
    tecla(Qt::Key_F3);
    EXPECT_EQ(noOpcoes->mostras, 1);
}

TEST_F(Form1Menus, CadaTeclaDeAtalhoFazOQueDiz) {
    // Puts a help file in the program folder's Help directory, so F1 has text to show.
    programa.criaPasta(QStringLiteral("Help"));
    programa.escreve(QStringLiteral("Help/Ludhelp.hlp"), "<p>Help of the test</p>");
    jogoComDialogos();

    tecla(Qt::Key_F1);
    ASSERT_NE(form->janelaAjuda(), nullptr);
    EXPECT_TRUE(form->janelaAjuda()->isVisible());
    EXPECT_TRUE(form->janelaAjuda()->textoMostrado().contains(QStringLiteral("Help of the test")));
    // Processing events lets the window activation settle before it is checked.
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), form->janelaAjuda());
    // Closing the help window gives the keys back to the game.
    form->janelaAjuda()->hide();
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), form.get());

    form->cartela.Mostra_Carta(1);
    // F2 restarts the game, which turns the open card back.
    tecla(Qt::Key_F2);
    EXPECT_EQ(g.CartasViradas, 0);

    tecla(Qt::Key_F4);
    EXPECT_EQ(noEscolhe->mostras, 1);

    // F6 and F3 each open the options dialog once, for 2 in all.
    tecla(Qt::Key_F6);
    tecla(Qt::Key_F3);
    EXPECT_EQ(noOpcoes->mostras, 2);

    // The quit question is answered No, so the window stays open.
    mensageiro.responde(Resposta::Nao);
    tecla(Qt::Key_F4, Qt::AltModifier);
    EXPECT_EQ(caixas(), "Quit?");
    EXPECT_TRUE(form->isVisible());

    // F5 disables Show cards without opening the import dialog.
    tecla(Qt::Key_F5);
    EXPECT_FALSE(form->mnMostraTodos->isEnabled());
    EXPECT_EQ(noImporta->mostras, 0);
}

TEST_F(Form1Menus, SomAlternaAChaveSemMexerNosAjustes) {
    cria();
    criaDialogos();
    mostra();
    // Starts a game of type 3 without going through the choose dialog.
    form->cartela.OkTipoJogo(3);
    ASSERT_TRUE(opcoes->somLigado());

    // With the sound switched off, turning a card plays nothing.
    form->Sound1->trigger();
    EXPECT_FALSE(opcoes->somLigado());
    form->cartela.Mostra_Carta(1);
    EXPECT_TRUE(tocador.tocados.isEmpty());

    // Switching the sound back on makes the next turned card play one sound.
    form->Sound1->trigger();
    EXPECT_TRUE(opcoes->somLigado());
    form->cartela.Mostra_Carta(2);
    EXPECT_EQ(tocador.tocados.size(), 1);

    // The third toggle leaves Config.SomLigado at 1. Closing saves the settings file, where the
    // byte checked still holds 1.
    form->Sound1->trigger();
    EXPECT_EQ(g.Config.SomLigado, 1);
    ASSERT_TRUE(form->close());
    EXPECT_EQ(trabalho.le(QStringLiteral("pairgame.ini")).at(614), '\x01');
}

TEST_F(Form1Menus, EscolherOutroConjuntoPerguntaEReiniciaComEle) {
    // A second set named "Outro" with 40 images, for the dialog to offer.
    criaConjunto(QStringLiteral("Outro"), 40);
    jogoComDialogos();
    // Finds exactly one "Outro" entry in the import list, selects it and confirms.
    auto escolheOutro = [&] {
        auto achados = importa->lstImporta->findItems(QStringLiteral("Outro"), Qt::MatchExactly);
        ASSERT_EQ(achados.size(), 1);
        importa->lstImporta->setCurrentItem(achados.first());
        importa->cmdOKClick();
    };
    noImporta->acao = escolheOutro;
    form->cartela.Mostra_Carta(1);
    // The restart question is answered No. The set's name changes, but the images already loaded
    // and the turned card stay.
    mensageiro.responde(Resposta::Nao);
    form->mnescolher1->trigger();

    EXPECT_EQ(caixas(), "Edition change. Restart game?");
    EXPECT_EQ(mensageiro.pedidos[0].titulo, QStringLiteral("Edition change"));
    EXPECT_EQ(g.Config.NomeConjunto.texto(), QStringLiteral("Outro"));
    EXPECT_TRUE(g.Conjunto.Elementos[40].Imagem.endsWith(QStringLiteral("Ed/Teste/C20.bmp")));
    EXPECT_EQ(g.CartasViradas, 1);

    // The current set again: no question, no restart.
    mensageiro.limpa();
    // Choosing the set that is already current asks nothing.
    noImporta->acao = escolheOutro;
    form->mnescolher->trigger();
    EXPECT_TRUE(mensageiro.pedidos.empty());

    // With the name set back to "Teste", choosing "Outro" counts as a change again. The game then
    // reloads Outro's images and restarts with no card turned and not busy.
    g.Config.NomeConjunto.define(QStringLiteral("Teste"));
    form->mnescolher->trigger();
    EXPECT_TRUE(g.Conjunto.Elementos[40].Imagem.endsWith(QStringLiteral("Ed/Outro/C40.bmp")));
    EXPECT_EQ(g.CartasViradas, 0);
    EXPECT_EQ(g.Ocupado, 0);
}

TEST_F(Form1Menus, EditarIniciaOEditorDaPastaDoPrograma) {
    jogo();
    // A missing editor: nothing is reported.
    form->Criar1->trigger();
    EXPECT_TRUE(mensageiro.pedidos.empty());

    // A shell script written as the program folder's editor; when run, it creates the marker file.
    const QString marca = trabalho.em(QStringLiteral("editor-started"));
    programa.escreve(QStringLiteral("Deckwright"),
                     QStringLiteral("#!/bin/sh\necho started > '%1'\n").arg(marca).toUtf8());
    // Only the owner's bits are set, and they include execute, so the script can be started.
    QFile::setPermissions(programa.em(QStringLiteral("Deckwright")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    form->Criar1->trigger();
    // Waits up to 250 × 20 ms, which is 5 s, for the started editor to write the marker.
    for (int espera = 0; espera < 250 && !QFile::exists(marca); ++espera) {
        QTest::qWait(20);
    }
    EXPECT_TRUE(QFile::exists(marca));
    EXPECT_TRUE(mensageiro.pedidos.empty());
}

// When the help file is missing, the help window names it, and no message box appears.
TEST_F(Form1Menus, AjudaSemArquivoEAvisadaPelaJanelaDeAjuda) {
    jogo();
    form->mnAjudaCartela->trigger();
    ASSERT_NE(form->janelaAjuda(), nullptr);
    EXPECT_TRUE(form->janelaAjuda()->textoMostrado().contains(QStringLiteral("Ludhelp.hlp")));
    EXPECT_TRUE(mensageiro.pedidos.empty());
}

// Without the dialogs created, the commands that need them do nothing. No message appears and the
// game is not left busy.
TEST_F(Form1Menus, ComandosSemDialogosNaoFazemNada) {
    jogo();
    form->Preferncias1->trigger();
    form->mnopcoes2->trigger();
    form->mnTipoJogo->trigger();
    form->mnescolher->trigger();
    form->Sound1->trigger();
    EXPECT_TRUE(mensageiro.pedidos.empty());
    EXPECT_EQ(g.Ocupado, 0);
}

} // namespace
