#include "platform/som/SaidaQt.h"

#include <QAudioSink>
#include <QMediaDevices>

namespace plataforma {

namespace {

// Short, so that the sound follows the click (the server grants about three quarters of it);
// long enough for a busy window to keep it fed.
constexpr qint64 bufferMicrossegundos = 80000;
// Qt's PulseAudio sink pulls this much at a time, and only while that much of its buffer is
// free. The server may grant less buffer than asked; below two of these the buffer never
// fills up to where the server starts playing.
constexpr qint64 puxadaMicrossegundos = 20000;

} // namespace

SaidaQt::SaidaQt(QObject* pai) : QObject(pai) {}

SaidaQt::~SaidaQt() {
    // Sinks stopped earlier and not deleted yet are children, deleted after this one.
    delete sink;
}

QAudioFormat SaidaQt::formatoAceito(const QAudioFormat& desejado) {
    dispositivo = QMediaDevices::defaultAudioOutput();
    if (dispositivo.isNull()) {
        return {};
    }
    if (dispositivo.isFormatSupported(desejado)) {
        return desejado;
    }
    // Convert as little as the device allows: the sample type first, then the channels.
    const QAudioFormat preferido = dispositivo.preferredFormat();
    QAudioFormat formato = desejado;
    formato.setSampleFormat(preferido.sampleFormat());
    if (dispositivo.isFormatSupported(formato)) {
        return formato;
    }
    formato.setChannelCount(preferido.channelCount());
    if (dispositivo.isFormatSupported(formato)) {
        return formato;
    }
    return dispositivo.isFormatSupported(preferido) ? preferido : QAudioFormat();
}

void SaidaQt::para() {
    if (sink == nullptr) {
        return;
    }
    sink->stop();
    // The sink's destructor runs pending events; a click's handler must not.
    sink->deleteLater();
    sink = nullptr;
}

void SaidaQt::inicia(std::unique_ptr<QIODevice> fonte, const QAudioFormat& formato) {
    para();
    QIODevice* amostras = fonte.release();
    amostras->setParent(this);
    abreSink(amostras, formato, bufferMicrossegundos);
    if (sink->bufferSize() < formato.bytesForDuration(2 * puxadaMicrossegundos)) {
        // Nothing was pulled yet: the sink pulls at its first tick.
        amostras->setParent(this);
        para();
        abreSink(amostras, formato, 3 * bufferMicrossegundos);
    }
}

void SaidaQt::abreSink(QIODevice* amostras, const QAudioFormat& formato, qint64 buffer) {
    sink = new QAudioSink(dispositivo, formato, this);
    sink->setBufferSize(formato.bytesForDuration(buffer));
    // A child outlives the sink's own parts, which read from it until they are gone.
    amostras->setParent(sink);
    sink->start(amostras);
}

} // namespace plataforma
