#pragma once
// The undealt cards: a click turns cards onto the target piles, a click on the empty stock
// gathers them back, as often as the redeal limit allows.

#include "engine/named_enum.h"
#include "engine/solitaire_object.h"

#define STOCK_TURN_TO_ITEMS(X)                                                                                         \
    X(TURN_TO_WASTE, 0, "Waste")                                                                                       \
    X(TURN_TO_TABLEAU, 1, "Tableau")                                                                                   \
    X(TURN_TO_FOUNDATION, 2, "Foundation")
NAMED_ENUM(STOCK_TURN_TO, std::uint8_t, STOCK_TURN_TO_COUNT, StockTurnToNames, STOCK_TURN_TO_ITEMS);

class STOCK : public SOLITAIRE_OBJECT {
public:
    bool unlimitedDeals = true;
    std::int32_t numberToTurn = 1;
    std::int32_t numberRedeals = 3;
    std::int32_t redealsDone = 0;
    std::uint8_t turnTo = TURN_TO_WASTE;
    bool topCardAvailable = false;
    bool shuffleOnRedeal = false;

    STOCK();

    void CopySettings(const SOLITAIRE_OBJECT *other) override;
    char Kind() const override { return KIND_STOCK; }
    int MovableCount(char toKind) const override;
    void WriteSettings(BINARY_FILE &file) const override;
    bool ReadSettings(SIZED_INT_BINARY_FILE &file, int version) override;
    void AfterCardsTaken() override;
    void ClearCards() override;

    // The click: deals onto the target piles, or gathers them back when the stock is empty.
    // Every target is saved into the game's open undo step before it changes. True when
    // anything was dealt or gathered.
    bool DealFromStock(SOLITAIRE_GAME &game, const PILE_LIST &objects);

    // Whether a pile of that kind receives this stock's cards.
    bool IsTarget(const SOLITAIRE_OBJECT &pile) const;
};
