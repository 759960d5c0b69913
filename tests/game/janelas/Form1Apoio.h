#pragma once

#include "game/janelas/UImporta.h"
#include "game/janelas/Uescolhe.h"
#include "game/janelas/Uopcoes.h"
#include "game/janelas/cartela.h"
#include "game/regras/Globais.h"
#include "platform/Bitmap.h"
#include "platform/Registro.h"
#include "tests/apoio/MensageiroTeste.h"
#include "tests/apoio/PastaTemporaria.h"
#include "tests/game/janelas/DialogosApoio.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <utility>

// Helpers of the main-window tests; each test file derives its own fixture from Form1Base.
namespace {

class TocadorFalso : public plataforma::TocadorSom {
public:
    QStringList tocados;
    void toca(const QString& caminho) override { tocados.append(caminho); }
};

// Counts the showings of a dialog and runs an action inside its modal loop at each one;
// the action must end the dialog.
class Observador : public QObject {
public:
    Observador(QWidget* dialogo, std::function<void()> fecha)
        : alvo(dialogo), acao(std::move(fecha)) {
        alvo->installEventFilter(this);
    }
    QWidget* alvo;
    int mostras = 0;
    std::function<void()> acao;

    bool eventFilter(QObject*, QEvent* evento) override {
        if (evento->type() == QEvent::Show && !evento->spontaneous()) {
            ++mostras;
            if (acao) {
                // As a user does, answer once the dialog has become the active window.
                QTimer::singleShot(0, this, [this] {
                    (void)QTest::qWaitForWindowActive(alvo, 2000);
                    acao();
                });
            }
        }
        return false;
    }
};

// A program folder with a tiny set in Ed/, a working folder for pairgame.ini, and the
// main window built over them. The dialogs are built only when a test asks for them.
class Form1Base : public ::testing::Test {
protected:
    apoio::PastaTemporaria programa;
    apoio::PastaTemporaria trabalho;
    QString pastaAnterior;
    apoio::MensageiroTeste mensageiro;
    TocadorFalso tocador;
    ludora::Globais g{20240611u};
    std::unique_ptr<ludora::TForm1> form;
    std::unique_ptr<ludora::TfrmEscolhe> escolhe;
    std::unique_ptr<ludora::TfrmOpcoes> opcoes;
    std::unique_ptr<ludora::TfrmImporta> importa;
    std::unique_ptr<Observador> noEscolhe, noOpcoes, noImporta;
    int encerramentos = 0;

    void SetUp() override {
        pastaAnterior = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(trabalho.caminho()));
        criaConjunto(QStringLiteral("Teste"), 20);
        gravaConfig(QStringLiteral("Teste"));
        g.PastaPrograma = programa.caminho() + QStringLiteral("/");
    }

    void TearDown() override {
        noImporta.reset();
        noOpcoes.reset();
        noEscolhe.reset();
        importa.reset();
        opcoes.reset();
        escolhe.reset();
        form.reset();
        QDir::setCurrent(pastaAnterior);
    }

    QString ini() const { return trabalho.em(QStringLiteral("pairgame.ini")); }

    // A set of `arquivos` small pictures (C00 the back), no sounds; Duplo follows the count.
    void criaConjunto(const QString& nome, int arquivos) {
        const QString pasta = QStringLiteral("Ed/") + nome;
        programa.criaPasta(QStringLiteral("Ed"));
        programa.criaPasta(pasta);
        for (int k = 0; k <= arquivos; ++k) {
            QImage figura(8, 8, QImage::Format_RGB32);
            figura.fill(QColor::fromHsv((k * 9) % 360, 200, 100 + k * 3));
            plataforma::gravaBitmap(
                figura, programa.em(pasta + QStringLiteral("/C%1.bmp").arg(k, 2, 10, QChar('0'))));
        }
        comum::TDadosConjunto dados;
        dados.Duplo = arquivos == 40 ? 1 : 0;
        programa.escreve(pasta + QStringLiteral("/Set.cfg"), dados.paraBytes());
    }

