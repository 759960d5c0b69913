#pragma once

#include "platform/Bitmap.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QtEndian>

namespace amostras {

// A small 24-bit bitmap of one colour.
inline QImage imagem(const QColor& cor, int lado = 10) {
    QImage figura(lado, lado, QImage::Format_RGB888);
    figura.fill(cor);
    return figura;
}

inline QByteArray bitmap(const QColor& cor, int lado = 10) {
    return plataforma::bytesBitmap(imagem(cor, lado));
}

// A mono 16-bit PCM wave file whose samples start at `primeira` and count up.
inline QByteArray onda(int amostras, int primeira = 0, int taxa = 8000) {
    auto le32 = [](QByteArray& b, quint32 v) {
        char bytes[4];
        qToLittleEndian(v, bytes);
        b.append(bytes, 4);
    };
    auto le16 = [](QByteArray& b, quint16 v) {
        char bytes[2];
        qToLittleEndian(v, bytes);
        b.append(bytes, 2);
    };
    QByteArray dados;
    for (int i = 0; i < amostras; ++i) {
        le16(dados, static_cast<quint16>(static_cast<qint16>(primeira + i * 37)));
    }
    QByteArray wav("RIFF");
    le32(wav, static_cast<quint32>(36 + dados.size()));
    wav.append("WAVEfmt ");
    le32(wav, 16);
    le16(wav, 1);
    le16(wav, 1);
    le32(wav, static_cast<quint32>(taxa));
    le32(wav, static_cast<quint32>(taxa * 2));
    le16(wav, 2);
    le16(wav, 16);
    wav.append("data");
    le32(wav, static_cast<quint32>(dados.size()));
    wav.append(dados);
    return wav;
}

// The sound data of a wave file written by onda() or copied from one.
inline QByteArray dadosOnda(const QByteArray& wav) {
    int i = wav.indexOf("data");
    return i < 0 ? QByteArray() : wav.mid(i + 8);
}

} // namespace amostras
