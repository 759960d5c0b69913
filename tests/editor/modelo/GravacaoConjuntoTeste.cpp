// Writing a set never reaches outside its folder, and a failed card write says why.

#include "editor/modelo/ComandosCarta.h"
#include "editor/modelo/UGlobais.h"
#include "platform/Erros.h"
#include "tests/apoio/LimiteDeArquivo.h"
#include "tests/apoio/PastaTemporaria.h"
#include "tests/editor/modelo/Amostras.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Each test starts from a fresh temporary folder holding Ed/set and two source files: fonte/c.bmp,
// a 10-pixel red bitmap, and fonte/s.wav, 200 samples. DirConjunto ends in a separator, and Duplo
// 1 makes slot 5 write the files numbered 05.
class GravacaoConjunto : public ::testing::Test {
protected:
    void SetUp() override {
        comum::InicConjunto(g.ConjuntoEditado);
        pasta.criaPasta(QStringLiteral("Ed/set"));
        pasta.escreve(QStringLiteral("fonte/c.bmp"), amostras::bitmap(Qt::red));
        pasta.escreve(QStringLiteral("fonte/s.wav"), amostras::onda(200));
        g.DirConjunto = pasta.em(QStringLiteral("Ed/set/"));
        g.DadosConjunto.Duplo = 1;
    }
    // With an empty name this yields the set folder's own path with its trailing separator, which
    // is how the error texts below name the folder.
    QString noConjunto(const QString& nome) const { return pasta.em("Ed/set/" + nome); }

    apoio::PastaTemporaria pasta;
    deckwright::Globais g;
};

// An imported set may hold links to files elsewhere: the card's own file replaces the
// link, and the file it pointed to keeps its bytes.
TEST_F(GravacaoConjunto, VinculoNoConjuntoESubstituidoEOAlvoFicaIntacto) {
    // Each case names the file in the set that is replaced by a link, the name the link points to
    // under fora, and the write that must land on that file.
    struct Caso {
        const char* arquivo;
        // LeSetCfg writes only where no file is: there the link points to nothing.
        const char* alvo;
        std::function<void(deckwright::Globais&, const apoio::PastaTemporaria&)> escreve;
    };
    const Caso casos[] = {
        {"C05.bmp", "alvo",
         [](deckwright::Globais& g, const apoio::PastaTemporaria& p) {
             deckwright::InsereImagem(g, 5, p.em("fonte/c.bmp"), nullptr);
         }},
        {"S05.wav", "alvo",
         [](deckwright::Globais& g, const apoio::PastaTemporaria& p) {
             deckwright::InsereSom(g, 5, p.em("fonte/s.wav"));
         }},
        {"C05.bmp", "alvo",
         [](deckwright::Globais& g, const apoio::PastaTemporaria& p) {
             // Paste takes both the image and the sound from g.Copia, so this case also writes
             // S05.wav, though only C05.bmp is a link.
             g.Copia.Imagem = p.em("fonte/c.bmp");
             g.Copia.Som = p.em("fonte/s.wav");
             deckwright::Colar(g, 5, nullptr);
         }},
        {"Set.cfg", "alvo",
         [](deckwright::Globais& g, const apoio::PastaTemporaria&) { deckwright::GravaSetCfg(g); }},
        {"Set.cfg", "nada",
         [](deckwright::Globais& g, const apoio::PastaTemporaria&) {
             comum::LeSetCfg(g.DirConjunto, g.DadosConjunto);
         }},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.arquivo);
        const QString vinculo = noConjunto(caso.arquivo);
        // The target is rewritten and the old file removed on every pass, so each case starts with
        // the target holding "outside" and a fresh link in place.
        pasta.escreve(QStringLiteral("fora/alvo"), "outside");
        QFile::remove(vinculo);
        // The relative link climbs two levels from Ed/set to the temporary root's fora folder; for
        // "nada" it points at nothing.
        ASSERT_TRUE(QFile::link(QStringLiteral("../../fora/") + caso.alvo, vinculo));

        caso.escreve(g, pasta);

        // The write must replace the link with a regular file rather than write through it: the
        // target keeps its bytes and a missing target is never created.
        EXPECT_FALSE(QFileInfo(vinculo).isSymLink());
        EXPECT_TRUE(QFileInfo(vinculo).isFile());
        EXPECT_EQ(pasta.le(QStringLiteral("fora/alvo")), QByteArray("outside"));
        EXPECT_FALSE(QFileInfo::exists(pasta.em("fora/nada")));
    }
}