    void gravaConfig(const QString& conjunto, int somLigado = 1, int intervalo = 1000) {
        ludora::TConfig config;
        ludora::ConfigPadrao(config);
        config.NomeConjunto.define(conjunto);
        config.SomLigado = static_cast<uint8_t>(somLigado);
        config.Intervalo = intervalo;
        ludora::GravaConfig(config, ini());
    }

    ludora::TForm1& cria() {
        form = std::make_unique<ludora::TForm1>(g, mensageiro, tocador);
        form->encerraPrograma = [this] { ++encerramentos; };
        return *form;
    }

    void criaDialogos() {
        escolhe = std::make_unique<ludora::TfrmEscolhe>(g, form->cartela, mensageiro, form.get());
        opcoes = std::make_unique<ludora::TfrmOpcoes>(g, form->cartela, form.get());
        importa = std::make_unique<ludora::TfrmImporta>(g, mensageiro, form.get());
        form->defineDialogos(escolhe.get(), opcoes.get(), importa.get());
        // By default every dialog is closed as soon as it opens.
        noEscolhe = std::make_unique<Observador>(escolhe.get(), [this] { escolhe->reject(); });
        noOpcoes = std::make_unique<Observador>(opcoes.get(), [this] { opcoes->reject(); });
        noImporta =
            std::make_unique<Observador>(importa.get(), [this] { importa->cmdCancelarClick(); });
    }

    // Shows the window, runs its start-up steps and makes it the active window.
    void mostra() {
        form->show();
        form->FormActivate();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    // The window at the start of a game of the given type, clock running, no dialogs.
    ludora::TForm1& jogo(int tipo = 3) {
        cria();
        mostra();
        form->cartela.OkTipoJogo(tipo);
        return *form;
    }

    // The texts of the boxes shown so far, readable in a failure.
    std::string caixas() const {
        return mensageiro.textos().join(QStringLiteral(" | ")).toStdString();
    }

    QWidget* foco() const { return QApplication::focusWidget(); }

    // A key typed where the focus is, as a user types it.
    void tecla(int codigo, Qt::KeyboardModifiers modificadores = Qt::NoModifier) {
        // The offscreen platform may leave a dialog closed just before as the active
        // window; on a desktop the activation is back on the main window by then.
        QCoreApplication::processEvents();
        QWidget* ativa = QApplication::activeWindow();
        if (!QApplication::activeModalWidget() && (!ativa || !ativa->isVisible())) {
            QApplication::setActiveWindow(form.get());
        }
        QWidget* alvo = foco() ? foco() : form.get();
        QTest::keyClick(alvo, static_cast<Qt::Key>(codigo), modificadores);
    }

    int celulaComFoco() const {
        auto* carta = qobject_cast<plataforma::ImagemCarta*>(foco());
        return carta ? carta->tag() : 0;
    }

    // The other cell of the pair in a cell.
    int parDe(int celula) const {
        for (int n = 1; n <= 40; ++n) {
            if (n != celula && g.Tabuleiro.Cartas[n].Par == g.Tabuleiro.Cartas[celula].Par) {
                return n;
            }
        }
        return 0;
    }

    // Turns up two cells as the person and lets the flip-back tick run.
    void jogada(int a, int b) {
        form->cartela.Mostra_Carta(a);
        form->cartela.Mostra_Carta(b);
        form->tmMarcaJogadaTimer();
    }

    // Finds every pair but the one in `resta`, by the rules, as fast as possible.
    void achaTodosMenos(int resta) {
        const int outra = parDe(resta);
        for (int n = 1; n <= 40; ++n) {
            if (n == resta || n == outra || g.Tabuleiro.Cartas[n].Achada) {
                continue;
            }
            jogada(n, parDe(n));
        }
    }

    bool ambos(QAction* a, QAction* b, bool habilitado) const {
        return a->isEnabled() == habilitado && b->isEnabled() == habilitado;
    }
};

} // namespace
