// A stopwatch for start-up: starts a program and waits for its main window, a viewable
// top-level window of that process (_NET_WM_PID) with the given title and no
// WM_TRANSIENT_FOR. The clock starts just before the fork, so the dynamic loader's work
// counts. The X connection is opened before the clock starts, and the stopwatch sleeps on
// the server's structure and property notifications instead of polling, so it takes neither
// CPU nor X server time from the program it measures. After a settling pause it reads the
// process's peak memory and mapped shared objects, then kills it.
//
//   espera-janela [-s SETTLE_MS] [-t TIMEOUT_MS] TITLE PROGRAM [ARGUMENT...]
//
// Prints, one per line: "ms N" (start to main window viewable), "cpu_ms N" (CPU time of
// the program's threads by then), "dialog_ms N" when a transient window of the process
// became viewable during the pause, "hwm_kb N" and "rss_kb N" (VmHWM and VmRSS after the
// pause) and "so PATH" for each shared object mapped.
// Exits 1 when the program died or the window did not appear in time.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fstream>
#include <map>
#include <poll.h>
#include <set>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

double agoraMs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1e6;
}

// A window can vanish between the listing and the question about it.
int ignoraErro(Display*, XErrorEvent*) {
    return 0;
}

struct Atomos {
    Atom pid, nome, utf8;
};

std::vector<unsigned char> propriedade(Display* tela, Window janela, Atom nome, Atom tipo,
                                       int& formato, unsigned long& itens) {
    Atom tipoLido = None;
    unsigned long resto = 0;
    unsigned char* dados = nullptr;
    itens = 0;
    formato = 0;
    if (XGetWindowProperty(tela, janela, nome, 0, 65536, False, tipo, &tipoLido, &formato, &itens,
                           &resto, &dados) != Success ||
        !dados) {
        return {};
    }
    const std::size_t bytes = formato == 32 ? itens * sizeof(long) : itens * (formato / 8);
    std::vector<unsigned char> copia(dados, dados + bytes);
    XFree(dados);
    return copia;
}

bool viavel(Display* tela, Window janela) {
    XWindowAttributes atributos{};
    return XGetWindowAttributes(tela, janela, &atributos) && atributos.map_state == IsViewable;
}

long pidDe(Display* tela, Window janela, const Atomos& a) {
    int formato = 0;
    unsigned long itens = 0;
    std::vector<unsigned char> dados =
        propriedade(tela, janela, a.pid, XA_CARDINAL, formato, itens);
    if (formato != 32 || itens < 1) {
        return -1;
    }
    return static_cast<long>(*reinterpret_cast<const unsigned long*>(dados.data()));
}

std::string tituloDe(Display* tela, Window janela, const Atomos& a) {
    int formato = 0;
    unsigned long itens = 0;
    std::vector<unsigned char> dados = propriedade(tela, janela, a.nome, a.utf8, formato, itens);
    if (formato == 8) {
        return std::string(dados.begin(), dados.end());
    }
    char* nome = nullptr;
    std::string texto;
    if (XFetchName(tela, janela, &nome) && nome) {
        texto = nome;
        XFree(nome);
    }
    return texto;
}

bool transitoria(Display* tela, Window janela) {
    Window dona = 0;
    return XGetTransientForHint(tela, janela, &dona) && dona != 0;
}

// CPU time of every live thread of the process, in nanoseconds: less shaken by a busy
// machine than the wall clock.
double cpuMs(pid_t filho) {
    const std::string pasta = "/proc/" + std::to_string(filho) + "/task";
    double total = 0;
    if (DIR* tarefas = opendir(pasta.c_str())) {
        while (dirent* tarefa = readdir(tarefas)) {
            if (tarefa->d_name[0] == '.') {
                continue;
            }
            std::ifstream estatistica(pasta + "/" + tarefa->d_name + "/schedstat");
            double ns = 0;
            if (estatistica >> ns) {
                total += ns;
            }
        }
        closedir(tarefas);
    }
    return total / 1e6;
}

void mostraMemoria(pid_t filho) {
    std::ifstream status("/proc/" + std::to_string(filho) + "/status");
    std::string linha;
    while (std::getline(status, linha)) {
        if (linha.rfind("VmHWM:", 0) == 0) {
            std::printf("hwm_kb %ld\n", std::atol(linha.c_str() + 6));
        } else if (linha.rfind("VmRSS:", 0) == 0) {
            std::printf("rss_kb %ld\n", std::atol(linha.c_str() + 6));
        }
    }
}

void mostraBibliotecas(pid_t filho) {
    std::ifstream mapas("/proc/" + std::to_string(filho) + "/maps");
    std::set<std::string> vistas;
    std::string linha;
    while (std::getline(mapas, linha)) {
        const std::size_t barra = linha.find('/');
        if (barra == std::string::npos) {
            continue;
        }
        const std::string caminho = linha.substr(barra);
        if (caminho.find(".so") != std::string::npos && vistas.insert(caminho).second) {
            std::printf("so %s\n", caminho.c_str());
        }
    }
}

