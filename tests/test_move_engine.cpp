/*
 * Drives the game's MoveCards, along with MayMove and Undo, on small hand-built piles. A test adds
 * piles to the fixture's game, sets their rules and cards, makes a move, then compares the cards,
 * the dirty marks and the number of undo steps. Card strings run from the top card down, and a
 * lower-case suit means face down. Passing one pile as both source and target stands for a click
 * or for a move between its own cells. A refused move must leave no undo step, while a mere change
 * of selection succeeds without one.
 */
#include <gtest/gtest.h>

#include "game_builder.h"
#include "test_pile.h"

namespace {
// Piles with click and selection actions, as the discarding kinds have: a click removes the
// clicked card; two selected cards are discarded together.
class CLICK_PILE : public TEST_PILE {
public:
    bool CanClickCard(int pos) const override { return cards.ValidIndex(pos); }
    void ClickCard(int pos) override { cards.RemoveAt(pos); }
};

// Positions count from the bottom here, while the card list starts at the top, so position 1 of
// two cards is list index 0. SelectCard returns true only when the second selected card completes
// a discard. It leaves the selection list filled; emptying it is up to the caller.
class SELECT_PILE : public TEST_PILE {
public:
    bool CanSelectCard(int pos) const override { return pos >= 0 && pos < Count(); }
    bool SelectCard(int pos, CARD_SELECTION &selection) override
    {
        cards[Count() - pos - 1].selected = true;
        selection.push_front(CARD_ENTRY_OBJECT{this, Count() - pos - 1, 0});
        if (selection.Count() < 2)
            return false;
        // Erases by the selected mark, not by the stored index, so an index made stale by an
        // earlier erase does no harm. If both entries name one pile, the second pass finds nothing
        // left to erase.
        for (CARD_ENTRY_OBJECT &entry : selection) {
            auto *pile = entry.object;
            for (auto it = pile->cards.begin(); it != pile->cards.end();)
                it = it->selected ? pile->cards.erase(it) : it + 1;
            pile->SetDirty(true, -1);
        }
        return true;
    }
};

// Takes the top card of any source when it is asked to draw.
class DRAW_PILE : public TEST_PILE {
public:
    bool willDraw = true;
    bool IsDrawTarget() const override { return true; }
    bool DrawFrom(SOLITAIRE_OBJECT *source) override
    {
        // Tested before anything is popped, so a refused draw changes neither pile.
        if (!willDraw || source->IsEmpty())
            return false;
        AddCard(source->PopTopCard());
        return true;
    }
};

// Options is global. The copy is taken when the fixture is constructed, before SetUp changes it,
// and TearDown puts it back so that no setting reaches the next test.
struct MoveEngine : ::testing::Test {
    SOLITAIRE_GAME game;
    OPTIONS saved = Options;
    void SetUp() override { Options.leftButtonSelectsCard = false; }
    void TearDown() override { Options = saved; }

    TEST_PILE *Kind(char kind, const std::string &cards = "")
    {
        TEST_PILE *p = AddPile<TEST_PILE>(game, 0, 0);
        p->kind = kind;
        p->cards = Cards(cards);
        return p;
    }
    TABLEAU *Tableau(const std::string &cards)
    {
        TABLEAU *t = AddPile<TABLEAU>(game, 0, 0);
        t->cards = Cards(cards);
        return t;
    }
    // Clears the marks left by earlier moves, so that whatever is dirty afterwards comes from the
    // move under test.
    void Unmark()
    {
        for (SOLITAIRE_OBJECT *p : game.objects)
            p->SetDirty(false);
    }
};
} // namespace

