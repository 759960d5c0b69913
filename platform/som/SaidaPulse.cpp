#include "platform/som/SaidaPulse.h"

#include <QByteArray>

#include <algorithm>
#include <cstdint>
#include <pulse/pulseaudio.h>
#include <sndfile.h>
#include <sys/eventfd.h>
#include <unistd.h>
#include <utility>

namespace plataforma {

namespace {

// Short, so that the sound follows the click; long enough that a busy machine keeps it fed.
constexpr pa_usec_t bufferMicrossegundos = 80000;

pa_sample_format_t tipoPulse(TipoAmostra tipo) {
    switch (tipo) {
    case TipoAmostra::Int16:
        return PA_SAMPLE_S16NE;
    case TipoAmostra::Int32:
        return PA_SAMPLE_S32NE;
    case TipoAmostra::Float:
        break;
    }
    return PA_SAMPLE_FLOAT32NE;
}

pa_channel_position_t posicaoPulse(int posicao) {
    switch (posicao) {
    case SF_CHANNEL_MAP_MONO:
        return PA_CHANNEL_POSITION_MONO;
    case SF_CHANNEL_MAP_LEFT:
    case SF_CHANNEL_MAP_FRONT_LEFT:
        return PA_CHANNEL_POSITION_FRONT_LEFT;
    case SF_CHANNEL_MAP_RIGHT:
    case SF_CHANNEL_MAP_FRONT_RIGHT:
        return PA_CHANNEL_POSITION_FRONT_RIGHT;
    case SF_CHANNEL_MAP_CENTER:
    case SF_CHANNEL_MAP_FRONT_CENTER:
        return PA_CHANNEL_POSITION_FRONT_CENTER;
    case SF_CHANNEL_MAP_REAR_CENTER:
        return PA_CHANNEL_POSITION_REAR_CENTER;
    case SF_CHANNEL_MAP_REAR_LEFT:
        return PA_CHANNEL_POSITION_REAR_LEFT;
    case SF_CHANNEL_MAP_REAR_RIGHT:
        return PA_CHANNEL_POSITION_REAR_RIGHT;
    case SF_CHANNEL_MAP_LFE:
        return PA_CHANNEL_POSITION_LFE;
    case SF_CHANNEL_MAP_FRONT_LEFT_OF_CENTER:
        return PA_CHANNEL_POSITION_FRONT_LEFT_OF_CENTER;
    case SF_CHANNEL_MAP_FRONT_RIGHT_OF_CENTER:
        return PA_CHANNEL_POSITION_FRONT_RIGHT_OF_CENTER;
    case SF_CHANNEL_MAP_SIDE_LEFT:
        return PA_CHANNEL_POSITION_SIDE_LEFT;
    case SF_CHANNEL_MAP_SIDE_RIGHT:
        return PA_CHANNEL_POSITION_SIDE_RIGHT;
    case SF_CHANNEL_MAP_TOP_CENTER:
        return PA_CHANNEL_POSITION_TOP_CENTER;
    case SF_CHANNEL_MAP_TOP_FRONT_LEFT:
        return PA_CHANNEL_POSITION_TOP_FRONT_LEFT;
    case SF_CHANNEL_MAP_TOP_FRONT_RIGHT:
        return PA_CHANNEL_POSITION_TOP_FRONT_RIGHT;
    case SF_CHANNEL_MAP_TOP_FRONT_CENTER:
        return PA_CHANNEL_POSITION_TOP_FRONT_CENTER;
    case SF_CHANNEL_MAP_TOP_REAR_LEFT:
        return PA_CHANNEL_POSITION_TOP_REAR_LEFT;
    case SF_CHANNEL_MAP_TOP_REAR_RIGHT:
        return PA_CHANNEL_POSITION_TOP_REAR_RIGHT;
    case SF_CHANNEL_MAP_TOP_REAR_CENTER:
        return PA_CHANNEL_POSITION_TOP_REAR_CENTER;
    default:
        return PA_CHANNEL_POSITION_INVALID;
    }
}

// The wave's own positions where it names them, the channels it does not name as auxiliary
// ones; else the wave format's default order.
pa_channel_map mapaPulse(const FormatoSom& f) {
    pa_channel_map mapa{};
    mapa.channels = static_cast<uint8_t>(f.canais);
    const bool proprio = static_cast<int>(f.mapa.size()) == f.canais;
    int auxiliares = 0;
    for (int c = 0; proprio && c < f.canais; ++c) {
        mapa.map[c] = posicaoPulse(f.mapa[static_cast<size_t>(c)]);
        if (mapa.map[c] == PA_CHANNEL_POSITION_INVALID) {
            mapa.map[c] =
                static_cast<pa_channel_position_t>(PA_CHANNEL_POSITION_AUX0 + auxiliares++);
        }
    }
    if (!proprio || pa_channel_map_valid(&mapa) == 0) {
        pa_channel_map_init_extend(&mapa, static_cast<unsigned>(f.canais), PA_CHANNEL_MAP_WAVEEX);
    }
    return mapa;
}

} // namespace

struct SaidaPulse::Estado {
    QByteArray nome;
    pa_mainloop* laco = nullptr;
    int despertador = -1;
    pa_io_event* despertar = nullptr;
    bool acordado = false;

