/*
 * Tests the wildcard matcher casaPadrao, the folder search buscaEntradas and the exact-name check
 * existeEntrada. A fixture folder holds folders, files, hidden names, a FIFO and symbolic links,
 * so the tests show which kinds of entry each call reports: folders and files, also behind a link,
 * but no hidden name, FIFO or dangling link. A separate test bounds the matcher's time on many
 * stars against a long name that almost matches.
 */
#include "platform/Busca.h"
#include "tests/apoio/PastaTemporaria.h"

#include <QFile>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace plataforma;

// Beyond the cases above, "*" matches the empty name while "?*" needs one character, and "S*.*"
// matches "S01" because the trailing ".*" may match nothing.
TEST(Busca, PadroesComOSentidoDoWindows) {
    struct Caso {
        const char* padrao;
        const char* nome;
        bool casa;
    } casos[] = {
        {"*.*", "Tobbi with Sound", true},
        {"*.*", "a.b", true},
        {"*", "qualquer", true},
        {"C??.bmp", "C07.bmp", true},
        {"C??.bmp", "C7.bmp", false},
        {"c07.bmp", "C07.bmp", false},
        {"Set.cfg", "Set.cfg", true},
        {"*.wav", "S01.bmp", false},
        {"A*Z", "AbcZ", true},
        {"A*Z", "AbcZx", false},
        {"*ab", "aab", true},
        {"a*b*c", "abbbc", true},
        {"a*b*c", "acb", false},
        {"*a?", "aaba", false},
        {"*a?", "aabab", true},
        {"**x*", "yxz", true},
        {"?*", "", false},
        {"*", "", true},
        {"S*.*", "S01", true},
        {"S*.*", "T01.wav", false},
    };
    // "*a?" against "aabab": the star takes "aab", "a" takes the fourth character and "?" the
    // last; in "aaba" the next-to-last character is "b", so no split works.
    for (const auto& c : casos) {
        EXPECT_EQ(casaPadrao(c.padrao, c.nome), c.casa) << c.padrao << " ~ " << c.nome;
    }
}

// A folder holding one entry of each kind the search meets: folders and files (also behind
// a link), hidden ones, and entries that are neither a folder nor a file.
class BuscaTipos : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* nome : {"Zeta", "alfa", "Meio", ".oculta"}) {
            pasta.criaPasta(nome);
        }
        pasta.escreve("arquivo.txt", "x");
        pasta.escreve(".escondido", "x");
        // A named pipe is neither a folder nor a file; "link quebrado" points at "faltando", which
        // is never made.
        ASSERT_EQ(mkfifo(QFile::encodeName(pasta.em("fila")).constData(), 0600), 0);
        ASSERT_TRUE(QFile::link(pasta.em("faltando"), pasta.em("link quebrado")));
        ASSERT_TRUE(QFile::link(pasta.em("Meio"), pasta.em("link para pasta")));
        ASSERT_TRUE(QFile::link(pasta.em("arquivo.txt"), pasta.em("link para arquivo")));
        ASSERT_TRUE(QFile::link(pasta.em("Zeta"), pasta.em(".link oculto")));
    }
    apoio::PastaTemporaria pasta;
};

// The search keeps the folder's own order, which the file system chooses: the names are
// compared sorted (a name found twice still shows).
TEST_F(BuscaTipos, ListaPastasEArquivosTambemPorLinkSemOcultosNemOutrosTipos) {
    // Listed: the three visible folders, the file and the two links that reach a folder or a file.
    const QStringList achados = buscaEntradas(pasta.caminho() + "/*.*");
    const QStringList esperados = {
        "Meio", "Zeta", "alfa", "arquivo.txt", "link para arquivo", "link para pasta"};
    QStringList ordenados = achados;
    ordenados.sort();
    EXPECT_EQ(ordenados, esperados) << achados.join(", ").toStdString();

    struct Caso {
        const char* padrao;
        QStringList achados;
    } casos[] = {
        {"arquivo.txt", {"arquivo.txt"}},
        {"link para *", {"link para arquivo", "link para pasta"}},
        {"fila", {}},
        {"link quebrado", {}},
        {".oculta", {}},
        {".*", {}},
        {"faltando/*.*", {}},
    };
    // Each pattern is joined to the folder's path. ".*" can only match hidden names, which are
    // left out, so it finds nothing.
    for (const Caso& c : casos) {
        QStringList lista = buscaEntradas(pasta.caminho() + u'/' + c.padrao);
        lista.sort();
        EXPECT_EQ(lista, c.achados) << c.padrao;
    }
}

// A link counts when it leads to a folder or a file; a FIFO, a dangling link and any dot name do
// not.
TEST_F(BuscaTipos, EntradaExataSoParaPastasEArquivos) {
    for (const char* nome : {"Zeta", "arquivo.txt", "link para pasta", "link para arquivo"}) {
        EXPECT_TRUE(existeEntrada(pasta.caminho(), nome)) << nome;
    }
    for (const char* nome : {"fila", "link quebrado", ".oculta", ".escondido", ".link oculto"}) {
        EXPECT_FALSE(existeEntrada(pasta.caminho(), nome)) << nome;
    }
}

// Patterns with many stars against a long name that almost matches: a matcher that tries
// every split of the name per star takes hours here. Its test has a short ctest TIMEOUT.
TEST(BuscaMuitasEstrelas, NomeLongoQuaseCasadoResponde) {
    // Sixty "a" with no "b": every star can take many lengths and only the final "b" fails.
    const QString nome(60, u'a');
    const QString padrao = QStringLiteral("*a*a*a*a*a*a*a*a*b");
    EXPECT_FALSE(casaPadrao(padrao, nome));
    EXPECT_FALSE(casaPadrao(padrao + QStringLiteral(".*"), nome));
    EXPECT_TRUE(casaPadrao(QStringLiteral("*a*a*a*a*a*a*a*a*"), nome));
    EXPECT_TRUE(casaPadrao(QStringLiteral("*a*a*a*a*a*a*a*a*b"), nome + u'b'));

    apoio::PastaTemporaria pasta;
    // The folder's name almost matches the pattern. existeEntrada takes the pattern as a literal
    // name, so it finds nothing.
    pasta.criaPasta(nome);
    EXPECT_TRUE(buscaEntradas(pasta.caminho() + u'/' + padrao).isEmpty());
    EXPECT_FALSE(existeEntrada(pasta.caminho(), padrao));
}

// The name is compared literally and with its case: "Star*" finds only the folder that is really
// called that, and a trailing slash on the folder's path does no harm.
TEST(Busca, EntradaExataComparaNomesSemPadrao) {
    apoio::PastaTemporaria pasta;
    pasta.criaPasta("Animals");
    pasta.criaPasta("Star*");
    pasta.criaPasta(".oculta");
    pasta.escreve("arquivo", "x");
    const QString p = pasta.caminho();

    EXPECT_TRUE(existeEntrada(p, "Animals"));
    EXPECT_TRUE(existeEntrada(p + u'/', "Animals"));
    EXPECT_TRUE(existeEntrada(p, "arquivo"));
    EXPECT_TRUE(existeEntrada(p, "Star*"));
    for (const char* nome :
         {"animals", "Anim*", "*", "Animal?", "*.*", "Star", ".oculta", ".", "..", ""}) {
        EXPECT_FALSE(existeEntrada(p, nome)) << nome;
    }
    // A folder that does not exist holds no entry.
    EXPECT_FALSE(existeEntrada(p + "/faltando", "Animals"));
}
