/*
 * Tests the set loading and Set.cfg writing of UGlobais. CarregaArquivos scans the set folder for
 * the card and sound files of slots 0 to 40 and stores the found paths in ConjuntoEditado. It
 * reports each missing card file as a line and drives progress through an ExibeCarga, here the
 * recording CargaGravada. Its result is false when a card file is missing. Other tests cover
 * GravaSetCfg's 202-byte record, the pattern matching of ExisteDiretorio, and how Duplo maps a
 * slot to a file number and path.
 */
#include "editor/modelo/UGlobais.h"
#include "editor/modelo/uRecursos.h"
#include "platform/Erros.h"
#include "tests/apoio/PastaTemporaria.h"
#include "tests/editor/modelo/Amostras.h"

#include <QColor>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using deckwright::CarregaArquivos;
using deckwright::ExisteDiretorio;
using deckwright::Globais;
using deckwright::GravaSetCfg;

namespace {

// Records what the load shows.
struct CargaGravada : deckwright::ExibeCarga {
    // The first maximum comes with the caption and later ones through defineMaximo, so maximos
    // lists every maximum in order. visivel holds whether the bar was last shown or hidden.
    void mostraProgresso(int maximo, const QString& legenda) override {
        visivel = true;
        maximos.append(maximo);
        this->legenda = legenda;
    }
    void defineMaximo(int maximo) override { maximos.append(maximo); }
    void definePosicao(int posicao) override { posicoes.append(posicao); }
    void escondeProgresso() override { visivel = false; }
    void adicionaErro(const QString& linha) override { erros.append(linha); }

    bool visivel = false;
    QString legenda;
    QList<int> maximos;
    QList<int> posicoes;
    QStringList erros;
};

class CarregaArquivosTeste : public ::testing::Test {
protected:
    void SetUp() override {
        comum::InicConjunto(g.ConjuntoEditado);
        pasta.criaPasta(QStringLiteral("set"));
        // No trailing separator here: the load adds one, as the first test checks.
        g.DirConjunto = pasta.em(QStringLiteral("set"));
    }
    // Writes card files 0 to ate, skipping exceto, with names from comum::NomesImagens; som writes
    // one sound named from comum::NomesSons.
    void imagens(int ate, int exceto = -1) {
        for (int n = 0; n <= ate; ++n) {
            if (n != exceto) {
                pasta.escreve(QStringLiteral("set/%1.bmp").arg(comum::NomesImagens[n]),
                              amostras::bitmap(Qt::red));
            }
        }
    }
    void som(int n) {
        pasta.escreve(QStringLiteral("set/%1.wav").arg(comum::NomesSons[n]), amostras::onda(10));
    }
    QString caminho(const QString& nome) const { return pasta.em(QStringLiteral("set/") + nome); }
    const comum::TElemento& slot(int i) const { return g.ConjuntoEditado.Elementos[i]; }

