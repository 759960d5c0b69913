#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <optional>

class QWidget;

namespace deckwright {

// The editor's file, font and folder pickers, behind one interface so tests can answer them.
// Every method returns an empty text (or nothing) when the user cancelled.
class Escolhas {
public:
    virtual ~Escolhas() = default;
    // A bitmap to insert into a card; the dialog previews the picture chosen.
    virtual QString escolheBitmap(QWidget* pai) = 0;
    // A wave file to insert into a card.
    virtual QString escolheWave(QWidget* pai) = 0;
    // A font for text cards, opening with `inicial` in the colour `cor`; on a choice, cor
    // receives the colour chosen with it.
    virtual std::optional<QFont> escolheFonte(QWidget* pai, const QFont& inicial, QColor& cor) = 0;
    // A folder, starting at inicio.
    virtual QString escolhePasta(QWidget* pai, const QString& titulo, const QString& inicio) = 0;
};

// The real pickers on QFileDialog and QFontDialog. Each file dialog opens in the folder
// last chosen in it, as the system's dialogs do.
class EscolhasQt : public Escolhas {
public:
    QString escolheBitmap(QWidget* pai) override;
    QString escolheWave(QWidget* pai) override;
    std::optional<QFont> escolheFonte(QWidget* pai, const QFont& inicial, QColor& cor) override;
    QString escolhePasta(QWidget* pai, const QString& titulo, const QString& inicio) override;

private:
    QString pastaBitmaps;
    QString pastaWaves;
};

} // namespace deckwright
