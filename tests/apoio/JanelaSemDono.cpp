/*
 * Checks a shown widget against each condition of an unowned window in turn, and returns a gtest
 * result naming the first condition that fails, so an EXPECT on it says why.
 */
#include "tests/apoio/JanelaSemDono.h"

#include <QWidget>
#include <QWindow>

namespace apoio {

::testing::AssertionResult janelaSemDono(const QWidget* janela) {
    if (janela == nullptr || !janela->isVisible()) {
        return ::testing::AssertionFailure() << "the window is not shown";
    }
    if (janela->parentWidget() != nullptr) {
        return ::testing::AssertionFailure() << "the window has a parent";
    }
    if (janela->windowType() != Qt::Window) {
        return ::testing::AssertionFailure() << "not an ordinary window: " << janela->windowType();
    }
    // A widget without a native window handle fails here too, so this message also covers that
    // case.
    if (janela->windowHandle() == nullptr || janela->windowHandle()->transientParent() != nullptr) {
        return ::testing::AssertionFailure() << "the window is transient for another";
    }
    if (janela->testAttribute(Qt::WA_QuitOnClose)) {
        return ::testing::AssertionFailure() << "the window keeps the program running";
    }
    return ::testing::AssertionSuccess();
}

} // namespace apoio
