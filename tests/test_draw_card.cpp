#include <gtest/gtest.h>

#include <algorithm>

#include "byte_builder.h"
#include "engine/card_picker.h"
#include "engine/draw_card.h"
#include "engine/foundation.h"
#include "engine/hold.h"
#include "engine/row_column.h"
#include "game_builder.h"
#include "test_pile.h"

namespace {
// The player's answer in the view-pile dialog: a set list index, or -1 for Cancel. Every call
// and the cards shown are recorded. Installed for as long as it lives.
struct SET_PICKER : CARD_PICKER {
    int answer = 0;
    int calls = 0;
    CARD_LIST shown;
    SET_PICKER() { SetCardPicker(this); }
    ~SET_PICKER() override { SetCardPicker(nullptr); }
    int PickCard(const CARD_LIST &cards) override
    {
        ++calls;
        shown = cards;
        return answer;
    }
};

// A draw pile that counts the saved states it is asked to release.
class COUNTING_DRAW_CARD : public DRAW_CARD {
public:
    int freed = 0;
    void FreeUndoState(std::unique_ptr<UNDO_STATE> state) override
    {
        freed += state != nullptr;
        DRAW_CARD::FreeUndoState(std::move(state));
    }
};

struct DrawCardTest : ::testing::Test {
    SOLITAIRE_GAME game;
    TABLEAU *tableau = AddTableau(game, 10, 130, 0, 0);
    COUNTING_DRAW_CARD *draw = AddPile<COUNTING_DRAW_CARD>(game, 10, 10);
    SET_PICKER picker;
};
} // namespace

TEST(DrawCard, Defaults)
{
    DRAW_CARD d;
    EXPECT_EQ(d.Kind(), KIND_DRAW_CARD);
    EXPECT_EQ(d.KindName(), "Draw Card");
    EXPECT_TRUE(d.onlyTopCardVisible);
    EXPECT_EQ(d.visibleCount, 1);
    EXPECT_EQ(d.dealList.Count(), 0);
    EXPECT_FALSE(d.onlyAfterLastDeal);
    EXPECT_EQ(d.maxDraws, 1);
    EXPECT_EQ(d.drawsMade, 0);
    EXPECT_TRUE(d.IsDrawTarget());
    EXPECT_EQ(d.ScoredCards(), 0);
    EXPECT_FALSE(d.CanAccept(Cards("5H"), PILE_LIST{}));
    EXPECT_EQ(d.MovableCount(KIND_TABLEAU), 0);
    d.cards = Cards("5h 6H");
    for (char kind : {KIND_TABLEAU, KIND_FOUNDATION, KIND_WASTE, KIND_ROW_COLUMN})
        EXPECT_EQ(d.MovableCount(kind), 1) << int(kind);
    EXPECT_FALSE(d.CanMoveCount(1, KIND_TABLEAU));
}

TEST_F(DrawCardTest, ADropOnTheDrawPileTakesThePickedCard)
{
    tableau->cards = Cards("5H 6s 7d");
    picker.answer = 1;
    ASSERT_TRUE(game.MoveCards(tableau, draw, 2, 0));
    EXPECT_EQ(picker.calls, 1);
    EXPECT_EQ(Codes(picker.shown), "5H 6s 7d");
    // the card keeps its face, the source closes up and turns nothing up
    EXPECT_EQ(Codes(draw), "6s");
    EXPECT_EQ(Codes(tableau), "5H 7d");
    EXPECT_EQ(draw->drawsMade, 1);
    EXPECT_EQ(game.undoList.Count(), 1);
    EXPECT_TRUE(draw->redrawAll && tableau->redrawAll);

    // the one draw of the deal is used: the next drop shows nothing and changes nothing
    EXPECT_FALSE(game.MoveCards(tableau, draw, 0, 0));
    EXPECT_EQ(picker.calls, 1);
    EXPECT_EQ(game.undoList.Count(), 1);

    // a new deal gives the draw back
    game.Deal();
    EXPECT_EQ(draw->drawsMade, 0);
    EXPECT_TRUE(draw->IsEmpty());
}

