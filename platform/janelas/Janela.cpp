#include "platform/janelas/Janela.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace plataforma {

QFont fonteDaJanela(int pixels, bool negrito) {
    QFont fonte(FamiliaDaJanela);
    fonte.setPixelSize(pixels);
    fonte.setBold(negrito);
    return fonte;
}

QIcon iconeOk() {
    return QIcon(QStringLiteral(":/plataforma/ok.png"));
}

QIcon iconeCancelar() {
    return QIcon(QStringLiteral(":/plataforma/cancelar.png"));
}

void centraNaTela(QWidget* janela) {
    QScreen* tela = janela->screen() ? janela->screen() : QGuiApplication::primaryScreen();
    if (tela) {
        const QRect area = tela->availableGeometry();
        janela->move(area.center() - QPoint(janela->width() / 2, janela->height() / 2));
    }
}

Qt::WindowFlags flagsDeJanela(Qt::WindowType tipo, BotoesTitulo botoes) {
    Qt::WindowFlags flags = Qt::WindowFlags(tipo) | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    switch (botoes) {
    case BotoesTitulo::Nenhum:
        break;
    case BotoesTitulo::Fechar:
        flags |= Qt::WindowCloseButtonHint;
        break;
    case BotoesTitulo::FecharMinimizar:
        flags |=
            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint;
        break;
    case BotoesTitulo::Todos:
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint;
        break;
    }
    return flags;
}

} // namespace plataforma
