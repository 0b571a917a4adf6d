#pragma once
// The grid pile: a line of cells, each holding at most one card. A card goes into an empty cell
// only when it continues the card in the cell before it by the build rule (in the first cell,
// only a start card); the correct run from the first cell is the score. A deal fills the line
// leaving a set number of gaps, and a stock's redeal takes back every card after the run.

#include "engine/build_rule.h"
#include "engine/named_enum.h"
#include "engine/solitaire_object.h"

#define DEAL_FROM_ITEMS(X)                                                                                             \
    X(DEAL_FROM_LEFT_TOP, 0, "Left/Top")                                                                               \
    X(DEAL_FROM_RIGHT_BOTTOM, 1, "Right/Bottom")
NAMED_ENUM(DEAL_FROM, std::uint8_t, DEAL_FROM_COUNT, DealFromNames, DEAL_FROM_ITEMS);

// The most cells a row uses, whatever its visibleCount says: more than the largest deck has
// cards, and small enough that a row read from a damaged file cannot claim memory it lacks.
constexpr int ROW_COLUMN_MAX_CELLS = 8192;

class ROW_COLUMN : public SOLITAIRE_OBJECT {
public:
    BUILD_RANKSUIT buildSequence{BUILD_DOWN, 1, false, BUILD_SAME_SUIT};
    std::int32_t spacesLeft = 1;
    std::uint8_t dealFrom = DEAL_FROM_RIGHT_BOTTOM;
    bool anyCardToEmpty = false;

    ROW_COLUMN();

    void CopySettings(const SOLITAIRE_OBJECT *other) override;
    char Kind() const override { return KIND_ROW_COLUMN; }
    // Fills empty cells after the built run from the front of deck, leaving spacesLeft of them
    // empty; a card already in a cell stays.
    void Deal(CARD_LIST &deck) override;
    void WriteSettings(BINARY_FILE &file) const override;
    bool ReadSettings(SIZED_INT_BINARY_FILE &file, int version) override;
    // The length of the correct run from the first cell.
    int ScoredCards() const override;
    // "Row" as its kind, "Column" when it grows down.
    std::string KindName() const override;
    bool CanPlaceAt(const CARD &card, int pos) const override;
    // Empties every cell after the built run; the last card gathered ends at the front of into.
    void GatherCards(CARD_LIST &into) override;

    // The number of cells: visibleCount, within 0 and ROW_COLUMN_MAX_CELLS.
    int CellCount() const;
    bool IsCellEmpty(int pos) const { return CardAt(pos).Matches(BLANK_CARD); }
};
