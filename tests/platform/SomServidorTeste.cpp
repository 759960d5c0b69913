// The player against a real sound server: a private PulseAudio with a null sink, whose
// monitor tells what reached the sink and whose sink inputs tell which streams are open.
#include "platform/som/SaidaPulse.h"
#include "platform/som/Tocador.h"
#include "tests/apoio/PastaTemporaria.h"
#include "tests/platform/Tons.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <csignal>
#include <ctime>
#include <gtest/gtest.h>
#include <mutex>
#include <pulse/error.h>
#include <pulse/simple.h>
#include <sndfile.h>
#include <sys/prctl.h>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace plataforma;
using namespace std::chrono_literals;
using apoio::escreveTom;
using apoio::tom;
using Relogio = std::chrono::steady_clock;

namespace {

constexpr int TaxaMonitor = 44100;

// A PulseAudio server of the test's own, in a folder of its own, reached through its socket.
class Servidor {
public:
    explicit Servidor(const QString& pasta)
        : pasta(pasta), soquete(pasta + QStringLiteral("/native")) {}
    ~Servidor() { termina(); }

    // Empty when it came up, else why not.
    QString inicia() {
        const QString programa = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
        if (programa.isEmpty()) {
            // scripts/run-tests lists a skip with this reason as not run: where PipeWire
            // serves the desktop, scripts/install-deps leaves pulseaudio out.
            return QStringLiteral("needs pulseaudio: it is not installed");
        }
        QDir().mkpath(pasta);
        QFile::setPermissions(pasta, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                         QFileDevice::ExeOwner);
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert(QStringLiteral("HOME"), pasta);
        ambiente.insert(QStringLiteral("PULSE_RUNTIME_PATH"), pasta);
        ambiente.insert(QStringLiteral("XDG_RUNTIME_DIR"), pasta);
        ambiente.remove(QStringLiteral("DISPLAY"));
        processo.setProcessEnvironment(ambiente);
        // The server ends with the test, even one that crashed or was killed on a time-out.
        processo.setChildProcessModifier([pai = ::getpid()] {
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            if (::getppid() != pai) {
                ::_exit(1);
            }
        });
        processo.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        processo.setStandardOutputFile(QProcess::nullDevice());
        processo.start(
            programa,
            {QStringLiteral("-n"), QStringLiteral("--daemonize=no"),
             QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--use-pid-file=no"),
             QStringLiteral("--log-target=file:") + pasta + QStringLiteral("/log"),
             // Each stream's requested buffer is logged at this level.
             QStringLiteral("--log-level=info"),
             QStringLiteral("--load=module-null-sink sink_name=nulo"),
             QStringLiteral("--load=module-native-protocol-unix auth-anonymous=1 socket=") +
                 soquete});
        if (!processo.waitForStarted(5000)) {
            return QStringLiteral("pulseaudio did not start: ") + processo.errorString();
        }
        for (int i = 0; i < 100; ++i) {
            if (pactl({QStringLiteral("info")}).has_value()) {
                return {};
            }
            if (processo.state() != QProcess::Running) {
                break;
            }
            std::this_thread::sleep_for(50ms);
        }
        termina();
        QFile log(pasta + QStringLiteral("/log"));
        log.open(QIODevice::ReadOnly);
        return QStringLiteral("pulseaudio did not come up: ") +
               QString::fromUtf8(log.readAll().right(400));
    }
    void termina() {
        if (processo.state() != QProcess::NotRunning) {
            ::kill(static_cast<pid_t>(processo.processId()), SIGCONT);
            processo.terminate();
            if (!processo.waitForFinished(5000)) {
                processo.kill();
                processo.waitForFinished(5000);
            }
        }
    }
    // What the server has logged so far.
    QString registro() const {
        QFile log(pasta + QStringLiteral("/log"));
        log.open(QIODevice::ReadOnly);
        return QString::fromUtf8(log.readAll());
    }
    void sinal(int s) { ::kill(static_cast<pid_t>(processo.processId()), s); }
    QString endereco() const { return QStringLiteral("unix:") + soquete; }

