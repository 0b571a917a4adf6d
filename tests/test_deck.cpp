/*
 * Builds decks through their setters, by shuffling and from stored records, and checks what comes
 * out. The stored number of decks may be out of range while the built pack is bounded, so the two
 * are checked separately. Records are compared byte for byte when written and read back at two
 * integer widths. The last test fills pickers from a deck and reads the choice back, where an
 * optional first entry shifts each index by one.
 */
#include <gtest/gtest.h>

#include <map>

#include "byte_builder.h"
#include "engine/deck.h"
#include "platform/picker.h"
#include "platform/random.h"

namespace {
DECK Deck(int suits, int decks)
{
    DECK d = NEW_GAME_DECK;
    d.SetSuits(suits);
    d.SetNumberOfDecks(decks);
    return d;
}
} // namespace

TEST(Deck, BuildsEveryCardOfEveryDeckFaceDown)
{
    struct CASE {
        int suits, decks;
        int size;
    } cases[] = {{4, 1, 52}, {4, 2, 104}, {5, 1, 65}, {5, 3, 195}, {4, 0, 0}, {4, -3, 0}};
    // The size is 13 * suits * decks, so five suits and three decks give 195. Zero or a negative
    // number of decks builds an empty list.
    for (const CASE &c : cases) {
        CARD_LIST cards;
        Deck(c.suits, c.decks).BuildShuffled(cards);
        ASSERT_EQ(cards.Count(), c.size) << c.suits << "x" << c.decks;
        std::map<std::pair<int, int>, int> seen;
        for (const CARD &card : cards) {
            EXPECT_FALSE(card.faceUp);
            EXPECT_FALSE(card.selected);
            ASSERT_GE(card.rank, RANK_ACE);
            ASSERT_LE(card.rank, RANK_KING);
            ASSERT_GE(card.suit, 0);
            ASSERT_LT(card.suit, c.suits);
            ++seen[{card.rank, card.suit}];
        }
        // With nothing built the map is empty, while 13 * suits would still ask for 52 kinds of
        // card.
        if (c.size > 0) {
            EXPECT_EQ(int(seen.size()), 13 * c.suits);
            for (auto &[card, count] : seen)
                EXPECT_EQ(count, c.decks);
        }
    }
}

TEST(Deck, AppendsToTheListItIsGiven)
{
    CARD_LIST cards{BLANK_CARD};
    NEW_GAME_DECK.BuildShuffled(cards);
    EXPECT_EQ(cards.Count(), 53);
    EXPECT_TRUE(cards.front().IsBlank());
}

TEST(Deck, NumberOfDecksIsKeptAsGivenAndOnlyTheBuiltDeckIsBounded)
{
    // One past the bound catches an off-by-one; a million decks would mean 52 million cards if the
    // build took the number as it stands.
    for (int decks : {MAX_DECKS + 1, 1000000}) {
        SCOPED_TRACE(decks);
        DECK d = Deck(4, decks);
        EXPECT_EQ(d.numberOfDecks, decks);
        EXPECT_EQ(d.CardCount(), MAX_DECKS * 52);
        CARD_LIST cards;
        d.BuildShuffled(cards);
        EXPECT_EQ(cards.Count(), MAX_DECKS * 52);
    }
}

// Every card reaches every position equally often: over many shuffles of a small deck the
// position of one card is spread evenly (chi-square with a fixed seed, far below the 0.1 %
// critical value), and the first and last places show no bias toward the built order.
TEST(Deck, ShuffleIsUniform)
{
    SeedRandom(12345);
    DECK d = NEW_GAME_DECK;
    const int trials = 52 * 400;
    std::vector<int> aceOfSpades(52, 0), kingOfDiamondsAtBottom(1, 0);
    for (int t = 0; t < trials; ++t) {
        CARD_LIST cards;
        d.BuildShuffled(cards);
        for (int i = 0; i < 52; ++i)
            if (cards[i].rank == RANK_ACE && cards[i].suit == SUIT_SPADES)
                ++aceOfSpades[i];
        if (cards.back().rank == RANK_KING && cards.back().suit == SUIT_DIAMONDS)
            ++kingOfDiamondsAtBottom[0];
    }
    // 20800 shuffles over 52 places make 400 Aces of Spades expected in each place.
    double expected = trials / 52.0, chi2 = 0;
    for (int count : aceOfSpades)
        chi2 += (count - expected) * (count - expected) / expected;
    EXPECT_LT(chi2, 87.97); // 51 degrees of freedom, p = 0.001
    // the card built last stays at the bottom about 1 time in 52, not 1 in 8
    EXPECT_LT(kingOfDiamondsAtBottom[0], trials / 52 * 2);
}