TEST_F(MoveEngine, ARunShrinksToWhatTheTargetTakes)
{
    TABLEAU *from = Tableau("5H 6H 7H 8H 9c");
    TABLEAU *to = Tableau("7H");
    // Lengths 4 and 3 would put 8H or 7H on the 7H; length 2 puts 6H there, which fits.
    EXPECT_TRUE(game.MoveCards(from, to, 0, 0));
    EXPECT_EQ(Codes(to), "5H 6H 7H");
    EXPECT_EQ(Codes(from), "7H 8H 9c");
    ASSERT_EQ(game.undoList.Count(), 1);
    // One step covers both the source and the target, so a single undo can restore the two
    // together.
    EXPECT_EQ(game.undoList.front().objects.size(), 2u);

    // the last card of a run leaves and the one beneath turns up
    TABLEAU *empty = Tableau("");
    // An empty tableau takes the longest run, 7H and 8H, in one move.
    EXPECT_TRUE(game.MoveCards(from, empty, 0, 0));
    EXPECT_EQ(Codes(from), "9C");
}

TEST_F(MoveEngine, ARunNoLengthFitsLeavesEverythingAsItWas)
{
    TABLEAU *from = Tableau("5H 6H 7H 8h");
    TABLEAU *to = Tableau("KS");
    Unmark();
    // The three face-up cards give lengths 3, 2 and 1, and neither 7H, 6H nor 5H goes on a king of
    // another suit.
    EXPECT_FALSE(game.MoveCards(from, to, 0, 0));
    EXPECT_EQ(Codes(from), "5H 6H 7H 8h");
    EXPECT_EQ(Codes(to), "KS");
    EXPECT_TRUE(game.undoList.empty());
    EXPECT_FALSE(from->dirty || to->dirty);
}

TEST_F(MoveEngine, SelectsCardShortensTheRunToThePressedCard)
{
    // 12 cards, the top 5 a movable run; position 8 from the bottom is the 4th card from the top
    TABLEAU *from = Tableau("3H 4H 5H 6H 7H 2s 3s 4s 5s 6s 7s 8s");
    TABLEAU *to = Tableau("8H");
    Options.leftButtonSelectsCard = true;
    // The run length is the count less the pressed position: 12 - 8 = 4 here, with 6H lowest, and
    // 12 - 7 = 5 in the next call, with 7H lowest.
    EXPECT_FALSE(game.MoveCards(from, to, 8, 0)); // tried at 4, 3, 2, 1: none lands on the 8
    EXPECT_EQ(from->Count(), 12);
    EXPECT_TRUE(game.undoList.empty());
    EXPECT_TRUE(game.MoveCards(from, to, 7, 0)); // the lowest of the run: all 5
    EXPECT_EQ(Codes(to), "3H 4H 5H 6H 7H 8H");
    EXPECT_EQ(Codes(from), "2S 3s 4s 5s 6s 7s 8s");
}

TEST_F(MoveEngine, SelectsPileIgnoresThePressPosition)
{
    TABLEAU *from = Tableau("5H 6H 7H");
    TABLEAU *to = Tableau("8H");
    // Position 2 is the top card, which alone would not fit on the 8H. With leftButtonSelectsCard
    // off, the whole run goes.
    EXPECT_TRUE(game.MoveCards(from, to, 2, 0));
    EXPECT_EQ(Codes(to), "5H 6H 7H 8H");
}

TEST_F(MoveEngine, OnlyTheMovableCountOfAPileThatLetsNoShorterRunGo)
{
    TEST_PILE *waste = Kind(KIND_RESERVE, "5H 6H");
    waste->movable = 2;
    TEST_PILE *to = Kind(KIND_TABLEAU);
    to->acceptsAll = false;
    EXPECT_FALSE(game.MoveCards(waste, to, 0, 0));
    EXPECT_TRUE(game.undoList.empty());
    to->acceptsAll = true;
    EXPECT_TRUE(game.MoveCards(waste, to, 0, 0));
    EXPECT_EQ(Codes(to), "5H 6H");
}