// Inside the block the file size limit of 100 is in force. The 10-sample wave already there is 64
// bytes (44 of header, 20 of data), but the new one is 444, so the write fails. The limit ends
// before the checks read the file back.
TEST_F(GravacaoConjunto, CartaQueODiscoCheioNaoDeixaGravarDizArquivoECausa) {
    pasta.escreve(QStringLiteral("Ed/set/S05.wav"), amostras::onda(10));
    const QByteArray antigo = pasta.le(QStringLiteral("Ed/set/S05.wav"));
    QString erro;
    {
        apoio::LimiteDeArquivo limite(100);
        try {
            deckwright::InsereSom(g, 5, pasta.em("fonte/s.wav"));
        } catch (const plataforma::ErroWave& e) {
            erro = e.texto();
        }
    }
    // The error must name the destination path and the cause, the old file must keep its bytes,
    // and slot 5 must not point at a sound that was not written.
    EXPECT_TRUE(erro.contains(noConjunto("S05.wav"))) << erro.toStdString();
    EXPECT_TRUE(erro.contains(apoio::causaArquivoGrandeDemais())) << erro.toStdString();
    EXPECT_EQ(pasta.le(QStringLiteral("Ed/set/S05.wav")), antigo);
    EXPECT_TRUE(g.ConjuntoEditado.Elementos[5].Som.isEmpty());
}

// New could not make the set's folder and something else lies at its path: until a set is
// current again nothing is written, and each write names the folder.
TEST_F(GravacaoConjunto, ConjuntoSemPastaNaoGravaAteUmConjuntoSerAtual) {
    // 202 bytes is the size of a Set.cfg record, so an overwrite would not show as a change of
    // size alone.
    const QByteArray alheio(202, 'a');
    pasta.escreve(QStringLiteral("Ed/set/Set.cfg"), alheio);
    pasta.criaPasta(QStringLiteral("Ed/outro"));
    g.Copia.Imagem = pasta.em("fonte/c.bmp");
    g.Copia.Som = pasta.em("fonte/s.wav");
    // Lists every entry, hidden and system ones included, so a stray file left by a failed write
    // would show.
    auto entradas = [this](const char* conjunto) {
        return QDir(pasta.em(conjunto))
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System);
    };
    const std::pair<const char*, std::function<void()>> escritas[] = {
        {"Set.cfg", [this] { deckwright::GravaSetCfg(g); }},
        {"imagem", [this] { deckwright::InsereImagem(g, 5, pasta.em("fonte/c.bmp"), nullptr); }},
        {"som", [this] { deckwright::InsereSom(g, 5, pasta.em("fonte/s.wav")); }},
        {"colar", [this] { deckwright::Colar(g, 6, nullptr); }},
    };

    // After this the set has no folder: DirConjunto is cleared, and every write below must throw a
    // platform error naming Ed/set/ instead of writing.
    deckwright::RegistraConjuntoSemPasta(g);
    EXPECT_TRUE(g.DirConjunto.isEmpty());
    for (const auto& [nome, escreve] : escritas) {
        SCOPED_TRACE(nome);
        try {
            escreve();
            ADD_FAILURE() << "written without a folder";
        } catch (const plataforma::Erro& e) {
            EXPECT_TRUE(e.texto().contains(
                QStringLiteral("\"%1\" was not created").arg(noConjunto(QString()))))
                << e.texto().toStdString();
        }
    }
    EXPECT_EQ(entradas("Ed/set"), QStringList{QStringLiteral("Set.cfg")});
    EXPECT_EQ(pasta.le(QStringLiteral("Ed/set/Set.cfg")), alheio);

    // No set at all: Set.cfg is not written and says nothing of the folder.
    deckwright::TornaConjuntoAtual(g, QString());
    EXPECT_NO_THROW(deckwright::GravaSetCfg(g));

    // Making another folder current clears PastaNaoCriada, so the same four writes succeed there.
    // The paste into slot 6 adds C06 and S06 beside the slot 5 files and Set.cfg, while Ed/set
    // still holds only the foreign Set.cfg.
    deckwright::TornaConjuntoAtual(g, pasta.em("Ed/outro/"));
    EXPECT_TRUE(g.PastaNaoCriada.isEmpty());
    for (const auto& [nome, escreve] : escritas) {
        SCOPED_TRACE(nome);
        EXPECT_NO_THROW(escreve());
    }
    EXPECT_EQ(entradas("Ed/outro"),
              (QStringList{QStringLiteral("C05.bmp"), QStringLiteral("C06.bmp"),
                           QStringLiteral("S05.wav"), QStringLiteral("S06.wav"),
                           QStringLiteral("Set.cfg")}));
    EXPECT_EQ(entradas("Ed/set"), QStringList{QStringLiteral("Set.cfg")});
    EXPECT_EQ(pasta.le(QStringLiteral("Ed/set/Set.cfg")), alheio);
}

} // namespace
