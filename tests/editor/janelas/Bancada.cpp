/*
 * Bench for the editor's windows. EditorTeste builds a temporary program folder, creates the
 * editor's windows with fake pickers, player and message boxes, and shows the main window. Each
 * command that opens a modal dialog is preceded by a queued Roteiro step; the application-wide
 * filter answers each dialog once it shows, and TearDown fails the test for any problem recorded
 * or any step left unused.
 */
#include "tests/editor/janelas/Bancada.h"

#include "editor/modelo/Branco.h"
#include "platform/Bitmap.h"
#include "tests/editor/modelo/Amostras.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace bancada {

bool Roteiro::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() != QEvent::Show) {
        return false;
    }
    auto* dialogo = qobject_cast<QDialog*>(objeto);
    if (dialogo == nullptr || !dialogo->isModal()) {
        return false;
    }
    QPointer<QDialog> alvo(dialogo);
    // The zero timer defers the step until the dialog's own exec loop is running. The QPointer
    // catches a dialog deleted in the meantime, and the dialog as context drops the call if it is
    // destroyed.
    QTimer::singleShot(0, dialogo, [this, alvo] {
        if (!alvo || !alvo->isVisible()) {
            return;
        }
        if (passos.empty()) {
            problemas.append(QStringLiteral("unexpected dialog ") + alvo->windowTitle());
        } else {
            auto acao = std::move(passos.front());
            passos.pop_front();
            acao(alvo);
            // A step that accepted or rejected the dialog leaves it hidden, so there is nothing
            // left to do.
            if (!alvo || !alvo->isVisible()) {
                return;
            }
            problemas.append(QStringLiteral("dialog left open ") + alvo->windowTitle());
        }
        // Hiding a modal dialog ends its exec loop, so the command under test returns instead of
        // hanging.
        alvo->hide();
    });
    return false;
}

void EditorTeste::SetUp() {
    programa.criaPasta(QStringLiteral("Ed"));
    g.PastaPrograma = programa.caminho() + QStringLiteral("/");
    // Installed on qApp so it sees the Show of every dialog, including those that commands create
    // later.
    qApp->installEventFilter(&roteiro);
    j = std::make_unique<deckwright::JanelasEditor>(g, mensageiro, escolhas, tocador);
    janela().show();
    ativa();
}

void EditorTeste::TearDown() {
    j.reset();
    qApp->removeEventFilter(&roteiro);
    EXPECT_TRUE(roteiro.problemas.isEmpty()) << roteiro.problemas.join(u'\n').toStdString();
    // A queued step that never ran means an expected dialog did not open.
    EXPECT_TRUE(roteiro.passos.empty()) << roteiro.passos.size() << " dialog steps not run";
}

QString EditorTeste::criaConjunto(const QString& nome, int duplo, int ate, int faltando) {
    QString pasta = QStringLiteral("Ed/") + nome;
    programa.criaPasta(pasta);
    for (int n = 0; n <= ate; ++n) {
        if (n != faltando) {
            // Names are C00, C01 and so on, two digits with zero padding; the default faltando of
            // -1 never matches, so no number is skipped.
            programa.escreve(QStringLiteral("%1/C%2.bmp").arg(pasta).arg(n, 2, 10, QChar(u'0')),
                             amostras::bitmap(cor(n)));
        }
    }
    if (duplo >= 0) {
        comum::TDadosConjunto dados;
        dados.Autor.define(QStringLiteral("autor de ") + nome);
        dados.Duplo = static_cast<uint8_t>(duplo);
        programa.escreve(pasta + QStringLiteral("/Set.cfg"), dados.paraBytes());
    }
    return programa.em(pasta);
}

void EditorTeste::novo(const QString& nome, const QString& autor) {
    // The step is queued before the command, because the command blocks inside the dialog's exec
    // until the step closes it.
    roteiro.passo([this, nome, autor](QDialog*) {
        j->frmCadastro.txtNome->setText(nome);
        j->frmCadastro.txtAutor->setText(autor);
        j->frmCadastro.cmdOK->click();
    });
    janela().mnNovoClick();
    ativa();
}

void EditorTeste::abre(const QString& entrada, bool comErros) {
    roteiro.passo([this, entrada](QDialog*) {
        QListWidget* lista = j->frmImporta.lstImporta;
        auto achados = lista->findItems(entrada, Qt::MatchExactly);
        // An ASSERT failure only returns from this step, so the dialog stays open and Roteiro
        // records it as left open.
        ASSERT_FALSE(achados.isEmpty()) << entrada.toStdString();
        lista->setCurrentItem(achados.first());
        j->frmImporta.cmdOK->click();
    });
    // An import with errors opens a second modal dialog after the first, which its own step
    // answers in order.
    if (comErros) {
        roteiro.passo([this](QDialog*) { j->frmErroImporta.btnOK->click(); });
    }
    janela().btnAbrirClick();
    ativa();
}

void EditorTeste::importa(const QString& pasta, bool duplo, bool comErros) {
    roteiro.passo([this, pasta, duplo](QDialog*) {
        j->frmImportaArqs.txtPath->setText(pasta);
        j->frmImportaArqs.Importa41->setChecked(duplo);
        j->frmImportaArqs.btnImportar->click();
    });
    if (comErros) {
        roteiro.passo([this](QDialog*) { j->frmErroImporta.btnOK->click(); });
    }
    janela().mnImportarClick();
    ativa();
}

void EditorTeste::ativa() {
    // As the window manager does when a dialog closes.
    janela().activateWindow();
    // qWaitFor runs the event loop until the window is active or the timeout passes.
    EXPECT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == &janela(); }));
}

void EditorTeste::proximas(int vezes) {
    for (int i = 0; i < vezes; ++i) {
        janela().btnProximoClick();
    }
}

void EditorTeste::tecla(int codigo, Qt::KeyboardModifiers mods) {
    QWidget* alvo = QApplication::focusWidget();
    if (alvo == nullptr || alvo->window() != &janela()) {
        alvo = &janela();
    }
    QTest::keyClick(alvo, static_cast<Qt::Key>(codigo), mods);
}

QImage EditorTeste::arquivo(const QString& caminho) {
    return rgb(plataforma::carregaBitmap(caminho));
}

bool EditorTeste::mostraBranco(const plataforma::ImagemCarta* imagem) const {
    // Both sides are converted to RGB32 so that equal pixels in different formats compare equal.
    return rgb(imagem->imagem()) == rgb(deckwright::BMPBRANCO());
}

} // namespace bancada
