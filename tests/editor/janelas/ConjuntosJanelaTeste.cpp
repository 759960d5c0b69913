/*
 * Exercises the editor window's set commands: New, Open, Properties, Save and Import, and how
 * Enter and Escape act in their dialogs. A test queues a callback with roteiro.passo, which runs
 * while the next modal dialog is open, then calls the slot that shows that dialog. The checks read
 * g (the set's folder, data and the path of a folder that failed), the entries under Ed, and the
 * messages in mensageiro. Many cases cover a New whose folder could not be made. After that the
 * set has no folder, and every write must report an error and touch nothing until the next Open.
 */
#include "editor/modelo/uRecursos.h"
#include "tests/editor/janelas/Bancada.h"
#include "tests/editor/modelo/Amostras.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <functional>

namespace {

using bancada::EditorTeste;
namespace rec = deckwright::uRecursos;

// Adds a way to submit a name the New dialog must refuse and then decide how the still-open dialog
// ends.
class NovoConjunto : public EditorTeste {
protected:
    // Types the name, presses OK, and hands the dialog to `depois` while it is still open.
    void recusado(const QString& nome, const std::function<void()>& depois) {
        // OK must leave the dialog open with both fields as typed. Only then does depois end it,
        // with a second OK, Cancel or Escape.
        roteiro.passo([this, nome, depois](QDialog* d) {
            j->frmCadastro.txtNome->setText(nome);
            j->frmCadastro.txtAutor->setText(QStringLiteral("Autor"));
            j->frmCadastro.cmdOK->click();
            EXPECT_TRUE(d->isVisible()) << nome.toStdString();
            EXPECT_EQ(j->frmCadastro.txtNome->text(), nome);
            EXPECT_EQ(j->frmCadastro.txtAutor->text(), QStringLiteral("Autor"));
            depois();
        });
        janela().mnNovoClick();
        ativa();
    }
    // Cancel ends the dialog without creating a set.
    void cancela() { j->frmCadastro.cmdCancelar->click(); }
};

TEST_F(NovoConjunto, ComoPrimeiroComandoCriaAPastaEHabilitaAEdicao) {
    // Whitespace around name and author is trimmed: the folder is "Meu set" and the author is
    // "Ana".
    novo(QStringLiteral(" \t Meu set \n"), QStringLiteral("  Ana  "));

    EXPECT_TRUE(QFileInfo(ed(QStringLiteral("Meu set"))).isDir());
    EXPECT_EQ(g.DirConjunto, ed(QStringLiteral("Meu set/")));
    EXPECT_EQ(g.DadosConjunto.Autor.texto(), QStringLiteral("Ana"));
    // New starts a set as double (Duplo 1).
    EXPECT_EQ(g.DadosConjunto.Duplo, 1);
    auto& w = janela();
    EXPECT_TRUE(w.edicaoHabilitada());
    EXPECT_TRUE(w.mnSalvar->isEnabled());
    EXPECT_EQ(w.pagina(), deckwright::PaginaBaralho);
    // A new set opens on the deck page with the right card current and blank.
    EXPECT_EQ(w.ImagemAtual, w.DBImage2);
    EXPECT_TRUE(mostraBranco(w.DBImage2));
    // Nothing but the folder: Set.cfg comes with Save.
    EXPECT_TRUE(QDir(ed(QStringLiteral("Meu set"))).isEmpty());
    EXPECT_TRUE(mensageiro.pedidos.empty());

    w.btnSalvarClick();
    QByteArray bytes = programa.le(QStringLiteral("Ed/Meu set/Set.cfg"));
    // Save writes the 202-byte Set.cfg, and reading it back gives the trimmed author and the flag.
    ASSERT_EQ(bytes.size(), 202);
    comum::TDadosConjunto lido;
    lido.deBytes(bytes);
    EXPECT_EQ(lido.Autor.texto(), QStringLiteral("Ana"));
    EXPECT_EQ(lido.Duplo, 1);
}

TEST_F(NovoConjunto, RecusaNomesEmBrancoEExistentesEVerificaDeNovoNoProximoOK) {
    programa.criaPasta(QStringLiteral("Ed/Animais"));
    // "arquivo" is a plain file, so the clash check counts any entry, not only folders.
    programa.escreve(QStringLiteral("Ed/arquivo"), "x");
    struct Caso {
        QString nome;
        QString texto;
    };
    for (const Caso& caso :
         {Caso{QStringLiteral("   "), rec::NomeVazio}, Caso{QStringLiteral("\t\n"), rec::NomeVazio},
          Caso{QStringLiteral(" Animais "), rec::NomeExistente},
          Caso{QStringLiteral("arquivo"), rec::NomeExistente}}) {
        mensageiro.limpa();
        recusado(caso.nome, [this] {
            // A second OK with a free name runs every test again and is accepted.
            j->frmCadastro.txtNome->setText(QStringLiteral("Livre"));
            j->frmCadastro.cmdOK->click();
        });
        ASSERT_EQ(mensageiro.pedidos.size(), 1u) << caso.nome.toStdString();
        EXPECT_EQ(mensageiro.pedidos[0].texto, caso.texto);
        EXPECT_EQ(mensageiro.pedidos[0].titulo, rec::TituloNomeVazio);
        // The second OK created Livre. It is removed so the next case starts from the same folder.
        EXPECT_TRUE(QFileInfo(ed(QStringLiteral("Livre"))).isDir());
        QDir(ed(QStringLiteral("Livre"))).removeRecursively();
    }
}

TEST_F(NovoConjunto, OKRecusadoECancelarMantemAtualOConjuntoAberto) {
    criaConjunto(QStringLiteral("A"), 0, 20);
    abre(QStringLiteral("A"));
    const QString antes = g.DirConjunto;

    recusado(QStringLiteral("A"), [this] {
        // Closing through the window frame is refused as well until Cancel.
        j->frmCadastro.close();
        EXPECT_TRUE(j->frmCadastro.isVisible());
        cancela();
    });

    // The open set A is untouched: its folder, its author, its editing state, and the Set.cfg
    // written by the next Save.
    EXPECT_EQ(g.DirConjunto, antes);
    EXPECT_EQ(g.DadosConjunto.Autor.texto(), QStringLiteral("autor de A"));
    EXPECT_TRUE(janela().edicaoHabilitada());
    janela().btnSalvarClick();
    comum::TDadosConjunto lido;
    lido.deBytes(programa.le(QStringLiteral("Ed/A/Set.cfg")));
    EXPECT_EQ(lido.Autor.texto(), QStringLiteral("autor de A"));
    EXPECT_EQ(lido.Duplo, 0);
}

TEST_F(NovoConjunto, OKRecusadoEEscapeFechaComoCancelar) {
    criaConjunto(QStringLiteral("A"), 0, 20);
    abre(QStringLiteral("A"));
    const QString antes = g.DirConjunto;
    recusado(QStringLiteral("A"),
             [this] { QTest::keyClick(j->frmCadastro.txtNome, Qt::Key_Escape); });
    EXPECT_FALSE(j->frmCadastro.isVisible());
    EXPECT_EQ(g.DirConjunto, antes);
}

TEST_F(NovoConjunto, PastaQueNaoPodeSerCriadaDesligaAEdicao) {
    // Without Ed, the set's folder cannot be made.
    QDir(ed()).removeRecursively();
    novo(QStringLiteral("Sem pasta"));

    ASSERT_EQ(mensageiro.pedidos.size(), 1u);
    EXPECT_EQ(mensageiro.pedidos[0].texto, rec::ConjuntoNaoCriado);
    EXPECT_EQ(mensageiro.pedidos[0].titulo, rec::Erro);
    // This error carries no icon, unlike the write errors elsewhere.
    EXPECT_EQ(mensageiro.pedidos[0].icone, plataforma::Icone::Nenhum);
    EXPECT_FALSE(QFileInfo::exists(ed()));
    EXPECT_TRUE(g.DirConjunto.isEmpty());
    // The failed path is kept in PastaNaoCriada, while DirConjunto is emptied and editing is
    // switched off.
    EXPECT_EQ(g.PastaNaoCriada, ed(QStringLiteral("Sem pasta/")));
    EXPECT_EQ(g.DadosConjunto.Duplo, 1);
    EXPECT_FALSE(janela().edicaoHabilitada());
}

// The creation of the folder would meet these entries as it meets a visible folder.
TEST_F(NovoConjunto, EntradaOcultaOuVinculoParaNadaComEsseNomeERecusada) {
    criaConjunto(QStringLiteral(".oculto"), 1, 0);
    const QByteArray setCfg = programa.le(QStringLiteral("Ed/.oculto/Set.cfg"));
    programa.escreve(QStringLiteral("Ed/.arquivo"), "x");
    // A symlink to a missing target still takes up the name "quebrado".
    ASSERT_TRUE(QFile::link(QStringLiteral("nada"), ed(QStringLiteral("quebrado"))));
    for (const QString& nome :
         {QStringLiteral(".oculto"), QStringLiteral(".arquivo"), QStringLiteral("quebrado")}) {
        mensageiro.limpa();
        recusado(nome, [this] { cancela(); });
        ASSERT_EQ(mensageiro.pedidos.size(), 1u) << nome.toStdString();
        EXPECT_EQ(mensageiro.pedidos[0].texto, rec::NomeExistente);
        EXPECT_EQ(mensageiro.pedidos[0].titulo, rec::TituloNomeExistente);
    }
    EXPECT_TRUE(g.DirConjunto.isEmpty());
    // The refused names leave the hidden set's Set.cfg unchanged.
    EXPECT_EQ(programa.le(QStringLiteral("Ed/.oculto/Set.cfg")), setCfg);
}

// Whatever keeps the folder from being made (here another set's folder that appears between
// the name check and the creation), the set has no folder until the next New, Open or
// Import: neither Properties nor Paste writes into what lies at its path.
TEST_F(NovoConjunto, ConjuntoCujaPastaNaoFoiCriadaNaoGravaEmLugarNenhumENomeiaAPasta) {
    criaConjunto(QStringLiteral("A"), 1, 40);
    abre(QStringLiteral("A"));
    janela().btnCopiarClick(); // the deck's picture, C00.bmp of A
    roteiro.passo([this](QDialog*) {
        j->frmCadastro.txtNome->setText(QStringLiteral("Tarde"));
        j->frmCadastro.cmdOK->click();
        // Tarde is created after OK has checked the name, so the creation that follows meets a set
        // that is already there.
        criaConjunto(QStringLiteral("Tarde"), 0, -1);
    });
    janela().mnNovoClick();
    ativa();
    const QString pasta = ed(QStringLiteral("Tarde/"));
    const QByteArray setCfg = programa.le(QStringLiteral("Ed/Tarde/Set.cfg"));
    ASSERT_EQ(mensageiro.pedidos.size(), 1u);
    EXPECT_EQ(mensageiro.pedidos[0].texto, rec::ConjuntoNaoCriado);
    EXPECT_TRUE(g.DirConjunto.isEmpty());
    EXPECT_FALSE(janela().edicaoHabilitada());

    struct Caso {
        const char* comando;
        std::function<void()> roda;
        QString naoGravado;
    };
    // The commands that could write into Tarde, each paired with the text its error must contain.
    const Caso casos[] = {
        {"Properties",
         [this] {
             roteiro.passo([this](QDialog*) { j->fPropriedades.BitBtn1->click(); });
             janela().Propriedades1Click();
         },
         QStringLiteral("Set.cfg was not written")},
        {"Save", [this] { janela().btnSalvarClick(); }, QStringLiteral("Set.cfg was not written")},
        {"Paste", [this] { janela().btnColarClick(); }, QStringLiteral("the card was not written")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.comando);
        mensageiro.limpa();
        c.roda();
        ASSERT_EQ(mensageiro.pedidos.size(), 1u);
        const QString texto = mensageiro.pedidos[0].texto;
        EXPECT_EQ(mensageiro.pedidos[0].icone, plataforma::Icone::Erro);
        // Each error names the folder that was not created.
        EXPECT_TRUE(texto.contains(QStringLiteral("\"%1\" was not created").arg(pasta)))
            << texto.toStdString();
        EXPECT_TRUE(texto.contains(c.naoGravado)) << texto.toStdString();
        // Tarde still holds only its own Set.cfg, so none of these commands wrote into the other
        // set's folder.
        EXPECT_EQ(QDir(pasta).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{QStringLiteral("Set.cfg")});
        EXPECT_EQ(programa.le(QStringLiteral("Ed/Tarde/Set.cfg")), setCfg);
    }

    // The next Open makes a set current again.
    abre(QStringLiteral("A"));
    mensageiro.limpa();
    janela().btnSalvarClick();
    EXPECT_TRUE(mensageiro.pedidos.empty());
    // Open clears the record of the folder that was not made.
    EXPECT_TRUE(g.PastaNaoCriada.isEmpty());
}

TEST_F(NovoConjunto, NomeQueSaiDaPastaDosConjuntosNuncaECriadoNemGravado) {
    criaConjunto(QStringLiteral("A"), 1, 40);
    abre(QStringLiteral("A"));
    janela().btnCopiarClick(); // the deck's picture, C00.bmp of A
    // A snapshot of the program folder, hidden entries included, taken so that no write outside Ed
    // goes unseen.
    const QStringList antes = QDir(programa.caminho()).entryList(QDir::AllEntries | QDir::Hidden);

    for (const QString& nome :
         {QStringLiteral(".."), QStringLiteral("."), QStringLiteral("x/../../fora")}) {
        mensageiro.limpa();
        novo(nome);
        ASSERT_EQ(mensageiro.pedidos.size(), 1u) << nome.toStdString();
        EXPECT_EQ(mensageiro.pedidos[0].texto, rec::ConjuntoNaoCriado);
        EXPECT_FALSE(janela().edicaoHabilitada());

        // Paste is still available, and writes nowhere.
        mensageiro.limpa();
        janela().btnColarClick();
        EXPECT_EQ(mensageiro.pedidos.size(), 1u);
        EXPECT_EQ(QDir(programa.caminho()).entryList(QDir::AllEntries | QDir::Hidden), antes);
        // Paste must not write the deck picture into Ed itself, nor begin the path "x".
        EXPECT_FALSE(QFileInfo::exists(ed(QStringLiteral("C00.bmp"))));
        EXPECT_FALSE(QFileInfo::exists(ed(QStringLiteral("x"))));
    }
}

class AbreConjunto : public EditorTeste {};

TEST_F(AbreConjunto, PastaDosConjuntosVaziaDeixaSoCancelar) {
    roteiro.passo([this](QDialog* d) {
        auto& dlg = j->frmImporta;
        EXPECT_EQ(dlg.lstImporta->count(), 0);
        EXPECT_FALSE(dlg.cmdOK->isEnabled());
        // Enter does nothing where the focus starts, nor on the list. Active as on a
        // desktop, where the focus goes to the first control that takes it.
        QApplication::setActiveWindow(d);
        // With no sets, focus starts on Cancel, the first control that can take it while OK is
        // disabled.
        QWidget* foco = QApplication::focusWidget();
        ASSERT_NE(foco, nullptr);
        EXPECT_EQ(foco, dlg.cmdCancelar);
        QTest::keyClick(foco, Qt::Key_Return);
        QTest::keyClick(foco, Qt::Key_Enter);
        EXPECT_TRUE(d->isVisible());
        QTest::keyClick(dlg.lstImporta, Qt::Key_Return);
        // OK is disabled, so clicking it keeps the dialog open.
        dlg.cmdOK->click();
        EXPECT_TRUE(d->isVisible());
        dlg.cmdCancelar->click();
    });
    janela().btnAbrirClick();
    EXPECT_TRUE(g.DirConjunto.isEmpty());
    EXPECT_FALSE(janela().edicaoHabilitada());
    EXPECT_TRUE(mensageiro.pedidos.empty());
}

TEST_F(AbreConjunto, SegundoConjuntoNaoMostraNenhumaFiguraDoPrimeiro) {
    criaConjunto(QStringLiteral("A"), 0, 20);
    criaConjunto(QStringLiteral("B"), 0, 20, 0);
    abre(QStringLiteral("A"));
    EXPECT_EQ(rgb(janela().DBImage2->imagem()), arquivo(ed(QStringLiteral("A/C00.bmp"))));

    // B has no C00, so its deck card must show blank rather than A's picture.
    abre(QStringLiteral("B"), true);

    EXPECT_EQ(g.DirConjunto, ed(QStringLiteral("B/")));
    EXPECT_TRUE(mostraBranco(janela().DBImage2));
    EXPECT_TRUE(imagemSlot(0).isEmpty());
    EXPECT_TRUE(janela().edicaoHabilitada());
    // Open keeps the list: the blank first line, then B's missing picture.
    EXPECT_EQ(
        j->frmErroImporta.linhas(),
        (QStringList{QString(), QStringLiteral("O arquivo ") + ed(QStringLiteral("B/C00.bmp")) +
                                    QStringLiteral("   não existe.")}));
    EXPECT_FALSE(janela().Progresso->isVisible());
    EXPECT_FALSE(janela().lblProgresso->isVisible());
}

TEST_F(AbreConjunto, ConjuntoSemSetCfgAbreComoNormalEGanhaUmPadrao) {
    criaConjunto(QStringLiteral("Sem cfg"), -1, 20);
    novo(QStringLiteral("Outro"), QStringLiteral("Ana")); // Duplo 1 in memory
    // Properties shows Double ticked for the in-memory Duplo 1. BitBtn2 closes the dialog without
    // change.
    roteiro.passo([this](QDialog*) {
        EXPECT_TRUE(j->fPropriedades.CheckBox1->isChecked());
        j->fPropriedades.BitBtn2->click();
    });
    janela().Propriedades1Click();

    abre(QStringLiteral("Sem cfg"));

    // With no Set.cfg the set opens as normal (Duplo 0), and Open writes a 202-byte default.
    EXPECT_EQ(g.DadosConjunto.Duplo, 0);
    EXPECT_EQ(programa.le(QStringLiteral("Ed/Sem cfg/Set.cfg")).size(), 202);
    // In a normal set, slot 3 is on the page with slots 3 and 4, so its file is pair 02.
    EXPECT_EQ(imagemSlot(3), ed(QStringLiteral("Sem cfg/C02.bmp")));
    roteiro.passo([this](QDialog*) {
        EXPECT_FALSE(j->fPropriedades.CheckBox1->isChecked());
        EXPECT_TRUE(j->fPropriedades.Edit1->text().isEmpty());
        j->fPropriedades.BitBtn2->click();
    });
    janela().Propriedades1Click();
}

TEST_F(AbreConjunto, EntradaCujoSetCfgFalhaDeixaAtualOConjuntoNaTela) {
    criaConjunto(QStringLiteral("A"), 1, 40);
    programa.escreve(QStringLiteral("Ed/um arquivo"), "x");
    programa.criaPasta(QStringLiteral("Ed/Curto"));
    // Twenty zero bytes, too short to read as a Set.cfg.
    programa.escreve(QStringLiteral("Ed/Curto/Set.cfg"), QByteArray(20, '\0'));
    abre(QStringLiteral("A"));
    janela().btnProximoClick();

    for (const QString& entrada : {QStringLiteral("um arquivo"), QStringLiteral("Curto")}) {
        mensageiro.limpa();
        abre(entrada);
        ASSERT_EQ(mensageiro.pedidos.size(), 1u);
        EXPECT_EQ(mensageiro.pedidos[0].icone, plataforma::Icone::Erro);
        EXPECT_EQ(g.DirConjunto, ed(QStringLiteral("A/")));
        EXPECT_EQ(g.DadosConjunto.Duplo, 1);
        // The view stays on the page with slots 1 and 2 of A.
        EXPECT_EQ(janela().pagina(), (deckwright::Pagina{1, 2}));
        EXPECT_EQ(imagemSlot(1), ed(QStringLiteral("A/C01.bmp")));
    }
    // Save still writes the set on screen.
    g.DadosConjunto.Autor.define(QStringLiteral("depois"));
    janela().btnSalvarClick();
    // Save writes A, the set still shown, and leaves Curto's short file as it was.
    EXPECT_EQ(programa.le(QStringLiteral("Ed/Curto/Set.cfg")), QByteArray(20, '\0'));
    comum::TDadosConjunto lido;
    lido.deBytes(programa.le(QStringLiteral("Ed/A/Set.cfg")));
    EXPECT_EQ(lido.Autor.texto(), QStringLiteral("depois"));
}

TEST_F(AbreConjunto, EntradaEmBrancoERecusadaAteCancelar) {
    // A folder whose name is a single blank, listed but refused when chosen.
    programa.criaPasta(QStringLiteral("Ed/ "));
    roteiro.passo([this](QDialog* d) {
        auto& dlg = j->frmImporta;
        ASSERT_EQ(dlg.lstImporta->count(), 1);
        dlg.cmdOK->click();
        EXPECT_TRUE(d->isVisible());
        dlg.close();
        EXPECT_TRUE(d->isVisible());
        // Escape is the Cancel button's key.
        QTest::keyClick(dlg.lstImporta, Qt::Key_Escape);
        EXPECT_FALSE(d->isVisible());
    });
    janela().btnAbrirClick();
    // Two messages are expected, the first being EscolhaUmSet with the Erro title.
    ASSERT_EQ(mensageiro.pedidos.size(), 2u);
    EXPECT_EQ(mensageiro.pedidos[0].texto, rec::EscolhaUmSet);
    EXPECT_EQ(mensageiro.pedidos[0].titulo, rec::Erro);
    EXPECT_TRUE(g.DirConjunto.isEmpty());
}

class Propriedades : public EditorTeste {
protected:
    // Fills author and Double, then presses BitBtn1, the dialog's OK.
    void confirma(const QString& autor, bool duplo) {
        roteiro.passo([this, autor, duplo](QDialog*) {
            j->fPropriedades.Edit1->setText(autor);
            j->fPropriedades.CheckBox1->setChecked(duplo);
            j->fPropriedades.BitBtn1->click();
        });
        janela().Propriedades1Click();
    }
};

TEST_F(Propriedades, OKSemConjuntoAbertoGuardaOsCamposENaoGravaNada) {
    confirma(QStringLiteral("Ninguém"), true);
    EXPECT_EQ(g.DadosConjunto.Autor.texto(), QStringLiteral("Ninguém"));
    EXPECT_EQ(g.DadosConjunto.Duplo, 1);
    // Nothing lands in Ed, in the program folder or at /Set.cfg, which are the paths an empty set
    // folder could lead to.
    EXPECT_TRUE(QDir(ed()).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(programa.em(QStringLiteral("Set.cfg"))));
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/Set.cfg")));
    EXPECT_TRUE(mensageiro.pedidos.empty());
}

TEST_F(Propriedades, OKGravaOAutorComoDigitadoEOIndicador) {
    novo(QStringLiteral("S"), QStringLiteral("Ana"));
    // Two leading spaces and 210 accented letters. The author is kept as typed, leading spaces
    // included, and cut at 200 characters.
    const QString autor = QStringLiteral("  ") + QString(210, u'é');
    confirma(autor, false);
    comum::TDadosConjunto lido;
    lido.deBytes(programa.le(QStringLiteral("Ed/S/Set.cfg")));
    EXPECT_EQ(lido.Autor.texto(), autor.left(200));
    EXPECT_EQ(lido.Duplo, 0);
    // Cancel changes nothing.
    roteiro.passo([this, autor](QDialog*) {
        // The dialog reopens with the stored 200-character author.
        EXPECT_EQ(j->fPropriedades.Edit1->text(), autor.left(200));
        j->fPropriedades.Edit1->setText(QStringLiteral("outro"));
        j->fPropriedades.BitBtn2->click();
    });
    janela().Propriedades1Click();
    EXPECT_EQ(g.DadosConjunto.Autor.texto(), autor.left(200));
}

TEST_F(Propriedades, SetCfgQueNaoPodeSerGravadoEAvisadoEMantemOArquivoAntigo) {
    if (apoio::rodandoComoRoot()) {
        GTEST_SKIP() << "root writes into read-only files";
    }
    criaConjunto(QStringLiteral("A"), 0, 20);
    abre(QStringLiteral("A"));
    const QByteArray antigo = programa.le(QStringLiteral("Ed/A/Set.cfg"));
    // With the file read-only for its owner, the OK below cannot rewrite Set.cfg.
    QFile(ed(QStringLiteral("A/Set.cfg"))).setPermissions(QFileDevice::ReadOwner);
    confirma(QStringLiteral("novo"), true);
    EXPECT_EQ(mensageiro.pedidos.size(), 1u);
    EXPECT_EQ(programa.le(QStringLiteral("Ed/A/Set.cfg")), antigo);
    // The new author is kept in memory even though the file could not be written.
    EXPECT_EQ(g.DadosConjunto.Autor.texto(), QStringLiteral("novo"));
}

// After a New set whose folder was not made the set has no folder: OK must say that Set.cfg
// was not written, whatever kept the folder from being made.
TEST_F(Propriedades, OKDepoisDeUmConjuntoNovoSemPastaEAvisado) {
    struct Caso {
        QString nome;
        bool semPastaDeConjuntos;
    };
    const Caso casos[] = {{QStringLiteral("Sem pasta"), true},
                          {QStringLiteral("\u03a9mega"), false},
                          {QStringLiteral("x/../../fora"), false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome.toStdString());
        if (c.semPastaDeConjuntos) {
            QDir(ed()).removeRecursively();
        } else {
            // The first case removed Ed, so it is made again for the cases that need it.
            QDir().mkpath(ed());
        }
        const QStringList antes =
            QDir(programa.caminho()).entryList(QDir::AllEntries | QDir::Hidden);
        novo(c.nome);
        mensageiro.limpa();
        confirma(QStringLiteral("Ana"), false);
        ASSERT_EQ(mensageiro.pedidos.size(), 1u);
        EXPECT_EQ(mensageiro.pedidos[0].icone, plataforma::Icone::Erro);
        EXPECT_TRUE(mensageiro.pedidos[0].texto.contains(QStringLiteral("Set.cfg")))
            << mensageiro.pedidos[0].texto.toStdString();
        EXPECT_EQ(g.DadosConjunto.Autor.texto(), QStringLiteral("Ana"));
        EXPECT_EQ(QDir(programa.caminho()).entryList(QDir::AllEntries | QDir::Hidden), antes);
        EXPECT_FALSE(QFileInfo::exists(programa.em(QStringLiteral("fora"))));
    }
}

// Keys go where the dialog's focus is: a showing that kept the last one's focus on Double
// would tick it off with the typed blank and save the letters nowhere.
TEST_F(Propriedades, FocoNoAutorEmCadaExibicao) {
    novo(QStringLiteral("Foco"));
    auto teclas = [this](const std::function<void(QWidget*)>& digita) {
        roteiro.passo([digita](QDialog* d) {
            // The keys are sent only once the dialog is active, since they go to the focus widget.
            ASSERT_TRUE(QTest::qWaitFor([d] { return QApplication::activeWindow() == d; }));
            digita(d);
        });
        janela().Propriedades1Click();
        ativa();
    };
    // Keys go to the focused widget when it is inside the dialog, and to the dialog otherwise.
    auto foco = [](QWidget* d) {
        QWidget* w = QApplication::focusWidget();
        return w != nullptr && w->window() == d ? w : d;
    };
    teclas([&](QWidget* d) {
        EXPECT_EQ(QApplication::focusWidget(), j->fPropriedades.Edit1);
        QTest::keyClick(foco(d), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), j->fPropriedades.CheckBox1);
        // Two spaces tick Double off and on again, so Return confirms it still ticked.
        QTest::keyClick(foco(d), Qt::Key_Space);
        QTest::keyClick(foco(d), Qt::Key_Space);
        QTest::keyClick(foco(d), Qt::Key_Return);
    });
    teclas([&](QWidget* d) {
        // On the second showing focus is back on the author field, so the typed letters become the
        // author.
        QTest::keyClicks(foco(d), QStringLiteral("Jo Doe"));
        QTest::keyClick(foco(d), Qt::Key_Return);
    });

