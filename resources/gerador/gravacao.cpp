/*
 * Turns generated pictures into PNG bytes and sample vectors into a WAV file with a fixed 44-byte
 * header. Every multi-byte header field and sample is written little-endian through two small
 * helpers.
 */
#include "gravacao.h"

#include <QBuffer>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace gerador {

namespace {

// Little-endian: the low byte goes first.
void acrescenta16(QByteArray& b, quint16 v) {
    b.append(char(v & 0xff));
    b.append(char(v >> 8));
}

void acrescenta32(QByteArray& b, quint32 v) {
    for (int i = 0; i < 4; ++i)
        b.append(char((v >> (8 * i)) & 0xff));
}

} // namespace

QByteArray codificaPng(const QImage& imagem) {
    QByteArray dados;
    QBuffer buffer(&dados);
    if (!buffer.open(QIODevice::WriteOnly) || !imagem.save(&buffer, "PNG"))
        throw std::runtime_error("cannot encode a picture as PNG");
    return dados;
}

QByteArray codificaWav(const std::vector<float>& amostras, int taxa) {
    // Each mono 16-bit sample takes two bytes.
    const quint32 bytesDados = quint32(amostras.size() * 2);
    QByteArray b;
    b.reserve(int(44 + bytesDados));
    b.append("RIFF");
    // The RIFF size counts everything after this field: the 36 remaining header bytes plus the
    // sample data.
    acrescenta32(b, 36 + bytesDados);
    b.append("WAVE");
    b.append("fmt ");
    acrescenta32(b, 16);
    acrescenta16(b, 1); // PCM
    acrescenta16(b, 1); // mono
    acrescenta32(b, quint32(taxa));
    // Byte rate is taxa frames per second times 2 bytes per frame. The next two fields give block
    // align 2 and 16 bits per sample.
    acrescenta32(b, quint32(taxa * 2));
    acrescenta16(b, 2);
    acrescenta16(b, 16);
    b.append("data");
    acrescenta32(b, bytesDados);
    for (float a : amostras) {
        const float limitada = std::clamp(a, -1.0f, 1.0f);
        // Scaling by 32767 maps 1.0 to 32767 and -1.0 to -32767. Going through qint16 to quint16
        // keeps the two's-complement bit pattern. For example, 0.5 gives lround(16383.5) = 16384.
        acrescenta16(b, quint16(qint16(std::lround(limitada * 32767.0f))));
    }
    return b;
}

} // namespace gerador
