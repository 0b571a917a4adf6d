/*
 * Checks the pile that finished cards are built on: which drops it accepts, how it takes cards in,
 * how undo treats it, and how its settings are stored. Many cases turn on one value shared by all
 * foundations of a game, the first foundation card kept in the play state, which can fix the
 * starting rank of every empty foundation. Cards reach a pile through a direct receive, a deal or
 * a game move, and the tests then compare the pile, that record and the undo history. Acceptance
 * and old settings layouts are driven by tables whose rows carry the settings, the expected result
 * and the reason. Piles are written as text with the top card first.
 */
#include <gtest/gtest.h>

#include <random>

#include "byte_builder.h"
#include "engine/card_picker.h"
#include "engine/collector.h"
#include "engine/draw_card.h"
#include "engine/foundation.h"
#include "game_builder.h"
#include "platform/random.h"

namespace {
// Every test plays one game; the foundations made on their own belong to it too, so that they
// record its first foundation card.
struct FoundationTest : ::testing::Test {
    // Declared before state, because members are built in declaration order and state refers into
    // this object.
    SOLITAIRE_GAME game;
    // An alias, not a copy: it shows what the piles do to the record, and writing through it
    // plants a record for a test.
    PLAY_STATE &state = game.playState;
};

// The thirteen cards of a suit as a dropped run, King on top, Ace lowest.
std::string WholeSuit(char suit)
{
    // Gives "KS QS JS ... 2S AS" for 'S': thirteen codes, so a whole suit just fits a size limit
    // of 13 and breaks one of 12.
    std::string s;
    for (const char rank : std::string("KQJT98765432A")) {
        // The separator goes before each code but the first, so the text has no leading or
        // trailing space.
        if (!s.empty())
            s += ' ';
        s += rank;
        s += suit;
    }
    return s;
}

// A card pattern as a rule or a file holds it: face down, unselected.
CARD Pattern(int rank, int suit)
{
    // The order is rank, suit, face up, selected. Either of the first two may be a wildcard such
    // as RANK_ANY or SUIT_ANY.
    return CARD{rank, suit, false, false};
}

// Wraps the card in a list so that it prints in the notation used for piles. The case of the
// letters carries the face: "8h" is face down, "8H" face up, so comparing codes compares the face
// too, but not the selection.
std::string Code(const CARD &card)
{
    return Codes(CARD_LIST{card});
}
} // namespace

// The foundation here has no game, so its defaults must not depend on one.
TEST_F(FoundationTest, Defaults)
{
    FOUNDATION f;
    EXPECT_EQ(f.Kind(), KIND_FOUNDATION);
    EXPECT_EQ(f.KindName(), "Foundation");
    EXPECT_EQ(f.visibleCount, 1);
    EXPECT_EQ(f.grow, GROW_DOWN);
    EXPECT_TRUE(f.onlyTopCardVisible);
    // The inner parentheses keep the commas of the braced value from being read as further macro
    // arguments.
    EXPECT_EQ(f.buildSequence, (BUILD_RANKSUIT{BUILD_UP, 1, false, BUILD_SAME_SUIT}));
    EXPECT_FALSE(f.mustPlayWholeSuit);
    EXPECT_FALSE(f.firstCardSetsRank);
    EXPECT_TRUE(f.limitSize);
    EXPECT_EQ(f.sizeLimit, 13);
    EXPECT_EQ(f.mustPlayCard.rank, RANK_ACE);
    EXPECT_EQ(f.mustPlayCard.suit, SUIT_ANY);
    EXPECT_FALSE(f.mustPlayCard.faceUp);
    EXPECT_FALSE(f.mustPlayCardActive);
    EXPECT_EQ(f.dealList.Count(), 0);
    EXPECT_FALSE(state.FoundationFirstCardRecorded());
    // SUIT_NONE is the mark of an empty record, as ResetPlayState leaves it too.
    EXPECT_EQ(state.FoundationFirstCard.suit, SUIT_NONE);
}

TEST_F(FoundationTest, NothingLeavesAFoundationAndItScoresItsCards)
{
    FOUNDATION *a = AddPile<FOUNDATION>(game, 0, 0);
    FOUNDATION *b = AddPile<FOUNDATION>(game, 100, 0);
    a->cards = Cards("3H 2H AH");
    b->cards = Cards("AS");
    EXPECT_EQ(a->ScoredCards(), 3);
    // The game adds up its piles: 3 cards on the first and 1 on the second.
    EXPECT_EQ(game.Score(), 4);
    for (char kind : {KIND_TABLEAU, KIND_FOUNDATION, KIND_WASTE, KIND_HOLD}) {
        EXPECT_EQ(a->MovableCount(kind), 0);
        EXPECT_FALSE(a->CanMoveCount(1, kind));
    }
}

