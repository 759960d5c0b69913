/*
 * Tests how TfrmImporta lists the entries of the sets folder DirEd, preselects the current set and
 * shows each highlighted set's Set.cfg record in its fields. It also tests how the dialog decides
 * between Accepted and Rejected: OK accepts only a change of set, while Cancel or Escape always
 * rejects. The fixture starts with an empty Ed folder in a temporary folder. criaConjunto writes a
 * record into Ed/<name>/Set.cfg, clica highlights with a real mouse click, and erros counts only
 * error messages. Tests either show the dialog modelessly and click its buttons, or run it modally
 * through executa.
 */
#include "common/UConjunto.h"
#include "game/janelas/UImporta.h"
#include "tests/apoio/MensageiroTeste.h"
#include "tests/apoio/PastaTemporaria.h"
#include "tests/game/janelas/DialogosApoio.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace ludora;
using plataforma::Icone;

namespace {

class DialogoConjunto : public ::testing::Test {
protected:
    // DirEd ends with a slash, because the chosen folder is DirEd followed by the entry's name, as
    // RealcarUmaPastaSemSetCfgCriaUm checks.
    DialogoConjunto() : g(5), dialogo(g, mensageiro, nullptr) {
        pasta.criaPasta(QStringLiteral("Ed"));
        g.DirEd = pasta.em(QStringLiteral("Ed")) + QStringLiteral("/");
    }
    ~DialogoConjunto() override { dialogo.hide(); }

    // The record is 202 bytes. Byte 0 is 0 for an empty author, and byte 201 holds Duplo, which
    // the dialog shows as CheckBox1.
    void criaConjunto(const QString& nome, const QString& autor = QString(), uint8_t duplo = 0) {
        comum::TDadosConjunto dados;
        dados.Autor.define(autor);
        dados.Duplo = duplo;
        pasta.escreve(QStringLiteral("Ed/") + nome + QStringLiteral("/Set.cfg"), dados.paraBytes());
    }
    QString setCfg(const QString& nome) const {
        return pasta.em(QStringLiteral("Ed/") + nome + QStringLiteral("/Set.cfg"));
    }

    // Looks up an entry by its exact text. A missing entry records a failure and gives nullptr,
    // which callers check with ASSERT_NE.
    QListWidgetItem* entrada(const QString& texto) const {
        for (int i = 0; i < dialogo.lstImporta->count(); ++i) {
            if (dialogo.lstImporta->item(i)->text() == texto) {
                return dialogo.lstImporta->item(i);
            }
        }
        ADD_FAILURE() << "no entry " << texto.toStdString();
        return nullptr;
    }
    // Text of the first selected entry, or an empty string when nothing is selected.
    QString selecionada() const {
        const auto itens = dialogo.lstImporta->selectedItems();
        return itens.isEmpty() ? QString() : itens.first()->text();
    }
    // Highlights an entry with the mouse, as the user does.
    void clica(const QString& texto) {
        QListWidgetItem* item = entrada(texto);
        ASSERT_NE(item, nullptr);
        // The item is scrolled into view first, so the centre of its rectangle lies in the
        // viewport where the click lands.
        dialogo.lstImporta->scrollToItem(item);
        QTest::mouseClick(dialogo.lstImporta->viewport(), Qt::LeftButton, Qt::NoModifier,
                          dialogo.lstImporta->visualItemRect(item).center());
    }
    // Counts only messages with the error icon; the choose-a-set prompt uses no icon and is not
    // counted.
    int erros() const {
        int n = 0;
        for (const auto& p : mensageiro.pedidos) {
            n += p.icone == Icone::Erro ? 1 : 0;
        }
        return n;
    }
    int executa(const std::function<void()>& acao) {
        return dialogos_apoio::executaModal(dialogo, acao);
    }

