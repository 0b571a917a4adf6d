// Piles laid out as cells (a grid, or a pyramid layout) hold BLANK_CARD in their empty cells:
// whatever plays, gathers, discards or scores their cards takes real cards only, and a card
// taken out of a cell leaves that cell empty.
#include <gtest/gtest.h>

#include <functional>

#include "engine/card_picker.h"
#include "game_builder.h"
#include "pile_kinds.h"

namespace {
// Lays the pile out as cells: a grid, or one of the pyramid layouts.
void LayAsCells(SOLITAIRE_OBJECT &pile, int layout)
{
    if (layout == 0)
        pile.overlapped = false;
    else
        pile.grow = std::uint8_t(layout == 1 ? GROW_PYRAMID_POINT_DOWN : GROW_PYRAMID_POINT_UP);
    pile.visibleCount = 3;
    pile.RecalcSize();
}

CARD_LIST CellCards(const std::string &codes)
{
    CARD_LIST cards;
    for (std::size_t i = 0; i + 1 < codes.size(); i += 3)
        cards.push_back(codes.substr(i, 2) == "--" ? BLANK_CARD : Card(codes.substr(i, 2)));
    return cards;
}

// Every kind that may give cards to a foundation, set so that its top card may go.
void MakeMovable(SOLITAIRE_OBJECT &pile)
{
    switch (pile.Kind()) {
    case KIND_WASTE:
        static_cast<WASTE &>(pile).topCardAvailable = true;
        break;
    case KIND_STOCK:
        static_cast<STOCK &>(pile).topCardAvailable = true;
        break;
    default:
        break;
    }
}
} // namespace

// Auto Move and right-click play from a pile of each kind laid out as cells, holding an Ace in
// its first cell and a Two in its last: the cards go home one at a time, each cell keeping its
// place, and no empty cell reaches a foundation as if it were an Ace.
TEST(CellPiles, PlayedCardsLeaveTheirCellsEmptyAndNoBlankIsPlayed)
{
    for (const KIND_CASE &k : PileKinds()) {
        if (k.kind == KIND_FOUNDATION || k.kind == KIND_COLLECTOR || k.kind == KIND_ROW_COLUMN ||
            k.kind == KIND_PYRAMID)
            continue; // they give nothing to a foundation
        for (int layout = 0; layout < 3; ++layout) {
            for (bool rightClick : {false, true}) {
                SCOPED_TRACE(std::string(k.name) + " layout " + std::to_string(layout) +
                             (rightClick ? " right-click" : " Auto Move"));
                SOLITAIRE_GAME game;
                SOLITAIRE_OBJECT *source = game.AddObject(k.make());
                MakeMovable(*source);
                LayAsCells(*source, layout);
                source->cards = CellCards("AS -- 2S");
                FOUNDATION *f1 = AddPile<FOUNDATION>(game, 100, 0);
                FOUNDATION *f2 = AddPile<FOUNDATION>(game, 200, 0);

                if (rightClick)
                    while (game.PlayToBestPile(source)) {
                    }
                else
                    game.AutoMove();

                // A popper lets its top card go only while it is face up: the Two stays.
                const bool popper = k.kind == KIND_POPPER;
                EXPECT_EQ(Codes(f1), popper ? "AS" : "2S AS");
                EXPECT_EQ(Codes(f2), "");
                EXPECT_EQ(Codes(source), popper ? "-- -- 2S" : "-- -- --");
                EXPECT_EQ(game.Score(), popper ? 1 : 2);
                EXPECT_EQ(game.undoList.Count(), popper ? 1 : 2);
                while (game.Undo()) {
                }
                EXPECT_EQ(Codes(source), "AS -- 2S");
            }
        }
    }
}

