/*
 * Plays a triangle of overlapping cards kept in one flat list, where a cell's index alone fixes
 * its row and the cells that lie on it. Taking, clicking and dropping on a card rest on the same
 * test, that the cell holds a card and nothing covers it. A removed card leaves a blank in its
 * cell, so the other cards keep their indices and the geometry stays valid. Removed cards go to
 * the list in the game's play state, from which the score is counted.
 */
#include "engine/pyramid.h"

#include "engine/binary_file.h"
#include "engine/build_rule.h"
#include "engine/play_state.h"

const char *PairRankRelationName(int relation)
{
    return relation >= 0 && relation < PAIR_RANK_RELATION_COUNT ? PairRankRelationNames[relation]
                                                                 : "Any Rank (unknown relation)";
}

namespace {
bool PairRanksMatch(std::uint8_t relation, int dropped, int target, int sum)
{
    switch (relation) {
    case PAIR_SAME_RANK:
        return dropped == target;
    case PAIR_SMALLER_RANK:
        return dropped < target;
    case PAIR_LARGER_RANK:
        return dropped > target;
    case PAIR_ADDS_TO_N:
        // Ranks count from 0, so each gets 1 added: with a sum of 13, ranks 4 and 7 match as 5 +
        // 8. The wider type keeps extreme values from overflowing.
        return (static_cast<long long>(dropped) + 1) + (static_cast<long long>(target) + 1) == sum;
    case PAIR_ANY_RANK:
    default:
        return true;
    }
}
} // namespace

PYRAMID::PYRAMID()
{
    visibleCount = 3;
    grow = GROW_PYRAMID_POINT_DOWN;
    onlyTopCardVisible = false;
    acceptFromStock = ACCEPT_NO;
}

void PYRAMID::CopySettings(const SOLITAIRE_OBJECT *other)
{
    const auto &o = *static_cast<const PYRAMID *>(other);
    discardBoth = o.discardBoth;
    pairSum = o.pairSum;
    pairRankRelation = o.pairRankRelation;
    pairSuitRelation = o.pairSuitRelation;
    holdsDiscards = o.holdsDiscards;
}

// visibleCount is the number of rows here: 3 rows give 3 * 4 / 2 = 6 cells.
long long PYRAMID::CellCount() const
{
    const long long rows = visibleCount;
    return rows > 0 ? rows * (rows + 1) / 2 : 0;
}

void PYRAMID::Deal(CARD_LIST &deck)
{
    // Each card goes on top, so the first card dealt ends in the last cell and the last in cell 0.
    const long long cells = CellCount();
    for (long long i = 0; i < cells && !deck.empty(); ++i) {
        CARD card = deck.front();
        deck.pop_front();
        card.faceUp = true;
        AddCard(card);
    }
}

bool PYRAMID::IsCovered(int pos) const
{
    if (pos < 0)
        return false;
    // Cells past the end of the list count as empty, so a triangle dealt from a short deck covers
    // nothing there.
    const auto holdsCard = [this](long long cell) { return cell < Count() && !cards[int(cell)].IsBlank(); };
    const long long p = pos, rows = visibleCount;

    if (grow == GROW_PYRAMID_POINT_DOWN) {
        // Rows of rows, rows - 1, ... cells; each row lies on the longer one before it.
        long long first = 0, length = rows;
        while (length > 0 && p >= first + length) {
            first += length;
            --length;
        }
        if (length <= 1)
            return false; // the point, or past the triangle
        const long long column = p - first;
        // Column c lies under columns c - 1 and c of the next row, and the row's ends have one
        // such neighbour. With 3 rows, cell 1 is covered by cells 3 and 4, cell 0 by cell 3 alone.
        return (column > 0 && holdsCard(p + length - 1)) || (column < length - 1 && holdsCard(p + length));
    }

    // Rows of 1, 2, ... cells; the last row lies free.
    long long first = 0, row = 0;
    while (p >= first + row + 1) {
        first += row + 1;
        ++row;
    }
    if (row >= rows - 1)
        return false;
    // With 3 rows, cell 1 is in row 1 and is covered by cells 3 and 4.
    return holdsCard(p + row + 1) || holdsCard(p + row + 2);
}

bool PYRAMID::IsFreeCard(int pos) const
{
    return cards.ValidIndex(pos) && !cards[pos].IsBlank() && !IsCovered(pos);
}

bool PYRAMID::CanPlaceAt(const CARD &card, int pos) const
{
    if (!IsFreeCard(pos))
        return false;
    const CARD &target = cards[pos];
    if (!PairRanksMatch(pairRankRelation, card.rank, target.rank, pairSum))
        return false;
    BUILD_RANKSUIT suits;
    suits.suitRelation = pairSuitRelation;
    return suits.SuitMatches(target, card);
}

void PYRAMID::RemoveToDiscards(int pos)
{
    if (!cards.ValidIndex(pos) || cards[pos].IsBlank())
        return;
    const CARD card = cards[pos];
    // The base version is called by name: this class's PlaceAt would discard the blank and, with
    // discardBoth set, call back here without end.
    SOLITAIRE_OBJECT::PlaceAt(BLANK_CARD, pos);
    Discard(card);
}

void PYRAMID::Discard(const CARD &card)
{
    if (PLAY_STATE *state = PlayState())
        state->PyramidDiscards.push_front(card);
}

// Does not test the pair itself; CanPlaceAt answers that. With discardBoth set, the target is
// discarded second and so ends in front of the dropped card.
void PYRAMID::PlaceAt(const CARD &card, int pos)
{
    // The dropped card never enters the pyramid.
    Discard(card);
    if (discardBoth)
        RemoveToDiscards(pos);
}

bool PYRAMID::CanClickCard(int pos) const
{
    return IsFreeCard(pos) && pairRankRelation == PAIR_ADDS_TO_N &&
           static_cast<long long>(cards[pos].rank) + 1 == pairSum;
}

void PYRAMID::ClickCard(int pos)
{
    RemoveToDiscards(pos);
}

bool PYRAMID::CanTakeCard(int pos) const
{
    return IsFreeCard(pos);
}

void PYRAMID::ClearCards()
{
    if (PLAY_STATE *state = PlayState())
        state->PyramidDiscards.clear();
    SOLITAIRE_OBJECT::ClearCards();
}

int PYRAMID::ScoredCards() const
{
    const PLAY_STATE *state = PlayState();
    // The count covers the shared list, so each pyramid with holdsDiscards set adds the whole of
    // it to the game's score.
    return holdsDiscards && state ? state->PyramidDiscards.Count() : 0;
}

void PYRAMID::WriteSettings(BINARY_FILE &file) const
{
    file.WriteInt32(discardBoth ? 1 : 0);
    file.WriteInt32(pairSum);
    file.WriteInt32(holdsDiscards ? 1 : 0);
    file.WriteInt32(pairRankRelation);
    file.WriteInt32(pairSuitRelation);
}

bool PYRAMID::ReadSettings(SIZED_INT_BINARY_FILE &file, int)
{
    // Five 4-byte values in files of every version, whatever their integer width.
    std::int32_t both, sum, holds, rankRelation, suitRelation;
    file.ReadInt32(both);
    file.ReadInt32(sum);
    file.ReadInt32(holds);
    file.ReadInt32(rankRelation);
    file.ReadInt32(suitRelation);
    discardBoth = both != 0;
    pairSum = sum;
    holdsDiscards = holds != 0;
    pairRankRelation = static_cast<std::uint8_t>(rankRelation & 0xFF);
    pairSuitRelation = static_cast<std::uint8_t>(suitRelation & 0xFF);
    return !file.Damaged();
}
