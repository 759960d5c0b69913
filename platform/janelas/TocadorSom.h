#pragma once

#include "platform/som/Tocador.h"

namespace plataforma {

// The programs' player: the sound server as output, the default sound from the platform's
// resources.
class TocadorSistema : public TocadorSom {
public:
    TocadorSistema();
    void toca(const QString& caminho) override;
    // Ends the player's thread before the program ends with `codigo`, which it returns.
    // A thread that hangs (on a stalled server, say) ends the program at once instead, so
    // that no exit handler tears down what it still uses.
    int fimDoPrograma(int codigo);

private:
    Tocador tocador;
};

} // namespace plataforma
