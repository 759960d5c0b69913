#pragma once

#include <QStringList>

class QPlainTextEdit;

namespace deckwright {

// The lines of the text box as it shows them: a line ends where the user pressed Enter or
// where the box wrapped it at its width. The blanks at which the box wrapped a line are
// not part of it, as they are not seen; blanks the user typed before an Enter stay.
// An empty box has no line, and a last empty line (after a final line break) is left out.
// The box must have its final size.
QStringList LinhasMostradas(const QPlainTextEdit& caixa);

} // namespace deckwright