// The other ways a blank could enter play: gathered by a stock, discarded, turned onto a
// pile laid out as cells, or scored.
TEST(CellPiles, NothingGathersDiscardsOrScoresAnEmptyCell)
{
    struct CASE {
        const char *name;
        std::function<void(SOLITAIRE_GAME &)> check;
    };
    const std::vector<CASE> cases = {
        {"a redeal gathers only the real cards of a grid waste",
         [](SOLITAIRE_GAME &game) {
             STOCK *stock = AddPile<STOCK>(game, 0, 0);
             WASTE *waste = AddPile<WASTE>(game, 100, 0);
             LayAsCells(*waste, 0);
             waste->cards = CellCards("-- 5H --");
             game.mustPlayFromStock = true;
             ASSERT_TRUE(game.MoveCards(stock, stock, 0, 0));
             EXPECT_EQ(Codes(stock), "5h");
             EXPECT_EQ(Codes(waste), "");
             EXPECT_EQ(game.CountCards(KIND_STOCK), 1);
         }},
        {"a stock whose cells are all empty redeals rather than turning blanks",
         [](SOLITAIRE_GAME &game) {
             STOCK *stock = AddPile<STOCK>(game, 0, 0);
             LayAsCells(*stock, 0);
             stock->cards = CellCards("-- --");
             WASTE *waste = AddPile<WASTE>(game, 100, 0);
             waste->cards = Cards("7C");
             game.mustPlayFromStock = true;
             EXPECT_EQ(game.CountCards(KIND_STOCK), 0);
             ASSERT_TRUE(game.MoveCards(stock, stock, 0, 0));
             EXPECT_EQ(Codes(stock), "7c");
             EXPECT_EQ(Codes(waste), "");
         }},
        {"a stock turns its cards into the empty cells of a grid tableau",
         [](SOLITAIRE_GAME &game) {
             STOCK *stock = AddPile<STOCK>(game, 0, 0);
             stock->turnTo = TURN_TO_TABLEAU;
             stock->cards = Cards("3c 4c");
             TABLEAU *grid = AddPile<TABLEAU>(game, 100, 0);
             LayAsCells(*grid, 0);
             grid->cards = CellCards("9D -- 8S");
             ASSERT_TRUE(game.MoveCards(stock, stock, 0, 0));
             EXPECT_EQ(Codes(grid), "9D 3C 8S");
             ASSERT_TRUE(game.MoveCards(stock, stock, 0, 0));
             EXPECT_EQ(Codes(grid), "9D 3C 8S 4C");
         }},
        {"a discarder laid out as cells discards no empty cell",
         [](SOLITAIRE_GAME &game) {
             DISCARDER *d = AddPile<DISCARDER>(game, 0, 0);
             const BUILD_RANKSUIT anyRank{BUILD_ANY_RANK, 1, false, BUILD_ANY_SUIT};
             d->rules.items = {DISCARD_RULE(DISCARD_N_ADD_TO_SUM, 2, 13, ANY_CARD, anyRank, true)};
             d->holdsDiscards = true;
             LayAsCells(*d, 0);
             d->cards = CellCards("-- KS");
             TABLEAU *t = AddPile<TABLEAU>(game, 100, 0);
             t->cards = Cards("QH"); // a Queen and an "Ace" add to 13
             EXPECT_FALSE(game.PlayToBestPile(t));
             EXPECT_FALSE(game.MoveCards(d, d, 1, 1)); // its first cell is empty: nothing to select
             EXPECT_TRUE(game.playState.DiscardedCards.empty());
             EXPECT_EQ(game.Score(), 0);
             EXPECT_EQ(Codes(d), "-- KS");
         }},
        {"an empty cell of a draw pile is not played as an Ace",
         [](SOLITAIRE_GAME &game) {
             DRAW_CARD *draw = AddPile<DRAW_CARD>(game, 0, 0);
             LayAsCells(*draw, 0);
             draw->cards = CellCards("-- 6H");
             FOUNDATION *f = AddPile<FOUNDATION>(game, 100, 0);
             EXPECT_FALSE(game.PlayToBestPile(draw)) << "the Six does not start a foundation";
             EXPECT_EQ(Codes(f), "");
             EXPECT_EQ(Codes(draw), "-- 6H");
         }},
        {"a card dragged out of a grid whose every card is available leaves its cell empty",
         [](SOLITAIRE_GAME &game) {
             RESERVE *grid = AddPile<RESERVE>(game, 0, 0);
             grid->allCardsAvailable = true;
             LayAsCells(*grid, 0);
             grid->cards = CellCards("4D 5D 6D");
             TABLEAU *t = AddPile<TABLEAU>(game, 100, 0);
             t->emptySpaceRule = EMPTY_ANY_CARD;
             ASSERT_TRUE(game.MoveCards(grid, t, 1, 0));
             EXPECT_EQ(Codes(grid), "4D -- 6D");
             EXPECT_EQ(Codes(t), "5D");
         }},
        {"a card drawn onto a draw pile laid out as cells fills its first empty cell",
         [](SOLITAIRE_GAME &game) {
             struct FIRST_CARD : CARD_PICKER {
                 FIRST_CARD() { SetCardPicker(this); }
                 ~FIRST_CARD() override { SetCardPicker(nullptr); }
                 int PickCard(const CARD_LIST &) override { return 0; }
             } picker;
             DRAW_CARD *draw = AddPile<DRAW_CARD>(game, 0, 0);
             LayAsCells(*draw, 0);
             draw->cards = CellCards("7S -- 8S");
             TABLEAU *t = AddPile<TABLEAU>(game, 100, 0);
             t->cards = Cards("9H");
             ASSERT_TRUE(game.MoveCards(t, draw, 0, 0));
             EXPECT_EQ(Codes(draw), "7S 9H 8S");
         }},
        {"foundations and collectors laid out as cells score their real cards",
         [](SOLITAIRE_GAME &game) {
             FOUNDATION *f = AddPile<FOUNDATION>(game, 0, 0);
             LayAsCells(*f, 0);
             f->cards = CellCards("-- AS --");
             COLLECTOR *c = AddPile<COLLECTOR>(game, 100, 0);
             LayAsCells(*c, 1);
             c->cards = CellCards("5H -- --");
             EXPECT_EQ(game.Score(), 2);
             EXPECT_EQ(game.CountCards(KIND_FOUNDATION), 1);
             c->byRank = true;
             c->bySuit = false;
             c->anyRankStart = true;
             c->dropCondition = COLLECT_N_OF_RANK;
             c->dropCount = 0; // no Ace lies in a collector yet: empty cells are none
             c->cards = CellCards("-- --");
             EXPECT_TRUE(c->CanAccept(Cards("AD"), game.objects));
         }},
        {"a foundation laid out as cells takes nothing from right-click play",
         [](SOLITAIRE_GAME &game) {
             FOUNDATION *f = AddPile<FOUNDATION>(game, 0, 0);
             LayAsCells(*f, 0);
             f->cards = CellCards("AS --");
             TABLEAU *t = AddPile<TABLEAU>(game, 100, 0);
             t->cards = Cards("2S");
             EXPECT_FALSE(game.AutoMove());
             EXPECT_EQ(Codes(f), "AS --");
             EXPECT_TRUE(game.undoList.empty());
         }},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        SOLITAIRE_GAME game;
        c.check(game);
    }
}
