#pragma once

#include "platform/janelas/Mensageiro.h"

#include <deque>
#include <functional>
#include <vector>

namespace apoio {

// Answers message boxes in tests: records every request and answers from a queue
// (Yes, or OK, when the queue is empty). A hook may run while a box is "open".
class MensageiroTeste : public plataforma::Mensageiro {
public:
    plataforma::Resposta mostra(QWidget* pai, const plataforma::PedidoMensagem& pedido) override;

    void responde(plataforma::Resposta resposta) { respostas.push_back(resposta); }
    std::vector<plataforma::PedidoMensagem> pedidos;
    std::deque<plataforma::Resposta> respostas;
    std::function<void(const plataforma::PedidoMensagem&)> enquantoAberta;

    // Texts of the boxes shown so far.
    QStringList textos() const;
    void limpa() { pedidos.clear(); }
};

} // namespace apoio