TEST_F(MoveEngine, MayMove)
{
    TEST_PILE *stock = Kind(KIND_STOCK);
    TEST_PILE *reserve = Kind(KIND_RESERVE);
    TEST_PILE *waste = Kind(KIND_WASTE);
    TEST_PILE *tableau = Kind(KIND_TABLEAU);
    TEST_PILE *target = Kind(KIND_TABLEAU);
    // Each row sets the target's fill rule, whether the reserve and the target hold a card, and
    // the source to ask about. The fill rule matters only while the target is empty. The sources
    // are mostly empty themselves, since MayMove judges the kind of pile and not whether it has a
    // card to give.
    struct CASE {
        int fillFrom;
        bool reserveHolds, targetHolds;
        const SOLITAIRE_OBJECT *from;
        bool allowed;
    } cases[] = {
        {FILL_FROM_ANY, true, false, tableau, true},
        {FILL_FROM_RESERVE_ONLY, false, false, tableau, false},
        {FILL_FROM_RESERVE_ONLY, false, false, reserve, true},
        {FILL_FROM_RESERVE_ONLY, false, true, tableau, true},
        {FILL_FROM_RESERVE_THEN_ANY, true, false, tableau, false},
        {FILL_FROM_RESERVE_THEN_ANY, false, false, tableau, true},
        {FILL_FROM_RESERVE_THEN_WASTE, true, false, waste, false},
        {FILL_FROM_RESERVE_THEN_WASTE, true, false, reserve, true},
        {FILL_FROM_RESERVE_THEN_WASTE, false, false, waste, true},
        {FILL_FROM_RESERVE_THEN_WASTE, false, false, tableau, false},
        {9, true, false, tableau, true},
    };
    for (const CASE &c : cases) {
        target->fillFrom = std::uint8_t(c.fillFrom);
        reserve->cards = Cards(c.reserveHolds ? "AS" : "");
        target->cards = Cards(c.targetHolds ? "KS" : "");
        // The streamed values identify the failing row.
        EXPECT_EQ(game.MayMove(c.from, target), c.allowed) << c.fillFrom << c.reserveHolds << c.targetHolds;
    }
    // a waste takes only from a stock, whatever it holds and whatever its fill rule
    waste->fillFrom = FILL_FROM_ANY;
    EXPECT_TRUE(game.MayMove(stock, waste));
    EXPECT_FALSE(game.MayMove(tableau, waste));
    waste->cards = Cards("AS");
    EXPECT_FALSE(game.MayMove(reserve, waste));
}

TEST_F(MoveEngine, MustPlayFromStockGate)
{
    game.mustPlayFromStock = true;
    STOCK *stock = AddPile<STOCK>(game, 0, 0);
    stock->topCardAvailable = true;
    stock->cards = Cards("AS 2S");
    TABLEAU *from = Tableau("5H");
    TABLEAU *to = Tableau("6H");
    TEST_PILE *whenEmpty = Kind(KIND_TABLEAU, "KD");
    whenEmpty->acceptsAll = true;
    whenEmpty->acceptFromStock = ACCEPT_WHEN_EMPTY;
    // 5H does fit on 6H, as the last check shows, so this refusal comes from the gate alone.
    EXPECT_FALSE(game.MoveCards(from, to, 0, 0));      // not from the stock
    EXPECT_FALSE(game.MoveCards(stock, whenEmpty, 1, 0)); // it holds cards
    whenEmpty->cards.clear();
    EXPECT_TRUE(game.MoveCards(stock, whenEmpty, 1, 0));
    stock->acceptFromStock = ACCEPT_NO;
    EXPECT_FALSE(game.MoveCards(stock, stock, 0, 0)); // the stock's own setting counts for a click
    stock->cards.clear();
    EXPECT_TRUE(game.MoveCards(from, to, 0, 0)); // every stock empty: all moves allowed again
}

TEST_F(MoveEngine, StockClicks)
{
    STOCK *stock = AddPile<STOCK>(game, 0, 0);
    TEST_PILE *waste = Kind(KIND_WASTE);
    stock->cards = Cards("as 2s");
    // A click on the stock deals its top card to the waste and turns it face up. Once
    // topCardAvailable is set, the same click does nothing.
    EXPECT_TRUE(game.MoveCards(stock, stock, 0, 1));
    EXPECT_EQ(Codes(waste), "AS");
    EXPECT_EQ(game.undoList.Count(), 1);
    stock->topCardAvailable = true;
    EXPECT_FALSE(game.MoveCards(stock, stock, 0, 0));
    EXPECT_EQ(game.undoList.Count(), 1);
}

