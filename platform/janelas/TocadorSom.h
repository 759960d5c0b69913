#pragma once

#include "platform/som/SaidaQt.h"
#include "platform/som/Tocador.h"

namespace plataforma {

// The programs' player: the sound card as output, the default sound from the platform's
// resources.
class TocadorQt : public TocadorSom {
public:
    TocadorQt();
    void toca(const QString& caminho) override;

private:
    SaidaQt saida;
    Tocador tocador;
};

} // namespace plataforma