    // The output of pactl with the arguments given, or nothing when it failed.
    std::optional<QString> pactl(const QStringList& argumentos) const {
        QProcess p;
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert(QStringLiteral("PULSE_SERVER"), endereco());
        ambiente.insert(QStringLiteral("HOME"), pasta);
        p.setProcessEnvironment(ambiente);
        p.start(QStringLiteral("pactl"), argumentos);
        if (!p.waitForFinished(5000) || p.exitStatus() != QProcess::NormalExit ||
            p.exitCode() != 0) {
            p.kill();
            p.waitForFinished();
            return std::nullopt;
        }
        return QString::fromUtf8(p.readAllStandardOutput());
    }
    // The streams that play into the server, as it lists them.
    QJsonArray listaFluxos() const {
        const auto saida = pactl({QStringLiteral("--format=json"), QStringLiteral("list"),
                                  QStringLiteral("sink-inputs")});
        return saida ? QJsonDocument::fromJson(saida->toUtf8()).array() : QJsonArray();
    }
    // How many streams play into the server; -1 when it does not answer.
    int fluxos() const {
        const auto saida =
            pactl({QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("sink-inputs")});
        return saida ? static_cast<int>(saida->split(QLatin1Char('\n'), Qt::SkipEmptyParts).size())
                     : -1;
    }

private:
    QString pasta, soquete;
    QProcess processo;
};

// Records the null sink's monitor, mono, from its start until it is stopped.
class Gravacao {
public:
    explicit Gravacao(const QString& endereco) {
        const QByteArray servidor = endereco.toUtf8();
        const pa_sample_spec formato{PA_SAMPLE_FLOAT32NE, TaxaMonitor, 1};
        pa_buffer_attr buffer{};
        buffer.maxlength = static_cast<uint32_t>(-1);
        buffer.fragsize = static_cast<uint32_t>(pa_usec_to_bytes(10000, &formato));
        int erro = 0;
        gravador = pa_simple_new(servidor.constData(), "test", PA_STREAM_RECORD, "nulo.monitor",
                                 "monitor", &formato, nullptr, &buffer, &erro);
        if (gravador == nullptr) {
            ADD_FAILURE() << "cannot record the monitor: " << pa_strerror(erro);
            return;
        }
        fio = std::thread([this] {
            std::vector<float> bloco(441);
            while (!fim && pa_simple_read(gravador, bloco.data(), bloco.size() * sizeof(float),
                                          nullptr) == 0) {
                std::lock_guard<std::mutex> trava(m);
                amostras.insert(amostras.end(), bloco.begin(), bloco.end());
            }
        });
    }
    ~Gravacao() { para(); }
    // What was recorded, from the start.
    std::vector<float> para() {
        if (fio.joinable()) {
            fim = true;
            fio.join();
        }
        if (gravador != nullptr) {
            pa_simple_free(gravador);
            gravador = nullptr;
        }
        return amostras;
    }
    size_t quantas() {
        std::lock_guard<std::mutex> trava(m);
        return amostras.size();
    }

private:
    pa_simple* gravador = nullptr;
    std::thread fio;
    std::atomic<bool> fim{false};
    std::mutex m;
    std::vector<float> amostras;
};

// The pitch of each tenth of a second, 0 where it is silent.
std::vector<int> tonsPorDecimo(const std::vector<float>& amostras) {
    std::vector<int> tons;
    constexpr size_t Decimo = TaxaMonitor / 10;
    for (size_t i = 0; i + Decimo <= amostras.size(); i += Decimo) {
        const std::vector<float> trecho(amostras.begin() + static_cast<long>(i),
                                        amostras.begin() + static_cast<long>(i + Decimo));
        tons.push_back(static_cast<int>(std::lround(tom(trecho, TaxaMonitor) / 10) * 10));
    }
    return tons;
}

bool ha(const std::vector<int>& tons, int alvo) {
    return std::find(tons.begin(), tons.end(), alvo) != tons.end();
}

template <typename Condicao>
bool aguarda(Condicao condicao, std::chrono::milliseconds limite = 3000ms) {
    const auto fim = Relogio::now() + limite;
    while (!condicao()) {
        if (Relogio::now() > fim) {
            return false;
        }
        std::this_thread::sleep_for(20ms);
    }
    return true;
}

// Waits without sleeping, since a sleep may take longer than the spell asked for.
void ate(Relogio::time_point momento) {
    while (Relogio::now() < momento) {
    }
}

std::chrono::nanoseconds tempoDeProcessador() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec);
}