// Each row sets up a fresh foundation and asks about one drop. An empty pile is tested in a fixed
// order of precedence: the recorded rank if firstCardSetsRank is on, then the card to play if
// active, then the Ace or King that the build direction implies. The size limit applies on top:
// "2H AH" with limit 2 refuses 3H, since 2 + 1 = 3.
TEST_F(FoundationTest, CanAccept)
{
    const std::string spades = WholeSuit('S');
    struct CASE {
        const char *pile;
        // A std::string, unlike pile, because some rows pass the suit built at run time. The last
        // code is the lowest card, the one that has to fit on the pile.
        std::string dropped;
        int relation;
        bool wholeSuit, firstSetsRank;
        const char *first; // the recorded first card, "" for none
        bool mustActive;
        // Counts only when mustActive is set; the other rows fill it with ANY_CARD.
        CARD mustCard;
        bool limit;
        // Ignored when limit is false, so those rows show a refusal that comes from the build rule
        // or the number of cards dropped.
        int limitTo;
        bool accepts;
        const char *why;
    } cases[] = {
        {"", "AH", BUILD_UP, false, false, "", false, ANY_CARD, true, 13, true, "an Ace starts an upward build"},
        {"", "2H", BUILD_UP, false, false, "", false, ANY_CARD, true, 13, false, "only an Ace"},
        {"", "KC", BUILD_DOWN, false, false, "", false, ANY_CARD, true, 13, true, "a King starts a downward build"},
        {"", "AC", BUILD_DOWN, false, false, "", false, ANY_CARD, true, 13, false, "only a King going down"},
        {"", "AC", BUILD_ADJACENT, false, false, "", false, ANY_CARD, true, 13, false, "other relations start nothing"},
        {"", "KC", BUILD_ANY_RANK, false, false, "", false, ANY_CARD, true, 13, false, "any rank starts nothing"},
        {"AH", "2H", BUILD_UP, false, false, "", false, ANY_CARD, true, 13, true, "the next card of the suit"},
        {"AH", "2S", BUILD_UP, false, false, "", false, ANY_CARD, true, 13, false, "another suit"},
        {"AH", "3H", BUILD_UP, false, false, "", false, ANY_CARD, true, 13, false, "a gap"},
        {"AH", "2H 3H", BUILD_UP, false, false, "", false, ANY_CARD, false, 13, false, "two cards are never taken"},
        {"", "", BUILD_UP, false, false, "", false, ANY_CARD, false, 13, false, "nor none"},
        {"", "7H", BUILD_UP, false, true, "", false, ANY_CARD, true, 13, true, "nothing recorded: any first card"},
        {"", "7D", BUILD_UP, false, true, "7S", false, ANY_CARD, true, 13, true, "the recorded rank, any suit"},
        {"", "8S", BUILD_UP, false, true, "7S", false, ANY_CARD, true, 13, false, "another rank"},
        {"", "AS", BUILD_UP, false, true, "7S", false, ANY_CARD, true, 13, false, "not even an Ace"},
        {"", "AS", BUILD_UP, false, true, "7S", true, CARD{RANK_ACE, SUIT_ANY, false, false}, true, 13, false,
         "the recorded rank comes before the card to play"},
        {"", "9H", BUILD_UP, false, false, "", true, CARD{RANK_ANY, SUIT_HEARTS, false, false}, true, 13, true,
         "any Heart"},
        {"", "9S", BUILD_UP, false, false, "", true, CARD{RANK_ANY, SUIT_HEARTS, false, false}, true, 13, false,
         "only Hearts"},
        {"", "5C", BUILD_DOWN, false, false, "", true, CARD{RANK_5, SUIT_ANY, false, false}, true, 13, true,
         "the card to play replaces the King"},
        {"", "5C", BUILD_UP, false, false, "", true, CARD{RANK_5, SUIT_CLUBS, false, false}, true, 13, true,
         "rank and suit both given"},
        {"", "5D", BUILD_UP, false, false, "", true, CARD{RANK_5, SUIT_CLUBS, false, false}, true, 13, false,
         "the suit given does not match"},
        {"", "7H", BUILD_UP, false, false, "7S", false, ANY_CARD, true, 13, false,
         "a recorded card means nothing without the setting"},
        {"", spades, BUILD_UP, true, false, "", false, ANY_CARD, true, 13, true, "a whole suit"},
        {"", "2S AS", BUILD_UP, true, false, "", false, ANY_CARD, true, 13, false, "a part of a suit"},
        {"", "AS", BUILD_UP, true, false, "", false, ANY_CARD, true, 13, false, "a single card"},
        {"", "KS QS JS TS 9S 8S 7S 6S 5S 4S 3S 2S KH", BUILD_DOWN, true, false, "", false, ANY_CARD, true, 13, true,
         "on an empty foundation only the lowest card is tested"},
        {"AS", spades, BUILD_UP, true, false, "", false, ANY_CARD, false, 13, false, "a suit must follow the top card"},
        {"QH JH TH 9H 8H 7H 6H 5H 4H 3H 2H AH", "KH", BUILD_UP, false, false, "", false, ANY_CARD, true, 13, true,
         "the 13th card"},
        {"KH QH JH TH 9H 8H 7H 6H 5H 4H 3H 2H AH", "AS", BUILD_UP, false, false, "", false, ANY_CARD, false, 13, false,
         "a 14th card"},
        {"KH QH JH TH 9H 8H 7H 6H 5H 4H 3H 2H AH", "AH", BUILD_UP, false, false, "", false, ANY_CARD, true, 13, false,
         "a 14th card even where the rule would go on"},
        {"2H AH", "3H", BUILD_UP, false, false, "", false, ANY_CARD, true, 2, false, "a lower size limit"},
        {"KH QH JH TH 9H 8H 7H 6H 5H 4H 3H 2H AH", "AH", BUILD_UP, false, false, "", false, ANY_CARD, false, 13,
         false, "no circular build by default"},
        {"", spades, BUILD_UP, true, false, "", false, ANY_CARD, true, 12, false, "a suit over the size limit"},
        {"", "AH", BUILD_UP, false, false, "", false, ANY_CARD, true, 0, false, "a size limit of 0"},
        {"", "AH", BUILD_UP, false, false, "", false, ANY_CARD, true, -5, false, "a negative size limit"},
    };
    // CanAccept also takes the list of piles. It is empty here, so no row's answer can come from
    // another pile.
    PILE_LIST none;
    for (const CASE &c : cases) {
        // Without this, a record planted by one row would still be there for the next.
        game.ResetPlayState();
        // An empty string leaves nothing recorded, which is a case of its own: with
        // firstCardSetsRank on, any first card is then accepted.
        if (*c.first)
            state.FoundationFirstCard = Card(c.first);
        FOUNDATION f;
        // A foundation made without AddPile must be given its game by hand, as the record is kept
        // there and not in the pile.
        f.game = &game;
        f.cards = Cards(c.pile);
        f.buildSequence.rankRelation = std::uint8_t(c.relation);
        f.mustPlayWholeSuit = c.wholeSuit;
        f.firstCardSetsRank = c.firstSetsRank;
        f.mustPlayCardActive = c.mustActive;
        f.mustPlayCard = c.mustCard;
        f.limitSize = c.limit;
        f.sizeLimit = c.limitTo;
        EXPECT_EQ(f.CanAccept(Cards(c.dropped), none), c.accepts) << c.why;
    }
}

