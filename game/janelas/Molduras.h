#pragma once

#include <QGroupBox>
#include <QLabel>

namespace ludora {

// A group of the score panel, drawn as the labels' places expect: the etched frame runs
// through the middle of the caption's line and the caption sits on it at 8 pixels from
// the left, so the rows from 16 pixels down lie below the frame line. Desktop styles
// vary here; some draw the frame under the whole caption line, across the first row.
class GrupoPlacar : public QGroupBox {
public:
    using QGroupBox::QGroupBox;

protected:
    void paintEvent(QPaintEvent* evento) override;
};

// The pause panel: a raised outer and a raised inner bevel, each 2 pixels wide, with a
// 1-pixel border of the face colour between them (a QFrame box would sink the inner one).
class PainelPausa : public QLabel {
public:
    using QLabel::QLabel;
    static constexpr int Bevel = 2;

protected:
    void paintEvent(QPaintEvent* evento) override;
};

} // namespace ludora
