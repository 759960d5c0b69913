/*
 * Checks the page stepping of Paginas and the bytes of the blank card bitmap. Proxima and Anterior
 * walk the 20 card pages (1-2 through 39-40) and the deck page as one ring of 21 stops. The bitmap
 * test reads the header fields, colour table and pixel rows that bytesBitmap writes for BMPBRANCO.
 */
#include "editor/modelo/Branco.h"
#include "editor/modelo/Paginas.h"
#include "platform/Bitmap.h"
#include "platform/TextoCurto.h"

#include <gtest/gtest.h>
#include <set>

using deckwright::Anterior;
using deckwright::Pagina;
using deckwright::PaginaBaralho;
using deckwright::Proxima;

namespace {

TEST(PaginasTeste, ProximaEAnteriorDaoAVoltaPelaPaginaDoBaralho) {
    EXPECT_EQ(Proxima(PaginaBaralho), (Pagina{1, 2}));
    EXPECT_EQ(Proxima(Pagina{13, 14}), (Pagina{15, 16}));
    EXPECT_EQ(Proxima(Pagina{39, 40}), PaginaBaralho);
    EXPECT_EQ(Anterior(PaginaBaralho), (Pagina{39, 40}));
    EXPECT_EQ(Anterior(Pagina{1, 2}), PaginaBaralho);
    EXPECT_EQ(Anterior(Pagina{15, 16}), (Pagina{13, 14}));
}

// Twenty-one steps either way must come back to 7-8 and touch 21 distinct right-hand numbers: the
// 20 card pages and the deck page, whose left is -1 and right is 0.
TEST(PaginasTeste, VinteEUmPassosVoltamEVisitamCadaPagina) {
    for (auto passo : {&Proxima, &Anterior}) {
        Pagina p{7, 8};
        std::set<int> vistas;
        for (int i = 0; i < 21; ++i) {
            p = passo(p);
            EXPECT_TRUE(p.esquerda == -1 ? p.direita == 0 : p.direita == p.esquerda + 1);
            vistas.insert(p.direita);
        }
        EXPECT_EQ(p, (Pagina{7, 8}));
        EXPECT_EQ(vistas.size(), 21u);
    }
}

// Both helpers read little-endian values; le16 builds its value from two bytes itself.
uint32_t le32(const QByteArray& b, int i) {
    return static_cast<uint32_t>(plataforma::leInt32(b.constData() + i));
}
uint16_t le16(const QByteArray& b, int i) {
    return static_cast<uint16_t>(static_cast<uint8_t>(b[i]) |
                                 (static_cast<uint8_t>(b[i + 1]) << 8));
}

TEST(BrancoTeste, BytesDoBitmapDoCartaoBranco) {
    QByteArray bmp = plataforma::bytesBitmap(deckwright::BMPBRANCO());
    // 7966 is 54 header bytes, plus 1024 bytes of colour table (256 entries of 4 bytes), plus 82
    // rows padded from 82 to 84 bytes, which is 6888.
    ASSERT_EQ(bmp.size(), 7966);
    EXPECT_EQ(bmp.left(2), QByteArray("BM"));
    // Offsets 10, 18, 22, 28 and 30 hold the pixel data start, width, height, bits per pixel and
    // compression.
    const int inicioPixels = static_cast<int>(le32(bmp, 10));
    EXPECT_EQ(bmp.size() - inicioPixels, 6888);
    EXPECT_EQ(static_cast<int>(le32(bmp, 18)), 82);
    EXPECT_EQ(static_cast<int>(le32(bmp, 22)), 82);
    EXPECT_EQ(le16(bmp, 28), 8);
    EXPECT_EQ(le32(bmp, 30), 0u); // uncompressed

    // The colour table: blue, green, red, 0 per entry.
    auto cor = [&](int i) {
        int o = 54 + 4 * i;
        return qRgb(static_cast<uint8_t>(bmp[o + 2]), static_cast<uint8_t>(bmp[o + 1]),
                    static_cast<uint8_t>(bmp[o]));
    };
    EXPECT_EQ(cor(0), qRgb(0, 0, 0));
    EXPECT_EQ(cor(1), qRgb(128, 0, 0));
    EXPECT_EQ(cor(7), qRgb(192, 192, 192));
    EXPECT_EQ(cor(8), qRgb(192, 220, 192));
    EXPECT_EQ(cor(9), qRgb(166, 202, 240));
    // Entries 10 to 245 form a grid: red steps by 32 with i % 8, green by 32 with (i / 8) % 8, and
    // blue by 64 with i / 64. For i = 217 that gives 32, 96, 192.
    for (int i = 10; i <= 245; ++i) {
        EXPECT_EQ(cor(i), qRgb(32 * (i % 8), 32 * ((i / 8) % 8), 64 * (i / 64))) << i;
    }
    EXPECT_EQ(cor(246), qRgb(255, 251, 240));
    EXPECT_EQ(cor(247), qRgb(160, 160, 164));
    EXPECT_EQ(cor(248), qRgb(128, 128, 128));
    EXPECT_EQ(cor(251), qRgb(255, 255, 0));
    EXPECT_EQ(cor(253), qRgb(255, 0, 255));
    EXPECT_EQ(cor(255), qRgb(255, 255, 255));

    // Rows of 84 bytes: 82 pixels of index 255 and two zero bytes.
    for (int linha = 0; linha < 82; ++linha) {
        QByteArray bytes = bmp.mid(inicioPixels + 84 * linha, 84);
        EXPECT_EQ(bytes.left(82), QByteArray(82, char(255))) << linha;
        EXPECT_EQ(bytes.mid(82), QByteArray(2, '\0')) << linha;
    }
}

} // namespace
