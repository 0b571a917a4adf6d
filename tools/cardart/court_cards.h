#pragma once
// The Jack, Queen and King: a framed panel holding a double-ended bust. The three are told
// apart at a glance by their headgear (cap and feather, coronet, tall crown), their dress
// colour and what they hold.

#include "card_ids.h"

class QPainter;

namespace cardart {

void DrawCourt(QPainter &p, Suit suit, int rank);

} // namespace cardart
