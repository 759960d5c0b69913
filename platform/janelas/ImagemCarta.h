#pragma once

#include <QImage>
#include <QWidget>

namespace plataforma {

// The picture control of every card: focusable, shows its picture centred and clipped
// inside a sunken border (the game) or stretched to its size (the editor), frames itself
// while it has the keyboard focus, and reports clicks, keys and focus.
class ImagemCarta : public QWidget {
    Q_OBJECT
public:
    enum class Modo { Centrado, Esticado };

    explicit ImagemCarta(Modo modo, QWidget* pai = nullptr);

    // The slot or cell number the control shows.
    int tag() const { return numero; }
    void defineTag(int valor) { numero = valor; }

    // Loads a bitmap file into the picture and repaints at once. Throws the platform's
    // file or picture error; the picture is then left as it was.
    void carregaArquivo(const QString& caminho);
    // Shows a picture already read and repaints at once.
    void mostra(const QImage& imagem);
    void defineImagem(const QImage& imagem);
    const QImage& imagem() const { return figura; }

    void defineBorda(bool comBorda);

    // Width of the sunken border; the picture and the focus frame lie inside it.
    static constexpr int LarguraBorda = 2;

signals:
    void clicado();
    void teclaPressionada(int tecla, Qt::KeyboardModifiers modificadores);
    void recebeuFoco();

protected:
    void paintEvent(QPaintEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    void focusInEvent(QFocusEvent* evento) override;
    void focusOutEvent(QFocusEvent* evento) override;

private:
    Modo modo;
    int numero = 0;
    bool borda = true;
    bool pressionado = false;
    QImage figura;
};

} // namespace plataforma
