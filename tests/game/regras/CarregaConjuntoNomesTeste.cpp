#include "tests/apoio/PastaTemporaria.h"
#include "tests/game/regras/VisaoFalsa.h"

using namespace ludora;

// The set is looked for by its exact name: stars in it are plain characters, never a
// pattern to run against the sets folder.
TEST(CarregaConjuntoNomes, EstrelasNoNomeSaoCaracteresComuns) {
    struct Caso {
        QString nome;
        bool achado;
    } casos[] = {
        {QStringLiteral("*a*a*a*a*a*a*a*a*b"), false},
        {QStringLiteral("*a*a*a*a*a*a*a*a*"), false},
        {QStringLiteral("Star*"), true},
    };
    for (const Caso& caso : casos) {
        apoio::PastaTemporaria pasta;
        pasta.criaPasta(QStringLiteral("Ed/") + QString(60, u'a'));
        comum::TDadosConjunto dados;
        pasta.escreve(QStringLiteral("Ed/Star*/Set.cfg"), dados.paraBytes());
        Globais g{1};
        testes::VisaoFalsa visao;
        RegrasCartela cartela(g, visao);
        g.DirEd = pasta.em(QStringLiteral("Ed/"));
        ConfigPadrao(g.Config);
        g.Config.NomeConjunto.define(caso.nome);

        cartela.CarregaConjunto(caso.nome);
        EXPECT_EQ(visao.mensagens.size(), caso.achado ? 0u : 1u) << caso.nome.toStdString();
        EXPECT_EQ(g.Conjunto.Elementos[0].Imagem.isEmpty(), !caso.achado);
    }
}
