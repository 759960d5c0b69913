#include "platform/Registro.h"

#include "platform/Erros.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace plataforma {

namespace {

// A folder, a pipe or a device is no record file; reading one could block forever.
void exigeArquivoComum(const QString& caminho) {
    QFileInfo info(caminho);
    if (info.exists() && !info.isFile()) {
        throw ErroES(QStringLiteral("I/O error: \"%1\" is not a file.").arg(caminho));
    }
}

} // namespace

QByteArray leRegistro(const QString& caminho, int tamanho) {
    exigeArquivoComum(caminho);
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadWrite | QIODevice::ExistingOnly)) {
        throw ErroES(QStringLiteral("I/O error: cannot open \"%1\" (%2).")
                         .arg(caminho, arquivo.errorString()));
    }
    QByteArray bytes = arquivo.read(tamanho);
    if (bytes.size() != tamanho) {
        throw ErroES(QStringLiteral("I/O error: \"%1\" is shorter than one record of %2 bytes.")
                         .arg(caminho)
                         .arg(tamanho));
    }
    return bytes;
}

void gravaRegistro(const QString& caminho, const QByteArray& registro) {
    exigeArquivoComum(caminho);
    QByteArray conteudo = registro;
    QFile antigo(caminho);
    if (antigo.exists()) {
        if (!antigo.open(QIODevice::ReadOnly)) {
            throw ErroES(QStringLiteral("I/O error: cannot open \"%1\" (%2).")
                             .arg(caminho, antigo.errorString()));
        }
        QByteArray velho = antigo.readAll();
        if (velho.size() > registro.size()) {
            conteudo.append(velho.mid(registro.size()));
        }
    }
    gravaArquivo(caminho, conteudo);
}

void gravaArquivo(const QString& caminho, const QByteArray& conteudo) {
    QSaveFile arquivo(caminho);
    // Writing through a temporary file needs a writable folder; a read-only file in it
    // must still refuse the write, as it would when written in place.
    QFileInfo info(caminho);
    if (info.exists() && !info.isWritable()) {
        throw ErroES(QStringLiteral("I/O error: \"%1\" is read-only.").arg(caminho));
    }
    if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(conteudo) != conteudo.size() ||
        !arquivo.commit()) {
        throw ErroES(QStringLiteral("I/O error: cannot write \"%1\" (%2).")
                         .arg(caminho, arquivo.errorString()));
    }
}

bool existeArquivo(const QString& caminho) {
    QFileInfo info(caminho);
    return info.exists() && info.isFile();
}

} // namespace plataforma
