#include "platform/janelas/TocadorSom.h"

namespace plataforma {

TocadorQt::TocadorQt() : tocador(saida, QStringLiteral(":/plataforma/padrao.wav")) {}

void TocadorQt::toca(const QString& caminho) {
    tocador.toca(caminho);
}

} // namespace plataforma
