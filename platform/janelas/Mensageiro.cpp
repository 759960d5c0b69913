#include "platform/janelas/Mensageiro.h"

#include <QApplication>
#include <QMessageBox>

namespace plataforma {

Resposta Mensageiro::mostra(QWidget* pai, const PedidoMensagem& pedido) {
    QMessageBox caixa(pai);
    caixa.setWindowTitle(pedido.titulo);
    caixa.setText(pedido.texto);
    switch (pedido.icone) {
    case Icone::Nenhum:
        caixa.setIcon(QMessageBox::NoIcon);
        break;
    case Icone::Informacao:
        caixa.setIcon(QMessageBox::Information);
        break;
    case Icone::Aviso:
        caixa.setIcon(QMessageBox::Warning);
        break;
    case Icone::Erro:
        caixa.setIcon(QMessageBox::Critical);
        break;
    case Icone::Pergunta:
        caixa.setIcon(QMessageBox::Question);
        break;
    }
    if (pedido.botoes == Botoes::SimNao) {
        caixa.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        caixa.setDefaultButton(pedido.padrao == Resposta::Nao ? QMessageBox::No : QMessageBox::Yes);
        caixa.setEscapeButton(QMessageBox::No);
        return caixa.exec() == QMessageBox::Yes ? Resposta::Sim : Resposta::Nao;
    }
    caixa.setStandardButtons(QMessageBox::Ok);
    caixa.exec();
    return Resposta::Ok;
}

Resposta Mensageiro::informa(QWidget* pai, const QString& texto, const QString& titulo,
                             Icone icone) {
    return mostra(pai, PedidoMensagem{texto, titulo, Botoes::Ok, icone, Resposta::Ok});
}

bool Mensageiro::pergunta(QWidget* pai, const QString& texto, const QString& titulo, Icone icone) {
    return mostra(pai, PedidoMensagem{texto, titulo, Botoes::SimNao, icone, Resposta::Sim}) ==
           Resposta::Sim;
}

void Mensageiro::mostraErro(QWidget* pai, const QString& texto) {
    mostra(pai, PedidoMensagem{texto, QCoreApplication::applicationName(), Botoes::Ok, Icone::Erro,
                               Resposta::Ok});
}

} // namespace plataforma
