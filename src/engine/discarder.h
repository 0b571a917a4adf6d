#pragma once
// The discarding pile: it takes cards out of play by its own list of discard rules, either when
// a single card is dropped on its top card, or when the player selects the top cards of several
// discarders one after another. The discarders of a game discard into one list of cards (its
// play state's DiscardedCards).

#include "engine/discard_rules.h"
#include "engine/solitaire_object.h"

class DISCARDER : public SOLITAIRE_OBJECT {
public:
    bool canPlayToEmpty = true;
    DISCARD_RULE_LIST rules;
    // The rule by which the latest CanAccept took a card; read by ReceiveDroppedCards. It
    // points into rules and is forgotten whenever the rules are replaced.
    mutable const DISCARD_RULE *lastMatchedRule = nullptr;
    bool holdsDiscards = false;

    DISCARDER();

    void CopySettings(const SOLITAIRE_OBJECT *other) override;
    char Kind() const override { return KIND_DISCARDER; }
    void ReceiveDroppedCards(const CARD_LIST &given) override;
    int MovableCount(char toKind) const override;
    bool CanAccept(const CARD_LIST &given, const PILE_LIST &objects) const override;
    void WriteSettings(BINARY_FILE &file) const override;
    bool ReadSettings(SIZED_INT_BINARY_FILE &file, int version) override;
    void ClearCards() override;
    int ScoredCards() const override;
    bool CanSelectCard(int pos) const override;
    bool SelectCard(int pos, CARD_SELECTION &selection) override;

    // The first of the rules that the cards (front = newest) match; null when none does.
    const DISCARD_RULE *FirstMatch(const CARD_LIST &cards) const;

private:
    // Removes the entries that no longer name a selected card in play, and repeated entries.
    void DropStaleEntries(CARD_SELECTION &selection) const;
};
