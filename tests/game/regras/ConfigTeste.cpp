/*
 * Tests reading and writing the 620-byte settings record in pairgame.ini through CarregaConfig,
 * GravaConfig and ConfigPadrao. The layout checked is Intervalo as int32 at 0, the player names as
 * length-prefixed strings at 4 and 206, Dificuldade at 408, the set name at 412, SomLigado at 614,
 * Enchimento at 615 and Reservado at 616. Loading creates the file with defaults when it is
 * missing. A short or unopenable file throws ErroES without changing the record. Writing keeps any
 * bytes after offset 620 and the unused tail of each string field. IntervaloEfetivo clamps the
 * interval to 100 through 5000.
 */
#include "game/regras/Globais.h"
#include "platform/Erros.h"
#include "platform/TextoCurto.h"
#include "tests/apoio/PastaTemporaria.h"

#include <QFile>
#include <climits>
#include <gtest/gtest.h>

using namespace ludora;

namespace {

// Reads the int32 at byte offset pos with leInt32; b must have four bytes from pos.
int32_t int32Em(const QByteArray& b, int pos) {
    return plataforma::leInt32(b.constData() + pos);
}

// Length byte and characters of a string field.
QByteArray textoEm(const QByteArray& b, int pos) {
    // The byte at pos is the length, read unsigned so lengths up to 255 stay positive; mid takes
    // that many characters after it.
    return b.mid(pos + 1, static_cast<unsigned char>(b[pos]));
}

} // namespace

// A first load on a missing file writes the defaults. Each string field is a length byte plus 201
// characters, at 4 to 205, 206 to 407 and 412 to 613, and every byte not set here is zero. The
// loaded record then serializes to exactly the file.
TEST(Config, PrimeiraExecucaoCriaOArquivoComOsPadroes) {
    apoio::PastaTemporaria pasta;
    const QString arquivo = pasta.em("pairgame.ini");
    TConfig config; // zero-filled, as before the first load
    CarregaConfig(config, arquivo);

    const QByteArray b = pasta.le("pairgame.ini");
    ASSERT_EQ(b.size(), 620);
    QByteArray esperado(620, '\0');
    plataforma::escreveInt32(esperado.data() + 0, 1000);
    esperado[4] = 9;
    esperado.replace(5, 9, "Player 1 ");
    esperado[206] = 9;
    esperado.replace(207, 9, "Player 2 ");
    plataforma::escreveInt32(esperado.data() + 408, 5);
    esperado[412] = 16;
    esperado.replace(413, 16, "Tobbi with Sound");
    esperado[614] = 1;
    esperado[615] = 0;
    plataforma::escreveInt32(esperado.data() + 616, 22);
    ASSERT_EQ(esperado.size(), 620);
    for (int i = 0; i < 620; ++i) {
        ASSERT_EQ(b[i], esperado[i]) << "offset " << i;
    }

    EXPECT_EQ(config.Intervalo, 1000);
    EXPECT_EQ(config.NomeJog1.texto(), "Player 1 ");
    EXPECT_EQ(config.NomeJog2.texto(), "Player 2 ");
    EXPECT_EQ(config.Dificuldade, 5);
    EXPECT_EQ(config.NomeConjunto.texto(), "Tobbi with Sound");
    EXPECT_EQ(config.SomLigado, 1);
    EXPECT_EQ(config.Reservado, 22);
    EXPECT_EQ(config.paraBytes(), b);
}

// Writing "Ana" over "Alexandrina" changes only the length byte to 3 and the first three
// characters, so bytes 5 to 15 read "Anaxandrina". The length byte still makes a reload give
// "Ana", and the second name is untouched.
TEST(Config, NomeMaisCurtoSobreUmMaisLongoDeixaACaudaNoArquivo) {
    apoio::PastaTemporaria pasta;
    const QString arquivo = pasta.em("pairgame.ini");
    TConfig config;
    CarregaConfig(config, arquivo);
    config.NomeJog1.define("Alexandrina");
    GravaConfig(config, arquivo);

    TConfig lido;
    CarregaConfig(lido, arquivo);
    EXPECT_EQ(lido.NomeJog1.texto(), "Alexandrina");
    lido.NomeJog1.define("Ana");
    GravaConfig(lido, arquivo);

    const QByteArray b = pasta.le("pairgame.ini");
    ASSERT_EQ(b.size(), 620);
    EXPECT_EQ(b[4], 3);
    EXPECT_EQ(b.mid(5, 11), QByteArray("Anaxandrina"));
    TConfig relido;
    CarregaConfig(relido, arquivo);
    EXPECT_EQ(relido.NomeJog1.texto(), "Ana");
    EXPECT_EQ(relido.NomeJog2.texto(), "Player 2 ");
}

// A file with 10 extra bytes after the record keeps them through a load and a save, 630 bytes in
// all. Enchimento and Reservado keep their non-default values while only Intervalo changes.
TEST(Config, BytesAlemDoRegistroFillerEReservadoSobrevivem) {
    apoio::PastaTemporaria pasta;
    TConfig origem;
    ConfigPadrao(origem);
    origem.Enchimento = 7;
    origem.Reservado = -99;
    pasta.escreve("pairgame.ini", origem.paraBytes() + QByteArray("tail bytes"));

    TConfig config;
    CarregaConfig(config, pasta.em("pairgame.ini"));
    EXPECT_EQ(config.Enchimento, 7);
    EXPECT_EQ(config.Reservado, -99);
    config.Intervalo = 2500;
    GravaConfig(config, pasta.em("pairgame.ini"));

    const QByteArray b = pasta.le("pairgame.ini");
    ASSERT_EQ(b.size(), 630);
    EXPECT_EQ(b.mid(620), QByteArray("tail bytes"));
    EXPECT_EQ(int32Em(b, 0), 2500);
    EXPECT_EQ(static_cast<int>(b[615]), 7);
    EXPECT_EQ(int32Em(b, 616), -99);
}

