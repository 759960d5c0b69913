// The player against a real sound server: a private PulseAudio with a null sink, whose
// monitor tells what reached the sink and whose sink inputs tell which streams are open.
#include "platform/som/SaidaPulse.h"
#include "platform/som/Tocador.h"
#include "tests/apoio/PastaTemporaria.h"
#include "tests/platform/Tons.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <csignal>
#include <gtest/gtest.h>
#include <mutex>
#include <pulse/error.h>
#include <pulse/simple.h>
#include <sndfile.h>
#include <thread>
#include <vector>

using namespace plataforma;
using namespace std::chrono_literals;
using apoio::escreveTom;
using apoio::tom;
using Relogio = std::chrono::steady_clock;

namespace {

constexpr int taxaMonitor = 44100;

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
        processo.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        processo.setStandardOutputFile(QProcess::nullDevice());
        processo.start(
            programa,
            {QStringLiteral("-n"), QStringLiteral("--daemonize=no"),
             QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--use-pid-file=no"),
             QStringLiteral("--log-target=file:") + pasta + QStringLiteral("/log"),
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
        const pa_sample_spec formato{PA_SAMPLE_FLOAT32NE, taxaMonitor, 1};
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
    constexpr size_t decimo = taxaMonitor / 10;
    for (size_t i = 0; i + decimo <= amostras.size(); i += decimo) {
        const std::vector<float> trecho(amostras.begin() + static_cast<long>(i),
                                        amostras.begin() + static_cast<long>(i + decimo));
        tons.push_back(static_cast<int>(std::lround(tom(trecho, taxaMonitor) / 10) * 10));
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
        aguarda([&] { return gravacao.quantas() > taxaMonitor / 2 && servidor.fluxos() == 1; }));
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
