#pragma once

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>

namespace plataforma {

// Text in the Windows-1252 code page, as stored inside the fixed records on disk;
// a character the code page cannot hold becomes '?'.
QByteArray paraWindows1252(const QString& texto);
QString deWindows1252(const QByteArray& bytes);
// True when the code page holds every character of the text, so it reads back unchanged.
bool cabeEmWindows1252(const QString& texto);

// A length-prefixed text field of N character bytes: one length byte, then N bytes.
// The bytes past the length are kept as they are, so a record written back keeps them.
template <int N> struct TextoCurto {
    static_assert(N > 0 && N <= 255, "one length byte");
    static constexpr int Tamanho = N + 1;

    uint8_t comprimento = 0;
    std::array<char, N> caracteres{};

    // A length byte above N reads as N: nothing is read past the field.
    int comprimentoValido() const { return comprimento > N ? N : comprimento; }

    QString texto() const {
        return deWindows1252(QByteArray(caracteres.data(), comprimentoValido()));
    }

    // True when the field stores the whole text without a character changed: no longer than
    // N characters, each of them in the code page.
    static bool guardaSemMudar(const QString& texto) {
        return texto.size() <= N && cabeEmWindows1252(texto);
    }

    // Stores the text cut to N characters; the bytes past the new length stay.
    void define(const QString& texto) {
        QByteArray bytes = paraWindows1252(texto.left(N));
        comprimento = static_cast<uint8_t>(bytes.size());
        std::copy(bytes.cbegin(), bytes.cend(), caracteres.begin());
    }

    void escreve(char* destino) const {
        destino[0] = static_cast<char>(comprimento);
        std::copy(caracteres.cbegin(), caracteres.cend(), destino + 1);
    }

    void le(const char* origem) {
        comprimento = static_cast<uint8_t>(origem[0]);
        std::copy(origem + 1, origem + 1 + N, caracteres.begin());
    }
};

// Little-endian 32-bit integers inside records.
int32_t leInt32(const char* origem);
void escreveInt32(char* destino, int32_t valor);

} // namespace plataforma
