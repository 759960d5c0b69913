/*
 * Converts between QString and Windows-1252 bytes, and reads and writes 32-bit little-endian
 * integers. Bytes 0x80 to 0x9F go through Faixa80; every other byte stands for the code point of
 * equal value.
 */
#include "platform/TextoCurto.h"

namespace plataforma {

namespace {

// Code points of the bytes 0x80..0x9F; 0 marks the five bytes the code page leaves undefined.
constexpr char16_t Faixa80[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                  0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                  0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                  0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// A table slot of 0 stands for the byte itself, so U+0081 encodes to 0x81 and decodes back to
// U+0081. Any other character that is not found becomes '?'.
char byteDe(char16_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
        return static_cast<char>(c);
    }
    for (int i = 0; i < 32; ++i) {
        char16_t dono = Faixa80[i] != 0 ? Faixa80[i] : static_cast<char16_t>(0x80 + i);
        if (dono == c) {
            return static_cast<char>(0x80 + i);
        }
    }
    return '?';
}

} // namespace

QByteArray paraWindows1252(const QString& texto) {
    QByteArray bytes;
    bytes.reserve(texto.size());
    for (int i = 0; i < texto.size(); ++i) {
        QChar c = texto.at(i);
        // A lone surrogate is not caught here; it reaches byteDe and becomes '?'.
        if (c.isHighSurrogate() && i + 1 < texto.size() && texto.at(i + 1).isLowSurrogate()) {
            ++i; // one character outside the code page, one '?'
            bytes.append('?');
            continue;
        }
        bytes.append(byteDe(c.unicode()));
    }
    return bytes;
}

QString deWindows1252(const QByteArray& bytes) {
    QString texto;
    texto.reserve(bytes.size());
    for (char b : bytes) {
        auto u = static_cast<unsigned char>(b);
        if (u >= 0x80 && u <= 0x9F) {
            char16_t c = Faixa80[u - 0x80];
            texto.append(c != 0 ? QChar(c) : QChar(u));
        } else {
            texto.append(QChar(u));
        }
    }
    return texto;
}

bool cabeEmWindows1252(const QString& texto) {
    // A round trip: any character that became '?' spoils equality. For example, "ā" (U+0101)
    // encodes to '?' and decodes as '?', so the result is false.
    return deWindows1252(paraWindows1252(texto)) == texto;
}

// Reads exactly four bytes, least significant first: 01 02 03 04 gives 0x04030201, and FF FF FF FF
// gives -1 through the cast.
int32_t leInt32(const char* origem) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) {
        v = (v << 8) | static_cast<unsigned char>(origem[i]);
    }
    return static_cast<int32_t>(v);
}

// The inverse of leInt32: 0x04030201 is written as 01 02 03 04.
void escreveInt32(char* destino, int32_t valor) {
    auto v = static_cast<uint32_t>(valor);
    for (int i = 0; i < 4; ++i) {
        destino[i] = static_cast<char>(v & 0xFF);
        v >>= 8;
    }
}

} // namespace plataforma
