/*
 * Passes a pile to the installed picker and turns an empty pile, no picker or an invalid index
 * into -1.
 */
#include "engine/card_picker.h"

static CARD_PICKER *currentPicker = nullptr;

void SetCardPicker(CARD_PICKER *picker)
{
    currentPicker = picker;
}

CARD_PICKER *CurrentCardPicker()
{
    return currentPicker;
}

int PickCard(const CARD_LIST &cards)
{
    if (cards.empty() || !currentPicker)
        return -1;
    int index = currentPicker->PickCard(cards);
    return cards.ValidIndex(index) ? index : -1;
}
