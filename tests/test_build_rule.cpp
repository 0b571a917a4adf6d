/*
 * Checks the rules that say which card may be laid on which. Matches judges a pair of cards,
 * MatchesRun and IsSequence judge lists whose front is the top card, and IsStartCard, Describe,
 * Write and Read work from the same rule. Relation values that no enum name has are fed in as
 * well, because a rule can come from a file.
 */
#include <gtest/gtest.h>

#include "byte_builder.h"
#include "engine/build_rule.h"

namespace {
CARD C(int rank, int suit)
{
    return CARD{rank, suit, true, false};
}
// Takes the relations as plain ints so that a test can pass values outside the enums, such as 99.
// They are narrowed to one byte, so anything above 255 would silently lose its high bits.
BUILD_RANKSUIT Rule(int rank, int interval, bool circular, int suit)
{
    BUILD_RANKSUIT r;
    r.rankRelation = static_cast<std::uint8_t>(rank);
    r.interval = interval;
    r.circular = circular;
    r.suitRelation = static_cast<std::uint8_t>(suit);
    return r;
}
} // namespace

TEST(BuildRule, Follows)
{
    const BUILD_RANKSUIT deflt;
    // The rows with interval 14 pin down that the circular wrap is not a modulo. Counting the Ace
    // as 0, Ace + 14 - 13 = 1 is the Two and matches. King + 14 - 13 = 13 is still past the King,
    // so the Ace is refused, though 26 modulo 13 would give 0.
    struct CASE {
        BUILD_RANKSUIT rule;
        // base is the card already lying there and next the one put on it, so swapping them turns
        // an up rule into a down rule. Moons act as a colour of their own: they alternate with red
        // and with black but not with each other.
        CARD base, next;
        bool follows;
        const char *why;
    } cases[] = {
        {deflt, C(RANK_ACE, SUIT_SPADES), C(RANK_2, SUIT_SPADES), true, "default: up by one"},
        {deflt, C(RANK_ACE, SUIT_SPADES), C(RANK_3, SUIT_SPADES), false, "default: not by two"},
        {deflt, C(RANK_ACE, SUIT_SPADES), C(RANK_2, SUIT_HEARTS), false, "default: same suit"},
        {deflt, C(RANK_KING, SUIT_SPADES), C(RANK_ACE, SUIT_SPADES), false, "default: nothing on a King"},
        {Rule(BUILD_UP, 1, true, BUILD_ANY_SUIT), C(RANK_KING, 0), C(RANK_ACE, 1), true, "up circular"},
        {Rule(BUILD_DOWN, 1, true, BUILD_ANY_SUIT), C(RANK_ACE, 0), C(RANK_KING, 1), true, "down circular"},
        {Rule(BUILD_DOWN, 1, false, BUILD_ANY_SUIT), C(RANK_ACE, 0), C(RANK_KING, 1), false, "down flat"},
        {Rule(BUILD_UP, 2, true, BUILD_ANY_SUIT), C(RANK_QUEEN, 0), C(RANK_ACE, 0), true, "up 2 wraps Q->A"},
        {Rule(BUILD_UP, 2, true, BUILD_ANY_SUIT), C(RANK_KING, 0), C(RANK_2, 0), true, "up 2 wraps K->2"},
        {Rule(BUILD_UP, 14, true, BUILD_ANY_SUIT), C(RANK_ACE, 0), C(RANK_2, 0), true, "up 14 from Ace"},
        {Rule(BUILD_UP, 14, true, BUILD_ANY_SUIT), C(RANK_KING, 0), C(RANK_ACE, 0), false, "13 off once only"},
        {Rule(BUILD_ADJACENT, 1, false, BUILD_ANY_SUIT), C(RANK_7, 0), C(RANK_6, 0), true, "adjacent down"},
        {Rule(BUILD_ADJACENT, 1, false, BUILD_ANY_SUIT), C(RANK_7, 0), C(RANK_8, 0), true, "adjacent up"},
        {Rule(BUILD_ADJACENT, 1, false, BUILD_ANY_SUIT), C(RANK_ACE, 0), C(RANK_KING, 0), false, "adjacent flat"},
        {Rule(BUILD_SAME_RANK, 1, false, BUILD_ANY_SUIT), C(RANK_5, 0), C(RANK_5, 3), true, "same rank"},
        {Rule(BUILD_SMALLER_RANK, 1, false, BUILD_ANY_SUIT), C(RANK_9, 0), C(RANK_2, 0), true, "smaller"},
        {Rule(BUILD_SMALLER_RANK, 1, false, BUILD_ANY_SUIT), C(RANK_9, 0), C(RANK_9, 0), false, "not equal"},
        {Rule(BUILD_LARGER_RANK, 1, false, BUILD_ANY_SUIT), C(RANK_9, 0), C(RANK_10, 0), true, "larger"},
        {Rule(BUILD_ANY_RANK, 1, false, BUILD_ANY_SUIT), C(RANK_9, 0), C(RANK_ACE, 2), true, "anything"},
        {Rule(BUILD_DOWN, 1, false, BUILD_ALTERNATING_COLOR), C(RANK_6, SUIT_SPADES), C(RANK_5, SUIT_HEARTS), true, "alt"},
        {Rule(BUILD_DOWN, 1, false, BUILD_ALTERNATING_COLOR), C(RANK_6, SUIT_DIAMONDS), C(RANK_5, SUIT_HEARTS), false, "alt red on red"},
        {Rule(BUILD_ANY_RANK, 1, false, BUILD_ALTERNATING_COLOR), C(RANK_6, SUIT_SPADES), C(RANK_5, SUIT_MOONS), true, "moons on black"},
        {Rule(BUILD_ANY_RANK, 1, false, BUILD_ALTERNATING_COLOR), C(RANK_6, SUIT_HEARTS), C(RANK_5, SUIT_MOONS), true, "moons on red"},
        {Rule(BUILD_ANY_RANK, 1, false, BUILD_ALTERNATING_COLOR), C(RANK_6, SUIT_MOONS), C(RANK_5, SUIT_MOONS), false, "moons on moons"},
        {Rule(BUILD_ANY_RANK, 1, false, BUILD_SAME_COLOR), C(RANK_6, SUIT_MOONS), C(RANK_5, SUIT_MOONS), true, "same colour moons"},
        {Rule(BUILD_ANY_RANK, 1, false, BUILD_SAME_COLOR), C(RANK_6, SUIT_SPADES), C(RANK_5, SUIT_MOONS), false, "moons not black"},
        {Rule(BUILD_ANY_RANK, 1, false, BUILD_SAME_COLOR), C(RANK_6, SUIT_SPADES), C(RANK_5, SUIT_CLUBS), true, "black on black"},
        {Rule(BUILD_ANY_RANK, 1, false, BUILD_OTHER_SUIT), C(RANK_6, SUIT_SPADES), C(RANK_5, SUIT_SPADES), false, "other suit"},
        {Rule(BUILD_ANY_RANK, 1, false, BUILD_OTHER_SUIT), C(RANK_6, SUIT_SPADES), C(RANK_5, SUIT_CLUBS), true, "other suit ok"},
        // relation values only a damaged file holds pass every pair
        {Rule(99, 1, false, 77), C(RANK_6, SUIT_SPADES), C(RANK_2, SUIT_HEARTS), true, "unknown relations"},
        // intervals a file may hold do not overflow
        {Rule(BUILD_UP, 0x7FFFFFFF, true, BUILD_ANY_SUIT), C(RANK_KING, 0), C(RANK_2, 0), false, "huge up"},
        {Rule(BUILD_DOWN, -0x7FFFFFFF - 1, true, BUILD_ANY_SUIT), C(RANK_KING, 0), C(RANK_2, 0), false, "huge down"},
    };
    // The two huge intervals sit at the ends of the int range: a King plus 0x7FFFFFFF, or minus
    // the lowest int, does not fit in an int. The lowest value is spelled -0x7FFFFFFF - 1 because
    // 0x80000000 alone is an unsigned literal.
    for (const CASE &c : cases)
        EXPECT_EQ(c.rule.Matches(c.base, c.next), c.follows) << c.why;
}

