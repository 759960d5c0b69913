#pragma once

#include <QProxyStyle>

namespace plataforma {

// The programs' look on top of the desktop's style: the one place that decides the glyphs
// of the OK and Cancel buttons, of the programs' own dialogs and of Qt's (message boxes,
// font, colour and file dialogs) alike, and that fills bars continuously.
class EstiloDosProgramas : public QProxyStyle {
    Q_OBJECT
public:
    // Over the desktop's style, or over the one given (tests).
    explicit EstiloDosProgramas(QStyle* base = nullptr);

    QIcon standardIcon(StandardPixmap qual, const QStyleOption* opcao = nullptr,
                       const QWidget* controle = nullptr) const override;
    int styleHint(StyleHint dica, const QStyleOption* opcao = nullptr,
                  const QWidget* controle = nullptr,
                  QStyleHintReturn* retorno = nullptr) const override;
    void drawControl(ControlElement elemento, const QStyleOption* opcao, QPainter* pintor,
                     const QWidget* controle = nullptr) const override;
    int pixelMetric(PixelMetric metrica, const QStyleOption* opcao = nullptr,
                    const QWidget* controle = nullptr) const override;

private:
    QIcon ok;
    QIcon cancelar;
};

// Installs the programs' style in the application; main calls it once, before any window.
void instalaEstilo();

} // namespace plataforma
