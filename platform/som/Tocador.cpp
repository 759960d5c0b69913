/*
 * Runs the player's own thread and hands it requests. toca() makes the output and starts the
 * thread on the first request, then, under the Nucleo mutex, puts the newest request in a single
 * slot and wakes the output. roda() takes that request, opens the file or the default sound, and
 * starts it; with no request it handles a refusal or waits on the output. encerra() sets fim,
 * wakes the output and waits for acabou before joining the thread or detaching it. Both the
 * Tocador and the thread hold the Nucleo through a shared_ptr, so a detached thread keeps it
 * alive.
 */
#include "platform/som/Tocador.h"

#include <condition_variable>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

namespace plataforma {

// State shared by the caller and the thread; m guards pedido, fim and acabou.
struct Tocador::Nucleo {
    std::mutex m;
    std::condition_variable terminou;
    struct Pedido {
        QString caminho;
        SaidaSom::Relogio::time_point prazo;
    };
    // A single slot: a request not yet taken is overwritten by the next one.
    std::optional<Pedido> pedido;
    bool fim = false;
    bool acabou = false;
    // Made by the caller, used and destroyed by the thread alone, but for acorda().
    std::unique_ptr<SaidaSom> saida;
    std::thread fio;

    // True when the thread should drop what it is doing: the end was asked for or a newer request
    // is waiting.
    bool haNovidade() {
        std::lock_guard<std::mutex> trava(m);
        return fim || pedido.has_value();
    }
};

Tocador::Tocador(FazSaida f, QString p) : fazSaida(std::move(f)), padrao(std::move(p)) {}

Tocador::~Tocador() {
    encerra();
}

void Tocador::toca(const QString& caminho) {
    if (!nucleo) {
        if (!fazSaida) {
            return;
        }
        auto n = std::make_shared<Nucleo>();
        // The factory is called at most once: if it returns null, fazSaida is already empty, so
        // every later toca() returns at once.
        n->saida = std::exchange(fazSaida, nullptr)();
        if (!n->saida) {
            return;
        }
        // The lambda copies the shared_ptr, so the Nucleo outlives nucleo.reset() after a detach.
        n->fio = std::thread([n, p = padrao] { roda(n, p); });
        nucleo = std::move(n);
    }
    // The deadline is taken from the moment of the request: a request at time t must start by t +
    // 1000 ms.
    const auto prazo = SaidaSom::Relogio::now() + AtrasoMaximo;
    std::lock_guard<std::mutex> trava(nucleo->m);
    nucleo->pedido = Nucleo::Pedido{caminho, prazo};
    nucleo->saida->acorda();
}

bool Tocador::encerra(std::chrono::milliseconds limite) {
    fazSaida = nullptr;
    if (!nucleo) {
        return true;
    }
    std::unique_lock<std::mutex> trava(nucleo->m);
    nucleo->fim = true;
    if (nucleo->saida) {
        nucleo->saida->acorda();
    }
    // Returns false when `limite` passes first; the predicate also covers a thread that had
    // already finished.
    const bool acabou = nucleo->terminou.wait_for(trava, limite, [this] { return nucleo->acabou; });
    trava.unlock();
    if (acabou) {
        nucleo->fio.join();
    } else {
        // The detached thread still holds its own Nucleo and clears its output when it ends.
        nucleo->fio.detach();
    }
    nucleo.reset();
    return acabou;
}

void Tocador::roda(const std::shared_ptr<Nucleo>& n, const QString& padrao) {
    SaidaSom& saida = *n->saida;
    bool tocaPadrao = false;
    // The newest request's, which a refused sound's default sound keeps.
    SaidaSom::Relogio::time_point prazo{};
    for (;;) {
        std::optional<Nucleo::Pedido> pedido;
        {
            std::lock_guard<std::mutex> trava(n->m);
            if (n->fim) {
                break;
            }
            // Takes the request and leaves the slot empty for the next one.
            pedido.swap(n->pedido);
        }
        try {
            if (pedido) {
                saida.para();
                prazo = pedido->prazo;
                std::unique_ptr<FonteSom> fonte = FonteSom::abre(pedido->caminho, saida.limites());
                // Records that the default is now playing, so its refusal does not retry the
                // default.
                tocaPadrao = !fonte;
                if (!fonte) {
                    fonte = FonteSom::abre(padrao, saida.limites());
                }
                // A newer request came while this one was opened: it plays instead.
                if (fonte && !n->haNovidade()) {
                    saida.inicia(std::move(fonte), prazo);
                }
            } else if (saida.recusou()) {
                if (!tocaPadrao) {
                    tocaPadrao = true;
                    if (auto fonte = FonteSom::abre(padrao, saida.limites())) {
                        saida.inicia(std::move(fonte), prazo);
                    }
                }
            } else {
                saida.espera();
            }
        } catch (const std::exception&) {
            // Out of memory for a sound: the sound stays silent, the program goes on.
            saida.para();
        }
    }
    std::lock_guard<std::mutex> trava(n->m);
    // Done under the lock, so that encerra() never calls acorda() on an output being destroyed and
    // sees acabou only after it is gone.
    n->saida.reset();
    n->acabou = true;
    n->terminou.notify_all();
}

} // namespace plataforma
