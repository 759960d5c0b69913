#include "platform/som/SaidaPulse.h"

#include "platform/som/FormatoPulse.h"

#include <QByteArray>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <optional>
#include <pulse/pulseaudio.h>
#include <sys/eventfd.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace plataforma {

struct SaidaPulse::Estado {
    QByteArray nome;
    pa_mainloop* laco = nullptr;
    int despertador = -1;
    pa_io_event* despertar = nullptr;
    bool acordado = false;

    pa_context* contexto = nullptr;
    // The server may yet make a stream this side knows nothing of (one whose creation timed
    // out): the connection goes, and with it all it holds on the server.
    bool descartar = false;
    pa_stream* fluxo = nullptr;
    bool confirmado = false; // the server made fluxo
    pa_operation* drenagem = nullptr;
    std::unique_ptr<FonteSom> tocando;  // feeds fluxo
    std::unique_ptr<FonteSom> pendente; // waits for the connection
    // Until the server takes the first samples of the sound in fluxo or pendente.
    std::optional<Relogio::time_point> prazo;
    // Streams given up before the server confirmed them, each closed once it answers.
    std::vector<pa_stream*> abandonados;
    bool recusada = false;
    bool comecou = false;
    std::function<void()> aoComecar;

    bool garanteContexto();
    void descartaContexto();
    void abreFluxo(std::unique_ptr<FonteSom> fonte);
    void fechaFluxo(bool esvazia);
    void escreve(size_t bytes);
    void arruma();

    // A stream that fails for want of an answer may still be made by the server later.
    bool semResposta() const { return pa_context_errno(contexto) == PA_ERR_TIMEOUT; }

    static void aoDespertar(pa_mainloop_api*, pa_io_event*, int fd, pa_io_event_flags_t,
                            void* dados) {
        uint64_t n = 0;
        while (::read(fd, &n, sizeof n) > 0) {
        }
        static_cast<Estado*>(dados)->acordado = true;
    }
    static void aoMudarContexto(pa_context* c, void* dados) {
        auto* s = static_cast<Estado*>(dados);
        if (c == s->contexto && pa_context_get_state(c) == PA_CONTEXT_READY && s->pendente) {
            s->abreFluxo(std::move(s->pendente));
        }
    }
    static void aoMudarFluxo(pa_stream* f, void* dados) {
        auto* s = static_cast<Estado*>(dados);
        if (f != s->fluxo) {
            return;
        }
        const pa_stream_state_t estado = pa_stream_get_state(f);
        if (estado == PA_STREAM_READY) {
            s->confirmado = true;
        } else if (estado == PA_STREAM_FAILED && !s->confirmado) {
            // Refused, when the server said no on a live connection; a failing connection
            // fails its streams after it has failed itself.
            if (s->semResposta()) {
                s->descartar = true;
            } else if (pa_context_get_state(s->contexto) == PA_CONTEXT_READY) {
                s->recusada = true;
            }
        }
    }
    static void aoMudarAbandonado(pa_stream* f, void* dados) {
        auto* s = static_cast<Estado*>(dados);
        const pa_stream_state_t estado = pa_stream_get_state(f);
        if (estado == PA_STREAM_READY) {
            // Nothing was written to it: it leaves without a sound.
            pa_stream_disconnect(f);
        } else if (estado == PA_STREAM_FAILED && s->semResposta()) {
            s->descartar = true;
        }
    }
    static void aoPedir(pa_stream*, size_t bytes, void* dados) {
        static_cast<Estado*>(dados)->escreve(bytes);
    }
    static void aoDrenar(pa_stream* f, int, void* dados) {
        auto* s = static_cast<Estado*>(dados);
        if (f == s->fluxo) {
            pa_operation_unref(std::exchange(s->drenagem, nullptr));
            s->fechaFluxo(false);
        }
    }
};

