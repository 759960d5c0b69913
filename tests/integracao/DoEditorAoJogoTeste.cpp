// A set made with the editor's own commands is found, dealt and played to its end by the game.
#include "editor/janelas/UConfigurador.h"
#include "editor/janelas/utipoed.h"
#include "game/regras/RegrasCartela.h"
#include "game/regras/UTraducoes.h"
#include "platform/Bitmap.h"
#include "tests/editor/janelas/Bancada.h"
#include "tests/editor/modelo/Amostras.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>
#include <map>

namespace {

// The game's window, reduced to what a played game leaves behind; pictures are really read.
struct VisaoJogo : ludora::VisaoCartela {
    // Reads the file for real and converts it to RGB32, so its pixels compare directly with QRgb
    // colours.
    void carregaImagem(int celula, const QString& caminho) override {
        cartas[celula] = plataforma::carregaBitmap(caminho).convertToFormat(QImage::Format_RGB32);
    }
    void carregaCapa(int) override {}
    void defineVisivel(int, bool) override {}
    void tocaSom(const QString& caminho) override { sons.append(caminho); }
    bool somLigado() const override { return true; }
    void defineIntervaloMarcaJogada(int) override {}
    void defineIntervaloTempo(int) override {}
    void mensagem(const QString& texto, const QString&) override { mensagens.append(texto); }
    // Reached only if CarregaConjunto cannot find the saved set.
    void escolheConjunto() override { ADD_FAILURE() << "the set was not found"; }
    void atualizaTela() override {}

    std::map<int, QImage> cartas;
    QStringList sons;
    QStringList mensagens;
};

class DoEditorAoJogo : public bancada::EditorTeste {
protected:
    // A picture to insert, in a colour of its own.
    QString fonte(int n) {
        // Writes a 20-pixel picture in colour cor(n) outside the editor's folders and makes it the
        // next file the editor's picture choice returns.
        QString nome = QStringLiteral("f%1.bmp").arg(n);
        fora.escreve(nome, amostras::bitmap(cor(n), 20));
        escolhas.bitmap = fora.em(nome);
        return escolhas.bitmap;
    }
    QString som(int n) {
        QString nome = QStringLiteral("s%1.wav").arg(n);
        // The tone differs per n, and the path becomes the next sound the editor picks.
        fora.escreve(nome, amostras::onda(200, n * 100));
        escolhas.wave = fora.em(nome);
        return escolhas.wave;
    }
    void poeImagem(plataforma::ImagemCarta* imagem, int n) {
        // Focus decides which of the two pictures btnImagemClick fills; the assert checks that the
        // focus took.
        imagem->setFocus();
        ASSERT_EQ(janela().ImagemAtual, imagem);
        fonte(n);
        janela().btnImagemClick();
    }
    void propriedades(bool duplo) {
        // The step is queued before the properties dialog opens and runs on it: it sets or clears
        // the double box and presses OK.
        roteiro.passo([this, duplo](QDialog*) {
            j->fPropriedades.CheckBox1->setChecked(duplo);
            j->fPropriedades.BitBtn1->click();
        });
        janela().Propriedades1Click();
        ativa();
    }

