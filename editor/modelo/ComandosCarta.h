#pragma once

#include "editor/modelo/UGlobais.h"

#include <QImage>
#include <QString>
#include <functional>

namespace deckwright {

// The card commands on slot t of the current set. Each writes its card file at once, by
// the file number n(t), and records the path in slot t only. A slot outside 0..40 (the
// hidden left card) is left alone. Failures throw the platform's errors; what was written
// before stays written.

// Shows a picture in the current card image before it is written.
using MostraImagem = std::function<void(const QImage&)>;

// Writes the picture as the picture file of slot t and records it as the slot's Imagem.
void GravaImagemSlot(Globais& globais, int t, const QImage& imagem);

// Insert a picture: reads the bitmap file, shows it, writes it for slot t.
void InsereImagem(Globais& globais, int t, const QString& arquivo, const MostraImagem& mostra);

// Insert a sound: copies the wave file into the sound file of slot t.
void InsereSom(Globais& globais, int t, const QString& arquivo);

// The sound file of slot t when it exists, else empty (Hear plays nothing then).
QString SomParaOuvir(const Globais& globais, int t);

// Copy: remembers the two card file paths of slot t, whether they exist or not.
void Copiar(Globais& globais, int t);

// Paste: copies the remembered picture, then the remembered sound, onto slot t; a
// remembered file that is missing is skipped.
void Colar(Globais& globais, int t, const MostraImagem& mostra);

} // namespace deckwright