// Handles the output's events for a while, or until it reports a refusal.
void atende(SaidaPulse& saida, std::chrono::milliseconds quanto) {
    std::atomic<bool> fim{false};
    std::thread relogio([&] {
        for (auto limite = Relogio::now() + quanto; !fim && Relogio::now() < limite;) {
            std::this_thread::sleep_for(5ms);
        }
        saida.acorda();
    });
    saida.espera();
    fim = true;
    relogio.join();
    // What the clock's acorda() left for the next wait.
    saida.acorda();
    saida.espera();
}

// A socket's path holds at most 107 bytes, and a longer one is cut short without an error,
// so that a server started again finds the cut name taken: under a long TMPDIR the
// server's folder goes to /tmp.
QString pastaCurta() {
    const QString modelo = QDir::tempPath() + QStringLiteral("/som-XXXXXX");
    return modelo.size() + 10 < 100 ? modelo : QStringLiteral("/tmp/som-XXXXXX");
}

class NoServidor : public ::testing::Test {
protected:
    void SetUp() override {
        const QString motivo = servidor.inicia();
        if (!motivo.isEmpty()) {
            GTEST_SKIP() << motivo.toStdString();
        }
        qputenv("PULSE_SERVER", servidor.endereco().toUtf8());
        qputenv("HOME", lugarDoServidor.path().toUtf8());
        escreveTom(pasta.em("padrao.wav"), SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 22050, 2205, 1500);
        escreveTom(pasta.em("curta.wav"), SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 22050, 6615, 1000);
        escreveTom(pasta.em("longa.wav"), SF_FORMAT_WAV | SF_FORMAT_FLOAT, 2, 48000, 48000 * 3,
                   440);
        escreveTom(pasta.em("breve.wav"), SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 44100, 2205, 1000);
        escreveTom(pasta.em("atrasada.wav"), SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 22050, 6615, 700);
    }
    // Until the server lists no stream, and for a moment more, as a stream given up may yet
    // come after it had none.
    bool semFluxos() {
        return aguarda([&] { return servidor.fluxos() == 0; }, 5000ms) &&
               (std::this_thread::sleep_for(300ms), servidor.fluxos() == 0);
    }
    Tocador novoTocador() {
        return Tocador([] { return std::make_unique<SaidaPulse>(QStringLiteral("test")); },
                       pasta.em("padrao.wav"));
    }

    apoio::PastaTemporaria pasta;
    QTemporaryDir lugarDoServidor{pastaCurta()};
    Servidor servidor{lugarDoServidor.path() + QStringLiteral("/s")};
};

} // namespace

// A sound reaches the sink at its pitch, and its stream is gone once it has ended.
TEST_F(NoServidor, OSomChegaNoSeuTomESeuFluxoSaiAoFim) {
    Tocador tocador = novoTocador();
    Gravacao gravacao(servidor.endereco());
    tocador.toca(pasta.em("curta.wav"));
    EXPECT_TRUE(aguarda([&] { return servidor.fluxos() == 1; }));
    EXPECT_TRUE(aguarda([&] { return servidor.fluxos() == 0; }));
    std::this_thread::sleep_for(200ms);
    const auto tons = tonsPorDecimo(gravacao.para());
    EXPECT_TRUE(ha(tons, 1000)) << testing::PrintToString(tons);
    EXPECT_FALSE(ha(tons, 1500)) << "the default sound played";
}

