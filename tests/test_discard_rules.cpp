/*
 * Checks a single DISCARD_RULE and the list that holds several. Matches gets the cards newest
 * first and compares their number with the rule's count before the action, sum, card pattern or
 * sequence can make a match. The helpers build one rule for each action, and the tests put these
 * through Matches, Describe, and Write followed by Read. Both widths of stored numbers are
 * covered, as are lists whose count does not fit their data.
 */
#include <gtest/gtest.h>

#include "byte_builder.h"
#include "engine/discard_rules.h"
#include "platform/picker.h"

namespace {
CARD C(int rank, int suit)
{
    return CARD{rank, suit, true, false};
}
// Only the two relations are set. The rest keeps its defaults, which show up as the 1 and 0
// between the relations in the stored record.
BUILD_RANKSUIT Seq(int rank, int suit)
{
    BUILD_RANKSUIT r;
    r.rankRelation = static_cast<std::uint8_t>(rank);
    r.suitRelation = static_cast<std::uint8_t>(suit);
    return r;
}
DISCARD_RULE Sum(int count, int sum)
{
    return DISCARD_RULE(DISCARD_N_ADD_TO_SUM, count, sum, ANY_CARD, BUILD_RANKSUIT(), false);
}
DISCARD_RULE OfCard(int count, CARD card)
{
    return DISCARD_RULE(DISCARD_N_OF_CARD, count, 0, card, BUILD_RANKSUIT(), false);
}
// The last argument is the discard-all flag. It is true here and false in the two helpers above,
// and the record test finds it as the byte 1.
DISCARD_RULE InSequence(int count, CARD card, BUILD_RANKSUIT seq)
{
    return DISCARD_RULE(DISCARD_N_IN_SEQUENCE, count, 0, card, seq, true);
}
} // namespace

TEST(DiscardRules, Matches)
{
    const CARD anyKing{RANK_KING, SUIT_ANY, false, false}, anyAce{RANK_ACE, SUIT_ANY, false, false};
    const BUILD_RANKSUIT smallerSame = Seq(BUILD_SMALLER_RANK, BUILD_SAME_SUIT);
    const BUILD_RANKSUIT downAny = Seq(BUILD_DOWN, BUILD_ANY_SUIT);
    // For sums the Ace counts 1 and the King 13, although RANK_ACE is stored as 0. Queen and Ace
    // make 12 + 1 = 13, King and Ace make 14. In a sequence the front card is the one lying on the
    // next, so 5 before 9 is a smaller card on a larger one.
    struct CASE {
        DISCARD_RULE rule;
        CARD_LIST cards; // front = newest
        bool match;
        const char *why;
    } cases[] = {
        {Sum(2, 13), {C(RANK_QUEEN, 0), C(RANK_ACE, 1)}, true, "Q + A"},
        {Sum(2, 13), {C(RANK_6, 0), C(RANK_7, 1)}, true, "6 + 7"},
        {Sum(2, 13), {C(RANK_KING, 0), C(RANK_ACE, 1)}, false, "K + A"},
        {Sum(2, 13), {C(RANK_KING, 0)}, false, "one card for a pair"},
        {Sum(1, 13), {C(RANK_KING, 0)}, true, "King alone"},
        {OfCard(2, ANY_CARD), {C(RANK_2, 0), C(RANK_9, 3)}, true, "any two"},
        {OfCard(2, ANY_CARD), {C(RANK_2, 0), C(RANK_9, 3), C(RANK_5, 1)}, false, "not three"},
        {OfCard(4, anyKing), {C(RANK_KING, 0), C(RANK_KING, 1), C(RANK_KING, 2), C(RANK_KING, 3)}, true, "4 Kings"},
        {OfCard(4, anyKing), {C(RANK_KING, 0), C(RANK_KING, 1), C(RANK_KING, 2), C(RANK_QUEEN, 3)}, false, "3K+Q"},
        {InSequence(2, ANY_CARD, smallerSame), {C(RANK_5, SUIT_HEARTS), C(RANK_9, SUIT_HEARTS)}, true, "5 on 9"},
        {InSequence(2, ANY_CARD, smallerSame), {C(RANK_9, SUIT_HEARTS), C(RANK_5, SUIT_HEARTS)}, false, "9 on 5"},
        {InSequence(2, ANY_CARD, smallerSame), {C(RANK_5, SUIT_HEARTS), C(RANK_9, SUIT_CLUBS)}, false, "suits"},
        {InSequence(3, anyAce, downAny), {C(RANK_ACE, 0), C(RANK_2, 1), C(RANK_3, 2)}, true, "A 2 3"},
        {InSequence(3, anyAce, downAny), {C(RANK_3, 0), C(RANK_2, 1), C(RANK_ACE, 2)}, false, "3 2 A"},
        {InSequence(0, anyAce, downAny), {}, false, "nothing to discard"},
        {Sum(0, 0), {C(RANK_ACE, 0)}, false, "count 0 never matches cards"},
        {Sum(-1, 1), {C(RANK_ACE, 0)}, false, "negative count"},
        {DISCARD_RULE(9, 1, 1, ANY_CARD, BUILD_RANKSUIT(), false), {C(RANK_ACE, 0)}, false, "unknown action"},
    };
    // The number of cards must equal the count: three cards do not match a rule for two, and a
    // count of 0 does not match even an empty list.
    for (const CASE &c : cases)
        EXPECT_EQ(c.rule.Matches(c.cards), c.match) << c.why;
}

