/*
 * Checks the card list, redraw marks, selection, settings copy, shuffle and picker call that a
 * pile gets from its base class. Each test builds its own piles, sets fields directly, calls one
 * or a few methods and compares the resulting fields or list. Index 0 of the list is the top card,
 * while the selection calls count from the bottom. The random generator and the card picker are
 * shared by the whole program, so the tests using them first put them in a known state.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/card_picker.h"
#include "platform/random.h"
#include "test_pile.h"

namespace {
// Writes "; " after each card, the last included, so expected texts end in "; " and an empty list
// gives an empty string.
std::string Text(const CARD_LIST &cards)
{
    std::string s;
    for (const CARD &c : cards)
        s += c.Describe(false) + "; ";
    return s;
}
} // namespace

TEST(PileBase, NewPileDefaults)
{
    // The right and bottom edges are inclusive: -1 + 71 - 1 = 69 and -1 + 96 - 1 = 94.
    TEST_PILE p;
    EXPECT_EQ(p.location.x, -1);
    EXPECT_EQ(p.location.y, -1);
    EXPECT_EQ(p.location.width, 71);
    EXPECT_EQ(p.location.height, 96);
    EXPECT_EQ(p.location.right, 69);
    EXPECT_EQ(p.location.bottom, 94);
    EXPECT_EQ(p.location.scaledRight, 69);
    EXPECT_EQ(p.location.scaledBottom, 94);
    EXPECT_EQ(p.visibleCount, 1);
    EXPECT_TRUE(p.overlapped);
    EXPECT_EQ(p.acceptFromStock, ACCEPT_YES);
    EXPECT_EQ(p.fillFrom, FILL_FROM_ANY);
    EXPECT_TRUE(p.dirty && p.redrawAll);
    EXPECT_TRUE(p.dirtyCards.empty());
    EXPECT_EQ(p.game, nullptr);
}

TEST(PileBase, RedrawMarks)
{
    TEST_PILE p;
    p.SetDirty(false, 7);
    EXPECT_FALSE(p.dirty || p.redrawAll);
    p.SetDirty(true, 3);
    p.SetDirty(true, 3);
    EXPECT_TRUE(p.dirty);
    EXPECT_FALSE(p.redrawAll);
    // A repeated index is stored twice, and the 7 passed along with the clearing call left no
    // entry.
    EXPECT_EQ(p.dirtyCards, (std::vector<int>{3, 3}));
    EXPECT_TRUE(p.IsCardDirty(3));
    EXPECT_FALSE(p.IsCardDirty(4));
    // Index -1 stands for the whole pile rather than one card.
    p.SetDirty(true, -1);
    EXPECT_TRUE(p.redrawAll);
    p.SetDirty(false);
    EXPECT_FALSE(p.dirty || p.redrawAll);
    EXPECT_TRUE(p.dirtyCards.empty());
}

TEST(PileBase, ReadingOutsideTheListIsHarmless)
{
    TEST_PILE p;
    p.cards = {Up(RANK_5, SUIT_HEARTS), Up(RANK_6, SUIT_SPADES)};
    EXPECT_TRUE(p.CardAt(2).IsBlank());
    EXPECT_TRUE(p.CardAt(-1).IsBlank());
    // With two cards, 2 is the first index past the end. The result is a face-down ace of spades
    // and the list stays as it was.
    for (int index : {2, -1, 1000}) {
        CARD c = p.RemoveCardAt(index);
        EXPECT_EQ(c.rank, RANK_ACE);
        EXPECT_EQ(c.suit, SUIT_SPADES);
        EXPECT_FALSE(c.faceUp);
        EXPECT_EQ(p.Count(), 2);
    }
    EXPECT_FALSE(p.IsSelectedAt(2));
    EXPECT_FALSE(p.IsSelectedAt(-1));
    // This is the smallest int; turning it into a list index by plain subtraction from the count
    // would overflow.
    EXPECT_FALSE(p.UnselectAt(-2147483647 - 1));
    TEST_PILE empty;
    EXPECT_TRUE(empty.PopTopCard().IsBlank());
}

TEST(PileBase, ListHelpersKeepTheOrder)
{
    TEST_PILE p;
    p.cards = {Up(RANK_5, SUIT_HEARTS), Up(RANK_6, SUIT_SPADES), Up(RANK_KING, SUIT_CLUBS)};

    CARD_LIST into{Up(RANK_ACE, SUIT_DIAMONDS)};
    // Taken cards are appended to the target in their order, behind what it already holds.
    p.TakeTopCards(2, into);
    EXPECT_EQ(Text(into), "Ace of Diamonds; 5 of Hearts; 6 of Spades; ");
    EXPECT_EQ(Text(p.cards), "King of Clubs; ");
    // Asking for more than the pile has takes what is left: one card here, so the target grows
    // from 3 to 4.
    p.TakeTopCards(5, into);
    EXPECT_TRUE(p.IsEmpty());
    p.TakeTopCards(0, into);
    EXPECT_EQ(into.Count(), 4);

    p.cards = {Up(RANK_5, SUIT_HEARTS), Up(RANK_6, SUIT_SPADES)};
    CARD_LIST all{Up(RANK_ACE, SUIT_DIAMONDS)};
    // Unlike TakeTopCards, this puts the cards in front of those in the target.
    p.GiveAllCards(all);
    EXPECT_EQ(Text(all), "5 of Hearts; 6 of Spades; Ace of Diamonds; ");
    EXPECT_TRUE(p.IsEmpty());

    p.cards = {Up(RANK_KING, SUIT_HEARTS)};
    const CARD_LIST given{Up(RANK_2, SUIT_CLUBS), Up(RANK_3, SUIT_CLUBS)};
    p.ReturnCards(given);
    EXPECT_EQ(Text(p.cards), "2 of Clubs; 3 of Clubs; King of Hearts; ");
    EXPECT_EQ(given.Count(), 2);
    p.ReceiveDroppedCards(given);
    EXPECT_EQ(p.Count(), 5);
    p.AddCard(Up(RANK_QUEEN, SUIT_MOONS));
    p.ReceiveCard(Up(RANK_JACK, SUIT_MOONS));
    // Both single-card calls add on top, so the later jack precedes the queen; 32 characters reach
    // just into the first club.
    EXPECT_EQ(Text(p.cards).substr(0, 32), "Jack of Moons; Queen of Moons; 2");
    EXPECT_EQ(p.PopTopCard().rank, RANK_JACK);

    EXPECT_EQ(p.CountRank(RANK_2), 2);
    EXPECT_EQ(p.CountSuit(SUIT_CLUBS), 4);
    EXPECT_EQ(p.CountCard(SUIT_CLUBS, RANK_3), 2);
    EXPECT_EQ(p.CountSuit(SUIT_ANY), 0); // exact, no wildcards
}

TEST(PileBase, SelectionByPositionFromTheBottom)
{
    TEST_PILE p;
    p.cards = {Up(RANK_5, SUIT_HEARTS), Up(RANK_6, SUIT_SPADES), Up(RANK_7, SUIT_CLUBS)};
    p.cards[2].selected = true; // the bottom card
    // Position 0 is the bottom card, list index 3 - 1 - 0 = 2; position 2 is the top card, index
    // 0.
    EXPECT_TRUE(p.IsSelectedAt(0));
    EXPECT_FALSE(p.IsSelectedAt(2));
    EXPECT_TRUE(p.UnselectAt(0));
    EXPECT_FALSE(p.cards[2].selected);
}

TEST(PileBase, PlaceAtPadsWithBlankCells)
{
    TEST_PILE p;
    p.PlaceAt(Up(RANK_9, SUIT_HEARTS), 5);
    // An assert, because the loop below indexes the list and must not run on a shorter one.
    ASSERT_EQ(p.Count(), 6);
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(p.cards[i].IsBlank());
    EXPECT_EQ(p.cards[5].rank, RANK_9);
    // A position already inside the list is overwritten, not inserted at, so the count stays 6.
    p.PlaceAt(Up(RANK_2, SUIT_HEARTS), 1);
    EXPECT_EQ(p.Count(), 6);
    EXPECT_EQ(p.cards[1].rank, RANK_2);
}

TEST(PileBase, EmptySpaceRules)
{
    // Only the rank is compared; the suit plays no part.
    EXPECT_TRUE(EmptySpaceAccepts(EMPTY_CHOSEN_RANK, RANK_KING, Up(RANK_KING, SUIT_MOONS)));
    EXPECT_FALSE(EmptySpaceAccepts(EMPTY_CHOSEN_RANK, RANK_KING, Up(RANK_QUEEN, SUIT_SPADES)));
    EXPECT_TRUE(EmptySpaceAccepts(EMPTY_ANY_CARD, RANK_KING, Up(RANK_QUEEN, SUIT_SPADES)));
    EXPECT_FALSE(EmptySpaceAccepts(EMPTY_NO_CARD, RANK_KING, Up(RANK_KING, SUIT_SPADES)));
    EXPECT_TRUE(EmptySpaceAccepts(7, RANK_KING, Up(RANK_2, SUIT_SPADES)));
}

TEST(PileBase, CopyFromCopiesSettingsButNotCardsOrMarks)
{
    TEST_PILE src, sameKind, otherKind;
    otherKind.kind = KIND_RESERVE;
    Lay(src, 10, 20, GROW_RIGHT, 6, true, 1.5f);
    src.acceptFromStock = ACCEPT_WHEN_EMPTY;
    src.onlyTopCardVisible = true;
    src.allCardsAvailable = true;
    src.fillFrom = FILL_FROM_RESERVE_THEN_WASTE;
    src.dealList.items = {DEAL_OBJECT(3, ANY_CARD, DEAL_CARDS_DOWN)};
    src.dealList.kingsToBottom = true;
    src.drawnCount = 4;
    src.squeezedCount = 2;
    src.extra = 99;
    Fill(src, 3);
    // Clears the source's marks, so a dirty target afterwards can only have kept its own.
    src.SetDirty(false);

    for (TEST_PILE *dst : {&sameKind, &otherKind}) {
        dst->cards = {Up(RANK_QUEEN, SUIT_HEARTS)};
        dst->SetDirty(true, 4);
        EXPECT_EQ(&dst->CopyFrom(src), dst);
        EXPECT_EQ(dst->location, src.location);
        EXPECT_EQ(dst->visibleCount, 6);
        EXPECT_EQ(dst->grow, GROW_RIGHT);
        EXPECT_EQ(dst->acceptFromStock, ACCEPT_WHEN_EMPTY);
        EXPECT_TRUE(dst->onlyTopCardVisible && dst->allCardsAvailable);
        EXPECT_EQ(dst->fillFrom, FILL_FROM_RESERVE_THEN_WASTE);
        EXPECT_EQ(dst->dealList, src.dealList);
        EXPECT_EQ(dst->drawnCount, 4);
        EXPECT_EQ(dst->squeezedCount, 2);
        EXPECT_EQ(dst->Count(), 1); // its own cards
        EXPECT_TRUE(dst->dirty);
        EXPECT_EQ(dst->dirtyCards, std::vector<int>{4});
    }
    // CopySettings casts its argument without a check, so it may run only when both piles report
    // the same kind; the reserve pile therefore keeps 0.
    EXPECT_EQ(sameKind.extra, 99);
    EXPECT_EQ(otherKind.extra, 0);
}

TEST(PileBase, ShuffleKeepsTheCards)
{
    TEST_PILE empty;
    SeedRandom(5);
    // A copy of the generator's state, not a reference, or the comparison below would hold
    // trivially.
    auto before = RandomGenerator();
    empty.Shuffle();
    EXPECT_TRUE(before == RandomGenerator()); // no number drawn

    TEST_PILE p;
    Fill(p, 52);
    std::map<std::pair<int, int>, int> seen;
    p.Shuffle();
    for (const CARD &c : p.cards)
        ++seen[{c.rank, c.suit}];
    // Fill gives 52 distinct rank and suit pairs, so 52 keys together with a count of 52 mean no
    // card was lost or doubled.
    EXPECT_EQ(seen.size(), 52u);
    EXPECT_EQ(p.Count(), 52);
}

TEST(PileBase, ShowContentsAsksThePicker)
{
    struct PICKER_3 : CARD_PICKER {
        int answer = 0;
        int PickCard(const CARD_LIST &) override { return answer; }
    } picker;
    TEST_PILE p;
    EXPECT_EQ(p.ShowContents(), -1); // no picker, no cards
    SetCardPicker(&picker);
    EXPECT_EQ(p.ShowContents(), -1); // an empty pile is never shown
    Fill(p, 3);
    picker.answer = 2;
    EXPECT_EQ(p.ShowContents(), 2);
    picker.answer = 3; // outside the pile: nothing picked
    EXPECT_EQ(p.ShowContents(), -1);
    // The picker is a local object held by pointer, so it must be unregistered before it goes out
    // of scope.
    SetCardPicker(nullptr);
}