// The record is written by one foundation and read by the others.
TEST_F(FoundationTest, TheFirstCardSetsTheRankOfEveryFoundation)
{
    FOUNDATION *f[3];
    for (int i = 0; i < 3; ++i) {
        f[i] = AddPile<FOUNDATION>(game, 100 * i, 0);
        f[i]->firstCardSetsRank = true;
    }
    // Asking is not playing: the record is still empty after this call and is filled by
    // ReceiveDroppedCards below.
    EXPECT_TRUE(f[1]->CanAccept(Cards("9C"), game.objects));
    f[1]->ReceiveDroppedCards(Cards("9C"));
    EXPECT_EQ(Code(state.FoundationFirstCard), "9C");
    EXPECT_TRUE(f[0]->CanAccept(Cards("9H"), game.objects));
    // With a Nine recorded, the usual Ace no longer starts an empty foundation.
    EXPECT_FALSE(f[0]->CanAccept(Cards("AH"), game.objects));
    f[0]->ReceiveDroppedCards(Cards("9H"));
    EXPECT_EQ(Code(state.FoundationFirstCard), "9C"); // only the first is recorded
    // the builds then go on by the rule
    EXPECT_TRUE(f[1]->CanAccept(Cards("TC"), game.objects));
    // The recorded rank matters only to an empty foundation. This one holds 9C, so its build rule
    // decides, and that wants the Ten of Clubs.
    EXPECT_FALSE(f[1]->CanAccept(Cards("9S"), game.objects));
}

TEST_F(FoundationTest, EveryWayOntoAFoundationRecordsTheFirstCard)
{
    // a foundation without the setting records for the others all the same
    FOUNDATION plain;
    plain.game = &game;
    // Not a legal build, on purpose: ReceiveDroppedCards takes what it is given, so the caller has
    // to ask CanAccept first.
    CARD_LIST dropped = Cards("3D 4S");
    // Marks the card that will be recorded, so that a record made of rank and suit alone would
    // show up below.
    dropped[1].selected = true;
    plain.ReceiveDroppedCards(dropped);
    EXPECT_EQ(Codes(&plain), "3D 4S");
    EXPECT_EQ(Code(state.FoundationFirstCard), "4S"); // the lowest card, which lands first
    EXPECT_TRUE(state.FoundationFirstCard.selected);  // copied whole

    // Needed before each new way in, because an existing record is never replaced by a later card.
    game.ResetPlayState();
    FOUNDATION one;
    one.game = &game;
    one.ReceiveCard(Card("8h"));
    EXPECT_EQ(Codes(&one), "8h");
    EXPECT_EQ(Code(state.FoundationFirstCard), "8h");
    EXPECT_FALSE(state.FoundationFirstCard.faceUp);

    // a stock turning cards onto it records nothing
    game.ResetPlayState();
    // AddCard puts the card on the pile without touching the record, unlike ReceiveCard.
    one.AddCard(Card("9H"));
    EXPECT_FALSE(state.FoundationFirstCardRecorded());

    // nor does an empty drop, and it changes nothing
    one.ReceiveDroppedCards(CARD_LIST{});
    EXPECT_FALSE(state.FoundationFirstCardRecorded());
    // The 8h received and the 9H added, with nothing from the empty drop.
    EXPECT_EQ(one.Count(), 2);
}

