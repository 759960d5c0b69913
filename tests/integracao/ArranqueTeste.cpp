// Each program, started as a user starts it, ignores SIGXFSZ and, told by SIGTERM to end,
// ends through its ordinary end with status 0, its player's thread ended; a player's thread
// that hangs ends the program at once instead, so that no exit handler runs under it. The
// probe (SondaArranque.cpp) reports from inside what cannot be seen from here.
#include "game/regras/Globais.h"
#include "tests/apoio/PastaTemporaria.h"
#include "tests/editor/modelo/Amostras.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>

#include <csignal>

namespace {

struct Caso {
    const char* nome;
    const char* programa;
    bool tocaCarta;    // a card is turned up, so that the player has a thread
    bool travaOPlayer; // and that thread hangs in the open of the card's sound
    bool fimComum;     // the exit handlers must run
};

void PrintTo(const Caso& caso, std::ostream* saida) {
    *saida << caso.nome;
}

// The set the game loads at start-up: one picture and one sound per pair, and the card back.
void preparaJogo(const apoio::PastaTemporaria& pasta) {
    const QString conjunto = QStringLiteral("bin/Ed/Arranque/");
    comum::TDadosConjunto dados;
    pasta.escreve(conjunto + QStringLiteral("Set.cfg"), dados.paraBytes());
    for (int n = 0; n <= 20; ++n) {
        const QString numero = QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
        pasta.escreve(conjunto + QStringLiteral("C") + numero + QStringLiteral(".bmp"),
                      amostras::bitmap(QColor(10 * n, 100, 200), 20));
        pasta.escreve(conjunto + QStringLiteral("S") + numero + QStringLiteral(".wav"),
                      amostras::onda(800));
    }
    ludora::TConfig config;
    ludora::ConfigPadrao(config);
    config.NomeConjunto.define(QStringLiteral("Arranque"));
    config.SomLigado = 1;
    ludora::GravaConfig(config, pasta.em(QStringLiteral("bin/pairgame.ini")));
}

// The signals the process ignores, from its status in /proc.
quint64 sinaisIgnorados(qint64 pid) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly)) {
        return 0;
    }
    for (const QByteArray& linha : status.readAll().split('\n')) {
        if (linha.startsWith("SigIgn:")) {
            return linha.mid(7).trimmed().toULongLong(nullptr, 16);
        }
    }
    return 0;
}

class Arranque : public ::testing::TestWithParam<Caso> {
protected:
    bool marcou(const char* nome) const { return QFileInfo::exists(sonda.em(QLatin1String(nome))); }
    bool esperaMarca(const char* nome) const {
        const QDeadlineTimer prazo(30000);
        while (!marcou(nome) && !prazo.hasExpired() && processo.state() != QProcess::NotRunning) {
            QThread::msleep(20);
        }
        return marcou(nome);
    }

    apoio::PastaTemporaria pasta;
    apoio::PastaTemporaria sonda;
    QProcess processo;
};

TEST_P(Arranque, IgnoraSigxfszETerminaPeloFimComumAoSigterm) {
    const Caso& caso = GetParam();
    // A copy of the programs' folder: the sets folder is found beside the program, the
    // game's settings in the working folder.
    pasta.criaPasta(QStringLiteral("bin"));
    const QString programa = pasta.em(QStringLiteral("bin/") + QLatin1String(caso.programa));
    ASSERT_TRUE(
        QFile::copy(QStringLiteral(PASTA_PROGRAMAS "/") + QLatin1String(caso.programa), programa));
    if (caso.tocaCarta) {
        preparaJogo(pasta);
    }

    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    ambiente.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(SONDA));
    ambiente.insert(QStringLiteral("SONDA_PASTA"), sonda.caminho());
    // No sound server: the player's thread plays to no one.
    ambiente.insert(QStringLiteral("PULSE_SERVER"),
                    QStringLiteral("unix:") + pasta.em(QStringLiteral("sem-servidor")));
    // The probe comes first, where a sanitized program wants its runtime first.
    ambiente.insert(QStringLiteral("ASAN_OPTIONS"),
                    ambiente.value(QStringLiteral("ASAN_OPTIONS")) +
                        QStringLiteral(":verify_asan_link_order=0"));
    if (caso.tocaCarta) {
        ambiente.insert(QStringLiteral("SONDA_CARTA"), QStringLiteral("1"));
    }
    if (caso.travaOPlayer) {
        ambiente.insert(QStringLiteral("SONDA_TRAVA"), QStringLiteral("1"));
    }
    processo.setProcessEnvironment(ambiente);
    processo.setWorkingDirectory(pasta.em(QStringLiteral("bin")));
    processo.setProcessChannelMode(QProcess::ForwardedChannels);
    // Whatever this test's process ignores or blocks, the program starts from the defaults.
    processo.setChildProcessModifier([] {
        std::signal(SIGXFSZ, SIG_DFL);
        sigset_t nenhum;
        sigemptyset(&nenhum);
        sigprocmask(SIG_SETMASK, &nenhum, nullptr);
    });
    processo.start(programa, {});
    ASSERT_TRUE(processo.waitForStarted(10000)) << qPrintable(processo.errorString());

    const bool pronto = esperaMarca(caso.tocaCarta ? "som" : "pronto");
    if (pronto) {
        EXPECT_NE(sinaisIgnorados(processo.processId()) & (quint64{1} << (SIGXFSZ - 1)), 0u)
            << "SIGXFSZ is not ignored";
        // Time for the player to start the sound, so that ending its thread waits for
        // nothing but the thread's own end.
        QThread::msleep(300);
        ::kill(static_cast<pid_t>(processo.processId()), SIGTERM);
    } else {
        ADD_FAILURE() << (caso.tocaCarta ? "no card's sound was played" : "no window came");
        processo.kill();
    }
    ASSERT_TRUE(processo.waitForFinished(30000)) << "the program did not end";
    ASSERT_TRUE(pronto);
    EXPECT_EQ(processo.exitStatus(), QProcess::NormalExit) << "signal " << processo.exitCode();
    EXPECT_EQ(processo.exitCode(), 0);
    EXPECT_EQ(marcou("fim"), caso.fimComum)
        << (caso.fimComum ? "the exit handlers did not run" : "the exit handlers ran");
}

INSTANTIATE_TEST_SUITE_P(
    Programas, Arranque,
    ::testing::Values(Caso{"Jogo", "Ludora", true, false, true},
                      Caso{"JogoComOTocadorTravado", "Ludora", true, true, false},
                      Caso{"Editor", "Deckwright", false, false, true}),
    [](const ::testing::TestParamInfo<Caso>& info) { return std::string(info.param.nome); });

} // namespace
