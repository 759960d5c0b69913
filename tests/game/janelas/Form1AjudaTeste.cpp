#include "platform/janelas/JanelaAjuda.h"
#include "tests/apoio/JanelaSemDono.h"
#include "tests/game/janelas/Form1Apoio.h"

#include <QPointer>

namespace {

class Form1Ajuda : public Form1Base {};

// The help window is a window of its own, as a separate help viewer would be: no owner, so
// the window system neither keeps it above the game nor minimises it with the game. The game
// keeps one and ends it when it ends.
TEST_F(Form1Ajuda, JanelaDeAjudaSemDonoUmaSoEQueAcabaComOJogo) {
    programa.criaPasta(QStringLiteral("Help"));
    programa.escreve(QStringLiteral("Help/Ludhelp.hlp"), "<p>Help of the test</p>");
    jogo();
    form->mnAjudaCartela->trigger();
    QPointer<plataforma::JanelaAjuda> ajuda = form->janelaAjuda();
    ASSERT_TRUE(ajuda);
    EXPECT_TRUE(apoio::janelaSemDono(ajuda));

    ajuda->close();
    form->mnAjudaCartela->trigger();
    EXPECT_EQ(form->janelaAjuda(), ajuda.data());
    EXPECT_TRUE(ajuda->isVisible());

    form.reset();
    EXPECT_TRUE(ajuda.isNull());
}

} // namespace
