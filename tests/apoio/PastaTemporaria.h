#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace apoio {

// A temporary folder for file tests, removed at the end of the test.
class PastaTemporaria {
public:
    PastaTemporaria();
    QString caminho() const { return pasta.path(); }
    // Path of a name inside the folder.
    QString em(const QString& nome) const { return pasta.path() + QStringLiteral("/") + nome; }
    void criaPasta(const QString& nome) const;
    void escreve(const QString& nome, const QByteArray& conteudo) const;
    QByteArray le(const QString& nome) const;

private:
    QTemporaryDir pasta;
};

// Tests of write protection mean nothing for root, who may write anyway.
bool rodandoComoRoot();

} // namespace apoio