TEST(BuildRule, RunsAndSequences)
{
    BUILD_RANKSUIT downSame = Rule(BUILD_DOWN, 1, false, BUILD_SAME_SUIT);
    CARD_LIST empty;
    // No card may follow an Ace under a flat down rule, yet an empty run is accepted on it.
    EXPECT_TRUE(downSame.MatchesRun(C(RANK_ACE, 0), empty));
    EXPECT_TRUE(downSame.IsSequence(empty));

    CARD_LIST one{C(RANK_9, SUIT_SPADES)};
    EXPECT_TRUE(downSame.MatchesRun(C(RANK_10, SUIT_SPADES), one));
    EXPECT_FALSE(downSame.MatchesRun(C(RANK_10, SUIT_HEARTS), one));

    // front = top: 3, 4, 5 lies as 5 at the bottom, then 4, then 3 on top
    CARD_LIST ordered{C(RANK_3, SUIT_SPADES), C(RANK_4, SUIT_SPADES), C(RANK_5, SUIT_SPADES)};
    CARD_LIST reversed{C(RANK_5, SUIT_SPADES), C(RANK_4, SUIT_SPADES), C(RANK_3, SUIT_SPADES)};
    EXPECT_TRUE(downSame.IsSequence(ordered));
    EXPECT_FALSE(downSame.IsSequence(reversed));
    // The run meets the Six with its bottom card, the Five; if its top card, the Three, were
    // compared, this would fail.
    EXPECT_TRUE(downSame.MatchesRun(C(RANK_6, SUIT_SPADES), ordered));
    EXPECT_FALSE(downSame.MatchesRun(C(RANK_7, SUIT_SPADES), ordered));
}

