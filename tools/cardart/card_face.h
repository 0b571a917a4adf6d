#pragma once
// Card faces: corner indices, pip layouts for Ace to 10, and the court cards.

#include <QImage>

#include "card_ids.h"

namespace cardart {

QImage DrawFace(Suit suit, int rank);

} // namespace cardart
