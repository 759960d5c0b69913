#pragma once

#include "platform/Erros.h"

#include <QString>
#include <exception>

class QWidget;

namespace plataforma {

enum class Botoes { Ok, SimNao };
enum class Icone { Nenhum, Informacao, Aviso, Erro, Pergunta };
enum class Resposta { Ok, Sim, Nao };

struct PedidoMensagem {
    QString texto;
    QString titulo;
    Botoes botoes = Botoes::Ok;
    Icone icone = Icone::Nenhum;
    Resposta padrao = Resposta::Ok;
};

// Every message box of a program goes through its one Mensageiro, so tests can answer them.
class Mensageiro {
public:
    virtual ~Mensageiro() = default;

    // Shows the box modally and returns the button chosen.
    virtual Resposta mostra(QWidget* pai, const PedidoMensagem& pedido);

    Resposta informa(QWidget* pai, const QString& texto, const QString& titulo,
                     Icone icone = Icone::Nenhum);
    // Yes/No question; Yes is the default button.
    bool pergunta(QWidget* pai, const QString& texto, const QString& titulo,
                  Icone icone = Icone::Nenhum);

    // The error box: the application title as caption, an error icon, the error's text.
    void mostraErro(QWidget* pai, const QString& texto);

    // Runs an event handler; an error it throws is shown in the error box and ends it.
    // Returns false when it ended by an error.
    template <class F> bool protege(QWidget* pai, F&& manipulador) {
        try {
            manipulador();
            return true;
        } catch (const Erro& e) {
            mostraErro(pai, e.texto());
        } catch (const std::exception& e) {
            mostraErro(pai, QString::fromLocal8Bit(e.what()));
        }
        return false;
    }
};

} // namespace plataforma
