#pragma once

#include <QDialog>

class QTextBrowser;

namespace plataforma {

// The program's help viewer: shows an HTML help file at its contents; a missing file is
// reported in the viewer itself.
class JanelaAjuda : public QDialog {
    Q_OBJECT
public:
    explicit JanelaAjuda(QWidget* pai = nullptr);

    void abre(const QString& arquivo);
    QString textoMostrado() const;

private:
    QTextBrowser* navegador;
};

} // namespace plataforma