    comum::TDadosConjunto lido;
    lido.deBytes(programa.le(QStringLiteral("Ed/Foco/Set.cfg")));
    EXPECT_EQ(lido.Autor.texto(), QStringLiteral("Jo Doe"));
    EXPECT_EQ(lido.Duplo, 1);
}

TEST_F(Propriedades, SalvarNumaPastaQueSumiuEAvisado) {
    novo(QStringLiteral("S"));
    QDir(ed(QStringLiteral("S"))).removeRecursively();
    // The set's folder is replaced by a plain file of the same name, which Save must not
    // overwrite.
    programa.escreve(QStringLiteral("Ed/S"), "now a file");
    janela().btnSalvarClick();
    ASSERT_EQ(mensageiro.pedidos.size(), 1u);
    EXPECT_EQ(mensageiro.pedidos[0].icone, plataforma::Icone::Erro);
    EXPECT_EQ(programa.le(QStringLiteral("Ed/S")), QByteArray("now a file"));
}

class TeclaEnter : public EditorTeste {
protected:
    // Fills the dialog, then presses Enter on its focused Cancel button.
    void enterEmCancelar(QPushButton* cancelar, const std::function<void()>& preenche) {
        // Cancel gets focus after the fields are filled, so the Return goes to it and the dialog
        // ends as rejected.
        roteiro.passo([cancelar, preenche](QDialog* d) {
            preenche();
            cancelar->setFocus();
            QTest::keyClick(cancelar, Qt::Key_Return);
            EXPECT_FALSE(d->isVisible());
            EXPECT_EQ(d->result(), QDialog::Rejected);
        });
    }
};

