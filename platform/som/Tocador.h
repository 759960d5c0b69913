#pragma once

#include <QAudioFormat>
#include <QIODevice>
#include <QString>
#include <memory>

namespace plataforma {

// Plays wave files asynchronously, one at a time: a new sound stops the one playing.
class TocadorSom {
public:
    virtual ~TocadorSom() = default;
    // Starts the file and returns at once; a missing or unplayable file plays the default sound.
    virtual void toca(const QString& caminho) = 0;
};

// Where the player's samples go: the sound card, or a stand-in.
class SaidaSom {
public:
    virtual ~SaidaSom() = default;
    // The wanted format when the output plays it, else one it plays instead; an invalid
    // format when there is no output.
    virtual QAudioFormat formatoAceito(const QAudioFormat& desejado) = 0;
    // Stops the sound playing, if any.
    virtual void para() = 0;
    // Starts a new sound that pulls its samples from the source, in a format formatoAceito gave.
    virtual void inicia(std::unique_ptr<QIODevice> fonte, const QAudioFormat& formato) = 0;
};

// Decodes with libsndfile and hands the samples to the output, converted to a format the
// output accepted. Every request starts its sound.
class Tocador : public TocadorSom {
public:
    Tocador(SaidaSom& saida, QString padrao);
    void toca(const QString& caminho) override;

private:
    bool inicia(const QString& caminho);
    SaidaSom& saida;
    QString padrao;
};

} // namespace plataforma
