#pragma once
// The pyramid: cards dealt into a triangle of overlapping rows. A card is free when no card of
// the next row lies on it; a card dropped on a free card pairs with it by the pile's rank and
// suit relations and both leave play, and under "Adds to 'N'" a free card that makes the total
// by itself leaves with a click. The pyramids of a game remove their cards into one list (its
// play state's PyramidDiscards).

#include "engine/build_rule.h"
#include "engine/named_enum.h"
#include "engine/solitaire_object.h"

// How the rank of a dropped card must relate to the rank of the card it is dropped on.
#define PAIR_RANK_RELATION_ITEMS(X)                                                                                    \
    X(PAIR_ANY_RANK, 0, "Any Rank")                                                                                    \
    X(PAIR_SAME_RANK, 1, "Same Rank")                                                                                  \
    X(PAIR_SMALLER_RANK, 2, "Smaller Rank")                                                                            \
    X(PAIR_LARGER_RANK, 3, "Larger Rank")                                                                              \
    X(PAIR_ADDS_TO_N, 4, "Adds to 'N'")
NAMED_ENUM(PAIR_RANK_RELATION, std::uint8_t, PAIR_RANK_RELATION_COUNT, PairRankRelationNames,
           PAIR_RANK_RELATION_ITEMS);

// The display name of a relation, or a placeholder for a value outside the table (only a
// damaged file holds one; such a relation allows every pair).
const char *PairRankRelationName(int relation);

class PYRAMID : public SOLITAIRE_OBJECT {
public:
    bool discardBoth = true;
    std::int32_t pairSum = 13;
    std::uint8_t pairRankRelation = PAIR_ADDS_TO_N;
    std::uint8_t pairSuitRelation = BUILD_ANY_SUIT;
    bool holdsDiscards = false;

    PYRAMID();

    void CopySettings(const SOLITAIRE_OBJECT *other) override;
    char Kind() const override { return KIND_PYRAMID; }
    void Deal(CARD_LIST &deck) override;
    void WriteSettings(BINARY_FILE &file) const override;
    bool ReadSettings(SIZED_INT_BINARY_FILE &file, int version) override;
    void ClearCards() override;
    int ScoredCards() const override;
    bool CanPlaceAt(const CARD &card, int pos) const override;
    void PlaceAt(const CARD &card, int pos) override;
    bool CanClickCard(int pos) const override;
    void ClickCard(int pos) override;
    // Only a free card may be dragged out of the pyramid.
    bool CanTakeCard(int pos) const override;

    // Whether a card of the next row lies on cell pos.
    bool IsCovered(int pos) const;
    // The number of cells of the triangle.
    long long CellCount() const;

private:
    // Whether cell pos holds a card that nothing covers.
    bool IsFreeCard(int pos) const;
    // Takes the card of cell pos out of play, leaving the cell empty.
    void RemoveToDiscards(int pos);
    // Puts a card into the game's removed cards (a pyramid of no game has none).
    void Discard(const CARD &card);
};
