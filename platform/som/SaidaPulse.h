#pragma once

#include "platform/som/Tocador.h"

#include <QString>
#include <functional>
#include <memory>

namespace plataforma {

// The sound server through libpulse's asynchronous API, on a main loop the player's thread
// runs, so that a stalled server never holds a call. The server is connected at the first
// sound, and again at the next sound once it has gone. Each sound gets a stream in its own
// rate and channel map: the server resamples and mixes down. A stream leaves as soon as its
// sound has been played out or stopped, or, when the server has not confirmed it yet, as
// soon as the server does: no stream of a sound that ended stays on the server.
class SaidaPulse : public SaidaSom {
public:
    explicit SaidaPulse(const QString& nomeAplicacao);
    ~SaidaPulse() override;
    SaidaPulse(const SaidaPulse&) = delete;
    SaidaPulse& operator=(const SaidaPulse&) = delete;
    // False when its main loop could not be made: it cannot play.
    bool valida() const;

    LimitesSom limites() const override;
    void para() override;
    void inicia(std::unique_ptr<FonteSom> fonte, Relogio::time_point prazo) override;
    bool recusou() override;
    void espera() override;
    void acorda() override;

    // Called on the player's thread when the server takes the first samples of a sound.
    void aoComecar(std::function<void()> f);

    struct Estado;

private:
    std::unique_ptr<Estado> e;
};

} // namespace plataforma
