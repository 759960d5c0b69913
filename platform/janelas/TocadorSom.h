#pragma once

#include "platform/ArquivoCarregado.h"

#include <QObject>
#include <QString>

class QSoundEffect;

namespace plataforma {

// Plays wave files asynchronously, one at a time: a new sound stops the one playing.
class TocadorSom {
public:
    virtual ~TocadorSom() = default;
    // Starts the file and returns at once; a missing or unplayable file plays the default sound.
    virtual void toca(const QString& caminho) = 0;
};

class TocadorQt : public QObject, public TocadorSom {
    Q_OBJECT
public:
    explicit TocadorQt(QObject* pai = nullptr);
    void toca(const QString& caminho) override;

private:
    void tocaPadrao();
    QSoundEffect* efeito;
    QSoundEffect* padrao;
    ArquivoCarregado carregado;
};

} // namespace plataforma
