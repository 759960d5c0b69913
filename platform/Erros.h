#pragma once

#include <QString>
#include <stdexcept>

namespace plataforma {

// Failures of the platform's services. They are thrown where an operation fails and
// caught where an event handler was entered, which shows them in the error box.
class Erro : public std::runtime_error {
public:
    explicit Erro(const QString& texto) : std::runtime_error(texto.toStdString()) {}
    QString texto() const { return QString::fromStdString(what()); }
};

// A record file could not be opened, created, read or written, or was too short.
class ErroES : public Erro {
public:
    using Erro::Erro;
};

// A file that had to be there is missing.
class ErroArquivo : public Erro {
public:
    using Erro::Erro;
};

// A file is no readable bitmap, or a bitmap could not be written.
class ErroImagem : public Erro {
public:
    using Erro::Erro;
};

// A file is no readable wave file, or a wave could not be written.
class ErroWave : public Erro {
public:
    using Erro::Erro;
};

// A library's message, put in parentheses inside a sentence of ours: without the full stop
// that some of them end in.
inline QString causaDaBiblioteca(QString texto) {
    texto = texto.trimmed();
    while (texto.endsWith(QLatin1Char('.'))) {
        texto.chop(1);
    }
    return texto;
}

} // namespace plataforma
