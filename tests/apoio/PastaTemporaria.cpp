/*
 * Helpers over the QTemporaryDir. Every name is resolved through em, writing first creates any
 * missing parent folders, and a file that cannot be opened is skipped without error.
 */
#include "tests/apoio/PastaTemporaria.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

namespace apoio {

PastaTemporaria::PastaTemporaria() = default;

void PastaTemporaria::criaPasta(const QString& nome) const {
    QDir().mkpath(em(nome));
}

void PastaTemporaria::escreve(const QString& nome, const QByteArray& conteudo) const {
    QDir().mkpath(QFileInfo(em(nome)).absolutePath());
    QFile arquivo(em(nome));
    if (arquivo.open(QIODevice::WriteOnly)) {
        arquivo.write(conteudo);
    }
}

QByteArray PastaTemporaria::le(const QString& nome) const {
    QFile arquivo(em(nome));
    // A missing or unreadable file reads as an empty array, just like an empty file.
    return arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll() : QByteArray();
}

bool rodandoComoRoot() {
    return geteuid() == 0;
}

} // namespace apoio
