/*
 * Translates a FormatoSom into the three structures a PulseAudio playback stream needs: sample
 * spec, channel map and buffer attributes. The channel map turns each libsndfile channel position
 * into PulseAudio's and numbers unnamed channels as auxiliaries. It falls back to PulseAudio's
 * WAVEEX default order when the wave names no positions or the resulting map is not valid.
 */
#include "platform/som/FormatoPulse.h"

#include <sndfile.h>

namespace plataforma {

namespace {

// An 80 ms target buffer. At 48000 Hz stereo 16-bit, which is 192000 bytes a second, that comes to
// 15360 bytes.
constexpr pa_usec_t BufferMicrossegundos = 80000;

pa_sample_format_t tipoPulse(TipoAmostra tipo) {
    switch (tipo) {
    case TipoAmostra::Int16:
        return PA_SAMPLE_S16NE;
    case TipoAmostra::Int32:
        return PA_SAMPLE_S32NE;
    case TipoAmostra::Float:
        break;
    }
    // Float falls through to 32-bit float in native byte order, matching the machine byte order of
    // FormatoSom's samples.
    return PA_SAMPLE_FLOAT32NE;
}

// Positions with no counterpart here come back invalid, and mapaPulse turns them into auxiliary
// channels.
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

} // namespace

pa_sample_spec amostrasPulse(const FormatoSom& f) {
    return {tipoPulse(f.tipo), static_cast<uint32_t>(f.taxa), static_cast<uint8_t>(f.canais)};
}

pa_channel_map mapaPulse(const FormatoSom& f) {
    pa_channel_map mapa{};
    mapa.channels = static_cast<uint8_t>(f.canais);
    // The wave's own positions are used only when there is one for every output channel.
    const bool proprio = !f.mapa.empty() && static_cast<int>(f.mapa.size()) == f.canais;
    int auxiliares = 0;
    for (int c = 0; proprio && c < f.canais; ++c) {
        mapa.map[c] = posicaoPulse(f.mapa[static_cast<size_t>(c)]);
        if (mapa.map[c] == PA_CHANNEL_POSITION_INVALID) {
            // For example, FRONT_LEFT followed by two unnamed channels becomes FRONT_LEFT, AUX0,
            // AUX1.
            mapa.map[c] =
                static_cast<pa_channel_position_t>(PA_CHANNEL_POSITION_AUX0 + auxiliares++);
        }
    }
    // When there are no usable positions, or libpulse rejects the map, the wave format's default
    // order for that many channels takes its place.
    if (!proprio || pa_channel_map_valid(&mapa) == 0) {
        pa_channel_map_init_extend(&mapa, static_cast<unsigned>(f.canais), PA_CHANNEL_MAP_WAVEEX);
    }
    return mapa;
}

pa_buffer_attr bufferPulse(const pa_sample_spec& amostras) {
    pa_buffer_attr buffer{};
    // A value of (uint32_t)-1 leaves a field to the server's default, so only the target length is
    // set.
    buffer.maxlength = static_cast<uint32_t>(-1);
    buffer.tlength = static_cast<uint32_t>(pa_usec_to_bytes(BufferMicrossegundos, &amostras));
    buffer.prebuf = static_cast<uint32_t>(-1);
    buffer.minreq = static_cast<uint32_t>(-1);
    buffer.fragsize = static_cast<uint32_t>(-1);
    return buffer;
}

} // namespace plataforma
