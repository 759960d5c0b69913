/*
 * Tests the New set naming rules through the editor window fixture. A name the game's settings
 * code page cannot hold is refused and creates nothing, while one whose letters fit is created. A
 * name full of stars answers promptly and clashes only with sets its pattern matches.
 */
#include "editor/modelo/uRecursos.h"
#include "tests/editor/janelas/Bancada.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>

namespace {

using bancada::EditorTeste;
namespace rec = deckwright::uRecursos;

class NomesNovoConjunto : public EditorTeste {};

TEST_F(NomesNovoConjunto, NomeQueNaoCabeNosAjustesDoJogoNuncaECriado) {
    // Greek and CJK letters must be refused. Each name must leave editing off, no set open and the
    // Ed folder empty on disk.
    for (const QString& nome : {QStringLiteral("Ωmega"), QStringLiteral("漢字")}) {
        mensageiro.limpa();
        novo(nome);
        ASSERT_EQ(mensageiro.pedidos.size(), 1u) << nome.toStdString();
        EXPECT_EQ(mensageiro.pedidos[0].texto, rec::ConjuntoNaoCriado);
        EXPECT_EQ(mensageiro.pedidos[0].titulo, rec::Erro);
        EXPECT_FALSE(janela().edicaoHabilitada());
        EXPECT_TRUE(g.DirConjunto.isEmpty());
        EXPECT_TRUE(QDir(ed()).isEmpty()) << nome.toStdString();
    }
    // Letters the code page has are fine.
    mensageiro.limpa();
    novo(QStringLiteral("Ação €"));
    EXPECT_TRUE(mensageiro.pedidos.empty());
    EXPECT_TRUE(QFileInfo(ed(QStringLiteral("Ação €"))).isDir());
    EXPECT_TRUE(janela().edicaoHabilitada());
}

// The name is still matched as a pattern against the sets folder; many stars over a long
// name must neither hang nor find what does not match.
TEST_F(NomesNovoConjunto, NomeComMuitasEstrelasECasadoComoPadraoEResponde) {
    // A folder of 60 a gives the star pattern a long name to try. The pattern ends in b, which
    // that name lacks, so it must not count as an existing set.
    programa.criaPasta(QStringLiteral("Ed/") + QString(60, u'a'));
    const QString estrelas = QStringLiteral("*a*a*a*a*a*a*a*a*b");
    novo(estrelas);
    EXPECT_TRUE(mensageiro.pedidos.empty());
    EXPECT_TRUE(QFileInfo(ed(estrelas)).isDir());

    mensageiro.limpa();
    roteiro.passo([this](QDialog*) {
        // This pattern, all stars and a, matches both the 60-a folder and the star-named set, so
        // the name is reported as existing.
        j->frmCadastro.txtNome->setText(QStringLiteral("*a*a*a*a*a*a*a*a*a"));
        j->frmCadastro.cmdOK->click();
        ASSERT_EQ(mensageiro.pedidos.size(), 1u);
        EXPECT_EQ(mensageiro.pedidos[0].texto, rec::NomeExistente);
        j->frmCadastro.cmdCancelar->click();
    });
    janela().mnNovoClick();
    ativa();
    // After the refused name is cancelled, the set created by novo stays open; DirConjunto ends
    // with a slash.
    EXPECT_EQ(g.DirConjunto, ed(estrelas + QStringLiteral("/")));
}

} // namespace
