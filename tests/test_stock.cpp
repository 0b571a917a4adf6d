/*
 * Drives a stock through simulated clicks and checks which piles it turns cards onto, how a redeal
 * gathers them back, how redeals are counted and limited, and how its settings are stored. Fixture
 * tests add piles of chosen kinds, set the stock's fields and go through Click, which wraps the
 * deal in an undo step. Targets are served in the order they were added, so reordering AddKind
 * calls changes the expected results. Card strings list the top card first, capitals meaning face
 * up.
 */
#include <gtest/gtest.h>

#include "byte_builder.h"
#include "game_builder.h"
#include "test_pile.h"

namespace {
// A pile standing in for a kind that is built elsewhere: it keeps the base behaviour.
TEST_PILE *AddKind(SOLITAIRE_GAME &game, char kind)
{
    TEST_PILE *p = AddPile<TEST_PILE>(game, 0, 0);
    // The stock picks its targets by this field, so one class can stand for a waste, a tableau or
    // a foundation.
    p->kind = kind;
    return p;
}

// A click as the move engine makes it: one undo step around the stock's deal.
bool Click(SOLITAIRE_GAME &game, STOCK *stock)
{
    // The step must open while the stock still has its old cards; the deal adds the targets it
    // changes to the same step. A refused click drops it, so the undo count rises only on success.
    game.BeginUndo(stock);
    if (stock->DealFromStock(game, game.objects))
        return true;
    game.DropUndo();
    return false;
}

struct StockTest : ::testing::Test {
    SOLITAIRE_GAME game;
    STOCK *stock = AddPile<STOCK>(game, 0, 0);
};
} // namespace

TEST_F(StockTest, TurnsCardsOntoEachTargetInPileOrder)
{
    TEST_PILE *waste1 = AddKind(game, KIND_WASTE);
    TEST_PILE *tableau = AddKind(game, KIND_TABLEAU);
    TEST_PILE *waste2 = AddKind(game, KIND_WASTE);
    stock->cards = Cards("as 2s 3s 4s 5s 6s 7s");
    stock->numberToTurn = 3;
    // The first target gets all three of its cards before the second gets any. The ace leaves the
    // stock first and so ends up lowest: 3S 2S AS.
    EXPECT_TRUE(Click(game, stock));
    EXPECT_EQ(Codes(waste1), "3S 2S AS");
    EXPECT_EQ(Codes(waste2), "6S 5S 4S");
    EXPECT_EQ(Codes(tableau), "");
    EXPECT_EQ(Codes(stock), "7s");
    EXPECT_EQ(game.undoList.Count(), 1);
    EXPECT_EQ(game.undoList.front().objects.size(), 3u); // the stock and both wastes

    // running out part way still succeeds
    EXPECT_TRUE(Click(game, stock));
    EXPECT_EQ(Codes(waste1), "7S 3S 2S AS");
    EXPECT_EQ(Codes(waste2), "6S 5S 4S");

    // the redeal turns the wastes back over, the last target's cards uppermost
    EXPECT_TRUE(Click(game, stock));
    // waste1 is turned over first: 7S goes to the bottom, then 3S, 2S and AS, with waste2's 6S, 5S
    // and 4S following on top.
    EXPECT_EQ(Codes(stock), "4s 5s 6s as 2s 3s 7s");
    EXPECT_TRUE(waste1->IsEmpty() && waste2->IsEmpty());
    EXPECT_EQ(stock->redealsDone, 1);
}

TEST_F(StockTest, ARedealWithNothingPlayedRestoresTheOrder)
{
    AddKind(game, KIND_WASTE);
    stock->cards = Cards("as 2s 3s 4s");
    stock->numberToTurn = 3;
    // Four cards at three a turn take two clicks, leaving the waste as 4S 3S 2S AS. The click
    // after the loop turns that over.
    while (!stock->IsEmpty())
        Click(game, stock);
    Click(game, stock);
    EXPECT_EQ(Codes(stock), "as 2s 3s 4s");
}

