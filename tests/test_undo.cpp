#include <gtest/gtest.h>

#include "engine/foundation.h"
#include "engine/reserve.h"
#include "game_builder.h"
#include "platform/random.h"
#include "test_pile.h"

namespace {
// A pile kind with play state outside its cards: a counter, saved with every undo step. Every
// state it hands out and every release is counted.
struct COUNTER_STATE : UNDO_STATE {
    int value;
    explicit COUNTER_STATE(int v) : value(v) {}
};

int statesOut = 0;
int statesFreed = 0;

class COUNTING_PILE : public TEST_PILE {
public:
    int counter = 0;
    int clears = 0;
    std::unique_ptr<UNDO_STATE> SaveUndoState() const override
    {
        ++statesOut;
        return std::make_unique<COUNTER_STATE>(counter);
    }
    void RestoreUndoState(const UNDO_STATE *state) override
    {
        counter = static_cast<const COUNTER_STATE *>(state)->value;
    }
    void FreeUndoState(std::unique_ptr<UNDO_STATE> state) override
    {
        if (state)
            ++statesFreed;
    }
    void ClearCards() override
    {
        ++clears;
        TEST_PILE::ClearCards();
    }
};

class SCORER : public TEST_PILE {
public:
    int ScoredCards() const override { return Count(); }
};

// A move of the top n cards through calls, as the move engine makes one.
void MoveRun(SOLITAIRE_GAME &game, SOLITAIRE_OBJECT *from, SOLITAIRE_OBJECT *to, int n)
{
    game.BeginUndo(from, to);
    CARD_LIST run;
    from->TakeTopCards(n, run);
    to->ReceiveDroppedCards(run);
    from->AfterCardsTaken();
    from->SetDirty(true, -1);
    to->SetDirty(true, -1);
}
} // namespace

TEST(Undo, RunsGoBackExactlyToTheDeal)
{
    SOLITAIRE_GAME game;
    TABLEAU *a = AddTableau(game, 0, 0, 0, 0);
    TABLEAU *b = AddTableau(game, 100, 0, 0, 0);
    a->cards = Cards("5H 6H 7h 8C");
    b->cards = Cards("KS 9S");
    MoveRun(game, a, b, 2);
    EXPECT_EQ(Codes(a), "7H 8C");
    EXPECT_EQ(Codes(b), "5H 6H KS 9S");
    MoveRun(game, b, a, 1);
    EXPECT_EQ(game.undoList.Count(), 2);

    a->SetDirty(false);
    b->SetDirty(false);
    EXPECT_TRUE(game.Undo());
    EXPECT_TRUE(game.Undo());
    EXPECT_EQ(Codes(a), "5H 6H 7h 8C"); // the turned card is face down again
    EXPECT_EQ(Codes(b), "KS 9S");
    EXPECT_TRUE(a->redrawAll && b->redrawAll);
    EXPECT_FALSE(game.Undo());
}

TEST(Undo, ADroppedTryLeavesTheHistory)
{
    SOLITAIRE_GAME game;
    TABLEAU *a = AddTableau(game, 0, 0, 0, 0);
    a->cards = Cards("5H");
    MoveRun(game, a, a, 0);
    game.DropUndo();
    EXPECT_TRUE(game.undoList.empty());
    game.DropUndo(); // an empty history: nothing
    EXPECT_FALSE(game.Undo());
}

TEST(Undo, APileSavedTwiceGetsItsFirstCopyBack)
{
    SOLITAIRE_GAME game;
    TABLEAU *a = AddTableau(game, 0, 0, 0, 0);
    a->cards = Cards("AS");
    game.BeginUndo(a);
    a->cards = Cards("2S");
    game.SaveForUndo(a);
    a->cards = Cards("3S");
    EXPECT_TRUE(game.Undo());
    EXPECT_EQ(Codes(a), "AS");
}

TEST(Undo, SavedCopiesHoldNoSelectedCard)
{
    SOLITAIRE_GAME game;
    TABLEAU *a = AddTableau(game, 0, 0, 0, 0);
    a->cards = Cards("AS 2S");
    a->cards[1].selected = true;
    game.BeginUndo(a);
    EXPECT_TRUE(game.Undo());
    EXPECT_FALSE(a->cards[1].selected);
}

