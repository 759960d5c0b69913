/*
 * Starts the editor: it sets up the application with its style, font and end-of-program signal
 * handling, then builds the shared state, the message helper, the choices and the sound player,
 * shows the configurator window and runs the event loop.
 */
#include "editor/janelas/Escolhas.h"
#include "editor/janelas/JanelasEditor.h"
#include "editor/modelo/UGlobais.h"
#include "platform/Registro.h"
#include "platform/janelas/Estilo.h"
#include "platform/janelas/FimPorSinal.h"
#include "platform/janelas/Janela.h"
#include "platform/janelas/Mensageiro.h"
#include "platform/janelas/TocadorSom.h"

#include <QApplication>

int main(int argc, char** argv) {
    // A write past the file-size limit is reported like a full disk.
    plataforma::ignoraSinalDeArquivoGrande();
    QApplication aplicacao(argc, argv);
    plataforma::encerraAoSinalDeFim();
    plataforma::instalaEstilo();
    QApplication::setApplicationName(QStringLiteral("Deckwright"));
    QApplication::setFont(plataforma::fonteDaJanela());

    deckwright::Globais globais;
    globais.PastaPrograma = QCoreApplication::applicationDirPath() + QStringLiteral("/");
    plataforma::Mensageiro mensageiro;
    deckwright::EscolhasQt escolhas;
    plataforma::TocadorSistema tocador;

    deckwright::JanelasEditor janelas(globais, mensageiro, escolhas, tocador);
    janelas.frmConfigurador.show();
    // The event loop's exit code is handed to the sound player, and its result becomes the
    // program's exit status.
    return tocador.fimDoPrograma(aplicacao.exec());
}
