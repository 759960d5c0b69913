#pragma once

#include <QImage>
#include <QString>

#include <vector>

namespace gerador {

// One set folder's content: the card back, then one picture and one sound per file number.
struct ConjuntoGerado {
    QString nome;
    QString autor;
    bool duplo;
    QImage verso;
    std::vector<QImage> cartas;
    std::vector<std::vector<float>> sons;
};

// The default set: twenty animals, one picture and one sound per pair.
ConjuntoGerado conjuntoAnimais();

// The double set: each pair is one shape, filled on one card and outlined on the other.
ConjuntoGerado conjuntoFormas();

// Throws when the colour emoji font is not installed or draws nothing.
void verificaFonteEmoji();

} // namespace gerador
