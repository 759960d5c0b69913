/*
 * Exercises the media layer through temporary files. Bitmaps go through a write-then-read round
 * trip that keeps an 8-bit colour table. Bad or missing input to the bitmap and wave readers is
 * checked for the right error type. An opened wave is copied elsewhere and onto itself byte for
 * byte. protege turns a thrown error into one recorded message request. Test waves are written
 * directly with libsndfile, so the code under test only reads them.
 */
#include "platform/Bitmap.h"
#include "platform/Erros.h"
#include "platform/Onda.h"
#include "platform/janelas/Mensageiro.h"
#include "tests/apoio/MensageiroTeste.h"
#include "tests/apoio/PastaTemporaria.h"

#include <QCoreApplication>
#include <QFile>
#include <gtest/gtest.h>
#include <sndfile.h>

using namespace plataforma;

namespace {

// Every colour entry differs: entry i is (i, 255 - i, i / 2), so entry 200 is (200, 55, 100),
// which the round-trip test expects. Every pixel holds index 7.
QImage indexada() {
    QImage img(5, 3, QImage::Format_Indexed8);
    img.setColorCount(256);
    for (int i = 0; i < 256; ++i) {
        img.setColor(i, qRgb(i, 255 - i, i / 2));
    }
    img.fill(7);
    return img;
}

// Samples step by 37 per slot and wrap every 20000, so consecutive samples differ and a copy that
// lost or reordered data would not match.
void escreveWave(const QString& caminho, int formato, int canais, int taxa, int quadros) {
    SF_INFO info{};
    info.samplerate = taxa;
    info.channels = canais;
    info.format = formato;
    SNDFILE* sf = sf_open(QFile::encodeName(caminho).constData(), SFM_WRITE, &info);
    // An ASSERT failure here returns only from this helper; the calling test goes on.
    ASSERT_NE(sf, nullptr);
    // quadros counts frames, and each frame holds one sample per channel, interleaved.
    std::vector<short> dados(static_cast<size_t>(quadros * canais));
    for (size_t i = 0; i < dados.size(); ++i) {
        dados[i] = static_cast<short>((i * 37) % 20000 - 10000);
    }
    sf_writef_short(sf, dados.data(), quadros);
    sf_close(sf);
}

} // namespace

TEST(Bitmap, GravaELeUmBitmapDe8BitsComSuaTabela) {
    apoio::PastaTemporaria pasta;
    gravaBitmap(indexada(), pasta.em("c.bmp"));
    QImage lida = carregaBitmap(pasta.em("c.bmp"));
    EXPECT_EQ(lida.format(), QImage::Format_Indexed8);
    EXPECT_EQ(lida.colorCount(), 256);
    EXPECT_EQ(lida.color(200), qRgb(200, 55, 100));
    EXPECT_EQ(lida.pixelIndex(4, 2), 7);
}

TEST(Bitmap, ArquivoFaltandoOuQueNaoEBitmapLevantaErro) {
    apoio::PastaTemporaria pasta;
    EXPECT_THROW(carregaBitmap(pasta.em("faltando.bmp")), ErroArquivo);
    // An empty path counts as a missing file (ErroArquivo), kept apart from a present file with
    // bad contents (ErroImagem).
    EXPECT_THROW(carregaBitmap(""), ErroArquivo);
    pasta.escreve("texto.bmp", "isto nao e um bitmap");
    EXPECT_THROW(carregaBitmap(pasta.em("texto.bmp")), ErroImagem);
    // A PNG named .bmp is no Windows bitmap either.
    indexada().save(pasta.em("png.bmp"), "PNG");
    EXPECT_THROW(carregaBitmap(pasta.em("png.bmp")), ErroImagem);
    // Writing into a folder that does not exist fails with ErroImagem, not ErroArquivo.
    EXPECT_THROW(gravaBitmap(indexada(), pasta.em("nao/existe/c.bmp")), ErroImagem);
}

TEST(Onda, CopiaComOMesmoFormatoEDadosTambemSobreSiMesma) {
    apoio::PastaTemporaria pasta;
    escreveWave(pasta.em("a.wav"), SF_FORMAT_WAV | SF_FORMAT_PCM_16, 2, 11025, 500);
    // The bytes are read before Onda touches the file, so both copies are compared with the file
    // as first written.
    QByteArray original = pasta.le("a.wav");

    Onda onda;
    onda.abre(pasta.em("a.wav"));
    onda.gravaComo(pasta.em("b.wav"));
    EXPECT_EQ(pasta.le("b.wav"), original);
    // The target is the very file the wave was opened from.
    onda.gravaComo(pasta.em("a.wav"));
    EXPECT_EQ(pasta.le("a.wav"), original);
}

TEST(Onda, ArquivoQueNaoEWaveLevantaErroENadaEGravado) {
    apoio::PastaTemporaria pasta;
    pasta.escreve("x.wav", "RIFF mas nao");
    Onda onda;
    EXPECT_THROW(onda.abre(pasta.em("x.wav")), ErroWave);
    EXPECT_THROW(onda.abre(pasta.em("faltando.wav")), ErroWave);
    // With no wave opened successfully, gravaComo throws and must not create the target.
    EXPECT_THROW(onda.gravaComo(pasta.em("y.wav")), ErroWave);
    EXPECT_FALSE(QFile::exists(pasta.em("y.wav")));
}

TEST(Mensageiro, ProtegeMostraOErroComOTituloDoProgramaESegue) {
    QCoreApplication::setApplicationName("Programa de Teste");
    apoio::MensageiroTeste mensageiro;
    bool depois = false;
    bool ok = mensageiro.protege(nullptr, [&] {
        // The assignment after the throw proves the callable stops at the error.
        throw ErroImagem("\"x.bmp\" is not a valid bitmap.");
        depois = true;
    });
    EXPECT_FALSE(ok);
    EXPECT_FALSE(depois);
    ASSERT_EQ(mensageiro.pedidos.size(), 1u);
    EXPECT_EQ(mensageiro.pedidos[0].titulo, "Programa de Teste");
    EXPECT_EQ(mensageiro.pedidos[0].icone, Icone::Erro);
    EXPECT_TRUE(mensageiro.pedidos[0].texto.contains("x.bmp"));
    EXPECT_TRUE(mensageiro.protege(nullptr, [] {}));
}
