// Saving the settings where the file is a link or its folder is read-only.

#include "game/regras/Globais.h"
#include "platform/Erros.h"
#include "tests/apoio/PastaTemporaria.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace ludora;

namespace {

QByteArray gravadoCom(int dificuldade, const QByteArray& resto) {
    TConfig config;
    ConfigPadrao(config);
    config.Dificuldade = dificuldade;
    return config.paraBytes() + resto;
}

} // namespace

// Unlike a set's files, the settings file may be a link on purpose.
TEST(Config, GravarSegueOVinculoDoArquivo) {
    apoio::PastaTemporaria pasta;
    pasta.escreve("comum/pairgame.ini", gravadoCom(5, "tail"));
    ASSERT_TRUE(QFile::link("comum/pairgame.ini", pasta.em("pairgame.ini")));
    TConfig config;
    CarregaConfig(config, pasta.em("pairgame.ini"));
    config.Dificuldade = 9;
    GravaConfig(config, pasta.em("pairgame.ini"));
    EXPECT_TRUE(QFileInfo(pasta.em("pairgame.ini")).isSymLink());
    EXPECT_EQ(pasta.le("comum/pairgame.ini"), gravadoCom(9, "tail"));
}

// The game can only be quit once the settings are saved, so a file that the user may
// write must be saved also in a folder that the user may not.
TEST(Config, ArquivoGravavelEmPastaSomenteLeituraEGravado) {
    if (apoio::rodandoComoRoot()) {
        GTEST_SKIP() << "root may write into a read-only folder";
    }
    apoio::PastaTemporaria pasta;
    pasta.escreve("jogo/pairgame.ini", gravadoCom(5, "tail"));
    QFile::setPermissions(pasta.em("jogo"), QFile::ReadOwner | QFile::ExeOwner);
    TConfig config;
    CarregaConfig(config, pasta.em("jogo/pairgame.ini"));
    config.Dificuldade = 9;
    EXPECT_NO_THROW(GravaConfig(config, pasta.em("jogo/pairgame.ini")));
    QFile::setPermissions(pasta.em("jogo"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(pasta.le("jogo/pairgame.ini"), gravadoCom(9, "tail"));
}
