#include "gravacao.h"

#include <QBuffer>
#include <QImageWriter>
#include <QSaveFile>
#include <QStringEncoder>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace gerador {

namespace {

void acrescenta16(QByteArray& b, quint16 v) {
    b.append(char(v & 0xff));
    b.append(char(v >> 8));
}

void acrescenta32(QByteArray& b, quint32 v) {
    for (int i = 0; i < 4; ++i)
        b.append(char((v >> (8 * i)) & 0xff));
}

QByteArray codifica(const QImage& imagem, const char* formato) {
    QByteArray dados;
    QBuffer buffer(&dados);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter escritor(&buffer, formato);
    if (!escritor.write(imagem))
        throw std::runtime_error("cannot encode picture: " + escritor.errorString().toStdString());
    return dados;
}

} // namespace

void gravaArquivo(const QString& caminho, const QByteArray& dados) {
    QSaveFile arquivo(caminho);
    if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(dados) != dados.size() ||
        !arquivo.commit())
        throw std::runtime_error("cannot write " + caminho.toStdString() + ": " +
                                 arquivo.errorString().toStdString());
}

QByteArray codificaBmp(QImage imagem) {
    // Qt copies an 8-bit image's own scanline padding into the file; zero it so the
    // bytes do not depend on what the allocator left there.
    if (imagem.format() == QImage::Format_Indexed8) {
        for (int y = 0; y < imagem.height(); ++y) {
            uchar* linha = imagem.scanLine(y);
            std::fill(linha + imagem.width(), linha + imagem.bytesPerLine(), uchar(0));
        }
    } else if (imagem.format() != QImage::Format_RGB32) {
        imagem = imagem.convertToFormat(QImage::Format_RGB32);
    }
    return codifica(imagem, "bmp");
}

QByteArray codificaPng(const QImage& imagem) {
    return codifica(imagem, "png");
}

QByteArray codificaWav(const std::vector<float>& amostras, int taxa) {
    const quint32 bytesDados = quint32(amostras.size() * 2);
    QByteArray b;
    b.reserve(int(44 + bytesDados));
    b.append("RIFF");
    acrescenta32(b, 36 + bytesDados);
    b.append("WAVE");
    b.append("fmt ");
    acrescenta32(b, 16);
    acrescenta16(b, 1); // PCM
    acrescenta16(b, 1); // mono
    acrescenta32(b, quint32(taxa));
    acrescenta32(b, quint32(taxa * 2));
    acrescenta16(b, 2);
    acrescenta16(b, 16);
    b.append("data");
    acrescenta32(b, bytesDados);
    for (float a : amostras) {
        const float limitada = std::clamp(a, -1.0f, 1.0f);
        acrescenta16(b, quint16(qint16(std::lround(limitada * 32767.0f))));
    }
    return b;
}

QByteArray codificaSetCfg(const QString& autor, bool duplo) {
    QStringEncoder cp1252("windows-1252");
    QByteArray nome = cp1252.encode(autor);
    if (nome.size() > 200)
        nome.truncate(200);
    QByteArray registro(202, '\0');
    registro[0] = char(nome.size());
    std::copy(nome.begin(), nome.end(), registro.begin() + 1);
    registro[201] = char(duplo ? 1 : 0);
    return registro;
}

} // namespace gerador
