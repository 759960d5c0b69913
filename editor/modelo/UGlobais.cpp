/*
 * Holds the editor's helpers over Globais. They switch the current set folder or record one that
 * was not made, write Set.cfg, check names for New, map slots to card files, and load a set's
 * files into the table. TornaConjuntoAtual and RegistraConjuntoSemPasta never leave DirConjunto
 * and PastaNaoCriada both set, and RecusaPastaNaoCriada relies on that to tell a failed New apart
 * from no set at all.
 */
#include "editor/modelo/UGlobais.h"

#include "editor/modelo/uRecursos.h"
#include "platform/Busca.h"
#include "platform/Erros.h"
#include "platform/Registro.h"
#include "platform/TextoCurto.h"

#include <QFile>

#include <initializer_list>
#include <sys/stat.h>

namespace deckwright {

namespace {

comum::TElemento& slot(Globais& g, int i) {
    return g.ConjuntoEditado.Elementos[static_cast<size_t>(i)];
}

} // namespace

void TornaConjuntoAtual(Globais& globais, const QString& pasta) {
    globais.DirConjunto = pasta;
    globais.PastaNaoCriada.clear();
}

void RegistraConjuntoSemPasta(Globais& globais) {
    // The folder moves out of DirConjunto, so every check for an empty DirConjunto stops the
    // write, while the name stays available for the error text.
    globais.PastaNaoCriada = globais.DirConjunto;
    globais.DirConjunto.clear();
}

void RecusaPastaNaoCriada(const Globais& globais, const QString& naoGravado) {
    if (globais.DirConjunto.isEmpty() && !globais.PastaNaoCriada.isEmpty()) {
        throw plataforma::ErroES(
            QStringLiteral("I/O error: the set's folder \"%1\" was not created: %2 was not "
                           "written.")
                .arg(globais.PastaNaoCriada, naoGravado));
    }
}

void GravaSetCfg(const Globais& globais) {
    // Without a set there is no folder to write into (it would be the file system's root).
    if (globais.DirConjunto.isEmpty()) {
        RecusaPastaNaoCriada(globais, QStringLiteral("Set.cfg"));
        return;
    }
    plataforma::gravaRegistro(comum::CaminhoSetCfg(globais.DirConjunto),
                              globais.DadosConjunto.paraBytes(), plataforma::Vinculo::Substitui);
}

bool ExisteDiretorio(const QString& Path) {
    return !plataforma::buscaEntradas(Path).isEmpty();
}

bool NomeOcupado(const QString& dirEd, const QString& nome) {
    const QString pasta = dirEd + nome;
    if (ExisteDiretorio(pasta)) {
        return true;
    }
    // "." and ".." name no entry of the folder; a path through other folders names none of
    // its entries either.
    struct stat info {};
    // lstat does not follow links, so a link to nothing still counts as taken.
    return comum::NomeDePastaSimples(nome) &&
           ::lstat(QFile::encodeName(pasta).constData(), &info) == 0;
}

bool NomeCriavel(const QString& nome) {
    return comum::NomeDePastaSimples(nome) && plataforma::cabeEmWindows1252(nome);
}

int NumeroArquivoSlot(const comum::TDadosConjunto& dados, int t) {
    return comum::NumeroArquivo(t, dados.Duplo != 0);
}

QString CaminhoImagemSlot(const Globais& g, int t) {
    return comum::CaminhoImagem(g.DirConjunto, NumeroArquivoSlot(g.DadosConjunto, t));
}

QString CaminhoSomSlot(const Globais& g, int t) {
    return comum::CaminhoSom(g.DirConjunto, NumeroArquivoSlot(g.DadosConjunto, t));
}

QString LinhaErroArquivo(const QString& caminho) {
    // The appended blank adds to the two blanks already in the template, giving three before the
    // closing words.
    return uRecursos::ArquivoNaoExiste.arg(caminho + QStringLiteral(" "));
}

bool CarregaArquivos(Globais& g, ExibeCarga& exibe) {
    exibe.mostraProgresso(20, uRecursos::ImportandoConjunto);
    bool faltou = false;
    // This slash joins the folder to the card file names. Calling this twice on the same set would
    // add a second slash.
    g.DirConjunto += QStringLiteral("/");

    // A missing picture is reported and fails the load, and the slots of that file keep whatever
    // paths they held before.
    auto procuraImagem = [&](int n, std::initializer_list<int> alvos) {
        QString p = comum::CaminhoImagem(g.DirConjunto, n);
        if (plataforma::existeArquivo(p)) {
            for (int s : alvos) {
                slot(g, s).Imagem = p;
            }
        } else {
            exibe.adicionaErro(LinhaErroArquivo(p));
            faltou = true;
        }
    };
    auto procuraSom = [&](int n, std::initializer_list<int> alvos) {
        QString s = comum::CaminhoSom(g.DirConjunto, n);
        if (plataforma::existeArquivo(s)) {
            for (int i : alvos) {
                slot(g, i).Som = s;
            }
        }
    };

    // A double set has one file per slot, 0..40. Otherwise file 0 is the deck and file k serves
    // both cards of pair page k, so file 3 fills slots 5 and 6; the deck's sound is never looked
    // for.
    if (g.DadosConjunto.Duplo == 1) {
        exibe.defineMaximo(40);
        for (int i = 0; i <= 40; ++i) {
            procuraImagem(i, {i});
            procuraSom(i, {i});
            exibe.definePosicao(i);
        }
    } else {
        procuraImagem(0, {0});
        for (int k = 1; k <= 20; ++k) {
            procuraImagem(k, {2 * k - 1, 2 * k});
            procuraSom(k, {2 * k - 1, 2 * k});
            exibe.definePosicao(k);
        }
    }
    exibe.escondeProgresso();
    return !faltou;
}

} // namespace deckwright
