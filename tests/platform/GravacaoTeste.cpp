// Writing files on failing disks and through symbolic links.

#include "platform/Bitmap.h"
#include "platform/Erros.h"
#include "platform/Registro.h"
#include "platform/onda/Onda.h"
#include "tests/apoio/LimiteDeArquivo.h"
#include "tests/apoio/PastaTemporaria.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QtEndian>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace plataforma;

namespace {

QStringList entradas(const QString& pasta) {
    return QDir(pasta).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// A 16-bit mono wave file of about `bytes` bytes.
QByteArray onda(int bytes) {
    auto le32 = [](QByteArray& b, int v) {
        char quatro[4];
        qToLittleEndian(quint32(v), quatro);
        b.append(quatro, 4);
    };
    const int dados = std::max(2, (bytes - 44) / 2 * 2);
    QByteArray wav("RIFF");
    le32(wav, 36 + dados);
    wav.append("WAVEfmt ");
    le32(wav, 16);
    wav.append("\x01\0\x01\0", 4); // PCM, mono
    le32(wav, 8000);
    le32(wav, 16000);
    wav.append("\x02\0\x10\0", 4); // 2 bytes a frame, 16 bits
    wav.append("data");
    le32(wav, dados);
    for (int i = 0; i < dados; ++i) {
        wav.append(char(i * 7));
    }
    return wav;
}

// A picture whose BMP file has about `bytes` bytes.
QImage imagem(int bytes) {
    const int lado = std::max(2, int(std::sqrt(bytes / 3.0)));
    QImage figura(lado, lado, QImage::Format_RGB32);
    for (int y = 0; y < lado; ++y) {
        for (int x = 0; x < lado; ++x) {
            figura.setPixel(x, y, qRgb(x * 3, y * 5, x ^ y));
        }
    }
    return figura;
}

// One writer of the programs, prepared to write about `bytes` bytes to `alvo`; only the
// returned call writes.
using Escritor =
    std::function<std::function<void()>(const apoio::PastaTemporaria&, const QString&, int)>;

struct Gravador {
    const char* nome;
    Escritor prepara;
};

const Gravador kGravadores[] = {
    {"settings record",
     [](const apoio::PastaTemporaria&, const QString& alvo, int bytes) {
         return [alvo, bytes] { gravaRegistro(alvo, QByteArray(bytes, 'n'), Vinculo::Segue); };
     }},
    {"Set.cfg",
     [](const apoio::PastaTemporaria&, const QString& alvo, int bytes) {
         return [alvo, bytes] { gravaRegistro(alvo, QByteArray(bytes, 'n'), Vinculo::Substitui); };
     }},
    {"card picture",
     [](const apoio::PastaTemporaria&, const QString& alvo, int bytes) {
         return [alvo, figura = imagem(bytes)] { gravaBitmap(figura, alvo); };
     }},
    {"card sound",
     [](const apoio::PastaTemporaria& pasta, const QString& alvo, int bytes) {
         pasta.escreve("fonte/som.wav", onda(bytes));
         auto som = std::make_shared<Onda>();
         som->abre(pasta.em("fonte/som.wav"));
         return [alvo, som] { som->gravaComo(alvo); };
     }},
    {"whole file",
     [](const apoio::PastaTemporaria&, const QString& alvo, int bytes) {
         return [alvo, bytes] { gravaArquivo(alvo, QByteArray(bytes, 'n'), Vinculo::Substitui); };
     }},
};

} // namespace

// Below the write buffer's size a full disk shows only when the data is flushed; a
// large file fails in the middle of writing. Either way the old file must survive.
TEST(Gravacao, DiscoCheioMantemOArquivoAntigoReclamaENaoDeixaTemporario) {
    struct Tamanho {
        int bytes;
        rlim_t limite;
    };
    const Tamanho tamanhos[] = {{700, 100}, {1 << 20, 64 << 10}};
    const QByteArray antigo = QByteArray("old bytes ").repeated(70);
    for (const Gravador& g : kGravadores) {
        for (const Tamanho& t : tamanhos) {
            SCOPED_TRACE(QStringLiteral("%1, %2 bytes").arg(g.nome).arg(t.bytes).toStdString());
            apoio::PastaTemporaria pasta;
            pasta.escreve("set/alvo", antigo);
            const QString alvo = pasta.em("set/alvo");
            auto grava = g.prepara(pasta, alvo, t.bytes);
            QString erro;
            {
                apoio::LimiteDeArquivo limite(t.limite);
                try {
                    grava();
                } catch (const Erro& e) {
                    erro = e.texto();
                }
            }
            EXPECT_TRUE(erro.contains(alvo)) << erro.toStdString();
            EXPECT_TRUE(erro.contains(apoio::causaArquivoGrandeDemais())) << erro.toStdString();
            EXPECT_EQ(pasta.le("set/alvo"), antigo);
            EXPECT_EQ(entradas(pasta.em("set")), QStringList{"alvo"});
        }
    }
}

// A set may hold links, for instance after an import; writing a card replaces the link
// and never the file outside the set that it points to.
TEST(Gravacao, VinculoNoConjuntoESubstituidoEOAlvoFicaIntacto) {
    for (const Gravador& g : kGravadores) {
        if (QByteArray(g.nome) == "settings record") {
            continue;
        }
        for (const char* alvoDoVinculo : {"../fora/foto", "../fora/nada"}) {
            SCOPED_TRACE(QStringLiteral("%1 -> %2").arg(g.nome, alvoDoVinculo).toStdString());
            apoio::PastaTemporaria pasta;
            pasta.escreve("fora/foto", "outside");
            pasta.criaPasta("set");
            const QString vinculo = pasta.em("set/C05");
            ASSERT_TRUE(QFile::link(alvoDoVinculo, vinculo));
            auto grava = g.prepara(pasta, vinculo, 300);
            grava();
            QFileInfo escrito(vinculo);
            EXPECT_FALSE(escrito.isSymLink());
            EXPECT_TRUE(escrito.isFile());
            EXPECT_GE(escrito.size(), 300 - 60);
            EXPECT_EQ(pasta.le("fora/foto"), QByteArray("outside"));
            EXPECT_EQ(entradas(pasta.em("fora")), QStringList{"foto"});
        }
    }
}

TEST(Gravacao, RegistroNoLugarDeUmVinculoGuardaOsBytesQueOVinculoMostrava) {
    apoio::PastaTemporaria pasta;
    pasta.escreve("fora/Set.cfg", "0123456789");
    pasta.criaPasta("set");
    ASSERT_TRUE(QFile::link("../fora/Set.cfg", pasta.em("set/Set.cfg")));
    gravaRegistro(pasta.em("set/Set.cfg"), "abcd", Vinculo::Substitui);
    EXPECT_FALSE(QFileInfo(pasta.em("set/Set.cfg")).isSymLink());
    EXPECT_EQ(pasta.le("set/Set.cfg"), QByteArray("abcd456789"));
    EXPECT_EQ(pasta.le("fora/Set.cfg"), QByteArray("0123456789"));
}
