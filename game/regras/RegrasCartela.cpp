/*
 * Runs the memory game's rules for the main window: loading a set of pictures and sounds, dealing
 * it at random over cells 1..40, revealing cards, testing pairs, passing turns, keeping scores and
 * the clock, and playing the computer's turn from its memory. Game state lives in the shared
 * Globais, and screen state lives in tela, which is drawn through VisaoCartela. A human reveal in
 * Mostra_Carta or the computer's turn arms the move timer. Its tick turns both cards back, tests
 * them and, when the computer has the turn, plays it. Ocupado and Suspenso gate input, so a card
 * opens only while both are 0 and a human has the turn.
 */
#include "game/regras/RegrasCartela.h"

#include "game/regras/UTraducoes.h"
#include "platform/Busca.h"

namespace ludora {

namespace {

// Player 2's name label in a game against the computer, as a new game sets it.
const QString NomeComputadorNoJogo = QStringLiteral("Computer ");

// Redraws the screen when the outermost routine that changed it ends, also when a picture
// load throws on the way.
class RedesenhoTela {
public:
    RedesenhoTela(VisaoCartela& visao, int& profundidade)
        : visao(visao), profundidade(profundidade) {
        ++profundidade;
    }
    // Only the guard that brings the depth back to 0 redraws. Destructors also run while an
    // exception unwinds the stack, which is how a throwing picture load still redraws.
    ~RedesenhoTela() {
        if (--profundidade == 0) {
            visao.atualizaTela();
        }
    }
    // A copy would decrement the shared depth a second time.
    RedesenhoTela(const RedesenhoTela&) = delete;
    RedesenhoTela& operator=(const RedesenhoTela&) = delete;

private:
    VisaoCartela& visao;
    int& profundidade;
};

// Only the first occurrence of marca is replaced, and a model without it comes back unchanged.
// Example: ("Edition  %s not found.", "%s", "Animals") gives "Edition  Animals not found.".
QString preenche(const QString& modelo, const QString& marca, const QString& valor) {
    QString texto = modelo;
    int i = texto.indexOf(marca);
    if (i >= 0) {
        texto.replace(i, marca.size(), valor);
    }
    return texto;
}

bool celulaValida(int celula) {
    return celula >= 1 && celula <= 40;
}

// A draw of 0 counts as 1, so cell 1 has twice the chance of the others.
int sorteiaCelula(plataforma::Aleatorio& aleatorio) {
    // Two of the 41 outcomes land on cell 1.
    int v = aleatorio.sorteia0a40();
    return v == 0 ? 1 : v;
}

void defineRotulo(Rotulo& rotulo, const QString& texto, Cor cor) {
    rotulo.texto = texto;
    rotulo.cor = cor;
}

} // namespace

RegrasCartela::RegrasCartela(Globais& globais, VisaoCartela& visao) : g(globais), visao(visao) {}

// ---- Board, deal and set loading ----

void RegrasCartela::CarregaConjunto(const QString& nome) {
    comum::InicConjunto(g.Conjunto);
    const QString nomePasta = g.Config.NomeConjunto.texto();
    const QString pasta = g.DirEd + nomePasta;
    // Only the entry of exactly that name counts: a name that is no single folder name, or
    // one holding search wildcards, must not lead anywhere else, nor be run as a pattern.
    const bool achado =
        comum::NomeDePastaSimples(nomePasta) && plataforma::existeEntrada(g.DirEd, nomePasta);
    if (!achado) {
        // The message names the argument nome, while the folder that was checked comes from
        // Config.NomeConjunto.
        visao.mensagem(preenche(UTraducoes::EdicaoNaoEncontrada, QStringLiteral("%s"), nome),
                       UTraducoes::TituloEdicaoNaoEncontrada);
        visao.escolheConjunto();
        return;
    }
    const QString base = pasta + QStringLiteral("/");
    // Element 0 is the card back, whose picture Limpa_Baralho and carregaVerso show.
    comum::TElemento& verso = g.Conjunto.Elementos[0];
    verso.Par = 0;
    verso.Imagem = comum::CaminhoImagem(base, 0);
    verso.Som = comum::CaminhoSom(base, 0);

    comum::LeSetCfg(pasta, g.DadosConjunto);
    if (g.DadosConjunto.Duplo != 0 && g.DadosConjunto.Duplo != 1) {
        return; // an unknown kind of set: the cards keep empty paths
    }
    const bool duplo = g.DadosConjunto.Duplo == 1;
    for (int slot = 1; slot <= 40; ++slot) {
        // Element k takes its file number from NumeroArquivo, depending on whether the set is
        // double.
        const int numero = comum::NumeroArquivo(slot, duplo);
        comum::TElemento& e = g.Conjunto.Elementos[static_cast<size_t>(slot)];
        e.Imagem = comum::CaminhoImagem(base, numero);
        e.Som = comum::CaminhoSom(base, numero);
    }
}

void RegrasCartela::Inic_Tabuleiro() {
    // Every cell is freed and cleared before the deal, so no card of the last game survives.
    for (int n = 1; n <= 40; ++n) {
        tCarta& c = g.Tabuleiro.Cartas[n];
        c.Livre = 1;
        c.Som.clear();
        c.Imagem.clear();
        c.Achada = 0;
    }
    g.Tabuleiro.NumCartas = 0;
    // slot walks the set's elements 1..40 in order while cells are drawn at random, so element k
    // goes to the k-th free cell the draws hit.
    int slot = 1;
    // Every draw hits a free cell with a positive chance, so the deal ends.
    while (!Tab_Cheio()) {
        // A draw that hits a filled cell is simply repeated. NumCartas grows once per filled cell,
        // so the loop stops at 40.
        tCarta& c = g.Tabuleiro.Cartas[sorteiaCelula(g.aleatorio)];
        if (c.Livre != 1) {
            continue;
        }
        const comum::TElemento& e = g.Conjunto.Elementos[static_cast<size_t>(slot)];
        c.Par = e.Par;
        c.Imagem = e.Imagem;
        // A sound path that is blank after Apara leaves Som empty, which the reveal routines take
        // as no sound.
        if (!comum::Apara(e.Som).isEmpty()) {
            c.Som = e.Som;
        }
        c.Livre = 0;
        c.Fechada = 1;
        ++g.Tabuleiro.NumCartas;
        ++slot;
    }
}

void RegrasCartela::Limpa_Baralho() {
    const QString& verso = g.Conjunto.Elementos[0].Imagem;
    for (int n = 1; n <= 40; ++n) {
        // Makes every cell visible again after the last game's Esconde_Carta. A failing load
        // throws out of this loop.
        visao.carregaImagem(n, verso);
        visao.defineVisivel(n, true);
    }
}

void RegrasCartela::Preenche_Images() {
    for (int n = 1; n <= 40; ++n) {
        visao.carregaCapa(n);
    }
}

bool RegrasCartela::Tab_Cheio() const {
    // NumCartas counts cards in play: 40 after the deal, minus 2 per found pair.
    return g.Tabuleiro.NumCartas == 40;
}

bool RegrasCartela::Tab_Vazio() const {
    return g.Tabuleiro.NumCartas == 0;
}

// Turning a card face down skips the load while no set is loaded.
void RegrasCartela::carregaVerso(int celula) {
    const QString& verso = g.Conjunto.Elementos[0].Imagem;
    if (!comum::Apara(verso).isEmpty()) {
        visao.carregaImagem(celula, verso);
    }
}

void RegrasCartela::Vira_Carta(int celula) {
    if (!celulaValida(celula)) {
        return;
    }
    carregaVerso(celula);
    g.Tabuleiro.Cartas[celula].Fechada = 1;
    // CartasViradas counts the face-up cards of the current move. The tick calls this for both
    // cards, taking it from 2 back to 0.
    --g.CartasViradas;
}

void RegrasCartela::Esconde_Carta(int celula) {
    if (!celulaValida(celula)) {
        return;
    }
    carregaVerso(celula);
    g.Tabuleiro.Cartas[celula].Fechada = 1;
    // Used on a found pair after Vira_Carta has already counted it down, so CartasViradas is left
    // alone.
    visao.defineVisivel(celula, false);
}

void RegrasCartela::Mostra_Todos() {
    // Ocupado stays 1, so no card opens over the shown board until NovoJogo clears it for game
    // types 1 to 3.
    g.Ocupado = 1;
    for (int n = 1; n <= 40; ++n) {
        visao.defineVisivel(n, true);
        visao.carregaImagem(n, g.Tabuleiro.Cartas[n].Imagem);
        g.Tabuleiro.Cartas[n].Fechada = 0;
    }
}

// ---- Turns, scores and the end of a game ----

void RegrasCartela::NovoJogo() {
    RedesenhoTela redesenho(visao, profundidadeTela);

    defineRotulo(tela.lblPtJg1, QStringLiteral("0"), Cor::Branco);
    defineRotulo(tela.lblJogador1, g.Config.NomeJog1.texto(), Cor::Branco);
    defineRotulo(tela.lblJogadas1, QStringLiteral("0"), Cor::Branco);
    g.Jogador1.Pontos = 0;
    g.Jogador1.Erros = 0;
    // Tipo 1 is a human player and 2 the computer, as Mostra_Carta and Joga_Computador test it.
    g.Jogador1.Tipo = 1;
    g.Jogador1.Vez = 1;

    // Player 2's label stays empty unless the switch below fills it for types 1 and 2.
    defineRotulo(tela.lblJogador2, QString(), Cor::Aqua);
    defineRotulo(tela.lblPtJg2, QStringLiteral("0"), Cor::Aqua);
    defineRotulo(tela.lblJogadas2, QStringLiteral("0"), Cor::Aqua);
    g.Jogador2.Pontos = 0;
    g.Jogador2.Erros = 0;
    g.Jogador2.Vez = 0;

    g.JogadorAtual = &g.Jogador1;
    g.Carta1 = 0;
    g.Carta2 = 0;
    // Stops a flip-back still pending from the previous game.
    visao.defineIntervaloMarcaJogada(0);
    g.CartasViradas = 0;
    // 40 cards make 20 pairs at 10 points each, so 200 is the largest possible score.
    tela.pgbJg1Maximo = 200;
    tela.pgbJg2Maximo = 200;
    tela.pgbJg1 = 0;
    tela.pgbJg2 = 0;
    g.Segundos = 0;
    g.Suspenso = 0;
    tela.PanelPausaVisivel = false;
    InicLembranca(g.Lembranca, g.Config.Dificuldade);

    // A card back that cannot be loaded stops here: the caller's Ocupado stays set and the
    // clock does not start.
    switch (g.TipoJogo) {
    case 1:
        Limpa_Baralho();
        Inic_Tabuleiro();
        g.Jogador2.Tipo = 1;
        tela.lblJogador2.texto = g.Config.NomeJog2.texto();
        g.Ocupado = 0;
        break;
    case 2:
        Limpa_Baralho();
        Inic_Tabuleiro();
        g.Jogador2.Tipo = 2;
        tela.lblJogador2.texto = NomeComputadorNoJogo;
        g.Ocupado = 0;
        break;
    case 3:
        Limpa_Baralho();
        Inic_Tabuleiro();
        g.Jogador2.Tipo = 1;
        g.Ocupado = 0;
        break;
    default:
        break;
    }

    // OkTipoJogo clears PrimeiraVez before calling, which starts the one-second clock.
    // RelogioAtivo is set either way, so tmTempoTimer counts whenever that timer runs.
    if (g.PrimeiraVez == 0) {
        visao.defineIntervaloTempo(1000);
    }
    g.RelogioAtivo = 1;
    tela.mnPausa = true;
    tela.mnMostraTodos = true;
}

void RegrasCartela::Mostra_Carta(int celula) {
    if (!celulaValida(celula)) {
        return;
    }
    tCarta& carta = g.Tabuleiro.Cartas[celula];
    // A card opens only if it is face down, nothing is suspended or busy, and a human has the
    // turn.
    if (g.Suspenso != 0 || carta.Fechada != 1 || g.Ocupado != 0 || g.JogadorAtual->Tipo != 1) {
        return;
    }
    // A picture that cannot be loaded leaves the card face down and uncounted.
    visao.carregaImagem(celula, carta.Imagem);
    carta.Fechada = 0;
    if (!carta.Som.isEmpty() && visao.somLigado()) {
        visao.tocaSom(carta.Som);
    }
    ++g.CartasViradas;
    // The first card of a move goes to Carta1. The second sets Ocupado, so a third click is
    // refused until the tick.
    if (g.CartasViradas == 1) {
        g.Carta1 = celula;
        g.NumCarta1 = celula;
    } else if (g.CartasViradas == 2) {
        g.Ocupado = 1;
        g.Carta2 = celula;
        g.NumCarta2 = celula;
        // Both cells of every human move are remembered, matched or not. Testa_Cartas forgets a
        // match again.
        Lembra(g.Lembranca, static_cast<uint8_t>(g.NumCarta1));
        Lembra(g.Lembranca, static_cast<uint8_t>(g.NumCarta2));
        visao.defineIntervaloMarcaJogada(IntervaloEfetivo(g.Config));
    }
}

void RegrasCartela::tmMarcaJogadaTimer() {
    if (g.Suspenso != 0) {
        return; // stays armed: the flip-back follows at the first tick after the suspension
    }
    RedesenhoTela redesenho(visao, profundidadeTela);
    // Stopped before the cards turn: a card back that fails to load is reported once.
    visao.defineIntervaloMarcaJogada(0);
    Vira_Carta(g.Carta1);
    Vira_Carta(g.Carta2);
    Testa_Cartas();
    // Testa_Cartas has taken a matched pair off NumCartas, so 0 here means the last pair was
    // found.
    if (Tab_Vazio()) {
        fimDeJogo();
        return;
    }
    g.Ocupado = 0;
    // When the turn has passed to the computer, Ocupado stays 1 through its move.
    if (g.JogadorAtual->Tipo == 2) {
        g.Ocupado = 1;
        Joga_Computador();
    }
}

void RegrasCartela::Testa_Cartas() {
    // Both cells must be 1..40, and NovoJogo sets them to 0.
    if (!celulaValida(g.Carta1) || !celulaValida(g.Carta2)) {
        return;
    }
    RedesenhoTela redesenho(visao, profundidadeTela);
    tCarta& c1 = g.Tabuleiro.Cartas[g.Carta1];
    tCarta& c2 = g.Tabuleiro.Cartas[g.Carta2];
    if (c1.Par == c2.Par) {
        Esconde_Carta(g.Carta1);
        c1.Achada = 1;
        Esconde_Carta(g.Carta2);
        c2.Achada = 1;
        Esquece(g.Lembranca, g.Carta1);
        Esquece(g.Lembranca, g.Carta2);
        // A match scores 10 and keeps the turn, since passaAVez is called only on a miss.
        g.JogadorAtual->Pontos += 10;
        g.Tabuleiro.NumCartas -= 2;
        tela.pgbJg1 = g.Jogador1.Pontos;
        tela.pgbJg2 = g.Jogador2.Pontos;
    } else {
        // The error goes to the player whose turn it is, tested on player 1 first.
        const bool doJogador1 = g.Jogador1.Vez == 1;
        ++(doJogador1 ? g.Jogador1 : g.Jogador2).Erros;
        // In the one-player game the turn never passes. Otherwise a miss by player 1 gives the
        // turn to player 2, and a miss by player 2 gives it back.
        if (g.TipoJogo != 3) {
            passaAVez(doJogador1);
        }
    }
    atualizaNumeros();
}

void RegrasCartela::passaAVez(bool paraJogador2) {
    // The player with the turn is drawn white and the other aqua.
    g.Jogador1.Vez = paraJogador2 ? 0 : 1;
    g.Jogador2.Vez = paraJogador2 ? 1 : 0;
    g.JogadorAtual = paraJogador2 ? &g.Jogador2 : &g.Jogador1;
    const Cor cor1 = paraJogador2 ? Cor::Aqua : Cor::Branco;
    const Cor cor2 = paraJogador2 ? Cor::Branco : Cor::Aqua;
    tela.lblJogador1.cor = tela.lblPtJg1.cor = tela.lblJogadas1.cor = cor1;
    tela.lblJogador2.cor = tela.lblPtJg2.cor = tela.lblJogadas2.cor = cor2;
}

void RegrasCartela::tmTempoTimer() {
    if (g.Suspenso != 0 || g.RelogioAtivo == 0) {
        return;
    }
    RedesenhoTela redesenho(visao, profundidadeTela);
    ++g.Segundos;
    tela.lblTempo = QString::number(g.Segundos);
}

void RegrasCartela::atualizaNumeros() {
    tela.lblPtJg1.texto = QString::number(g.Jogador1.Pontos);
    tela.lblPtJg2.texto = QString::number(g.Jogador2.Pontos);
    tela.lblJogadas1.texto = QString::number(g.Jogador1.Erros);
    tela.lblJogadas2.texto = QString::number(g.Jogador2.Erros);
}

void RegrasCartela::fimDeJogo() {
    visao.defineIntervaloTempo(0);
    g.RelogioAtivo = 0;
    tela.mnPausa = false;
    // The final score stays on screen behind the message.
    visao.atualizaTela();
    if (g.TipoJogo == 3) {
        g.Ocupado = 1;
        visao.defineIntervaloMarcaJogada(0);
        // QString::toInt gives 0 for a label that is no number.
        const int segundos = tela.lblTempo.trimmed().toInt();
        visao.mensagem(
            preenche(UTraducoes::FimSozinho, QStringLiteral("%d"), QString::number(segundos)),
            UTraducoes::TituloFimSozinho);
        return;
    }
    // Equal scores get the draw message. Otherwise the higher score wins, and the two-person game
    // names the winner's label.
    const bool contraComputador = g.Jogador2.Tipo == 2;
    if (g.Jogador1.Pontos > g.Jogador2.Pontos) {
        if (contraComputador) {
            visao.mensagem(UTraducoes::VoceVenceu, UTraducoes::TituloVoceVenceu);
        } else {
            visao.mensagem(
                preenche(UTraducoes::ParabensVenceu, QStringLiteral("%s"), tela.lblJogador1.texto),
                UTraducoes::TituloParabensVenceu);
        }
    } else if (g.Jogador1.Pontos == g.Jogador2.Pontos) {
        visao.mensagem(UTraducoes::Empate, UTraducoes::TituloEmpate);
    } else if (contraComputador) {
        visao.mensagem(UTraducoes::ComputadorVenceu, UTraducoes::TituloComputadorVenceu);
    } else {
        visao.mensagem(
            preenche(UTraducoes::ParabensVenceu, QStringLiteral("%s"), tela.lblJogador2.texto),
            UTraducoes::TituloParabensVenceu);
    }
    // Ocupado stays 1 after the message, so no card opens until a new game.
    g.Ocupado = 1;
    visao.defineIntervaloMarcaJogada(0);
}

// ---- The computer's turn ----

void RegrasCartela::Joga_Computador() {
    if (g.Suspenso != 0) {
        return;
    }
    g.Ocupado = 1;
    int32_t primeira = 0;
    int32_t segunda = 0;
    // A remembered pair is played before any random pick.
    if (AchaPar(g.Lembranca, g.Tabuleiro, primeira, segunda)) {
        // The pair test that follows forgets both cells.
        revelaComputador(primeira, true);
        revelaComputador(segunda, false);
    } else {
        // The tick moves the computer only while cards are left, and they leave in pairs,
        // so at least two cells are in play and both draws end.
        do {
            primeira = sorteiaCelula(g.aleatorio);
        } while (g.Tabuleiro.Cartas[primeira].Achada != 0);
        revelaComputador(primeira, true);
        do {
            segunda = sorteiaCelula(g.aleatorio);
        } while (segunda == primeira || g.Tabuleiro.Cartas[segunda].Achada != 0);
        revelaComputador(segunda, false);
        // Only random picks are added here, since a remembered pair is already in memory.
        Lembra(g.Lembranca, static_cast<uint8_t>(primeira));
        Lembra(g.Lembranca, static_cast<uint8_t>(segunda));
    }
    // Read now, so a delay changed in the Preferences applies from the next turn.
    visao.defineIntervaloMarcaJogada(IntervaloEfetivo(g.Config));
}

// Unlike Mostra_Carta, no flag or face-down state is checked, because Joga_Computador has chosen
// the cells.
void RegrasCartela::revelaComputador(int celula, bool primeira) {
    if (primeira) {
        g.Carta1 = celula;
    } else {
        g.Carta2 = celula;
    }
    tCarta& carta = g.Tabuleiro.Cartas[celula];
    visao.carregaImagem(celula, carta.Imagem);
    carta.Fechada = 0;
    if (!carta.Som.isEmpty() && visao.somLigado()) {
        visao.tocaSom(carta.Som);
    }
    // The count ends at 2 as in a human move, so the tick's two Vira_Carta calls bring it back to
    // 0.
    ++g.CartasViradas;
}

// ---- Menu commands ----

void RegrasCartela::mnNovoClick() {
    // NovoJogo clears Ocupado only after a deal that succeeds.
    g.Ocupado = 1;
    NovoJogo();
}

void RegrasCartela::mnMostraTodosClick() {
    RedesenhoTela redesenho(visao, profundidadeTela);
    // Suspenso stops both timers and Joga_Computador. With Pause disabled it stays 1 until
    // NovoJogo resets it.
    g.Suspenso = 1;
    g.Ocupado = 1;
    g.RelogioAtivo = 0;
    tela.mnPausa = false;
    tela.mnMostraTodos = false;
    Mostra_Todos();
}

void RegrasCartela::mnPausaClick() {
    RedesenhoTela redesenho(visao, profundidadeTela);
    // Any nonzero value becomes 0, and 0 becomes 1.
    g.Suspenso = g.Suspenso != 0 ? 0 : 1;
    const bool suspenso = g.Suspenso != 0;
    tela.PanelPausaVisivel = suspenso;
    // While paused, no command that changes the game is enabled.
    tela.mnNovo = !suspenso;
    tela.mnescolher = !suspenso;
    tela.mnTipoJogo = !suspenso;
    tela.mnMostraTodos = !suspenso;
    tela.Preferncias1 = !suspenso;
}

void RegrasCartela::defineNomesJogadores(const QString& nome1, const QString& nome2) {
    RedesenhoTela redesenho(visao, profundidadeTela);
    tela.lblJogador1.texto = nome1;
    if (g.TipoJogo == 1) {
        tela.lblJogador2.texto = nome2;
    }
}

void RegrasCartela::OkTipoJogo(int tipo) {
    RedesenhoTela redesenho(visao, profundidadeTela);
    g.Ocupado = 1;
    // Any other type changes no panel here, and NovoJogo's switch deals no cards for it.
    g.TipoJogo = tipo;
    switch (tipo) {
    case 3:
        tela.grbJg2Visivel = false;
        tela.grpTempoVisivel = true;
        g.Jogador2.Tipo = 1;
        break;
    case 1:
        tela.grbJg2Visivel = true;
        tela.grpTempoVisivel = false;
        tela.lblJogador2.texto = g.Config.NomeJog2.texto();
        break;
    case 2:
        tela.grbJg2Visivel = true;
        tela.grpTempoVisivel = true;
        g.Jogador2.Tipo = 2;
        // NovoJogo then replaces this label with its own computer name, which has a trailing
        // space.
        tela.lblJogador2.texto = UTraducoes::Computador;
        break;
    default:
        break;
    }
    tela.lblTempo = QStringLiteral("0");
    tela.mnNovo = true;
    // Cleared before NovoJogo so that it starts the clock timer.
    g.PrimeiraVez = 0;
    NovoJogo();
    // Reached only when NovoJogo returns. If it throws, Ocupado stays at 1.
    g.Ocupado = 0;
}

} // namespace ludora
