#pragma once

#include <QWidget>

class QTextBrowser;

namespace plataforma {

// The program's help viewer: shows an HTML help file at its contents; a missing file is
// reported in the viewer itself. A window of its own, as a separate viewer would be: it has
// no owner, so it neither stays above the program's windows nor keeps the program running.
class JanelaAjuda : public QWidget {
    Q_OBJECT
public:
    JanelaAjuda();

    void abre(const QString& arquivo);
    QString textoMostrado() const;

private:
    QTextBrowser* navegador;
};

} // namespace plataforma