TEST(Deck, RecordAtBothWidths)
{
    BINARY_FILE out;
    Deck(5, 2).Write(out);
    Deck(4, 3).Write(out);
    // The first integer is 0 for five suits and 1 for four, the second is the number of decks.
    EXPECT_EQ(out.Written(), BYTES().i32(0).i32(2).i32(1).i32(3).str());

    for (int width : {2, 4}) {
        SIZED_INT_BINARY_FILE in;
        BYTES().iw(width, 0).iw(width, 2).iw(width, 1).iw(width, 3).OpenIn(in, width);
        // Both decks start with the suit count of the other record, so a field that was not
        // overwritten shows up. Reading them from one stream also proves that the first read stops
        // where the second record begins.
        DECK a = NEW_GAME_DECK, b = Deck(5, 1);
        EXPECT_TRUE(a.Read(in));
        EXPECT_TRUE(b.Read(in));
        EXPECT_EQ(a.numberOfSuits, 5);
        EXPECT_FALSE(a.standardDeck);
        EXPECT_EQ(a.numberOfDecks, 2);
        EXPECT_EQ(b.numberOfSuits, 4);
        EXPECT_TRUE(b.standardDeck);
        EXPECT_EQ(b.numberOfDecks, 3);
    }
}

TEST(Deck, DamagedRecords)
{
    SIZED_INT_BINARY_FILE in;
    BYTES().i32(1).i32(0x7FFFFFFF).OpenIn(in);
    DECK d = NEW_GAME_DECK;
    EXPECT_TRUE(d.Read(in));
    EXPECT_EQ(d.numberOfDecks, 0x7FFFFFFF) << "kept as stored";
    EXPECT_EQ(d.CardCount(), MAX_DECKS * 52) << "only what is built is bounded";

    // The deck still holds 0x7FFFFFFF from the read above, so the 0 below shows that a failed read
    // does not keep the old number.
    BYTES().i32(1).OpenIn(in);
    EXPECT_FALSE(d.Read(in)); // cut short: a five-suit deck of no decks, and the read fails
    EXPECT_EQ(d.numberOfDecks, 0);
}

TEST(Deck, SuitAndRankPickers)
{
    LIST_PICKER box;
    DECK four = NEW_GAME_DECK, five = Deck(5, 1);

    four.FillSuitCombo(box, SUIT_ANY, true);
    EXPECT_EQ(box.items, (std::vector<std::string>{"Any", "Spades", "Hearts", "Clubs", "Diamonds"}));
    EXPECT_EQ(box.selected, 0);
    EXPECT_EQ(four.GetSuitCombo(box, true), SUIT_ANY);

    // "Any" takes index 0, so Hearts, suit 1, is found at index 2, and reading the choice takes
    // the one off again.
    four.FillSuitCombo(box, SUIT_HEARTS, true);
    EXPECT_EQ(box.selected, 2);
    EXPECT_EQ(four.GetSuitCombo(box, true), SUIT_HEARTS);

    five.FillSuitCombo(box, SUIT_MOONS, false);
    EXPECT_EQ(box.items.back(), "Moons");
    EXPECT_EQ(five.GetSuitCombo(box, false), SUIT_MOONS);

    four.FillSuitCombo(box, SUIT_MOONS, false); // no Moons in a four-suit deck: nothing selected
    EXPECT_EQ(box.selected, -1);
    // No selection is index -1; with an "Any" entry the same shift by one makes it -2.
    EXPECT_EQ(four.GetSuitCombo(box, true), -2);
    EXPECT_EQ(four.GetSuitCombo(box, false), -1);

    four.FillRankCombo(box, RANK_KING, true);
    EXPECT_EQ(box.items.size(), 14u);
    EXPECT_EQ(box.items[1], "Ace");
    EXPECT_EQ(box.selected, 13);
    EXPECT_EQ(four.GetRankCombo(box, true), RANK_KING);
    four.FillRankCombo(box, 0x7FFFFFFF, true); // a damaged file's rank selects nothing
    EXPECT_EQ(box.selected, -1);

    const char *const names[] = {"a", "b", "c"};
    FillComboBox(box, names, 3, 1);
    EXPECT_EQ(box.items, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(box.selected, 1);
    // Index 3 is one past the last of three names and selects nothing.
    FillComboBox(box, names, 3, 3);
    EXPECT_EQ(box.selected, -1);
}
