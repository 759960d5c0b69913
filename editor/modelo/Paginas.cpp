#include "editor/modelo/Paginas.h"

namespace deckwright {

Pagina Proxima(Pagina p) {
    if (p.direita >= 40) {
        return PaginaBaralho;
    }
    return {p.esquerda + 2, p.direita + 2};
}

Pagina Anterior(Pagina p) {
    if (p.esquerda <= 0) {
        return {39, 40};
    }
    return {p.esquerda - 2, p.direita - 2};
}

int NumeroArquivoSlot(const comum::TDadosConjunto& dados, int t) {
    return comum::NumeroArquivo(t, dados.Duplo != 0);
}

QString CaminhoImagemArquivo(const QString& dirConjunto, int n) {
    return dirConjunto + comum::NomesImagens.at(static_cast<size_t>(n)) + QStringLiteral(".bmp");
}

QString CaminhoSomArquivo(const QString& dirConjunto, int n) {
    return dirConjunto + comum::NomesSons.at(static_cast<size_t>(n)) + QStringLiteral(".wav");
}

QString CaminhoImagemSlot(const Globais& g, int t) {
    return CaminhoImagemArquivo(g.DirConjunto, NumeroArquivoSlot(g.DadosConjunto, t));
}

QString CaminhoSomSlot(const Globais& g, int t) {
    return CaminhoSomArquivo(g.DirConjunto, NumeroArquivoSlot(g.DadosConjunto, t));
}

} // namespace deckwright
