#pragma once
// A pile that swallows the cards of one rank: it is dealt a few cards face down, every card of
// its rank dropped on it is buried face up at the bottom and the top card pops up; a popped card
// of the same rank is buried too, until the quota is reached. The cards it took are its score.

#include "engine/solitaire_object.h"

class POPPER : public SOLITAIRE_OBJECT {
public:
    std::int32_t rankToAccept = RANK_ACE;
    std::int32_t numberToAccept = 4;
    bool doneWhenFull = false;
    // Play state: cards taken since the last deal, dropped or popped; each is buried at the
    // bottom once, and carries the buried mark while it lies in the pile.
    std::int32_t acceptedCount = 0;

    POPPER();

    void CopySettings(const SOLITAIRE_OBJECT *other) override;
    char Kind() const override { return KIND_POPPER; }
    void ReceiveDroppedCards(const CARD_LIST &given) override;
    void ReceiveCard(const CARD &card) override;
    void Deal(CARD_LIST &deck) override;
    int MovableCount(char toKind) const override;
    bool CanAccept(const CARD_LIST &given, const PILE_LIST &objects) const override;
    void WriteSettings(BINARY_FILE &file) const override;
    bool ReadSettings(SIZED_INT_BINARY_FILE &file, int version) override;
    int ScoredCards() const override { return acceptedCount; }
    void RestoreUndoState(const UNDO_STATE *state) override;
    std::unique_ptr<UNDO_STATE> SaveUndoState() const override;
};