TEST_F(FoundationTest, ClearingAnyFoundationForgetsTheFirstCard)
{
    FOUNDATION a, b;
    a.game = b.game = &game;
    a.ReceiveCard(Card("5S"));
    // This pile is empty and never set the record, yet clearing it wipes the record for the whole
    // game while the other pile keeps its card.
    b.ClearCards();
    EXPECT_FALSE(state.FoundationFirstCardRecorded());
    EXPECT_EQ(a.Count(), 1);

    // deleting a foundation does not
    a.ReceiveCard(Card("6S"));
    {
        // Destroyed at the end of this block while it still points at the game.
        FOUNDATION gone;
        gone.game = &game;
    }
    // 6S was recorded although 5S already lay on that pile: what counts is whether a record
    // exists, not whether the pile is empty.
    EXPECT_EQ(Code(state.FoundationFirstCard), "6S");
    state.FoundationFirstCard = Card("7S");
    game.ResetPlayState();
    EXPECT_EQ(state.FoundationFirstCard.suit, SUIT_NONE);
}

TEST_F(FoundationTest, DealPlaysTheDealtCardsOnOneByOne)
{
    FOUNDATION f;
    f.game = &game;
    // Two rules of one card each, so the dealt cards come from separate rules and still have to be
    // played on together.
    f.dealList.items.emplace_back(1, ANY_CARD, DEAL_CARDS_UP);
    f.dealList.items.emplace_back(1, ANY_CARD, DEAL_CARDS_UP);
    CARD_LIST deck = Cards("as 2s 3s");
    f.Deal(deck);
    // the rules put 2S on AS; played on one by one, the first dealt ends on top
    EXPECT_EQ(Codes(&f), "AS 2S");
    // The deal takes AS and then 2S, which gives 2S on top of AS. Playing on from the top puts 2S
    // down first, so it is the card recorded, and AS ends above it.
    EXPECT_EQ(Code(state.FoundationFirstCard), "2S");
    EXPECT_EQ(Codes(deck), "3s");

    // no rules: nothing dealt, nothing recorded
    game.ResetPlayState();
    FOUNDATION empty;
    empty.game = &game;
    // The deck still holds 3s, so the pile stays empty for want of rules and not for want of
    // cards.
    empty.Deal(deck);
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_FALSE(state.FoundationFirstCardRecorded());
}

// The tableau is added first and asks for the same card as a foundation, so plain pile order would
// give 7H to the tableau.
TEST_F(FoundationTest, TheGameDealsFoundationsFirstAndForgetsThePreviousGame)
{
    TABLEAU *tableau = AddPile<TABLEAU>(game, 0, 200);
    tableau->dealList.items.emplace_back(1, Card("7H"), DEAL_SPECIFIC_CARD);
    FOUNDATION *none = AddPile<FOUNDATION>(game, 0, 0);
    FOUNDATION *sevens = AddPile<FOUNDATION>(game, 100, 0);
    FOUNDATION *nines = AddPile<FOUNDATION>(game, 200, 0);
    sevens->dealList.items.emplace_back(1, Card("7H"), DEAL_SPECIFIC_CARD);
    nines->dealList.items.emplace_back(1, Card("9C"), DEAL_SPECIFIC_CARD);
    for (FOUNDATION *f : {none, sevens, nines})
        f->firstCardSetsRank = true;

    // If the deal kept this King, the dealt 7H would not be recorded, since only an empty record
    // is filled.
    state.FoundationFirstCard = Card("KD"); // left from an earlier game
    game.Deal();
    EXPECT_EQ(Codes(sevens), "7H");
    EXPECT_EQ(Codes(nines), "9C");
    EXPECT_TRUE(tableau->IsEmpty()); // the only Seven of Hearts went to the foundation
    // Both foundations are dealt a card. The one added first sets the record, so the Nine that
    // follows starts its pile without changing it.
    EXPECT_EQ(Code(state.FoundationFirstCard), "7H");
    EXPECT_TRUE(none->CanAccept(Cards("7S"), game.objects));
    EXPECT_FALSE(none->CanAccept(Cards("KD"), game.objects));
    EXPECT_EQ(game.Score(), 2);
}

TEST_F(FoundationTest, UndoingTheFirstCardFreesIt)
{
    FOUNDATION *f = AddPile<FOUNDATION>(game, 0, 0);
    f->firstCardSetsRank = true;
    // The card is handed over directly, not through MoveCards, so the undo step is opened by hand.
    // It has to come before the change, or there would be no earlier state to go back to.
    game.BeginUndo(f);
    f->ReceiveDroppedCards(Cards("6C"));
    EXPECT_TRUE(game.Undo());
    EXPECT_TRUE(f->IsEmpty());
    EXPECT_FALSE(state.FoundationFirstCardRecorded());
    EXPECT_TRUE(f->CanAccept(Cards("QH"), game.objects));
}

namespace {
// The player's pick in the view-pile dialog: always the top card.
struct TOP_CARD_PICKER : CARD_PICKER {
    // Registers itself for as long as it lives, so a test that draws must keep the picker in scope
    // until its last draw.
    TOP_CARD_PICKER() { SetCardPicker(this); }
    ~TOP_CARD_PICKER() override { SetCardPicker(nullptr); }
    // Index 0 is the top card. An empty list has none, so the answer is -1, which means Cancel.
    int PickCard(const CARD_LIST &cards) override { return cards.empty() ? -1 : 0; }
};
} // namespace

