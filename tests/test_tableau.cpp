/*
 * Checks which cards a tableau lets go, which it takes, and how its settings survive being written
 * and read, including records of older versions. The move and accept rules run from tables of
 * cases, each on a fresh tableau, so no flag carries over and unset fields keep their defaults.
 * The storage tests do the opposite: they reuse objects already holding other values, to show that
 * a read replaces them. Card strings list the top card first, capitals meaning face up.
 */
#include <gtest/gtest.h>

#include "byte_builder.h"
#include "game_builder.h"


TEST(Tableau, Defaults)
{
    TABLEAU t;
    EXPECT_EQ(t.Kind(), KIND_TABLEAU);
    EXPECT_EQ(t.KindName(), "Tableau");
    EXPECT_EQ(t.visibleCount, 10);
    EXPECT_EQ(t.grow, GROW_DOWN);
    // The two defaults run in opposite directions, and the MovableCount table relies on it: 5H 6H
    // 7H is a run under the build rule, 7H 6H 5H under the move rule.
    EXPECT_EQ(t.buildSequence.rankRelation, BUILD_DOWN);
    EXPECT_EQ(t.moveSequence.rankRelation, BUILD_UP);
}

TEST(Tableau, MovableCount)
{
    struct CASE {
        const char *cards;
        // These go to moveTopCard, moveWholePile, moveBuildSequence and moveSameAsBuild, in that
        // order. The last decides whether runs are judged by buildSequence or by moveSequence.
        bool top, whole, build, sameAsBuild;
        int movable;
        const char *why;
    } cases[] = {
        {"", false, false, true, true, 0, "empty"},
        {"5H 6H 7H 9H", false, false, true, true, 3, "a descending same-suit run"},
        {"5H 6S 7H", false, false, true, true, 1, "suits break the run"},
        {"5h 6H 7H", false, false, true, true, 3, "a face-down top card still counts"},
        {"5H 6h 7H", false, false, true, true, 1, "a face-down card ends the run"},
        {"5H 6H 7H", false, false, false, true, 0, "nothing may move"},
        {"5H 6H 7H", true, false, false, true, 1, "the top card alone"},
        {"5H 9S 2D", false, true, false, true, 3, "the whole pile"},
        {"7H 6H 5H", false, false, true, false, 3, "the move rule (up) when not the build rule"},
        {"5H 6H 7H", false, false, true, false, 1, "the build order is not the move rule"},
    };
    for (const CASE &c : cases) {
        TABLEAU t;
    t.cards = Cards(c.cards);
        t.moveTopCard = c.top;
        t.moveWholePile = c.whole;
        t.moveBuildSequence = c.build;
        t.moveSameAsBuild = c.sameAsBuild;
        EXPECT_EQ(t.MovableCount(KIND_TABLEAU), c.movable) << c.why;
    }
}

TEST(Tableau, CanMoveCount)
{
    TABLEAU t;
    t.cards = Cards("5H 6H");
    EXPECT_TRUE(t.CanMoveCount(2, KIND_TABLEAU));
    // Pile and count stay the same, so this flag alone reverses the first answer. With it set, a
    // tableau target is refused either count, while a foundation may still get a single card.
    t.moveWholePile = true;
    EXPECT_FALSE(t.CanMoveCount(2, KIND_TABLEAU));
    EXPECT_FALSE(t.CanMoveCount(1, KIND_TABLEAU));
    EXPECT_TRUE(t.CanMoveCount(1, KIND_FOUNDATION));
    EXPECT_FALSE(t.CanMoveCount(2, KIND_FOUNDATION));
}