// Reaps the program once it has ended, so it is never killed or waited for again.
bool vivo(pid_t filho, bool& morto) {
    int estado = 0;
    if (!morto && waitpid(filho, &estado, WNOHANG) != 0) {
        morto = true;
    }
    return !morto;
}

} // namespace

int main(int argc, char** argv) {
    double pausaMs = 500;
    double limiteMs = 30000;
    int opcao = 0;
    while ((opcao = getopt(argc, argv, "+s:t:")) != -1) {
        if (opcao == 's') {
            pausaMs = std::atof(optarg);
        } else if (opcao == 't') {
            limiteMs = std::atof(optarg);
        } else {
            return 2;
        }
    }
    if (argc - optind < 2) {
        std::fprintf(stderr, "usage: %s [-s SETTLE_MS] [-t TIMEOUT_MS] TITLE PROGRAM [ARG...]\n",
                     argv[0]);
        return 2;
    }
    const std::string titulo = argv[optind];
    char** programa = argv + optind + 1;

    Display* tela = XOpenDisplay(nullptr);
    if (!tela) {
        std::fprintf(stderr, "espera-janela: cannot open the display\n");
        return 2;
    }
    XSetErrorHandler(ignoraErro);
    const Atomos a{XInternAtom(tela, "_NET_WM_PID", False),
                   XInternAtom(tela, "_NET_WM_NAME", False),
                   XInternAtom(tela, "UTF8_STRING", False)};
    const Window raiz = DefaultRootWindow(tela);
    XSelectInput(tela, raiz, SubstructureNotifyMask);
    XSync(tela, False);
    std::fflush(stdout);

    const double inicio = agoraMs();
    const pid_t filho = fork();
    if (filho < 0) {
        std::perror("fork");
        return 2;
    }
    if (filho == 0) {
        close(ConnectionNumber(tela));
        execvp(programa[0], programa);
        std::perror("exec");
        _exit(127);
    }

    // Every top-level window created since the start, with its process once known.
    std::map<Window, long> janelas;
    Window principal = None;
    double tempo = -1;
    double cpu = -1;
    double dialogo = -1;
    double fimPausa = -1;
    const auto examina = [&] {
        for (auto& [janela, pid] : janelas) {
            if (janela == principal) {
                continue;
            }
            if (pid <= 0) {
                pid = pidDe(tela, janela, a);
            }
            if (pid != filho || !viavel(tela, janela)) {
                continue;
            }
            if (transitoria(tela, janela)) {
                if (principal != None && dialogo < 0) {
                    dialogo = agoraMs() - inicio;
                }
            } else if (principal == None && tituloDe(tela, janela, a) == titulo) {
                tempo = agoraMs() - inicio;
                cpu = cpuMs(filho);
                principal = janela;
                fimPausa = agoraMs() + pausaMs;
            }
        }
    };

    // No polling: the server's notifications of new, mapped, renamed or reparented windows
    // wake the stopwatch, which then looks at the windows it knows.
    bool morto = false;
    pollfd conexao{ConnectionNumber(tela), POLLIN, 0};
    while (vivo(filho, morto)) {
        bool mudou = false;
        while (XPending(tela) > 0) {
            XEvent evento;
            XNextEvent(tela, &evento);
            mudou = true;
            if (evento.type == CreateNotify && evento.xcreatewindow.parent == raiz) {
                const Window nova = evento.xcreatewindow.window;
                janelas.emplace(nova, -1);
                XSelectInput(tela, nova, StructureNotifyMask | PropertyChangeMask);
            }
        }
        if (mudou) {
            examina();
        }
        const double agora = agoraMs();
        if (principal != None && agora >= fimPausa) {
            break;
        }
        if (principal == None && agora - inicio > limiteMs) {
            break;
        }
        // Replies read while examining may have queued events: handle those first.
        if (XQLength(tela) == 0) {
            poll(&conexao, 1, 5);
        }
    }

    int resultado = 0;
    if (principal == None || !vivo(filho, morto)) {
        std::fprintf(stderr, "espera-janela: %s: no window \"%s\" (or the program ended)\n",
                     programa[0], titulo.c_str());
        resultado = 1;
    } else {
        std::printf("ms %.1f\ncpu_ms %.1f\n", tempo, cpu);
        if (dialogo >= 0) {
            std::printf("dialog_ms %.1f\n", dialogo);
        }
        mostraMemoria(filho);
        mostraBibliotecas(filho);
    }
    if (!morto) {
        kill(filho, SIGKILL);
        waitpid(filho, nullptr, 0);
    }
    XCloseDisplay(tela);
    return resultado;
}
