/*
 * Checks how cards compare, how they are put into words, and how they travel through a binary
 * record. Matching and describing are table-driven, while the record tests write or build bytes,
 * reopen them in a reader with a given integer width, and read cards back. The record holds rank
 * and suit alone, so face-up and selected belong to the card object and play no part in matching.
 */
#include <gtest/gtest.h>

#include "byte_builder.h"
#include "engine/card.h"

namespace {
// The defaults give a face-up, unselected card, so a table row names the flags just where they
// matter.
CARD C(int rank, int suit, bool up = true, bool selected = false)
{
    return CARD{rank, suit, up, selected};
}
} // namespace

TEST(Card, MatchesWithWildcardsOnEitherSide)
{
    // A wildcard stands for rank or suit separately: king of any suit matches the king of clubs,
    // while any spade does not match the two of hearts. The flags differ in the second-last row
    // and must not count.
    struct CASE {
        CARD a, b;
        bool match;
    } cases[] = {
        {ANY_CARD, BLANK_CARD, true},
        {ANY_CARD, C(RANK_7, SUIT_MOONS), true},
        {C(RANK_KING, SUIT_ANY), C(RANK_KING, SUIT_CLUBS), true},
        {C(RANK_KING, SUIT_CLUBS), C(RANK_KING, SUIT_ANY), true},
        {C(RANK_KING, SUIT_HEARTS), C(RANK_KING, SUIT_SPADES), false},
        {C(RANK_ANY, SUIT_SPADES), C(RANK_2, SUIT_SPADES), true},
        {C(RANK_ANY, SUIT_SPADES), C(RANK_2, SUIT_HEARTS), false},
        {C(RANK_ACE, SUIT_SPADES, false, true), C(RANK_ACE, SUIT_SPADES, true, false), true},
        {C(RANK_ACE, SUIT_SPADES), BLANK_CARD, false},
    };
    for (const CASE &c : cases) {
        EXPECT_EQ(c.a.Matches(c.b), c.match) << c.a.Describe(false) << " / " << c.b.Describe(false);
        // Swapping the sides must not change the result, so a wildcard works on the left as well
        // as on the right.
        EXPECT_EQ(c.b.Matches(c.a), c.match) << "symmetric";
    }
}

TEST(Card, Describe)
{
    struct CASE {
        CARD card;
        // When false, a face-down card is named all the same; when true, it must not give away
        // what it is.
        bool respectFaceDown;
        const char *text;
    } cases[] = {
        {C(RANK_QUEEN, SUIT_HEARTS), true, "Queen of Hearts"},
        {C(RANK_QUEEN, SUIT_HEARTS, false), true, "<turned down>"},
        {C(RANK_QUEEN, SUIT_HEARTS, false), false, "Queen of Hearts"},
        {C(RANK_ANY, SUIT_SPADES), false, "any rank of Spades"},
        {C(RANK_ACE, SUIT_ANY), false, "Ace of any suit"},
        {ANY_CARD, false, "any rank of any suit"},
        {BLANK_CARD, true, "<turned down>"},
        {C(RANK_10, SUIT_MOONS), true, "10 of Moons"},
        // values only a damaged file holds: a placeholder, never a read outside the tables
        {C(13, 5), false, "unknown rank of unknown suit"},
        {C(-7, -2), false, "unknown rank of unknown suit"},
    };
    for (const CASE &c : cases)
        EXPECT_EQ(c.card.Describe(c.respectFaceDown), c.text);
}

TEST(Card, RecordRoundTripsAndKeepsTheFlagsOfTheCardReadInto)
{
    BINARY_FILE out;
    C(RANK_ANY, SUIT_DIAMONDS).Write(out);
    C(RANK_KING, SUIT_ANY).Write(out);
    // Two cards with two four-byte integers each make 16 bytes, which leaves no room for the
    // flags.
    EXPECT_EQ(out.Written().size(), 16u);

    SIZED_INT_BINARY_FILE in;
    Reopen(out, in);
    // The two cards start with opposite flags, so a Read that set or cleared them would fail on
    // one of them.
    CARD a = C(RANK_2, SUIT_CLUBS, true, true), b = C(RANK_2, SUIT_CLUBS, false, false);
    EXPECT_TRUE(a.Read(in));
    EXPECT_TRUE(b.Read(in));
    EXPECT_EQ(a.rank, RANK_ANY);
    EXPECT_EQ(a.suit, SUIT_DIAMONDS);
    EXPECT_TRUE(a.faceUp && a.selected);
    EXPECT_EQ(b.rank, RANK_KING);
    EXPECT_EQ(b.suit, SUIT_ANY);
    EXPECT_FALSE(b.faceUp || b.selected);
}

TEST(Card, NarrowRecordSignExtends)
{
    SIZED_INT_BINARY_FILE in;
    // The suit is the two bytes FF FF. Read as a signed 16-bit value that is -1, the wildcard;
    // without sign extension it would become 65535.
    BYTES().i16(RANK_JACK).u8(0xFF).u8(0xFF).OpenIn(in, 2);
    CARD c = BLANK_CARD;
    EXPECT_TRUE(c.Read(in));
    EXPECT_EQ(c.rank, RANK_JACK);
    EXPECT_EQ(c.suit, SUIT_ANY);
}
