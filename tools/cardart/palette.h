#pragma once
// The colours every picture shares.

#include <QColor>

#include "card_ids.h"

namespace cardart {

// What shows in the few pixels outside a card's rounded corners: the board's default colour.
inline QColor CornerColor() { return QColor(0, 0, 128); }
inline QColor CardWhite() { return QColor(255, 255, 255); }
inline QColor CardEdge() { return QColor(40, 40, 48); }

inline QColor SuitColor(Suit suit)
{
    switch (suit) {
    case Hearts:
    case Diamonds:
        return QColor(208, 16, 32);
    case Moons:
        return QColor(72, 40, 184);
    case Spades:
    case Clubs:
    default:
        return QColor(16, 16, 16);
    }
}

} // namespace cardart