TEST_F(TeclaEnter, ApertaOCancelarComFocoEOOKNosOutrosCasos) {
    criaConjunto(QStringLiteral("A"), 0, 20);

    enterEmCancelar(j->frmCadastro.cmdCancelar,
                    [this] { j->frmCadastro.txtNome->setText(QStringLiteral("Novo")); });
    janela().mnNovoClick();
    ativa();
    EXPECT_FALSE(QFileInfo::exists(ed(QStringLiteral("Novo"))));

    enterEmCancelar(j->frmImporta.cmdCancelar, [] {});
    janela().btnAbrirClick();
    ativa();
    EXPECT_TRUE(g.DirConjunto.isEmpty());

    enterEmCancelar(j->fPropriedades.BitBtn2,
                    [this] { j->fPropriedades.Edit1->setText(QStringLiteral("outro")); });
    janela().Propriedades1Click();
    // The cancelled Properties keeps the empty author.
    EXPECT_TRUE(g.DadosConjunto.Autor.texto().isEmpty());

    // In a text field Enter is still the OK button's.
    roteiro.passo([this](QDialog*) {
        j->frmCadastro.txtNome->setText(QStringLiteral("Novo"));
        QTest::keyClick(j->frmCadastro.txtNome, Qt::Key_Return);
    });
    janela().mnNovoClick();
    ativa();
    EXPECT_TRUE(QFileInfo(ed(QStringLiteral("Novo"))).isDir());
    EXPECT_TRUE(mensageiro.pedidos.empty());
}

