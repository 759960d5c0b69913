#pragma once

#include "editor/janelas/Escolhas.h"
#include "editor/janelas/JanelasEditor.h"
#include "editor/modelo/UGlobais.h"
#include "platform/janelas/TocadorSom.h"
#include "tests/apoio/MensageiroTeste.h"
#include "tests/apoio/PastaTemporaria.h"

#include <QDialog>
#include <QImage>
#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace bancada {

// Pickers that answer what the test put in them; empty means cancelled.
struct EscolhasFalsas : deckwright::Escolhas {
    QString escolheBitmap(QWidget*) override { return bitmap; }
    QString escolheWave(QWidget*) override { return wave; }
    std::optional<QFont> escolheFonte(QWidget*, const QFont& inicial, QColor& cor) override {
        iniciais.append(inicial);
        if (fonte) {
            cor = corEscolhida;
        }
        return fonte;
    }
    QString escolhePasta(QWidget*, const QString&, const QString&) override { return pasta; }

    QString bitmap;
    QString wave;
    std::optional<QFont> fonte;
    QColor corEscolhida;
    QString pasta;
    QList<QFont> iniciais;
};

struct TocadorFalso : plataforma::TocadorSom {
    void toca(const QString& caminho) override { tocados.append(caminho); }
    QStringList tocados;
};

// Answers the modal dialogs in the order they open: each step runs once the dialog's own
// event loop is running. A dialog left open by its step, or one without a step, is closed
// and counted, so a faulty test fails instead of hanging.
class Roteiro : public QObject {
public:
    void passo(std::function<void(QDialog*)> acao) { passos.push_back(std::move(acao)); }
    bool eventFilter(QObject* objeto, QEvent* evento) override;

    std::deque<std::function<void(QDialog*)>> passos;
    QStringList problemas;
};

// A program folder with its sets folder "Ed", all the editor's windows created in order
// and the editor window shown and active.
class EditorTeste : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    deckwright::TfrmConfigurador& janela() { return j->frmConfigurador; }

    // A set folder in Ed with pictures of file numbers 0..ate (one colour each: cor(n)),
    // and a Set.cfg unless duplo is negative.
    QString criaConjunto(const QString& nome, int duplo, int ate, int faltando = -1);
    static QColor cor(int n) { return QColor::fromHsv((n * 37) % 360, 200, 230); }

    // The commands with their dialogs answered.
    void novo(const QString& nome, const QString& autor = QString());
    void abre(const QString& entrada, bool comErros = false);
    void importa(const QString& pasta, bool duplo, bool comErros = false);

    // Makes the editor window active again after a dialog.
    void ativa();
    void proximas(int vezes);
    // Sends a key where the editor window would receive it first.
    void tecla(int codigo, Qt::KeyboardModifiers mods = Qt::NoModifier);

    QString ed(const QString& nome = QString()) const { return g.DirEd + nome; }
    static QImage rgb(const QImage& imagem) { return imagem.convertToFormat(QImage::Format_RGB32); }
    static QImage arquivo(const QString& caminho);
    bool mostraBranco(const plataforma::ImagemCarta* imagem) const;
    QString imagemSlot(int i) const { return g.ConjuntoEditado.Elementos[i].Imagem; }
    QString somSlot(int i) const { return g.ConjuntoEditado.Elementos[i].Som; }

    apoio::PastaTemporaria programa;
    apoio::PastaTemporaria fora; // pictures and sounds to insert
    deckwright::Globais g;
    apoio::MensageiroTeste mensageiro;
    EscolhasFalsas escolhas;
    TocadorFalso tocador;
    Roteiro roteiro;
    std::unique_ptr<deckwright::JanelasEditor> j;
};

} // namespace bancada
