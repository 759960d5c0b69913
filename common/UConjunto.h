#pragma once

#include "platform/TextoCurto.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

namespace comum {

// One card slot of a set.
struct TElemento {
    int32_t Par = 0;    // pair id: two cards match when it is equal
    int32_t Indice = 0; // the slot's own number, 0..40
    QString Imagem;     // full path of the slot's picture file, or empty
    QString Som;        // full path of the slot's sound file, or empty
};

// Slot 0 is the card back, slots 1..40 the cards.
using TArrayElem = std::array<TElemento, 41>;

struct TConjunto {
    TArrayElem Elementos;
};

// Every path empty, Indice = slot, Par = slot for odd slots and slot-1 for even ones.
void InicConjunto(TConjunto& conjunto);

// Base names of the card files by file number 0..40.
extern const std::array<QString, 41> NomesImagens;
extern const std::array<QString, 41> NomesSons;

// The file number of a slot: in a normal set slots 2k-1 and 2k share file k; in a double
// set every slot has its own file. Slot 0 is file 0 in both.
int NumeroArquivo(int slot, bool duplo);

// The picture and the sound file of file number 0..40 in a set folder that ends in "/".
QString CaminhoImagem(const QString& pasta, int numeroArquivo);
QString CaminhoSom(const QString& pasta, int numeroArquivo);

// The record of Set.cfg: exactly 202 bytes, the author (a length byte and 200 characters)
// then the double flag.
struct TDadosConjunto {
    static constexpr int Tamanho = 202;
    static constexpr int MaximoAutor = 200;
    plataforma::TextoCurto<MaximoAutor> Autor;
    uint8_t Duplo = 0; // 1 = double set, 0 = normal set

    QByteArray paraBytes() const;
    void deBytes(const QByteArray& bytes); // exactly Tamanho bytes
};

// Reads the Set.cfg of a set folder (which may end in a separator) into `dados`; when the
// file is missing it is created with an empty author and Duplo 0 (the other author bytes
// of `dados` stay). Throws plataforma::ErroES; `dados` changes only on success.
void LeSetCfg(const QString& pasta, TDadosConjunto& dados);

// The path of a set folder's Set.cfg.
QString CaminhoSetCfg(const QString& pasta);

// The names of the entries matching the pattern (the sets folder followed by "*.*"), in
// the order of the directory search, without "." and ".." and hidden entries; plain files
// are listed like folders.
QStringList AchaArquivos(const QString& padrao);

// True when the name is one folder name (not empty, not "." or "..", no separator), so a
// path built from it stays inside the sets folder.
bool NomeDePastaSimples(const QString& nome);

// Removes the characters of codes 0..32 at both ends, as the names in lists are trimmed.
QString Apara(const QString& texto);

} // namespace comum
