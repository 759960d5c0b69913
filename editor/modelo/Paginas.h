#pragma once

#include "editor/modelo/UGlobais.h"

#include <QString>

namespace deckwright {

// The two slots shown: the left card (-1 on the deck page, else odd 1..39) and the right
// card (0, the deck, else even 2..40).
struct Pagina {
    int esquerda = -1;
    int direita = 0;
    bool operator==(const Pagina& outra) const {
        return esquerda == outra.esquerda && direita == outra.direita;
    }
};

inline constexpr Pagina PaginaBaralho{-1, 0};

// Next from pair page 20 comes back to the deck page; Previous from the deck page goes to
// pair page 20.
Pagina Proxima(Pagina pagina);
Pagina Anterior(Pagina pagina);

// The slots the table holds; the hidden left card's -1 is none of them.
inline bool SlotValido(int t) {
    return t >= 0 && t <= 40;
}

// The file number n(t) the card commands use: every Duplo other than 0 counts as double.
int NumeroArquivoSlot(const comum::TDadosConjunto& dados, int t);

// Card file paths of file number n in a set folder that ends in "/".
QString CaminhoImagemArquivo(const QString& dirConjunto, int n);
QString CaminhoSomArquivo(const QString& dirConjunto, int n);

// The picture and sound file of slot t of the current set.
QString CaminhoImagemSlot(const Globais& globais, int t);
QString CaminhoSomSlot(const Globais& globais, int t);

} // namespace deckwright