// A foundation emptied in play, by a draw or by a stock gathering it, keeps the first card
// recorded; a later card that starts an empty foundation and is taken back must not free it,
// or undoing to the deal would let a rank onto the foundations that the deal refused.
TEST_F(FoundationTest, UndoGivesTheFirstCardBackAsTheMoveFoundIt)
{
    struct CASE {
        const char *why;
        bool byStock; // the foundation is emptied by a stock's gather, else by a draw
    };
    // The two cases empty the foundation in different ways and then share the same steps and
    // checks.
    for (const CASE c : {CASE{"a draw takes the first card", false}, CASE{"a stock gathers it", true}}) {
        SCOPED_TRACE(c.why);
        // A game of its own for each case, so that no pile, record or undo step carries over.
        SOLITAIRE_GAME g;
        TOP_CARD_PICKER picker;
        FOUNDATION *f1 = AddPile<FOUNDATION>(g, 0, 0);
        FOUNDATION *f2 = AddPile<FOUNDATION>(g, 100, 0);
        for (FOUNDATION *f : {f1, f2}) {
            f->firstCardSetsRank = true;
            f->buildSequence.rankRelation = BUILD_UP;
            // Lets the suits mix, so suit never explains a refusal below.
            f->buildSequence.suitRelation = BUILD_ANY_SUIT;
        }
        TABLEAU *sevens = AddTableau(g, 0, 200, 0, 0);
        TABLEAU *fives = AddTableau(g, 100, 200, 0, 0);
        sevens->cards = Cards("7H");
        fives->cards = Cards("5C");
        f1->ReceiveCard(Card("7S")); // as the deal plays it on
        ASSERT_EQ(Code(g.playState.FoundationFirstCard), "7S");
        // With a Seven recorded, the Five cannot start the empty foundation, and it does not
        // follow 7S on the other. The end of the test asks this again.
        EXPECT_FALSE(g.PlayToBestPile(fives));

        if (c.byStock) {
            STOCK *stock = AddPile<STOCK>(g, 200, 0);
            stock->turnTo = TURN_TO_FOUNDATION;
            stock->unlimitedDeals = true;
            // Source and target are the same pile, which is how a stock is told to turn or gather
            // cards.
            ASSERT_TRUE(g.MoveCards(stock, stock, 0, 0)); // the empty stock gathers F1
            ASSERT_EQ(Codes(stock), "7s");
        } else {
            SOLITAIRE_OBJECT *draw = AddPile<DRAW_CARD>(g, 200, 0);
            // A draw works although a foundation lets no card be moved off it: the draw pile takes
            // the picked card itself.
            ASSERT_TRUE(g.MoveCards(f1, draw, 0, 0));
            ASSERT_EQ(Codes(draw), "7S");
        }
        ASSERT_TRUE(f1->IsEmpty());
        // Accepted because the record is still 7S although no foundation holds a card. 7H does not
        // replace it.
        ASSERT_TRUE(g.PlayToBestPile(sevens));
        ASSERT_EQ(Codes(f1), "7H");

        ASSERT_TRUE(g.Undo());
        EXPECT_TRUE(f1->IsEmpty());
        // The foundations are empty again, but they were also empty just before this move.
        // Clearing the record because they are empty would free the rank and let the Five on, so
        // undo has to give back the value the move found.
        EXPECT_EQ(Code(g.playState.FoundationFirstCard), "7S");
        // Takes back the draw or the gather, returning 7S to its foundation face up even if the
        // stock had turned it down.
        ASSERT_TRUE(g.Undo());
        EXPECT_EQ(Codes(f1), "7S");
        EXPECT_EQ(Code(g.playState.FoundationFirstCard), "7S");
        EXPECT_FALSE(g.PlayToBestPile(fives)) << "the Five was refused at the deal";
        EXPECT_TRUE(f2->IsEmpty());
    }
}

// The first card taken back while another kind scores: it is free again all the same.
TEST_F(FoundationTest, UndoingTheFirstCardFreesItWhileACollectorScores)
{
    FOUNDATION *f = AddPile<FOUNDATION>(game, 0, 0);
    f->firstCardSetsRank = true;
    COLLECTOR *collector = AddPile<COLLECTOR>(game, 100, 0);
    // Two scoring cards outside the foundations. The score drops from 3 to 2 on undo, never to 0,
    // so a score of zero cannot serve as the sign that no foundation card is left.
    collector->cards = Cards("KH QH");
    TABLEAU *t = AddTableau(game, 0, 200, 0, 0);
    t->cards = Cards("6C");
    ASSERT_TRUE(game.MoveCards(t, f, 0, 0));
    ASSERT_EQ(Code(state.FoundationFirstCard), "6C");
    ASSERT_EQ(game.Score(), 3);
    ASSERT_TRUE(game.Undo());
    EXPECT_EQ(game.Score(), 2);
    EXPECT_FALSE(state.FoundationFirstCardRecorded());
    EXPECT_TRUE(f->CanAccept(Cards("QD"), game.objects));
}

