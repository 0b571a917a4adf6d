#include <gtest/gtest.h>

#include <random>

#include "classic_games.h"
#include "engine/collector.h"
#include "engine/popper.h"
#include "test_pile.h"

namespace {
// A popper that counts the states it hands to the undo history.
struct COUNTING_POPPER : POPPER {
    mutable int handedOut = 0;
    std::unique_ptr<UNDO_STATE> SaveUndoState() const override
    {
        ++handedOut;
        return POPPER::SaveUndoState();
    }
};

// The history as the player could get it back: every step's piles and their saved cards.
std::vector<std::string> History(const SOLITAIRE_GAME &game)
{
    std::vector<std::string> steps;
    for (const UNDO_STRUCT &step : game.undoList) {
        std::string s;
        for (const UNDO_OBJECT &o : step.objects)
            s += std::to_string(game.objects.IndexOf(o.object)) + ":" + Codes(o.cards) + "|";
        s += std::to_string(step.specials.size());
        steps.push_back(s);
    }
    return steps;
}

struct Autoplay : ::testing::Test {
    SOLITAIRE_GAME game;
    FOUNDATION *Foundation(const std::string &cards)
    {
        FOUNDATION *f = AddPile<FOUNDATION>(game, 0, 0);
        f->cards = Cards(cards);
        return f;
    }
    TABLEAU *Tableau(const std::string &cards)
    {
        TABLEAU *t = AddPile<TABLEAU>(game, 0, 0);
        t->cards = Cards(cards);
        return t;
    }
    bool UsesPile(const UNDO_STRUCT &step, const SOLITAIRE_OBJECT *pile) const
    {
        for (const UNDO_OBJECT &o : step.objects)
            if (o.object == pile)
                return true;
        return false;
    }
};
} // namespace

TEST_F(Autoplay, RightClickOnNothingMovableDoesNothing)
{
    TABLEAU *empty = Tableau("");
    FOUNDATION *f = Foundation("AS");
    Tableau("KH");
    EXPECT_FALSE(game.PlayToBestPile(empty));
    EXPECT_FALSE(game.PlayToBestPile(f)); // nothing leaves a foundation
    EXPECT_FALSE(game.PlayToBestPile(nullptr));
    EXPECT_TRUE(game.undoList.empty());
}

TEST_F(Autoplay, FoundationsFirstThenTheEarliestPile)
{
    TABLEAU *earlier = Tableau("3S"); // would take the 2 of Hearts
    earlier->buildSequence.suitRelation = BUILD_ALTERNATING_COLOR;
    FOUNDATION *f1 = Foundation("KC");
    FOUNDATION *f2 = Foundation("AH");
    FOUNDATION *f3 = Foundation("AH");
    TABLEAU *from = Tableau("2H");
    EXPECT_TRUE(game.PlayToBestPile(from));
    EXPECT_EQ(Codes(f2), "2H AH");
    EXPECT_EQ(Codes(f3), "AH");
    EXPECT_EQ(Codes(f1), "KC");
    EXPECT_EQ(Codes(earlier), "3S");
    ASSERT_EQ(game.undoList.Count(), 1);

    // no foundation takes it: the first other pile that does
    TABLEAU *from2 = Tableau("2D");
    TABLEAU *later = Tableau("3C");
    later->buildSequence.suitRelation = BUILD_ALTERNATING_COLOR;
    EXPECT_TRUE(game.PlayToBestPile(from2));
    EXPECT_EQ(Codes(earlier), "2D 3S");
    EXPECT_EQ(Codes(later), "3C");
}

TEST_F(Autoplay, TheLargestCountTheTargetTakes)
{
    TABLEAU *from = Tableau("5H 6H 7H 9S");
    TABLEAU *to = Tableau("7H");
    EXPECT_TRUE(game.PlayToBestPile(from));
    EXPECT_EQ(Codes(to), "5H 6H 7H");
    EXPECT_EQ(Codes(from), "7H 9S");

    // a source that lets no shorter run go: its whole movable run or nothing
    TEST_PILE *stiff = AddPile<TEST_PILE>(game, 0, 0);
    stiff->kind = KIND_RESERVE;
    stiff->movable = 2;
    stiff->cards = Cards("4S 5S");
    HOLD *single = AddPile<HOLD>(game, 0, 0); // takes one card only
    EXPECT_FALSE(game.TryMoveTo(stiff, 2, single));
    EXPECT_TRUE(single->IsEmpty());
    EXPECT_EQ(game.undoList.Count(), 1);
}

