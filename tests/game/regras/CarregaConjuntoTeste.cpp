/*
 * Tests loading a card set by name from the sets folder. Each case builds a Conjuntos, which
 * creates a temporary "Ed" folder and points g.DirEd at it, writes a Set.cfg made by setCfg, and
 * calls carrega. It then checks the image and sound paths put into slots 0 to 40 of g.Conjunto,
 * the messages and choice count recorded by the fake view, and the files left on disk. The cases
 * cover normal and double sets, an unknown Duplo value, a folder with no Set.cfg, names that must
 * not be found, a plain file and a short Set.cfg.
 */
#include "tests/apoio/PastaTemporaria.h"
#include "tests/game/regras/VisaoFalsa.h"

#include <QFileInfo>

using namespace ludora;
using testes::VisaoFalsa;

namespace {

// Builds Set.cfg bytes with a fixed author and the given Duplo: 0 gives the normal layout, 1 the
// double one, and 2 a kind that the loader does not know.
QByteArray setCfg(uint8_t duplo) {
    comum::TDadosConjunto d;
    d.Autor.define("Someone");
    d.Duplo = duplo;
    return d.paraBytes();
}

// A sets folder "Ed" in a temporary folder, and the game's state pointing at it.
struct Conjuntos {
    // cartela is bound to g and visao here; members start in declaration order and pasta, g and
    // visao are declared before cartela, so both already exist when it is built.
    Conjuntos() : cartela(g, visao) {
        pasta.criaPasta("Ed");
        g.DirEd = pasta.em("Ed/");
        ConfigPadrao(g.Config);
    }
    // Sets the configured name before loading so the settings and the loaded set agree;
    // CarregaConjunto takes its own name argument, which can differ, as a test below shows.
    void carrega(const QString& nome) {
        g.Config.NomeConjunto.define(nome);
        cartela.CarregaConjunto(nome);
    }
    // The index goes straight into Elementos with no range check; callers pass 0 to 40.
    const comum::TElemento& slot(int s) const {
        return g.Conjunto.Elementos[static_cast<size_t>(s)];
    }
    // Slot 0 is left out on purpose: a load that stops early still sets its paths, as the
    // unknown-Duplo and plain-file tests show.
    bool cartasVazias() const {
        for (int s = 1; s <= 40; ++s) {
            if (!slot(s).Imagem.isEmpty() || !slot(s).Som.isEmpty()) {
                return false;
            }
        }
        return true;
    }

    apoio::PastaTemporaria pasta;
    Globais g{1};
    VisaoFalsa visao;
    RegrasCartela cartela;
};

} // namespace

// In a normal set slot 0 gets C00 and S00, and each slot pair 2k-1, 2k shares file number k, so
// slots 1 and 2 get C01 and slots 39 and 40 get C20. The even slot's Par points at the odd one (2
// gives 1, 40 gives 39), and slot 0 has Par 0.
TEST(CarregaConjunto, ConjuntoNormalDaUmArquivoPorPar) {
    Conjuntos c;
    c.pasta.escreve("Ed/Normal/Set.cfg", setCfg(0));
    c.carrega("Normal");
    const QString base = c.g.DirEd + "Normal/";
    EXPECT_EQ(c.slot(0).Imagem, base + "C00.bmp");
    EXPECT_EQ(c.slot(0).Som, base + "S00.wav");
    EXPECT_EQ(c.slot(0).Par, 0);
    for (int s : {1, 2}) {
        EXPECT_EQ(c.slot(s).Imagem, base + "C01.bmp");
        EXPECT_EQ(c.slot(s).Som, base + "S01.wav");
    }
    for (int s : {39, 40}) {
        EXPECT_EQ(c.slot(s).Imagem, base + "C20.bmp");
        EXPECT_EQ(c.slot(s).Som, base + "S20.wav");
    }
    EXPECT_EQ(c.slot(2).Par, 1);
    EXPECT_EQ(c.slot(40).Par, 39);
    EXPECT_EQ(c.g.DadosConjunto.Autor.texto(), "Someone");
    EXPECT_TRUE(c.visao.mensagens.empty());
    EXPECT_EQ(c.visao.escolhas, 0);
}

// In a double set each slot s takes its own names from NomesImagens and NomesSons at index s,
// while a slot pair still shares the odd slot as Par, so slots 7 and 8 both have Par 7.
TEST(CarregaConjunto, ConjuntoDuploDaUmArquivoPorCarta) {
    Conjuntos c;
    c.pasta.escreve("Ed/Double/Set.cfg", setCfg(1));
    c.carrega("Double");
    const QString base = c.g.DirEd + "Double/";
    for (int s = 0; s <= 40; ++s) {
        EXPECT_EQ(c.slot(s).Imagem, base + comum::NomesImagens[size_t(s)] + ".bmp");
        EXPECT_EQ(c.slot(s).Som, base + comum::NomesSons[size_t(s)] + ".wav");
    }
    EXPECT_EQ(c.slot(7).Par, 7);
    EXPECT_EQ(c.slot(8).Par, 7);
}

