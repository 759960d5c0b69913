#pragma once

#include <QImage>
#include <QString>

#include <utility>
#include <vector>

namespace gerador {

// The game's cover before a set is dealt: 87 x 89, 8 bits with a 256-colour table.
QImage capaEmbutida();

QImage iconeJogo();
QImage iconeSair();
QImage iconeAjuda();
QImage iconeOk();
QImage iconeCancelar();
QImage iconeEditor();

// The editor's 32 x 32 tool-button glyphs, by file base name.
std::vector<std::pair<QString, QImage>> glyphsEditor();

} // namespace gerador
