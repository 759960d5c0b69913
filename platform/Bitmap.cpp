/*
 * Reads, encodes and writes Windows bitmaps through Qt's image reader and writer, turning their
 * failures into ErroArquivo and ErroImagem. bytesBitmap first passes the picture through
 * comSobrasZeradas, then encodes it into an in-memory buffer. gravaBitmap hands those bytes to
 * gravaArquivo and reports its ErroES as ErroImagem. LeitorBitmap keeps the last decoded picture
 * in `ultima` and decodes again only when `versao` reports a change.
 */
#include "platform/Bitmap.h"

#include "platform/Erros.h"
#include "platform/Registro.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>

#include <algorithm>

namespace plataforma {

QImage carregaBitmap(const QString& caminho) {
    QFileInfo info(caminho);
    // A blank path or a folder counts as missing, so it raises ErroArquivo rather than failing
    // later as a bad image.
    if (caminho.trimmed().isEmpty() || !info.isFile()) {
        throw ErroArquivo(QStringLiteral("File not found: \"%1\".").arg(caminho));
    }
    QImageReader leitor(caminho, "bmp");
    // With the format fixed and content sniffing off, a file of another image format fails to
    // decode, whatever its name says.
    leitor.setDecideFormatFromContent(false);
    QImage imagem = leitor.read();
    if (imagem.isNull()) {
        throw ErroImagem(QStringLiteral("\"%1\" is not a valid bitmap (%2).")
                             .arg(caminho, causaDaBiblioteca(leitor.errorString())));
    }
    return imagem;
}

namespace {

// Qt writes 1- and 8-bit scanlines as they lie in memory, with the bits past the picture's
// width that nothing ever sets. Zeroed, one picture always gives the same bytes.
QImage comSobrasZeradas(QImage imagem) {
    // The formats that the BMP writer would convert into these on its own.
    if (imagem.format() == QImage::Format_MonoLSB) {
        // Mono puts the first pixel in a byte's high bit, which the mask below relies on.
        imagem = imagem.convertToFormat(QImage::Format_Mono);
    } else if (imagem.format() == QImage::Format_Grayscale8 ||
               imagem.format() == QImage::Format_Alpha8) {
        imagem = imagem.convertToFormat(QImage::Format_Indexed8);
    }
    if (imagem.format() != QImage::Format_Mono && imagem.format() != QImage::Format_Indexed8) {
        return imagem;
    }
    // Worked example: a Mono picture 10 pixels wide gives bits 10, usados 2 and bitsNoUltimo 2;
    // the mask 0xff << 6, cut to a byte, is 0xC0 and keeps the two used bits of the second byte,
    // and every byte up to bytesPerLine is zeroed.
    const qsizetype bits = qsizetype(imagem.width()) * imagem.depth();
    const qsizetype usados = (bits + 7) / 8;
    const int bitsNoUltimo = int(bits % 8);
    for (int y = 0; y < imagem.height(); ++y) {
        uchar* linha = imagem.scanLine(y);
        if (bitsNoUltimo != 0) {
            linha[usados - 1] &= uchar(0xff << (8 - bitsNoUltimo));
        }
        std::fill(linha + usados, linha + imagem.bytesPerLine(), uchar(0));
    }
    return imagem;
}

} // namespace

QByteArray bytesBitmap(const QImage& imagem) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter escritor(&buffer, "bmp");
    // comSobrasZeradas takes its picture by value, so the zeroing works on its own copy and not on
    // the caller's picture.
    if (!escritor.write(comSobrasZeradas(imagem))) {
        throw ErroImagem(QStringLiteral("Cannot make a bitmap of the picture (%1).")
                             .arg(causaDaBiblioteca(escritor.errorString())));
    }
    return bytes;
}

void gravaBitmap(const QImage& imagem, const QString& caminho) {
    QByteArray bytes = bytesBitmap(imagem);
    try {
        gravaArquivo(caminho, bytes, Vinculo::Substitui);
    } catch (const ErroES& e) {
        // The message names the file already.
        throw ErroImagem(QStringLiteral("The bitmap was not saved: %1").arg(e.texto()));
    }
}

QImage LeitorBitmap::carrega(const QString& caminho) {
    QFileInfo arquivo(caminho);
    // On the first call `ultima` is null, so the file is always decoded. Should carregaBitmap
    // throw, neither `ultima` nor `versao` changes.
    if (ultima.isNull() || versao.mudou(arquivo)) {
        ultima = carregaBitmap(caminho);
        versao.lembra(arquivo);
    }
    return ultima;
}

} // namespace plataforma
