#include "editor/modelo/Paginas.h"

namespace deckwright {

// Steps two slots per page, and pair page 20 (39, 40) wraps to the deck page and back.
Pagina Proxima(Pagina p) {
    if (p.direita >= 40) {
        return PaginaBaralho;
    }
    return {p.esquerda + 2, p.direita + 2};
}

Pagina Anterior(Pagina p) {
    if (p.esquerda <= 0) {
        return {39, 40};
    }
    return {p.esquerda - 2, p.direita - 2};
}

} // namespace deckwright
