#include "platform/som/Tocador.h"

#include "platform/som/FonteSom.h"

#include <utility>

namespace plataforma {

Tocador::Tocador(SaidaSom& s, QString p) : saida(s), padrao(std::move(p)) {}

void Tocador::toca(const QString& caminho) {
    saida.para();
    if (!inicia(caminho)) {
        inicia(padrao);
    }
}

bool Tocador::inicia(const QString& caminho) {
    std::unique_ptr<FonteSom> fonte = FonteSom::abre(caminho);
    if (!fonte) {
        return false;
    }
    const QAudioFormat formato = saida.formatoAceito(fonte->formatoProprio());
    if (!formato.isValid() || !fonte->convertePara(formato)) {
        return false;
    }
    saida.inicia(std::move(fonte), formato);
    return true;
}

} // namespace plataforma
