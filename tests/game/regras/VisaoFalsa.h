#pragma once

#include "game/regras/RegrasCartela.h"
#include "platform/Erros.h"

#include <QStringList>
#include <array>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <vector>

namespace testes {

// Records what the rules ask of the main window; a load of `falhaEm` (or of a blank path,
// as a real picture load does) throws the platform's file error.
class VisaoFalsa : public ludora::VisaoCartela {
public:
    struct Mensagem {
        QString texto, titulo;
    };

    std::array<QString, 41> imagem; // last picture loaded per cell
    std::array<bool, 41> visivel{}; // visibility per cell
    std::array<int, 41> capas{};    // cover loads per cell
    std::vector<std::pair<int, QString>> cargas;
    QStringList sons;
    bool som = true;
    int intervaloMarca = -1; // -1: never set
    int intervaloTempo = -1;
    std::vector<int> intervalosMarca;
    std::vector<Mensagem> mensagens;
    int escolhas = 0;
    std::function<void()> aoEscolher;
    int redesenhos = 0;
    QString falhaEm;

    void carregaImagem(int celula, const QString& caminho) override {
        EXPECT_TRUE(celula >= 1 && celula <= 40) << celula;
        if (caminho.trimmed().isEmpty() || caminho == falhaEm) {
            throw plataforma::ErroArquivo(QStringLiteral("File not found: \"%1\"").arg(caminho));
        }
        imagem[static_cast<size_t>(celula)] = caminho;
        cargas.emplace_back(celula, caminho);
    }
    void carregaCapa(int celula) override { ++capas[static_cast<size_t>(celula)]; }
    void defineVisivel(int celula, bool v) override { visivel[static_cast<size_t>(celula)] = v; }
    void tocaSom(const QString& caminho) override { sons.append(caminho); }
    bool somLigado() const override { return som; }
    void defineIntervaloMarcaJogada(int ms) override {
        intervaloMarca = ms;
        intervalosMarca.push_back(ms);
    }
    void defineIntervaloTempo(int ms) override { intervaloTempo = ms; }
    void mensagem(const QString& texto, const QString& titulo) override {
        mensagens.push_back({texto, titulo});
    }
    void escolheConjunto() override {
        ++escolhas;
        if (aoEscolher) {
            aoEscolher();
        }
    }
    void atualizaTela() override { ++redesenhos; }
};

// A card table like a loaded normal set, without files: slot s shows "/set/Cnn.bmp" and
// plays "/set/Snn.wav" with nn its file number.
inline void conjuntoFicticio(ludora::Globais& g) {
    comum::InicConjunto(g.Conjunto);
    for (int s = 0; s <= 40; ++s) {
        int numero = comum::NumeroArquivo(s, false);
        auto& e = g.Conjunto.Elementos[static_cast<size_t>(s)];
        e.Imagem = QStringLiteral("/set/%1.bmp").arg(comum::NomesImagens[size_t(numero)]);
        e.Som = QStringLiteral("/set/%1.wav").arg(comum::NomesSons[size_t(numero)]);
    }
    g.Conjunto.Elementos[0].Par = 0;
}

inline const QString Verso = QStringLiteral("/set/C00.bmp");

// The cells of each pair id on the board.
inline std::map<int, std::vector<int>> celulasPorPar(const ludora::Globais& g) {
    std::map<int, std::vector<int>> pares;
    for (int n = 1; n <= 40; ++n) {
        pares[g.Tabuleiro.Cartas[n].Par].push_back(n);
    }
    return pares;
}

// Two cells in play that make a pair, or two that do not.
inline std::pair<int, int> umPar(const ludora::Globais& g) {
    for (const auto& [par, celulas] : celulasPorPar(g)) {
        if (g.Tabuleiro.Cartas[celulas[0]].Achada == 0) {
            return {celulas[0], celulas[1]};
        }
    }
    ADD_FAILURE() << "no pair left";
    return {0, 0};
}

inline std::pair<int, int> doisDiferentes(const ludora::Globais& g) {
    int primeira = 0;
    for (int n = 1; n <= 40; ++n) {
        const auto& c = g.Tabuleiro.Cartas[n];
        if (c.Achada != 0) {
            continue;
        }
        if (primeira == 0) {
            primeira = n;
        } else if (c.Par != g.Tabuleiro.Cartas[primeira].Par) {
            return {primeira, n};
        }
    }
    ADD_FAILURE() << "no two different cards left";
    return {0, 0};
}

// A game object with a fake window and a fixed seed, the set already loaded.
struct Jogo {
    explicit Jogo(uint32_t semente = 1) : g(semente), cartela(g, visao) {
        ludora::ConfigPadrao(g.Config);
        conjuntoFicticio(g);
    }
    // The game-type dialog's OK: a dealt board with the clock running.
    void comeca(int tipo) { cartela.OkTipoJogo(tipo); }
    void vira(std::pair<int, int> cartas) {
        cartela.Mostra_Carta(cartas.first);
        cartela.Mostra_Carta(cartas.second);
    }
    int facesParaCima() const {
        int n = 0;
        for (int c = 1; c <= 40; ++c) {
            n += g.Tabuleiro.Cartas[c].Fechada == 0 ? 1 : 0;
        }
        return n;
    }

    ludora::Globais g;
    VisaoFalsa visao;
    ludora::RegrasCartela cartela;
};

} // namespace testes
