#pragma once
// A pile dealt at the start whose top card may be played, the next one then turning up; it
// takes single cards only when so set.

#include "engine/solitaire_object.h"

class RESERVE : public SOLITAIRE_OBJECT {
public:
    bool limitSize = false;
    std::int32_t sizeLimit = 1;
    bool canPlayTo = false;

    RESERVE();

    void CopySettings(const SOLITAIRE_OBJECT *other) override;
    char Kind() const override { return KIND_RESERVE; }
    int MovableCount(char toKind) const override;
    bool CanAccept(const CARD_LIST &given, const PILE_LIST &objects) const override;
    void WriteSettings(BINARY_FILE &file) const override;
    bool ReadSettings(SIZED_INT_BINARY_FILE &file, int version) override;
    void AfterCardsTaken() override;
};
