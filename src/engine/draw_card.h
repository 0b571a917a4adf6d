#pragma once
// A pile onto which the player draws any one card of another pile, a limited number of times
// per deal: dropping a pile on it shows that pile's cards, and the picked card comes over. Its
// top card then plays on like any single card.

#include "engine/solitaire_object.h"

class DRAW_CARD : public SOLITAIRE_OBJECT {
public:
    bool onlyAfterLastDeal = false;
    std::int32_t maxDraws = 1;
    // Play state: cards drawn since the pile was last cleared.
    std::int32_t drawsMade = 0;

    DRAW_CARD();

    void CopySettings(const SOLITAIRE_OBJECT *other) override;
    char Kind() const override { return KIND_DRAW_CARD; }
    int MovableCount(char toKind) const override;
    void WriteSettings(BINARY_FILE &file) const override;
    bool ReadSettings(SIZED_INT_BINARY_FILE &file, int version) override;
    void ClearCards() override;
    bool IsDrawTarget() const override { return true; }
    // Lets the player pick a card of the source and takes it; false when no draw is left, no
    // card was picked, or the pick named an empty cell.
    bool DrawFrom(SOLITAIRE_OBJECT *source) override;
    void RestoreUndoState(const UNDO_STATE *state) override;
    std::unique_ptr<UNDO_STATE> SaveUndoState() const override;
};
