/*
 * Converts the settings record to and from its fixed 620-byte layout, and loads or saves it in the
 * settings file. paraBytes writes each field at its offset into a buffer and deBytes reads them
 * back from the same offsets. CarregaConfig reads an existing file, or creates one from the
 * defaults when nothing is at the path. GravaConfig writes the record back, and IntervaloEfetivo
 * gives a usable flip-back delay whatever the file holds.
 */
#include "game/regras/Globais.h"

#include "platform/Erros.h"
#include "platform/Registro.h"

#include <QFileInfo>
#include <algorithm>

namespace ludora {

namespace {

// These are the byte offsets of the fields. The static_asserts below check that each text field
// exactly fills its gap (4 to 206 is 202 bytes), so resizing TextoCurto breaks the build instead
// of silently shifting fields.
constexpr int PosIntervalo = 0;
constexpr int PosNomeJog1 = 4;
constexpr int PosNomeJog2 = 206;
constexpr int PosDificuldade = 408;
constexpr int PosNomeConjunto = 412;
constexpr int PosSomLigado = 614;
constexpr int PosEnchimento = 615;
constexpr int PosReservado = 616;

static_assert(PosNomeJog2 == PosNomeJog1 + plataforma::TextoCurto<201>::Tamanho);
static_assert(PosDificuldade == PosNomeJog2 + plataforma::TextoCurto<201>::Tamanho);
static_assert(PosSomLigado == PosNomeConjunto + plataforma::TextoCurto<201>::Tamanho);
static_assert(TConfig::Tamanho == PosReservado + 4);

} // namespace

QByteArray TConfig::paraBytes() const {
    QByteArray bytes(Tamanho, '\0');
    char* d = bytes.data();
    plataforma::escreveInt32(d + PosIntervalo, Intervalo);
    NomeJog1.escreve(d + PosNomeJog1);
    NomeJog2.escreve(d + PosNomeJog2);
    plataforma::escreveInt32(d + PosDificuldade, Dificuldade);
    NomeConjunto.escreve(d + PosNomeConjunto);
    d[PosSomLigado] = static_cast<char>(SomLigado);
    d[PosEnchimento] = static_cast<char>(Enchimento);
    plataforma::escreveInt32(d + PosReservado, Reservado);
    return bytes;
}

void TConfig::deBytes(const QByteArray& bytes) {
    // Longer input is accepted and only its first Tamanho bytes are read. Shorter input throws
    // before any field changes.
    if (bytes.size() < Tamanho) {
        throw plataforma::ErroES(
            QStringLiteral("I/O error: a settings record needs %1 bytes.").arg(Tamanho));
    }
    const char* o = bytes.constData();
    Intervalo = plataforma::leInt32(o + PosIntervalo);
    NomeJog1.le(o + PosNomeJog1);
    NomeJog2.le(o + PosNomeJog2);
    Dificuldade = plataforma::leInt32(o + PosDificuldade);
    NomeConjunto.le(o + PosNomeConjunto);
    SomLigado = static_cast<uint8_t>(o[PosSomLigado]);
    Enchimento = static_cast<uint8_t>(o[PosEnchimento]);
    Reservado = plataforma::leInt32(o + PosReservado);
}

void ConfigPadrao(TConfig& config) {
    config.Intervalo = 1000;
    config.NomeJog1.define(QStringLiteral("Player 1 "));
    config.NomeJog2.define(QStringLiteral("Player 2 "));
    config.Dificuldade = 5;
    config.NomeConjunto.define(QStringLiteral("Tobbi with Sound"));
    config.SomLigado = 1;
    config.Reservado = 22;
}

void CarregaConfig(TConfig& config, const QString& arquivo) {
    // Anything at the path (also a folder) must be read; only a missing file is created.
    if (QFileInfo::exists(arquivo)) {
        QByteArray bytes = plataforma::leRegistro(arquivo, TConfig::Tamanho);
        config.deBytes(bytes);
        return;
    }
    // Built on a copy, so a failed creation leaves the caller's record as it was.
    TConfig novo = config;
    ConfigPadrao(novo);
    plataforma::gravaRegistro(arquivo, novo.paraBytes(), plataforma::Vinculo::Segue);
    config = novo;
}

void GravaConfig(const TConfig& config, const QString& arquivo) {
    plataforma::gravaRegistro(arquivo, config.paraBytes(), plataforma::Vinculo::Segue);
}

int IntervaloEfetivo(const TConfig& config) {
    // For example, 50 becomes 100, 8000 becomes 5000 and 1000 stays 1000. The stored value itself
    // is left unchanged.
    return std::clamp(config.Intervalo, 100, 5000);
}

} // namespace ludora
