// Plays sounds through the project's player and reports, for each request, the time from
// the request to the first samples the sound server takes.
//
//   mede-som PADRAO PAUSA_MS VEZES [ARQUIVO...]
//
// Plays the files in turn (the default sound PADRAO when none is given), VEZES requests
// PAUSA_MS apart, and prints "play N MS" for each; "play N -" when the server took none of
// its samples before the next request.
#include "platform/som/SaidaPulse.h"
#include "platform/som/Tocador.h"

#include <QString>
#include <QStringList>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>
#include <vector>

using Relogio = std::chrono::steady_clock;

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: mede-som PADRAO PAUSA_MS VEZES [ARQUIVO...]\n");
        return 2;
    }
    const QString padrao = QString::fromLocal8Bit(argv[1]);
    const int pausa = QString::fromLocal8Bit(argv[2]).toInt();
    const int vezes = QString::fromLocal8Bit(argv[3]).toInt();
    QStringList arquivos;
    for (int i = 4; i < argc; ++i) {
        arquivos.append(QString::fromLocal8Bit(argv[i]));
    }
    if (arquivos.isEmpty()) {
        arquivos.append(padrao);
    }

    // Written by the player's thread, read once it has ended.
    std::vector<Relogio::time_point> inicios(static_cast<size_t>(vezes)), tempos(inicios.size());
    std::vector<std::atomic<bool>> medidos(inicios.size());
    std::atomic<int> atual{-1};
    plataforma::Tocador tocador(
        [&]() -> std::unique_ptr<plataforma::SaidaSom> {
            auto saida = std::make_unique<plataforma::SaidaPulse>(QStringLiteral("mede-som"));
            saida->aoComecar([&] {
                const int n = atual;
                if (n >= 0 && !medidos[static_cast<size_t>(n)].exchange(true)) {
                    tempos[static_cast<size_t>(n)] = Relogio::now();
                }
            });
            return saida;
        },
        padrao);

    for (int n = 0; n < vezes; ++n) {
        inicios[static_cast<size_t>(n)] = Relogio::now();
        atual = n;
        tocador.toca(arquivos[n % arquivos.size()]);
        std::this_thread::sleep_for(std::chrono::milliseconds(pausa));
    }
    atual = -1;
    if (!tocador.encerra(std::chrono::seconds(2))) {
        std::fprintf(stderr, "mede-som: the player did not end\n");
        std::fflush(nullptr);
        std::_Exit(1);
    }

    for (int n = 0; n < vezes; ++n) {
        const auto i = static_cast<size_t>(n);
        if (!medidos[i]) {
            std::printf("play %d -\n", n + 1);
        } else {
            const std::chrono::duration<double, std::milli> ms = tempos[i] - inicios[i];
            std::printf("play %d %.2f\n", n + 1, ms.count());
        }
    }
    return 0;
}
