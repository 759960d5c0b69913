#pragma once

#include <QPlainTextEdit>
#include <QStringList>

namespace deckwright {

// The text box of the editor window. The window pages on an arrow key before the box
// receives it, and paging moves the focus to a card; the box still handles the key, and a
// handled key turns the caret on whether the box has the focus or not. It has none then,
// so it shows no caret.
class CaixaTexto : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;

protected:
    void keyPressEvent(QKeyEvent* evento) override;
};

// The lines of the text box as it shows them: a line ends where the user pressed Enter or
// where the box wrapped it at its width. The blanks at which the box wrapped a line are
// not part of it, as they are not seen; blanks the user typed before an Enter stay.
// An empty box has no line, and a last empty line (after a final line break) is left out.
// The box must have its final size.
QStringList LinhasMostradas(const QPlainTextEdit& caixa);

} // namespace deckwright
