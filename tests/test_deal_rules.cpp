/*
 * Runs small lists of deal rules over decks written out by hand and compares the pile, the rest of
 * the deck and the stored bytes with fixed results. Deal(deck, pile) takes cards from the front of
 * the deck and lays them at the front of the pile; the front of a CARD_LIST is the top card. The
 * kingsToBottom step comes after the rules and works on the whole pile. The later tests cover the
 * rule texts, editing the list, and Read and Write, with records for several file versions built
 * by BYTES.
 */
#include <gtest/gtest.h>

#include "byte_builder.h"
#include "engine/deal_rules.h"
#include "platform/picker.h"

namespace {
CARD C(int rank, int suit, bool up = false)
{
    return CARD{rank, suit, up, false};
}
DEAL_OBJECT Up(int n)
{
    return DEAL_OBJECT(n, ANY_CARD, DEAL_CARDS_UP);
}
DEAL_OBJECT Down(int n)
{
    return DEAL_OBJECT(n, ANY_CARD, DEAL_CARDS_DOWN);
}
DEAL_OBJECT Specific(int n, int rank, int suit)
{
    return DEAL_OBJECT(n, CARD{rank, suit, false, false}, DEAL_SPECIFIC_CARD);
}
// The ranks of the cards, top first, with a '+' after a face-up card.
std::string Ranks(const CARD_LIST &cards)
{
    std::string s;
    for (const CARD &c : cards)
        s += std::string(RankName(c.rank)) + (c.faceUp ? "+ " : " ");
    return s;
}
// Card i gets rank i % 13 and suit (i / 13) % 4, so ranks run Ace to King from the top. Card 14 is
// a Two of suit 1, and after 52 cards the same sequence starts again.
CARD_LIST Numbered(int n)
{
    CARD_LIST deck;
    for (int i = 0; i < n; ++i)
        deck.push_back(C(i % 13, (i / 13) % 4));
    return deck;
}
} // namespace

TEST(DealRules, CardsArriveOneAtATimeOnTop)
{
    DEAL_LIST rules;
    rules.items = {Down(3), Up(1)};
    CARD_LIST deck = Numbered(10), pile;
    rules.Deal(deck, pile);
    // Down(3) lays the Ace, 2 and 3 one over the other and Up(1) puts the 4 on them, so the pile
    // shows the deck's order reversed.
    EXPECT_EQ(Ranks(pile), "4+ 3 2 Ace ");
    EXPECT_EQ(deck.Count(), 6);
    EXPECT_EQ(deck.front().rank, RANK_5);
}

TEST(DealRules, AShortDeckEndsThePilesDealAndSkipsTheKingsStep)
{
    DEAL_LIST rules;
    rules.items = {Down(3), Up(3), Up(5)};
    rules.kingsToBottom = true;
    // The rules ask for 11 cards and the deck has five: King, 2 and 3 go face down, 4 and 5 face
    // up, and Up(3) runs out before its third card.
    CARD_LIST deck{C(RANK_KING, 0), C(RANK_2, 0), C(RANK_3, 0), C(RANK_4, 0), C(RANK_5, 0)}, pile;
    rules.Deal(deck, pile);
    EXPECT_EQ(Ranks(pile), "5+ 4+ 3 2 King "); // the King stays where it was dealt
    EXPECT_TRUE(deck.empty());

    CARD_LIST empty, pile2;
    rules.Deal(empty, pile2);
    EXPECT_TRUE(pile2.empty());
}

TEST(DealRules, SpecificCardsTakeMatchesFromTheTopAndLeaveTheRest)
{
    // two decks' worth of Aces: 0, 13, 26, 39, 52, 65, 78, 91 are Aces
    CARD_LIST deck = Numbered(104), pile;
    DEAL_LIST rules;
    rules.items = {Specific(4, RANK_ACE, SUIT_ANY)};
    // The Aces at places 0, 13, 26 and 39 are laid down in that order, so the pile shows suits 3,
    // 2, 1, 0 from the top.
    rules.Deal(deck, pile);
    ASSERT_EQ(pile.Count(), 4);
    for (const CARD &c : pile) {
        EXPECT_EQ(c.rank, RANK_ACE);
        EXPECT_TRUE(c.faceUp);
    }
    EXPECT_EQ(pile.front().suit, 3); // the one found deepest lies on top
    EXPECT_EQ(deck.Count(), 100);
    EXPECT_EQ(deck[0].rank, RANK_2); // the others keep their order and place
    // Cards 1 to 12 moved up to places 0 to 11. Card 13 was an Ace and is gone, so card 14, a Two,
    // comes next.
    EXPECT_EQ(deck[12].rank, RANK_2);

    rules.items = {Specific(10, RANK_ACE, SUIT_ANY), Down(1)};
    rules.Deal(deck, pile);
    EXPECT_EQ(pile.Count(), 4 + 4 + 1); // all the Aces there are, and the next rule still runs
    // Cards dealt by a specific rule arrive face up, so a face-down top card shows that Down(1)
    // ran last.
    EXPECT_FALSE(pile.front().faceUp);
}