TEST_F(StockTest, RedealLimit)
{
    AddKind(game, KIND_WASTE);
    stock->unlimitedDeals = false;
    stock->numberRedeals = 3;
    // Stock and waste are both empty, yet each click succeeds and counts as a redeal, so the limit
    // of 3 is used up without a card moving.
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(Click(game, stock)) << i;
    int steps = game.undoList.Count();
    EXPECT_FALSE(Click(game, stock));
    EXPECT_EQ(stock->redealsDone, 3);
    EXPECT_EQ(game.undoList.Count(), steps);

    stock->cards = Cards("as");
    stock->ClearCards();
    EXPECT_EQ(stock->redealsDone, 0);
}

TEST_F(StockTest, NoTargets)
{
    // Neither pile is a target: this one refuses the stock's cards, and a tableau is passed over
    // while the stock turns to wastes.
    TEST_PILE *refusing = AddKind(game, KIND_WASTE);
    refusing->acceptFromStock = ACCEPT_NO;
    AddKind(game, KIND_TABLEAU);
    stock->cards = Cards("as 2s");
    EXPECT_FALSE(Click(game, stock));
    EXPECT_EQ(stock->Count(), 2);
    stock->cards.clear();
    EXPECT_FALSE(Click(game, stock));
    EXPECT_EQ(stock->redealsDone, 1); // counted all the same
    EXPECT_EQ(game.undoList.Count(), 0);
}

TEST_F(StockTest, AcceptWhenEmptyTargetsAreDealtToLikeAnyOther)
{
    TEST_PILE *waste = AddKind(game, KIND_WASTE);
    waste->acceptFromStock = ACCEPT_WHEN_EMPTY;
    waste->cards = Cards("KH");
    stock->cards = Cards("as");
    EXPECT_TRUE(Click(game, stock));
    EXPECT_EQ(Codes(waste), "AS KH");
}

TEST_F(StockTest, TurningNoCardsStillSucceeds)
{
    TEST_PILE *waste = AddKind(game, KIND_WASTE);
    stock->numberToTurn = 0;
    stock->cards = Cards("as");
    // Cleared first, so that the redrawAll check below passes only if the click itself marks the
    // waste.
    waste->SetDirty(false);
    EXPECT_TRUE(Click(game, stock));
    EXPECT_EQ(stock->Count(), 1);
    EXPECT_TRUE(waste->redrawAll);
}

TEST_F(StockTest, TopCardAvailable)
{
    TEST_PILE *waste = AddKind(game, KIND_WASTE);
    stock->topCardAvailable = true;
    stock->cards = Cards("as 2s");
    stock->AfterCardsTaken();
    EXPECT_EQ(Codes(stock), "AS 2s");
    EXPECT_EQ(stock->MovableCount(KIND_WASTE), 1);
    EXPECT_FALSE(Click(game, stock)); // a click while it holds cards does nothing

    // dragged away: the next card turns up
    stock->PopTopCard();
    stock->AfterCardsTaken();
    EXPECT_EQ(Codes(stock), "2S");
    stock->PopTopCard();
    EXPECT_EQ(stock->MovableCount(KIND_WASTE), 0);

    waste->cards = Cards("7H 8H");
    // The stock is empty again, so the click gathers: 7H goes in first, 8H lands on it and is
    // turned up at once as the new top card.
    EXPECT_TRUE(Click(game, stock));
    EXPECT_EQ(Codes(stock), "8H 7h");
}

TEST_F(StockTest, TurnToTableauGathersEveryTableauAndDiscarder)
{
    stock->turnTo = TURN_TO_TABLEAU;
    TEST_PILE *tableau = AddKind(game, KIND_TABLEAU);
    TEST_PILE *discarder = AddKind(game, KIND_DISCARDER);
    TEST_PILE *waste = AddKind(game, KIND_WASTE);
    tableau->cards = Cards("2H 3h");
    discarder->cards = Cards("9C");
    waste->cards = Cards("KD");
    EXPECT_TRUE(Click(game, stock));
    EXPECT_EQ(Codes(stock), "9c 3h 2h");
    EXPECT_EQ(Codes(waste), "KD");

    stock->shuffleOnRedeal = false;
    EXPECT_TRUE(Click(game, stock));
    EXPECT_EQ(Codes(tableau), "9C");
    EXPECT_EQ(Codes(discarder), "3H");
}

