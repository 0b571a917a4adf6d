/*
 * Sets up a pile that is dealt nine cards face down and one face up, and gives out its top card
 * alone. AfterCardsTaken turns up the card beneath, and CanAccept refuses cards unless canPlayTo
 * is set.
 */
#include "engine/reserve.h"

#include "engine/binary_file.h"
#include "engine/tableau.h"

RESERVE::RESERVE()
{
    visibleCount = 1;
    grow = GROW_DOWN;
    onlyTopCardVisible = true;
    dealList.items.emplace_back(9, ANY_CARD, DEAL_CARDS_DOWN);
    dealList.items.emplace_back(1, ANY_CARD, DEAL_CARDS_UP);
}

void RESERVE::CopySettings(const SOLITAIRE_OBJECT *other)
{
    const auto &o = *static_cast<const RESERVE *>(other);
    limitSize = o.limitSize;
    sizeLimit = o.sizeLimit;
    canPlayTo = o.canPlayTo;
}

int RESERVE::MovableCount(char) const
{
    return IsEmpty() ? 0 : 1;
}

bool RESERVE::CanAccept(const CARD_LIST &given, const PILE_LIST &) const
{
    if (!canPlayTo)
        return false;
    // The count is taken before the card is added: with a sizeLimit of 3, a pile of two accepts
    // and a pile of three refuses.
    if (limitSize && Count() >= sizeLimit)
        return false;
    return given.Count() == 1;
}

void RESERVE::AfterCardsTaken()
{
    if (!IsEmpty())
        cards.front().faceUp = true;
}

void RESERVE::WriteSettings(BINARY_FILE &file) const
{
    file.WriteInt32(limitSize);
    file.WriteInt32(sizeLimit);
    file.WriteInt32(canPlayTo);
}

bool RESERVE::ReadSettings(SIZED_INT_BINARY_FILE &file, int version)
{
    if (version < 17) {
        // The old card count: all face up, or, when only the top card shows, all but the top
        // card face down.
        int count;
        file.ReadInt(count);
        if (count != 0 && !file.Damaged()) {
            // A count of 10 becomes 9 face down and 1 face up.
            if (onlyTopCardVisible)
                AppendOldDealCounts(dealList, count > 1 ? count - 1 : 0, 1);
            else
                AppendOldDealCounts(dealList, 0, count);
        }
    }
    // Files before version 6 lack these fields, so they get fixed values first.
    limitSize = false;
    sizeLimit = 1;
    canPlayTo = false;
    if (version >= 6) {
        file.ReadBool(limitSize);
        file.ReadInt(sizeLimit);
        file.ReadBool(canPlayTo);
    }
    return !file.Damaged();
}
