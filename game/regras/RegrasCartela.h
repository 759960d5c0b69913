#pragma once

#include "game/regras/Globais.h"

#include <QString>

namespace ludora {

enum class Cor { Branco, Aqua };

struct Rotulo {
    QString texto;
    Cor cor = Cor::Aqua;
};

// What the main window shows besides the cards; the window draws it after every change.
struct Tela {
    Rotulo lblJogador1, lblPtJg1, lblJogadas1;
    Rotulo lblJogador2, lblPtJg2, lblJogadas2;
    int pgbJg1Maximo = 100, pgbJg1 = 0;
    int pgbJg2Maximo = 100, pgbJg2 = 0;
    QString lblTempo = QStringLiteral("0");
    bool grbJg2Visivel = true;
    bool grpTempoVisivel = true;
    bool PanelPausaVisivel = false;
    // Enabled state of each command; both items of a pair follow one flag.
    bool mnNovo = true, mnescolher = true, mnTipoJogo = true, mnMostraTodos = true, mnPausa = true,
         Preferncias1 = true;
};

// What the rules ask of the main window.
class VisaoCartela {
public:
    virtual ~VisaoCartela() = default;
    // Loads a picture file into the card of the cell and repaints it at once; throws the
    // platform's file or picture error, leaving the card as it was.
    virtual void carregaImagem(int celula, const QString& caminho) = 0;
    // Puts the built-in cover on the card of the cell.
    virtual void carregaCapa(int celula) = 0;
    virtual void defineVisivel(int celula, bool visivel) = 0;
    // Plays a wave file asynchronously.
    virtual void tocaSom(const QString& caminho) = 0;
    // The live sound switch (the Preferences dialog's check box).
    virtual bool somLigado() const = 0;
    // Timer intervals in ms; 0 stops the timer.
    virtual void defineIntervaloMarcaJogada(int ms) = 0;
    virtual void defineIntervaloTempo(int ms) = 0;
    // A message box with an OK button and no icon.
    virtual void mensagem(const QString& texto, const QString& titulo) = 0;
    // The choose-set command, which may load another set through CarregaConjunto.
    virtual void escolheConjunto() = 0;
    // Draws the Tela after a change.
    virtual void atualizaTela() = 0;
};

// The rules of the main window: board, deal, turns, scores, clock and the computer's turn.
// Cells are the card controls' numbers 1..40.
class RegrasCartela {
public:
    RegrasCartela(Globais& globais, VisaoCartela& visao);

    Tela tela;

    // Board, deal and set loading.
    void CarregaConjunto(const QString& nome);
    void Inic_Tabuleiro();
    void Limpa_Baralho();
    void Preenche_Images();
    bool Tab_Cheio() const;
    bool Tab_Vazio() const;
    void Vira_Carta(int celula);
    void Esconde_Carta(int celula);
    void Mostra_Todos();

    // Turns, scores and the end of a game.
    void NovoJogo();
    void Mostra_Carta(int celula);
    void tmMarcaJogadaTimer();
    void Testa_Cartas();
    void tmTempoTimer();

    // The computer's turn.
    void Joga_Computador();

    // Commands of the menus that need no dialog.
    void mnNovoClick();
    void mnMostraTodosClick();
    void mnPausaClick();

    // The game-type dialog's OK for a type (1, 2 or 3): arranges the score panel, clears
    // PrimeiraVez and starts a new game with its clock.
    void OkTipoJogo(int tipo);

    // The Preferences dialog's OK: the players' names on the score panel. Player 2's name
    // shows only in the two-person game; against the computer its label keeps the
    // computer's name, alone it is hidden.
    void defineNomesJogadores(const QString& nome1, const QString& nome2);

    Globais& g;

private:
    VisaoCartela& visao;
    // Nesting of the public routines that change `tela`: the outermost one redraws it.
    int profundidadeTela = 0;
    void revelaComputador(int celula, bool primeira);
    void carregaVerso(int celula);
    void passaAVez(bool paraJogador2);
    void fimDeJogo();
    void atualizaNumeros();
};

} // namespace ludora
