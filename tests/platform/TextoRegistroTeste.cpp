/*
 * Tests the same length-prefixed text field, integer helpers and record reads, where every write
 * also takes a Vinculo choice. With Substitui a new file takes the target's place and keeps its
 * permissions. Each Registro test works in a fresh temporary folder, and failures must surface as
 * ErroES with the old content left as it was. The last test covers a folder where no new file can
 * be made: writable files are then written in place, while a read-only file or a link is refused
 * untouched.
 */
#include "platform/Erros.h"
#include "platform/Registro.h"
#include "platform/TextoCurto.h"
#include "tests/apoio/PastaTemporaria.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace plataforma;

TEST(TextoCurto, GuardaWindows1252ETrocaOQueNaoCabePorInterrogacao) {
    TextoCurto<20> campo;
    campo.define(QStringLiteral("Ação €—漢"));
    char bytes[21];
    campo.escreve(bytes);
    // The prefix is 8: one byte per character, with the character outside the code page stored as
    // '?'.
    EXPECT_EQ(bytes[0], 8);
    EXPECT_EQ(QByteArray(bytes + 1, 8), QByteArray("A\xe7\xe3o \x80\x97?"));
    EXPECT_EQ(campo.texto(), QStringLiteral("Ação €—?"));
}

// The code page alone, and a field of the settings' 201 characters, which must also hold
// the whole text: a name stored cut short is never found again.
TEST(TextoCurto, SabeQuaisTextosOCodigoGuardaSemMudar) {
    struct Caso {
        QString texto;
        bool cabe;
        // Needs the code page check to pass and the text to fit 201 characters: 202 M's pass the
        // first test but fail this one.
        bool guarda;
    } casos[] = {
        {QString(), true, true},
        {QStringLiteral("Tobbi with Sound"), true, true},
        {QStringLiteral("Ação €—ÿ"), true, true},
        {QStringLiteral("a?b"), true, true},
        {QString(QChar(0x81)), true, true}, // an undefined byte reads back as itself
        {QStringLiteral("Ωmega"), false, false},
        {QStringLiteral("漢"), false, false},
        {QStringLiteral("x\U0001F600"), false, false},
        {QString(QChar(0xD800)), false, false},
        {QString(201, u'M'), true, true},
        {QString(202, u'M'), true, false},
    };
    for (const Caso& c : casos) {
        // Labels every failure in this iteration, from both checks, with the text of the case.
        SCOPED_TRACE(c.texto.toStdString());
        EXPECT_EQ(cabeEmWindows1252(c.texto), c.cabe);
        EXPECT_EQ(TextoCurto<201>::guardaSemMudar(c.texto), c.guarda);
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
    const QByteArray r = QFile::encodeName(pasta.em("r"));
    // A distinct mode, so the check after the write shows that the replacement carried it over.
    ASSERT_EQ(chmod(r.constData(), 0640), 0);
    gravaRegistro(pasta.em("r"), QByteArray("abcd"), Vinculo::Substitui);
    // The first 4 bytes are replaced and the other 6 are carried into the new file.
    EXPECT_EQ(pasta.le("r"), QByteArray("abcd456789"));
    // The file that takes its place keeps its permissions.
    struct stat info {};
    ASSERT_EQ(stat(r.constData(), &info), 0);
    // Masking with 07777 drops the file-type bits and keeps the permission, setuid, setgid and
    // sticky bits.
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    // A missing target is created holding just the record.
    gravaRegistro(pasta.em("novo"), QByteArray("xy"), Vinculo::Substitui);
    EXPECT_EQ(pasta.le("novo"), QByteArray("xy"));
}

TEST(Registro, FalhaAoGravarDeixaOArquivoAntigoEReclama) {
    apoio::PastaTemporaria pasta;
    pasta.escreve("arquivo", QByteArray("x"));
    // A path below a plain file cannot be written, not even by root.
    EXPECT_THROW(gravaRegistro(pasta.em("arquivo/r"), QByteArray("abcd"), Vinculo::Substitui),
                 ErroES);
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
        EXPECT_THROW(gravaRegistro(pasta.em(nome), QByteArray("abcd"), Vinculo::Substitui), ErroES)
            << nome;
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
    EXPECT_THROW(gravaRegistro(pasta.em("r"), QByteArray("abcd"), Vinculo::Substitui), ErroES);
    QFile::setPermissions(pasta.em("r"), QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_EQ(pasta.le("r"), QByteArray("0123456789"));
}

// A replacement needs a new file in the folder; where none can be made, a writable file
// is written in place. A link there cannot be replaced, and is never written through.
TEST(Registro, ArquivoGravavelEmPastaSomenteLeituraEGravadoNoLugar) {
    if (apoio::rodandoComoRoot()) {
        GTEST_SKIP() << "root may write into a read-only folder";
    }
    apoio::PastaTemporaria pasta;
    pasta.escreve("p/r", QByteArray("0123456789"));
    pasta.escreve("p/protegido", QByteArray("0123456789"));
    pasta.escreve("fora", QByteArray("outside"));
    // The target is resolved from the link's folder p, so it names fora at the top of the
    // temporary folder.
    ASSERT_TRUE(QFile::link("../fora", pasta.em("p/vinculo")));
    QFile::setPermissions(pasta.em("p/protegido"), QFile::ReadOwner);
    // Read and search only: files in p can still be opened, but no entry can be created, renamed
    // or removed.
    QFile::setPermissions(pasta.em("p"), QFile::ReadOwner | QFile::ExeOwner);

    gravaRegistro(pasta.em("p/r"), QByteArray("abcd"), Vinculo::Segue);
    EXPECT_EQ(pasta.le("p/r"), QByteArray("abcd456789"));
    // Substitui cannot make a new file here, so it also writes the record in place.
    gravaRegistro(pasta.em("p/r"), QByteArray("wxyz"), Vinculo::Substitui);
    EXPECT_EQ(pasta.le("p/r"), QByteArray("wxyz456789"));
    // gravaArquivo replaces the whole content, so the tail kept by the record writes is gone.
    gravaArquivo(pasta.em("p/r"), QByteArray("xy"), Vinculo::Substitui);
    EXPECT_EQ(pasta.le("p/r"), QByteArray("xy"));
    // A read-only file in a read-only folder allows neither a replacement nor an in-place write.
    EXPECT_THROW(gravaRegistro(pasta.em("p/protegido"), QByteArray("abcd"), Vinculo::Segue),
                 ErroES);
    // The link cannot be replaced and is not followed, so the call throws and fora keeps its text.
    EXPECT_THROW(gravaRegistro(pasta.em("p/vinculo"), QByteArray("abcd"), Vinculo::Substitui),
                 ErroES);

    QFile::setPermissions(pasta.em("p"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(pasta.le("p/protegido"), QByteArray("0123456789"));
    EXPECT_EQ(pasta.le("fora"), QByteArray("outside"));
    EXPECT_TRUE(QFileInfo(pasta.em("p/vinculo")).isSymLink());
    // Only the three original names remain, so no failed or in-place write left an extra entry
    // behind; Hidden and System widen the listing so that a dot-named or special entry would also
    // show.
    EXPECT_EQ(QDir(pasta.em("p"))
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                             QDir::Name),
              (QStringList{"protegido", "r", "vinculo"}));
}
