// Loaded into a program under test through LD_PRELOAD, it tells the test through empty files
// in the folder SONDA_PASTA what cannot be seen from outside the process:
//   "pronto" the event loop runs with the main window shown;
//   "som"    the player's thread opened a wave file;
//   "fim"    the exit handlers ran: the program took its ordinary end, not _Exit.
// With SONDA_CARTA set it plays as a user would until a card's sound is asked for: OK in
// the game-type dialog, then a click on the first card. With SONDA_TRAVA set the player's
// thread then stays for ever in the open of that wave file, as on a hung network share.
#include <QApplication>
#include <QCoreApplication>
#include <QMainWindow>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>

#include <atomic>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <string>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

std::atomic<bool> somAberto{false};

// Straight to the kernel, past the open() of this file.
void marca(const char* nome) {
    const char* pasta = std::getenv("SONDA_PASTA");
    if (pasta == nullptr) {
        return;
    }
    const std::string caminho = std::string(pasta) + "/" + nome;
    const long fd =
        ::syscall(SYS_openat, AT_FDCWD, caminho.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd >= 0) {
        ::close(static_cast<int>(fd));
    }
}

// Only the player's thread opens a wave file: the program's own sounds are resources.
void vigia(const char* caminho) {
    const size_t n = caminho != nullptr ? std::strlen(caminho) : 0;
    if (n < 4 || std::strcmp(caminho + n - 4, ".wav") != 0 || ::syscall(SYS_gettid) == ::getpid()) {
        return;
    }
    if (!somAberto.exchange(true)) {
        marca("som");
    }
    if (std::getenv("SONDA_TRAVA") != nullptr) {
        for (;;) {
            ::pause();
        }
    }
}

using Abre = int (*)(const char*, int, ...);
using AbreEm = int (*)(int, const char*, int, ...);

int modo(int flags, va_list& argumentos) {
    return (flags & (O_CREAT | O_TMPFILE)) != 0 ? va_arg(argumentos, int) : 0;
}

int abre(const char* simbolo, const char* caminho, int flags, va_list& argumentos) {
    vigia(caminho);
    const int m = modo(flags, argumentos);
    return reinterpret_cast<Abre>(::dlsym(RTLD_NEXT, simbolo))(caminho, flags, m);
}

int abreEm(const char* simbolo, int pasta, const char* caminho, int flags, va_list& argumentos) {
    vigia(caminho);
    const int m = modo(flags, argumentos);
    return reinterpret_cast<AbreEm>(::dlsym(RTLD_NEXT, simbolo))(pasta, caminho, flags, m);
}

// The default button of the game-type dialog, then the first card, until its sound comes.
void joga() {
    if (somAberto) {
        return;
    }
    if (QWidget* modal = QApplication::activeModalWidget()) {
        if (modal->inherits("ludora::TfrmEscolhe")) {
            for (auto* botao : modal->findChildren<QPushButton*>()) {
                if (botao->isDefault()) {
                    botao->click();
                    return;
                }
            }
        }
        return;
    }
    for (QWidget* janela : QApplication::topLevelWidgets()) {
        auto* carta = janela->findChild<QWidget*>(QStringLiteral("Image1"));
        if (carta != nullptr && carta->isVisible()) {
            QTest::mouseClick(carta, Qt::LeftButton);
            return;
        }
    }
}

void observa() {
    static bool pronto = false;
    if (!pronto) {
        for (QWidget* janela : QApplication::topLevelWidgets()) {
            if (qobject_cast<QMainWindow*>(janela) != nullptr && janela->isVisible()) {
                pronto = true;
                marca("pronto");
            }
        }
    }
    if (pronto && std::getenv("SONDA_CARTA") != nullptr) {
        joga();
    }
}

void aoCriarAplicacao() {
    // The application object is still being made: the timer starts in its first loop.
    QTimer::singleShot(0, QCoreApplication::instance(), [] {
        auto* relogio = new QTimer(QCoreApplication::instance());
        QObject::connect(relogio, &QTimer::timeout, relogio, observa);
        relogio->start(50);
    });
}

__attribute__((constructor)) void instala() {
    qAddPreRoutine(aoCriarAplicacao);
}

__attribute__((destructor)) void aoSair() {
    marca("fim");
}

} // namespace

extern "C" {

int open(const char* caminho, int flags, ...) {
    va_list argumentos;
    va_start(argumentos, flags);
    const int fd = abre("open", caminho, flags, argumentos);
    va_end(argumentos);
    return fd;
}

int open64(const char* caminho, int flags, ...) {
    va_list argumentos;
    va_start(argumentos, flags);
    const int fd = abre("open64", caminho, flags, argumentos);
    va_end(argumentos);
    return fd;
}

int openat(int pasta, const char* caminho, int flags, ...) {
    va_list argumentos;
    va_start(argumentos, flags);
    const int fd = abreEm("openat", pasta, caminho, flags, argumentos);
    va_end(argumentos);
    return fd;
}

int openat64(int pasta, const char* caminho, int flags, ...) {
    va_list argumentos;
    va_start(argumentos, flags);
    const int fd = abreEm("openat64", pasta, caminho, flags, argumentos);
    va_end(argumentos);
    return fd;
}

} // extern "C"
