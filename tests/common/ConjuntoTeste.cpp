/*
 * Unit tests of set data: slot pairing, file names and numbers, the 202-byte Set.cfg record,
 * folder listing and name checks.
 */
#include "common/UConjunto.h"
#include "platform/Erros.h"
#include "tests/apoio/PastaTemporaria.h"

#include <gtest/gtest.h>

using namespace comum;

TEST(Conjunto, InicConjuntoLimpaOsCaminhosENumeraOsPares) {
    TConjunto c;
    c.Elementos[5].Imagem = "x";
    c.Elementos[5].Som = "y";
    c.Elementos[5].Par = 77;
    InicConjunto(c);
    // Slot 0 pairs with -1, each odd slot with itself, and each even slot with the odd slot below
    // it, so 4 gives 3.
    int pares[] = {-1, 1, 1, 3, 3};
    for (int i = 0; i <= 40; ++i) {
        const TElemento& e = c.Elementos[static_cast<size_t>(i)];
        EXPECT_TRUE(e.Imagem.isEmpty());
        EXPECT_TRUE(e.Som.isEmpty());
        EXPECT_EQ(e.Indice, i);
        EXPECT_EQ(e.Par, i % 2 ? i : i - 1);
        if (i < 5) {
            EXPECT_EQ(e.Par, pares[i]);
        }
    }
    EXPECT_EQ(c.Elementos[40].Par, 39);
}

TEST(Conjunto, NomesENumerosDeArquivoDosConjuntosNormalEDuplo) {
    EXPECT_EQ(NomesImagens[0], "C00");
    EXPECT_EQ(NomesImagens[7], "C07");
    EXPECT_EQ(NomesImagens[40], "C40");
    EXPECT_EQ(NomesSons[20], "S20");
    struct Caso {
        int slot, normal, duplo;
    } casos[] = {{0, 0, 0}, {1, 1, 1}, {2, 1, 2}, {3, 2, 3}, {4, 2, 4}, {39, 20, 39}, {40, 20, 40}};
    for (const auto& c : casos) {
        EXPECT_EQ(NumeroArquivo(c.slot, false), c.normal) << c.slot;
        EXPECT_EQ(NumeroArquivo(c.slot, true), c.duplo) << c.slot;
    }
}

TEST(SetCfg, RegistroDe202BytesComAutorEDuplo) {
    TDadosConjunto d;
    d.Autor.define(QStringLiteral("Zé"));
    d.Duplo = 1;
    QByteArray b = d.paraBytes();
    // Layout: a length byte, 200 author bytes, and Duplo at byte 201. "Zé" has length 2, and é is
    // the single byte 0xE9.
    ASSERT_EQ(b.size(), 202);
    EXPECT_EQ(b[0], 2);
    EXPECT_EQ(b.mid(1, 2), QByteArray("Z\xe9"));
    EXPECT_EQ(b[201], 1);
}

TEST(SetCfg, PastaSemSetCfgGanhaUmPadraoEOAutorAntigoFicaAlemDoComprimento) {
    apoio::PastaTemporaria pasta;
    pasta.criaPasta("Set A");
    TDadosConjunto d;
    d.Autor.define("Fulano de Tal");
    d.Autor.define("Fulano"); // the longer name's end stays past the length
    d.Duplo = 1;
    LeSetCfg(pasta.em("Set A/"), d); // a trailing separator is accepted
    // Without a Set.cfg, the data fall back to an empty author and Duplo 0, and that default is
    // written into the folder.
    EXPECT_EQ(d.Autor.texto(), "");
    EXPECT_EQ(d.Duplo, 0);
    QByteArray arquivo = pasta.le("Set A/Set.cfg");
    ASSERT_EQ(arquivo.size(), 202);
    EXPECT_EQ(arquivo[0], 0);
    // Only the length byte was cleared, so the buffer still holds "Fulano de Tal" from the first
    // define, padded with zeros.
    EXPECT_EQ(arquivo.mid(1, 200), QByteArray("Fulano de Tal").leftJustified(200, '\0'));
    EXPECT_EQ(arquivo[201], 0);
    EXPECT_EQ(d.paraBytes(), arquivo);
}

TEST(SetCfg, LeSoOs202PrimeirosBytesELimitaOComprimento) {
    apoio::PastaTemporaria pasta;
    QByteArray r(202, 'q');
    r[0] = char(250); // above the field's 200 characters
    r[201] = 2;
    pasta.escreve("S/Set.cfg", r + QByteArray("resto"));
    TDadosConjunto d;
    LeSetCfg(pasta.em("S"), d);
    // A length of 250 is cut to 200, and the trailing "resto" is never read.
    EXPECT_EQ(d.Autor.texto(), QString(200, u'q'));
    EXPECT_EQ(d.Duplo, 2);
}

TEST(SetCfg, ArquivoCurtoOuPastaQueNaoEPastaLevantaErroESemMudarOsDados) {
    apoio::PastaTemporaria pasta;
    pasta.escreve("S/Set.cfg", QByteArray(201, '\0'));
    pasta.escreve("arquivo", "x");
    TDadosConjunto d;
    d.Autor.define("Antes");
    d.Duplo = 1;
    // A 201-byte file, a plain file given as the folder, and a missing path each throw ErroES, and
    // d keeps its earlier values.
    EXPECT_THROW(LeSetCfg(pasta.em("S"), d), plataforma::ErroES);
    EXPECT_THROW(LeSetCfg(pasta.em("arquivo"), d), plataforma::ErroES);
    EXPECT_THROW(LeSetCfg(pasta.em("sumiu"), d), plataforma::ErroES);
    EXPECT_EQ(d.Autor.texto(), "Antes");
    EXPECT_EQ(d.Duplo, 1);
}

TEST(Listagem, AchaArquivosListaPastasEArquivosMenosOsOcultos) {
    apoio::PastaTemporaria pasta;
    pasta.criaPasta("Ed/Um");
    pasta.criaPasta("Ed/.oculto");
    pasta.escreve("Ed/solto.txt", "x");
    // Folders and files are listed alike, and the dot-named folder is left out; a missing folder
    // gives an empty list rather than an error.
    QStringList lista = AchaArquivos(pasta.em("Ed/*.*"));
    lista.sort();
    EXPECT_EQ(lista, (QStringList{"Um", "solto.txt"}));
    EXPECT_TRUE(AchaArquivos(pasta.em("Nada/*.*")).isEmpty());
}

TEST(Nomes, NomeDePastaSimplesEApara) {
    EXPECT_TRUE(NomeDePastaSimples("Tobbi with Sound"));
    for (const char* ruim : {"", ".", "..", "a/b", "../x"}) {
        EXPECT_FALSE(NomeDePastaSimples(ruim)) << ruim;
    }
    // Spaces, tabs, newlines and control characters such as \x01 are cut from both ends.
    EXPECT_EQ(Apara(QStringLiteral(" \t\x01nome \n")), "nome");
    EXPECT_EQ(Apara("   "), "");
}