TEST(Undo, KindStatesAreRestoredAndReleasedExactlyOnce)
{
    statesOut = statesFreed = 0;
    {
        SOLITAIRE_GAME game;
        COUNTING_PILE *p = AddPile<COUNTING_PILE>(game, 0, 0);
        p->counter = 1;
        game.BeginUndo(p);
        p->counter = 2;
        game.BeginUndo(p);
        p->counter = 3;
        game.DropUndo(); // released, not restored
        EXPECT_EQ(p->counter, 3);
        EXPECT_EQ(statesFreed, 1);
        EXPECT_TRUE(game.Undo());
        EXPECT_EQ(p->counter, 1);
        EXPECT_EQ(statesFreed, 2);

        game.BeginUndo(p);
        game.Deal(); // the history goes with the deal
        EXPECT_EQ(statesFreed, 3);
        game.BeginUndo(p);
        game.BeginUndo(p);
    } // and with the game, before its piles
    EXPECT_EQ(statesOut, 5);
    EXPECT_EQ(statesFreed, 5);
}

TEST(Undo, EmptiesTheSelectionAndUnselectsItsCards)
{
    SOLITAIRE_GAME game;
    TABLEAU *moved = AddTableau(game, 0, 0, 0, 0);
    TABLEAU *other = AddTableau(game, 100, 0, 0, 0);
    moved->cards = Cards("AS");
    other->cards = Cards("9H 8H");
    game.BeginUndo(moved);
    moved->cards.clear();
    other->cards[1].selected = true;
    game.selection.push_front(CARD_ENTRY_OBJECT{other, 1, 0});
    other->SetDirty(false);

    EXPECT_TRUE(game.Undo());
    EXPECT_TRUE(game.selection.empty());
    EXPECT_FALSE(other->cards[1].selected);
    EXPECT_TRUE(other->redrawAll);

    // also with nothing to undo
    other->cards[0].selected = true;
    game.selection.push_front(CARD_ENTRY_OBJECT{other, 0, 0});
    EXPECT_FALSE(game.Undo());
    EXPECT_TRUE(game.selection.empty());
    EXPECT_FALSE(other->cards[0].selected);
}

// Every step gives back the first foundation card as its move found it: free again after the
// move that set it, whatever else scores, and recorded again after a move that emptied the
// foundations. Undo clears no foundation for it.
TEST(Undo, EveryStepPutsBackTheFirstFoundationCardItFound)
{
    SOLITAIRE_GAME game;
    PLAY_STATE &state = game.playState;
    COUNTING_PILE *f1 = AddPile<COUNTING_PILE>(game, 0, 0);
    COUNTING_PILE *f2 = AddPile<COUNTING_PILE>(game, 100, 0);
    f1->kind = f2->kind = KIND_FOUNDATION;
    SCORER *scorer = AddPile<SCORER>(game, 200, 0);
    scorer->cards = Cards("KH"); // another kind scores: the score is not 0

    // the move that set it, taken back while another foundation holds a card
    f2->cards = Cards("AH");
    game.BeginUndo(f1);
    f1->cards = Cards("AS");
    state.FoundationFirstCard = Card("AS");
    EXPECT_TRUE(game.Undo());
    EXPECT_TRUE(f1->IsEmpty());
    EXPECT_FALSE(state.FoundationFirstCardRecorded());

    // a move that emptied every foundation with a card recorded: recorded again
    f2->cards.clear();
    f1->cards = Cards("7S");
    state.FoundationFirstCard = Card("7S");
    game.BeginUndo(f1);
    f1->cards.clear();
    EXPECT_TRUE(game.Undo());
    EXPECT_EQ(Codes(f1), "7S");
    EXPECT_EQ(Codes(CARD_LIST{state.FoundationFirstCard}), "7S");

    // a step of no foundation puts it back as well
    game.BeginUndo(scorer);
    state.FoundationFirstCard = BLANK_CARD;
    EXPECT_TRUE(game.Undo());
    EXPECT_EQ(Codes(CARD_LIST{state.FoundationFirstCard}), "7S");
    EXPECT_EQ(f1->clears + f2->clears, 0);
}

// A whole game of tableaus and a stock, played through calls and undone step by step: the
// history holds one step per change and leads back to the deal exactly.
TEST(Undo, APlayedGameUndoesBackToTheDeal)
{
    SeedRandom(99);
    SOLITAIRE_GAME game;
    CLASSIC_LAYOUT classic(game);
    for (TABLEAU *t : classic.tableaus)
        t->emptySpaceRule = EMPTY_ANY_CARD;
    game.Deal();
    std::vector<std::string> dealt;
    for (SOLITAIRE_OBJECT *p : game.objects)
        dealt.push_back(Codes(p));

    int changes = 0;
    for (int round = 0; round < 40; ++round) {
        if (game.MoveCards(classic.stock, classic.stock, 0, 0))
            ++changes;
        for (TABLEAU *from : classic.tableaus)
            for (TABLEAU *to : classic.tableaus)
                if (from != to && game.MoveCards(from, to, 0, 0))
                    ++changes;
    }
    ASSERT_GT(changes, 10);
    EXPECT_EQ(game.undoList.Count(), changes);
    while (game.Undo())
        --changes;
    EXPECT_EQ(changes, 0);
    std::vector<std::string> now;
    for (SOLITAIRE_OBJECT *p : game.objects)
        now.push_back(Codes(p));
    EXPECT_EQ(now, dealt);
}

