#pragma once

#include "common/UConjunto.h"

#include <QString>

namespace deckwright {

// The editor's program-wide state, owned by main and handed to every window.
struct Globais {
    // The folder of the program file, ending in "/"; the sets folder and the help file lie
    // in it. Empty means the folder of the running program.
    QString PastaPrograma;
    // The sets folder: PastaPrograma + "Ed/".
    QString DirEd;
    // The folder of the current set; empty while no set is open. Card files are
    // DirConjunto + base name + extension.
    QString DirConjunto;
    // While DirConjunto is empty after a New set that did not make its folder: that folder,
    // so that writing Set.cfg or a card reports it. Written only by TornaConjuntoAtual and
    // RegistraConjuntoSemPasta.
    QString PastaNaoCriada;
    // The current set's Set.cfg record as the editor holds it.
    comum::TDadosConjunto DadosConjunto;
    // The card table of the set being edited.
    comum::TConjunto ConjuntoEditado;
    // The copy buffer: the picture and sound paths of the last Copy.
    comum::TElemento Copia;
};

// The slots the table holds; the hidden left card's -1 is none of them.
inline bool SlotValido(int t) {
    return t >= 0 && t <= 40;
}

// The file number n(t) the card commands use: every Duplo other than 0 counts as double.
int NumeroArquivoSlot(const comum::TDadosConjunto& dados, int t);

// The picture and sound file of slot t of the current set.
QString CaminhoImagemSlot(const Globais& globais, int t);
QString CaminhoSomSlot(const Globais& globais, int t);

// Where CarregaArquivos shows its progress and lists the missing pictures.
class ExibeCarga {
public:
    virtual ~ExibeCarga() = default;
    // Shows the progress bar with range 0..maximo and the caption beside it.
    virtual void mostraProgresso(int maximo, const QString& legenda) = 0;
    virtual void defineMaximo(int maximo) = 0;
    virtual void definePosicao(int posicao) = 0;
    virtual void escondeProgresso() = 0;
    // Appends one line to the import error list.
    virtual void adicionaErro(const QString& linha) = 0;
};

// Makes the set in `pasta` the current one (New, Open, Import): card files and Set.cfg are
// written there from now on. An empty `pasta` means no set is open.
void TornaConjuntoAtual(Globais& globais, const QString& pasta);

// New named DirConjunto but did not make that folder: the set has no folder, so nothing
// is written at all, and every write names the folder instead. What lies at its path is
// no part of the set.
void RegistraConjuntoSemPasta(Globais& globais);

// Writes DadosConjunto as the first record of the current set's Set.cfg, atomically,
// keeping the bytes past it. Writes nothing while no set is open; after a New set whose
// folder was not made it throws. Throws plataforma::ErroES.
void GravaSetCfg(const Globais& globais);

// After a New set that did not make its folder, throws the I/O error that names the folder
// and says that `naoGravado` was not written; does nothing otherwise.
void RecusaPastaNaoCriada(const Globais& globais, const QString& naoGravado);

// True when a directory search for the path, taken as a pattern, finds a visible folder or
// file.
bool ExisteDiretorio(const QString& Path);

// True when New set must refuse the name: ExisteDiretorio finds DirEd + nome, or the sets
// folder holds an entry of exactly that name in any form (hidden, a link to nothing, neither
// folder nor file), which the folder's creation would meet.
bool NomeOcupado(const QString& dirEd, const QString& nome);

// True when New set may create a set folder of that name: one plain folder name (see
// comum::NomeDePastaSimples) that the game's settings record can also hold unchanged.
bool NomeCriavel(const QString& nome);

// Appends "/" to DirConjunto and records in ConjuntoEditado the card files found there
// (double set only when Duplo is 1). Each missing picture adds one error line; sounds are
// never reported. True when no picture was missing. Neither resets the table nor clears
// the error list.
bool CarregaArquivos(Globais& globais, ExibeCarga& exibe);

// The error line for a missing picture.
QString LinhaErroArquivo(const QString& caminho);

} // namespace deckwright