TEST(DiscardRules, Describe)
{
    // The text names only what belongs to the action: SUM here, the card for the second rule, card
    // and sequence for the third.
    EXPECT_EQ(Sum(2, 13).Describe(), "N cards adds To SUM : N=2 SUM=13");
    EXPECT_EQ(OfCard(2, ANY_CARD).Describe(), "N of CARD : N=2 CARD(any rank of any suit)");
    EXPECT_EQ(InSequence(2, ANY_CARD, Seq(BUILD_SMALLER_RANK, BUILD_SAME_SUIT)).Describe(),
              "N in sequence from CARD : N=2 CARD(any rank of any suit) seq=SMALLER RANK, Same Suit");
    EXPECT_FALSE(DISCARD_RULE(9, 1, 1, ANY_CARD, BUILD_RANKSUIT(), false).Describe().empty());
}

TEST(DiscardRules, RecordAtBothWidths)
{
    DISCARD_RULE rule = InSequence(3, CARD{RANK_ACE, SUIT_ANY, false, false}, Seq(BUILD_DOWN, BUILD_ANY_SUIT));
    BINARY_FILE out;
    rule.Write(out);
    // Three numbers of 4 bytes, one flag byte and six more numbers: 12 + 1 + 24 = 37.
    EXPECT_EQ(out.Written().size(), 37u);
    EXPECT_EQ(out.Written(), BYTES()
                                 .i32(DISCARD_N_IN_SEQUENCE).i32(3).i32(0).u8(1)
                                 .i32(RANK_ACE).i32(SUIT_ANY)
                                 .i32(BUILD_DOWN).i32(1).i32(0).i32(BUILD_ANY_SUIT)
                                 .str());
    for (int width : {2, 4}) {
        SIZED_INT_BINARY_FILE in;
        // Action, count and sum take 4 bytes at both widths. The card and the sequence follow the
        // file's width, so at width 2 the record is 12 + 1 + 12 = 25 bytes.
        BYTES()
            .i32(DISCARD_N_IN_SEQUENCE).i32(3).i32(0).u8(1)
            .iw(width, RANK_ACE).iw(width, SUIT_ANY)
            .iw(width, BUILD_DOWN).iw(width, 1).iw(width, 0).iw(width, BUILD_ANY_SUIT)
            .OpenIn(in, width);
        DISCARD_RULE back;
        EXPECT_TRUE(back.Read(in, 23));
        EXPECT_EQ(back, rule) << width;
        EXPECT_EQ(in.Remaining(), 0u);
    }
}

TEST(DiscardRules, ListRoundTripKeepsOrderAndText)
{
    DISCARD_RULE_LIST list;
    list.items = {Sum(2, 13), OfCard(4, CARD{RANK_KING, SUIT_ANY, false, false})};
    BINARY_FILE out;
    list.Write(out);
    SIZED_INT_BINARY_FILE in;
    Reopen(out, in);
    DISCARD_RULE_LIST back;
    // Read must replace this rule, or the lists would differ in length.
    back.items = {Sum(1, 1)};
    EXPECT_TRUE(back.Read(in, 23));
    EXPECT_EQ(back, list);
    LIST_PICKER a, b;
    list.FillListBox(a);
    back.FillListBox(b);
    EXPECT_EQ(a.items, b.items);
    // Two empty boxes would be equal as well, so the number of rows is checked too.
    EXPECT_EQ(a.items.size(), 2u);
}

TEST(DiscardRules, DamagedListsFailWithoutAllocating)
{
    // The first count is far beyond the bytes that follow. The second looks reasonable, but needs
    // 74 bytes where there are 37.
    for (std::int64_t count : {std::int64_t(0x7FFFFFFF), std::int64_t(2)}) {
        SIZED_INT_BINARY_FILE in;
        BYTES bytes;
        bytes.i32(count);
        BINARY_FILE one;
        // Writing a real rule keeps the record itself intact, so the announced count is the one
        // thing wrong with the data.
        Sum(2, 13).Write(one);
        bytes.raw(one.Written()); // one rule where more are announced
        bytes.OpenIn(in);
        DISCARD_RULE_LIST list;
        list.items = {Sum(1, 1)};
        EXPECT_FALSE(list.Read(in, 23)) << count;
        EXPECT_EQ(list.Count(), 0);
    }
    SIZED_INT_BINARY_FILE in;
    // A negative count reads no rules and is no failure, just as for deal rules.
    BYTES().i32(-1).OpenIn(in);
    DISCARD_RULE_LIST list;
    EXPECT_TRUE(list.Read(in, 23));
    EXPECT_EQ(list.Count(), 0);
}
