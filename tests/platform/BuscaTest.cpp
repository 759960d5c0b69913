/*
 * Checks the wildcard matcher casaPadrao and the folder search buscaEntradas against a temporary
 * folder: wildcards keep their Windows meaning but letter case counts, and the search keeps the
 * folder's own order and leaves out names that start with a dot.
 */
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
    // The expected order comes from readdir itself, because the file system chooses it; the dot
    // test also drops "." and "..".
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
    // Three folders and one file; ".oculta" and ".escondido" are left out.
    EXPECT_EQ(achados.size(), 4);
    // Naming a hidden entry exactly still finds nothing.
    EXPECT_TRUE(buscaEntradas(pasta.caminho() + "/.oculta").isEmpty());
    EXPECT_EQ(buscaEntradas(pasta.caminho() + "/arquivo.txt"), QStringList{"arquivo.txt"});
    // A folder that does not exist gives an empty list.
    EXPECT_TRUE(buscaEntradas(pasta.caminho() + "/faltando/*.*").isEmpty());
}