    apoio::PastaTemporaria pasta;
    Globais g;
    apoio::MensageiroTeste mensageiro;
    TfrmImporta dialogo;
};

// Birds has a folder but no Set.cfg. Highlighting it fills the fields with defaults and writes a
// default record, which Cancel does not remove.
TEST_F(DialogoConjunto, RealcarUmaPastaSemSetCfgCriaUm) {
    criaConjunto(QStringLiteral("Animals"), QStringLiteral("Ann"), 1);
    pasta.criaPasta(QStringLiteral("Ed/Birds"));
    g.Config.NomeConjunto.define(QStringLiteral("Animals"));

    dialogo.show();
    // Showing raises Suspenso to 1 and preselects the current set with its author and Duplo.
    EXPECT_EQ(g.Suspenso, 1);
    EXPECT_EQ(selecionada(), QStringLiteral("Animals"));
    EXPECT_EQ(dialogo.txtNome->text(), QStringLiteral("Animals"));
    EXPECT_EQ(dialogo.txtAutor->text(), QStringLiteral("Ann"));
    EXPECT_TRUE(dialogo.CheckBox1->isChecked());
    EXPECT_FALSE(QFile::exists(setCfg(QStringLiteral("Birds"))));

    clica(QStringLiteral("Birds"));
    EXPECT_EQ(dialogo.txtNome->text(), QStringLiteral("Birds"));
    EXPECT_EQ(dialogo.txtAutor->text(), QString());
    EXPECT_FALSE(dialogo.CheckBox1->isChecked());
    EXPECT_EQ(g.DirConjuntoEscolhido, g.DirEd + QStringLiteral("Birds"));
    QByteArray criado = pasta.le(QStringLiteral("Ed/Birds/Set.cfg"));
    ASSERT_EQ(criado.size(), 202);
    EXPECT_EQ(criado.at(0), 0);   // empty author
    EXPECT_EQ(criado.at(201), 0); // a normal set

    dialogo.cmdCancelar->click();
    EXPECT_FALSE(dialogo.isVisible());
    EXPECT_EQ(dialogo.result(), QDialog::Rejected);
    // Cancel lowers Suspenso again and keeps the current set, though another entry was
    // highlighted.
    EXPECT_EQ(g.Suspenso, 0);
    EXPECT_EQ(g.Config.NomeConjunto.texto(), QStringLiteral("Animals"));
    EXPECT_TRUE(QFile::exists(setCfg(QStringLiteral("Birds"))));
    EXPECT_TRUE(mensageiro.pedidos.empty());
}

// The stored name differs from the folder only in case, yet the folder is still found. OK stores
// the folder's own spelling and returns Accepted, because the text changed.
TEST_F(DialogoConjunto, ConjuntoAtualAchadoSemDiferenciarMaiusculasEOkContaComoMudanca) {
    criaConjunto(QStringLiteral("Other"));
    criaConjunto(QStringLiteral("Tobbi with Sound"), QStringLiteral("T."));
    g.Config.NomeConjunto.define(QStringLiteral("TOBBI with sound"));

    int resultado = executa([&] {
        EXPECT_EQ(selecionada(), QStringLiteral("Tobbi with Sound"));
        EXPECT_EQ(dialogo.txtAutor->text(), QStringLiteral("T."));
        dialogo.cmdOK->click();
    });
    EXPECT_EQ(resultado, QDialog::Accepted);
    EXPECT_EQ(g.Config.NomeConjunto.texto(), QStringLiteral("Tobbi with Sound"));
}

TEST_F(DialogoConjunto, EscolherDeNovoOConjuntoAtualNaoEMudanca) {
    criaConjunto(QStringLiteral("Other"));
    criaConjunto(QStringLiteral("Tobbi"));
    g.Config.NomeConjunto.define(QStringLiteral("Tobbi"));

    int resultado = executa([&] {
        EXPECT_EQ(selecionada(), QStringLiteral("Tobbi"));
        QTest::keyClick(dialogo.lstImporta, Qt::Key_Return); // Enter presses OK
    });
    // Enter on the list presses OK, but choosing the same set gives Rejected and no message.
    EXPECT_EQ(resultado, QDialog::Rejected);
    EXPECT_EQ(g.Config.NomeConjunto.texto(), QStringLiteral("Tobbi"));
    EXPECT_TRUE(mensageiro.pedidos.empty());
}

// A missing Ed folder and an empty one both give an empty list. OK and the data group are then
// disabled, txtNome keeps its text, and Escape rejects without touching the current set.
TEST_F(DialogoConjunto, SemEntradasOkEOsDadosFicamDesligadosAteHaverEntradas) {
    for (bool pastaExiste : {false, true}) {
        if (!pastaExiste) {
            g.DirEd = pasta.em(QStringLiteral("Missing")) + QStringLiteral("/");
        } else {
            g.DirEd = pasta.em(QStringLiteral("Ed")) + QStringLiteral("/");
        }
        g.Config.NomeConjunto.define(QStringLiteral("Tobbi"));
        dialogo.txtNome->setText(QStringLiteral("kept"));

        dialogo.show();
        EXPECT_EQ(dialogo.lstImporta->count(), 0);
        EXPECT_FALSE(dialogo.cmdOK->isEnabled());
        EXPECT_FALSE(dialogo.grpDadosSet->isEnabled());
        EXPECT_EQ(dialogo.txtNome->text(), QStringLiteral("kept"));
        dialogo.cmdOKClick(); // as a double-click would
        EXPECT_TRUE(dialogo.isVisible());
        QTest::keyClick(dialogo.lstImporta, Qt::Key_Escape);
        EXPECT_FALSE(dialogo.isVisible());
        EXPECT_EQ(dialogo.result(), QDialog::Rejected);
        EXPECT_EQ(g.Config.NomeConjunto.texto(), QStringLiteral("Tobbi"));
    }

    // Once a set exists, the next showing enables OK and the data group again.
    criaConjunto(QStringLiteral("Tobbi"));
    dialogo.show();
    EXPECT_TRUE(dialogo.cmdOK->isEnabled());
    EXPECT_TRUE(dialogo.grpDadosSet->isEnabled());
    EXPECT_TRUE(mensageiro.pedidos.empty());
}

// A plain file is listed like a folder. Highlighting it gives one error titled with the
// application name, shows its name, clears the author, and leaves CheckBox1 and the file as they
// were. OK still accepts it as the set.
TEST_F(DialogoConjunto, UmArquivoComumEListadoEAceitoApesarDoErro) {
    criaConjunto(QStringLiteral("Animals"), QStringLiteral("Ann"), 1);
    pasta.escreve(QStringLiteral("Ed/notes.txt"), QByteArray("x"));
    g.Config.NomeConjunto.define(QStringLiteral("Animals"));

    dialogo.show();
    clica(QStringLiteral("notes.txt"));
    ASSERT_EQ(mensageiro.pedidos.size(), 1u);
    EXPECT_EQ(mensageiro.pedidos[0].icone, Icone::Erro);
    EXPECT_EQ(mensageiro.pedidos[0].titulo, QCoreApplication::applicationName());
    EXPECT_EQ(selecionada(), QStringLiteral("notes.txt"));
    EXPECT_EQ(dialogo.txtNome->text(), QStringLiteral("notes.txt"));
    EXPECT_EQ(dialogo.txtAutor->text(), QString());
    EXPECT_TRUE(dialogo.CheckBox1->isChecked()); // left as it was
    EXPECT_EQ(pasta.le(QStringLiteral("Ed/notes.txt")), QByteArray("x"));

    dialogo.cmdOK->click();
    EXPECT_FALSE(dialogo.isVisible());
    EXPECT_EQ(dialogo.result(), QDialog::Accepted);
    EXPECT_EQ(g.Config.NomeConjunto.texto(), QStringLiteral("notes.txt"));
}

TEST_F(DialogoConjunto, UmConjuntoAtualIlegivelAindaAbreParaEscolha) {
    criaConjunto(QStringLiteral("Animals"));
    // A 100-byte record is shorter than the 202 bytes of a set, so reading it at the showing gives
    // the one error.
    pasta.escreve(QStringLiteral("Ed/Broken/Set.cfg"), QByteArray(100, 'a')); // short record
    g.Config.NomeConjunto.define(QStringLiteral("Broken"));

    dialogo.show();
    EXPECT_EQ(erros(), 1);
    EXPECT_EQ(selecionada(), QStringLiteral("Broken"));
    EXPECT_TRUE(dialogo.cmdOK->isEnabled());
    EXPECT_TRUE(dialogo.grpDadosSet->isEnabled());
    clica(QStringLiteral("Animals"));
    dialogo.cmdOK->click();
    EXPECT_EQ(dialogo.result(), QDialog::Accepted);
    EXPECT_EQ(g.Config.NomeConjunto.texto(), QStringLiteral("Animals"));
    // Choosing another set leaves the unreadable record as it was.
    EXPECT_EQ(pasta.le(QStringLiteral("Ed/Broken/Set.cfg")), QByteArray(100, 'a'));
}

// A current set with no folder selects nothing. OK is enabled, but without a selection it does
// nothing and asks nothing, and the title bar's close rejects.
TEST_F(DialogoConjunto, ConjuntoAtualAusenteNaoSelecionaNadaEOkEsperaUmaEscolha) {
    criaConjunto(QStringLiteral("Animals"), QStringLiteral("Ann"));
    g.Config.NomeConjunto.define(QStringLiteral("Gone"));
    dialogo.txtNome->setText(QStringLiteral("kept"));

    dialogo.show();
    EXPECT_EQ(selecionada(), QString());
    EXPECT_EQ(dialogo.txtNome->text(), QStringLiteral("kept"));
    EXPECT_TRUE(dialogo.cmdOK->isEnabled());
    dialogo.cmdOK->click();
    EXPECT_TRUE(dialogo.isVisible());
    EXPECT_EQ(g.Config.NomeConjunto.texto(), QStringLiteral("Gone"));
    dialogo.close(); // the title bar's close
    EXPECT_FALSE(dialogo.isVisible());
    EXPECT_EQ(dialogo.result(), QDialog::Rejected);
    EXPECT_TRUE(mensageiro.pedidos.empty());
}

// A blank-named entry is refused at OK with a plain message. From then until the dialog is hidden,
// the title bar's close is refused with a message too, while Escape always closes. Each showing
// starts over, so close is allowed again.
TEST_F(DialogoConjunto, FecharERecusadoEnquantoNenhumConjuntoForNomeadoSalvoCancelar) {
    // On Linux a folder may be named by blanks alone; its name is blank once trimmed.
    criaConjunto(QStringLiteral(" "));
    g.Config.NomeConjunto.define(QString());

    dialogo.show();
    EXPECT_EQ(selecionada(), QStringLiteral(" "));
    EXPECT_EQ(erros(), 1); // the sets folder itself is not read as a set
    EXPECT_FALSE(QFile::exists(pasta.em(QStringLiteral("Ed/Set.cfg"))));
    mensageiro.limpa();

    dialogo.cmdOK->click();
    ASSERT_EQ(mensageiro.pedidos.size(), 1u);
    EXPECT_EQ(mensageiro.pedidos[0].texto, QStringLiteral("You need to choose a set of images!"));
    EXPECT_EQ(mensageiro.pedidos[0].titulo, QStringLiteral("Error"));
    EXPECT_EQ(mensageiro.pedidos[0].botoes, plataforma::Botoes::Ok);
    EXPECT_EQ(mensageiro.pedidos[0].icone, Icone::Nenhum);
    EXPECT_TRUE(dialogo.isVisible());
    // The refusal puts focus back on the list for a new choice.
    EXPECT_EQ(dialogo.focusWidget(), dialogo.lstImporta);
    EXPECT_EQ(g.Config.NomeConjunto.texto(), QString()); // a refused choice stores nothing

    dialogo.close(); // after OK the title bar's close is refused too
    EXPECT_TRUE(dialogo.isVisible());
    EXPECT_EQ(mensageiro.pedidos.size(), 2u);

    QTest::keyClick(dialogo.lstImporta, Qt::Key_Escape); // Cancel always leaves
    EXPECT_FALSE(dialogo.isVisible());
    EXPECT_EQ(dialogo.result(), QDialog::Rejected);
    EXPECT_EQ(mensageiro.pedidos.size(), 2u);

    dialogo.show(); // a fresh showing counts as cancelled until OK
    dialogo.close();
    EXPECT_FALSE(dialogo.isVisible());
    EXPECT_EQ(mensageiro.pedidos.size(), 3u); // only the data error of the showing
}

// A click and then a double-click on Birds reads its record and accepts it at once.
TEST_F(DialogoConjunto, CliqueDuploFazComoOk) {
    criaConjunto(QStringLiteral("Animals"));
    criaConjunto(QStringLiteral("Birds"), QStringLiteral("Bob"));
    g.Config.NomeConjunto.define(QStringLiteral("Animals"));

    int resultado = executa([&] {
        QListWidgetItem* item = entrada(QStringLiteral("Birds"));
        ASSERT_NE(item, nullptr);
        // What the window system delivers: a click, then the double-click.
        clica(item->text());
        QTest::mouseDClick(dialogo.lstImporta->viewport(), Qt::LeftButton, Qt::NoModifier,
                           dialogo.lstImporta->visualItemRect(item).center());
    });
    EXPECT_EQ(resultado, QDialog::Accepted);
    EXPECT_EQ(dialogo.txtAutor->text(), QStringLiteral("Bob"));
    EXPECT_EQ(g.Config.NomeConjunto.texto(), QStringLiteral("Birds"));
}

// The settings field holds 201 characters: a name of that length is stored whole and is the
// current set at the next showing (a longer one is refused, see NomesNoDialogo).
TEST_F(DialogoConjunto, EntradaDoTamanhoDoCampoEGuardadaInteiraEAchadaDeNovo) {
    // 201 characters, the length the settings field holds.
    const QString longo(201, QChar(u'L'));
    criaConjunto(QStringLiteral("Animals"));
    criaConjunto(longo, QStringLiteral("Lee"));
    g.Config.NomeConjunto.define(QStringLiteral("Animals"));

    dialogo.show();
    clica(longo);
    EXPECT_EQ(dialogo.txtNome->text(), longo);
    EXPECT_EQ(dialogo.txtAutor->text(), QStringLiteral("Lee"));
    dialogo.cmdOK->click();
    EXPECT_EQ(dialogo.result(), QDialog::Accepted);
    EXPECT_EQ(g.Config.NomeConjunto.texto(), longo);

    // At the next showing the long name is found and preselected, so OK again counts as no change.
    dialogo.show();
    EXPECT_EQ(selecionada(), longo);
    dialogo.cmdOK->click();
    EXPECT_EQ(dialogo.result(), QDialog::Rejected); // the same set: nothing changes
    EXPECT_EQ(erros(), 0);
}

} // namespace
