#include "platform/janelas/Estilo.h"

#include "platform/janelas/Janela.h"

#include <QApplication>

namespace plataforma {

EstiloDosProgramas::EstiloDosProgramas() : ok(iconeOk()), cancelar(iconeCancelar()) {}

QIcon EstiloDosProgramas::standardIcon(StandardPixmap qual, const QStyleOption* opcao,
                                       const QWidget* controle) const {
    // Answered here, so these never reach the desktop's icon theme.
    switch (qual) {
    case SP_DialogOkButton:
        return ok;
    case SP_DialogCancelButton:
        return cancelar;
    default:
        return QProxyStyle::standardIcon(qual, opcao, controle);
    }
}

int EstiloDosProgramas::styleHint(StyleHint dica, const QStyleOption* opcao,
                                  const QWidget* controle, QStyleHintReturn* retorno) const {
    // The buttons of Qt's dialogs show their glyphs on every desktop, as the programs' own do.
    if (dica == SH_DialogButtonBox_ButtonsHaveIcons) {
        return 1;
    }
    return QProxyStyle::styleHint(dica, opcao, controle, retorno);
}

void instalaEstilo() {
    QApplication::setStyle(new EstiloDosProgramas);
}

} // namespace plataforma
