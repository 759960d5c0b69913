/*
 * Holds the game's English interface texts as inline QString constants, one object per program,
 * grouped by the window or dialog they belong to. A few carry a %s or %d marker that the rules
 * fill through preenche, which only replaces the first occurrence of the marker as plain text. The
 * players' names and the elapsed time are never formatted in any other way.
 */
#pragma once

#include <QString>

// The game's English texts: every text its code sets on a control or shows in a box.
namespace ludora::UTraducoes {

// Main window, set at its first activation.
inline const QString grbJg1 = QStringLiteral(" Player 1 ");
inline const QString lblNmJg1 = QStringLiteral("Name :");
inline const QString lblErrJg1 = QStringLiteral("Error :");
inline const QString lblPtoJg1 = QStringLiteral("Points :");
// The spaces padding the group-box titles are part of the shown text.
inline const QString grpTempo = QStringLiteral(" Time ");
inline const QString lblSegundos = QStringLiteral("Seconds");
inline const QString grbJg2 = QStringLiteral(" Player 2 ");
inline const QString lblNmJg2 = QStringLiteral("Name :");
inline const QString lblErrJg2 = QStringLiteral("Error :");
inline const QString lblPtoJg2 = QStringLiteral("Points :");
inline const QString PanelPausa = QStringLiteral(" - Press P to continue -");
// In the menu and button texts, Qt reads & as marking the next letter as the keyboard accelerator.
inline const QString mnJogo = QStringLiteral("&Game");
inline const QString mnNovo = QStringLiteral("&New");
inline const QString mnTipoJogo = QStringLiteral("&Type of play...");
inline const QString mnMostraTodos = QStringLiteral("&Show cards...");
inline const QString mnPausa = QStringLiteral("&Pause");
inline const QString mnSair = QStringLiteral("Exit");
inline const QString mnedicoes = QStringLiteral("&Set of images");
inline const QString mnescolher = QStringLiteral("&Choose...");
inline const QString mnAjudaCartela = QStringLiteral("&Help...");
inline const QString mnopcoes2 = QStringLiteral("&Preferences");

// Board and set loading.
inline const QString EdicaoNaoEncontrada = QStringLiteral("Edition  %s not found.");
// CarregaConjunto puts the requested name in place of %s and shows the result under this title.
inline const QString TituloEdicaoNaoEncontrada = QStringLiteral("Edition not found");

// End of a game.
inline const QString FimSozinho =
    QStringLiteral("Congratulations! You match all cards in %d seconds.");
// fimDeJogo replaces %d with the seconds read back from the clock label. No printf formatting
// happens, since the marker is only swapped as text.
inline const QString TituloFimSozinho = QStringLiteral("Game Over");
inline const QString VoceVenceu = QStringLiteral("You won!");
inline const QString TituloVoceVenceu = QStringLiteral("Game Over!");
// %s becomes the name label of the winner, player 1 or player 2, in the two-person game.
inline const QString ParabensVenceu = QStringLiteral("Congratulations %s you win.");
inline const QString TituloParabensVenceu = QStringLiteral("Game Over!");
// VoceVenceu and ComputadorVenceu are used instead of ParabensVenceu when player 2 is the
// computer.
inline const QString ComputadorVenceu = QStringLiteral("The computer won. Try again.");
inline const QString TituloComputadorVenceu = QStringLiteral("Game Over!");
// Shown whenever the two scores are equal, in either two-player kind of game.
inline const QString Empate = QStringLiteral("A Draw.");
inline const QString TituloEmpate = QStringLiteral("Game Over!");

// Preferences dialog.
inline const QString grbVelAnima = QStringLiteral("Animation speed ");
inline const QString grbNmJog = QStringLiteral("Players names ");
inline const QString lblJogador1 = QStringLiteral("Player 1");
inline const QString lblJogador2 = QStringLiteral("Player 2");
inline const QString lblRapido = QStringLiteral("Fast");
inline const QString lblDevagar = QStringLiteral("Slow");
inline const QString lblDificuldade = QStringLiteral("Level");
inline const QString chkSom1 = QStringLiteral("Sound");
inline const QString btnOK = QStringLiteral("&OK");
inline const QString btnCancelar = QStringLiteral("&Cancel");
inline const QString NomePadraoJogador1 = QStringLiteral("Player 1");
inline const QString NomePadraoJogador2 = QStringLiteral("Player 2");

// The exit question, of the main window and of the game-type dialog.
inline const QString Sair = QStringLiteral("Quit?");
inline const QString TituloSair = QStringLiteral("Exit");

// Menus.
inline const QString NivelMudou = QStringLiteral("Level was changed. Start a new game.");
inline const QString TituloNivelMudou = QStringLiteral("Level change");
inline const QString ArquivoAjuda = QStringLiteral("Help/Ludhelp.hlp");

// Game-type dialog.
inline const QString grbTipoJogo = QStringLiteral("Type of game? ");
inline const QString rabSozinho = QStringLiteral("&Individual");
inline const QString rabHumano = QStringLiteral("&Human x Human");
inline const QString rabComputador = QStringLiteral("Human x &Computer");
inline const QString cmdOK = QStringLiteral("Ok");
inline const QString cmdSairCriacao = QStringLiteral("Exit");
// OkTipoJogo puts this on player 2's label, and NovoJogo then overwrites it with its own computer
// name.
inline const QString Computador = QStringLiteral("Computer");
inline const QString cmdSairInicio = QStringLiteral("&Exit");
inline const QString cmdFechar = QStringLiteral("&Close");

// Choose-set dialog.
inline const QString grbEscolhe = QStringLiteral("Choose a set");
inline const QString grpDadosSet = QStringLiteral("Edition data");
inline const QString lblNmConjunto = QStringLiteral("Name");
inline const QString lblAutConjunto = QStringLiteral("Author");
inline const QString EscolhaConjunto = QStringLiteral("You need to choose a set of images!");
inline const QString TituloEscolhaConjunto = QStringLiteral("Error");
inline const QString NomeNaoGuardavel =
    QStringLiteral("The name of this set's folder has characters that the settings file cannot "
                   "store. Rename the folder or choose another set.");
inline const QString TituloMudancaEdicao = QStringLiteral("Edition change");
inline const QString MudancaEdicao = QStringLiteral("Edition change. Restart game?");

} // namespace ludora::UTraducoes
