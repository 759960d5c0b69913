#pragma once

#include "game/regras/Globais.h"
#include "game/regras/RegrasCartela.h"
#include "platform/Bitmap.h"
#include "platform/janelas/ImagemCarta.h"
#include "platform/janelas/Mensageiro.h"
#include "platform/janelas/TocadorSom.h"

#include <QImage>
#include <QMainWindow>
#include <array>
#include <functional>
#include <memory>

class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QProgressBar;
class QTimer;

namespace plataforma {
class JanelaAjuda;
}

namespace ludora {

class TfrmEscolhe;
class TfrmOpcoes;
class TfrmImporta;

// The game's main window: the board of 40 cards, the score panel, the pause panel, the
// two menus and the two timers. The rules live in `cartela`; the window forwards events
// to it and draws what it asks for.
class TForm1 : public QMainWindow, public VisaoCartela {
    Q_OBJECT
public:
    // Runs FormCreate: the settings are read from pairgame.ini in the working directory.
    // When globais.PastaPrograma is empty it becomes the program file's folder.
    TForm1(Globais& globais, plataforma::Mensageiro& mensageiro, plataforma::TocadorSom& tocador,
           QWidget* pai = nullptr);
    ~TForm1() override;

    // The dialogs are created after the window; any of them may be missing (tests).
    void defineDialogos(TfrmEscolhe* escolhe, TfrmOpcoes* opcoes, TfrmImporta* importa);

    // Ends the program (after a confirmed quit, or the start-up "Exit"); tests replace it.
    std::function<void()> encerraPrograma;

    Globais& g;
    RegrasCartela cartela;

    TfrmEscolhe* frmEscolhe = nullptr;
    TfrmOpcoes* frmOpcoes = nullptr;
    TfrmImporta* frmImporta = nullptr;

    // ---- Controls ----
    QWidget* Panel1 = nullptr;
    QWidget* PnBaralho = nullptr;
    std::array<plataforma::ImagemCarta*, 41> Image{}; // Image[1..40]; [0] unused
    QLabel* PanelPausa = nullptr;
    QWidget* Panel2 = nullptr;
    // One player's group of the score panel. The controls' object names carry the player's
    // number: grbJg1, lblNmJg1, ..., lblJogador1, lblJogadas1, lblPtJg1, pgbJg1.
    struct PlacarJogador {
        QGroupBox* grbJg = nullptr;
        QLabel *lblNmJg = nullptr, *lblErrJg = nullptr, *lblPtoJg = nullptr;
        QLabel *lblJogador = nullptr, *lblJogadas = nullptr, *lblPtJg = nullptr;
        QProgressBar* pgbJg = nullptr;
    };
    PlacarJogador jogador1, jogador2;
    QGroupBox* grpTempo = nullptr;
    QLabel* lblTempo = nullptr;
    QLabel* lblSegundos = nullptr;
    QTimer* tmMarcaJogada = nullptr;
    QTimer* tmTempo = nullptr;

    // ---- Main menu mnPrincipal ----
    QMenu* mnJogo = nullptr;
    QAction *mnNovo = nullptr, *N1 = nullptr, *mnTipoJogo = nullptr, *mnMostraTodos = nullptr,
            *mnPausa = nullptr, *N5 = nullptr, *Preferncias1 = nullptr, *N3 = nullptr,
            *mnSair = nullptr;
    QMenu* mnedicoes = nullptr;
    QAction *mnescolher = nullptr, *Criar1 = nullptr;
    QAction* Sound1 = nullptr;
    QMenu* mnAjuda = nullptr;
    QAction* mnAjudaCartela = nullptr;

    // ---- Context menu of PnBaralho ----
    QMenu* PopupMenu1 = nullptr;
    QAction *mnNovo2 = nullptr, *N6 = nullptr, *mnescolher1 = nullptr, *mnTipodeJogo1 = nullptr,
            *mnMostraTodos1 = nullptr, *mnPausa1 = nullptr, *N7 = nullptr, *mnopcoes2 = nullptr,
            *N4 = nullptr, *mnSair1 = nullptr;

    plataforma::JanelaAjuda* janelaAjuda() const { return ajuda.get(); }

    // ---- Form events (each runs once; the Qt events call them) ----
    void FormCreate();
    void FormShow();
    void FormActivate();

    // ---- Handlers; those that may fail are entered through the Mensageiro ----
    void image1Click(plataforma::ImagemCarta* carta);
    void Image1KeyDown(plataforma::ImagemCarta* carta, int tecla);
    void FormKeyPress(QChar caractere);
    void tmMarcaJogadaTimer();
    void tmTempoTimer();
    void mnSairClick();
    void mnescolherClick(); // throws; the menu items enter it protected
    void mnTipoJogoClick();
    void mnopcoes2Click();
    void Preferncias1Click();
    void mnCriarClick();
    void Sound1Click();
    void mnAjudaCartelaClick();

    // The first card control of the panel whose tag is the cell; none for any other number.
    plataforma::ImagemCarta* Busca_Controle(int celula, QWidget* painel) const;

    // ---- VisaoCartela ----
    void carregaImagem(int celula, const QString& caminho) override;
    void carregaCapa(int celula) override;
    void defineVisivel(int celula, bool visivel) override;
    void tocaSom(const QString& caminho) override;
    bool somLigado() const override;
    void defineIntervaloMarcaJogada(int ms) override;
    void defineIntervaloTempo(int ms) override;
    void mensagem(const QString& texto, const QString& titulo) override;
    void escolheConjunto() override;
    void atualizaTela() override;

protected:
    bool event(QEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void showEvent(QShowEvent* evento) override;
    void changeEvent(QEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    bool focusNextPrevChild(bool proximo) override;

private:
    void montaJanela();
    void montaPlacar(QWidget* placar);
    void montaMenus();
    void defineLegendas();
    void preferencias();
    void retomaAtivacao();
    void moveFoco(plataforma::ImagemCarta* origem, bool proximo);
    plataforma::ImagemCarta* cartaNoTabuleiro(int inicio, bool proximo) const;
    static void defineIntervalo(QTimer* timer, int ms);

    plataforma::Mensageiro& mensageiro;
    plataforma::TocadorSom& tocador;
    // Made at the first Help command; a window of its own that lives as long as this one.
    std::unique_ptr<plataforma::JanelaAjuda> ajuda;
    QImage capa;
    // The last card picture read; the cards showing it share it.
    plataforma::LeitorBitmap bitmaps;
    bool montada = false;
    bool mostrada = false;
    bool ativada = false;
    bool saindoSemGravar = false;
};

} // namespace ludora
