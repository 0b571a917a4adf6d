#pragma once
// The pile a stock turns its cards onto; its top card may be played away.

#include "engine/solitaire_object.h"

class WASTE : public SOLITAIRE_OBJECT {
public:
    bool topCardAvailable = true;

    WASTE();

    void CopySettings(const SOLITAIRE_OBJECT *other) override;
    char Kind() const override { return KIND_WASTE; }
    int MovableCount(char toKind) const override;
    // Whatever it is offered: which piles may give to a waste is the game's rule, not the waste's.
    bool CanAccept(const CARD_LIST &given, const PILE_LIST &objects) const override;
    void WriteSettings(BINARY_FILE &file) const override;
    bool ReadSettings(SIZED_INT_BINARY_FILE &file, int version) override;
};
