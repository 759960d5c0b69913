#pragma once

#include "platform/som/FonteSom.h"

#include <pulse/channelmap.h>
#include <pulse/def.h>
#include <pulse/sample.h>

namespace plataforma {

// How a sound's format is told to libpulse.

// The sound's own rate, channels and sample type; not necessarily valid for libpulse.
pa_sample_spec amostrasPulse(const FormatoSom& f);

// The wave's own positions where it names them, each channel it does not name an
// auxiliary one of its own; the wave format's default order where it names none.
pa_channel_map mapaPulse(const FormatoSom& f);

// A short buffer, so that the sound follows the click, long enough that a busy machine
// keeps it fed; the rest as the server sees fit.
pa_buffer_attr bufferPulse(const pa_sample_spec& amostras);

} // namespace plataforma
