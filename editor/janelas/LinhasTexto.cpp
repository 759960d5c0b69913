#include "editor/janelas/LinhasTexto.h"

#include <QAbstractTextDocumentLayout>
#include <QFocusEvent>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace deckwright {

void CaixaTexto::keyPressEvent(QKeyEvent* evento) {
    QPlainTextEdit::keyPressEvent(evento);
    if (!hasFocus()) {
        // The focus went while the key was on its way: the box takes its loss again, which
        // turns the caret and its blinking off.
        QFocusEvent perda(QEvent::FocusOut, Qt::OtherFocusReason);
        focusOutEvent(&perda);
    }
}

QStringList LinhasMostradas(const QPlainTextEdit& caixa) {
    QStringList linhas;
    const QTextDocument* documento = caixa.document();
    QAbstractTextDocumentLayout* paginacao = documento->documentLayout();
    for (QTextBlock bloco = documento->begin(); bloco.isValid(); bloco = bloco.next()) {
        // The box lays blocks out lazily; asking for the block's size lays it out at the
        // box's current width.
        paginacao->blockBoundingRect(bloco);
        const QTextLayout* layout = bloco.layout();
        const QString texto = bloco.text();
        if (layout == nullptr || layout->lineCount() == 0) {
            linhas.append(texto);
            continue;
        }
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine linha = layout->lineAt(i);
            QString parte = texto.mid(linha.textStart(), linha.textLength());
            if (parte.endsWith(QChar::LineSeparator)) {
                // A soft line break typed by the user ends the line like Enter.
                parte.chop(1);
            } else if (i + 1 < layout->lineCount()) {
                // Wrapped here: the blanks the break fell on are not shown.
                while (!parte.isEmpty() && parte.back().isSpace()) {
                    parte.chop(1);
                }
            }
            linhas.append(parte);
        }
    }
    if (!linhas.isEmpty() && linhas.back().isEmpty()) {
        linhas.removeLast();
    }
    return linhas;
}

} // namespace deckwright
