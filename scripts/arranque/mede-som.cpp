// Plays sounds through the project's player and reports, for each request, the time from
// the request to the first samples the sound card's sink pulls.
//
//   mede-som PADRAO PAUSA_MS VEZES [ARQUIVO...]
//
// Plays the files in turn (the default sound PADRAO when none is given), VEZES requests
// PAUSA_MS apart, and prints "play N MS" for each; "play N -" when a request was not pulled
// before the next one.
#include "platform/som/SaidaQt.h"
#include "platform/som/Tocador.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringList>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace {

// Hands the source's samples on and notes when the first were pulled.
class Cronometrada : public QIODevice {
public:
    Cronometrada(std::unique_ptr<QIODevice> f, std::function<void()> aoPrimeiro)
        : fonte(std::move(f)), primeiro(std::move(aoPrimeiro)) {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return fonte->bytesAvailable(); }
    qint64 size() const override { return fonte->size(); }

protected:
    qint64 readData(char* dados, qint64 maximo) override {
        const qint64 lidos = fonte->read(dados, maximo);
        if (lidos > 0 && primeiro) {
            std::exchange(primeiro, nullptr)();
        }
        return lidos;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    std::unique_ptr<QIODevice> fonte;
    std::function<void()> primeiro;
};

class SaidaMedida : public plataforma::SaidaSom {
public:
    QAudioFormat formatoAceito(const QAudioFormat& desejado) override {
        return placa.formatoAceito(desejado);
    }
    void para() override { placa.para(); }
    void inicia(std::unique_ptr<QIODevice> fonte, const QAudioFormat& formato) override {
        const int pedido = pedidos;
        placa.inicia(
            std::make_unique<Cronometrada>(
                std::move(fonte), [this, pedido] { tempos[pedido] = relogio.nsecsElapsed(); }),
            formato);
    }

    plataforma::SaidaQt placa;
    QElapsedTimer relogio;
    int pedidos = 0;
    std::vector<qint64> inicios, tempos;
};

} // namespace

int main(int argc, char** argv) {
    QCoreApplication aplicacao(argc, argv);
    const QStringList argumentos = aplicacao.arguments();
    if (argumentos.size() < 4) {
        std::fprintf(stderr, "usage: mede-som PADRAO PAUSA_MS VEZES [ARQUIVO...]\n");
        return 2;
    }
    const QString padrao = argumentos[1];
    const int pausa = argumentos[2].toInt();
    const int vezes = argumentos[3].toInt();
    QStringList arquivos = argumentos.mid(4);
    if (arquivos.isEmpty()) {
        arquivos.append(padrao);
    }

    SaidaMedida saida;
    saida.inicios.assign(static_cast<size_t>(vezes), -1);
    saida.tempos.assign(static_cast<size_t>(vezes), -1);
    plataforma::Tocador tocador(saida, padrao);
    saida.relogio.start();

    QTimer pedido;
    pedido.setInterval(pausa);
    QObject::connect(&pedido, &QTimer::timeout, [&] {
        if (saida.pedidos == vezes) {
            pedido.stop();
            QTimer::singleShot(pausa, &aplicacao, &QCoreApplication::quit);
            return;
        }
        const int n = saida.pedidos;
        saida.inicios[static_cast<size_t>(n)] = saida.relogio.nsecsElapsed();
        tocador.toca(arquivos[n % arquivos.size()]);
        ++saida.pedidos;
    });
    pedido.start();
    aplicacao.exec();

    for (int n = 0; n < vezes; ++n) {
        const qint64 t = saida.tempos[static_cast<size_t>(n)];
        if (t < 0) {
            std::printf("play %d -\n", n + 1);
        } else {
            std::printf("play %d %.2f\n", n + 1,
                        static_cast<double>(t - saida.inicios[static_cast<size_t>(n)]) / 1e6);
        }
    }
    return 0;
}
