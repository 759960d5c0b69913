#pragma once

#include <gtest/gtest.h>

class QWidget;

namespace apoio {

// A shown window that is a window of its own, as a separate program's would be: no parent,
// an ordinary window transient for none, and one that does not keep the program running.
::testing::AssertionResult janelaSemDono(const QWidget* janela);

} // namespace apoio
