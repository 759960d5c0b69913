#include "editor/janelas/Escolhas.h"
#include "editor/janelas/JanelasEditor.h"
#include "editor/modelo/UGlobais.h"
#include "platform/janelas/Mensageiro.h"
#include "platform/janelas/TocadorSom.h"

#include <QApplication>
#include <QFont>

int main(int argc, char** argv) {
    QApplication aplicacao(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Deckwright"));
    QFont fonte(QStringLiteral("DejaVu Sans"));
    fonte.setPixelSize(11);
    QApplication::setFont(fonte);

    deckwright::Globais globais;
    globais.PastaPrograma = QCoreApplication::applicationDirPath() + QStringLiteral("/");
    plataforma::Mensageiro mensageiro;
    deckwright::EscolhasQt escolhas;
    plataforma::TocadorQt tocador;

    deckwright::JanelasEditor janelas(globais, mensageiro, escolhas, tocador);
    janelas.frmConfigurador.show();
    return aplicacao.exec();
}