// Random play on a board whose foundations are emptied by draws and redeals: after every undo
// the first card is what it was before the move taken back, and undoing everything gives the
// dealt board and the dealt first card.
TEST_F(FoundationTest, RandomPlayUndoneGivesBackTheDealtFirstCard)
{
    TOP_CARD_PICKER picker;
    // Fixes the shuffle. The moves are picked by a separate generator with its own seed, so a
    // failing run can be repeated.
    SeedRandom(2027);
    std::vector<SOLITAIRE_OBJECT *> piles;
    for (int i = 0; i < 2; ++i) {
        FOUNDATION *f = AddPile<FOUNDATION>(game, 100 * i, 0);
        f->firstCardSetsRank = true;
        f->buildSequence.rankRelation = BUILD_UP;
        f->buildSequence.suitRelation = BUILD_ANY_SUIT;
        // Lets a build go on past the King, so the foundations take more cards during the long
        // run.
        f->buildSequence.circular = true;
        piles.push_back(f);
    }
    // Deals one card to the first foundation, so that play begins with a record to preserve.
    piles[0]->dealList.items.emplace_back(1, ANY_CARD, DEAL_CARDS_UP);
    STOCK *stock = AddPile<STOCK>(game, 200, 0);
    stock->turnTo = TURN_TO_FOUNDATION;
    stock->numberToTurn = 1;
    piles.push_back(stock);
    DRAW_CARD *draw = AddPile<DRAW_CARD>(game, 300, 0);
    // More than the 400 moves the loop allows, so the draw limit never ends the drawing.
    draw->maxDraws = 1000;
    piles.push_back(draw);
    for (int i = 0; i < 4; ++i) {
        TABLEAU *t = AddTableau(game, 100 * i, 200, 0, 3);
        t->emptySpaceRule = EMPTY_ANY_CARD;
        piles.push_back(t);
    }
    game.Deal();
    // A copy, because the record may change during play and is compared with this value at the
    // end.
    const CARD dealtFirst = state.FoundationFirstCard;
    ASSERT_TRUE(state.FoundationFirstCardRecorded());
    std::vector<std::string> dealt;
    for (const SOLITAIRE_OBJECT *p : game.objects)
        dealt.push_back(Codes(p));

    std::mt19937 pick(7);
    std::vector<CARD> before; // the first card before each move that was made
    int foundationsEmptiedWithARecord = 0;
    // Stops at 400 moves made or 3000 tries, whichever comes first, since many random picks are
    // refused.
    for (int tries = 0; tries < 3000 && before.size() < 400; ++tries) {
        // Both picks may give the same pile. That is wanted, as the stock acts when it is moved
        // onto itself.
        SOLITAIRE_OBJECT *from = piles[pick() % piles.size()];
        SOLITAIRE_OBJECT *to = piles[pick() % piles.size()];
        // Taken before the move, as it is unknown yet whether the move succeeds. It is stored only
        // if it does.
        const CARD first = state.FoundationFirstCard;
        const int steps = game.undoList.Count();
        // About one try in four plays to the best pile. The others name the lowest card of the
        // source, index Count() - 1, held at 0 for an empty pile.
        const bool moved = pick() % 4 == 0 ? game.PlayToBestPile(from)
                                           : game.MoveCards(from, to, std::max(0, from->Count() - 1), 0);
        if (!moved)
            continue;
        // Each successful move must add exactly one undo step, or the saved records would no
        // longer line up with the undos below.
        ASSERT_EQ(game.undoList.Count(), steps + 1);
        before.push_back(first);
        // Counts the moves that leave a record with no foundation card, the state in which undo
        // could lose it.
        foundationsEmptiedWithARecord +=
            state.FoundationFirstCardRecorded() && game.CountCards(KIND_FOUNDATION) == 0;
    }
    ASSERT_GT(before.size(), 100u);
    ASSERT_GT(foundationsEmptiedWithARecord, 0) << "the play never emptied the foundations";
    // Walks back from the newest move. The last saved record belongs to the step just undone, so
    // it is compared first and then dropped.
    while (!before.empty()) {
        ASSERT_TRUE(game.Undo());
        ASSERT_EQ(Code(state.FoundationFirstCard), Code(before.back())) << before.size();
        before.pop_back();
    }
    // The deal is not an undo step, so the history is now used up.
    EXPECT_FALSE(game.Undo());
    EXPECT_EQ(Code(state.FoundationFirstCard), Code(dealtFirst));
    std::vector<std::string> now;
    for (const SOLITAIRE_OBJECT *p : game.objects)
        now.push_back(Codes(p));
    EXPECT_EQ(now, dealt);
}

TEST_F(FoundationTest, CopyFromCopiesEverySetting)
{
    // Nearly every setting differs from its default, so one left out of the copy would be noticed.
    FOUNDATION src;
    src.buildSequence = BUILD_RANKSUIT{BUILD_DOWN, 2, true, BUILD_ALTERNATING_COLOR};
    src.mustPlayWholeSuit = true;
    src.firstCardSetsRank = true;
    src.limitSize = false;
    src.sizeLimit = 26;
    src.mustPlayCard = CARD{RANK_QUEEN, SUIT_CLUBS, true, false};
    src.mustPlayCardActive = true;
    src.cards = Cards("AS");
    FOUNDATION dst;
    dst.CopyFrom(src);
    EXPECT_EQ(dst.buildSequence, src.buildSequence);
    EXPECT_TRUE(dst.mustPlayWholeSuit);
    EXPECT_TRUE(dst.firstCardSetsRank);
    EXPECT_FALSE(dst.limitSize);
    EXPECT_EQ(dst.sizeLimit, 26);
    EXPECT_EQ(Code(dst.mustPlayCard), "QC");
    EXPECT_TRUE(dst.mustPlayCardActive);
    // CopyFrom takes over the settings only: the AS on the source stays there.
    EXPECT_TRUE(dst.IsEmpty());
}

