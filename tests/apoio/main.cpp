#include "platform/janelas/Estilo.h"

#include <QApplication>
#include <gtest/gtest.h>

// Every test program runs its tests inside one QApplication (offscreen, by the ctest
// registration); listing the tests needs none.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (::testing::GTEST_FLAG(list_tests)) {
        return RUN_ALL_TESTS();
    }
    QApplication aplicacao(argc, argv);
    plataforma::instalaEstilo(); // the look the programs have
    return RUN_ALL_TESTS();
}
