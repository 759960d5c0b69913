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
    if (!QFileInfo(caminho).isFile()) {
        tocaPadrao();
        return;
    }
    QUrl fonte = QUrl::fromLocalFile(QFileInfo(caminho).absoluteFilePath());
    if (efeito->source() == fonte && efeito->status() == QSoundEffect::Ready) {
        efeito->play();
        return;
    }
    efeito->setSource(fonte);
    efeito->play();
}

void TocadorQt::tocaPadrao() {
    efeito->stop();
    padrao->play();
}

} // namespace plataforma
