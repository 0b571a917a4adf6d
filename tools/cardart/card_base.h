#pragma once
// The blank card every face and back starts from: white, rounded, with a thin edge.

#include <QImage>
#include <QPainterPath>

namespace cardart {

// The card's outline, centred on the edge pixels so a one-pixel pen draws them crisply.
QPainterPath CardOutline();

// A 71 x 96 RGB32 picture of the blank card.
QImage BlankCard();

// Strokes the card's edge again; the backs call it after their pattern is drawn.
void DrawCardEdge(QImage &card);

} // namespace cardart
