#pragma once

#include <QDateTime>
#include <QString>

class QFileInfo;

namespace plataforma {

// Which version of a file was loaded: a file rewritten since (another size or modification
// time) must be loaded again before it is used.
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

} // namespace plataforma