TEST(DealRules, SpecificCardOnNothingToTakeStillRunsTheNextRules)
{
    CARD_LIST deck{C(RANK_2, 0), C(RANK_3, 0)}, pile;
    DEAL_LIST rules;
    // A pattern without a match takes nothing and leaves the deck alone. Unlike a deck that runs
    // short, it does not end the deal, so Up(1) still gets the 2.
    rules.items = {Specific(2, RANK_QUEEN, SUIT_HEARTS), Up(1)};
    rules.Deal(deck, pile);
    EXPECT_EQ(Ranks(pile), "2+ ");

    CARD_LIST none, pile2;
    // A pattern that fits every card, a zero count, a negative count and an action of 77 must each
    // leave the pile empty here.
    rules.items = {Specific(1, RANK_ANY, SUIT_ANY), Up(0), Down(-4), DEAL_OBJECT(3, ANY_CARD, 77)};
    rules.Deal(none, pile2);
    EXPECT_TRUE(pile2.empty());
}

TEST(DealRules, KingsToBottom)
{
    struct CASE {
        CARD_LIST before;
        std::string after;
    } cases[] = {
        {{C(RANK_ACE, 0), C(RANK_KING, SUIT_HEARTS), C(RANK_5, 0), C(RANK_KING, SUIT_SPADES), C(RANK_7, 0)},
         "Ace 5 7 King King "},
        {{C(RANK_KING, 0)}, "King "},
        {{C(RANK_KING, 0), C(RANK_2, 0)}, "2 King "},
    };
    for (CASE &c : cases) {
        DEAL_LIST rules;
        rules.kingsToBottom = true;
        // With no rules in the list an empty deck cannot run short, so the Kings' step still runs.
        // That makes it the one thing that can change the pile.
        CARD_LIST empty;
        CARD_LIST pile = c.before;
        rules.Deal(empty, pile); // the cards already in the pile take part
        EXPECT_EQ(Ranks(pile), c.after);
    }
    // the King nearest the top ends at the very bottom
    DEAL_LIST rules;
    rules.kingsToBottom = true;
    CARD_LIST empty;
    CARD_LIST pile{C(RANK_ACE, 0), C(RANK_KING, SUIT_HEARTS), C(RANK_5, 0), C(RANK_KING, SUIT_SPADES), C(RANK_7, 0)};
    rules.Deal(empty, pile);
    // The ranks read King King in either order. Only the suits show that the two Kings have
    // changed places.
    EXPECT_EQ(pile[3].suit, SUIT_SPADES);
    EXPECT_EQ(pile[4].suit, SUIT_HEARTS);
}

TEST(DealRules, Describe)
{
    // Up and down rules write their count in each case, even 0. A specific card gets a count in
    // front for 2, but not for 1 or -5.
    struct CASE {
        DEAL_OBJECT rule;
        const char *text;
    } cases[] = {
        {Up(1), "1 cards up"},
        {Up(0), "0 cards up"},
        {Down(9), "9 cards down"},
        {Specific(2, RANK_ANY, SUIT_HEARTS), "2 of any rank of Hearts"},
        {Specific(1, RANK_ACE, SUIT_ANY), "Ace of any suit"},
        {Specific(-5, RANK_KING, SUIT_CLUBS), "King of Clubs"},
    };
    for (const CASE &c : cases)
        EXPECT_EQ(c.rule.Describe(), c.text);
    EXPECT_FALSE(DEAL_OBJECT(3, ANY_CARD, 200).Describe().empty());
}

TEST(DealRules, ListEditing)
{
    DEAL_LIST rules;
    rules.InsertAt(Up(1), 0);
    rules.InsertAt(Up(2), 5);  // past the end: last
    rules.InsertAt(Up(0), -1); // first
    // The list grows as 1, then 1 2, then 0 1 2, and place 1 now puts the 9 between 0 and 1.
    rules.InsertAt(Up(9), 1);
    LIST_PICKER box;
    rules.FillListBox(box);
    EXPECT_EQ(box.items, (std::vector<std::string>{"0 cards up", "9 cards up", "1 cards up", "2 cards up"}));

    rules.DeleteAt(4); // the list's size: nothing
    EXPECT_EQ(rules.Count(), 4);
    rules.DeleteAt(-3); // the first
    rules.DeleteAt(2);  // the last
    // The box still holds four rows from the first fill. Two rows afterwards show that FillListBox
    // replaces them.
    rules.FillListBox(box);
    EXPECT_EQ(box.items, (std::vector<std::string>{"9 cards up", "1 cards up"}));

    rules.kingsToBottom = true;
    // Clear removes the rules but leaves the Kings setting as it was.
    rules.Clear();
    EXPECT_EQ(rules.Count(), 0);
    EXPECT_TRUE(rules.kingsToBottom);
    rules.DeleteAt(0); // empty: nothing
}

