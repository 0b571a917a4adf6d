/*
 * Gives out at most the top card, and carries the setting that allows this through copying, saving
 * and loading.
 */
#include "engine/waste.h"

#include "engine/binary_file.h"

WASTE::WASTE()
{
    visibleCount = 3;
    grow = GROW_RIGHT;
}

void WASTE::CopySettings(const SOLITAIRE_OBJECT *other)
{
    // The cast is unchecked, so other must be a WASTE.
    topCardAvailable = static_cast<const WASTE *>(other)->topCardAvailable;
}

int WASTE::MovableCount(char) const
{
    return topCardAvailable && !IsEmpty() ? 1 : 0;
}

bool WASTE::CanAccept(const CARD_LIST &, const PILE_LIST &) const
{
    return true;
}

void WASTE::WriteSettings(BINARY_FILE &file) const
{
    file.WriteInt32(topCardAvailable);
}

bool WASTE::ReadSettings(SIZED_INT_BINARY_FILE &file, int)
{
    file.ReadBool(topCardAvailable);
    return !file.Damaged();
}