    // Plays a whole game alone: every pair turned up in turn; checks what each card shows.
    void jogaAteOFim(const QString& conjunto, const std::function<QRgb(int slot)>& corDoSlot) {
        // Seed 11 fixes the deal, and DirEd points the game at the editor's folder, where the set
        // was saved.
        ludora::Globais jogo(11);
        ludora::ConfigPadrao(jogo.Config);
        jogo.Config.NomeConjunto.define(conjunto);
        jogo.DirEd = g.DirEd;
        VisaoJogo visao;
        ludora::RegrasCartela cartela(jogo, visao);
        cartela.CarregaConjunto(conjunto);
        jogo.PrimeiraVez = 0;
        cartela.NovoJogo();
        ASSERT_EQ(jogo.Tabuleiro.NumCartas, 40);
        // NovoJogo leaves every card showing the back, which is slot 0's picture.
        EXPECT_EQ(visao.cartas[1].pixel(5, 5), corDoSlot(0)); // the card back

        std::map<int, int> slotDaCelula; // the deal copies the slots in order, so find them back
        for (int celula = 1; celula <= 40; ++celula) {
            for (int s = 1; s <= 40; ++s) {
                // In a normal set both slots of a pair share picture and Par, so the later slot
                // wins; both give the same colour.
                if (jogo.Conjunto.Elementos[s].Imagem == jogo.Tabuleiro.Cartas[celula].Imagem &&
                    jogo.Conjunto.Elementos[s].Par == jogo.Tabuleiro.Cartas[celula].Par) {
                    slotDaCelula[celula] = s;
                }
            }
        }
        // Pair ids are the odd slot numbers 1 to 39, one per pair, 20 in all.
        for (int par = 1; par <= 39; par += 2) {
            int a = 0;
            int b = 0;
            for (int celula = 1; celula <= 40; ++celula) {
                if (jogo.Tabuleiro.Cartas[celula].Par == par) {
                    (a == 0 ? a : b) = celula;
                }
            }
            // The first matching cell fills a and the second fills b; b still at 0 means the pair
            // is not on the board.
            ASSERT_NE(b, 0) << par;
            cartela.Mostra_Carta(a);
            cartela.Mostra_Carta(b);
            EXPECT_EQ(visao.cartas[a].pixel(5, 5), corDoSlot(slotDaCelula[a])) << "cell " << a;
            EXPECT_EQ(visao.cartas[b].pixel(5, 5), corDoSlot(slotDaCelula[b])) << "cell " << b;
            // The timer's tick settles the turn and takes the matched pair off the board before
            // the next pair is turned.
            cartela.tmMarcaJogadaTimer();
        }
        EXPECT_TRUE(cartela.Tab_Vazio());
        // Twenty pairs found with no miss give 200 points.
        EXPECT_EQ(jogo.Jogador1.Pontos, 200);
        EXPECT_EQ(jogo.Jogador1.Erros, 0);
        ASSERT_EQ(visao.mensagens.size(), 1);
        // The one end message is FimSozinho with an empty first argument and 0 in place of %d.
        EXPECT_EQ(visao.mensagens[0],
                  ludora::UTraducoes::FimSozinho.arg(QString()).replace("%d", "0"));
        EXPECT_EQ(visao.sons.size(), 40); // every card has a sound path; missing ones ding
    }
};

QRgb corRgb(const QColor& c) {
    return c.rgb();
}

TEST_F(DoEditorAoJogo, ConjuntoNormalFeitoNoEditorEJogadoAteOFim) {
    novo(QStringLiteral("Feito Aqui"), QStringLiteral("Quem Fez"));
    propriedades(false); // a new set is double; this one is normal
    ASSERT_TRUE(janela().edicaoHabilitada());
    poeImagem(janela().DBImage2, 100); // the card back
    for (int k = 1; k <= 20; ++k) {
        janela().btnProximoClick();
        if (k == 20) {
            // The last pair is a text card.
            janela().memTexto->setPlainText(QStringLiteral("Fim"));
            janela().DBImage1->setFocus();
            janela().btnTextoClick();
        } else {
            poeImagem(janela().DBImage1, k);
        }
        // Only even pairs get a sound file.
        if (k % 2 == 0) {
            som(k);
            janela().btnSomClick();
        }
    }
    janela().btnSalvarClick();

    QByteArray cfg = programa.le(QStringLiteral("Ed/Feito Aqui/Set.cfg"));
    // Set.cfg is 202 bytes: byte 0 holds the author's length, the author follows, and byte 201 is
    // 0 for a normal set.
    ASSERT_EQ(cfg.size(), 202);
    EXPECT_EQ(cfg.mid(1, cfg[0]), QByteArray("Quem Fez"));
    EXPECT_EQ(cfg[201], 0);

    // The text card's picture is read back from its saved file, since its colour is not chosen
    // here.
    QImage texto = arquivo(ed(QStringLiteral("Feito Aqui/C20.bmp")));
    jogaAteOFim(QStringLiteral("Feito Aqui"), [&](int slot) {
        if (slot == 0) {
            return corRgb(cor(100));
        }
        // Both slots of a pair show pair k's picture; for example, slots 5 and 6 give k = 3.
        int k = (slot + 1) / 2;
        return k == 20 ? texto.convertToFormat(QImage::Format_RGB32).pixel(5, 5) : corRgb(cor(k));
    });
}

TEST_F(DoEditorAoJogo, ConjuntoDuploFeitoNoEditorEJogadoAteOFim) {
    novo(QStringLiteral("Duplo Aqui"), QStringLiteral("Autora"));
    poeImagem(janela().DBImage2, 100);
    for (int k = 1; k <= 20; ++k) {
        janela().btnProximoClick();
        // A double set takes two pictures per pair, so slot s shows colour s.
        poeImagem(janela().DBImage1, 2 * k - 1);
        poeImagem(janela().DBImage2, 2 * k);
    }
    janela().btnSalvarClick();
    // Byte 201 is 1 for a double set.
    EXPECT_EQ(programa.le(QStringLiteral("Ed/Duplo Aqui/Set.cfg")).at(201), 1);

    jogaAteOFim(QStringLiteral("Duplo Aqui"),
                [&](int slot) { return corRgb(cor(slot == 0 ? 100 : slot)); });
}

TEST_F(DoEditorAoJogo, PastaImportadaESalvaEJogadaAteOFim) {
    criaConjunto(QStringLiteral("Trazido"), -1, 20); // card files only, no Set.cfg
    importa(ed(QStringLiteral("Trazido")), false);
    ASSERT_TRUE(janela().edicaoHabilitada());
    janela().btnSalvarClick();
    // Saving the imported folder writes the missing Set.cfg.
    EXPECT_EQ(programa.le(QStringLiteral("Ed/Trazido/Set.cfg")).size(), 202);

    // Slot 0 gives cor(0), the imported back, and the other slots pair up as in the normal set.
    jogaAteOFim(QStringLiteral("Trazido"), [&](int slot) { return corRgb(cor((slot + 1) / 2)); });
}

} // namespace