// A 619-byte file, one byte short, throws ErroES. The record keeps its earlier Intervalo and empty
// name, and the file is left as it was.
TEST(Config, ArquivoCurtoFalhaSemMudarARegistroNemOArquivo) {
    apoio::PastaTemporaria pasta;
    TConfig padrao;
    ConfigPadrao(padrao);
    const QByteArray curto = padrao.paraBytes().left(619);
    pasta.escreve("pairgame.ini", curto);

    TConfig config;
    config.Intervalo = 4321;
    EXPECT_THROW(CarregaConfig(config, pasta.em("pairgame.ini")), plataforma::ErroES);
    EXPECT_EQ(config.Intervalo, 4321);
    EXPECT_EQ(config.NomeJog1.texto(), "");
    EXPECT_EQ(pasta.le("pairgame.ini"), curto);
}

// A folder named pasta.ini cannot be opened, and a path under a plain file cannot be created. Both
// loads throw and leave Dificuldade and the set name unchanged, and saving to that path throws as
// well.
TEST(Config, FalhasDeAberturaECriacaoSaoErrosDeES) {
    apoio::PastaTemporaria pasta;
    pasta.escreve("arquivo", "x");
    pasta.criaPasta("pasta.ini");
    TConfig config;
    config.Dificuldade = 17;
    // Not openable for reading and writing, also for root.
    EXPECT_THROW(CarregaConfig(config, pasta.em("pasta.ini")), plataforma::ErroES);
    // Missing, but cannot be created: its folder is a plain file.
    EXPECT_THROW(CarregaConfig(config, pasta.em("arquivo/pairgame.ini")), plataforma::ErroES);
    EXPECT_EQ(config.Dificuldade, 17);
    EXPECT_EQ(config.NomeConjunto.texto(), "");
    EXPECT_THROW(GravaConfig(config, pasta.em("arquivo/pairgame.ini")), plataforma::ErroES);
}

// Loading opens the file for writing as well as reading, so a read-only file fails for a user
// other than root.
TEST(Config, ArquivoSomenteLeituraNaoCarrega) {
    if (apoio::rodandoComoRoot()) {
        GTEST_SKIP() << "root may write a read-only file";
    }
    apoio::PastaTemporaria pasta;
    TConfig padrao;
    ConfigPadrao(padrao);
    pasta.escreve("pairgame.ini", padrao.paraBytes());
    QFile::setPermissions(pasta.em("pairgame.ini"), QFileDevice::ReadOwner);
    TConfig config;
    EXPECT_THROW(CarregaConfig(config, pasta.em("pairgame.ini")), plataforma::ErroES);
}

// Saving with no file present writes the record as it stands, so a later load gives back the same
// bytes.
TEST(Config, GravarSemArquivoEscreveOsValoresAtuais) {
    apoio::PastaTemporaria pasta;
    TConfig config;
    ConfigPadrao(config);
    config.NomeConjunto.define("Outro");
    config.SomLigado = 0;
    GravaConfig(config, pasta.em("pairgame.ini"));
    TConfig lido;
    CarregaConfig(lido, pasta.em("pairgame.ini"));
    EXPECT_EQ(lido.NomeConjunto.texto(), "Outro");
    EXPECT_EQ(lido.SomLigado, 0);
    EXPECT_EQ(lido.paraBytes(), config.paraBytes());
}

// ConfigPadrao writes "Player 1 " over a 30-character name but leaves its last 21 characters and
// the Enchimento byte, so the string fields keep their tails here too.
TEST(Config, ConfigPadraoMantemOsBytesAlemDosTextos) {
    TConfig config;
    config.NomeJog1.define(QString(30, u'z'));
    config.Enchimento = 5;
    ConfigPadrao(config);
    const QByteArray b = config.paraBytes();
    EXPECT_EQ(textoEm(b, 4), QByteArray("Player 1 "));
    EXPECT_EQ(b.mid(5 + 9, 21), QByteArray(21, 'z'));
    EXPECT_EQ(static_cast<int>(b[615]), 5);
}

// Values below 100, down to INT_MIN, give 100, and values above 5000, up to INT_MAX, give 5000;
// the edges 100 and 5000 stay as they are.
TEST(Config, ValoresForaDaFaixaSaoTrazidosAoLimiteMaisProximo) {
    struct Caso {
        int valor, intervalo;
    } casos[] = {{INT_MIN, 100}, {-1, 100},    {0, 100},       {20, 100},
                 {21, 100},      {99, 100},    {100, 100},     {1000, 1000},
                 {5000, 5000},   {5001, 5000}, {INT_MAX, 5000}};
    for (const Caso& c : casos) {
        TConfig config;
        config.Intervalo = c.valor;
        EXPECT_EQ(IntervaloEfetivo(config), c.intervalo) << c.valor;
    }
}
