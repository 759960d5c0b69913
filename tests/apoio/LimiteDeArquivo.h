#pragma once

#include <QString>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/resource.h>

namespace apoio {

// While it lives, no file may grow past `bytes`, as on a disk that fills up: a write past
// the limit fails with EFBIG (the signal that would end the process is ignored). Keep it
// around the one call under test, so the test's own output is not cut.
class LimiteDeArquivo {
public:
    explicit LimiteDeArquivo(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &antes);
        rlimit baixo = antes;
        baixo.rlim_cur = bytes;
        sinalAntes = std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &baixo);
    }
    ~LimiteDeArquivo() {
        setrlimit(RLIMIT_FSIZE, &antes);
        std::signal(SIGXFSZ, sinalAntes);
    }
    LimiteDeArquivo(const LimiteDeArquivo&) = delete;
    LimiteDeArquivo& operator=(const LimiteDeArquivo&) = delete;

private:
    rlimit antes{};
    void (*sinalAntes)(int) = nullptr;
};

// The cause a failed write past the limit reports.
inline QString causaArquivoGrandeDemais() {
    return QString::fromLocal8Bit(std::strerror(EFBIG));
}

} // namespace apoio
