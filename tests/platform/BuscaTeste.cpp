#include "platform/Busca.h"
#include "tests/apoio/PastaTemporaria.h"

#include <QDir>
#include <dirent.h>
#include <gtest/gtest.h>

using namespace plataforma;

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
    for (const auto& c : casos) {
        EXPECT_EQ(casaPadrao(c.padrao, c.nome), c.casa) << c.padrao << " ~ " << c.nome;
    }
}

TEST(Busca, ListaPastasEArquivosNaOrdemDaPastaSemOcultos) {
    apoio::PastaTemporaria pasta;
    for (const char* nome : {"Zeta", "alfa", "Meio"}) {
        pasta.criaPasta(nome);
    }
    pasta.criaPasta(".oculta");
    pasta.escreve("arquivo.txt", "x");
    pasta.escreve(".escondido", "x");

    QStringList esperado;
    DIR* dir = opendir(QFile::encodeName(pasta.caminho()).constData());
    while (dirent* e = readdir(dir)) {
        QString nome = QFile::decodeName(e->d_name);
        if (!nome.startsWith(u'.')) {
            esperado.append(nome);
        }
    }
    closedir(dir);

    QStringList achados = buscaEntradas(pasta.caminho() + "/*.*");
    EXPECT_EQ(achados, esperado);
    EXPECT_EQ(achados.size(), 4);
    EXPECT_TRUE(buscaEntradas(pasta.caminho() + "/.oculta").isEmpty());
    EXPECT_EQ(buscaEntradas(pasta.caminho() + "/arquivo.txt"), QStringList{"arquivo.txt"});
    EXPECT_TRUE(buscaEntradas(pasta.caminho() + "/faltando/*.*").isEmpty());
}

// Patterns with many stars against a long name that almost matches: a matcher that tries
// every split of the name per star takes hours here. Its test has a short ctest TIMEOUT.
TEST(BuscaMuitasEstrelas, NomeLongoQuaseCasadoResponde) {
    const QString nome(60, u'a');
    const QString padrao = QStringLiteral("*a*a*a*a*a*a*a*a*b");
    EXPECT_FALSE(casaPadrao(padrao, nome));
    EXPECT_FALSE(casaPadrao(padrao + QStringLiteral(".*"), nome));
    EXPECT_TRUE(casaPadrao(QStringLiteral("*a*a*a*a*a*a*a*a*"), nome));
    EXPECT_TRUE(casaPadrao(QStringLiteral("*a*a*a*a*a*a*a*a*b"), nome + u'b'));

    apoio::PastaTemporaria pasta;
    pasta.criaPasta(nome);
    EXPECT_TRUE(buscaEntradas(pasta.caminho() + u'/' + padrao).isEmpty());
    EXPECT_FALSE(existeEntrada(pasta.caminho(), padrao));
}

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
    EXPECT_FALSE(existeEntrada(p + "/faltando", "Animals"));
}