    pa_context* contexto = nullptr;
    pa_stream* fluxo = nullptr;
    pa_operation* drenagem = nullptr;
    std::unique_ptr<FonteSom> tocando;  // feeds fluxo
    std::unique_ptr<FonteSom> pendente; // waits for the connection
    bool recusada = false;
    bool comecou = false;
    std::function<void()> aoComecar;

    bool garanteContexto();
    void descartaContexto();
    void abreFluxo(std::unique_ptr<FonteSom> fonte);
    void fechaFluxo(bool esvazia);
    void escreve(size_t bytes);
    void arruma();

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
        // A stream that fails on a live connection was refused; a failing connection fails
        // its streams after it has failed itself.
        if (f == s->fluxo && pa_stream_get_state(f) == PA_STREAM_FAILED &&
            pa_context_get_state(s->contexto) == PA_CONTEXT_READY) {
            s->recusada = true;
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
    if (contexto == nullptr) {
        return;
    }
    pa_context_set_state_callback(contexto, nullptr, nullptr);
    pa_context_disconnect(contexto);
    pa_context_unref(std::exchange(contexto, nullptr));
}

void SaidaPulse::Estado::abreFluxo(std::unique_ptr<FonteSom> fonte) {
    const FormatoSom& f = fonte->formato();
    pa_sample_spec amostras{tipoPulse(f.tipo), static_cast<uint32_t>(f.taxa),
                            static_cast<uint8_t>(f.canais)};
    if (pa_sample_spec_valid(&amostras) == 0) {
        recusada = true;
        return;
    }
    const pa_channel_map mapa = mapaPulse(f);
    fluxo = pa_stream_new(contexto, "Sound", &amostras, &mapa);
    if (fluxo == nullptr) {
        recusada = true;
        return;
    }
    pa_stream_set_state_callback(fluxo, aoMudarFluxo, this);
    pa_stream_set_write_callback(fluxo, aoPedir, this);
    pa_buffer_attr buffer{};
    buffer.maxlength = static_cast<uint32_t>(-1);
    buffer.tlength = static_cast<uint32_t>(pa_usec_to_bytes(bufferMicrossegundos, &amostras));
    buffer.prebuf = static_cast<uint32_t>(-1);
    buffer.minreq = static_cast<uint32_t>(-1);
    buffer.fragsize = static_cast<uint32_t>(-1);
    tocando = std::move(fonte);
    comecou = false;
    if (pa_stream_connect_playback(fluxo, nullptr, &buffer, PA_STREAM_ADJUST_LATENCY, nullptr,
                                   nullptr) < 0) {
        fechaFluxo(false);
        recusada = true;
    }
}

// Stops the stream at once: what the server holds of it is dropped, not played out.
void SaidaPulse::Estado::fechaFluxo(bool esvazia) {
    tocando.reset();
    if (drenagem != nullptr) {
        pa_operation_cancel(drenagem);
        pa_operation_unref(std::exchange(drenagem, nullptr));
    }
    if (fluxo == nullptr) {
        return;
    }
    pa_stream_set_state_callback(fluxo, nullptr, nullptr);
    pa_stream_set_write_callback(fluxo, nullptr, nullptr);
    if (pa_stream_get_state(fluxo) == PA_STREAM_READY) {
        if (esvazia) {
            if (pa_operation* o = pa_stream_flush(fluxo, nullptr, nullptr)) {
                pa_operation_unref(o);
            }
        }
        pa_stream_disconnect(fluxo);
    }
    pa_stream_unref(std::exchange(fluxo, nullptr));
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

// What failed during the events: a stream, or the connection with all it held.
void SaidaPulse::Estado::arruma() {
    if (contexto != nullptr && !PA_CONTEXT_IS_GOOD(pa_context_get_state(contexto))) {
        descartaContexto();
    } else if (fluxo != nullptr && !PA_STREAM_IS_GOOD(pa_stream_get_state(fluxo))) {
        fechaFluxo(false);
    }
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

void SaidaPulse::inicia(std::unique_ptr<FonteSom> fonte) {
    para();
    if (!e->garanteContexto()) {
        return;
    }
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
        if (pa_mainloop_iterate(e->laco, 1, nullptr) < 0) {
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
