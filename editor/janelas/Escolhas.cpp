#include "editor/janelas/Escolhas.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontDialog>
#include <QGridLayout>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace deckwright {

namespace {

constexpr int LadoPrevia = 120;

QPixmap amostraCor(const QColor& cor) {
    QPixmap amostra(16, 16);
    amostra.fill(cor);
    return amostra;
}

// Qt's font dialog selects its first style when the font's own style name is not in the
// family's list (DejaVu Sans calls its regular face "Book"): name the style that matches.
QFont comEstiloDaFamilia(const QFont& fonte) {
    if (!fonte.styleName().isEmpty()) {
        return fonte;
    }
    const QString familia = fonte.family();
    const QStringList estilos = QFontDatabase::styles(familia);
    if (estilos.contains(QFontDatabase::styleString(fonte))) {
        return fonte;
    }
    auto casa = [&](const QString& estilo) {
        return QFontDatabase::weight(familia, estilo) == fonte.weight() &&
               QFontDatabase::italic(familia, estilo) == fonte.italic();
    };
    // The plain faces first, so a condensed face of the same weight is not taken for it.
    QStringList candidatos;
    for (const QString& estilo : estilos) {
        if (casa(estilo)) {
            candidatos.append(estilo);
        }
    }
    if (candidatos.isEmpty()) {
        return fonte;
    }
    // Font databases do not always mark an oblique face as italic: go by the name as well.
    auto simples = [&](const QString& estilo) {
        for (const char* palavra : {"Condensed", "Expanded", "Narrow"}) {
            if (estilo.contains(QLatin1String(palavra), Qt::CaseInsensitive)) {
                return false;
            }
        }
        const bool inclinado = estilo.contains(QStringLiteral("Oblique"), Qt::CaseInsensitive) ||
                               estilo.contains(QStringLiteral("Italic"), Qt::CaseInsensitive);
        return inclinado == fonte.italic();
    };
    QString escolhido = candidatos.constFirst();
    for (const QString& estilo : candidatos) {
        if (simples(estilo)) {
            escolhido = estilo;
            break;
        }
    }
    QFont comEstilo = fonte;
    comEstilo.setStyleName(escolhido);
    return comEstilo;
}

} // namespace

QString EscolhasQt::escolheBitmap(QWidget* pai) {
    QFileDialog dialogo(pai, QString(), pastaBitmaps, QStringLiteral("Bitmaps (*.bmp)"));
    // The widget dialog, so a preview of the chosen picture can stand beside the list.
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    dialogo.setFileMode(QFileDialog::ExistingFile);
    dialogo.setAcceptMode(QFileDialog::AcceptOpen);

    auto* previa = new QLabel(&dialogo);
    previa->setFixedSize(LadoPrevia, LadoPrevia);
    previa->setAlignment(Qt::AlignCenter);
    previa->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    if (auto* grade = qobject_cast<QGridLayout*>(dialogo.layout())) {
        grade->addWidget(previa, 0, grade->columnCount(), grade->rowCount(), 1);
    }
    QObject::connect(&dialogo, &QFileDialog::currentChanged, previa, [previa](const QString& arq) {
        QImageReader leitor(arq, "bmp");
        leitor.setDecideFormatFromContent(false);
        QImage imagem = QFileInfo(arq).isFile() ? leitor.read() : QImage();
        if (imagem.isNull()) {
            previa->clear();
            return;
        }
        previa->setPixmap(QPixmap::fromImage(imagem.scaled(
            LadoPrevia - 4, LadoPrevia - 4, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    });

    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) {
        return QString();
    }
    QString escolhido = dialogo.selectedFiles().constFirst();
    pastaBitmaps = QFileInfo(escolhido).absolutePath();
    return escolhido;
}

QString EscolhasQt::escolheWave(QWidget* pai) {
    QString escolhido = QFileDialog::getOpenFileName(
        pai, QStringLiteral("Open Wave File"), pastaWaves, QStringLiteral("Wave-Files(*.wav)"));
    if (!escolhido.isEmpty()) {
        pastaWaves = QFileInfo(escolhido).absolutePath();
    }
    return escolhido;
}

std::optional<QFont> EscolhasQt::escolheFonte(QWidget* pai, const QFont& inicial, QColor& cor) {
    QFontDialog dialogo(comEstiloDaFamilia(inicial), pai);
    // Qt's font dialog has no colour of its own: a button beside OK and Cancel adds it.
    dialogo.setOption(QFontDialog::DontUseNativeDialog);
    QColor escolhida = cor;
    if (auto* botoes = dialogo.findChild<QDialogButtonBox*>()) {
        QPushButton* botaoCor =
            botoes->addButton(QStringLiteral("C&olor..."), QDialogButtonBox::ActionRole);
        botaoCor->setIcon(amostraCor(escolhida));
        QObject::connect(botaoCor, &QPushButton::clicked, &dialogo, [&] {
            QColor nova = QColorDialog::getColor(escolhida, &dialogo);
            if (nova.isValid()) {
                escolhida = nova;
                botaoCor->setIcon(amostraCor(escolhida));
            }
        });
    }
    if (dialogo.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    cor = escolhida;
    return dialogo.selectedFont();
}

QString EscolhasQt::escolhePasta(QWidget* pai, const QString& titulo, const QString& inicio) {
    return QFileDialog::getExistingDirectory(pai, titulo, inicio, QFileDialog::ShowDirsOnly);
}

} // namespace deckwright
