#include "editor/modelo/uRecursos.h"
#include "tests/editor/janelas/Bancada.h"

#include <QEvent>
#include <QLabel>
#include <QProgressBar>
#include <vector>

namespace {

using bancada::EditorTeste;

// Notes what the progress bar and its caption showed each time they were painted.
class PinturasDaCarga : public QObject {
public:
    PinturasDaCarga(QProgressBar* barra, QLabel* legenda) : barra(barra), legenda(legenda) {
        barra->installEventFilter(this);
        legenda->installEventFilter(this);
    }
    ~PinturasDaCarga() override {
        barra->removeEventFilter(this);
        legenda->removeEventFilter(this);
    }

    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (evento->type() == QEvent::Paint) {
            if (objeto == barra && barra->maximum() == maximoEsperado &&
                (posicoes.empty() || posicoes.back() != barra->value())) {
                posicoes.push_back(barra->value());
            }
            if (objeto == legenda) {
                legendas.append(legenda->text());
            }
        }
        return false;
    }

    QProgressBar* barra;
    QLabel* legenda;
    int maximoEsperado = 0;
    std::vector<int> posicoes; // the bar's positions as painted at that maximum, in order
    QStringList legendas;
};

class ProgressoDaCarga : public EditorTeste {};

// The load runs inside the Open command's handler: the bar and caption are seen only if
// they are painted there, at each file.
TEST_F(ProgressoDaCarga, BarraELegendaSaoPintadasACadaPassoDaCarga) {
    struct Caso {
        const char* nome;
        int duplo;
        int ultimo; // the last file number; also the bar's maximum
        int primeiraPosicao;
    };
    for (const Caso& caso : {Caso{"Normal", 0, 20, 1}, Caso{"Duplo", 1, 40, 0}}) {
        SCOPED_TRACE(caso.nome);
        criaConjunto(QString::fromLatin1(caso.nome), caso.duplo, caso.ultimo);
        PinturasDaCarga pinturas(janela().Progresso, janela().lblProgresso);
        pinturas.maximoEsperado = caso.ultimo;

        abre(QString::fromLatin1(caso.nome));

        std::vector<int> esperadas;
        for (int p = caso.primeiraPosicao; p <= caso.ultimo; ++p) {
            esperadas.push_back(p);
        }
        ASSERT_GE(pinturas.posicoes.size(), esperadas.size());
        EXPECT_EQ(std::vector<int>(pinturas.posicoes.end() - static_cast<long>(esperadas.size()),
                                   pinturas.posicoes.end()),
                  esperadas);
        EXPECT_TRUE(pinturas.legendas.contains(deckwright::uRecursos::ImportandoConjunto))
            << pinturas.legendas.join(u'|').toStdString();
        EXPECT_FALSE(janela().Progresso->isVisible());
        EXPECT_FALSE(janela().lblProgresso->isVisible());
    }
}

} // namespace
