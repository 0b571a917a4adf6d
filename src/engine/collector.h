#pragma once
// A pile that collects single cards by suit and/or rank and scores every card it holds. A
// collector may also wait until the collectors of the game together hold a set number of like
// cards, which spreads the cards of one rank or suit over several collectors.

#include "engine/named_enum.h"
#include "engine/solitaire_object.h"

#define COLLECT_CONDITION_ITEMS(X)                                                                                     \
    X(COLLECT_ANY, 0, "Any")                                                                                           \
    X(COLLECT_N_OF_RANK, 1, "'N' of rank in all collectors")                                                           \
    X(COLLECT_N_OF_SUIT, 2, "'N' of suit in all collectors")                                                           \
    X(COLLECT_N_OF_SUIT_AND_RANK, 3, "'N' of suit and rank in all collectors")
NAMED_ENUM(COLLECT_CONDITION, std::uint8_t, COLLECT_CONDITION_COUNT, CollectConditionNames, COLLECT_CONDITION_ITEMS);

class COLLECTOR : public SOLITAIRE_OBJECT {
public:
    bool bySuit = true;
    std::int32_t startSuit = SUIT_SPADES;
    bool anySuitStart = true;
    bool byRank = false;
    std::int32_t startRank = RANK_ACE;
    bool anyRankStart = false;
    std::uint8_t dropCondition = COLLECT_N_OF_RANK;
    std::int32_t dropCount = 0;

    COLLECTOR() = default;

    void CopySettings(const SOLITAIRE_OBJECT *other) override;
    char Kind() const override { return KIND_COLLECTOR; }
    bool CanAccept(const CARD_LIST &given, const PILE_LIST &objects) const override;
    void WriteSettings(BINARY_FILE &file) const override;
    bool ReadSettings(SIZED_INT_BINARY_FILE &file, int version) override;
    int ScoredCards() const override { return RealCardCount(); }

private:
    // How many cards like card lie in all the collectors of objects, by the drop condition.
    long long CountLike(const CARD &card, const PILE_LIST &objects) const;
};