// A new request stops the old sound at once: no later tenth holds the old pitch, and only
// one stream ever plays.
TEST_F(NoServidor, UmPedidoNovoParaOAntigo) {
    Tocador tocador = novoTocador();
    Gravacao gravacao(servidor.endereco());
    tocador.toca(pasta.em("longa.wav"));
    ASSERT_TRUE(
        aguarda([&] { return gravacao.quantas() > TaxaMonitor / 2 && servidor.fluxos() == 1; }));
    tocador.toca(pasta.em("curta.wav"));
    std::this_thread::sleep_for(100ms);
    EXPECT_LE(servidor.fluxos(), 1);
    EXPECT_TRUE(aguarda([&] { return servidor.fluxos() == 0; }));
    const auto tons = tonsPorDecimo(gravacao.para());
    const auto novo = std::find(tons.begin(), tons.end(), 1000);
    ASSERT_NE(novo, tons.end()) << testing::PrintToString(tons);
    EXPECT_TRUE(ha(std::vector<int>(tons.begin(), novo), 440)) << testing::PrintToString(tons);
    EXPECT_FALSE(ha(std::vector<int>(novo, tons.end()), 440)) << testing::PrintToString(tons);
}

// After the server ended and started again, the next request connects again and plays.
TEST_F(NoServidor, DepoisQueOServidorReiniciaOProximoPedidoToca) {
    Tocador tocador = novoTocador();
    tocador.toca(pasta.em("curta.wav"));
    ASSERT_TRUE(aguarda([&] { return servidor.fluxos() == 1; }));
    servidor.termina();
    const QString motivo = servidor.inicia();
    ASSERT_TRUE(motivo.isEmpty()) << motivo.toStdString();
    Gravacao gravacao(servidor.endereco());
    tocador.toca(pasta.em("curta.wav"));
    EXPECT_TRUE(aguarda([&] { return servidor.fluxos() == 1; }));
    EXPECT_TRUE(aguarda([&] { return servidor.fluxos() == 0; }));
    EXPECT_TRUE(ha(tonsPorDecimo(gravacao.para()), 1000));
}

// With the server stopped, requests return at once and the player ends in time, both for a
// player that was connected and for one that connects to the stopped server.
TEST_F(NoServidor, ComOServidorParadoNadaEspera) {
    Tocador conectado = novoTocador();
    conectado.toca(pasta.em("longa.wav"));
    ASSERT_TRUE(aguarda([&] { return servidor.fluxos() == 1; }));
    servidor.sinal(SIGSTOP);
    Tocador novo = novoTocador();
    for (int i = 0; i < 5; ++i) {
        for (Tocador* t : {&conectado, &novo}) {
            const auto antes = Relogio::now();
            t->toca(pasta.em(i % 2 ? "curta.wav" : "longa.wav"));
            EXPECT_LT(Relogio::now() - antes, 10ms);
        }
        std::this_thread::sleep_for(30ms);
    }
    for (Tocador* t : {&conectado, &novo}) {
        const auto antes = Relogio::now();
        EXPECT_TRUE(t->encerra()) << "the thread was left behind";
        EXPECT_LT(Relogio::now() - antes, 200ms);
    }
    servidor.sinal(SIGCONT);
}

// Two requests a moment apart, as the computer turns its two cards: the first sound's stream,
// given up while the server still makes it, leaves as soon as the server has made it.
TEST_F(NoServidor, PedidosAosParesNaoDeixamFluxos) {
    Tocador tocador = novoTocador();
    for (const auto intervalo : {300us, 1000us, 2000us, 5000us}) {
        for (int i = 0; i < 20; ++i) {
            tocador.toca(pasta.em("breve.wav"));
            ate(Relogio::now() + intervalo);
            tocador.toca(pasta.em("breve.wav"));
            std::this_thread::sleep_for(15ms);
        }
    }
    EXPECT_TRUE(semFluxos()) << servidor.fluxos() << " streams left";
}

