#pragma once

#include "platform/ArquivoCarregado.h"

#include <QImage>
#include <QString>

namespace plataforma {

// Reads a Windows bitmap. Throws ErroArquivo when the file is missing and ErroImagem when
// it holds no readable bitmap (whatever its name, only the BMP format is accepted).
// An 8-bit picture keeps its colour table.
QImage carregaBitmap(const QString& caminho);

// Writes the picture as a BMP file of its own size and depth, replacing the file
// atomically as gravaArquivo does; a symbolic link at the path is replaced, its target
// left alone (card pictures stay inside their set's folder). Throws ErroImagem naming the
// file and the cause when it cannot be written.
void gravaBitmap(const QImage& imagem, const QString& caminho);

// The BMP bytes of a picture; the same pixels always give the same bytes.
QByteArray bytesBitmap(const QImage& imagem);

// Reads bitmaps like carregaBitmap, but decodes a file again only when it is another file
// or changed on disk since: the 40 card backs of a board then share one picture.
class LeitorBitmap {
public:
    QImage carrega(const QString& caminho);

private:
    ArquivoCarregado versao;
    QImage ultima;
};

} // namespace plataforma
