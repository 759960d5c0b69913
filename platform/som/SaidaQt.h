#pragma once

#include "platform/som/Tocador.h"

#include <QAudioDevice>
#include <QObject>

class QAudioSink;

namespace plataforma {

// The sound card through Qt Multimedia. Nothing is opened before the first sound, so the
// programs start without it. Each sound gets a sink of its own: Qt 6.4's PulseAudio sink,
// once stopped, does not always start again.
class SaidaQt : public QObject, public SaidaSom {
public:
    explicit SaidaQt(QObject* pai = nullptr);
    ~SaidaQt() override;
    QAudioFormat formatoAceito(const QAudioFormat& desejado) override;
    void para() override;
    void inicia(std::unique_ptr<QIODevice> fonte, const QAudioFormat& formato) override;

private:
    void abreSink(QIODevice* amostras, const QAudioFormat& formato, qint64 buffer);
    QAudioDevice dispositivo;
    QAudioSink* sink = nullptr;
};

} // namespace plataforma