// Requests while the server is stopped, given up once their time has passed: none plays when
// the server goes on, nor the default sound, none leaves a stream, and the next one plays.
TEST_F(NoServidor, PedidosDuranteUmaParadaNaoTocamDepois) {
    Tocador tocador = novoTocador();
    tocador.toca(pasta.em("breve.wav"));
    ASSERT_TRUE(aguarda([&] { return servidor.fluxos() == 1; }));
    ASSERT_TRUE(aguarda([&] { return servidor.fluxos() == 0; }));
    Gravacao gravacao(servidor.endereco());
    servidor.sinal(SIGSTOP);
    for (int i = 0; i < 10; ++i) {
        tocador.toca(pasta.em("atrasada.wav"));
        std::this_thread::sleep_for(20ms);
    }
    std::this_thread::sleep_for(Tocador::AtrasoMaximo + 100ms);
    servidor.sinal(SIGCONT);
    std::this_thread::sleep_for(500ms);
    EXPECT_TRUE(semFluxos()) << servidor.fluxos() << " streams left";
    tocador.toca(pasta.em("curta.wav"));
    EXPECT_TRUE(aguarda([&] { return servidor.fluxos() == 1; }));
    EXPECT_TRUE(aguarda([&] { return servidor.fluxos() == 0; }));
    std::this_thread::sleep_for(200ms);
    const auto tons = tonsPorDecimo(gravacao.para());
    EXPECT_FALSE(ha(tons, 700)) << "a sound played late: " << testing::PrintToString(tons);
    EXPECT_FALSE(ha(tons, 1500)) << "the default sound played";
    EXPECT_TRUE(ha(tons, 1000)) << testing::PrintToString(tons);
}

namespace {

// A wave whose channels are named as given.
void escreveComMapa(const QString& caminho, int formato, int taxa, std::vector<int> mapa) {
    SF_INFO info{};
    info.samplerate = taxa;
    info.channels = static_cast<int>(mapa.size());
    info.format = formato;
    SNDFILE* sf = sf_open(QFile::encodeName(caminho).constData(), SFM_WRITE, &info);
    ASSERT_NE(sf, nullptr) << sf_strerror(nullptr);
    EXPECT_EQ(sf_command(sf, SFC_SET_CHANNEL_MAP_INFO, mapa.data(),
                         static_cast<int>(mapa.size() * sizeof(int))),
              SF_TRUE);
    std::vector<short> quadros(static_cast<size_t>(taxa) * mapa.size());
    for (size_t i = 0; i < quadros.size(); ++i) {
        quadros[i] = static_cast<short>(8000 * std::sin(i / mapa.size() * 0.05));
    }
    sf_writef_short(sf, quadros.data(), taxa);
    sf_close(sf);
}

} // namespace

// Each stream as the server lists it: the wave's own sample type, rate and channel positions,
// a buffer of 80 ms, filled only as far as the server asks.
TEST_F(NoServidor, CadaFluxoNoFormatoDaOndaComBufferCurto) {
    escreveComMapa(pasta.em("5.1.wav"), SF_FORMAT_WAVEX | SF_FORMAT_PCM_16, 48000,
                   {SF_CHANNEL_MAP_LEFT, SF_CHANNEL_MAP_RIGHT, SF_CHANNEL_MAP_CENTER,
                    SF_CHANNEL_MAP_LFE, SF_CHANNEL_MAP_SIDE_LEFT, SF_CHANNEL_MAP_SIDE_RIGHT});
    escreveTom(pasta.em("800.wav"), SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 800, 800, 50);
    escreveTom(pasta.em("24.wav"), SF_FORMAT_WAV | SF_FORMAT_PCM_24, 2, 44100, 88200, 440);
    const struct {
        const char* arquivo;
        const char* amostras;
        const char* mapa;
    } casos[] = {
        {"5.1.wav", "s16le 6ch 48000Hz",
         "front-left,front-right,front-center,lfe,side-left,side-right"},
        {"800.wav", "s16le 1ch 800Hz", "mono"},
        {"24.wav", "s32le 2ch 44100Hz", "front-left,front-right"},
    };
    Tocador tocador = novoTocador();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.arquivo);
        const auto registrado = servidor.registro().size();
        tocador.toca(pasta.em(c.arquivo));
        ASSERT_TRUE(aguarda([&] { return servidor.fluxos() == 1; }));
        std::this_thread::sleep_for(400ms);
        const QJsonArray fluxos = servidor.listaFluxos();
        ASSERT_EQ(fluxos.size(), 1);
        const QJsonObject fluxo = fluxos[0].toObject();
        EXPECT_EQ(fluxo[QStringLiteral("sample_specification")].toString(),
                  QLatin1String(c.amostras));
        EXPECT_EQ(fluxo[QStringLiteral("channel_map")].toString(), QLatin1String(c.mapa));
        const double buffer = fluxo[QStringLiteral("buffer_latency_usec")].toDouble(-1);
        EXPECT_GE(buffer, 0);
        EXPECT_LT(buffer, 150000) << "microseconds of sound held for the stream";
        const QString pedidos = servidor.registro().mid(registrado);
        EXPECT_EQ(pedidos.count(QStringLiteral("Requested tlength=")), 1) << pedidos.toStdString();
        EXPECT_TRUE(pedidos.contains(QStringLiteral("Requested tlength=80.00 ms")))
            << pedidos.toStdString();
        ASSERT_TRUE(semFluxos());
    }
}