// With Duplo 2 only slot 0 gets a path. A new game still deals 40 cards, but revealing card 1
// throws a file error and leaves that card closed and uncounted.
TEST(CarregaConjunto, DuploDesconhecidoDeixaAsCartasSemCaminhoEAPrimeiraCartaFalha) {
    Conjuntos c;
    c.pasta.escreve("Ed/Dois/Set.cfg", setCfg(2));
    c.carrega("Dois");
    EXPECT_EQ(c.slot(0).Imagem, c.g.DirEd + "Dois/C00.bmp");
    EXPECT_TRUE(c.cartasVazias());

    c.g.TipoJogo = 3;
    c.cartela.NovoJogo();
    EXPECT_EQ(c.g.Tabuleiro.NumCartas, 40);
    EXPECT_THROW(c.cartela.Mostra_Carta(1), plataforma::ErroArquivo);
    EXPECT_EQ(c.g.Tabuleiro.Cartas[1].Fechada, 1);
    EXPECT_EQ(c.g.CartasViradas, 0);
}

// A set folder without Set.cfg gets a normal one written, 202 bytes long. Duplo is reset to 0
// although it was 1 before, and the slot paths follow the normal pairing.
TEST(CarregaConjunto, PastaSemSetCfgGanhaUmNormal) {
    Conjuntos c;
    c.pasta.criaPasta("Ed/Novo");
    c.g.DadosConjunto.Duplo = 1;
    c.carrega("Novo");
    EXPECT_EQ(c.g.DadosConjunto.Duplo, 0);
    EXPECT_EQ(c.pasta.le("Ed/Novo/Set.cfg").size(), 202);
    EXPECT_EQ(c.slot(2).Imagem, c.g.DirEd + "Novo/C01.bmp");
}

// Every name here must fail: missing, hidden, empty, dot entries, paths that climb out or go
// deeper, and wildcard characters. Each failure gives one message, with two spaces after
// "Edition", one call to the choice, and all slots cleared, slot 0 included.
TEST(CarregaConjunto, NomeNaoEncontradoAvisaEAbreAEscolha) {
    struct Caso {
        QString nome;
    } casos[] = {{"Missing"},    {".hidden"},      {""},  {"."},     {".."},
                 {"../Outside"}, {"Nested/Inner"}, {"*"}, {"Norm?l"}};
    for (const Caso& caso : casos) {
        Conjuntos c;
        c.pasta.escreve("Ed/Normal/Set.cfg", setCfg(0));
        c.pasta.criaPasta("Ed/.hidden");
        c.pasta.criaPasta("Ed/Nested/Inner");
        c.pasta.criaPasta("Outside");
        c.g.Conjunto.Elementos[5].Imagem = "old"; // reset even when not found
        c.carrega(caso.nome);
        ASSERT_EQ(c.visao.mensagens.size(), 1u) << caso.nome.toStdString();
        EXPECT_EQ(c.visao.mensagens[0].texto, "Edition  " + caso.nome + " not found.");
        EXPECT_EQ(c.visao.mensagens[0].titulo, "Edition not found");
        EXPECT_EQ(c.visao.escolhas, 1);
        EXPECT_TRUE(c.slot(0).Imagem.isEmpty()) << caso.nome.toStdString();
        EXPECT_TRUE(c.cartasVazias());
        // Nothing was read or written outside the sets folder or in a hidden entry.
        EXPECT_FALSE(QFileInfo::exists(c.pasta.em("Outside/Set.cfg")));
        EXPECT_FALSE(QFileInfo::exists(c.pasta.em("Ed/Nested/Inner/Set.cfg")));
        EXPECT_FALSE(QFileInfo::exists(c.pasta.em("Ed/.hidden/Set.cfg")));
    }
}

// The message quotes the argument passed to CarregaConjunto, not the configured name "Gone". The
// choice callback here loads "Normal", so afterwards the slots hold that set's paths.
TEST(CarregaConjunto, AMensagemMostraOArgumentoEAEscolhaPodeCarregarOutro) {
    Conjuntos c;
    c.pasta.escreve("Ed/Normal/Set.cfg", setCfg(0));
    c.visao.aoEscolher = [&c] { c.carrega("Normal"); };
    c.g.Config.NomeConjunto.define("Gone");
    c.cartela.CarregaConjunto("Shown name");
    ASSERT_EQ(c.visao.mensagens.size(), 1u);
    EXPECT_EQ(c.visao.mensagens[0].texto, "Edition  Shown name not found.");
    EXPECT_EQ(c.slot(1).Imagem, c.g.DirEd + "Normal/C01.bmp");
}

// A plain file with the set's name passes the lookup, so slot 0 gets its path. Reading
// "Plain/Set.cfg" then throws an I/O error, with no message and the card slots still empty.
TEST(CarregaConjunto, ArquivoComumContaComoAchadoEFalhaNoSetCfg) {
    Conjuntos c;
    c.pasta.escreve("Ed/Plain", "not a folder");
    c.g.Config.NomeConjunto.define("Plain");
    EXPECT_THROW(c.cartela.CarregaConjunto("Plain"), plataforma::ErroES);
    EXPECT_TRUE(c.visao.mensagens.empty());
    EXPECT_EQ(c.slot(0).Imagem, c.g.DirEd + "Plain/C00.bmp");
    EXPECT_TRUE(c.cartasVazias());
}

// A Set.cfg of 201 bytes, one short of the 202 a full one has, throws an I/O error and leaves the
// cards without paths.
TEST(CarregaConjunto, SetCfgCurtoEhErroDeES) {
    Conjuntos c;
    c.pasta.escreve("Ed/Short/Set.cfg", setCfg(1).left(201));
    c.g.Config.NomeConjunto.define("Short");
    EXPECT_THROW(c.cartela.CarregaConjunto("Short"), plataforma::ErroES);
    EXPECT_TRUE(c.cartasVazias());
}
