#pragma once

#include "game/regras/RegrasCartela.h"

#include <QDialog>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

namespace dialogos_apoio {

// The main window as far as the dialogs need it: nothing, unless a test overrides it.
class VisaoNula : public ludora::VisaoCartela {
public:
    void carregaImagem(int, const QString&) override {}
    void carregaCapa(int) override {}
    void defineVisivel(int, bool) override {}
    void tocaSom(const QString&) override {}
    bool somLigado() const override { return false; }
    void defineIntervaloMarcaJogada(int) override {}
    void defineIntervaloTempo(int) override {}
    void mensagem(const QString&, const QString&) override {}
    void escolheConjunto() override {}
    void atualizaTela() override {}
};

// Runs a dialog modally; `acao` runs inside its event loop. A dialog left open by a failing
// test is hidden so the test cannot hang.
inline int executaModal(QDialog& dialogo, const std::function<void()>& acao) {
    QTimer::singleShot(0, &dialogo, [&] {
        acao();
        if (dialogo.isVisible()) {
            ADD_FAILURE() << "dialog still open";
            dialogo.hide();
        }
    });
    return dialogo.exec();
}

// A control of a window by its object name, for a test that clicks or types like a user.
template <typename Controle> Controle* controle(const QObject& janela, const char* nome) {
    auto* achado = janela.findChild<Controle*>(QLatin1String(nome));
    if (achado == nullptr) {
        throw std::logic_error(std::string("no control ") + nome);
    }
    return achado;
}

} // namespace dialogos_apoio
