#pragma once
// Lets the player pick one card of a pile: the program shows its view-pile dialog, tests answer
// with a set index.

#include "engine/card.h"

class CARD_PICKER {
public:
    virtual ~CARD_PICKER() = default;
    // The list index (0 = top) of the card the player picked, or -1 when none was picked.
    virtual int PickCard(const CARD_LIST &cards) = 0;
};

// Installs the picker the engine asks (not owned); with none, nothing is ever picked.
void SetCardPicker(CARD_PICKER *picker);
CARD_PICKER *CurrentCardPicker();
int PickCard(const CARD_LIST &cards);
