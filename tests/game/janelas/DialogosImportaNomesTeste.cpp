/*
 * Checks that TfrmImporta refuses a set whose name the settings record cannot hold: here a Greek
 * letter, Chinese characters or 202 characters. The refusal shows an error, leaves the dialog open
 * and keeps NomeConjunto until a storable name is taken. The fixture writes a default Set.cfg into
 * each of five folders under a temporary Ed folder and points DirEd there.
 */
#include "common/UConjunto.h"
#include "game/janelas/UImporta.h"
#include "game/regras/UTraducoes.h"
#include "tests/apoio/MensageiroTeste.h"
#include "tests/apoio/PastaTemporaria.h"
#include "tests/game/janelas/DialogosApoio.h"

#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace ludora;

namespace {

// The choose-set dialog over a sets folder whose entries the settings record may or may
// not hold: it stores Windows-1252 only, 201 characters at most.
const QString NomeLongoDemais(202, u'M');

class NomesNoDialogo : public ::testing::Test {
protected:
    // The sets are written after the dialog is built, and DirEd is set last, so the dialog reads
    // the folder when it is shown.
    NomesNoDialogo() : g(5), dialogo(g, mensageiro, nullptr) {
        for (const QString& nome :
             {QStringLiteral("Animals"), QStringLiteral("Ωmega"), QStringLiteral("漢字"),
              NomeLongoDemais, QStringLiteral("Ação €")}) {
            pasta.escreve(QStringLiteral("Ed/") + nome + QStringLiteral("/Set.cfg"),
                          comum::TDadosConjunto().paraBytes());
        }
        g.DirEd = pasta.em(QStringLiteral("Ed")) + QStringLiteral("/");
    }
    // Hides the dialog in case a test left it shown.
    ~NomesNoDialogo() override { dialogo.hide(); }

    // The exact name must match a single entry. The ASSERT only leaves this helper, so the caller
    // goes on after a failure.
    void escolhe(const QString& texto) {
        const auto achados = dialogo.lstImporta->findItems(texto, Qt::MatchExactly);
        ASSERT_EQ(achados.size(), 1) << texto.toStdString();
        dialogo.lstImporta->setCurrentItem(achados.first());
    }

    apoio::PastaTemporaria pasta;
    Globais g;
    apoio::MensageiroTeste mensageiro;
    TfrmImporta dialogo;
};

TEST_F(NomesNoDialogo, OKNumNomeQueNaoCabeNosAjustesERecusadoENaoGuardaNada) {
    // Runs once with a current set and once with none, which is an empty name.
    for (const QString& atual : {QStringLiteral("Animals"), QString()}) {
        g.Config.NomeConjunto.define(atual);
        mensageiro.limpa();
        int resultado = dialogos_apoio::executaModal(dialogo, [&] {
            for (const QString& nome :
                 {QStringLiteral("Ωmega"), QStringLiteral("漢字"), NomeLongoDemais}) {
                mensageiro.limpa();
                escolhe(nome);
                dialogo.cmdOK->click();
                EXPECT_TRUE(dialogo.isVisible()) << nome.toStdString();
                ASSERT_EQ(mensageiro.pedidos.size(), 1u) << nome.toStdString();
                EXPECT_EQ(mensageiro.pedidos[0].texto, UTraducoes::NomeNaoGuardavel);
                EXPECT_EQ(mensageiro.pedidos[0].titulo, QStringLiteral("Error"));
                EXPECT_EQ(mensageiro.pedidos[0].icone, plataforma::Icone::Erro);
                EXPECT_EQ(g.Config.NomeConjunto.texto(), atual);
            }
            // A double-click is OK as well.
            mensageiro.limpa();
            const auto omega =
                dialogo.lstImporta->findItems(QStringLiteral("Ωmega"), Qt::MatchExactly);
            // Emits the list's double-click signal directly; it leads to the same refusal as OK.
            emit dialogo.lstImporta->itemDoubleClicked(omega.first());
            EXPECT_EQ(mensageiro.pedidos.size(), 1u);
            EXPECT_TRUE(dialogo.isVisible());

            // Still a choice to make: a name the record holds is taken as usual.
            mensageiro.limpa();
            // "Ação €" fits in Windows-1252, so it is stored and the dialog closes as Accepted.
            escolhe(QStringLiteral("Ação €"));
            dialogo.cmdOK->click();
            EXPECT_TRUE(mensageiro.pedidos.empty());
        });
        EXPECT_EQ(resultado, QDialog::Accepted);
        EXPECT_EQ(g.Config.NomeConjunto.texto(), QStringLiteral("Ação €"));
    }
}

// Cancel after a refusal rejects and leaves the earlier set; the only message is the refusal's.
TEST_F(NomesNoDialogo, CancelarDepoisDeUmNomeRecusadoDeixaOsAjustesComoEstavam) {
    g.Config.NomeConjunto.define(QStringLiteral("Animals"));
    int resultado = dialogos_apoio::executaModal(dialogo, [&] {
        escolhe(QStringLiteral("Ωmega"));
        dialogo.cmdOK->click();
        dialogo.cmdCancelar->click();
    });
    EXPECT_EQ(resultado, QDialog::Rejected);
    EXPECT_EQ(g.Config.NomeConjunto.texto(), QStringLiteral("Animals"));
    EXPECT_EQ(mensageiro.pedidos.size(), 1u);
}

} // namespace
