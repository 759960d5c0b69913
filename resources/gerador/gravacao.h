#pragma once

#include <QByteArray>
#include <QImage>

#include <vector>

namespace gerador {

QByteArray codificaPng(const QImage& imagem);

// 16-bit PCM mono; samples are clamped to [-1, 1].
QByteArray codificaWav(const std::vector<float>& amostras, int taxa);

} // namespace gerador
