#include "platform/Busca.h"

#include <QFile>
#include <QFileInfo>

#include <dirent.h>
#include <sys/stat.h>

namespace plataforma {

namespace {

bool casa(const QString& p, int i, const QString& n, int j) {
    while (i < p.size()) {
        QChar c = p.at(i);
        if (c == u'*') {
            while (i < p.size() && p.at(i) == u'*') {
                ++i;
            }
            if (i == p.size()) {
                return true;
            }
            for (int k = j; k <= n.size(); ++k) {
                if (casa(p, i, n, k)) {
                    return true;
                }
            }
            return false;
        }
        if (j >= n.size()) {
            return false;
        }
        if (c != u'?' && c != n.at(j)) {
            return false;
        }
        ++i;
        ++j;
    }
    return j == n.size();
}

} // namespace

bool casaPadrao(const QString& padrao, const QString& nome) {
    // On Windows "*.*" (and any pattern ending in ".*") also matches names without a dot.
    if (padrao.endsWith(QStringLiteral(".*"))) {
        QString semPonto = padrao.chopped(2);
        if (casa(semPonto, 0, nome, 0)) {
            return true;
        }
    }
    return casa(padrao, 0, nome, 0);
}

QStringList buscaEntradas(const QString& padrao) {
    QStringList nomes;
    int barra = padrao.lastIndexOf(u'/');
    QString pasta = barra >= 0 ? padrao.left(barra + 1) : QStringLiteral("./");
    QString parteNome = padrao.mid(barra + 1);
    if (parteNome.isEmpty()) {
        return nomes;
    }
    QByteArray pastaLocal = QFile::encodeName(pasta);
    DIR* dir = opendir(pastaLocal.constData());
    if (dir == nullptr) {
        return nomes;
    }
    while (dirent* entrada = readdir(dir)) {
        QString nome = QFile::decodeName(entrada->d_name);
        if (nome.startsWith(u'.') || !casaPadrao(parteNome, nome)) {
            continue;
        }
        struct stat st {};
        QByteArray completo = pastaLocal + entrada->d_name;
        if (stat(completo.constData(), &st) != 0) {
            continue;
        }
        if (S_ISDIR(st.st_mode) || S_ISREG(st.st_mode)) {
            nomes.append(nome);
        }
    }
    closedir(dir);
    return nomes;
}

} // namespace plataforma
