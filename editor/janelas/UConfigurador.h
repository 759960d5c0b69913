#pragma once

#include "editor/janelas/Escolhas.h"
#include "editor/modelo/Paginas.h"
#include "editor/modelo/UGlobais.h"
#include "platform/janelas/ImagemCarta.h"
#include "platform/janelas/Mensageiro.h"
#include "platform/janelas/TocadorSom.h"

#include <QColor>
#include <QFont>
#include <QMainWindow>
#include <memory>

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QProgressBar;
class QToolButton;

namespace plataforma {
class JanelaAjuda;
}

namespace deckwright {

class TfrmCadastro;
class TfPropriedades;
class TfrmImportaArqs;
class TfrmImporta;
class TfrmErroImporta;

// The dialogs the editor window shows; created after it, once, and linked to it.
struct Dialogos {
    TfrmCadastro* frmCadastro = nullptr;
    TfPropriedades* fPropriedades = nullptr;
    TfrmImportaArqs* frmImportaArqs = nullptr;
    TfrmImporta* frmImporta = nullptr;
    TfrmErroImporta* frmErroImporta = nullptr;
};

// The editor window: two card slots at a time (a page), the tool buttons and the menu.
// Every handler runs inside the Mensageiro, so an error ends it in the error box.
class TfrmConfigurador : public QMainWindow, private ExibeCarga {
    Q_OBJECT
public:
    // Window creation: resets the card table and sets the sets folder from
    // globais.PastaPrograma (the running program's folder when it is empty).
    TfrmConfigurador(Globais& globais, plataforma::Mensageiro& mensageiro, Escolhas& escolhas,
                     plataforma::TocadorSom& tocador, QWidget* pai = nullptr);
    ~TfrmConfigurador() override;

    void defineDialogos(const Dialogos& dialogos);

    // Event handlers.
    void FormActivate();
    void DBImage1Enter(plataforma::ImagemCarta* imagem);
    void FormKeyDown(int tecla);
    void btnProximoClick();
    void btnAnteriorClick();
    void mnSairClick();
    void mnTopicosClick();
    void btnImagemClick();
    void btnSomClick();
    void btnTocarSomClick();
    void btnDuplicarClick();
    void btnCopiarClick();
    void btnColarClick();
    void btnTextoClick();
    void btnFonteClick();
    void mnNovoClick();
    void btnAbrirClick();
    void btnSalvarClick();
    void Propriedades1Click();
    void mnImportarClick();

    // Operations the commands share; these throw, the handlers above catch.
    void InicImages();
    void InibeControles();
    void HabilitaControles();
    void NovoConjunto();
    void ImportaConjunto();

    Pagina pagina() const;
    bool edicaoHabilitada() const;

    // The drawing font of a card image for text cards, kept for the run.
    struct FonteDesenho {
        QFont fonte;
        QColor cor;
    };
    const FonteDesenho& fonteDesenho(const plataforma::ImagemCarta* imagem) const;

    plataforma::ImagemCarta* ImagemAtual = nullptr;
    bool PrimeiraAtivacao = true;

    QLabel* Label2;
    QLabel* Label3;
    QFrame* Bevel1;
    plataforma::ImagemCarta* DBImage1;
    plataforma::ImagemCarta* DBImage2;
    QPlainTextEdit* memTexto;
    QFrame* Panel1;
    QProgressBar* Progresso;
    QLabel* lblProgresso;

    QToolButton* btnImagem;
    QToolButton* btnDuplicar;
    QToolButton* btnSom;
    QToolButton* btnTocarSom;
    QToolButton* btnTexto;
    QToolButton* btnFonte;
    QToolButton* btnAbrir;
    QToolButton* btnSalvar;
    QToolButton* btnCopiar;
    QToolButton* btnColar;
    QToolButton* btnAnterior;
    QToolButton* btnProximo;

    QMenuBar* mnConfig;
    QMenu* mnArquivo;
    QAction* mnNovo;
    QAction* mnAbrir;
    QAction* mnSalvar;
    QAction* mnImportar;
    QAction* Propriedades1;
    QAction* mnSair;
    QMenu* mnEditar;
    QMenu* mnImagem;
    QAction* mnInsImg;
    QAction* mnDupImg;
    QMenu* mnSom;
    QAction* mnInsSom;
    QAction* mnOuvSom;
    QMenu* mnTexto;
    QAction* mnInsTex;
    QAction* mnFonte;
    QAction* mnCopiar;
    QAction* mnColar;
    QAction* mnAvancar;
    QAction* mnRecuar;
    QMenu* mnAjuda;
    QAction* mnTopicos;

    // A window of its own that lives as long as this one.
    std::unique_ptr<plataforma::JanelaAjuda> janelaAjuda;

    // The font dialog's last confirmed font and colour.
    QFont dlFont;
    QColor corDlFont;

protected:
    bool event(QEvent* evento) override;
    void showEvent(QShowEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;

private:
    void criaControles();
    void criaMenu();
    void ligaComandos();
    QToolButton* criaBotao(const QString& glifo, const QString& dica, int x, int y);
    void defineImagemAtual(plataforma::ImagemCarta* imagem);
    void defineEdicao(bool ligada);
    void definePagina(Pagina nova);
    void posicionaLegendaProgresso();
    template <class F> void protege(F&& f) { mensageiro.protege(this, std::forward<F>(f)); }

    // ExibeCarga: the load's progress and error lines.
    void mostraProgresso(int maximo, const QString& legenda) override;
    void defineMaximo(int maximo) override;
    void definePosicao(int posicao) override;
    void escondeProgresso() override;
    void adicionaErro(const QString& linha) override;

    Globais& globais;
    plataforma::Mensageiro& mensageiro;
    Escolhas& escolhas;
    plataforma::TocadorSom& tocador;
    Dialogos dialogos;
    FonteDesenho fonte1;
    FonteDesenho fonte2;
    QList<QWidget*> controlesEdicao;
};

} // namespace deckwright