TEST_F(FoundationTest, SettingsRoundTrip)
{
    FOUNDATION f;
    f.buildSequence = BUILD_RANKSUIT{BUILD_DOWN, 3, true, BUILD_SAME_COLOR};
    f.mustPlayWholeSuit = true;
    f.firstCardSetsRank = true;
    f.limitSize = false;
    f.sizeLimit = 20;
    f.mustPlayCardActive = true;
    f.mustPlayCard = CARD{RANK_ANY, SUIT_DIAMONDS, false, false};
    BINARY_FILE out;
    f.WriteSettings(out);
    // Eleven values of 4 bytes, 44 in all: four for the build, then whole suit, first card sets
    // rank, limit flag, limit, active flag, and the rank and suit of the card to play. Its face is
    // not written.
    EXPECT_EQ(out.Written(), BYTES()
                                 .i32(BUILD_DOWN).i32(3).i32(1).i32(BUILD_SAME_COLOR)
                                 .i32(1).i32(1).i32(0).i32(20).i32(1)
                                 .i32(RANK_ANY).i32(SUIT_DIAMONDS)
                                 .str());

    SIZED_INT_BINARY_FILE in;
    Reopen(out, in);
    FOUNDATION back;
    EXPECT_TRUE(back.ReadSettings(in, 23));
    EXPECT_EQ(in.Remaining(), 0u);
    EXPECT_EQ(back.dealList.Count(), 0);
    BINARY_FILE again;
    back.WriteSettings(again);
    // Writing the settings read back must give the same bytes, which checks each stored field
    // without comparing them one by one.
    EXPECT_EQ(again.Written(), out.Written());
}

TEST_F(FoundationTest, OldFiles)
{
    // A rule the pile holds before the read. It must survive, and stay in first place.
    const CARD earlierRule = Card("QS");
    // One row for each stored layout: version tells ReadSettings which values to expect, width how
    // many bytes each takes.
    struct CASE {
        int version, width;
        BYTES bytes;
        bool wholeSuit, firstSetsRank, limit;
        int sizeLimit;
        bool mustActive;
        CARD mustCard;
        bool mustPlayRule;
        const char *why;
    };
    // The build rule comes first in each layout and has the same four values, so only the width
    // varies.
    const auto build = [](int w) {
        return BYTES().iw(w, BUILD_UP).iw(w, 1).iw(w, 0).iw(w, BUILD_SAME_SUIT);
    };
    // In the rows up to version 17, the second value after the build is the old must-play flag.
    // When it is 1, a rule dealing the card to play is added. The version 18 row lacks it, so its
    // 0, 1, 1, 9, 1 read as whole suit off, first card sets rank on, limit on, limit 9, card
    // active. Rows that store a rank but no suit get SUIT_ANY.
    const CASE cases[] = {
        {3, 2, build(2).i16(1).i16(0).i16(RANK_5).i16(1).i16(1), true, true, true, 13, false,
         Pattern(RANK_5, SUIT_ANY), false, "version 3: a size limit of 13"},
        {5, 2, build(2).i16(0).i16(0).i16(RANK_ACE).i16(0).i16(0).i16(0), false, false, true, 13, false,
         Pattern(RANK_ACE, SUIT_ANY), false, "version 5: the old size flag is inverted"},
        {5, 2, build(2).i16(0).i16(0).i16(RANK_ACE).i16(0).i16(0).i16(1), false, false, false, 13, false,
         Pattern(RANK_ACE, SUIT_ANY), false, "version 5: an old flag of 1 means no limit"},
        {7, 2, build(2).i16(0).i16(1).i16(RANK_ACE).i16(1).i16(0).i16(1).i16(8), false, false, true, 8, false,
         Pattern(RANK_ACE, SUIT_ANY), true, "version 7: the old must-play flag becomes a deal rule"},
        {9, 2, build(2).i16(0).i16(1).i16(0).i16(1).i16(13).i16(RANK_KING).i16(SUIT_HEARTS), false, false, true,
         13, false, Pattern(RANK_KING, SUIT_HEARTS), true, "version 9: the card read, no active flag"},
        {13, 2, build(2).i16(1).i16(0).i16(0).i16(0).i16(13).i16(1).i16(RANK_ANY).i16(SUIT_CLUBS), true, false,
         false, 13, true, Pattern(RANK_ANY, SUIT_CLUBS), false, "version 13 at width 2"},
        {17, 4, build(4).i32(0).i32(1).i32(1).i32(1).i32(12).i32(0).i32(RANK_2).i32(SUIT_SPADES), false, true,
         true, 12, false, Pattern(RANK_2, SUIT_SPADES), true, "version 17 at width 4"},
        {18, 4, build(4).i32(0).i32(1).i32(1).i32(9).i32(1).i32(RANK_3).i32(SUIT_MOONS), false, true, true, 9,
         true, Pattern(RANK_3, SUIT_MOONS), false, "version 18: no old flag"},
    };
    for (const CASE &c : cases) {
        SIZED_INT_BINARY_FILE in;
        c.bytes.OpenIn(in, c.width);
        FOUNDATION f;
        f.dealList.items.emplace_back(1, earlierRule, DEAL_SPECIFIC_CARD);
        ASSERT_TRUE(f.ReadSettings(in, c.version)) << c.why;
        // Nothing may be left over: a layout read one value short would shift whatever follows
        // these settings in a file.
        EXPECT_EQ(in.Remaining(), 0u) << c.why;
        EXPECT_EQ(f.buildSequence, (BUILD_RANKSUIT{BUILD_UP, 1, false, BUILD_SAME_SUIT})) << c.why;
        EXPECT_EQ(f.mustPlayWholeSuit, c.wholeSuit) << c.why;
        EXPECT_EQ(f.firstCardSetsRank, c.firstSetsRank) << c.why;
        EXPECT_EQ(f.limitSize, c.limit) << c.why;
        EXPECT_EQ(f.sizeLimit, c.sizeLimit) << c.why;
        EXPECT_EQ(f.mustPlayCardActive, c.mustActive) << c.why;
        EXPECT_EQ(f.mustPlayCard.rank, c.mustCard.rank) << c.why;
        EXPECT_EQ(f.mustPlayCard.suit, c.mustCard.suit) << c.why;
        // the old must-play rule comes after the rules the pile had
        ASSERT_EQ(f.dealList.Count(), c.mustPlayRule ? 2 : 1) << c.why;
        EXPECT_EQ(f.dealList.items[0], DEAL_OBJECT(1, earlierRule, DEAL_SPECIFIC_CARD)) << c.why;
        // The count was asserted just above, so items[1] exists whenever a row expects the rule.
        if (c.mustPlayRule) {
            EXPECT_EQ(f.dealList.items[1], DEAL_OBJECT(1, c.mustCard, DEAL_SPECIFIC_CARD)) << c.why;
        }

        // cut short anywhere: the read fails
        for (std::size_t keep = 0; keep < c.bytes.size(); ++keep) {
            SIZED_INT_BINARY_FILE cut;
            // Keeps 0 up to size - 1 bytes, so the data is never complete. Cuts inside a value are
            // tried as well as cuts between values.
            BYTES().raw(c.bytes.str().substr(0, keep)).OpenIn(cut, c.width);
            FOUNDATION g;
            EXPECT_FALSE(g.ReadSettings(cut, c.version)) << c.why << ", " << keep << " bytes";
        }
    }
}

