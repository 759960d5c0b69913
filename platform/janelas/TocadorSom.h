#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>

class QFileInfo;
class QSoundEffect;

namespace plataforma {

// Plays wave files asynchronously, one at a time: a new sound stops the one playing.
class TocadorSom {
public:
    virtual ~TocadorSom() = default;
    // Starts the file and returns at once; a missing or unplayable file plays the default sound.
    virtual void toca(const QString& caminho) = 0;
};

// Which version of a file the player has loaded: a file rewritten since (another size
// or modification time) must be loaded again before it plays.
class ArquivoCarregado {
public:
    void lembra(const QFileInfo& arquivo);
    // True for another file too.
    bool mudou(const QFileInfo& arquivo) const;

private:
    QString caminho;
    qint64 tamanho = -1;
    QDateTime modificado;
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
