#pragma once
// The suit signs as vector outlines, so no font is needed and every machine draws them alike.

#include <QPainterPath>
#include <QRectF>

#include "card_ids.h"

class QPainter;

namespace cardart {

// The sign's outline in a 100 x 100 box centred on the origin (y grows downwards).
const QPainterPath &SuitSign(Suit suit);

// Fills the sign, scaled to fit box, in the suit's colour; upside down when turned is set.
void DrawSuitSign(QPainter &p, Suit suit, const QRectF &box, bool turned = false);

} // namespace cardart
