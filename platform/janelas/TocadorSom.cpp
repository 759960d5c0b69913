/*
 * Builds the system player from a lambda that makes a PulseAudio output and from a default sound
 * in the resources. fimDoPrograma ends the player before the program exits.
 */
#include "platform/janelas/TocadorSom.h"

#include "platform/som/SaidaPulse.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

namespace plataforma {

TocadorSistema::TocadorSistema()
    : tocador(
          []() -> std::unique_ptr<SaidaSom> {
              auto saida = std::make_unique<SaidaPulse>(QCoreApplication::applicationName());
              if (!saida->valida()) {
                  return nullptr;
              }
              return saida;
          },
          QStringLiteral(":/plataforma/padrao.wav")) {}

void TocadorSistema::toca(const QString& caminho) {
    tocador.toca(caminho);
}

int TocadorSistema::fimDoPrograma(int codigo) {
    if (!tocador.encerra()) {
        std::fflush(nullptr);
        // Buffered output is flushed first, because _Exit skips the exit handlers that would flush
        // it.
        std::_Exit(codigo);
    }
    return codigo;
}

} // namespace plataforma
