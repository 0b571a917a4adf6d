/*
 * Decides which runs may leave or join the pile, with list index 0 as the top card throughout.
 * MovableCount measures the run from the top down, CanAccept tests the dropped cards against the
 * size limit and then the build or empty-space rule, and AfterCardsTaken turns up the card a move
 * uncovers. WriteSettings and ReadSettings must keep the same field order.
 */
#include "engine/tableau.h"

#include "engine/binary_file.h"

TABLEAU::TABLEAU()
{
    visibleCount = 10;
    grow = GROW_DOWN;
}

void TABLEAU::CopySettings(const SOLITAIRE_OBJECT *other)
{
    const auto &o = *static_cast<const TABLEAU *>(other);
    emptySpaceRule = o.emptySpaceRule;
    emptySpaceRank = o.emptySpaceRank;
    buildSequence = o.buildSequence;
    moveSequence = o.moveSequence;
    moveSameAsBuild = o.moveSameAsBuild;
    moveTopCard = o.moveTopCard;
    moveWholePile = o.moveWholePile;
    moveBuildSequence = o.moveBuildSequence;
    onlyCheckBottomCard = o.onlyCheckBottomCard;
    limitSize = o.limitSize;
    sizeLimit = o.sizeLimit;
}

int TABLEAU::MovableCount(char) const
{
    const int n = Count();
    if (n == 0)
        return 0;
    if (moveWholePile)
        return n;
    // moveTopCard counts only when neither whole piles nor runs may move.
    if (!moveBuildSequence)
        return moveTopCard ? 1 : 0;
    const BUILD_RANKSUIT &rule = RunRule();
    // The top card always counts, face up or not. With 5, 6, 7 face up and matching above a
    // face-down 8, i stops at 3.
    int i = 1;
    while (i < n && cards[i].faceUp && rule.Matches(cards[i], cards[i - 1]))
        ++i;
    return i;
}

bool TABLEAU::CanMoveCount(int n, char toKind) const
{
    if (!moveWholePile)
        return true;
    return n == 1 && toKind == KIND_FOUNDATION;
}

bool TABLEAU::CanAccept(const CARD_LIST &given, const PILE_LIST &) const
{
    if (given.empty())
        return false;
    // The sum is widened so it cannot overflow. With sizeLimit 3, two cards plus one fit, two plus
    // two do not.
    if (limitSize && static_cast<long long>(Count()) + given.Count() > sizeLimit)
        return false;
    // The last card given lands directly on the pile, so it is the one that must fit.
    const CARD &lowest = given.back();
    if (IsEmpty())
        return EmptySpaceAccepts(emptySpaceRule, emptySpaceRank, lowest);
    if (onlyCheckBottomCard)
        return buildSequence.Matches(cards.front(), lowest);
    return buildSequence.MatchesRun(cards.front(), given);
}

void TABLEAU::AfterCardsTaken()
{
    // Only the front card may change here: BeginRunUndo may save just one card beneath the run.
    if (!IsEmpty())
        cards.front().faceUp = true;
}

void TABLEAU::WriteSettings(BINARY_FILE &file) const
{
    file.WriteInt32(static_cast<std::int8_t>(emptySpaceRule));
    file.WriteInt32(emptySpaceRank);
    buildSequence.Write(file);
    file.WriteInt32(moveSameAsBuild);
    // The flag goes first because it tells the reader whether a second rule follows.
    if (!moveSameAsBuild)
        moveSequence.Write(file);
    file.WriteInt32(moveTopCard);
    file.WriteInt32(moveWholePile);
    file.WriteInt32(moveBuildSequence);
    file.WriteInt32(onlyCheckBottomCard);
    file.WriteInt32(sizeLimit);
    file.WriteBool(limitSize);
}

void AppendOldDealCounts(DEAL_LIST &deals, int down, int up)
{
    if (down != 0)
        deals.items.emplace_back(down, ANY_CARD, DEAL_CARDS_DOWN);
    if (up != 0)
        deals.items.emplace_back(up, ANY_CARD, DEAL_CARDS_UP);
}

bool TABLEAU::ReadSettings(SIZED_INT_BINARY_FILE &file, int version)
{
    if (version < 17) {
        int down, up, unused;
        file.ReadInt(down);
        file.ReadInt(up);
        // Read only to move past it; otherwise the fields below would be misread.
        file.ReadInt(unused);
        AppendOldDealCounts(dealList, down, up);
    }
    int rule;
    file.ReadInt(rule);
    emptySpaceRule = static_cast<char>(rule & 0xFF);
    file.ReadInt(emptySpaceRank);
    buildSequence.Read(file);
    file.ReadBool(moveSameAsBuild);
    if (moveSameAsBuild)
        moveSequence = buildSequence;
    else
        moveSequence.Read(file);
    file.ReadBool(moveTopCard);
    file.ReadBool(moveWholePile);
    file.ReadBool(moveBuildSequence);
    onlyCheckBottomCard = false;
    if (version >= 7)
        file.ReadBool(onlyCheckBottomCard);
    // Files before version 23 store no limit, so these values stand.
    sizeLimit = 3;
    limitSize = false;
    if (version >= 23) {
        file.ReadInt32(sizeLimit);
        file.ReadByteBool(limitSize);
    }
    return !file.Damaged();
}
