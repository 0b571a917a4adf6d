/*
 * Decides whether one card may follow another by rank and suit, and turns such a rule into text
 * and into file fields. A pair passes only when both its rank test and its suit test pass; runs
 * and sequences are checked by applying that pair test from the bottom card up. Relation numbers
 * outside the known ones are kept as read and restrict nothing. Write and Read must keep the same
 * field order.
 */
#include "engine/build_rule.h"

#include "engine/binary_file.h"

const SUIT_COLOR SuitColors[MAX_SUITS] = {COLOR_BLACK, COLOR_RED, COLOR_BLACK, COLOR_RED, COLOR_MOONS};

static SUIT_COLOR ColorOf(int suit)
{
    return suit >= 0 && suit < MAX_SUITS ? SuitColors[suit] : COLOR_NONE;
}

bool SameColor(int suitA, int suitB)
{
    SUIT_COLOR a = ColorOf(suitA);
    // Without the COLOR_NONE test, two suits outside the table would count as equal in colour.
    return a != COLOR_NONE && a == ColorOf(suitB);
}

namespace {

// The rank that follows base going up or down by the interval; the arithmetic is done in 64
// bits so that any interval a file may hold is safe.
bool FollowsUp(std::int64_t base, std::int64_t next, std::int64_t interval, bool circular)
{
    std::int64_t n = base + interval;
    // The wrap is applied once, so a sum more than RANK_COUNT past the King stays out of range.
    if (circular && n > RANK_KING)
        n -= RANK_COUNT;
    return next == n;
}

bool FollowsDown(std::int64_t base, std::int64_t next, std::int64_t interval, bool circular)
{
    std::int64_t n = base - interval;
    if (circular && n < RANK_ACE)
        n += RANK_COUNT;
    return next == n;
}

} // namespace

bool BUILD_RANKSUIT::RankMatches(const CARD &base, const CARD &next) const
{
    switch (rankRelation) {
    case BUILD_UP:
        return FollowsUp(base.rank, next.rank, interval, circular);
    case BUILD_DOWN:
        return FollowsDown(base.rank, next.rank, interval, circular);
    case BUILD_ADJACENT:
        // With interval 2, a 7 takes a 9 or a 5, but no 8 or 6.
        return FollowsUp(base.rank, next.rank, interval, circular) ||
               FollowsDown(base.rank, next.rank, interval, circular);
    case BUILD_SAME_RANK:
        return next.rank == base.rank;
    case BUILD_SMALLER_RANK:
        return next.rank < base.rank;
    case BUILD_LARGER_RANK:
        return next.rank > base.rank;
    default:
        return true;
    }
}

bool BUILD_RANKSUIT::SuitMatches(const CARD &base, const CARD &next) const
{
    switch (suitRelation) {
    case BUILD_SAME_SUIT:
        return next.suit == base.suit;
    case BUILD_ALTERNATING_COLOR:
        // Suit 4 has a colour of its own, so it alternates with suits 0 to 3 but not with itself.
        return !SameColor(base.suit, next.suit);
    case BUILD_SAME_COLOR:
        return SameColor(base.suit, next.suit);
    case BUILD_OTHER_SUIT:
        return next.suit != base.suit;
    default:
        return true;
    }
}

bool BUILD_RANKSUIT::MatchesRun(const CARD &base, const CARD_LIST &run) const
{
    const CARD *below = &base;
    // The front is the top, hence the reverse walk: going down onto an 8, the run {6, 7} tests 7
    // on 8, then 6 on 7. An empty run passes.
    for (auto it = run.rbegin(); it != run.rend(); ++it) {
        if (!Matches(*below, *it))
            return false;
        below = &*it;
    }
    return true;
}

bool BUILD_RANKSUIT::IsSequence(const CARD_LIST &cards) const
{
    // With no card or one card the loop never starts, and the answer is true.
    for (int i = cards.Count() - 2; i >= 0; --i)
        if (!Matches(cards[i + 1], cards[i]))
            return false;
    return true;
}

bool BUILD_RANKSUIT::IsStartCard(const CARD &card) const
{
    if (rankRelation == BUILD_UP)
        return card.rank == RANK_ACE;
    if (rankRelation == BUILD_DOWN)
        return card.rank == RANK_KING;
    return true;
}

void BUILD_RANKSUIT::Describe(std::string &out) const
{
    out = rankRelation < RANK_RELATION_COUNT ? RankRelationNames[rankRelation] : "ANY RANK (unknown)";
    out += ", ";
    out += suitRelation < SUIT_RELATION_COUNT ? SuitRelationNames[suitRelation] : "ANY SUIT (unknown)";
    if (circular)
        out += " (circular)";
    // Interval 2 on an otherwise default rule gives "UP, Same Suit (interval=2)".
    if (interval != 1)
        out += " (interval=" + std::to_string(interval) + ")";
}

void BUILD_RANKSUIT::Write(BINARY_FILE &file) const
{
    // The byte is written sign-extended: 255 goes out as -1, and the mask in Read brings back 255.
    file.WriteInt32(static_cast<std::int8_t>(rankRelation));
    file.WriteInt32(interval);
    file.WriteInt32(circular ? 1 : 0);
    file.WriteInt32(static_cast<std::int8_t>(suitRelation));
}

bool BUILD_RANKSUIT::Read(SIZED_INT_BINARY_FILE &file)
{
    int rank, step, suitRel;
    file.ReadInt(rank);
    file.ReadInt(step);
    file.ReadBool(circular);
    bool ok = file.ReadInt(suitRel);
    rankRelation = static_cast<std::uint8_t>(rank & 0xFF);
    interval = step;
    suitRelation = static_cast<std::uint8_t>(suitRel & 0xFF);
    return ok;
}
