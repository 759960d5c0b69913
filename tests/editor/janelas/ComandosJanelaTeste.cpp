/*
 * Drives the editor window's card commands (insert picture and sound, Hear, Duplicate, Copy,
 * Paste, Text, Font) through the bancada fixture. Each test checks three things: the files left in
 * the set folder, the path each slot records, and the messages collected by mensageiro. The
 * fixture writes sample files outside the program tree, puts their paths where the command will
 * read them as the chosen file, and makes a card current by clicking it. Every command acts on
 * janela().ImagemAtual, so a card is picked first. A normal set numbers files by the pair on the
 * page. A double set numbers them by slot.
 */
#include "editor/janelas/LinhasTexto.h"
#include "editor/modelo/Branco.h"
#include "editor/modelo/TextoCartao.h"
#include "platform/Bitmap.h"
#include "tests/editor/janelas/Bancada.h"
#include "tests/editor/modelo/Amostras.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>
#include <sys/stat.h>

namespace {

using bancada::EditorTeste;

// Adds helpers that build a set, make sample files and feed them to the window's buttons, so each
// test reads as a list of user actions.
class ComandosCarta : public EditorTeste {
protected:
    // A new set, made normal or double as Properties would.
    void conjunto(uint8_t duplo) {
        // New makes the folder with its own default flag, so only the in-memory Duplo changes
        // here; the tests pass 0 for a normal set and 1 or 2 for a double one.
        novo(QStringLiteral("S"));
        g.DadosConjunto.Duplo = duplo;
    }
    QString figura(const QString& nome, const QColor& c) {
        // The sample is written into fora, outside the program folder, so a command that uses it
        // must copy it into the set.
        fora.escreve(nome, amostras::bitmap(c));
        return fora.em(nome);
    }
    QString som(const QString& nome, int primeira) {
        // Each test passes a different second argument, so the written wave can be matched with
        // its source by its data.
        fora.escreve(nome, amostras::onda(50, primeira));
        return fora.em(nome);
    }
    void escolhe(plataforma::ImagemCarta* imagem) {
        // Commands act on ImagemAtual, so the assert stops the test at once if the click did not
        // make this card current.
        QTest::mouseClick(imagem, Qt::LeftButton);
        ASSERT_EQ(janela().ImagemAtual, imagem);
    }
    void insereImagem(const QString& arquivo) {
        // The Image button reads this path as the file the user chose; an empty QString is the
        // cancelled choice.
        escolhas.bitmap = arquivo;
        janela().btnImagemClick();
    }
    void insereSom(const QString& arquivo) {
        escolhas.wave = arquivo;
        janela().btnSomClick();
    }
    // Absolute path of a file inside set S, in the same form the slots record.
    QString s(const QString& nome) const { return ed(QStringLiteral("S/") + nome); }
    QStringList arquivosDoConjunto() const {
        return QDir(ed(QStringLiteral("S"))).entryList(QDir::Files, QDir::Name);
    }
    // Every picture comparison passes both sides through rgb, so this is the red sample in that
    // form.
    QImage vermelho() const { return rgb(amostras::imagem(Qt::red)); }
};

TEST_F(ComandosCarta, ConjuntoNormalGravaOsArquivosDoParERegistraSoAPosicaoGravada) {
    conjunto(0);
    auto& w = janela();
    insereImagem(figura(QStringLiteral("verso.bmp"), Qt::blue));
    insereSom(som(QStringLiteral("verso.wav"), 5));
    EXPECT_EQ(imagemSlot(0), s(QStringLiteral("C00.bmp")));
    EXPECT_EQ(somSlot(0), s(QStringLiteral("S00.wav")));

    // Next moves from the deck (slot 0, files 00) to the first page, slots 1 and 2, which in a
    // normal set share file number 01.
    w.btnProximoClick();
    escolhe(w.DBImage2);
    insereImagem(figura(QStringLiteral("v.bmp"), Qt::red));
    const QString onda = som(QStringLiteral("v.wav"), 100);
    insereSom(onda);

    // One picture and one sound per pair, not per slot: pair 00 for the deck and pair 01 for the
    // page.
    EXPECT_EQ(arquivosDoConjunto(),
              (QStringList{QStringLiteral("C00.bmp"), QStringLiteral("C01.bmp"),
                           QStringLiteral("S00.wav"), QStringLiteral("S01.wav")}));
    EXPECT_EQ(arquivo(s(QStringLiteral("C01.bmp"))), vermelho());
    EXPECT_EQ(amostras::dadosOnda(programa.le(QStringLiteral("Ed/S/S01.wav"))),
              amostras::dadosOnda(fora.le(QStringLiteral("v.wav"))));
    // Only slot 2, the card that was current, records the paths; slot 1 stays empty although files
    // 01 belong to its pair as well.
    EXPECT_EQ(imagemSlot(2), s(QStringLiteral("C01.bmp")));
    EXPECT_EQ(somSlot(2), s(QStringLiteral("S01.wav")));
    EXPECT_TRUE(imagemSlot(1).isEmpty());
    EXPECT_TRUE(somSlot(1).isEmpty());
    EXPECT_EQ(rgb(w.DBImage2->imagem()), vermelho());
    // The left card shows blank because its own slot records no picture.
    EXPECT_TRUE(mostraBranco(w.DBImage1));

    // Drawn again, slot 1 shows its own (empty) path; Hear on it plays the pair's file.
    w.btnProximoClick();
    w.btnAnteriorClick();
    EXPECT_TRUE(mostraBranco(w.DBImage1));
    EXPECT_EQ(rgb(w.DBImage2->imagem()), vermelho());
    ASSERT_EQ(w.ImagemAtual, w.DBImage1);
    // Slot 1 records no sound, yet Hear plays S01.wav and raises no message.
    w.btnTocarSomClick();
    EXPECT_EQ(tocador.tocados, QStringList{s(QStringLiteral("S01.wav"))});
    EXPECT_TRUE(mensageiro.pedidos.empty());
}

TEST_F(ComandosCarta, ConjuntoDuploNumeraOsArquivosPelaPosicaoParaTodoIndicadorNaoNulo) {
    for (uint8_t duplo : {uint8_t(1), uint8_t(2)}) {
        // The folder is removed before each run so that the files from the Duplo 1 run do not show
        // up in the Duplo 2 run's list.
        QDir(ed(QStringLiteral("S"))).removeRecursively();
        conjunto(duplo);
        // Four pages past the deck: 1-2, 3-4, 5-6, then 7-8, with the left card at slot 7 and the
        // right card at slot 8.
        proximas(4);
        escolhe(janela().DBImage1);
        insereImagem(figura(QStringLiteral("v.bmp"), Qt::red));
        escolhe(janela().DBImage2);
        insereSom(som(QStringLiteral("v.wav"), 3));
        // In a double set each slot has its own number: the picture on slot 7 becomes C07 and the
        // sound on slot 8 becomes S08.
        EXPECT_EQ(arquivosDoConjunto(),
                  (QStringList{QStringLiteral("C07.bmp"), QStringLiteral("S08.wav")}));
        EXPECT_EQ(imagemSlot(7), s(QStringLiteral("C07.bmp")));
        EXPECT_EQ(somSlot(8), s(QStringLiteral("S08.wav")));

        // Hear plays the slot's file only when it exists.
        tocador.tocados.clear();
        // The right card (slot 8) is still current, so this plays S08. Slot 7 has no sound file,
        // so the second press plays nothing and the list holds one entry.
        janela().btnTocarSomClick();
        escolhe(janela().DBImage1);
        janela().btnTocarSomClick();
        EXPECT_EQ(tocador.tocados, QStringList{s(QStringLiteral("S08.wav"))});
    }
}

TEST_F(ComandosCarta, SeletoresCanceladosNaoMudamNada) {
    conjunto(1);
    // Both pickers cancelled: no file is written, no path is recorded and no message is raised.
    insereImagem(QString());
    insereSom(QString());
    EXPECT_TRUE(arquivosDoConjunto().isEmpty());
    EXPECT_TRUE(imagemSlot(0).isEmpty());
    EXPECT_TRUE(mensageiro.pedidos.empty());
}

TEST_F(ComandosCarta, DuplicarCopiaACartaAtualSobreAOutra) {
    // Normal set, left card current: file 01 is rewritten and slot 2 records it.
    conjunto(0);
    auto& w = janela();
    w.btnProximoClick();
    escolhe(w.DBImage1);
    insereImagem(figura(QStringLiteral("v.bmp"), Qt::red));
    // C01 is overwritten with green, so a red result proves that Duplicate rewrote the file rather
    // than keeping what was there.
    programa.escreve(QStringLiteral("Ed/S/C01.bmp"), amostras::bitmap(Qt::green));
    w.btnDuplicarClick();
    EXPECT_EQ(rgb(w.DBImage2->imagem()), vermelho());
    EXPECT_EQ(arquivo(s(QStringLiteral("C01.bmp"))), vermelho());
    EXPECT_EQ(imagemSlot(2), s(QStringLiteral("C01.bmp")));

    // Double set, right card current on the page of 5 and 6: written as file 05 for slot 5.
    g.DadosConjunto.Duplo = 1;
    // From the page with slots 1 and 2, two presses reach the page with slots 5 and 6. The right
    // card is slot 6, so Duplicate writes onto slot 5.
    proximas(2);
    escolhe(w.DBImage2);
    insereImagem(figura(QStringLiteral("a.bmp"), Qt::yellow));
    w.btnDuplicarClick();
    EXPECT_EQ(rgb(w.DBImage1->imagem()), rgb(amostras::imagem(Qt::yellow)));
    EXPECT_EQ(arquivo(s(QStringLiteral("C05.bmp"))), rgb(amostras::imagem(Qt::yellow)));
    EXPECT_EQ(imagemSlot(5), s(QStringLiteral("C05.bmp")));

    // From a blank card the blank card is written, with its 8-bit format.
    w.btnProximoClick();
    escolhe(w.DBImage2);
    w.btnDuplicarClick();
    // The bytes are compared, not the pixels, to show that the blank's own 8-bit file format is
    // written.
    EXPECT_EQ(programa.le(QStringLiteral("Ed/S/C07.bmp")),
              plataforma::bytesBitmap(deckwright::BMPBRANCO()));

    // The deck page has nothing to duplicate onto.
    const QStringList antes = arquivosDoConjunto();
    // The assert confirms that 17 presses from slots 7 and 8 end on the deck page.
    proximas(17);
    ASSERT_EQ(w.pagina(), deckwright::PaginaBaralho);
    w.btnDuplicarClick();
    EXPECT_EQ(arquivosDoConjunto(), antes);
    EXPECT_TRUE(mensageiro.pedidos.empty());
}

TEST_F(ComandosCarta, CopiarNumConjuntoColarNoutro) {
    QString a = criaConjunto(QStringLiteral("A"), 1, 40);
    // A also gets a sound for slot 3, so the copy carries both a picture and a sound.
    programa.escreve(QStringLiteral("Ed/A/S03.wav"), amostras::onda(40, 7));
    abre(QStringLiteral("A"));
    auto& w = janela();
    // Paste stays disabled until something has been copied.
    EXPECT_FALSE(w.btnColar->isEnabled());
    proximas(2);
    escolhe(w.DBImage1);
    w.btnCopiarClick();
    EXPECT_TRUE(w.btnColar->isEnabled());
    EXPECT_TRUE(w.mnColar->isEnabled());
    // Copy stores the two source paths in g.Copia, and Paste reads from them later, even in
    // another set.
    EXPECT_EQ(g.Copia.Imagem, a + QStringLiteral("/C03.bmp"));
    EXPECT_EQ(g.Copia.Som, a + QStringLiteral("/S03.wav"));

    novo(QStringLiteral("S"));
    // The copied paths outlast the change of set, so Paste stays enabled.
    EXPECT_TRUE(w.btnColar->isEnabled());
    w.btnProximoClick();
    escolhe(w.DBImage2);
    // New sets Duplo to 1, so the right card of the first page is slot 2 and is written as C02 and
    // S02.
    w.btnColarClick();

    EXPECT_EQ(arquivo(s(QStringLiteral("C02.bmp"))), arquivo(a + QStringLiteral("/C03.bmp")));
    EXPECT_EQ(rgb(w.DBImage2->imagem()), arquivo(a + QStringLiteral("/C03.bmp")));
    EXPECT_EQ(amostras::dadosOnda(programa.le(QStringLiteral("Ed/S/S02.wav"))),
              amostras::dadosOnda(programa.le(QStringLiteral("Ed/A/S03.wav"))));
    EXPECT_EQ(imagemSlot(2), s(QStringLiteral("C02.bmp")));
    EXPECT_EQ(somSlot(2), s(QStringLiteral("S02.wav")));
    EXPECT_TRUE(mensageiro.pedidos.empty());
}

TEST_F(ComandosCarta, ColarArquivosAusentesOuSobreOsMesmosArquivosMantemTudo) {
    conjunto(0);
    auto& w = janela();
    w.btnProximoClick();
    w.btnCopiarClick(); // slot 1 has no files yet
    w.btnProximoClick();
    // Going from slot 1 to slot 3, the paths being pasted name no file, so nothing is written and
    // nothing is recorded.
    w.btnColarClick();
    EXPECT_TRUE(arquivosDoConjunto().isEmpty());
    EXPECT_TRUE(imagemSlot(3).isEmpty());

    insereImagem(figura(QStringLiteral("v.bmp"), Qt::red));
    insereSom(som(QStringLiteral("v.wav"), 9));
    const QByteArray imagemAntes = programa.le(QStringLiteral("Ed/S/C02.bmp"));
    const QByteArray somAntes = programa.le(QStringLiteral("Ed/S/S02.wav"));
    w.btnCopiarClick();
    escolhe(w.DBImage2); // the other card of the same pair: the same two files
    w.btnColarClick();
    // Pasting a file onto itself leaves its bytes as they were, yet slot 4 still records both
    // paths.
    EXPECT_EQ(programa.le(QStringLiteral("Ed/S/C02.bmp")), imagemAntes);
    EXPECT_EQ(amostras::dadosOnda(programa.le(QStringLiteral("Ed/S/S02.wav"))),
              amostras::dadosOnda(somAntes));
    EXPECT_EQ(imagemSlot(4), s(QStringLiteral("C02.bmp")));
    EXPECT_EQ(somSlot(4), s(QStringLiteral("S02.wav")));
    // A sound inserted from the slot's own file stays intact too.
    insereSom(s(QStringLiteral("S02.wav")));
    EXPECT_EQ(amostras::dadosOnda(programa.le(QStringLiteral("Ed/S/S02.wav"))),
              amostras::dadosOnda(somAntes));
    EXPECT_TRUE(mensageiro.pedidos.empty());
}

TEST_F(ComandosCarta, ColarNaCartaEsquerdaOcultaNaoFazNada) {
    conjunto(1);
    auto& w = janela();
    insereImagem(figura(QStringLiteral("v.bmp"), Qt::red));
    w.btnCopiarClick();
    w.btnProximoClick();
    ASSERT_EQ(w.ImagemAtual, w.DBImage1);
    // Without Ed, the next New cannot create its folder.
    QDir(ed()).removeRecursively();
    novo(QStringLiteral("T")); // cannot be created: editing off, the left card stays current
    ASSERT_FALSE(w.edicaoHabilitada());
    mensageiro.limpa();
    // Left from the first page lands on the deck. There the left card is hidden (tag -1) but is
    // still current.
    tecla(Qt::Key_Left);
    ASSERT_EQ(w.pagina(), deckwright::PaginaBaralho);
    ASSERT_EQ(w.ImagemAtual->tag(), -1);
    EXPECT_TRUE(w.btnColar->isEnabled());

    // Paste with the hidden left card current does nothing and says nothing.
    w.btnColarClick();
    EXPECT_TRUE(mensageiro.pedidos.empty());

    // On the deck itself Paste writes into the folder that was never created: an error.
    w.ImagemAtual = w.DBImage2;
    fora.escreve(QStringLiteral("C00.bmp"), amostras::bitmap(Qt::red));
    g.Copia.Imagem = fora.em(QStringLiteral("C00.bmp"));
    w.btnColarClick();
    ASSERT_EQ(mensageiro.pedidos.size(), 1u);
    EXPECT_EQ(mensageiro.pedidos[0].icone, plataforma::Icone::Erro);
    // The failed write must not create Ed along the way.
    EXPECT_FALSE(QFileInfo::exists(ed()));
}

TEST_F(ComandosCarta, ArquivoQueNaoEBitmapNemOndaEAvisadoENadaEGravado) {
    conjunto(1);
    auto& w = janela();
    insereImagem(figura(QStringLiteral("v.bmp"), Qt::red));
    insereSom(som(QStringLiteral("v.wav"), 1));
    const QByteArray imagemAntes = programa.le(QStringLiteral("Ed/S/C00.bmp"));
    const QByteArray somAntes = programa.le(QStringLiteral("Ed/S/S00.wav"));
    fora.escreve(QStringLiteral("falso.bmp"), "not a bitmap at all");
    fora.escreve(QStringLiteral("falso.wav"), "RIFF....WAVEnot really");

    const QString cano = fora.em(QStringLiteral("cano.wav"));
    // mkfifo makes an entry that exists but is not a regular file.
    ASSERT_EQ(mkfifo(QFile::encodeName(cano).constData(), 0600), 0);

    insereImagem(fora.em(QStringLiteral("falso.bmp")));
    insereSom(fora.em(QStringLiteral("falso.wav")));
    insereSom(fora.em(QStringLiteral("falta.wav")));
    // Files that exist but hold no wave to read, not even a file's bytes.
    insereSom(cano);
    insereSom(QStringLiteral("/dev/null"));
    // The fora directory itself is the third entry that is not a regular file.
    insereSom(fora.caminho());

    // One error per insert, in order: fake bitmap, fake wave, missing file, FIFO, /dev/null,
    // directory.
    ASSERT_EQ(mensageiro.pedidos.size(), 6u);
    for (const auto& pedido : mensageiro.pedidos) {
        EXPECT_EQ(pedido.icone, plataforma::Icone::Erro);
    }
    EXPECT_TRUE(mensageiro.pedidos[0].texto.contains(QStringLiteral("falso.bmp")));
    EXPECT_TRUE(mensageiro.pedidos[2].texto.contains(QStringLiteral("not found")));
    // Entries 3 to 5 are the non-regular paths, which must be reported as such and never as
    // missing.
    for (size_t i = 3; i < 6; ++i) {
        const QString texto = mensageiro.pedidos[i].texto;
        EXPECT_TRUE(texto.contains(QStringLiteral("is not a regular file"))) << texto.toStdString();
        EXPECT_FALSE(texto.contains(QStringLiteral("not found"))) << texto.toStdString();
    }
    // The good files from the first two inserts stay byte for byte, and no new file appears.
    EXPECT_EQ(programa.le(QStringLiteral("Ed/S/C00.bmp")), imagemAntes);
    EXPECT_EQ(programa.le(QStringLiteral("Ed/S/S00.wav")), somAntes);
    EXPECT_EQ(rgb(w.DBImage2->imagem()), vermelho());
    EXPECT_EQ(arquivosDoConjunto(),
              (QStringList{QStringLiteral("C00.bmp"), QStringLiteral("S00.wav")}));
}

TEST_F(ComandosCarta, GravacaoNumaPastaQueFalhaEAvisadaENaoRegistraNada) {
    conjunto(1);
    auto& w = janela();
    // A set folder whose parent is a plain file fails for every user.
    fora.escreve(QStringLiteral("arquivo"), "x");
    // Every write in this set has to create a path under a regular file, so every write fails.
    g.DirConjunto = fora.em(QStringLiteral("arquivo/S/"));
    const QString verde = figura(QStringLiteral("g.bmp"), Qt::green);
    const QString onda = som(QStringLiteral("g.wav"), 2);

    insereImagem(verde);
    insereSom(onda);
    w.memTexto->setPlainText(QStringLiteral("x"));
    w.btnTextoClick();

    // Picture, sound and text each report one error, and slot 0 records nothing.
    EXPECT_EQ(mensageiro.pedidos.size(), 3u);
    EXPECT_TRUE(imagemSlot(0).isEmpty());
    EXPECT_TRUE(somSlot(0).isEmpty());
    // The regular file standing in the way keeps its content.
    EXPECT_EQ(fora.le(QStringLiteral("arquivo")), QByteArray("x"));
}

TEST_F(ComandosCarta, ArquivoDeCartaSomenteLeituraFicaComoEstava) {
    if (apoio::rodandoComoRoot()) {
        GTEST_SKIP() << "root writes into read-only files";
    }
    conjunto(1);
    insereImagem(figura(QStringLiteral("v.bmp"), Qt::red));
    const QByteArray antes = programa.le(QStringLiteral("Ed/S/C00.bmp"));
    // With the file read-only for its owner, the second insert cannot write C00.
    QFile(s(QStringLiteral("C00.bmp"))).setPermissions(QFileDevice::ReadOwner);
    insereImagem(figura(QStringLiteral("g.bmp"), Qt::green));
    EXPECT_EQ(mensageiro.pedidos.size(), 1u);
    EXPECT_EQ(programa.le(QStringLiteral("Ed/S/C00.bmp")), antes);
    // The card shows the loaded picture until the page is drawn again.
    EXPECT_EQ(rgb(janela().DBImage2->imagem()), rgb(amostras::imagem(Qt::green)));
}

// Adds the rendering that the text command should produce, for comparison with the file it writes.
class CartaoTexto : public ComandosCarta {
protected:
    // Draws the text box's shown lines over the blank bitmap with the given font and colour, in
    // rgb form.
    QImage esperado(const deckwright::TfrmConfigurador::FonteDesenho& f) {
        return rgb(deckwright::DesenhaTextoCartao(deckwright::BMPBRANCO(),
                                                  deckwright::LinhasMostradas(*janela().memTexto),
                                                  f.fonte, f.cor));
    }
};

TEST_F(CartaoTexto, TextoEGravadoSoParaAPosicaoAtual) {
    conjunto(0);
    auto& w = janela();
    // In a normal set, slots 7 and 8 share pair 04, so files C04 and S04.
    proximas(4); // slots 7 and 8
    escolhe(w.DBImage2);
    insereImagem(figura(QStringLiteral("v.bmp"), Qt::red)); // C04, slot 8
    escolhe(w.DBImage1);
    w.memTexto->setPlainText(QStringLiteral("Sol\nLua"));
    // Text on slot 7 rewrites the shared C04, replacing the red picture inserted for slot 8, and
    // only slot 7 records it.
    w.btnTextoClick();

    QImage gravada = plataforma::carregaBitmap(s(QStringLiteral("C04.bmp")));
    // 82x82 and indexed 8-bit: the blank's size and format survive the drawing of text.
    EXPECT_EQ(gravada.size(), QSize(82, 82));
    EXPECT_EQ(gravada.format(), QImage::Format_Indexed8);
    EXPECT_EQ(rgb(gravada), esperado(w.fonteDesenho(w.DBImage1)));
    EXPECT_NE(rgb(gravada), rgb(deckwright::BMPBRANCO()));
    EXPECT_EQ(rgb(w.DBImage1->imagem()), rgb(gravada));
    EXPECT_EQ(imagemSlot(7), s(QStringLiteral("C04.bmp")));
    // The right card keeps showing red until the page is drawn again.
    EXPECT_EQ(rgb(w.DBImage2->imagem()), vermelho());
    EXPECT_EQ(w.memTexto->toPlainText(), QStringLiteral("Sol\nLua"));

    // An empty box on the deck writes a plain blank card as the card back.
    proximas(17);
    w.memTexto->clear();
    w.btnTextoClick();
    EXPECT_EQ(programa.le(QStringLiteral("Ed/S/C00.bmp")),
              plataforma::bytesBitmap(deckwright::BMPBRANCO()));
    EXPECT_EQ(imagemSlot(0), s(QStringLiteral("C00.bmp")));
}

TEST_F(CartaoTexto, CadaImagemDeCartaGuardaSuaPropriaFonte) {
    conjunto(1);
    auto& w = janela();
    const QFont padrao = w.fonteDesenho(w.DBImage2).fonte;
    // The default drawing font is 8 points.
    EXPECT_EQ(padrao.pointSize(), 8);
    w.btnProximoClick();
    escolhe(w.DBImage1);
    QFont grande(QStringLiteral("DejaVu Sans"), 14, QFont::Bold);
    escolhas.fonte = grande;
    escolhas.corEscolhida = Qt::red;
    // The font dialog changes only the current card's font and colour. The other card keeps the
    // default.
    w.btnFonteClick();
    EXPECT_EQ(w.fonteDesenho(w.DBImage1).fonte, grande);
    EXPECT_EQ(w.fonteDesenho(w.DBImage1).cor, QColor(Qt::red));
    EXPECT_EQ(w.fonteDesenho(w.DBImage2).fonte, padrao);

    // Text on the right card uses the right card's own font.
    escolhe(w.DBImage2);
    w.memTexto->setPlainText(QStringLiteral("Abc"));
    w.btnTextoClick();
    EXPECT_EQ(arquivo(s(QStringLiteral("C02.bmp"))), esperado(w.fonteDesenho(w.DBImage2)));

    // A cancelled dialog changes nothing and the next one opens with the last font chosen.
    escolhas.fonte.reset();
    w.btnFonteClick();
    EXPECT_EQ(w.fonteDesenho(w.DBImage2).fonte, padrao);
    // Two dialogs so far, each opened with the font chosen last: the default first, then the large
    // bold one.
    ASSERT_EQ(escolhas.iniciais.size(), 2);
    EXPECT_EQ(escolhas.iniciais[0], padrao);
    EXPECT_EQ(escolhas.iniciais[1], grande);

    // The font outlasts a page change and a new set.
    novo(QStringLiteral("Outro"));
    EXPECT_EQ(w.fonteDesenho(w.DBImage1).fonte, grande);
}

} // namespace