bool SaidaPulse::Estado::garanteContexto() {
    if (contexto != nullptr && PA_CONTEXT_IS_GOOD(pa_context_get_state(contexto))) {
        return true;
    }
    descartaContexto();
    pa_proplist* propriedades = pa_proplist_new();
    pa_proplist_sets(propriedades, PA_PROP_APPLICATION_NAME, nome.constData());
    contexto =
        pa_context_new_with_proplist(pa_mainloop_get_api(laco), nome.constData(), propriedades);
    pa_proplist_free(propriedades);
    if (contexto == nullptr) {
        return false;
    }
    pa_context_set_state_callback(contexto, aoMudarContexto, this);
    // A game starts no sound server of its own.
    if (pa_context_connect(contexto, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
        descartaContexto();
        return false;
    }
    return true;
}

void SaidaPulse::Estado::descartaContexto() {
    fechaFluxo(false);
    pendente.reset();
    descartar = false;
    // The server drops a connection's streams with it.
    for (pa_stream* f : abandonados) {
        pa_stream_set_state_callback(f, nullptr, nullptr);
        pa_stream_unref(f);
    }
    abandonados.clear();
    if (contexto == nullptr) {
        return;
    }
    pa_context_set_state_callback(contexto, nullptr, nullptr);
    pa_context_disconnect(contexto);
    pa_context_unref(std::exchange(contexto, nullptr));
}

void SaidaPulse::Estado::abreFluxo(std::unique_ptr<FonteSom> fonte) {
    const pa_sample_spec amostras = amostrasPulse(fonte->formato());
    if (pa_sample_spec_valid(&amostras) == 0) {
        prazo.reset();
        recusada = true;
        return;
    }
    const pa_channel_map mapa = mapaPulse(fonte->formato());
    fluxo = pa_stream_new(contexto, "Sound", &amostras, &mapa);
    if (fluxo == nullptr) {
        prazo.reset();
        recusada = true;
        return;
    }
    confirmado = false;
    pa_stream_set_state_callback(fluxo, aoMudarFluxo, this);
    pa_stream_set_write_callback(fluxo, aoPedir, this);
    const pa_buffer_attr buffer = bufferPulse(amostras);
    tocando = std::move(fonte);
    comecou = false;
    if (pa_stream_connect_playback(fluxo, nullptr, &buffer, PA_STREAM_ADJUST_LATENCY, nullptr,
                                   nullptr) < 0) {
        fechaFluxo(false);
        recusada = true;
    }
}

// Stops the stream at once: what the server holds of it is dropped, not played out. A
// stream the server has not confirmed yet cannot be closed before it does.
void SaidaPulse::Estado::fechaFluxo(bool esvazia) {
    tocando.reset();
    prazo.reset();
    if (drenagem != nullptr) {
        pa_operation_cancel(drenagem);
        pa_operation_unref(std::exchange(drenagem, nullptr));
    }
    if (fluxo == nullptr) {
        return;
    }
    pa_stream* f = std::exchange(fluxo, nullptr);
    pa_stream_set_write_callback(f, nullptr, nullptr);
    const pa_stream_state_t estado = pa_stream_get_state(f);
    if (estado == PA_STREAM_CREATING) {
        pa_stream_set_state_callback(f, aoMudarAbandonado, this);
        abandonados.push_back(f);
        return;
    }
    pa_stream_set_state_callback(f, nullptr, nullptr);
    if (estado == PA_STREAM_READY) {
        if (esvazia) {
            if (pa_operation* o = pa_stream_flush(f, nullptr, nullptr)) {
                pa_operation_unref(o);
            }
        }
        pa_stream_disconnect(f);
    }
    pa_stream_unref(f);
}

void SaidaPulse::Estado::escreve(size_t bytes) {
    const auto bytesQuadro = static_cast<size_t>(tocando ? tocando->formato().bytesPorQuadro() : 1);
    while (tocando && bytes >= bytesQuadro) {
        void* dados = nullptr;
        size_t tamanho = bytes;
        if (pa_stream_begin_write(fluxo, &dados, &tamanho) < 0 || dados == nullptr) {
            return;
        }
        const auto quadros = static_cast<qint64>(std::min(tamanho, bytes) / bytesQuadro);
        if (quadros == 0) {
            pa_stream_cancel_write(fluxo);
            return;
        }
        const qint64 lidos = tocando->le(dados, quadros);
        if (lidos > 0) {
            const auto escritos = static_cast<size_t>(lidos) * bytesQuadro;
            pa_stream_write(fluxo, dados, escritos, nullptr, 0, PA_SEEK_RELATIVE);
            bytes -= escritos;
            prazo.reset();
            if (!std::exchange(comecou, true) && aoComecar) {
                aoComecar();
            }
        } else {
            pa_stream_cancel_write(fluxo);
        }
        if (lidos < quadros) {
            // The end: play out what the server holds, then let the stream go.
            tocando.reset();
            pa_stream_set_write_callback(fluxo, nullptr, nullptr);
            drenagem = pa_stream_drain(fluxo, aoDrenar, this);
            if (drenagem == nullptr) {
                fechaFluxo(false);
            }
        }
    }
}

// What failed or ran out of time during the events: a stream, a sound not started in
// time, or the connection with all it held.
void SaidaPulse::Estado::arruma() {
    if (contexto != nullptr && (descartar || !PA_CONTEXT_IS_GOOD(pa_context_get_state(contexto)))) {
        descartaContexto();
        return;
    }
    if (fluxo != nullptr && !PA_STREAM_IS_GOOD(pa_stream_get_state(fluxo))) {
        fechaFluxo(false);
    }
    if (prazo && Relogio::now() >= *prazo) {
        pendente.reset();
        fechaFluxo(false);
    }
    abandonados.erase(std::remove_if(abandonados.begin(), abandonados.end(),
                                     [](pa_stream* f) {
                                         if (PA_STREAM_IS_GOOD(pa_stream_get_state(f))) {
                                             return false;
                                         }
                                         pa_stream_set_state_callback(f, nullptr, nullptr);
                                         pa_stream_unref(f);
                                         return true;
                                     }),
                      abandonados.end());
}

SaidaPulse::SaidaPulse(const QString& nomeAplicacao) : e(std::make_unique<Estado>()) {
    e->nome = nomeAplicacao.toUtf8();
    e->laco = pa_mainloop_new();
    e->despertador = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (e->laco != nullptr && e->despertador >= 0) {
        pa_mainloop_api* api = pa_mainloop_get_api(e->laco);
        e->despertar =
            api->io_new(api, e->despertador, PA_IO_EVENT_INPUT, Estado::aoDespertar, e.get());
    }
}

SaidaPulse::~SaidaPulse() {
    if (e->laco != nullptr) {
        e->descartaContexto();
        if (e->despertar != nullptr) {
            pa_mainloop_get_api(e->laco)->io_free(e->despertar);
        }
        pa_mainloop_free(e->laco);
    }
    if (e->despertador >= 0) {
        ::close(e->despertador);
    }
}

LimitesSom SaidaPulse::limites() const {
    return {static_cast<int>(PA_RATE_MAX), static_cast<int>(PA_CHANNELS_MAX)};
}

void SaidaPulse::para() {
    e->recusada = false;
    e->pendente.reset();
    e->fechaFluxo(true);
}

void SaidaPulse::inicia(std::unique_ptr<FonteSom> fonte, Relogio::time_point prazo) {
    para();
    if (Relogio::now() >= prazo || !e->garanteContexto()) {
        return;
    }
    e->prazo = prazo;
    if (pa_context_get_state(e->contexto) == PA_CONTEXT_READY) {
        e->abreFluxo(std::move(fonte));
    } else {
        e->pendente = std::move(fonte);
    }
}

bool SaidaPulse::recusou() {
    return std::exchange(e->recusada, false);
}

bool SaidaPulse::valida() const {
    return e->despertar != nullptr;
}

void SaidaPulse::espera() {
    e->acordado = false;
    while (!e->acordado && !e->recusada) {
        // At most until the sound waiting to start runs out of time.
        int microssegundos = -1;
        if (e->prazo) {
            const auto resta =
                std::chrono::duration_cast<std::chrono::microseconds>(*e->prazo - Relogio::now());
            microssegundos = static_cast<int>(
                std::clamp<std::chrono::microseconds::rep>(resta.count(), 0, INT_MAX));
        }
        if (pa_mainloop_prepare(e->laco, microssegundos) < 0 || pa_mainloop_poll(e->laco) < 0 ||
            pa_mainloop_dispatch(e->laco) < 0) {
            // Not to spin should the loop fail for good.
            ::usleep(10000);
            break;
        }
        e->arruma();
    }
}

void SaidaPulse::acorda() {
    const uint64_t um = 1;
    if (e->despertador >= 0) {
        [[maybe_unused]] const ssize_t n = ::write(e->despertador, &um, sizeof um);
    }
}

void SaidaPulse::aoComecar(std::function<void()> f) {
    e->aoComecar = std::move(f);
}

} // namespace plataforma