TEST(BuildRule, StartCards)
{
    // Neither the interval of 3 nor the circular flag moves the start away from the Ace.
    EXPECT_TRUE(Rule(BUILD_UP, 3, true, 0).IsStartCard(C(RANK_ACE, 2)));
    EXPECT_FALSE(Rule(BUILD_UP, 1, false, 0).IsStartCard(C(RANK_2, 2)));
    EXPECT_TRUE(Rule(BUILD_DOWN, 1, false, 0).IsStartCard(C(RANK_KING, 1)));
    EXPECT_FALSE(Rule(BUILD_DOWN, 1, false, 0).IsStartCard(C(RANK_QUEEN, 1)));
    EXPECT_TRUE(Rule(BUILD_ADJACENT, 1, false, 0).IsStartCard(C(RANK_7, 1)));
}

TEST(BuildRule, Describe)
{
    EXPECT_EQ(BUILD_RANKSUIT().Describe(), "UP, Same Suit");
    EXPECT_EQ(Rule(BUILD_DOWN, 2, true, BUILD_ALTERNATING_COLOR).Describe(),
              "DOWN, Alternating Color (circular) (interval=2)");
    EXPECT_EQ(Rule(BUILD_SMALLER_RANK, 1, false, BUILD_ANY_SUIT).Describe(), "SMALLER RANK, ANY SUIT");
    // a damaged file's relations still give a text
    EXPECT_FALSE(Rule(200, 1, false, 200).Describe().empty());
}

TEST(BuildRule, RecordAtBothWidths)
{
    BUILD_RANKSUIT rule = Rule(BUILD_ADJACENT, 3, true, BUILD_OTHER_SUIT);
    BINARY_FILE out;
    rule.Write(out);
    // The literal numbers pin the stored values: the first 3 is BUILD_ADJACENT and the 4 is
    // BUILD_OTHER_SUIT, while the second 3 is the interval. Renumbering the enums would change the
    // file format, which a round trip by names would not notice.
    EXPECT_EQ(out.Written(), BYTES().i32(3).i32(3).i32(1).i32(4).str());

    for (int width : {2, 4}) {
        SIZED_INT_BINARY_FILE in;
        BYTES().iw(width, BUILD_ADJACENT).iw(width, 3).iw(width, 1).iw(width, BUILD_OTHER_SUIT).OpenIn(in, width);
        BUILD_RANKSUIT read;
        EXPECT_TRUE(read.Read(in));
        EXPECT_EQ(read, rule) << width;
        EXPECT_EQ(in.Remaining(), 0u);
    }
    // the relations are the low byte of what is stored
    SIZED_INT_BINARY_FILE in;
    // 0x102 keeps 0x02, BUILD_DOWN, and 0x203 keeps 0x03, BUILD_SAME_COLOR.
    BYTES().i32(0x102).i32(1).i32(0).i32(0x203).OpenIn(in);
    BUILD_RANKSUIT read;
    read.Read(in);
    EXPECT_EQ(read.rankRelation, BUILD_DOWN);
    EXPECT_EQ(read.suitRelation, BUILD_SAME_COLOR);
}
