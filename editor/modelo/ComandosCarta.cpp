/*
 * Carries out the card commands. Each public function checks the slot, then refuses to write
 * without a set folder, then copies a picture or sound into the slot's card file and records the
 * path in the table. Copy only keeps two paths in Globais::Copia, and Paste later writes from them
 * through the same copy helpers.
 */
#include "editor/modelo/ComandosCarta.h"

#include "platform/Bitmap.h"
#include "platform/Erros.h"
#include "platform/Registro.h"
#include "platform/onda/Onda.h"

namespace deckwright {

namespace {

// There is no bounds check here: every caller reaches this only with a slot that SlotValido
// accepted.
comum::TElemento& slot(Globais& g, int t) {
    return g.ConjuntoEditado.Elementos[static_cast<size_t>(t)];
}

// Card files are never written without a set folder: the path would be relative.
void exigeConjunto(const Globais& g) {
    RecusaPastaNaoCriada(g, QStringLiteral("the card"));
    if (g.DirConjunto.isEmpty()) {
        throw plataforma::ErroArquivo(QStringLiteral("No set is open: the card was not written."));
    }
}

void copiaSom(Globais& g, int t, const QString& origem) {
    plataforma::Onda onda;
    onda.abre(origem);
    QString destino = CaminhoSomSlot(g, t);
    onda.gravaComo(destino);
    // The path is recorded only after the write, so a write that throws leaves the slot's old path
    // in place.
    slot(g, t).Som = destino;
}

void copiaImagem(Globais& g, int t, const QString& origem, const MostraImagem& mostra) {
    QImage imagem = plataforma::carregaBitmap(origem);
    // The picture is shown before it is written, so it stays on screen even when the write then
    // fails.
    if (mostra) {
        mostra(imagem);
    }
    GravaImagemSlot(g, t, imagem);
}

} // namespace

void GravaImagemSlot(Globais& g, int t, const QImage& imagem) {
    if (!SlotValido(t)) {
        return;
    }
    exigeConjunto(g);
    QString destino = CaminhoImagemSlot(g, t);
    plataforma::gravaBitmap(imagem, destino);
    slot(g, t).Imagem = destino;
}

void InsereImagem(Globais& g, int t, const QString& arquivo, const MostraImagem& mostra) {
    if (!SlotValido(t)) {
        return;
    }
    exigeConjunto(g);
    copiaImagem(g, t, arquivo, mostra);
}

void InsereSom(Globais& g, int t, const QString& arquivo) {
    if (!SlotValido(t)) {
        return;
    }
    exigeConjunto(g);
    copiaSom(g, t, arquivo);
}

QString SomParaOuvir(const Globais& g, int t) {
    if (!SlotValido(t) || g.DirConjunto.isEmpty()) {
        return QString();
    }
    QString caminho = CaminhoSomSlot(g, t);
    return plataforma::existeArquivo(caminho) ? caminho : QString();
}

void Copiar(Globais& g, int t) {
    if (!SlotValido(t)) {
        return;
    }
    g.Copia.Imagem = CaminhoImagemSlot(g, t);
    g.Copia.Som = CaminhoSomSlot(g, t);
}

void Colar(Globais& g, int t, const MostraImagem& mostra) {
    if (!SlotValido(t)) {
        return;
    }
    bool temImagem = plataforma::existeArquivo(g.Copia.Imagem);
    bool temSom = plataforma::existeArquivo(g.Copia.Som);
    // When neither remembered file exists, Paste returns before the set check, so it never throws
    // in that case.
    if (!temImagem && !temSom) {
        return;
    }
    exigeConjunto(g);
    if (temImagem) {
        copiaImagem(g, t, g.Copia.Imagem, mostra);
    }
    if (temSom) {
        copiaSom(g, t, g.Copia.Som);
    }
}

} // namespace deckwright
