#include "platform/Bitmap.h"

#include "platform/Erros.h"
#include "platform/Registro.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>

namespace plataforma {

QImage carregaBitmap(const QString& caminho) {
    QFileInfo info(caminho);
    if (caminho.trimmed().isEmpty() || !info.isFile()) {
        throw ErroArquivo(QStringLiteral("File not found: \"%1\".").arg(caminho));
    }
    QImageReader leitor(caminho, "bmp");
    leitor.setDecideFormatFromContent(false);
    QImage imagem = leitor.read();
    if (imagem.isNull()) {
        throw ErroImagem(QStringLiteral("\"%1\" is not a valid bitmap (%2).")
                             .arg(caminho, leitor.errorString()));
    }
    return imagem;
}

QByteArray bytesBitmap(const QImage& imagem) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter escritor(&buffer, "bmp");
    if (!escritor.write(imagem)) {
        throw ErroImagem(QStringLiteral("Cannot make a bitmap of the picture (%1).")
                             .arg(escritor.errorString()));
    }
    return bytes;
}

void gravaBitmap(const QImage& imagem, const QString& caminho) {
    QByteArray bytes = bytesBitmap(imagem);
    try {
        gravaArquivo(caminho, bytes);
    } catch (const ErroES& e) {
        throw ErroImagem(
            QStringLiteral("Cannot write the bitmap \"%1\": %2").arg(caminho, e.texto()));
    }
}

} // namespace plataforma
