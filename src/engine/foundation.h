#pragma once
// The scoring pile: cards are built on it one at a time (or a whole suit at once) from a start
// card, and never leave it by a move. The foundations of a game share the record of the first
// card that reached any of them (its play state's FoundationFirstCard).

#include "engine/build_rule.h"
#include "engine/solitaire_object.h"

class FOUNDATION : public SOLITAIRE_OBJECT {
public:
    BUILD_RANKSUIT buildSequence{BUILD_UP, 1, false, BUILD_SAME_SUIT};
    bool mustPlayWholeSuit = false;
    bool firstCardSetsRank = false;
    bool limitSize = true;
    std::int32_t sizeLimit = 13;
    CARD mustPlayCard{RANK_ACE, SUIT_ANY, false, false};
    bool mustPlayCardActive = false;

    FOUNDATION();

    void CopySettings(const SOLITAIRE_OBJECT *other) override;
    char Kind() const override { return KIND_FOUNDATION; }
    void ReceiveDroppedCards(const CARD_LIST &given) override;
    void ReceiveCard(const CARD &card) override;
    void Deal(CARD_LIST &deck) override;
    bool CanAccept(const CARD_LIST &given, const PILE_LIST &objects) const override;
    void WriteSettings(BINARY_FILE &file) const override;
    bool ReadSettings(SIZED_INT_BINARY_FILE &file, int version) override;
    void ClearCards() override;
    int ScoredCards() const override { return RealCardCount(); }

private:
    // Records the card as the game's first foundation card unless one is recorded.
    void RecordFirstCard(const CARD &card);
    // Whether an empty foundation may be started with this card.
    bool AcceptsFirst(const CARD &lowest) const;
};