TEST_F(DrawCardTest, NothingPickedChangesNothing)
{
    struct CASE {
        const char *source;
        int answer;
        bool asked;
        const char *why;
    } cases[] = {
        {"5H 6S", -1, true, "Cancel"},
        {"5H 6S", 2, true, "an index past the pile"},
        {"5H 6S", -7, true, "a negative index"},
        {"", 0, false, "an empty source shows no dialog"},
    };
    for (const CASE &c : cases) {
        tableau->cards = Cards(c.source);
        picker.answer = c.answer;
        picker.calls = 0;
        EXPECT_FALSE(game.MoveCards(tableau, draw, 0, 0)) << c.why;
        EXPECT_EQ(picker.calls, c.asked ? 1 : 0) << c.why;
        EXPECT_EQ(Codes(tableau), Codes(Cards(c.source))) << c.why;
        EXPECT_TRUE(draw->IsEmpty()) << c.why;
        EXPECT_EQ(draw->drawsMade, 0) << c.why;
        EXPECT_EQ(game.undoList.Count(), 0) << c.why;
    }
    // the released states of the dropped steps were each freed once
    EXPECT_EQ(draw->freed, 4);
}

TEST_F(DrawCardTest, TheDrawLimit)
{
    struct CASE {
        int maxDraws;
        int drawn;
    } cases[] = {{0, 0}, {-3, 0}, {1, 1}, {3, 3}, {5, 4}};
    for (const CASE &c : cases) {
        game.Deal();
        tableau->cards = Cards("AS 2S 3S 4S");
        draw->maxDraws = c.maxDraws;
        picker.calls = 0;
        picker.answer = 0;
        int drawn = 0;
        for (int i = 0; i < 6; ++i)
            drawn += game.MoveCards(tableau, draw, 0, 0);
        EXPECT_EQ(drawn, c.drawn) << c.maxDraws;
        EXPECT_EQ(draw->Count(), c.drawn) << c.maxDraws;
        // no dialog once no draw is left, nor with an empty source
        EXPECT_EQ(picker.calls, std::max(0, std::min(c.maxDraws, 4))) << c.maxDraws;
    }
}

TEST_F(DrawCardTest, UndoPutsTheCardBackAndTheDrawToo)
{
    tableau->cards = Cards("5H 6s 7d");
    picker.answer = 2;
    ASSERT_TRUE(game.MoveCards(tableau, draw, 0, 0));
    EXPECT_EQ(Codes(draw), "7d");
    ASSERT_TRUE(game.Undo());
    EXPECT_EQ(Codes(tableau), "5H 6s 7d");
    EXPECT_TRUE(draw->IsEmpty());
    EXPECT_EQ(draw->drawsMade, 0);
    EXPECT_EQ(draw->freed, 1);
    // the draw can be made again
    ASSERT_TRUE(game.MoveCards(tableau, draw, 0, 0));
    EXPECT_EQ(draw->drawsMade, 1);

    // a saved state that is not the draw pile's own changes nothing
    draw->RestoreUndoState(nullptr);
    EXPECT_EQ(draw->drawsMade, 1);
    auto saved = draw->SaveUndoState();
    ASSERT_NE(saved, nullptr);
    draw->drawsMade = 9;
    draw->RestoreUndoState(saved.get());
    EXPECT_EQ(draw->drawsMade, 1);

    // emptying the history releases the rest, once each
    const int steps = game.undoList.Count();
    game.undoList.clear();
    EXPECT_EQ(draw->freed, 1 + steps);
}

TEST_F(DrawCardTest, TheDrawnCardPlaysOnAsASingleCard)
{
    FOUNDATION *foundation = AddPile<FOUNDATION>(game, 200, 10);
    STOCK *stock = AddPile<STOCK>(game, 300, 10);
    stock->cards = Cards("4c as 9d");
    picker.answer = 1;
    ASSERT_TRUE(game.MoveCards(stock, draw, 0, 0));
    // picked face down from the stock, it lies face down and still moves on
    EXPECT_EQ(Codes(draw), "as");
    EXPECT_EQ(draw->MovableCount(KIND_FOUNDATION), 1);
    EXPECT_TRUE(game.PlayToBestPile(draw));
    EXPECT_EQ(Codes(foundation), "as");
    EXPECT_TRUE(draw->IsEmpty());

    // a draw pile takes nothing dropped on it as a move, so right-click never chooses it
    tableau->cards = Cards("5H");
    draw->maxDraws = 0;
    EXPECT_FALSE(game.MoveCards(tableau, draw, 0, 0));
    EXPECT_FALSE(game.PlayToBestPile(tableau));
    EXPECT_EQ(Codes(tableau), "5H");
}

