/*
 * Shows an HTML help file in an ownerless top-level window filled by a text browser. abre loads
 * the file, or a line naming its absolute path when it cannot be read, and then brings the window
 * forward. textoMostrado gives back the browser's text as plain text.
 */
#include "platform/janelas/JanelaAjuda.h"

#include <QFile>
#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace plataforma {

JanelaAjuda::JanelaAjuda() : QWidget(nullptr, Qt::Window), navegador(new QTextBrowser(this)) {
    setAttribute(Qt::WA_QuitOnClose, false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(navegador);
    navegador->setOpenExternalLinks(false);
    resize(640, 520);
}

void JanelaAjuda::abre(const QString& arquivo) {
    QFileInfo info(arquivo);
    setWindowTitle(info.fileName());
    QFile entrada(arquivo);
    if (!info.isFile() || !entrada.open(QIODevice::ReadOnly)) {
        navegador->setPlainText(
            QStringLiteral("Cannot open the help file \"%1\".").arg(info.absoluteFilePath()));
    } else {
        // Relative links and images in the page resolve against the help file's own folder.
        navegador->setSearchPaths({info.absolutePath()});
        navegador->setHtml(QString::fromUtf8(entrada.readAll()));
    }
    show();
    raise();
    activateWindow();
}

QString JanelaAjuda::textoMostrado() const {
    return navegador->toPlainText();
}

} // namespace plataforma
