#pragma once
// A parking place for single cards; its top card goes only to foundations and tableaus.

#include "engine/solitaire_object.h"

class HOLD : public SOLITAIRE_OBJECT {
public:
    bool limitSize = false;
    std::int32_t sizeLimit = 1;

    HOLD();

    void CopySettings(const SOLITAIRE_OBJECT *other) override;
    char Kind() const override { return KIND_HOLD; }
    int MovableCount(char toKind) const override;
    bool CanAccept(const CARD_LIST &given, const PILE_LIST &objects) const override;
    void WriteSettings(BINARY_FILE &file) const override;
    bool ReadSettings(SIZED_INT_BINARY_FILE &file, int version) override;
};