TEST_F(Autoplay, MustPlayFromStockStopsRightClicksButNotAutoMove)
{
    game.mustPlayFromStock = true;
    STOCK *stock = AddPile<STOCK>(game, 0, 0);
    stock->cards = Cards("ks");
    FOUNDATION *f = Foundation("");
    TABLEAU *t = Tableau("AD");
    EXPECT_FALSE(game.PlayToBestPile(t));
    EXPECT_FALSE(game.PlayToBestPile(stock));
    EXPECT_TRUE(game.AutoMove());
    EXPECT_EQ(Codes(f), "AD");
}

TEST_F(Autoplay, AutoMoveGivesOneCardPerPilePerPass)
{
    EXPECT_FALSE(game.AutoMove());
    FOUNDATION *hearts = Foundation("");
    FOUNDATION *spades = Foundation("");
    TABLEAU *a = Tableau("AH 2H 3H");
    TABLEAU *b = Tableau("AS");
    a->moveBuildSequence = false; // one card at a time
    a->moveTopCard = true;
    Tableau("KD"); // never moves
    EXPECT_TRUE(game.AutoMove());
    EXPECT_EQ(Codes(hearts), "3H 2H AH");
    EXPECT_EQ(Codes(spades), "AS");
    ASSERT_EQ(game.undoList.Count(), 4);
    // newest first: the second and third Hearts came in later passes than the Ace of Spades
    EXPECT_TRUE(UsesPile(game.undoList[0], a));
    EXPECT_TRUE(UsesPile(game.undoList[1], a));
    EXPECT_TRUE(UsesPile(game.undoList[2], b));
    EXPECT_TRUE(UsesPile(game.undoList[3], a));
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(game.Undo());
    EXPECT_EQ(Codes(a), "AH 2H 3H");
    EXPECT_EQ(Codes(b), "AS");
    EXPECT_FALSE(game.Undo());
}

// Tries that every target refuses make no undo step and copy no pile for one: the history after
// them is exactly the history before, and undo goes on from it as if they had not been made.
TEST_F(Autoplay, RefusedTriesLeaveTheHistoryAsItWas)
{
    FOUNDATION *clubs = Foundation("");
    FOUNDATION *hearts = Foundation("");
    hearts->fillFrom = FILL_FROM_RESERVE_THEN_ANY;
    TABLEAU *t = Tableau("AC 5D");
    COUNTING_POPPER *popper = AddPile<COUNTING_POPPER>(game, 0, 0);
    popper->cards = Cards("9S 3h"); // its top card may go, but no foundation takes a Nine
    TABLEAU *hold = Tableau("KS QD");
    RESERVE *reserve = AddPile<RESERVE>(game, 0, 0);
    reserve->cards = Cards("4c");

    ASSERT_TRUE(game.AutoMove()); // the Ace of Clubs: a history of one step
    const auto history = History(game);
    const auto position = std::vector<std::string>{Codes(clubs), Codes(hearts), Codes(t), Codes(popper),
                                                   Codes(hold), Codes(reserve)};
    const int handedOut = popper->handedOut;

    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(game.AutoMove());
        EXPECT_FALSE(game.PlayToBestPile(popper));
        EXPECT_FALSE(game.PlayToBestPile(hold));
        EXPECT_FALSE(game.TryMoveTo(popper, 1, clubs));
    }
    EXPECT_EQ(History(game), history);
    EXPECT_EQ(popper->handedOut, handedOut) << "a refused try saved the popper for undo";
    EXPECT_EQ(position, (std::vector<std::string>{Codes(clubs), Codes(hearts), Codes(t), Codes(popper),
                                                  Codes(hold), Codes(reserve)}));

    // a move after them is one more step on the same history, and undo walks back through it
    t->cards = Cards("2C");
    ASSERT_TRUE(game.AutoMove());
    EXPECT_EQ(Codes(clubs), "2C AC");
    ASSERT_EQ(game.undoList.Count(), int(history.size()) + 1);
    ASSERT_TRUE(game.Undo());
    EXPECT_EQ(History(game), history);
    while (game.Undo()) {
    }
    EXPECT_EQ(Codes(clubs), "");
    EXPECT_EQ(Codes(t), "AC 5D");
}

