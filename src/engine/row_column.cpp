#include "engine/row_column.h"

#include <algorithm>

#include "engine/binary_file.h"

ROW_COLUMN::ROW_COLUMN()
{
    visibleCount = 14;
    grow = GROW_RIGHT;
    overlapped = false;
}

void ROW_COLUMN::CopySettings(const SOLITAIRE_OBJECT *other)
{
    const auto &o = *static_cast<const ROW_COLUMN *>(other);
    buildSequence = o.buildSequence;
    spacesLeft = o.spacesLeft;
    dealFrom = o.dealFrom;
    anyCardToEmpty = o.anyCardToEmpty;
}

int ROW_COLUMN::CellCount() const
{
    return std::clamp(visibleCount, 0, ROW_COLUMN_MAX_CELLS);
}

bool ROW_COLUMN::CanPlaceAt(const CARD &card, int pos) const
{
    if (pos < 0 || pos >= CellCount() || !IsCellEmpty(pos))
        return false;
    if (pos == 0)
        return buildSequence.IsStartCard(card);
    if (anyCardToEmpty)
        return true;
    if (IsCellEmpty(pos - 1))
        return false;
    return buildSequence.Matches(CardAt(pos - 1), card);
}

int ROW_COLUMN::ScoredCards() const
{
    const int cells = CellCount();
    if (cells == 0 || IsCellEmpty(0) || !buildSequence.IsStartCard(CardAt(0)))
        return 0;
    int i = 1;
    while (i < cells && !IsCellEmpty(i) && buildSequence.Matches(CardAt(i - 1), CardAt(i)))
        ++i;
    return i;
}

void ROW_COLUMN::Deal(CARD_LIST &deck)
{
    if (dealFrom != DEAL_FROM_LEFT_TOP && dealFrom != DEAL_FROM_RIGHT_BOTTOM)
        return;
    const int cells = CellCount();
    const int built = ScoredCards();
    // Only empty cells are dealt to: a card already lying after the run (a stock turn without a
    // redeal before it) stays where it is. After a fresh deal or a redeal every cell after the
    // run is empty, and this fills all but spacesLeft of them.
    long long empty = 0;
    for (int pos = built; pos < cells; ++pos)
        empty += IsCellEmpty(pos);
    long long n = empty - static_cast<long long>(spacesLeft);
    const bool fromLeft = dealFrom == DEAL_FROM_LEFT_TOP;
    for (int pos = fromLeft ? built : cells - 1; n > 0 && !deck.empty() && pos >= built && pos < cells;
         pos += fromLeft ? 1 : -1) {
        if (!IsCellEmpty(pos))
            continue;
        CARD card = deck.front();
        deck.pop_front();
        card.faceUp = true;
        PlaceAt(card, pos);
        --n;
    }
}

void ROW_COLUMN::GatherCards(CARD_LIST &into)
{
    const int last = std::min(CellCount(), Count());
    for (int pos = ScoredCards(); pos < last; ++pos) {
        if (IsCellEmpty(pos))
            continue;
        into.push_front(cards[pos]);
        cards[pos] = BLANK_CARD;
    }
}

void ROW_COLUMN::WriteSettings(BINARY_FILE &file) const
{
    buildSequence.Write(file);
    file.WriteInt32(spacesLeft);
    file.WriteInt32(dealFrom);
    file.WriteInt32(anyCardToEmpty);
}

bool ROW_COLUMN::ReadSettings(SIZED_INT_BINARY_FILE &file, int)
{
    buildSequence.Read(file);
    file.ReadInt(spacesLeft);
    int value;
    file.ReadInt(value);
    // An end that names neither is kept as stored: such a row deals nothing.
    dealFrom = static_cast<std::uint8_t>(value & 0xFF);
    file.ReadBool(anyCardToEmpty);
    return !file.Damaged();
}

std::string ROW_COLUMN::KindName() const
{
    return grow == GROW_RIGHT ? SOLITAIRE_OBJECT::KindName() : "Column";
}