TEST(Tableau, CanAccept)
{
    PILE_LIST none;
    struct CASE {
        // The last card in dropped is the one that lands on the pile. With 4H 5H on 6H, 5H must
        // fit 6H and 4H must fit 5H; on an empty pile, QS KH counts as a King.
        const char *pile, *dropped;
        int emptyRule, emptyRank;
        bool onlyBottom, limit;
        bool accepts;
        const char *why;
    } cases[] = {
        {"6H", "5H", EMPTY_ANY_CARD, RANK_KING, false, false, true, "down in suit"},
        {"6H", "5S", EMPTY_ANY_CARD, RANK_KING, false, false, false, "wrong suit"},
        {"6H", "4H 5H", EMPTY_ANY_CARD, RANK_KING, false, false, true, "a run"},
        {"6H", "3H 5H", EMPTY_ANY_CARD, RANK_KING, false, false, false, "a broken run"},
        {"6H", "3H 5H", EMPTY_ANY_CARD, RANK_KING, true, false, true, "only the lowest card counts"},
        {"6h", "5H", EMPTY_ANY_CARD, RANK_KING, false, false, true, "faces are never tested"},
        {"", "QS KH", EMPTY_CHOSEN_RANK, RANK_KING, false, false, true, "a King on the chosen rank"},
        {"", "KH QS", EMPTY_CHOSEN_RANK, RANK_KING, false, false, false, "a Queen at the bottom"},
        {"", "2D", EMPTY_NO_CARD, RANK_KING, false, false, false, "no card"},
        {"", "2D", EMPTY_ANY_CARD, RANK_KING, false, false, true, "any card"},
        {"", "2D", 3, RANK_KING, false, false, true, "an unknown rule takes anything"},
        {"8H 9H", "7H", EMPTY_ANY_CARD, RANK_KING, false, true, true, "within the limit"},
        {"8H 9H", "6H 7H", EMPTY_ANY_CARD, RANK_KING, false, true, false, "over the limit"},
    };
    for (const CASE &c : cases) {
        TABLEAU t;
    t.cards = Cards(c.pile);
        t.emptySpaceRule = char(c.emptyRule);
        t.emptySpaceRank = c.emptyRank;
        t.onlyCheckBottomCard = c.onlyBottom;
        // sizeLimit stays at its default of 3. Two cards plus 7H make three and fit; two plus 6H
        // 7H make four and are refused, though the run itself is valid.
        t.limitSize = c.limit;
        EXPECT_EQ(t.CanAccept(Cards(c.dropped), none), c.accepts) << c.why;
    }
}

TEST(Tableau, AfterCardsTakenTurnsTheTopCardUp)
{
    TABLEAU t;
    t.cards = Cards("5h 6h");
    t.AfterCardsTaken();
    EXPECT_EQ(Codes(&t), "5H 6h");
    // Nothing is compared here: the check is that the call copes with a pile that has no top card.
    TABLEAU empty;
    empty.AfterCardsTaken();
}

TEST(Tableau, SettingsRoundTrip)
{
    TABLEAU t;
    t.emptySpaceRule = EMPTY_CHOSEN_RANK;
    t.emptySpaceRank = RANK_QUEEN;
    t.buildSequence = BUILD_RANKSUIT{BUILD_UP, 2, true, BUILD_ALTERNATING_COLOR};
    // Must be false here, or the different moveSequence set next would not be stored and the round
    // trip would not cover it.
    t.moveSameAsBuild = false;
    t.moveSequence = BUILD_RANKSUIT{BUILD_ADJACENT, 1, false, BUILD_ANY_SUIT};
    t.moveTopCard = true;
    t.moveWholePile = true;
    t.moveBuildSequence = false;
    t.onlyCheckBottomCard = true;
    t.limitSize = true;
    t.sizeLimit = 5;
    BINARY_FILE out;
    t.WriteSettings(out);
    // Pins the record's size, since a round trip alone would not notice writer and reader gaining
    // or losing a field together.
    EXPECT_EQ(out.Written().size(), 65u);

    SIZED_INT_BINARY_FILE in;
    Reopen(out, in);
    TABLEAU back;
    EXPECT_TRUE(back.ReadSettings(in, 23));
    BINARY_FILE again;
    back.WriteSettings(again);
    EXPECT_EQ(again.Written(), out.Written());
    EXPECT_EQ(in.Remaining(), 0u);

    // with the move rule the same as the build rule, it is neither written nor read
    TABLEAU same;
    // An interval of 4 sets this rule apart from the one back still holds from the first read. The
    // final check therefore passes only if the reader copies the build rule into moveSequence.
    same.buildSequence.interval = 4;
    BINARY_FILE short_;
    same.WriteSettings(short_);
    Reopen(short_, in);
    EXPECT_TRUE(back.ReadSettings(in, 23));
    EXPECT_EQ(back.moveSequence, same.buildSequence);
}

