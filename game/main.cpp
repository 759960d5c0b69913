#include "game/janelas/UImporta.h"
#include "game/janelas/Uescolhe.h"
#include "game/janelas/Uopcoes.h"
#include "game/janelas/cartela.h"
#include "game/regras/Globais.h"
#include "platform/Aleatorio.h"
#include "platform/Registro.h"
#include "platform/janelas/Estilo.h"
#include "platform/janelas/FimPorSinal.h"
#include "platform/janelas/Mensageiro.h"
#include "platform/janelas/TocadorSom.h"

#include <QApplication>

int main(int argc, char** argv) {
    // A write past the file-size limit is reported like a full disk.
    plataforma::ignoraSinalDeArquivoGrande();
    QApplication aplicacao(argc, argv);
    plataforma::encerraAoSinalDeFim();
    plataforma::instalaEstilo();
    QCoreApplication::setApplicationName(QStringLiteral("Quillon Memory Game"));

    plataforma::Mensageiro mensageiro;
    plataforma::TocadorSistema tocador;
    // The one random generator, seeded from the clock at start-up.
    ludora::Globais globais(plataforma::Aleatorio::sementeDoRelogio());
    globais.PastaPrograma = QCoreApplication::applicationDirPath() + QStringLiteral("/");

    // The windows in their fixed order; the main window first.
    ludora::TForm1 Form1(globais, mensageiro, tocador);
    ludora::TfrmEscolhe frmEscolhe(globais, Form1.cartela, mensageiro, &Form1);
    ludora::TfrmOpcoes frmOpcoes(globais, Form1.cartela, &Form1);
    ludora::TfrmImporta frmImporta(globais, mensageiro, &Form1);
    Form1.defineDialogos(&frmEscolhe, &frmOpcoes, &frmImporta);

    Form1.show();
    return tocador.fimDoPrograma(aplicacao.exec());
}
