#pragma once
// The pile on which runs are built: dropped cards follow its build rule, runs leave it by its
// move rules, and the card uncovered after a move is turned face up.

#include "engine/build_rule.h"
#include "engine/solitaire_object.h"

class TABLEAU : public SOLITAIRE_OBJECT {
public:
    char emptySpaceRule = EMPTY_ANY_CARD;
    std::int32_t emptySpaceRank = RANK_KING;
    BUILD_RANKSUIT buildSequence{BUILD_DOWN, 1, false, BUILD_SAME_SUIT};
    BUILD_RANKSUIT moveSequence{BUILD_UP, 1, false, BUILD_SAME_SUIT};
    bool moveSameAsBuild = true;
    bool moveTopCard = false;
    bool moveWholePile = false;
    bool moveBuildSequence = true;
    bool onlyCheckBottomCard = false;
    bool limitSize = false;
    std::int32_t sizeLimit = 3;

    TABLEAU();

    void CopySettings(const SOLITAIRE_OBJECT *other) override;
    char Kind() const override { return KIND_TABLEAU; }
    int MovableCount(char toKind) const override;
    bool CanMoveCount(int n, char toKind) const override;
    bool CanAccept(const CARD_LIST &given, const PILE_LIST &objects) const override;
    void WriteSettings(BINARY_FILE &file) const override;
    bool ReadSettings(SIZED_INT_BINARY_FILE &file, int version) override;
    void AfterCardsTaken() override;

    // The rule a run must follow to move.
    const BUILD_RANKSUIT &RunRule() const { return moveSameAsBuild ? buildSequence : moveSequence; }
};

// Files before version 17 hold a kind's deal as old counts: they become deal rules.
void AppendOldDealCounts(DEAL_LIST &deals, int down, int up);
