/*
 * Covers pictures, sounds and file change detection. Bitmaps get a round trip, byte output that
 * does not depend on scanline padding, and error messages that name their file. A caching
 * LeitorBitmap reuses one decoded image until the file on disk changes. Onda copies of many wave
 * encodings stay byte-identical, also onto the source. ArquivoCarregado notices size or time
 * changes. escreveWave builds the samples and hands them to apoio::escreveOnda.
 * esperaCopiasIdenticas runs the open-and-save cycle the copy tests share.
 */
#include "platform/ArquivoCarregado.h"
#include "platform/Bitmap.h"
#include "platform/Erros.h"
#include "platform/janelas/Mensageiro.h"
#include "platform/onda/Onda.h"
#include "tests/apoio/MensageiroTeste.h"
#include "tests/apoio/PastaTemporaria.h"
#include "tests/platform/Tons.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <sndfile.h>

using namespace plataforma;

namespace {

QImage indexada() {
    QImage img(5, 3, QImage::Format_Indexed8);
    img.setColorCount(256);
    for (int i = 0; i < 256; ++i) {
        img.setColor(i, qRgb(i, 255 - i, i / 2));
    }
    img.fill(7);
    return img;
}

void escreveWave(const QString& caminho, int formato, int canais, int taxa, int quadros) {
    // Same sawtooth as the other media tests: quadros × canais interleaved samples that step by
    // 37.
    std::vector<short> dados(static_cast<size_t>(quadros * canais));
    for (size_t i = 0; i < dados.size(); ++i) {
        dados[i] = static_cast<short>((i * 37) % 20000 - 10000);
    }
    apoio::escreveOnda(caminho, formato, canais, taxa, dados);
}

// Copies a.wav of the folder to b.wav and onto itself: both hold its bytes.
void esperaCopiasIdenticas(const apoio::PastaTemporaria& pasta) {
    const QByteArray original = pasta.le("a.wav");
    // Two empty files compare equal, so an empty or missing a.wav stops the helper instead of
    // passing.
    ASSERT_FALSE(original.isEmpty());
    Onda onda;
    onda.abre(pasta.em("a.wav"));
    onda.gravaComo(pasta.em("b.wav"));
    EXPECT_EQ(pasta.le("b.wav"), original);
    // The second save overwrites the file the wave was opened from; its bytes must not change.
    onda.gravaComo(pasta.em("a.wav"));
    EXPECT_EQ(pasta.le("a.wav"), original);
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

// Qt leaves the bytes past a 1- or 8-bit scanline as memory held them; written as they are,
// one picture would give other files from one run to the next.
TEST(Bitmap, BytesNaoDependemDoQueSobraNasLinhas) {
    for (QImage::Format formato : {QImage::Format_Indexed8, QImage::Format_Mono}) {
        SCOPED_TRACE(formato);
        // Qt aligns scanlines to 32 bits. A 5-pixel row takes 5 of 8 bytes in 8-bit form, and 5
        // bits of 4 bytes in mono, so each row has bytes that no pixel uses.
        QImage imagens[2];
        for (int i = 0; i < 2; ++i) {
            QImage& img = imagens[i];
            img = QImage(5, 3, formato);
            // Up to 16 colours an 8-bit picture is written in 4 bits, which is repacked.
            const int cores = formato == QImage::Format_Mono ? 2 : 256;
            img.setColorCount(cores);
            for (int c = 0; c < cores; ++c) {
                img.setColor(c, qRgb(c, c, c));
            }
            // The whole buffer, padding included, is filled with 0x00 in the first picture and
            // 0xff in the second before any pixel is set.
            std::fill(img.bits(), img.bits() + img.sizeInBytes(), uchar(i == 0 ? 0x00 : 0xff));
            for (int y = 0; y < 3; ++y) {
                for (int x = 0; x < 5; ++x) {
                    // (x + y) % 2 alternates 0 and 1, a valid index in both formats.
                    img.setPixel(x, y, (x + y) % 2);
                }
            }
        }
        // The two pictures must match as pictures first, so any difference in the written bytes
        // can only come from padding.
        ASSERT_EQ(imagens[0], imagens[1]);
        // bytesBitmap yields the file's bytes without writing, so they can be compared directly.
        EXPECT_EQ(bytesBitmap(imagens[0]), bytesBitmap(imagens[1]));
    }
}

TEST(Bitmap, ArquivoFaltandoOuQueNaoEBitmapLevantaErro) {
    apoio::PastaTemporaria pasta;
    EXPECT_THROW(carregaBitmap(pasta.em("faltando.bmp")), ErroArquivo);
    EXPECT_THROW(carregaBitmap(""), ErroArquivo);
    pasta.escreve("texto.bmp", "isto nao e um bitmap");
    EXPECT_THROW(carregaBitmap(pasta.em("texto.bmp")), ErroImagem);
    // A PNG named .bmp is no Windows bitmap either.
    indexada().save(pasta.em("png.bmp"), "PNG");
    EXPECT_THROW(carregaBitmap(pasta.em("png.bmp")), ErroImagem);
    EXPECT_THROW(gravaBitmap(indexada(), pasta.em("nao/existe/c.bmp")), ErroImagem);
}

// Each error of a picture or a sound names its file once and ends in one full stop, also
// where it wraps a library's message that ends in one of its own.
TEST(Midia, MensagensDeErroNomeiamOArquivoUmaVezETerminamNumPonto) {
    apoio::PastaTemporaria pasta;
    pasta.escreve("texto.bmp", "isto nao e um bitmap");
    pasta.escreve("x.wav", "RIFF mas nao");
    // A valid wave is needed so that onda is open for the "wave not written" case.
    escreveWave(pasta.em("a.wav"), SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 8000, 10);
    Onda onda;
    // With onda open, the save fails only because the folder nao does not exist.
    onda.abre(pasta.em("a.wav"));
    struct Caso {
        const char* nome;
        QString arquivo;
        std::function<void()> falha;
    };
    const Caso casos[] = {
        {"bitmap that is none", pasta.em("texto.bmp"),
         [&] { carregaBitmap(pasta.em("texto.bmp")); }},
        {"bitmap not written", pasta.em("nao/c.bmp"),
         [&] { gravaBitmap(indexada(), pasta.em("nao/c.bmp")); }},
        {"wave that is none", pasta.em("x.wav"), [&] { Onda().abre(pasta.em("x.wav")); }},
        {"wave not written", pasta.em("nao/b.wav"), [&] { onda.gravaComo(pasta.em("nao/b.wav")); }},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        QString texto;
        try {
            caso.falha();
            // If nothing is thrown, texto stays empty and the checks below fail as well.
            ADD_FAILURE() << "no error";
        } catch (const Erro& e) {
            texto = e.texto();
        }
        SCOPED_TRACE(texto.toStdString());
        // The full path must appear exactly once, neither left out nor doubled by wrapping.
        EXPECT_EQ(texto.count(caso.arquivo), 1);
        EXPECT_TRUE(texto.endsWith(QLatin1Char('.')));
        // ".." would be the library's own full stop followed by an added one.
        EXPECT_FALSE(texto.endsWith(QStringLiteral("..")));
        // ".)" would be a full stop left inside parentheses before the end.
        EXPECT_FALSE(texto.contains(QStringLiteral(".)")));
    }
}

// Forty cards showing one back share one decoded picture; a picture rewritten on disk
// (another size) is read again, and a file that fails leaves the reader usable.
TEST(Bitmap, LeitorDecodificaDeNovoSoArquivoOutroOuMudado) {
    apoio::PastaTemporaria pasta;
    // indexada is 5 by 3 and maior 9 by 4, so a fresh decode shows in the size.
    gravaBitmap(indexada(), pasta.em("verso.bmp"));
    QImage maior(9, 4, QImage::Format_RGB32);
    maior.fill(Qt::red);
    gravaBitmap(maior, pasta.em("outra.bmp"));

    LeitorBitmap leitor;
    const QImage primeira = leitor.carrega(pasta.em("verso.bmp"));
    // QImage shares its data, so the same constBits means the second load returned the stored
    // image rather than decoding again.
    EXPECT_EQ(leitor.carrega(pasta.em("verso.bmp")).constBits(), primeira.constBits());
    EXPECT_EQ(leitor.carrega(pasta.em("outra.bmp")).size(), QSize(9, 4));

    // verso.bmp is made current again before the rewrite, so the next load must notice the change
    // on disk.
    leitor.carrega(pasta.em("verso.bmp"));
    gravaBitmap(maior, pasta.em("verso.bmp"));
    // The rewritten file has another size, so the reader decodes again and returns 9 by 4.
    EXPECT_EQ(leitor.carrega(pasta.em("verso.bmp")).size(), QSize(9, 4));

    // A missing file gives ErroArquivo.
    EXPECT_THROW(leitor.carrega(pasta.em("faltando.bmp")), ErroArquivo);
    pasta.escreve("verso.bmp", "no longer a bitmap");
    // The rewritten, unreadable verso.bmp gives ErroImagem, not the old picture.
    EXPECT_THROW(leitor.carrega(pasta.em("verso.bmp")), ErroImagem);
    // After two failures, the reader still loads another file.
    EXPECT_EQ(leitor.carrega(pasta.em("outra.bmp")).size(), QSize(9, 4));
}

TEST(Onda, CopiaComOMesmoFormatoEDadosTambemSobreSiMesma) {
    apoio::PastaTemporaria pasta;
    escreveWave(pasta.em("a.wav"), SF_FORMAT_WAV | SF_FORMAT_PCM_16, 2, 11025, 500);
    esperaCopiasIdenticas(pasta);
}

// A copy that decoded and encoded again would change the samples of a compressed wave.
TEST(Onda, CopiaDeCadaFormatoTemOsMesmosBytesTambemSobreSiMesma) {
    struct Formato {
        const char* nome;
        int codigo;
    };
    const Formato formatos[] = {{"8-bit unsigned", SF_FORMAT_PCM_U8},
                                {"16-bit PCM", SF_FORMAT_PCM_16},
                                {"24-bit PCM", SF_FORMAT_PCM_24},
                                {"float", SF_FORMAT_FLOAT},
                                {"u-law", SF_FORMAT_ULAW},
                                {"A-law", SF_FORMAT_ALAW},
                                {"IMA ADPCM", SF_FORMAT_IMA_ADPCM},
                                {"MS ADPCM", SF_FORMAT_MS_ADPCM},
                                {"GSM 6.10", SF_FORMAT_GSM610}};
    for (const Formato& f : formatos) {
        SCOPED_TRACE(f.nome);
        // Each format gets a fresh folder, so no a.wav or b.wav carries over between loop rounds.
        apoio::PastaTemporaria pasta;
        escreveWave(pasta.em("a.wav"), SF_FORMAT_WAV | f.codigo, 1, 8000, 7070);
        esperaCopiasIdenticas(pasta);
    }
}

TEST(Onda, ArquivoQueNaoEWaveLevantaErroENadaEGravado) {
    apoio::PastaTemporaria pasta;
    pasta.escreve("x.wav", "RIFF mas nao");
    Onda onda;
    EXPECT_THROW(onda.abre(pasta.em("x.wav")), ErroWave);
    EXPECT_THROW(onda.abre(pasta.em("faltando.wav")), ErroWave);
    EXPECT_THROW(onda.gravaComo(pasta.em("y.wav")), ErroWave);
    EXPECT_FALSE(QFile::exists(pasta.em("y.wav")));
}

// A reader keeps what it loaded while its file stays the same; one rewritten on disk must
// be loaded again, or the old contents are used.
TEST(ArquivoCarregado, ArquivoReescritoOuOutroPrecisaSerCarregadoDeNovo) {
    apoio::PastaTemporaria pasta;
    // Both files hold the same bytes, so mudou is true for b.wav because it is another file, not
    // because its contents differ.
    pasta.escreve("a.wav", "first");
    pasta.escreve("b.wav", "first");
    ArquivoCarregado carregado;
    carregado.lembra(QFileInfo(pasta.em("a.wav")));
    EXPECT_FALSE(carregado.mudou(QFileInfo(pasta.em("a.wav"))));
    EXPECT_TRUE(carregado.mudou(QFileInfo(pasta.em("b.wav"))));

    // "a longer one" changes the size, which alone counts as a change.
    pasta.escreve("a.wav", "a longer one");
    EXPECT_TRUE(carregado.mudou(QFileInfo(pasta.em("a.wav"))));
    // Remembering the new state makes it the reference for the next check.
    carregado.lembra(QFileInfo(pasta.em("a.wav")));

    // "same length!" and "a longer one" both have 12 characters, so only the time can reveal this
    // rewrite.
    pasta.escreve("a.wav", "same length!");
    QFile mesmoTamanho(pasta.em("a.wav"));
    ASSERT_TRUE(mesmoTamanho.open(QIODevice::ReadWrite));
    // Moving the modification time 5 seconds ahead makes it differ from the remembered one even if
    // the rewrite fell within the same timestamp tick.
    ASSERT_TRUE(mesmoTamanho.setFileTime(QDateTime::currentDateTime().addSecs(5),
                                         QFileDevice::FileModificationTime));
    mesmoTamanho.close();
    // Size is unchanged and only the time moved; mudou still reports a change.
    EXPECT_TRUE(carregado.mudou(QFileInfo(pasta.em("a.wav"))));
}

TEST(Mensageiro, ProtegeMostraOErroComOTituloDoProgramaESegue) {
    QCoreApplication::setApplicationName("Programa de Teste");
    apoio::MensageiroTeste mensageiro;
    bool depois = false;
    // The throw skips depois = true; protege must catch the error, record one request and return
    // false.
    bool ok = mensageiro.protege(nullptr, [&] {
        throw ErroImagem("\"x.bmp\" is not a valid bitmap.");
        depois = true;
    });
    EXPECT_FALSE(ok);
    EXPECT_FALSE(depois);
    ASSERT_EQ(mensageiro.pedidos.size(), 1u);
    EXPECT_EQ(mensageiro.pedidos[0].titulo, "Programa de Teste");
    EXPECT_EQ(mensageiro.pedidos[0].icone, Icone::Erro);
    EXPECT_TRUE(mensageiro.pedidos[0].texto.contains("x.bmp"));
    // A callable that does not throw makes protege return true.
    EXPECT_TRUE(mensageiro.protege(nullptr, [] {}));
}
