// The floor for a program like the game: a fixed main window with a menu bar, a label and
// the programs' sound player, never played (its output opens at the first sound), in the
// game's window font.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <memory>

#include "platform/som/SaidaPulse.h"
#include "platform/som/Tocador.h"

int main(int argc, char** argv) {
    QApplication aplicacao(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Start-up reference"));

    QMainWindow janela;
    QFont fonte(QStringLiteral("DejaVu Sans"));
    fonte.setPixelSize(11);
    janela.setFont(fonte);
    janela.setWindowTitle(QStringLiteral("Start-up reference"));

    QMenu* jogo = janela.menuBar()->addMenu(QStringLiteral("&Game"));
    jogo->addAction(QStringLiteral("&New"));
    jogo->addSeparator();
    jogo->addAction(QStringLiteral("E&xit"), &aplicacao, &QCoreApplication::quit);
    janela.menuBar()->addMenu(QStringLiteral("&Help"))->addAction(QStringLiteral("&Contents"));

    auto* rotulo = new QLabel(QStringLiteral("Start-up reference"));
    rotulo->setAlignment(Qt::AlignCenter);
    janela.setCentralWidget(rotulo);

    // The game's default sound, copied beside the program by compara-arranque.
    plataforma::Tocador tocador(
        [] {
            return std::make_unique<plataforma::SaidaPulse>(QCoreApplication::applicationName());
        },
        QCoreApplication::applicationDirPath() + QStringLiteral("/padrao.wav"));

    // The game's client area under the menu bar.
    janela.setFixedSize(704, 509 + janela.menuBar()->sizeHint().height());
    janela.show();
    return aplicacao.exec();
}
