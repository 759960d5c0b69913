#include "platform/janelas/FimPorSinal.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace plataforma {

namespace {

// The handler may only write: the event loop reads the other end.
int escritaDoAviso = -1;

void aoSinalDeFim(int) {
    const char um = 1;
    [[maybe_unused]] const ssize_t n = ::write(escritaDoAviso, &um, 1);
}

} // namespace

void encerraAoSinalDeFim() {
    int aviso[2];
    if (::pipe2(aviso, O_CLOEXEC | O_NONBLOCK) != 0) {
        return;
    }
    escritaDoAviso = aviso[1];
    auto* leitor =
        new QSocketNotifier(aviso[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(leitor, &QSocketNotifier::activated, leitor, [leitor] {
        char lixo[16];
        while (::read(static_cast<int>(leitor->socket()), lixo, sizeof lixo) > 0) {
        }
        // exit(), not quit(): quit() would first ask every window to close, and the
        // game's main window answers with a question.
        QCoreApplication::exit(0);
    });
    struct sigaction acao {};
    acao.sa_handler = aoSinalDeFim;
    sigemptyset(&acao.sa_mask);
    acao.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &acao, nullptr);
    sigaction(SIGINT, &acao, nullptr);
}

} // namespace plataforma