    apoio::PastaTemporaria pasta;
    Globais g;
    CargaGravada carga;
};

// With Duplo 0, slots pair up on one file, so the missing file 7 empties slots 13 and 14 and
// yields a single error line. The result is false because a card file is missing.
TEST_F(CarregaArquivosTeste, ConjuntoNormalSemOPar7ListaSoEssaFigura) {
    imagens(20, 7);
    g.DadosConjunto.Duplo = 0;

    EXPECT_FALSE(CarregaArquivos(g, carga));

    ASSERT_EQ(carga.erros.size(), 1);
    EXPECT_EQ(carga.erros[0], QStringLiteral("O arquivo ") + caminho(QStringLiteral("C07.bmp")) +
                                  QStringLiteral("   não existe."));
    EXPECT_TRUE(slot(13).Imagem.isEmpty());
    EXPECT_TRUE(slot(14).Imagem.isEmpty());
    EXPECT_EQ(slot(0).Imagem, caminho(QStringLiteral("C00.bmp")));
    EXPECT_EQ(slot(11).Imagem, caminho(QStringLiteral("C06.bmp")));
    EXPECT_EQ(slot(12).Imagem, caminho(QStringLiteral("C06.bmp")));
    EXPECT_EQ(slot(40).Imagem, caminho(QStringLiteral("C20.bmp")));
    EXPECT_EQ(g.DirConjunto, pasta.em(QStringLiteral("set/")));
    // The progress runs 1..20 for a normal set and is hidden at the end.
    EXPECT_EQ(carga.legenda, QStringLiteral("Importando Conjunto"));
    // Progress is shown once with maximum 20 and steps through positions 1 to 20.
    EXPECT_EQ(carga.maximos, QList<int>{20});
    EXPECT_EQ(carga.posicoes.size(), 20);
    EXPECT_EQ(carga.posicoes.front(), 1);
    EXPECT_EQ(carga.posicoes.back(), 20);
    EXPECT_FALSE(carga.visivel);
}

TEST_F(CarregaArquivosTeste, PastaAusenteListaCadaFiguraProcurada) {
    struct Caso {
        uint8_t duplo;
        int linhas;
    };
    // Without the folder, every card file sought is listed: 21 for a normal set (files 0 to 20)
    // and 41 for a double one. Duplo 2 loads as normal.
    for (Caso caso : {Caso{0, 21}, Caso{1, 41}, Caso{2, 21}}) {
        Globais outro;
        comum::InicConjunto(outro.ConjuntoEditado);
        outro.DirConjunto = pasta.em(QStringLiteral("nao-existe"));
        outro.DadosConjunto.Duplo = caso.duplo;
        CargaGravada c;
        EXPECT_FALSE(CarregaArquivos(outro, c));
        EXPECT_EQ(c.erros.size(), caso.linhas) << "Duplo " << int(caso.duplo);
        EXPECT_TRUE(c.erros.first().contains(QStringLiteral("C00.bmp")));
        EXPECT_TRUE(c.erros.last().contains(caso.linhas == 41 ? QStringLiteral("C40.bmp")
                                                              : QStringLiteral("C20.bmp")));
    }
}

// With Duplo 1 each slot has its own file, and slot 0 takes S00.wav. A slot without a sound stays
// empty and is not an error.
TEST_F(CarregaArquivosTeste, ConjuntoDuploDaACadaPosicaoSeusArquivosEAPosicao0SeuSom) {
    imagens(40);
    som(0);
    som(5);
    g.DadosConjunto.Duplo = 1;

    EXPECT_TRUE(CarregaArquivos(g, carga));

    EXPECT_TRUE(carga.erros.isEmpty());
    EXPECT_EQ(slot(5).Imagem, caminho(QStringLiteral("C05.bmp")));
    EXPECT_EQ(slot(6).Imagem, caminho(QStringLiteral("C06.bmp")));
    EXPECT_EQ(slot(0).Som, caminho(QStringLiteral("S00.wav")));
    EXPECT_EQ(slot(5).Som, caminho(QStringLiteral("S05.wav")));
    EXPECT_TRUE(slot(6).Som.isEmpty());
    // The maximum starts at 20 and is raised to 40, and the 41 positions run from 0.
    EXPECT_EQ(carga.maximos, (QList<int>{20, 40}));
    EXPECT_EQ(carga.posicoes.size(), 41);
    EXPECT_EQ(carga.posicoes.front(), 0);
}

// With pairing, file 3 serves slots 5 and 6, so S03 goes to both. File 4 has no sound, so slot 7
// stays empty.
TEST_F(CarregaArquivosTeste, ConjuntoNormalDivideOsArquivosDoParNuncaOlhaS00EIgnoraSonsAusentes) {
    imagens(40);
    som(0);
    som(3);
    g.DadosConjunto.Duplo = 2; // anything but 1 loads as a normal set

    EXPECT_TRUE(CarregaArquivos(g, carga));

    EXPECT_TRUE(carga.erros.isEmpty());
    EXPECT_TRUE(slot(0).Som.isEmpty());
    EXPECT_EQ(slot(5).Som, caminho(QStringLiteral("S03.wav")));
    EXPECT_EQ(slot(6).Som, caminho(QStringLiteral("S03.wav")));
    EXPECT_TRUE(slot(7).Som.isEmpty());
    // Files 21..40 of a folder with 40 card files are not used.
    EXPECT_EQ(slot(40).Imagem, caminho(QStringLiteral("C20.bmp")));
}

// A folder already ending in a separator gets a second one, and paths built on it still reach the
// files.
TEST_F(CarregaArquivosTeste, PastaTerminadaEmSeparadorGanhaOutroQueAindaNomeiaOsArquivos) {
    imagens(20);
    g.DirConjunto += QStringLiteral("/");

    EXPECT_TRUE(CarregaArquivos(g, carga));

    EXPECT_TRUE(g.DirConjunto.endsWith(QStringLiteral("set//")));
    EXPECT_TRUE(QFileInfo::exists(slot(1).Imagem));
    EXPECT_TRUE(slot(1).Imagem.endsWith(QStringLiteral("set//C01.bmp")));
}

// In a normal set slot 5 reads file 3, which is missing here, so the slot keeps the path it had.
TEST_F(CarregaArquivosTeste, MantemOsCaminhosAnterioresDasPosicoesSemArquivos) {
    imagens(20, 3);
    g.ConjuntoEditado.Elementos[5].Imagem = QStringLiteral("/anterior.bmp");
    EXPECT_FALSE(CarregaArquivos(g, carga));
    EXPECT_EQ(slot(5).Imagem, QStringLiteral("/anterior.bmp"));
}

class GravaSetCfgTeste : public ::testing::Test {
protected:
    void SetUp() override {
        pasta.criaPasta(QStringLiteral("set"));
        g.DirConjunto = pasta.em(QStringLiteral("set/"));
        g.DadosConjunto.Autor.define(QStringLiteral("Ana Müller"));
        g.DadosConjunto.Duplo = 1;
    }
    apoio::PastaTemporaria pasta;
    Globais g;
};

// One record of 202 bytes, equal to paraBytes. Byte 0 is 10, as many as the characters of the
// author set in SetUp, and byte 201 is 1, the Duplo set there.
TEST_F(GravaSetCfgTeste, CriaExatamenteUmRegistro) {
    GravaSetCfg(g);
    QByteArray bytes = pasta.le(QStringLiteral("set/Set.cfg"));
    ASSERT_EQ(bytes.size(), 202);
    EXPECT_EQ(bytes, g.DadosConjunto.paraBytes());
    EXPECT_EQ(static_cast<uint8_t>(bytes[0]), 10);
    EXPECT_EQ(bytes[201], 1);
}

// The record overwrites the first 202 bytes of a longer file without truncating it, so bytes 202
// to 299 stay.
TEST_F(GravaSetCfgTeste, MantemOsBytesAlemDoRegistro) {
    QByteArray antigo(300, 'x');
    pasta.escreve(QStringLiteral("set/Set.cfg"), antigo);
    GravaSetCfg(g);
    QByteArray bytes = pasta.le(QStringLiteral("set/Set.cfg"));
    ASSERT_EQ(bytes.size(), 300);
    EXPECT_EQ(bytes.left(202), g.DadosConjunto.paraBytes());
    EXPECT_EQ(bytes.mid(202), antigo.mid(202));
}

// A missing folder is an I/O error, and the folder is not created. With no folder at all, nothing
// is written and nothing is thrown.
TEST_F(GravaSetCfgTeste, PastaAusenteEErroDeESESemConjuntoNadaEGravado) {
    g.DirConjunto = pasta.em(QStringLiteral("falta/"));
    EXPECT_THROW(GravaSetCfg(g), plataforma::ErroES);
    EXPECT_FALSE(QFileInfo::exists(pasta.em(QStringLiteral("falta"))));

    g.DirConjunto.clear();
    EXPECT_NO_THROW(GravaSetCfg(g));
}

// Matches are case-sensitive and cover folders and files but not dot entries. * and ? work as
// wildcards, and * in an empty folder finds nothing.
TEST(ExisteDiretorioTeste, AchaPastasEArquivosVisiveisECasaPadroes) {
    apoio::PastaTemporaria ed;
    QString base = ed.caminho() + QStringLiteral("/");
    EXPECT_FALSE(ExisteDiretorio(base + QStringLiteral("*")));

    ed.criaPasta(QStringLiteral("Animais"));
    ed.criaPasta(QStringLiteral(".oculto"));
    ed.escreve(QStringLiteral("arquivo"), "x");

    EXPECT_TRUE(ExisteDiretorio(base + QStringLiteral("Animais")));
    EXPECT_TRUE(ExisteDiretorio(base + QStringLiteral("arquivo")));
    EXPECT_FALSE(ExisteDiretorio(base + QStringLiteral(".oculto")));
    EXPECT_FALSE(ExisteDiretorio(base + QStringLiteral("animais")));
    EXPECT_TRUE(ExisteDiretorio(base + QStringLiteral("*")));
    EXPECT_TRUE(ExisteDiretorio(base + QStringLiteral("Ani?ais")));
    EXPECT_FALSE(ExisteDiretorio(base + QStringLiteral("falta/Animais")));
}

TEST(SlotAtualTeste, NumeroDoArquivoECaminhosSeguemOTipoDoConjunto) {
    struct Caso {
        uint8_t duplo;
        int slot;
        int arquivo;
    };
    // With Duplo 0, slot s reads file (s + 1) / 2: slots 1 and 2 share file 1, 13 and 14 share
    // file 7, and slot 40 reads file 20. With 1, 2 or 255 the file number equals the slot.
    const Caso casos[] = {{0, 0, 0}, {0, 1, 1}, {0, 2, 1},   {0, 13, 7}, {0, 14, 7}, {0, 40, 20},
                          {1, 0, 0}, {1, 7, 7}, {1, 40, 40}, {2, 7, 7},  {2, 8, 8},  {255, 3, 3}};
    deckwright::Globais g;
    g.DirConjunto = QStringLiteral("/ed/set/");
    for (const Caso& c : casos) {
        g.DadosConjunto.Duplo = c.duplo;
        EXPECT_EQ(deckwright::NumeroArquivoSlot(g.DadosConjunto, c.slot), c.arquivo)
            << "Duplo " << int(c.duplo) << " slot " << c.slot;
        // Names use the file number with two digits and a leading zero, so slot 7 of a double set
        // is C07.bmp and S07.wav.
        QString dois = QStringLiteral("%1").arg(c.arquivo, 2, 10, QChar(u'0'));
        EXPECT_EQ(deckwright::CaminhoImagemSlot(g, c.slot),
                  QStringLiteral("/ed/set/C") + dois + QStringLiteral(".bmp"));
        EXPECT_EQ(deckwright::CaminhoSomSlot(g, c.slot),
                  QStringLiteral("/ed/set/S") + dois + QStringLiteral(".wav"));
    }
}

} // namespace
