#pragma once

#include "common/UConjunto.h"
#include "game/regras/Lembranca.h"
#include "platform/Aleatorio.h"
#include "platform/TextoCurto.h"

#include <QString>
#include <array>
#include <cstdint>

namespace ludora {

// ---- Settings record, stored in pairgame.ini: 620 bytes, little-endian. ----
struct TConfig {
    static constexpr int Tamanho = 620;
    int32_t Intervalo = 0;                    // flip-back delay in ms (offset 0)
    plataforma::TextoCurto<201> NomeJog1;     // offset 4
    plataforma::TextoCurto<201> NomeJog2;     // offset 206
    int32_t Dificuldade = 0;                  // offset 408
    plataforma::TextoCurto<201> NomeConjunto; // offset 412
    uint8_t SomLigado = 0;                    // offset 614, 1 = sound on
    uint8_t Enchimento = 0;                   // offset 615, kept as read
    int32_t Reservado = 0;                    // offset 616

    QByteArray paraBytes() const;
    void deBytes(const QByteArray& bytes); // exactly Tamanho bytes
};

inline const QString ArquivoConfig = QStringLiteral("pairgame.ini");

// The defaults; only each string's length and characters are written, the bytes past
// them and the filler keep what they held.
void ConfigPadrao(TConfig& config);
// Loads the record from the file, creating the file with the defaults when it is missing.
// Throws plataforma::ErroES (file shorter than a record, not openable for read and write).
void CarregaConfig(TConfig& config, const QString& arquivo = ArquivoConfig);
// Writes the record as the file's first 620 bytes, atomically, keeping the bytes past them.
void GravaConfig(const TConfig& config, const QString& arquivo = ArquivoConfig);

// The delay of the file is used safely without rewriting it: brought into 100..5000. The
// level is brought into range where it becomes the computer's memory (InicLembranca).
int IntervaloEfetivo(const TConfig& config);

// ---- Players ----
struct TJogador {
    int32_t Tipo = 1;   // 1 = a person, 2 = the computer
    int32_t Pontos = 0; // 10 per pair
    int32_t Erros = 0;  // turns without a pair
    uint8_t Vez = 0;    // 1 = this player's turn
};

// ---- Board ----
struct tCarta {
    int32_t Par = 0;
    uint8_t Livre = 1;   // not yet dealt into
    uint8_t Fechada = 1; // face down
    uint8_t Achada = 0;  // pair found, out of play
    QString Som;
    QString Imagem;
};

// The 40 cells, numbered 1..40 (index 0 is unused).
struct tBaralho {
    std::array<tCarta, 41> celulas;
    tCarta& operator[](int n) { return celulas[static_cast<size_t>(n)]; }
    const tCarta& operator[](int n) const { return celulas[static_cast<size_t>(n)]; }
};

struct tTabuleiro {
    tBaralho Cartas;
    int32_t NumCartas = 0; // +1 per card dealt, -2 per pair found
};

// ---- The game's program-wide state, owned by main and handed to the windows ----
struct Globais {
    explicit Globais(uint32_t semente) : aleatorio(semente) {}

    TConfig Config;
    QString PastaPrograma; // the folder of the program file, ending in "/"
    QString DirEd;         // the sets folder: PastaPrograma + "Ed/"
    comum::TDadosConjunto DadosConjunto;
    QString DirConjuntoEscolhido;
    comum::TConjunto Conjunto;
    tTabuleiro Tabuleiro;

    TJogador Jogador1;
    TJogador Jogador2;
    TJogador* JogadorAtual = &Jogador1;
    int32_t TipoJogo = 3; // 1 two people, 2 against the computer, 3 alone
    int32_t Segundos = 0;
    int32_t CartasViradas = 0;
    int Carta1 = 0; // cells turned up first and second in this turn; 0 = none
    int Carta2 = 0;
    int32_t NumCarta1 = 0;
    int32_t NumCarta2 = 0;

    uint8_t Ocupado = 0;
    uint8_t Suspenso = 0;
    uint8_t RelogioAtivo = 0;
    uint8_t PrimeiraVez = 1;
    bool NivelMudou = false;

    TLembranca Lembranca;
    plataforma::Aleatorio aleatorio;
};

} // namespace ludora