TEST_F(StockTest, TurnToFoundationPassesNoTest)
{
    stock->turnTo = TURN_TO_FOUNDATION;
    TEST_PILE *foundation = AddKind(game, KIND_FOUNDATION);
    stock->cards = Cards("ks");
    EXPECT_TRUE(Click(game, stock));
    EXPECT_EQ(Codes(foundation), "KS");
}

TEST_F(StockTest, UndoingARedealKeepsTheCount)
{
    TEST_PILE *waste = AddKind(game, KIND_WASTE);
    waste->cards = Cards("2S AS");
    EXPECT_TRUE(Click(game, stock));
    EXPECT_EQ(stock->redealsDone, 1);
    // Undo brings back the cards but not redealsDone, so an undone redeal still counts as done.
    EXPECT_TRUE(game.Undo());
    EXPECT_EQ(Codes(waste), "2S AS");
    EXPECT_TRUE(stock->IsEmpty());
    EXPECT_EQ(stock->redealsDone, 1);
}

TEST_F(StockTest, ShuffleOnRedealOnlyAfterGathering)
{
    stock->shuffleOnRedeal = true;
    TEST_PILE *waste = AddKind(game, KIND_WASTE);
    for (int i = 0; i < 52; ++i)
        waste->cards.push_back(Card("AS"));
    // The Kings are the upper half of the waste, so turning it over puts them at 26 to 51 in the
    // stock. An even shuffle would leave all 26 there about once in 5 x 10^14 runs.
    for (int i = 0; i < 26; ++i)
        waste->cards[i] = Card("KH");
    EXPECT_TRUE(Click(game, stock));
    // without the shuffle the 26 Kings would lie together at the bottom
    int kingsAtBottom = 0;
    for (int i = 26; i < 52; ++i)
        kingsAtBottom += stock->cards[i].rank == RANK_KING;
    EXPECT_LT(kingsAtBottom, 26);
}

TEST(StockRecord, RoundTripAndOldVersions)
{
    STOCK s;
    s.unlimitedDeals = false;
    s.numberToTurn = 3;
    s.numberRedeals = 2;
    s.redealsDone = 1;
    s.turnTo = TURN_TO_FOUNDATION;
    s.topCardAvailable = true;
    s.shuffleOnRedeal = true;
    BINARY_FILE out;
    s.WriteSettings(out);
    // Compared with bytes built by hand because the round trip below would still pass if writer
    // and reader changed their layout together.
    EXPECT_EQ(out.Written(), BYTES().i32(0).i32(3).i32(2).i32(1).i32(2).i32(1).i32(1).str());
    SIZED_INT_BINARY_FILE in;
    Reopen(out, in);
    STOCK back;
    EXPECT_TRUE(back.ReadSettings(in, 23));
    BINARY_FILE again;
    back.WriteSettings(again);
    EXPECT_EQ(again.Written(), out.Written());

    BYTES v11;
    v11.i16(1).i16(1).i16(3).i16(0).i16(TURN_TO_TABLEAU).i16(0);
    v11.OpenIn(in, 2);
    STOCK old;
    EXPECT_TRUE(old.ReadSettings(in, 11));
    EXPECT_TRUE(old.shuffleOnRedeal);
    EXPECT_EQ(old.turnTo, TURN_TO_TABLEAU);
    EXPECT_EQ(in.Remaining(), 0u);

    BYTES v4;
    v4.i16(1).i16(1).i16(3).i16(0).i16(TURN_TO_WASTE);
    v4.OpenIn(in, 2);
    // Set beforehand, while shuffleOnRedeal is still true from the version 11 read, so the checks
    // below prove that fields absent from a record are overwritten and not left as they were.
    old.topCardAvailable = true;
    EXPECT_TRUE(old.ReadSettings(in, 4));
    EXPECT_FALSE(old.topCardAvailable);
    EXPECT_FALSE(old.shuffleOnRedeal);
    EXPECT_EQ(in.Remaining(), 0u);
}
