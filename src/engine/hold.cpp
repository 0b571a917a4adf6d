/*
 * Takes in one card at a time, under an optional size limit, and offers its top card alone to two
 * kinds of pile; the limit's flag and number are copied, written and read as a pair.
 */
#include "engine/hold.h"

#include "engine/binary_file.h"

HOLD::HOLD()
{
    visibleCount = 7;
    grow = GROW_DOWN;
}

void HOLD::CopySettings(const SOLITAIRE_OBJECT *other)
{
    const auto &o = *static_cast<const HOLD *>(other);
    limitSize = o.limitSize;
    sizeLimit = o.sizeLimit;
}

int HOLD::MovableCount(char toKind) const
{
    if (IsEmpty())
        return 0;
    return toKind == KIND_FOUNDATION || toKind == KIND_TABLEAU ? 1 : 0;
}

bool HOLD::CanAccept(const CARD_LIST &given, const PILE_LIST &) const
{
    // With sizeLimit 1 a pile holding one card refuses the next; the number has no effect while
    // limitSize is false.
    if (limitSize && Count() >= sizeLimit)
        return false;
    return given.Count() == 1;
}

void HOLD::WriteSettings(BINARY_FILE &file) const
{
    file.WriteInt32(limitSize);
    file.WriteInt32(sizeLimit);
}

bool HOLD::ReadSettings(SIZED_INT_BINARY_FILE &file, int version)
{
    // Files before version 6 hold no settings for it: the pile keeps what it has.
    if (version >= 6) {
        file.ReadBool(limitSize);
        file.ReadInt(sizeLimit);
    }
    return !file.Damaged();
}
