/*
 * Records a file's absolute path, size and modification time at loading, and compares a later
 * QFileInfo on all three.
 */
#include "platform/ArquivoCarregado.h"

#include <QFileInfo>

namespace plataforma {

void ArquivoCarregado::lembra(const QFileInfo& arquivo) {
    caminho = arquivo.absoluteFilePath();
    tamanho = arquivo.size();
    modificado = arquivo.lastModified();
}

// Before any lembra, tamanho is -1, so every file counts as changed.
bool ArquivoCarregado::mudou(const QFileInfo& arquivo) const {
    return arquivo.absoluteFilePath() != caminho || arquivo.size() != tamanho ||
           arquivo.lastModified() != modificado;
}

} // namespace plataforma