// Idle after a sound, the player's thread waits without using the processor.
TEST_F(NoServidor, OciosoNaoGastaProcessador) {
    Tocador tocador = novoTocador();
    tocador.toca(pasta.em("breve.wav"));
    ASSERT_TRUE(aguarda([&] { return servidor.fluxos() == 1; }));
    ASSERT_TRUE(aguarda([&] { return servidor.fluxos() == 0; }));
    const auto antes = tempoDeProcessador();
    std::this_thread::sleep_for(2s);
    EXPECT_LT(tempoDeProcessador() - antes, 20ms);
}

// A stream the server refuses on a live connection is reported, so that the default sound
// can take its place; a sound lost with its connection is not refused.
TEST_F(NoServidor, RecusaEAvisadaConexaoPerdidaNao) {
    SaidaPulse saida(QStringLiteral("test"));
    ASSERT_TRUE(saida.valida());
    ASSERT_TRUE(
        servidor.pactl({QStringLiteral("unload-module"), QStringLiteral("module-null-sink")}));
    saida.inicia(FonteSom::abre(pasta.em("curta.wav")), Relogio::now() + 1s);
    atende(saida, 2000ms);
    EXPECT_TRUE(saida.recusou()) << "a stream with no sink to play on";

    ASSERT_TRUE(servidor.pactl({QStringLiteral("load-module"), QStringLiteral("module-null-sink"),
                                QStringLiteral("sink_name=nulo")}));
    saida.inicia(FonteSom::abre(pasta.em("longa.wav")), Relogio::now() + 1s);
    atende(saida, 300ms);
    ASSERT_EQ(servidor.fluxos(), 1);
    servidor.termina();
    atende(saida, 300ms);
    EXPECT_FALSE(saida.recusou());
}

// The programs start no sound server of their own: with none running, a sound is dropped
// and nothing is spawned.
TEST(SemServidor, NaoIniciaUmServidorProprio) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "libpulse spawns no server for root";
    }
    apoio::PastaTemporaria pasta;
    pasta.criaPasta(QStringLiteral("run"));
    QFile::setPermissions(pasta.em("run"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    pasta.escreve(QStringLiteral("servidor"),
                  "#!/bin/sh\ntouch '" + QFile::encodeName(pasta.em("iniciado")) + "'\n");
    QFile::setPermissions(pasta.em("servidor"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    pasta.escreve(QStringLiteral("client.conf"),
                  "autospawn = yes\ndaemon-binary = " + QFile::encodeName(pasta.em("servidor")) +
                      "\n");
    escreveTom(pasta.em("som.wav"), SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 22050, 2205, 1000);
    qunsetenv("PULSE_SERVER");
    qunsetenv("PULSE_RUNTIME_PATH");
    qunsetenv("DISPLAY");
    qputenv("PULSE_CLIENTCONFIG", QFile::encodeName(pasta.em("client.conf")));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(pasta.em("run")));
    qputenv("HOME", QFile::encodeName(pasta.caminho()));
    Tocador tocador([] { return std::make_unique<SaidaPulse>(QStringLiteral("test")); },
                    pasta.em("som.wav"));
    tocador.toca(pasta.em("som.wav"));
    EXPECT_FALSE(aguarda([&] { return QFile::exists(pasta.em("iniciado")); }, 1500ms));
}
