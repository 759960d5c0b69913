#include "platform/janelas/TocadorSom.h"

#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

namespace plataforma {

TocadorQt::TocadorQt(QObject* pai)
    : QObject(pai), efeito(new QSoundEffect(this)), padrao(new QSoundEffect(this)) {
    padrao->setSource(QUrl(QStringLiteral("qrc:/plataforma/padrao.wav")));
    connect(efeito, &QSoundEffect::statusChanged, this, [this] {
        if (efeito->status() == QSoundEffect::Error) {
            tocaPadrao();
        }
    });
}

void TocadorQt::toca(const QString& caminho) {
    efeito->stop();
    padrao->stop();
    QFileInfo arquivo(caminho);
    if (!arquivo.isFile()) {
        tocaPadrao();
        return;
    }
    if (carregado.mudou(arquivo) || efeito->status() == QSoundEffect::Error) {
        // The effect ignores a source equal to its own and would keep the old sample.
        efeito->setSource(QUrl());
        carregado.lembra(arquivo);
        efeito->setSource(QUrl::fromLocalFile(arquivo.absoluteFilePath()));
    }
    efeito->play();
}

void TocadorQt::tocaPadrao() {
    efeito->stop();
    padrao->play();
}

} // namespace plataforma
