/*
 * Tests the import-files dialog TfrmImportaArqs by showing it modally and driving its widgets from
 * a zero-delay timer inside the dialog's own event loop. Each test then checks the exec result and
 * the folder, author and double choice the dialog reports. A recording messenger and a queued
 * folder picker are passed to the dialog, so tests can check which messages it asked for and what
 * the picker was asked. The last test runs inside the editor window fixture and checks that
 * cancelling the dialog leaves the open set untouched.
 */
#include "editor/janelas/UImportaArqs.h"
#include "tests/apoio/MensageiroTeste.h"
#include "tests/editor/janelas/Bancada.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <deque>
#include <functional>
#include <gtest/gtest.h>

using deckwright::TfrmImportaArqs;

namespace {

// Compared character for character with the text the dialog asks the messenger to show, so any
// change to the dialog's wording must also change this string.
const QString MsgSemPasta =
    QStringLiteral("Você deve escolher um diretório para importar as imagens !");
const QString TituloPasta = QStringLiteral("Escolha um diretório");

// Answers the folder picker from a queue (a cancel when empty) and records its calls.
class EscolhasTeste : public deckwright::Escolhas {
public:
    // These tests drive only the folder picker, so the other pickers always answer empty or
    // nullopt.
    QString escolheBitmap(QWidget*) override { return {}; }
    QString escolheWave(QWidget*) override { return {}; }
    std::optional<QFont> escolheFonte(QWidget*, const QFont&, QColor&) override { return {}; }
    // Each call is recorded before answering, cancelled ones included, so a test can count every
    // opening of the picker. An empty queue yields an empty QString, which the dialog treats as a
    // cancel.
    QString escolhePasta(QWidget*, const QString& titulo, const QString& inicio) override {
        chamadas.push_back({titulo, inicio});
        if (pastas.empty()) {
            return {};
        }
        QString p = pastas.front();
        pastas.pop_front();
        return p;
    }
    std::deque<QString> pastas;
    std::vector<std::pair<QString, QString>> chamadas;
};

class ImportaArqs : public ::testing::Test {
protected:
    // Shows the dialog modally and runs the steps inside it; a dialog the steps leave open
    // is a failure and is hidden so the test ends.
    int executa(const std::function<void()>& passos) {
        // With the dialog as context, the lambda runs once exec has started its loop, so the steps
        // act on a shown modal dialog. Capturing by reference is sound because exec blocks until
        // the lambda has finished. Hiding a dialog left open makes exec return, so a faulty test
        // fails instead of hanging.
        QTimer::singleShot(0, &dialogo, [&] {
            passos();
            if (dialogo.isVisible()) {
                ADD_FAILURE() << "the dialog is still open";
                dialogo.hide();
            }
        });
        // Returns QDialog::Accepted or QDialog::Rejected, the code the dialog was closed with.
        return dialogo.exec();
    }