TEST_F(MoveEngine, ClickActionsAndTheSelection)
{
    CLICK_PILE *clicker = AddPile<CLICK_PILE>(game, 0, 0);
    clicker->grow = GROW_PYRAMID_POINT_DOWN;
    clicker->cards = Cards("AS 2S 3S");
    Unmark();
    EXPECT_TRUE(game.MoveCards(clicker, clicker, 1, 1));
    EXPECT_EQ(Codes(clicker), "AS 3S");
    EXPECT_EQ(game.undoList.Count(), 1);
    EXPECT_FALSE(clicker->redrawAll); // a pyramid redraws the clicked cell only
    EXPECT_EQ(clicker->dirtyCards, std::vector<int>{1});

    SELECT_PILE *a = AddPile<SELECT_PILE>(game, 0, 0);
    SELECT_PILE *b = AddPile<SELECT_PILE>(game, 0, 0);
    a->cards = Cards("5H 6H");
    b->cards = Cards("9C");
    // Position 1 from the bottom of two cards is list index 0, the 5H.
    EXPECT_TRUE(game.MoveCards(a, a, 1, 1)); // selected, no discard: no step
    EXPECT_TRUE(a->cards[0].selected);
    EXPECT_EQ(game.selection.Count(), 1);
    EXPECT_EQ(game.undoList.Count(), 1);

    // while a card is selected a click goes to the selection, not to the click action
    EXPECT_FALSE(game.MoveCards(clicker, clicker, 0, 0));
    EXPECT_EQ(clicker->Count(), 2);

    // SELECT_PILE has no code to unselect, so the engine itself must notice that the card is
    // already selected and take it out.
    EXPECT_TRUE(game.MoveCards(a, a, 1, 1)); // unselected again
    EXPECT_FALSE(a->cards[0].selected);
    EXPECT_TRUE(game.selection.empty());
    EXPECT_EQ(game.undoList.Count(), 1);

    EXPECT_TRUE(game.MoveCards(a, a, 0, 0));
    // Position 0 picked the 6H in the first pile and picks the 9C here; both leave in this one
    // call.
    EXPECT_TRUE(game.MoveCards(b, b, 0, 0)); // the second completes the discard
    EXPECT_EQ(Codes(a), "5H");
    EXPECT_EQ(Codes(b), "");
    EXPECT_TRUE(game.selection.empty());
    // The pyramid click was the first step and the discard is the second; selecting and
    // unselecting added none.
    ASSERT_EQ(game.undoList.Count(), 2);
    EXPECT_EQ(game.undoList.front().objects.size(), 2u); // the clicked pile and the selection's

    EXPECT_TRUE(game.Undo());
    EXPECT_EQ(Codes(a), "5H 6H");
    EXPECT_EQ(Codes(b), "9C");
    // The 6H was already selected when the discard began, yet undo must bring it back unmarked,
    // because the selection is empty by then.
    EXPECT_FALSE(a->cards[1].selected);
}

TEST_F(MoveEngine, CardsBetweenCellsOfOnePile)
{
    TEST_PILE *grid = Kind(KIND_ROW_COLUMN);
    grid->overlapped = false;
    grid->cards = {Card("AS"), BLANK_CARD, Card("3S")};
    EXPECT_FALSE(game.MoveCards(grid, grid, 0, 1)); // the kind refuses the cell
    grid->placesAll = true;
    Unmark();
    EXPECT_FALSE(game.MoveCards(grid, grid, 1, 0)); // an empty cell
    EXPECT_TRUE(game.MoveCards(grid, grid, 0, 1));
    // The vacated cell becomes a blank instead of closing up, so the 3S keeps its index and only
    // two cells need redrawing.
    EXPECT_EQ(Codes(grid), "-- AS 3S");
    // The outer parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ(grid->dirtyCards, (std::vector<int>{0, 1}));

    TABLEAU *fan = Tableau("AS 2S");
    EXPECT_FALSE(game.MoveCards(fan, fan, 0, 1)); // a fan released elsewhere on itself
}

