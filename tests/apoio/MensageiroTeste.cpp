/*
 * Message boxes for tests: mostra records each request, runs the hook, then answers from the
 * queue. Tests queue answers with responde before the call and read pedidos or textos after it.
 */
#include "tests/apoio/MensageiroTeste.h"

#include <QStringList>

namespace apoio {

plataforma::Resposta MensageiroTeste::mostra(QWidget*, const plataforma::PedidoMensagem& pedido) {
    pedidos.push_back(pedido);
    if (enquantoAberta) {
        enquantoAberta(pedido);
    }
    if (!respostas.empty()) {
        auto r = respostas.front();
        respostas.pop_front();
        return r;
    }
    // An empty queue answers Sim to a Yes/No box and Ok to any other set of buttons.
    return pedido.botoes == plataforma::Botoes::SimNao ? plataforma::Resposta::Sim
                                                       : plataforma::Resposta::Ok;
}

QStringList MensageiroTeste::textos() const {
    QStringList lista;
    for (const auto& p : pedidos) {
        lista.append(p.texto);
    }
    return lista;
}

} // namespace apoio
