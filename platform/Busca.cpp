#include "platform/Busca.h"

#include <QFile>
#include <QFileInfo>

#include <dirent.h>
#include <sys/stat.h>

namespace plataforma {

namespace {

// `*` any run of characters, `?` one. Iterative: on a mismatch only the last `*` takes one
// more character, which is enough and keeps the time within name length x pattern length.
bool casa(QStringView p, QStringView n) {
    qsizetype i = 0;
    qsizetype j = 0;
    qsizetype depoisEstrela = -1; // pattern index just past the last `*` seen
    qsizetype tomado = 0;         // name index where that `*` currently ends
    while (j < n.size()) {
        if (i < p.size() && p.at(i) == u'*') {
            depoisEstrela = ++i;
            tomado = j;
        } else if (i < p.size() && (p.at(i) == u'?' || p.at(i) == n.at(j))) {
            ++i;
            ++j;
        } else if (depoisEstrela >= 0) {
            i = depoisEstrela;
            j = ++tomado;
        } else {
            return false;
        }
    }
    while (i < p.size() && p.at(i) == u'*') {
        ++i;
    }
    return i == p.size();
}

// Hands every visible folder or ordinary file of the folder (a path ending in "/") whose
// name `aceita` takes to `achou`, in the folder's order, until `achou` returns false.
template <class Aceita, class Achou>
void percorre(const QString& pasta, Aceita aceita, Achou achou) {
    QByteArray pastaLocal = QFile::encodeName(pasta);
    DIR* dir = opendir(pastaLocal.constData());
    if (dir == nullptr) {
        return;
    }
    while (dirent* entrada = readdir(dir)) {
        QString nome = QFile::decodeName(entrada->d_name);
        if (nome.startsWith(u'.') || !aceita(nome)) {
            continue;
        }
        struct stat st {};
        QByteArray completo = pastaLocal + entrada->d_name;
        if (stat(completo.constData(), &st) != 0) {
            continue;
        }
        if ((S_ISDIR(st.st_mode) || S_ISREG(st.st_mode)) && !achou(nome)) {
            break;
        }
    }
    closedir(dir);
}

} // namespace

bool casaPadrao(const QString& padrao, const QString& nome) {
    // On Windows "*.*" (and any pattern ending in ".*") also matches names without a dot.
    if (padrao.endsWith(QStringLiteral(".*"))) {
        if (casa(QStringView(padrao).chopped(2), nome)) {
            return true;
        }
    }
    return casa(padrao, nome);
}

QStringList buscaEntradas(const QString& padrao) {
    QStringList nomes;
    int barra = padrao.lastIndexOf(u'/');
    QString pasta = barra >= 0 ? padrao.left(barra + 1) : QStringLiteral("./");
    QString parteNome = padrao.mid(barra + 1);
    if (parteNome.isEmpty()) {
        return nomes;
    }
    percorre(
        pasta, [&](const QString& nome) { return casaPadrao(parteNome, nome); },
        [&](const QString& nome) {
            nomes.append(nome);
            return true;
        });
    return nomes;
}

bool existeEntrada(const QString& pasta, const QString& nome) {
    bool achou = false;
    percorre(
        pasta.endsWith(u'/') ? pasta : pasta + u'/',
        [&](const QString& candidato) { return candidato == nome; },
        [&](const QString&) {
            achou = true;
            return false;
        });
    return achou;
}

} // namespace plataforma