// An empty foundation that waits for the reserves: once Auto Move has brought the last reserve
// card home, a later pile may fill it in the same pass.
TEST_F(Autoplay, AFoundationWaitingForTheReservesOpensWhenTheyEmpty)
{
    FOUNDATION *waiting = Foundation("");
    waiting->fillFrom = FILL_FROM_RESERVE_THEN_ANY;
    FOUNDATION *clubs = Foundation("AC");
    TABLEAU *first = Tableau("AD"); // asked while the reserve still holds its card
    RESERVE *reserve = AddPile<RESERVE>(game, 0, 0);
    TABLEAU *t = Tableau("AH");

    reserve->cards = Cards("KD"); // it cannot go home
    EXPECT_FALSE(game.PlayToBestPile(t));
    EXPECT_FALSE(game.AutoMove());
    EXPECT_EQ(Codes(waiting), "");

    reserve->cards = Cards("2C");
    EXPECT_TRUE(game.AutoMove());
    EXPECT_EQ(Codes(clubs), "2C AC");
    EXPECT_EQ(Codes(waiting), "AH");
    EXPECT_TRUE(reserve->IsEmpty());
    EXPECT_TRUE(t->IsEmpty());
    EXPECT_EQ(Codes(first), "AD");
    ASSERT_EQ(game.undoList.Count(), 2);
    EXPECT_TRUE(UsesPile(game.undoList[0], t)) << "the Heart after the reserve's card";
}

namespace {
// Auto Move as plain passes: every pile in board order offers its movable cards to the first
// foundation that takes them, pass after pass, until a whole pass moves nothing.
bool AutoMoveByPasses(SOLITAIRE_GAME &game)
{
    bool movedAny = false;
    bool moved;
    do {
        moved = false;
        for (SOLITAIRE_OBJECT *source : game.objects) {
            const int n = source->MovableCount(KIND_FOUNDATION);
            if (n <= 0)
                continue;
            for (SOLITAIRE_OBJECT *target : game.objects) {
                if (target->Kind() == KIND_FOUNDATION && target != source && game.MayMove(source, target) &&
                    game.TryMoveTo(source, n, target)) {
                    moved = true;
                    break;
                }
            }
        }
        movedAny |= moved;
    } while (moved);
    return movedAny;
}

// A random board from the seed: foundations of several rules among tableaus (some of them grids
// of cells), reserves and a popper, holding cards of two decks that often fit each other.
void RandomBoard(SOLITAIRE_GAME &game, unsigned seed)
{
    std::mt19937 random(seed);
    auto pick = [&](int n) { return int(random() % unsigned(n)); };
    auto card = [&] { return CARD{pick(13), pick(4), pick(6) != 0, false}; };
    const int piles = 4 + pick(14);
    for (int p = 0; p < piles; ++p) {
        switch (pick(5)) {
        case 0:
        case 1: {
            FOUNDATION *f = AddPile<FOUNDATION>(game, 0, 0);
            f->buildSequence.rankRelation = pick(3) ? BUILD_UP : BUILD_DOWN;
            f->buildSequence.circular = pick(2);
            f->buildSequence.suitRelation = pick(3) ? BUILD_SAME_SUIT : BUILD_ANY_SUIT;
            f->limitSize = pick(2);
            f->firstCardSetsRank = pick(4) == 0;
            f->fillFrom = std::uint8_t(pick(FILL_FROM_COUNT));
            if (pick(3) == 0)
                f->cards.push_back(CARD{pick(13), pick(4), true, false});
            break;
        }
        case 2:
        case 3: {
            TABLEAU *t = AddPile<TABLEAU>(game, 0, 0);
            t->overlapped = pick(5) != 0;
            t->moveBuildSequence = pick(2);
            t->moveTopCard = pick(2);
            t->buildSequence.rankRelation = pick(2) ? BUILD_UP : BUILD_DOWN;
            // Runs that go home card after card: a foundation building up takes the top first.
            for (int c = 0, n = pick(8); c < n; ++c)
                t->cards.push_back(pick(3) ? CARD{c % 13, p % 4, true, false} : card());
            break;
        }
        default: {
            SOLITAIRE_OBJECT *pile = pick(2) ? static_cast<SOLITAIRE_OBJECT *>(AddPile<RESERVE>(game, 0, 0))
                                             : AddPile<POPPER>(game, 0, 0);
            for (int c = 0, n = pick(4); c < n; ++c)
                pile->cards.push_back(card());
            break;
        }
        }
    }
}

// A wide random board from the seed: a few foundations of several rules among many small piles
// (tableaus, reserves and now and then a popper or a tableau of cells) holding cards of many
// decks, so that many piles offer the same card and a pass often moves several of them.
void RandomWideBoard(SOLITAIRE_GAME &game, unsigned seed)
{
    std::mt19937 random(seed);
    auto pick = [&](int n) { return int(random() % unsigned(n)); };
    auto card = [&] { return CARD{pick(6), pick(2), pick(8) != 0, false}; }; // low ranks, two suits
    for (int f = 0, n = 1 + pick(6); f < n; ++f) {
        FOUNDATION *found = AddPile<FOUNDATION>(game, 0, 0);
        found->buildSequence.suitRelation = pick(3) ? BUILD_SAME_SUIT : BUILD_ANY_SUIT;
        found->firstCardSetsRank = pick(4) == 0;
        found->fillFrom = std::uint8_t(pick(3) ? FILL_FROM_ANY : pick(FILL_FROM_COUNT));
        found->limitSize = pick(2);
        found->sizeLimit = 2 + pick(6);
    }
    for (int p = 0, n = 20 + pick(100); p < n; ++p) {
        SOLITAIRE_OBJECT *pile;
        switch (pick(12)) {
        case 0:
            pile = AddPile<POPPER>(game, 0, 0);
            break;
        case 1:
        case 2:
            pile = AddPile<RESERVE>(game, 0, 0);
            break;
        default: {
            TABLEAU *t = AddPile<TABLEAU>(game, 0, 0);
            t->overlapped = pick(10) != 0;
            t->moveBuildSequence = pick(4) == 0;
            pile = t;
        }
        }
        for (int c = 0, k = pick(3); c < k; ++c)
            pile->cards.push_back(card());
        if (pick(6) == 0) // a foundation further down the board
            AddPile<FOUNDATION>(game, 0, 0);
    }
}

std::vector<std::string> Board(const SOLITAIRE_GAME &game)
{
    std::vector<std::string> piles;
    for (const SOLITAIRE_OBJECT *pile : game.objects)
        piles.push_back(Codes(pile));
    return piles;
}
// Auto Move and plain passes on two copies of the seed's board: the same result, the same board
// and the same history. The number of steps Auto Move made, or -1 when the two differ.
int StepsLikePlainPasses(void (*makeBoard)(SOLITAIRE_GAME &, unsigned), unsigned seed)
{
    SOLITAIRE_GAME swept, passed;
    makeBoard(swept, seed);
    makeBoard(passed, seed);
    if (Board(swept) != Board(passed)) {
        ADD_FAILURE() << "seed " << seed << " made two boards";
        return -1;
    }
    const bool sweptMoved = swept.AutoMove();
    const bool passedMoved = AutoMoveByPasses(passed);
    EXPECT_EQ(sweptMoved, passedMoved) << "seed " << seed;
    EXPECT_EQ(Board(swept), Board(passed)) << "seed " << seed;
    EXPECT_EQ(History(swept), History(passed)) << "seed " << seed;
    const bool same = sweptMoved == passedMoved && Board(swept) == Board(passed) && History(swept) == History(passed);
    return same ? swept.undoList.Count() : -1;
}
} // namespace