namespace {
// A board where right-click play and Auto Move take cards off tall piles: tableaus with face-down
// cards under their tops, a reserve, and foundations building up in suit.
struct TALL_PILES {
    SOLITAIRE_GAME game;
    FOUNDATION *spades, *hearts;
    TABLEAU *left, *right;
    RESERVE *reserve;

    TALL_PILES()
    {
        spades = AddPile<FOUNDATION>(game, 0, 0);
        hearts = AddPile<FOUNDATION>(game, 100, 0);
        for (FOUNDATION *f : {spades, hearts}) {
            f->buildSequence.rankRelation = BUILD_UP;
            f->buildSequence.suitRelation = BUILD_SAME_SUIT;
        }
        left = AddTableau(game, 0, 100, 0, 0);
        right = AddTableau(game, 100, 100, 0, 0);
        reserve = AddPile<RESERVE>(game, 200, 100);
        left->cards = Cards("AS 2h 3s 9c 8d 7c 6d 5c");
        right->cards = Cards("AH 2s kd qc jd tc");
        reserve->cards = Cards("3H 4s 5d");
    }

    std::vector<std::string> Board() const
    {
        std::vector<std::string> piles;
        for (const SOLITAIRE_OBJECT *p : game.objects)
            piles.push_back(Codes(p));
        return piles;
    }
};
} // namespace

// Moves off the top of tall piles keep in their undo steps only the cards they change; undone
// one by one, they give back each earlier board exactly, cards turned face up turned down again.
TEST(Undo, PlaysThatSaveOnlyTheTopUndoStepByStep)
{
    TALL_PILES board;
    std::vector<std::vector<std::string>> boards{board.Board()};
    ASSERT_TRUE(board.game.PlayToBestPile(board.left)); // AS home, the Two of Hearts turns up
    boards.push_back(board.Board());
    ASSERT_TRUE(board.game.AutoMove()); // AH, 2H, 2S, 3H, 3S, 4S, one step each
    EXPECT_EQ(Codes(board.spades), "4S 3S 2S AS");
    EXPECT_EQ(Codes(board.hearts), "3H 2H AH");

    bool keptABottom = false;
    for (const UNDO_STRUCT &step : board.game.undoList)
        for (const UNDO_OBJECT &saved : step.objects)
            keptABottom |= saved.keptBelow > 0;
    EXPECT_TRUE(keptABottom) << "every step saved whole piles";

    // the Auto Move's steps, undone one by one, replay its moves backwards
    std::vector<std::vector<std::string>> autoMoved;
    while (board.game.undoList.Count() > 1) {
        autoMoved.push_back(board.Board());
        ASSERT_TRUE(board.game.Undo());
    }
    EXPECT_EQ(autoMoved.size(), 6u);
    EXPECT_EQ(board.Board(), boards[1]);
    ASSERT_TRUE(board.game.Undo());
    EXPECT_EQ(board.Board(), boards[0]);
    EXPECT_FALSE(board.game.Undo());
}

// Clear Cards in edit mode leaves the history as it is: undone then, a step puts back its piles
// whole as they were before its move, as a step holding whole copies always did.
TEST(Undo, AfterClearCardsAStepPutsBackItsPilesWhole)
{
    TALL_PILES board;
    const auto dealt = board.Board();
    ASSERT_TRUE(board.game.AutoMove());
    ASSERT_EQ(board.game.undoList.Count(), 7);
    // the last move took the Four of Spades from the reserve; the one before, the Three from
    // the left tableau
    board.game.ClearAll();
    ASSERT_TRUE(board.game.Undo());
    EXPECT_EQ(board.Board(), (std::vector<std::string>{"3S 2S AS", "", "", "", "4S 5d"}));
    ASSERT_TRUE(board.game.Undo());
    EXPECT_EQ(board.Board(), (std::vector<std::string>{"2S AS", "", "3S 9c 8d 7c 6d 5c", "", "4S 5d"}));
    while (board.game.Undo()) {
    }
    EXPECT_EQ(board.Board(), dealt);
}
