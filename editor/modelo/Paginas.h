#pragma once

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

} // namespace deckwright
