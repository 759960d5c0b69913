/*
 * Unit tests for a fixed-size text field stored as a length byte followed by one byte per
 * character, for little-endian 32-bit integer helpers, and for reading or rewriting the leading
 * record of a file. The Registro tests each build their files in a fresh temporary folder and
 * expect every failure, from missing, short, directory, FIFO and read-only targets, to surface as
 * ErroES.
 */
#include "platform/Erros.h"
#include "platform/Registro.h"
#include "platform/TextoCurto.h"
#include "tests/apoio/PastaTemporaria.h"

#include <QFile>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace plataforma;

TEST(TextoCurto, GuardaWindows1252ETrocaOQueNaoCabePorInterrogacao) {
    TextoCurto<20> campo;
    campo.define(QStringLiteral("Ação €—漢"));
    char bytes[21];
    campo.escreve(bytes);
    // The prefix is 8: each character takes one byte, and the one outside the code page is stored
    // as '?'.
    EXPECT_EQ(bytes[0], 8);
    EXPECT_EQ(QByteArray(bytes + 1, 8), QByteArray("A\xe7\xe3o \x80\x97?"));
    EXPECT_EQ(campo.texto(), QStringLiteral("Ação €—?"));
}

TEST(TextoCurto, SabeQuaisTextosOCodigoGuardaSemMudar) {
    struct Caso {
        QString texto;
        bool cabe;
    } casos[] = {
        {QString(), true},
        {QStringLiteral("Tobbi with Sound"), true},
        {QStringLiteral("Ação €—ÿ"), true},
        {QStringLiteral("a?b"), true},
        {QString(QChar(0x81)), true}, // an undefined byte reads back as itself
        {QStringLiteral("Ωmega"), false},
        {QStringLiteral("漢"), false},
        {QStringLiteral("x\U0001F600"), false},
        {QString(QChar(0xD800)), false},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(cabeEmWindows1252(c.texto), c.cabe) << c.texto.toStdString();
    }
}

TEST(TextoCurto, CortaNoTamanhoEMantemOsBytesAlemDoComprimento) {
    TextoCurto<5> campo;
    campo.define(QStringLiteral("abcdefgh"));
    EXPECT_EQ(campo.texto(), QStringLiteral("abcde"));
    campo.define(QStringLiteral("xy"));
    EXPECT_EQ(campo.texto(), QStringLiteral("xy"));
    // Bytes 2 to 4 still hold "cde" from the longer text, but texto() stops at the new length of
    // 2.
    EXPECT_EQ(QByteArray(campo.caracteres.data(), 5), QByteArray("xycde"));
}

TEST(TextoCurto, ComprimentoAcimaDoCampoLeSoOCampo) {
    char origem[6] = {char(200), 'a', 'b', 'c', 'd', 'e'};
    TextoCurto<5> campo;
    // The prefix 200 is capped at the field's 5, so only the field's own bytes are read.
    campo.le(origem);
    EXPECT_EQ(campo.texto(), QStringLiteral("abcde"));
}

TEST(TextoCurto, InteirosLittleEndian) {
    char b[4];
    escreveInt32(b, -2);
    // Low byte first: -2 in two's complement is fe ff ff ff.
    EXPECT_EQ(QByteArray(b, 4), QByteArray("\xfe\xff\xff\xff", 4));
    EXPECT_EQ(leInt32(b), -2);
    escreveInt32(b, 1000);
    EXPECT_EQ(leInt32(b), 1000);
}

TEST(Registro, LeOPrimeiroRegistroEFalhaComArquivoCurto) {
    apoio::PastaTemporaria pasta;
    pasta.escreve("r", QByteArray("0123456789"));
    EXPECT_EQ(leRegistro(pasta.em("r"), 4), QByteArray("0123"));
    // Asking for 11 bytes of a 10-byte file throws rather than returning fewer.
    EXPECT_THROW(leRegistro(pasta.em("r"), 11), ErroES);
    EXPECT_THROW(leRegistro(pasta.em("faltando"), 4), ErroES);
}

TEST(Registro, GravarMantemOsBytesDepoisDoRegistro) {
    apoio::PastaTemporaria pasta;
    pasta.escreve("r", QByteArray("0123456789"));
    gravaRegistro(pasta.em("r"), QByteArray("abcd"));
    // The record replaced the first 4 bytes and the other 6 were kept.
    EXPECT_EQ(pasta.le("r"), QByteArray("abcd456789"));
    gravaRegistro(pasta.em("novo"), QByteArray("xy"));
    EXPECT_EQ(pasta.le("novo"), QByteArray("xy"));
}

TEST(Registro, FalhaAoGravarDeixaOArquivoAntigoEReclama) {
    apoio::PastaTemporaria pasta;
    pasta.escreve("arquivo", QByteArray("x"));
    // A path below a plain file cannot be written, not even by root.
    EXPECT_THROW(gravaRegistro(pasta.em("arquivo/r"), QByteArray("abcd")), ErroES);
    EXPECT_EQ(pasta.le("arquivo"), QByteArray("x"));
}

TEST(Registro, PastaOuFifoNoLugarDoArquivoELevantaErroSemTravar) {
    apoio::PastaTemporaria pasta;
    pasta.criaPasta("pasta");
    // Opening a FIFO for reading blocks until a writer appears, so code that opened it without
    // checking would hang here instead of throwing.
    ASSERT_EQ(mkfifo(QFile::encodeName(pasta.em("fifo")).constData(), 0600), 0);
    for (const char* nome : {"pasta", "fifo"}) {
        EXPECT_THROW(leRegistro(pasta.em(nome), 4), ErroES) << nome;
        EXPECT_THROW(gravaRegistro(pasta.em(nome), QByteArray("abcd")), ErroES) << nome;
    }
}

TEST(Registro, ArquivoSomenteLeituraNaoEAbertoNemRegravado) {
    // Root bypasses permission bits, so the failures expected below would not occur.
    if (apoio::rodandoComoRoot()) {
        GTEST_SKIP() << "root may write a read-only file";
    }
    apoio::PastaTemporaria pasta;
    pasta.escreve("r", QByteArray("0123456789"));
    QFile::setPermissions(pasta.em("r"), QFile::ReadOwner);
    // Reading throws even though the owner may read the file.
    EXPECT_THROW(leRegistro(pasta.em("r"), 4), ErroES);
    EXPECT_THROW(gravaRegistro(pasta.em("r"), QByteArray("abcd")), ErroES);
    QFile::setPermissions(pasta.em("r"), QFile::ReadOwner | QFile::WriteOwner);
    // Neither call changed a byte.
    EXPECT_EQ(pasta.le("r"), QByteArray("0123456789"));
}