// Auto Move stops as soon as every pile has been refused since the last move; on random boards
// it makes the same moves in the same order as plain passes: the same board, the same history.
TEST(AutoMove, SameMovesAsPlainPasses)
{
    int boardsThatMoved = 0;
    for (unsigned seed = 1; seed <= 400; ++seed)
        boardsThatMoved += StepsLikePlainPasses(RandomBoard, seed) > 1;
    EXPECT_GT(boardsThatMoved, 40) << "too few boards with more than one move to show anything";
}

// On wide boards, where piles come round again unchanged while only some foundations change,
// Auto Move still makes the moves of plain passes, in their order.
TEST(AutoMove, WideBoardsMakeTheMovesOfPlainPasses)
{
    int boardsThatMovedOften = 0;
    for (unsigned seed = 1; seed <= 300; ++seed)
        boardsThatMovedOften += StepsLikePlainPasses(RandomWideBoard, seed) > 8;
    EXPECT_GT(boardsThatMovedOften, 60) << "too few boards with many moves to show anything";
}

// A collector that waits for a number of like cards counts the board as it lies once the
// offered card has left its pile: the card on its way is not yet anywhere.
TEST(AutoMove, ACollectorCountsTheBoardWithoutTheOfferedCard)
{
    for (const int wanted : {1, 2}) {
        SOLITAIRE_GAME game;
        COLLECTOR *from = AddPile<COLLECTOR>(game, 0, 0);
        COLLECTOR *to = AddPile<COLLECTOR>(game, 100, 0);
        for (COLLECTOR *c : {from, to}) {
            c->bySuit = false;
            c->dropCondition = COLLECT_N_OF_RANK;
            c->dropCount = wanted;
        }
        from->cards = Cards("5S 5H");
        const bool moved = wanted == 1; // only the Five of Hearts lies on the board
        EXPECT_EQ(game.TryMoveTo(from, 1, to), moved) << wanted;
        EXPECT_EQ(Codes(from), moved ? "5H" : "5S 5H") << wanted;
        EXPECT_EQ(Codes(to), moved ? "5S" : "") << wanted;
        EXPECT_EQ(game.undoList.Count(), moved ? 1 : 0) << wanted;
    }
}