class Importacao : public EditorTeste {};

TEST_F(Importacao, PrimeiroComandoComTodasAsFigurasHabilitaAEdicao) {
    QString pasta = fora.em(QStringLiteral("cartas"));
    fora.criaPasta(QStringLiteral("cartas"));
    // Pictures C00 to C20, each in its own colour.
    for (int n = 0; n <= 20; ++n) {
        fora.escreve(QStringLiteral("cartas/C%1.bmp").arg(n, 2, 10, QChar(u'0')),
                     amostras::bitmap(cor(n)));
    }
    importa(pasta + QStringLiteral("/"), false);

    // The folder is recorded with one more slash than the path that was given.
    EXPECT_EQ(g.DirConjunto, pasta + QStringLiteral("//"));
    EXPECT_TRUE(janela().edicaoHabilitada());
    EXPECT_EQ(rgb(janela().DBImage2->imagem()), arquivo(pasta + QStringLiteral("/C00.bmp")));
    EXPECT_EQ(janela().ImagemAtual, janela().DBImage2);
    // Import opens the folder without writing a Set.cfg into it.
    EXPECT_FALSE(QFileInfo::exists(pasta + QStringLiteral("/Set.cfg")));
    EXPECT_TRUE(j->frmErroImporta.linhas().isEmpty());
}

