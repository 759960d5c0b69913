#pragma once

#include "platform/som/FonteSom.h"

#include <QString>
#include <chrono>
#include <functional>
#include <memory>

namespace plataforma {

// Plays wave files asynchronously, one at a time: a new sound stops the one playing.
class TocadorSom {
public:
    virtual ~TocadorSom() = default;
    // Starts the file and returns at once; a missing or unplayable file plays the default sound.
    virtual void toca(const QString& caminho) = 0;
};

// Where the player's sounds go: the sound server, or a stand-in. Used by the player's own
// thread only, but for acorda().
class SaidaSom {
public:
    using Relogio = std::chrono::steady_clock;
    virtual ~SaidaSom() = default;
    // What a sound may be at most.
    virtual LimitesSom limites() const = 0;
    // Stops the sound playing, or the one waiting to start, at once.
    virtual void para() = 0;
    // Starts a sound as soon as the output can, but not after `prazo`: a sound the output
    // has not started by then is dropped, never played late.
    virtual void inicia(std::unique_ptr<FonteSom> fonte, Relogio::time_point prazo) = 0;
    // True once for a sound the output refused after inicia(); a sound dropped for want of
    // time or of a connection was not refused.
    virtual bool recusou() = 0;
    // Handles the output's own events; returns when acorda() was called (before or during
    // the wait) or a sound was refused.
    virtual void espera() = 0;
    // From any thread: ends the current or the next espera() at once.
    virtual void acorda() = 0;
};

// Plays on a thread of its own, so that neither a file nor the output keeps the caller
// waiting. The newest request wins: one that comes while an older one is still being
// opened takes its place, and requests never pile up. A sound the output has not started
// within `AtrasoMaximo` of its request is dropped: a sound plays with its card or not at
// all. The output is made on the first request, not before.
class Tocador : public TocadorSom {
public:
    using FazSaida = std::function<std::unique_ptr<SaidaSom>()>;
    static constexpr std::chrono::milliseconds AtrasoMaximo{1000};
    Tocador(FazSaida fazSaida, QString padrao);
    // Ends the thread; see encerra().
    ~Tocador() override;
    // The thread is its own: neither shared nor handed on.
    Tocador(const Tocador&) = delete;
    Tocador& operator=(const Tocador&) = delete;
    Tocador(Tocador&&) = delete;
    Tocador& operator=(Tocador&&) = delete;
    void toca(const QString& caminho) override;
    // Asks the thread to end and waits for it at most `limite`; false when it did not end
    // in time and was left behind (it ends by itself once it can).
    bool encerra(std::chrono::milliseconds limite = std::chrono::milliseconds(150));

private:
    struct Nucleo;
    // The thread's loop: the newest request first, then whatever the output has to do.
    static void roda(const std::shared_ptr<Nucleo>& n, const QString& padrao);
    FazSaida fazSaida;
    QString padrao;
    std::shared_ptr<Nucleo> nucleo;
};

} // namespace plataforma
