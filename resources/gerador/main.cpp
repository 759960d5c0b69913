// Draws and synthesises every built-in picture and sound, and the card sets that ship
// with the game, so that no binary asset has to be kept in the source tree.
//
//   gerador_conjuntos recursos DIR   built-in pictures and the default sound
//   gerador_conjuntos conjuntos DIR  the card sets, one sub-folder of DIR each

#include "cartas.h"
#include "desenho.h"
#include "gravacao.h"
#include "imagens_recursos.h"
#include "sons.h"

#include "common/UConjunto.h"
#include "platform/Bitmap.h"
#include "platform/Registro.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>
#include <stdexcept>

namespace {

using namespace gerador;

// The shipped files are written by the programs' own writers, as every other set is.
void grava(const QString& caminho, const QByteArray& dados) {
    plataforma::gravaArquivo(caminho, dados, plataforma::Vinculo::Substitui);
}

void criaPasta(const QString& caminho) {
    if (!QDir().mkpath(caminho))
        throw std::runtime_error("cannot create folder " + caminho.toStdString());
}

void gravaConjunto(const QString& pastaEd, const ConjuntoGerado& c) {
    QDir pasta(pastaEd + "/" + c.nome);
    // Starting from an empty folder leaves no stale card of an earlier build behind.
    if (pasta.exists() && !pasta.removeRecursively())
        throw std::runtime_error("cannot clear " + pasta.path().toStdString());
    criaPasta(pasta.path());
    const QString base = pasta.path() + "/";
    plataforma::gravaBitmap(c.verso, comum::CaminhoImagem(base, 0));
    for (std::size_t i = 0; i < c.cartas.size(); ++i) {
        const int n = static_cast<int>(i) + 1;
        plataforma::gravaBitmap(c.cartas[i], comum::CaminhoImagem(base, n));
        grava(comum::CaminhoSom(base, n), codificaWav(c.sons[i], TaxaCartas));
    }
    comum::TDadosConjunto dados;
    dados.Autor.define(c.autor);
    dados.Duplo = c.duplo ? 1 : 0;
    plataforma::gravaRegistro(comum::CaminhoSetCfg(pasta.path()), dados.paraBytes(),
                              plataforma::Vinculo::Substitui);
}

void geraConjuntos(const QString& pastaEd) {
    verificaFonteEmoji();
    criaPasta(pastaEd);
    gravaConjunto(pastaEd, conjuntoAnimais());
    gravaConjunto(pastaEd, conjuntoFormas());
}

void geraRecursos(const QString& destino) {
    const QDir d(destino);
    for (const char* sub : {"plataforma", "ludora", "deckwright/glyphs"})
        criaPasta(d.filePath(sub));
    grava(d.filePath("plataforma/padrao.wav"), codificaWav(somPadrao(), TaxaCartas));
    grava(d.filePath("plataforma/ok.png"), codificaPng(iconeOk()));
    grava(d.filePath("plataforma/cancelar.png"), codificaPng(iconeCancelar()));
    plataforma::gravaBitmap(capaEmbutida(), d.filePath("ludora/BMPCAPA.bmp"));
    grava(d.filePath("ludora/icone.png"), codificaPng(iconeJogo()));
    const QImage sair = iconeSair();
    grava(d.filePath("ludora/sair.png"), codificaPng(sair));
    grava(d.filePath("ludora/sair_desabilitado.png"), codificaPng(desabilitada(sair)));
    grava(d.filePath("ludora/ajuda.png"), codificaPng(iconeAjuda()));
    grava(d.filePath("deckwright/icone.png"), codificaPng(iconeEditor()));
    for (const auto& [nome, imagem] : glyphsEditor())
        grava(d.filePath("deckwright/glyphs/" + nome + ".png"), codificaPng(imagem));
}

// The offscreen platform complains about a missing XDG_RUNTIME_DIR, which it never needs
// here; that line would only clutter every build log.
void filtraMensagens(QtMsgType tipo, const QMessageLogContext& contexto, const QString& texto) {
    if (tipo == QtWarningMsg && texto.startsWith("QStandardPaths:"))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(tipo, contexto, texto)));
}

} // namespace

int main(int argc, char** argv) {
    // Runs during the build, where there may be no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(filtraMensagens);
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3 || (args[1] != "recursos" && args[1] != "conjuntos")) {
        std::fprintf(stderr, "usage: gerador_conjuntos recursos|conjuntos DIR\n");
        return 2;
    }
    try {
        if (args[1] == "recursos")
            geraRecursos(args[2]);
        else
            geraConjuntos(args[2]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "gerador_conjuntos: %s\n", e.what());
        return 1;
    }
    return 0;
}