TEST(DealRules, RecordRoundTripAndVersions)
{
    DEAL_LIST rules;
    rules.items = {Down(9), Up(1), Specific(4, RANK_ACE, SUIT_ANY)};
    rules.kingsToBottom = true;
    BINARY_FILE out;
    rules.Write(out);
    // The rule count comes first, then count, action, rank and suit for each rule, with -1 for
    // any, and last one byte for the Kings: 4 + 3 * 16 + 1 = 53 bytes.
    EXPECT_EQ(out.Written(), BYTES()
                                 .i32(3)
                                 .i32(9).i32(DEAL_CARDS_DOWN).i32(-1).i32(-1)
                                 .i32(1).i32(DEAL_CARDS_UP).i32(-1).i32(-1)
                                 .i32(4).i32(DEAL_SPECIFIC_CARD).i32(0).i32(-1)
                                 .u8(1)
                                 .str());

    SIZED_INT_BINARY_FILE in;
    Reopen(out, in);
    DEAL_LIST back;
    // A rule is already there, so a Read that appended would leave four rules and fail the
    // comparison.
    back.items = {Up(5)};
    EXPECT_TRUE(back.Read(in, 23));
    EXPECT_EQ(back, rules);
    EXPECT_EQ(in.Remaining(), 0u);

    // version 17 has no kings byte
    BYTES v17;
    // The 1234 stands for whatever follows the record. A Read that looked for a Kings byte in
    // version 17 would eat into it, and fewer than 4 bytes would remain.
    v17.i32(1).i32(2).i32(DEAL_CARDS_UP).i32(-1).i32(-1).i32(1234);
    v17.OpenIn(in);
    EXPECT_TRUE(back.Read(in, 17));
    EXPECT_EQ(back.Count(), 1);
    // The read before left this true, so Read has to set it to false itself when the record has no
    // such byte.
    EXPECT_FALSE(back.kingsToBottom);
    EXPECT_EQ(in.Remaining(), 4u);

    // narrow files keep count and action at 4 bytes, the pattern at 2
    BYTES narrow;
    narrow.i32(1).i32(3).i32(DEAL_SPECIFIC_CARD).i16(RANK_QUEEN).i16(-1).u8(0);
    narrow.OpenIn(in, 2);
    EXPECT_TRUE(back.Read(in, 18));
    ASSERT_EQ(back.Count(), 1);
    EXPECT_EQ(back.items[0], Specific(3, RANK_QUEEN, SUIT_ANY));
    EXPECT_FALSE(back.items[0].card.faceUp);
}

TEST(DealRules, DamagedRecordsFailWithoutAllocating)
{
    struct CASE {
        BYTES bytes;
        const char *why;
    } cases[] = {
        {BYTES().i32(0x7FFFFFFF).i32(1), "a count no file can hold"},
        {BYTES().i32(2).i32(1).i32(0).i32(-1).i32(-1), "one rule short"},
        {BYTES().i32(1).i32(1).i32(0).i32(-1), "cut inside a rule"},
        {BYTES().i32(1), "nothing after the count"},
        {BYTES().i16(1), "cut inside the count"},
    };
    for (CASE &c : cases) {
        SIZED_INT_BINARY_FILE in;
        c.bytes.OpenIn(in);
        DEAL_LIST rules;
        // The rule put in beforehand shows that a failed Read also drops what the list held.
        rules.items = {Up(1)};
        EXPECT_FALSE(rules.Read(in, 23)) << c.why;
        EXPECT_EQ(rules.Count(), 0) << c.why;
        EXPECT_TRUE(in.Damaged()) << c.why;
    }
    // a negative count reads no rules and is no damage
    SIZED_INT_BINARY_FILE in;
    // The single byte after the count is the Kings byte, which is still read when there are no
    // rules.
    BYTES().i32(-5).u8(0).OpenIn(in);
    DEAL_LIST rules;
    EXPECT_TRUE(rules.Read(in, 23));
    EXPECT_EQ(rules.Count(), 0);
}