TEST(Tableau, OldFiles)
{
    // version 16 at width 4: old counts first, no size limit at the end
    SIZED_INT_BINARY_FILE in;
    BYTES v16;
    v16.i32(3).i32(1).i32(9)                       // down, up, unused
        .i32(EMPTY_NO_CARD).i32(RANK_ACE)          // empty space
        .i32(BUILD_DOWN).i32(1).i32(0).i32(BUILD_ALTERNATING_COLOR)
        .i32(1)                                    // move same as build
        .i32(0).i32(0).i32(1)                      // top card, whole pile, build sequence
        .i32(1);                                   // only check bottom card
    v16.OpenIn(in, 4);
    TABLEAU t;
    // Version 16 stores no size limit, so these values must give way to false and 3 during the
    // read instead of lingering.
    t.limitSize = true;
    t.sizeLimit = 9;
    EXPECT_TRUE(t.ReadSettings(in, 16));
    EXPECT_EQ(in.Remaining(), 0u);
    // The old counts become deal rules, face-down cards first: 3 down and 1 up give two entries,
    // and the third count, 9, adds none.
    ASSERT_EQ(t.dealList.Count(), 2);
    EXPECT_EQ(t.dealList.items[0], DEAL_OBJECT(3, ANY_CARD, DEAL_CARDS_DOWN));
    EXPECT_EQ(t.dealList.items[1], DEAL_OBJECT(1, ANY_CARD, DEAL_CARDS_UP));
    EXPECT_EQ(t.emptySpaceRule, EMPTY_NO_CARD);
    EXPECT_TRUE(t.onlyCheckBottomCard);
    EXPECT_FALSE(t.limitSize);
    EXPECT_EQ(t.sizeLimit, 3);
    EXPECT_EQ(t.moveSequence, t.buildSequence);

    // version 6 at width 2: no only-check-bottom flag; zero counts give no rules
    BYTES v6;
    // The 0 that ends the second row is the same-as-build flag, so a separate move rule follows
    // it, unlike in the version 16 record above, where the flag is 1.
    v6.i16(0).i16(0).i16(0).i16(EMPTY_ANY_CARD).i16(RANK_KING)
        .i16(BUILD_DOWN).i16(1).i16(0).i16(BUILD_SAME_SUIT).i16(0)
        .i16(BUILD_UP).i16(1).i16(0).i16(BUILD_SAME_SUIT)
        .i16(1).i16(0).i16(0);
    v6.OpenIn(in, 2);
    TABLEAU old;
    old.onlyCheckBottomCard = true;
    EXPECT_TRUE(old.ReadSettings(in, 6));
    EXPECT_EQ(in.Remaining(), 0u);
    EXPECT_EQ(old.dealList.Count(), 0);
    EXPECT_FALSE(old.onlyCheckBottomCard);
    EXPECT_FALSE(old.moveSameAsBuild);
    EXPECT_TRUE(old.moveTopCard);

    // cut short: the read fails
    BYTES cut;
    cut.i32(1).i32(12);
    cut.OpenIn(in, 4);
    // Only the return value is checked; nothing is promised here about the fields of old after a
    // failed read.
    EXPECT_FALSE(old.ReadSettings(in, 22));
}