TEST_F(DrawCardTest, ACardDrawnFromACellLeavesItsCellEmpty)
{
    ROW_COLUMN *row = AddPile<ROW_COLUMN>(game, 10, 250);
    row->cards = Cards("KS QS 5D 9C");
    row->cards[1] = BLANK_CARD;
    draw->maxDraws = 5;

    picker.answer = 2;
    ASSERT_TRUE(game.MoveCards(row, draw, 0, 0));
    EXPECT_EQ(Codes(draw), "5D");
    // the later cells keep their places
    EXPECT_EQ(Codes(row), "KS -- -- 9C");

    // an empty cell holds nothing to draw
    picker.answer = 1;
    EXPECT_FALSE(game.MoveCards(row, draw, 0, 0));
    EXPECT_EQ(Codes(row), "KS -- -- 9C");
    EXPECT_EQ(draw->drawsMade, 1);
    EXPECT_EQ(game.undoList.Count(), 1);

    ASSERT_TRUE(game.Undo());
    EXPECT_EQ(Codes(row), "KS -- 5D 9C");
}

TEST_F(DrawCardTest, ASelectedCardLeavesTheSelectionWhenDrawn)
{
    TABLEAU *other = AddTableau(game, 200, 130, 0, 0);
    tableau->cards = Cards("5H 6S 7D 8C");
    other->cards = Cards("2D");
    tableau->cards[1].selected = true;
    tableau->cards[3].selected = true;
    game.selection.push_front(CARD_ENTRY_OBJECT{tableau, 1, 0});
    game.selection.push_front(CARD_ENTRY_OBJECT{other, 0, 0});
    game.selection.push_front(CARD_ENTRY_OBJECT{tableau, 3, 0});
    draw->maxDraws = 2;

    picker.answer = 1;
    ASSERT_TRUE(game.MoveCards(tableau, draw, 0, 0));
    EXPECT_FALSE(draw->cards.front().selected);
    // the drawn card's entry is gone; the card below it moved up one place, and so did its entry
    ASSERT_EQ(game.selection.Count(), 2);
    EXPECT_EQ(game.selection[0].object, tableau);
    EXPECT_EQ(game.selection[0].index, 2);
    EXPECT_TRUE(tableau->cards[2].selected);
    EXPECT_EQ(game.selection[1].object, other);
    EXPECT_EQ(game.selection[1].index, 0);
}

TEST(DrawCard, ClearCardsForgetsTheDraws)
{
    DRAW_CARD d;
    d.cards = Cards("5H");
    d.drawsMade = 3;
    d.ClearCards();
    EXPECT_TRUE(d.IsEmpty());
    EXPECT_EQ(d.drawsMade, 0);
}

TEST(DrawCard, CopyFromCopiesTheSettingsButNotTheDraws)
{
    DRAW_CARD d;
    d.onlyAfterLastDeal = true;
    d.maxDraws = 4;
    d.drawsMade = 2;
    DRAW_CARD copy;
    copy.CopyFrom(d);
    EXPECT_TRUE(copy.onlyAfterLastDeal);
    EXPECT_EQ(copy.maxDraws, 4);
    EXPECT_EQ(copy.drawsMade, 0);
}

TEST(DrawCard, SettingsRecord)
{
    DRAW_CARD d;
    d.onlyAfterLastDeal = true;
    d.maxDraws = -2;
    d.drawsMade = 5; // play state: not written
    const BYTES expected = BYTES().i32(1).i32(-2);
    BINARY_FILE out;
    d.WriteSettings(out);
    EXPECT_EQ(out.Written(), expected.str());
    SIZED_INT_BINARY_FILE in;
    Reopen(out, in);
    DRAW_CARD back;
    ASSERT_TRUE(back.ReadSettings(in, 23));
    EXPECT_EQ(in.Remaining(), 0u);
    EXPECT_EQ(back.drawsMade, 0);
    BINARY_FILE again;
    back.WriteSettings(again);
    EXPECT_EQ(again.Written(), out.Written());

    // the oldest files: 2 bytes wide
    BYTES().i16(1).i16(3).OpenIn(in, 2);
    DRAW_CARD old;
    ASSERT_TRUE(old.ReadSettings(in, 3));
    EXPECT_TRUE(old.onlyAfterLastDeal);
    EXPECT_EQ(old.maxDraws, 3);
    EXPECT_EQ(in.Remaining(), 0u);

    for (int width : {2, 4}) {
        const BYTES full = BYTES().iw(width, 0).iw(width, 2);
        for (std::size_t keep = 0; keep < full.size(); ++keep) {
            SIZED_INT_BINARY_FILE cut;
            BYTES().raw(full.str().substr(0, keep)).OpenIn(cut, width);
            EXPECT_FALSE(DRAW_CARD().ReadSettings(cut, width == 2 ? 13 : 14)) << width << keep;
        }
    }
}