TEST_F(FoundationTest, AnOldMustPlayFoundationIsDealtItsCard)
{
    BYTES v7;
    // After the four build values come whole suit 0, the must-play flag 1 and the rank Ace. That
    // flag makes the read add a rule for an Ace of any suit.
    v7.i16(BUILD_UP).i16(1).i16(0).i16(BUILD_SAME_SUIT).i16(0).i16(1).i16(RANK_ACE).i16(0).i16(0).i16(1).i16(13);
    SIZED_INT_BINARY_FILE in;
    v7.OpenIn(in, 2);
    FOUNDATION f;
    f.game = &game;
    ASSERT_TRUE(f.ReadSettings(in, 7));
    CARD_LIST deck = Cards("5h 9s ad 2c");
    // The rule names its card, so the Ace is taken from third place in the deck and the others
    // keep their order.
    f.Deal(deck);
    EXPECT_EQ(Codes(&f), "AD");
    EXPECT_EQ(Code(state.FoundationFirstCard), "AD");
    EXPECT_EQ(Codes(deck), "5h 9s 2c");
}

TEST_F(FoundationTest, AutoMoveBuildsOnTheRecordedRank)
{
    FOUNDATION *f1 = AddPile<FOUNDATION>(game, 0, 0);
    FOUNDATION *f2 = AddPile<FOUNDATION>(game, 100, 0);
    f1->firstCardSetsRank = f2->firstCardSetsRank = true;
    f1->buildSequence.circular = f2->buildSequence.circular = true;
    TABLEAU *a = AddPile<TABLEAU>(game, 0, 200);
    TABLEAU *b = AddPile<TABLEAU>(game, 100, 200);
    TABLEAU *c = AddPile<TABLEAU>(game, 200, 200);
    a->cards = Cards("7S");
    b->cards = Cards("7H 9D");
    c->cards = Cards("8S");
    // Three cards go up: 7S starts the first foundation and sets the rank, 8S follows it, and 7H
    // starts the second. 9D stays, as the build on 8S wants the Nine of Spades.
    EXPECT_TRUE(game.AutoMove());
    EXPECT_EQ(Codes(f1), "8S 7S");
    EXPECT_EQ(Codes(f2), "7H");
    EXPECT_EQ(Codes(b), "9D");
    EXPECT_EQ(Code(state.FoundationFirstCard), "7S");
    // no card comes back off a foundation
    EXPECT_FALSE(game.MoveCards(f1, a, 0, 0));
    EXPECT_FALSE(game.PlayToBestPile(f1));

    // undone one move at a time: the record goes only with the last foundation card
    EXPECT_TRUE(game.Undo());
    // Two of the three moves are now undone, so one foundation card is left and the record stands.
    EXPECT_TRUE(game.Undo());
    EXPECT_TRUE(state.FoundationFirstCardRecorded());
    EXPECT_TRUE(game.Undo());
    EXPECT_FALSE(state.FoundationFirstCardRecorded());
}
