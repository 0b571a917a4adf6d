/*
 * Exercises SOLITAIRE_GAME as a whole: its defaults, the winning count, hit testing and list
 * order, drawing, dealing, and the play state kept per game. The tests build boards with AddPile,
 * AddTableau or CLASSIC_LAYOUT, act on the game, then check its piles and fields. The order of
 * game.objects runs through much of it, since it settles which of two overlapping piles is hit and
 * which number a pile is drawn with. SuitsInPlay lives outside any game, so a test that changes it
 * must put it back.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/discarder.h"
#include "engine/foundation.h"
#include "engine/pyramid.h"
#include "game_builder.h"
#include "picture_env.h"
#include "platform/canvas.h"
#include "platform/random.h"
#include "test_pile.h"

namespace {
// A pile that scores every card it holds and remembers the order number it was drawn with.
class SCORING_PILE : public TEST_PILE {
public:
    // Stays 0 until DrawOutline runs. Places passed by DrawAll start at 1, so 0 can stand for "not
    // drawn".
    int drawnAs = 0;
    int ScoredCards() const override { return Count(); }
    bool DrawOutline(CANVAS &canvas, bool editMode, int order) override
    {
        drawnAs = order;
        return SOLITAIRE_OBJECT::DrawOutline(canvas, editMode, order);
    }
};

// Counts cards by rank and suit over all piles, ignoring which side is up. A duplicated card shows
// as a count above 1, a lost one as a missing key.
std::map<std::pair<int, int>, int> Census(const SOLITAIRE_GAME &game)
{
    std::map<std::pair<int, int>, int> seen;
    for (SOLITAIRE_OBJECT *pile : game.objects)
        for (const CARD &c : pile->cards)
            ++seen[{c.rank, c.suit}];
    return seen;
}
} // namespace

TEST(Game, ANewGameIsEmpty)
{
    SOLITAIRE_GAME game;
    EXPECT_EQ(game.description, "New Game");
    EXPECT_EQ(game.fileName, "noname.tsl");
    EXPECT_TRUE(game.allCardsToWin);
    EXPECT_EQ(game.cardsToWin, 48);
    EXPECT_EQ(game.extraFlag, 1);
    EXPECT_EQ(game.ObjectAt(10, 10), nullptr);
    EXPECT_TRUE(game.IsPlaceFree(nullptr, 10, 10));
    EXPECT_EQ(game.Score(), 0);
    EXPECT_FALSE(game.IsWon());
    // No cards are scored in either mode. Asking for every card refuses the win, while a target of
    // 0 is already met.
    game.allCardsToWin = false;
    game.cardsToWin = 0;
    EXPECT_TRUE(game.IsWon());
}

TEST(Game, WinsOnExactlyEveryCard)
{
    SOLITAIRE_GAME game;
    // Five suits of 13 make 65 cards a deck, so two decks hold 130. The piles below have one card
    // too few, the exact number, and one too many.
    game.deck.SetSuits(5);
    game.deck.SetNumberOfDecks(2);
    SCORING_PILE *p = AddPile<SCORING_PILE>(game, 0, 0);
    Fill(*p, 129);
    EXPECT_FALSE(game.IsWon());
    Fill(*p, 130);
    EXPECT_TRUE(game.IsWon());
    Fill(*p, 131);
    EXPECT_FALSE(game.IsWon());
    // The pile still holds 131 cards. A fixed target is a minimum, so 131 passes 100, unlike the
    // exact match needed above.
    game.allCardsToWin = false;
    game.cardsToWin = 100;
    EXPECT_TRUE(game.IsWon());

    // every card that was built: no more decks than the bound, however many the file names
    game.allCardsToWin = true;
    // The field keeps 257, but the winning total is worked out from MAX_DECKS decks of 65 cards.
    game.deck.numberOfDecks = 257;
    Fill(*p, MAX_DECKS * 65);
    EXPECT_TRUE(game.IsWon());
}

TEST(Game, HitOrderAndDrawingOrder)
{
    SOLITAIRE_GAME game;
    TEST_PILE *a = AddPile<TEST_PILE>(game, 0, 0);
    TEST_PILE *b = AddPile<TEST_PILE>(game, 50, 0); // overlaps a from x 50 to 70
    TEST_PILE *c = AddPile<TEST_PILE>(game, 300, 0);
    // Both a and b cover x 60; the pile earlier in the list is the one hit.
    EXPECT_EQ(game.ObjectAt(60, 10), a);
    EXPECT_EQ(game.ObjectAt(100, 10), b);
    EXPECT_EQ(game.ObjectAt(200, 10), nullptr);
    EXPECT_FALSE(game.IsPlaceFree(nullptr, 60, 10));
    EXPECT_FALSE(game.IsPlaceFree(a, 60, 10)); // b is there too
    // The pile passed in is left out of the check, so c does not block its own place.
    EXPECT_TRUE(game.IsPlaceFree(c, 310, 10));

    // Swaps a with its successor, turning a, b, c into b, a, c. Moving c afterwards wraps round
    // and gives c, a, b.
    game.MoveObjectLater(a);
    EXPECT_EQ(game.objects.At(0), b);
    EXPECT_EQ(game.objects.At(1), a);
    EXPECT_EQ(game.ObjectAt(60, 10), b);
    game.MoveObjectLater(c); // the last swaps with the first
    EXPECT_EQ(game.objects.At(0), c);
    EXPECT_EQ(game.objects.At(2), b);
    // A pile that is not in the list must leave the order as it is.
    TEST_PILE stranger;
    game.MoveObjectLater(&stranger);
    EXPECT_EQ(game.objects.At(0), c);
}

TEST(Game, DrawAllDrawsMarkedPilesWithTheirPlaceInTheList)
{
    PICTURE_ENV env;
    SOLITAIRE_GAME game;
    SCORING_PILE *first = AddPile<SCORING_PILE>(game, 0, 0);
    SCORING_PILE *second = AddPile<SCORING_PILE>(game, 100, 0);
    QImage board(300, 200, QImage::Format_RGB32);
    CANVAS canvas(board);

    // Draws both piles and clears their marks; the next call relies on that to draw nothing.
    game.DrawAll(canvas, true, false);
    EXPECT_EQ(first->drawnAs, 1);
    EXPECT_EQ(second->drawnAs, 2);
    for (SOLITAIRE_OBJECT *p : game.objects)
        EXPECT_FALSE(p->dirty || p->redrawAll);

    first->drawnAs = second->drawnAs = 0;
    game.DrawAll(canvas, false, false); // nothing marked: nothing drawn
    EXPECT_EQ(first->drawnAs + second->drawnAs, 0);

    second->SetDirty(true, -1);
    game.DrawAll(canvas, false, false);
    EXPECT_EQ(first->drawnAs, 0);
    EXPECT_EQ(second->drawnAs, 2); // its place in the list, though the first was skipped

    game.deck.SetSuits(5);
    game.DrawAll(canvas, false, false);
    EXPECT_EQ(SuitsInPlay, 5);
    // DrawAll copied the deck's five suits into this shared variable. Without the reset, later
    // tests would start with five suits.
    SuitsInPlay = 4;
}

TEST(Game, DealPassesAndTheStock)
{
    SeedRandom(7);
    SOLITAIRE_GAME game;
    TABLEAU *tableau = AddTableau(game, 0, 0, 0, 4);
    TEST_PILE *foundation = AddPile<TEST_PILE>(game, 100, 0);
    foundation->kind = KIND_FOUNDATION;
    foundation->dealList.items = {DEAL_OBJECT(4, CARD{RANK_ACE, SUIT_ANY, false, false}, DEAL_SPECIFIC_CARD)};
    STOCK *stock = AddPile<STOCK>(game, 200, 0);
    stock->topCardAvailable = true;
    STOCK *second = AddPile<STOCK>(game, 300, 0);
    // This King must be gone after the deal. If it stayed, the census would find the King of
    // Hearts twice.
    second->cards = Cards("KH");
    // Leftover undo and selection entries are planted here so that the checks below can see the
    // deal drop them.
    game.undoList.emplace_front();
    game.selection.push_front(CARD_ENTRY_OBJECT{tableau, 0, 0});

    game.Deal();
    // the foundation, later in the list, took its Aces before the tableau dealt
    EXPECT_EQ(foundation->CountRank(RANK_ACE), 4);
    EXPECT_EQ(tableau->Count(), 4);
    EXPECT_EQ(tableau->CountRank(RANK_ACE), 0);
    // the rest went to the first stock only, and its top card was turned up
    EXPECT_EQ(stock->Count(), 52 - 8);
    EXPECT_TRUE(stock->cards.front().faceUp);
    EXPECT_FALSE(stock->cards.back().faceUp);
    EXPECT_TRUE(second->IsEmpty());
    EXPECT_TRUE(game.undoList.empty());
    EXPECT_TRUE(game.selection.empty());
    EXPECT_FALSE(game.Undo());
    // every card once
    auto seen = Census(game);
    EXPECT_EQ(seen.size(), 52u);
    for (auto &[card, n] : seen)
        EXPECT_EQ(n, 1);
}

TEST(Game, DealWithoutAStockLeavesTheRestNowhere)
{
    SOLITAIRE_GAME game;
    AddTableau(game, 0, 0, 2, 1);
    game.Deal();
    EXPECT_EQ(game.objects.At(0)->Count(), 3);
}

TEST(Game, ClassicLayoutDeals)
{
    SOLITAIRE_GAME game;
    CLASSIC_LAYOUT classic(game);
    game.Deal();
    for (int i = 0; i < 7; ++i) {
        TABLEAU *t = classic.tableaus[i];
        // Stops the test on a wrong count, because the lines below index into the cards.
        ASSERT_EQ(t->Count(), i + 1);
        EXPECT_TRUE(t->cards.front().faceUp);
        for (int j = 1; j <= i; ++j)
            EXPECT_FALSE(t->cards[j].faceUp);
    }
    // The seven tableaus take 1 + 2 + ... + 7 = 28 cards.
    EXPECT_EQ(classic.stock->Count(), 52 - 28);
}

// Each game keeps its own play state: what the foundations, discarders and pyramids of one
// game record, and its deal and undo, leave another game's alone.
TEST(Game, TwoGamesShareNoPlayState)
{
    struct BOARD {
        SOLITAIRE_GAME game;
        FOUNDATION *foundation;
        DISCARDER *discarder;
        PYRAMID *pyramid;
        TABLEAU *tableau;
        BOARD()
        {
            foundation = AddPile<FOUNDATION>(game, 0, 0);
            foundation->firstCardSetsRank = true;
            discarder = AddPile<DISCARDER>(game, 100, 0);
            // Two cards adding up to 14 are discarded: the 5H moved below joins the 9H already
            // there, 5 + 9 = 14.
            discarder->rules.items = {DISCARD_RULE(DISCARD_N_ADD_TO_SUM, 2, 14, ANY_CARD, BUILD_RANKSUIT{}, true)};
            pyramid = AddPile<PYRAMID>(game, 200, 0);
            pyramid->visibleCount = 1;
            pyramid->cards = Cards("KH");
            tableau = AddPile<TABLEAU>(game, 300, 0);
        }
    } a, b;
    a.tableau->cards = Cards("9C 5H");
    a.discarder->cards = Cards("9H");
    ASSERT_TRUE(a.game.MoveCards(a.tableau, a.foundation, 1, 0));
    ASSERT_TRUE(a.game.MoveCards(a.tableau, a.discarder, 0, 0));
    // The pyramid is both source and target here, and the King goes to the discards alone.
    ASSERT_TRUE(a.game.MoveCards(a.pyramid, a.pyramid, 0, 0));
    EXPECT_EQ(Codes(CARD_LIST{a.game.playState.FoundationFirstCard}), "9C");
    EXPECT_EQ(Codes(a.game.playState.DiscardedCards), "9H 5H");
    EXPECT_EQ(Codes(a.game.playState.PyramidDiscards), "KH");

    EXPECT_FALSE(b.game.playState.FoundationFirstCardRecorded());
    EXPECT_TRUE(b.game.playState.DiscardedCards.empty());
    EXPECT_TRUE(b.game.playState.PyramidDiscards.empty());
    // With a shared record, a's 9C would make nine the starting rank and this Ace would be
    // refused.
    EXPECT_TRUE(b.foundation->CanAccept(Cards("AS"), b.game.objects)) << "a's first card sets no rank here";

    // b's moves, undo, deal and clearing leave a's state alone
    b.tableau->cards = Cards("7D");
    // Records 7D as b's first card, which would overwrite a's 9C if the record were shared.
    ASSERT_TRUE(b.game.MoveCards(b.tableau, b.foundation, 0, 0));
    ASSERT_TRUE(b.game.MoveCards(b.pyramid, b.pyramid, 0, 0));
    ASSERT_TRUE(b.game.Undo());
    b.game.ClearAll();
    b.game.Deal();
    EXPECT_EQ(Codes(CARD_LIST{a.game.playState.FoundationFirstCard}), "9C");
    EXPECT_EQ(Codes(a.game.playState.DiscardedCards), "9H 5H");
    EXPECT_EQ(Codes(a.game.playState.PyramidDiscards), "KH");

    // and a's undo gives back only its own
    ASSERT_TRUE(a.game.Undo());
    ASSERT_TRUE(a.game.Undo());
    EXPECT_TRUE(a.game.playState.DiscardedCards.empty());
    EXPECT_TRUE(a.game.playState.PyramidDiscards.empty());
    // Two undos take back the last two of a's three moves, the King first and then the pair, so
    // the 9H returns to the discarder.
    EXPECT_EQ(Codes(a.discarder), "9H");
}