    const QString dirEd = QStringLiteral("/jogo/bin/Ed/");
    apoio::MensageiroTeste mensageiro;
    EscolhasTeste escolhas;
    // Members are built in declaration order and destroyed in reverse, so the folder, messenger
    // and picker exist before the dialog and outlive it.
    TfrmImportaArqs dialogo{dirEd, mensageiro, escolhas};
};

TEST_F(ImportaArqs, ImportarLogoTomaAPastaDosConjuntos) {
    // The path field starts with dirEd, so Import accepts at once with no message, an empty author
    // and the double box unchecked.
    const int resultado = executa([&] { dialogo.btnImportar->click(); });
    EXPECT_EQ(resultado, QDialog::Accepted);
    EXPECT_EQ(dialogo.pastaEscolhida(), dirEd);
    EXPECT_EQ(dialogo.autorEscolhido(), QString());
    EXPECT_FALSE(dialogo.duploEscolhido());
    EXPECT_TRUE(mensageiro.pedidos.empty());
}

TEST_F(ImportaArqs, PastaEmBrancoRecusadaEmTodoFechamentoAteCancelar) {
    int abertaAposRecusas = 0;
    const int resultado = executa([&] {
        // Blanks and a tab count as no folder. After the refusal, the focus returns to the path
        // field.
        dialogo.txtPath->setText(QStringLiteral("  \t "));
        dialogo.btnImportar->click();
        ASSERT_EQ(mensageiro.pedidos.size(), 1u);
        EXPECT_EQ(mensageiro.pedidos[0].texto, MsgSemPasta);
        EXPECT_EQ(mensageiro.pedidos[0].titulo, TituloPasta);
        EXPECT_EQ(mensageiro.pedidos[0].botoes, plataforma::Botoes::Ok);
        EXPECT_EQ(dialogo.focusWidget(), dialogo.txtPath);

        // A folder typed now counts only when Import takes it.
        dialogo.txtPath->setText(QStringLiteral("/dados"));
        // close() returns false because the close event is ignored. The second message shows that
        // a close after a refused Import checks again, and the newly typed "/dados" is not taken.
        EXPECT_FALSE(dialogo.close());
        EXPECT_EQ(mensageiro.pedidos.size(), 2u);
        abertaAposRecusas = dialogo.isVisible();

        // Cancel still closes without another message, which is why the count stays at 2
        // afterwards.
        dialogo.btnCancelar->click();
    });
    EXPECT_TRUE(abertaAposRecusas);
    EXPECT_EQ(resultado, QDialog::Rejected);
    EXPECT_EQ(mensageiro.pedidos.size(), 2u);
    EXPECT_EQ(dialogo.pastaEscolhida(), QString());
}

TEST_F(ImportaArqs, AutorCortadoEmDuzentosEPastaComoDigitada) {
    // 2 spaces, 250 x and 2 spaces make 254 characters. left(200) keeps the 2 leading spaces and
    // 198 x, so the author is cut without being trimmed.
    const QString autor = QStringLiteral("  ") + QString(250, u'x') + QStringLiteral("  ");
    const QString pasta = QStringLiteral(" /dados/Meu conjunto/ ");
    const int resultado = executa([&] {
        dialogo.txtPath->setText(pasta);
        dialogo.txtAutor->setText(autor);
        dialogo.Importa41->setChecked(true);
        dialogo.btnImportar->click();
    });
    EXPECT_EQ(resultado, QDialog::Accepted);
    // The folder comes back exactly as typed, with its outer spaces and trailing slash.
    EXPECT_EQ(dialogo.pastaEscolhida(), pasta);
    EXPECT_EQ(dialogo.autorEscolhido(), autor.left(200));
    EXPECT_TRUE(dialogo.autorEscolhido().startsWith(QStringLiteral("  x")));
    EXPECT_TRUE(dialogo.duploEscolhido());
}

TEST_F(ImportaArqs, ProcurarECancelarNaoDeixaResultado) {
    // Only one answer is queued, so the second Browse gets an empty string, as a cancel would.
    escolhas.pastas = {QStringLiteral("/outra/pasta")};
    const int resultado = executa([&] {
        dialogo.btnBrowse->click();
        EXPECT_EQ(dialogo.txtPath->text(), QStringLiteral("/outra/pasta"));
        dialogo.btnBrowse->click(); // the picker cancelled: the field keeps its text
        EXPECT_EQ(dialogo.txtPath->text(), QStringLiteral("/outra/pasta"));
        dialogo.btnCancelar->click();
    });
    EXPECT_EQ(resultado, QDialog::Rejected);
    ASSERT_EQ(escolhas.chamadas.size(), 2u);
    EXPECT_EQ(escolhas.chamadas[0].first, TituloPasta);
    // The picker opens at the sets folder dirEd under the same title as the blank-folder message.
    EXPECT_EQ(escolhas.chamadas[0].second, dirEd);
    EXPECT_EQ(dialogo.pastaEscolhida(), QString());
    EXPECT_TRUE(mensageiro.pedidos.empty());
}

TEST_F(ImportaArqs, FecharSemImportarCancelaSemPergunta) {
    // Without a refused Import before it, closing rejects and asks nothing, unlike the close in
    // the blank-folder test.
    EXPECT_EQ(executa([&] { dialogo.close(); }), QDialog::Rejected);
    EXPECT_TRUE(mensageiro.pedidos.empty());
}

// The dialog has no cancel button, so Escape is no way out of it: not before an Import, nor
// after a refused one, whichever control has the focus.
TEST_F(ImportaArqs, EscapeNaoFechaNemPergunta) {
    // The loop adds one count for each of the 4 controls and the refused Import adds a fifth,
    // hence the expected 5.
    int abertas = 0;
    const int resultado = executa([&] {
        for (QWidget* alvo : std::initializer_list<QWidget*>{
                 dialogo.txtPath, dialogo.txtAutor, dialogo.Importa41, dialogo.btnCancelar}) {
            alvo->setFocus();
            QTest::keyClick(alvo, Qt::Key_Escape);
            abertas += dialogo.isVisible();
        }
        // Clearing the path makes Import refuse with exactly one message, so the last Escape is
        // tried in the refused state.
        dialogo.txtPath->clear();
        dialogo.btnImportar->click();
        ASSERT_EQ(mensageiro.pedidos.size(), 1u);
        QTest::keyClick(dialogo.txtPath, Qt::Key_Escape);
        abertas += dialogo.isVisible();
        dialogo.btnCancelar->click();
    });
    EXPECT_EQ(abertas, 5);
    EXPECT_EQ(resultado, QDialog::Rejected);
    EXPECT_EQ(mensageiro.pedidos.size(), 1u);
    EXPECT_EQ(dialogo.pastaEscolhida(), QString());
}

TEST_F(ImportaArqs, EnterSoApertaOBotaoComFoco) {
    const int resultado = executa([&] {
        // Return in the path field and Enter in the author field do not trigger Import, since the
        // dialog stays open and asks nothing.
        QTest::keyClick(dialogo.txtPath, Qt::Key_Return);
        QTest::keyClick(dialogo.txtAutor, Qt::Key_Enter);
        EXPECT_TRUE(dialogo.isVisible());
        // Enter presses the button that has the focus.
        dialogo.btnCancelar->setFocus();
        QTest::keyClick(dialogo.btnCancelar, Qt::Key_Return);
    });
    EXPECT_EQ(resultado, QDialog::Rejected);
    EXPECT_TRUE(mensageiro.pedidos.empty());
}

TEST_F(ImportaArqs, SegundaExibicaoGuardaAutorEDuploEVoltaAPastaDosConjuntos) {
    // On the second showing the path goes back to dirEd, while the author and double box keep the
    // values from the accepted first showing.
    ASSERT_EQ(executa([&] {
                  dialogo.txtPath->setText(QStringLiteral("/dados/a"));
                  dialogo.txtAutor->setText(QStringLiteral("Ana"));
                  dialogo.Importa41->setChecked(true);
                  dialogo.btnImportar->click();
              }),
              QDialog::Accepted);

    const int resultado = executa([&] {
        EXPECT_EQ(dialogo.txtPath->text(), dirEd);
        EXPECT_EQ(dialogo.txtAutor->text(), QStringLiteral("Ana"));
        EXPECT_TRUE(dialogo.Importa41->isChecked());
        // The second showing starts with CanceladoImportar true even though the first showing
        // ended accepted.
        EXPECT_TRUE(dialogo.CanceladoImportar);
        dialogo.close();
    });
    EXPECT_EQ(resultado, QDialog::Rejected);
    EXPECT_EQ(dialogo.pastaEscolhida(), QString());
    EXPECT_TRUE(mensageiro.pedidos.empty());
}

// In the editor window: a folder picked, then Cancel, leaves the set on screen current.
class ImportaNaJanela : public bancada::EditorTeste {};

TEST_F(ImportaNaJanela, ProcurarECancelarDeixaOConjuntoAtual) {
    criaConjunto(QStringLiteral("A"), 0, 20);
    abre(QStringLiteral("A"));
    const QString dirA = g.DirConjunto;
    // Set A's Set.cfg bytes are read before the dialog opens, so the save below must write them
    // back unchanged.
    const QByteArray cfgA = programa.le(QStringLiteral("Ed/A/Set.cfg"));
    // Here escolhas is the fixture's picker, whose pasta is the folder of set B created on disk.
    // The step expects Browse to put that folder in the path field.
    escolhas.pasta = criaConjunto(QStringLiteral("B"), -1, 40);
    roteiro.passo([this](QDialog*) {
        // The step drives the import dialog that mnImportarClick opens and ends it with Cancel
        // after changing every field.
        TfrmImportaArqs& d = j->frmImportaArqs;
        d.btnBrowse->click();
        ASSERT_EQ(d.txtPath->text(), escolhas.pasta);
        d.txtAutor->setText(QStringLiteral("outro"));
        d.Importa41->setChecked(true);
        d.btnCancelar->click();
    });
    janela().mnImportarClick();
    ativa();

    EXPECT_EQ(g.DirConjunto, dirA);
    EXPECT_EQ(g.DadosConjunto.Autor.texto(), QStringLiteral("autor de A"));
    EXPECT_EQ(g.DadosConjunto.Duplo, 0);
    EXPECT_TRUE(janela().edicaoHabilitada());
    janela().btnSalvarClick();
    EXPECT_EQ(programa.le(QStringLiteral("Ed/A/Set.cfg")), cfgA);
    // Set B's folder gets no Set.cfg, so the save wrote only to set A.
    EXPECT_FALSE(QFileInfo::exists(escolhas.pasta + QStringLiteral("/Set.cfg")));
    EXPECT_TRUE(mensageiro.pedidos.empty());
}

} // namespace