TEST_F(MoveEngine, SingleCardSources)
{
    TEST_PILE *open = Kind(KIND_RESERVE, "5H 6H 7H");
    open->allCardsAvailable = true;
    TEST_PILE *to = Kind(KIND_TABLEAU);
    to->acceptsAll = true;
    Unmark();
    EXPECT_TRUE(game.MoveCards(open, to, 1, 0)); // a list index: the middle card
    EXPECT_EQ(Codes(open), "5H 7H");
    EXPECT_EQ(Codes(to), "6H");
    // Taking a middle card closes the gap and shifts its neighbours, so the whole pile is redrawn.
    // The grid below leaves a blank and marks one cell.
    EXPECT_TRUE(open->redrawAll);

    TEST_PILE *grid = Kind(KIND_ROW_COLUMN);
    grid->overlapped = false;
    grid->cards = {Card("AS"), Card("2S")};
    Unmark();
    EXPECT_TRUE(game.MoveCards(grid, to, 1, 0));
    EXPECT_EQ(Codes(grid), "AS --");
    EXPECT_FALSE(grid->redrawAll);
    EXPECT_EQ(grid->dirtyCards, std::vector<int>{1});
    EXPECT_FALSE(game.MoveCards(grid, to, 1, 0)); // now an empty cell
    EXPECT_FALSE(game.MoveCards(grid, to, 5, 0)); // past the last card

    TEST_PILE *cells = Kind(KIND_ROW_COLUMN);
    cells->overlapped = false;
    cells->placesAll = true;
    EXPECT_TRUE(game.MoveCards(grid, cells, 0, 2));
    // A target cell beyond the end of the list is reached by padding with blanks: cell 2 of an
    // empty grid gives two blanks, then the card.
    EXPECT_EQ(Codes(cells), "-- -- AS");
}

TEST_F(MoveEngine, TopCardIntoACell)
{
    TABLEAU *from = Tableau("5H 6h");
    TEST_PILE *cells = Kind(KIND_ROW_COLUMN);
    cells->overlapped = false;
    cells->placesAll = true;
    Unmark();
    // Only the top card goes into a cell, and the 6h beneath it turns up. Cell 0 is padded with a
    // blank but is not marked dirty.
    EXPECT_TRUE(game.MoveCards(from, cells, 0, 1));
    EXPECT_EQ(Codes(from), "6H");
    EXPECT_EQ(Codes(cells), "-- 5H");
    EXPECT_FALSE(cells->redrawAll);
    EXPECT_EQ(cells->dirtyCards, std::vector<int>{1});

    TABLEAU *empty = Tableau("");
    EXPECT_FALSE(game.MoveCards(empty, cells, 0, 0));

    // a tableau that lets no card go keeps its top card out of cells too
    TABLEAU *locked = Tableau("9S");
    locked->moveBuildSequence = false;
    EXPECT_FALSE(game.MoveCards(locked, cells, 0, 0));
}

TEST_F(MoveEngine, Draws)
{
    TABLEAU *from = Tableau("5H 6H");
    DRAW_PILE *draw = AddPile<DRAW_PILE>(game, 0, 0);
    draw->kind = KIND_DRAW_CARD;
    // For a draw target the engine leaves the transfer to DrawFrom and records a step only when
    // that returns true.
    EXPECT_TRUE(game.MoveCards(from, draw, 0, 0));
    EXPECT_EQ(Codes(draw), "5H");
    EXPECT_EQ(game.undoList.Count(), 1);
    draw->willDraw = false;
    // The source still holds the 6H, so it is willDraw that causes this refusal, not an empty
    // pile.
    EXPECT_FALSE(game.MoveCards(from, draw, 0, 0));
    EXPECT_EQ(game.undoList.Count(), 1);
}