TEST_F(Importacao, FigurasAusentesDeixamAEdicaoDesligadaComSoAsLinhasDestaImportacao) {
    criaConjunto(QStringLiteral("A"), 1, 40);
    abre(QStringLiteral("A"));
    // Three pages past the deck is the page with slots 5 and 6, where the left card is current.
    proximas(3); // editing on, a pair page with the left card current
    ASSERT_EQ(janela().ImagemAtual, janela().DBImage1);
    j->frmErroImporta.adicionaLinha(QStringLiteral("earlier line"));

    importa(fora.em(QStringLiteral("nada")), true, true);

    // 41 lines, as many as slots 0 to 40 checked below, and the line added earlier is gone.
    EXPECT_EQ(j->frmErroImporta.linhas().size(), 41);
    EXPECT_FALSE(j->frmErroImporta.linhas().contains(QStringLiteral("earlier line")));
    EXPECT_FALSE(janela().edicaoHabilitada());
    // A failed import goes back to the deck with the right card current and editing off.
    EXPECT_EQ(janela().pagina(), deckwright::PaginaBaralho);
    EXPECT_EQ(janela().ImagemAtual, janela().DBImage2);
    EXPECT_EQ(g.DadosConjunto.Duplo, 1);
    for (int i = 0; i <= 40; ++i) {
        EXPECT_TRUE(imagemSlot(i).isEmpty());
    }
}

} // namespace
