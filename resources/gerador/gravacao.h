#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <vector>

namespace gerador {

// Writes the whole file atomically, so a half-written card never replaces a good one.
void gravaArquivo(const QString& caminho, const QByteArray& dados);

QByteArray codificaBmp(QImage imagem);
QByteArray codificaPng(const QImage& imagem);

// 16-bit PCM mono; samples are clamped to [-1, 1].
QByteArray codificaWav(const std::vector<float>& amostras, int taxa);

// The 202-byte record: length byte, 200 Windows-1252 bytes, double flag.
QByteArray codificaSetCfg(const QString& autor, bool duplo);

} // namespace gerador
