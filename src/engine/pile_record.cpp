// A pile's record in the game file: the base part every kind shares, then the kind's settings.
#include "engine/binary_file.h"
#include "engine/solitaire_object.h"

void SOLITAIRE_OBJECT::WriteRecord(BINARY_FILE &file) const
{
    file.WriteInt32(location.x);
    file.WriteInt32(location.y);
    file.WriteInt32(location.right);
    file.WriteInt32(location.bottom);
    file.WriteInt32(location.width);
    file.WriteInt32(location.height);
    file.WriteInt32(visibleCount);
    file.WriteInt32(static_cast<std::int8_t>(grow));
    file.WriteInt32(onlyTopCardVisible ? 1 : 0);
    file.WriteInt32(static_cast<std::int8_t>(fillFrom));
    file.WriteInt32(overlapped ? 1 : 0);
    file.WriteInt32(static_cast<std::int8_t>(acceptFromStock));
    dealList.Write(file);
    file.WriteBool(allCardsAvailable);
    WriteSettings(file);
}

bool SOLITAIRE_OBJECT::ReadRecord(SIZED_INT_BINARY_FILE &file, int version)
{
    // The stored right and bottom edges follow from the corner and the size: they are dropped.
    int x, y, right, bottom, width, height;
    file.ReadInt(x);
    file.ReadInt(y);
    file.ReadInt(right);
    file.ReadInt(bottom);
    file.ReadInt(width);
    file.ReadInt(height);
    location.SetPosition(x, y);
    location.SetSize(width, height);

    int value;
    file.ReadInt(value);
    visibleCount = value;
    file.ReadInt(value);
    grow = static_cast<std::uint8_t>(value & 0xFF);
    file.ReadBool(onlyTopCardVisible);

    fillFrom = FILL_FROM_ANY;
    if (version >= 4) {
        file.ReadInt(value);
        fillFrom = static_cast<std::uint8_t>(value & 0xFF);
    }

    overlapped = true;
    if (version >= 11)
        file.ReadBool(overlapped);

    acceptFromStock = ACCEPT_YES;
    if (version >= 15) {
        file.ReadInt(value);
        acceptFromStock = static_cast<std::uint8_t>(value & 0xFF);
    } else if (version >= 13) {
        // Versions 13 and 14 only said whether the pile takes cards from a stock.
        bool accepts;
        file.ReadBool(accepts);
        acceptFromStock = accepts ? ACCEPT_YES : ACCEPT_NO;
    }

    if (version >= 17) {
        if (!dealList.Read(file, version))
            return false;
    } else {
        // Older files kept deal counts in the kinds' records; their readers turn them into rules.
        dealList.Clear();
    }

    allCardsAvailable = false;
    if (version >= 21)
        file.ReadByteBool(allCardsAvailable);

    if (file.Damaged())
        return false;
    return ReadSettings(file, version) && !file.Damaged();
}
