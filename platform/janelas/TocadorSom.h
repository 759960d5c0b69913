#pragma once

#include "platform/som/Tocador.h"

namespace plataforma {

// The programs' player: the sound server as output, the default sound from the platform's
// resources.
class TocadorSistema : public TocadorSom {
public:
    TocadorSistema();
    void toca(const QString& caminho) override;
    // Ends the player's thread; false when it was left behind (see Tocador::encerra).
    bool encerra();

private:
    Tocador tocador;
};

} // namespace plataforma
