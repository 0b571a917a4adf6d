/*
 * Exercises the pile that throws cards away when they satisfy one of its rules, by a drop from
 * another pile or by clicking cards on several piles in turn. A drop goes through CanAccept, which
 * remembers the matching rule, and then ReceiveDroppedCards, which uses it; clicks collect entries
 * in the game's selection until the rules of the pile clicked last match. Either way the cards go
 * to the front of one discard list in the game's play state, which the discarders share and undo
 * restores. Further tests cover the stored settings, including older record layouts, and a whole
 * game played to its win.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "byte_builder.h"
#include "engine/discarder.h"
#include "engine/pile_factory.h"
#include "engine/pyramid.h"
#include "game_builder.h"

namespace {
// Options is global, so the value found before a test is put back after it; otherwise the mouse
// mode set here would leak into other tests.
struct DiscarderTest : ::testing::Test {
    OPTIONS saved = Options;
    void SetUp() override { Options.leftButtonSelectsCard = false; }
    void TearDown() override { Options = saved; }
};

// Equal to the relation of a new discarder's own rule: the card played must be of lower rank and
// the same suit as the card it is played on, such as 5H on 9H.
const BUILD_RANKSUIT SMALLER_SAME_SUIT{BUILD_SMALLER_RANK, 1, false, BUILD_SAME_SUIT};
const BUILD_RANKSUIT ANY_RANK_SUIT{BUILD_ANY_RANK, 1, false, BUILD_ANY_SUIT};

// Makes a rule for `count` cards whose ranks add up to `sum`, with the Ace as 1 and the King as
// 13. With `all` false, a matching pair loses one card and the other stays on its pile.
DISCARD_RULE AddsTo(int count, int sum, bool all = false)
{
    return DISCARD_RULE(DISCARD_N_ADD_TO_SUM, count, sum, ANY_CARD, ANY_RANK_SUIT, all);
}

// The thirteens of a Baroness-like game: pairs of 13 both go, a King by itself.
void Thirteens(DISCARDER &d)
{
    // The second rule needs no `all`: it matches one card, and that card goes.
    d.rules.items = {AddsTo(2, 13, true), AddsTo(1, 13)};
}

// A click on the top card of a fanned pile, as a press and release there gives.
bool ClickTop(SOLITAIRE_GAME &game, SOLITAIRE_OBJECT *pile)
{
    // Positions count from the lowest card while the card list starts at the top, so on "9H 8C"
    // the Nine is position 1. The pile must hold a card, or the position would be -1.
    return game.MoveCards(pile, pile, pile->Count() - 1, pile->Count() - 1);
}

// The pile's cards with their selection marks: "9H* 2C".
std::string Marked(const SOLITAIRE_OBJECT *pile)
{
    std::string s;
    for (const CARD &c : pile->cards) {
        if (!s.empty())
            s += ' ';
        // Codes shows rank, suit and which way the card faces but not the selection, so the star
        // is added card by card.
        s += Codes(CARD_LIST{c}) + (c.selected ? "*" : "");
    }
    return s;
}

// Three discarders in a row on one game. Their order in the array is the order in which they were
// added, which matters where PlayToBestPile takes the first pile that accepts a card.
struct DISCARDER_GAME {
    SOLITAIRE_GAME game;
    DISCARDER *d[3];
    DISCARDER_GAME()
    {
        for (int i = 0; i < 3; ++i)
            d[i] = AddPile<DISCARDER>(game, 100 * i, 0);
    }
};
} // namespace

TEST_F(DiscarderTest, Defaults)
{
    DISCARDER d;
    EXPECT_EQ(d.Kind(), KIND_DISCARDER);
    EXPECT_EQ(d.KindName(), "Discarder");
    EXPECT_EQ(d.visibleCount, 7);
    EXPECT_EQ(d.grow, GROW_DOWN);
    EXPECT_FALSE(d.onlyTopCardVisible);
    EXPECT_EQ(d.acceptFromStock, ACCEPT_YES);
    ASSERT_EQ(d.dealList.Count(), 1);
    EXPECT_EQ(d.dealList.items[0], DEAL_OBJECT(1, ANY_CARD, DEAL_CARDS_UP));
    EXPECT_TRUE(d.canPlayToEmpty);
    EXPECT_FALSE(d.holdsDiscards);
    EXPECT_EQ(d.lastMatchedRule, nullptr);
    ASSERT_EQ(d.rules.Count(), 1);
    EXPECT_EQ(d.rules.items[0], DISCARD_RULE(DISCARD_N_IN_SEQUENCE, 2, 13, ANY_CARD, SMALLER_SAME_SUIT, false));

    // Whatever kind of pile is the target, an empty discarder offers no card and one with two
    // cards offers just one. The cards are cleared at the end of each round so that the next kind
    // starts from an empty pile again.
    for (char kind : {KIND_FOUNDATION, KIND_TABLEAU, KIND_DISCARDER, KIND_WASTE}) {
        EXPECT_EQ(d.MovableCount(kind), 0);
        d.cards = Cards("5H 9H");
        EXPECT_EQ(d.MovableCount(kind), 1);
        EXPECT_FALSE(d.CanMoveCount(1, kind));
        d.cards.clear();
    }
    d.cards = Cards("5H");
    EXPECT_FALSE(d.CanClickCard(0));
}

TEST_F(DiscarderTest, CanAcceptASingleCardThatMakesARuleWithTheTopCard)
{
    // An empty `rules` leaves the discarder's default rule in place. `matched` is an index into
    // the rules in use, so accepting with -1 means the card was taken because the pile was empty.
    struct CASE {
        const char *pile, *dropped;
        bool toEmpty;
        std::vector<DISCARD_RULE> rules;
        bool takes;
        int matched; // the rule remembered, -1 for none
        const char *why;
    } cases[] = {
        {"9H", "5H", true, {}, true, 0, "smaller of the same suit"},
        {"5H", "9H", true, {}, false, -1, "larger"},
        {"9H", "5S", true, {}, false, -1, "another suit"},
        {"9H 2C", "5H", true, {}, true, 0, "only the top card counts"},
        {"9H", "5H 4H", true, {}, false, -1, "two cards are never taken"},
        {"", "5H 4H", true, {}, false, -1, "not even on an empty pile"},
        {"", "KD", true, {}, true, -1, "any card on an empty pile"},
        {"", "KD", false, {}, false, -1, "unless it cannot be played to"},
        {"", "KD", true, {AddsTo(5, 99)}, true, -1, "the rules are not asked on an empty pile"},
        {"6C", "7D", true, {AddsTo(2, 14), AddsTo(2, 13), AddsTo(2, 13, true)}, true, 1, "the first rule that matches"},
        {"KC", "KD", true, {AddsTo(1, 13)}, false, -1, "a rule for one card never matches a drop"},
        {"KC", "KD", true, {AddsTo(3, 39)}, false, -1, "nor one for three"},
    };
    PILE_LIST none;
    for (const CASE &c : cases) {
        DISCARDER d;
        d.cards = Cards(c.pile);
        d.canPlayToEmpty = c.toEmpty;
        if (!c.rules.empty())
            d.rules.items = c.rules;
        const CARD_LIST dropped = Cards(c.dropped);
        // In the case with 6C and 7D the ranks add up to 13, so the rule for 14 is passed over and
        // index 1 wins, although index 2 would match as well.
        EXPECT_EQ(d.CanAccept(dropped, none), c.takes) << c.why;
        EXPECT_EQ(Codes(dropped), c.dropped) << c.why;
        // The remembered rule is compared by address: it must point into the pile's own list, not
        // to a copy. A refused drop has to leave it null.
        EXPECT_EQ(d.lastMatchedRule, c.matched < 0 ? nullptr : &d.rules.items[std::size_t(c.matched)]) << c.why;
    }
}

TEST_F(DiscarderTest, ADroppedCardIsDiscarded)
{
    SOLITAIRE_GAME game;
    // on an empty pile the card is kept
    DISCARDER empty;
    // The discard list belongs to the game's play state, so a discarder needs its game pointer
    // before it receives cards.
    empty.game = &game;
    empty.ReceiveDroppedCards(Cards("KD"));
    EXPECT_EQ(Codes(&empty), "KD");
    EXPECT_TRUE(game.playState.DiscardedCards.empty());

    PILE_LIST none;
    for (bool all : {false, true}) {
        game.ResetPlayState();
        // An earlier discard in the list shows that new ones go in front of it.
        game.playState.DiscardedCards = Cards("AS");
        DISCARDER d;
        d.game = &game;
        d.rules.items[0].discardAll = all;
        d.cards = Cards("9H 2C");
        // This call is not just a check: it remembers the rule that ReceiveDroppedCards goes by.
        // Without discardAll the 5H goes and the 9H stays; with it the 9H goes too and uncovers
        // the 2C.
        ASSERT_TRUE(d.CanAccept(Cards("5H"), none));
        d.ReceiveDroppedCards(Cards("5H"));
        EXPECT_EQ(Codes(&d), all ? "2C" : "9H 2C");
        EXPECT_EQ(Codes(game.playState.DiscardedCards), all ? "9H 5H AS" : "5H AS");
    }
}

// lastMatchedRule points into the rule list, so replacing that list must reset it, whether by
// CopyFrom or by ReadSettings. Here the old rule would discard both cards and the new one just the
// dropped card, so the 9H still lying there shows which was used.
TEST_F(DiscarderTest, TheRememberedRuleIsForgottenWithItsRules)
{
    SOLITAIRE_GAME game;
    PILE_LIST none;
    DISCARDER keeper; // its rule discards the single dropped card only
    DISCARDER d;
    keeper.game = d.game = &game;
    d.rules.items[0].discardAll = true;
    d.cards = Cards("9H");
    ASSERT_TRUE(d.CanAccept(Cards("5H"), none));
    ASSERT_NE(d.lastMatchedRule, nullptr);
    d.CopyFrom(keeper);
    EXPECT_EQ(d.lastMatchedRule, nullptr);
    d.ReceiveDroppedCards(Cards("5H"));
    EXPECT_EQ(Codes(&d), "9H") << "the rule of the replaced list is not used";

    // CopyFrom brought over the keeper's rule with discardAll off; it is switched on again so that
    // the read below has a differing rule to replace.
    d.rules.items[0].discardAll = true;
    ASSERT_TRUE(d.CanAccept(Cards("4H"), none));
    BINARY_FILE out;
    keeper.WriteSettings(out);
    SIZED_INT_BINARY_FILE in;
    Reopen(out, in);
    ASSERT_TRUE(d.ReadSettings(in, 23));
    EXPECT_EQ(d.lastMatchedRule, nullptr);
    d.ReceiveDroppedCards(Cards("4H"));
    EXPECT_EQ(Codes(&d), "9H");
    EXPECT_EQ(Codes(game.playState.DiscardedCards), "4H 5H");
}

TEST_F(DiscarderTest, DropsAndRightClicksThroughTheGame)
{
    DISCARDER_GAME g;
    TABLEAU *t = AddPile<TABLEAU>(g.game, 0, 300);
    t->cards = Cards("5H 3C");
    g.d[0]->cards = Cards("9H");
    // Adding and filling the piles may have marked them for redrawing; clearing the marks lets the
    // checks below see what the move itself does.
    for (SOLITAIRE_OBJECT *p : g.game.objects)
        p->SetDirty(false);

    // Position 1 is the 5H, the top card of the two. It is discarded at once under the default
    // rule, and the 9H it was dropped on stays.
    ASSERT_TRUE(g.game.MoveCards(t, g.d[0], 1, 0));
    EXPECT_EQ(Codes(t), "3C");
    EXPECT_EQ(Codes(g.d[0]), "9H");
    EXPECT_EQ(Codes(g.game.playState.DiscardedCards), "5H");
    EXPECT_TRUE(t->redrawAll);
    EXPECT_TRUE(g.d[0]->redrawAll);
    EXPECT_EQ(g.game.undoList.Count(), 1);
    EXPECT_FALSE(g.game.MoveCards(t, g.d[0], 0, 0)) << "3C does not follow 9H";

    // the right button plays the card to the first pile that takes it: an empty discarder keeps it
    ASSERT_TRUE(g.game.PlayToBestPile(t));
    EXPECT_EQ(Codes(g.d[1]), "3C");
    EXPECT_TRUE(t->IsEmpty());
    // and from one discarder to another that discards it
    g.d[2]->cards = Cards("2C");
    // Only the 2C leaves play; the 3C it was played on stays on the second discarder, because the
    // default rule discards one card.
    ASSERT_TRUE(g.game.PlayToBestPile(g.d[2])) << "2C follows 3C on the second discarder";
    EXPECT_EQ(Codes(g.game.playState.DiscardedCards), "2C 5H");
    EXPECT_TRUE(g.d[2]->IsEmpty());

    // Three successful moves made three steps; the refused drop of the 3C made none.
    ASSERT_TRUE(g.game.Undo());
    ASSERT_TRUE(g.game.Undo());
    ASSERT_TRUE(g.game.Undo());
    EXPECT_EQ(Codes(t), "5H 3C");
    EXPECT_EQ(Codes(g.d[0]), "9H");
    EXPECT_TRUE(g.d[1]->IsEmpty());
    EXPECT_EQ(Codes(g.d[2]), "2C");
    EXPECT_TRUE(g.game.playState.DiscardedCards.empty());
}

TEST_F(DiscarderTest, SelectingCardsAcrossPiles)
{
    struct CASE {
        std::vector<const char *> piles; // each discarder's cards, top first
        std::vector<int> clicks;         // the discarders clicked on their top cards, in order
        DISCARD_RULE rule;
        std::vector<const char *> after; // each discarder's cards with selection marks
        const char *discarded;
        int selected; // entries left in the selection
        int steps;    // undo steps made
        const char *why;
    };
    // For a sequence the order of the clicks counts: the 9H selected first is the card the 5H must
    // follow. Unlike in a drop, where the played card goes, here the card selected first goes.
    const DISCARD_RULE defaultRule(DISCARD_N_IN_SEQUENCE, 2, 13, ANY_CARD, SMALLER_SAME_SUIT, false);
    const DISCARD_RULE sevens(DISCARD_N_OF_CARD, 3, 0, CARD{RANK_7, SUIT_ANY, false, false}, ANY_RANK_SUIT, true);
    // The sequence runs down one rank at a time and must end at the Ace, so 3S, 2H, AD clicked in
    // that order match and the reverse order does not.
    const DISCARD_RULE upFromAce(DISCARD_N_IN_SEQUENCE, 3, 0, CARD{RANK_ACE, SUIT_ANY, false, false},
                                 BUILD_RANKSUIT{BUILD_DOWN, 1, false, BUILD_ANY_SUIT}, false);
    const CASE cases[] = {
        {{"9H", "5H", ""}, {0, 1}, defaultRule, {"", "5H", ""}, "9H", 0, 1,
         "the card selected first goes, the other is unselected"},
        {{"5H", "9H", ""}, {0, 1}, defaultRule, {"5H*", "9H*", ""}, "", 2, 0, "the wrong way round: both selected"},
        {{"9H 2S", "5H", ""}, {0, 1}, AddsTo(2, 14, true), {"2S", "", ""}, "9H 5H", 0, 1,
         "with Discard All Cards both go, the one selected first at the front"},
        {{"KS", "", ""}, {0}, AddsTo(1, 13), {"", "", ""}, "KS", 0, 1, "a rule for one card acts at once"},
        {{"7S", "7H", "7D 4C"}, {0, 1, 2}, sevens, {"", "", "4C"}, "7S 7H 7D", 0, 1, "three of a kind"},
        {{"7S", "7H", "8D"}, {0, 1, 2}, sevens, {"7S*", "7H*", "8D*"}, "", 3, 0, "not three of a kind"},
        {{"3S", "2H", "AD"}, {0, 1, 2}, upFromAce, {"", "2H", "AD"}, "3S", 0, 1, "a run up to the Ace"},
        {{"AD", "2H", "3S"}, {0, 1, 2}, upFromAce, {"AD*", "2H*", "3S*"}, "", 3, 0, "a run the wrong way"},
    };
    for (const CASE &c : cases) {
        DISCARDER_GAME g;
        for (int i = 0; i < 3; ++i) {
            // All three piles get the same rule, since the last pile clicked decides and the cases
            // end on different piles.
            g.d[i]->cards = Cards(c.piles[std::size_t(i)]);
            g.d[i]->rules.items = {c.rule};
        }
        // A click that merely selects also returns true, so the result alone doesn't tell whether
        // anything was discarded.
        for (int pile : c.clicks)
            EXPECT_TRUE(ClickTop(g.game, g.d[pile])) << c.why;
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(Marked(g.d[i]), c.after[std::size_t(i)]) << c.why << ", pile " << i;
        EXPECT_EQ(Codes(g.game.playState.DiscardedCards), c.discarded) << c.why;
        EXPECT_EQ(g.game.selection.Count(), c.selected) << c.why;
        // Selecting makes no undo step; the whole discard makes a single one, however many clicks
        // led up to it.
        EXPECT_EQ(g.game.undoList.Count(), c.steps) << c.why;
    }
}

TEST_F(DiscarderTest, OnlyTheClickedPilesRulesCount)
{
    DISCARDER_GAME g;
    g.d[0]->cards = Cards("9H");
    g.d[1]->cards = Cards("5H");
    // Two cards add up to 26 at most, so this rule can't match. The first pile keeps its default
    // rule, under which 9H followed by 5H would be a discard.
    g.d[1]->rules.items = {AddsTo(2, 99)};
    ASSERT_TRUE(ClickTop(g.game, g.d[0]));
    ASSERT_TRUE(ClickTop(g.game, g.d[1]));
    EXPECT_TRUE(g.game.playState.DiscardedCards.empty()) << "the first pile's rule would have taken the pair";
    EXPECT_EQ(g.game.selection.Count(), 2);
}

TEST_F(DiscarderTest, UnselectingAndUndoing)
{
    DISCARDER_GAME g;
    g.d[0]->cards = Cards("9H 8C");
    g.d[1]->cards = Cards("5H");
    g.d[2]->cards = Cards("KC");

    // The King stays selected beside the Nine because 9H is of another suit than KC. It gives the
    // unselecting below a second entry that must survive.
    ASSERT_TRUE(ClickTop(g.game, g.d[2]));
    ASSERT_TRUE(ClickTop(g.game, g.d[0]));
    EXPECT_EQ(Marked(g.d[0]), "9H* 8C");
    EXPECT_EQ(g.game.selection.Count(), 2);
    // clicking a selected card unselects it and forgets its entry, with no undo step
    g.d[0]->SetDirty(false);
    ASSERT_TRUE(ClickTop(g.game, g.d[0]));
    EXPECT_EQ(Marked(g.d[0]), "9H 8C");
    EXPECT_TRUE(g.d[0]->redrawAll);
    ASSERT_EQ(g.game.selection.Count(), 1);
    EXPECT_EQ(g.game.selection.front().object, g.d[2]);
    EXPECT_TRUE(g.game.undoList.empty());

    // a discard, then undone: every pile that took part is back unselected, the discards too
    ASSERT_TRUE(ClickTop(g.game, g.d[2])); // unselect the King again
    // A discard from before the step shows that undo restores the former list instead of emptying
    // it.
    g.game.playState.DiscardedCards = Cards("QD");
    ASSERT_TRUE(ClickTop(g.game, g.d[0]));
    ASSERT_TRUE(ClickTop(g.game, g.d[1]));
    EXPECT_EQ(Marked(g.d[0]), "8C");
    EXPECT_EQ(Marked(g.d[1]), "5H");
    EXPECT_EQ(Codes(g.game.playState.DiscardedCards), "9H QD");
    ASSERT_EQ(g.game.undoList.Count(), 1);
    // Both piles are in the one step: the Nine's pile loses a card, and on the Five's pile the
    // selection changes.
    EXPECT_EQ(g.game.undoList.front().objects.size(), 2u);
    // The Nine was selected when it was discarded, yet it comes back unselected and the selection
    // is empty, so marks and entries agree after an undo.
    ASSERT_TRUE(g.game.Undo());
    EXPECT_EQ(Marked(g.d[0]), "9H 8C");
    EXPECT_EQ(Marked(g.d[1]), "5H");
    EXPECT_EQ(Codes(g.game.playState.DiscardedCards), "QD");
    EXPECT_TRUE(g.game.selection.empty());
}

// Selection entries name a pile and a place in it, not a card, so an entry may outlive the move of
// its card and point at the one beneath. Such entries must be dropped before the rules are tried,
// or a card the player never chose could be discarded.
TEST_F(DiscarderTest, ASelectedCardThatLeftItsPileIsNotDiscarded)
{
    DISCARDER_GAME g;
    TABLEAU *t = AddPile<TABLEAU>(g.game, 0, 300);
    for (DISCARDER *d : g.d)
        Thirteens(*d);
    t->cards = Cards("TH");
    g.d[0]->cards = Cards("9H 8C");
    g.d[1]->cards = Cards("5D");

    ASSERT_TRUE(ClickTop(g.game, g.d[0]));
    // Dragging leaves the mark on the Nine and the entry in the selection; the next click on a
    // discarder has to sort that out.
    ASSERT_TRUE(g.game.MoveCards(g.d[0], t, 1, 0)) << "the selected Nine is dragged away";
    EXPECT_EQ(Marked(t), "9H* TH");
    // 5D and the 8C now under the old entry would make 13: the 8 was never selected
    ASSERT_TRUE(ClickTop(g.game, g.d[1]));
    EXPECT_EQ(Marked(g.d[0]), "8C");
    EXPECT_EQ(Marked(g.d[1]), "5D*");
    EXPECT_TRUE(g.game.playState.DiscardedCards.empty());
    ASSERT_EQ(g.game.selection.Count(), 1);
    EXPECT_EQ(g.game.selection.front().object, g.d[1]);

    // selecting the 8 now is a real pair
    ASSERT_TRUE(ClickTop(g.game, g.d[0]));
    // 5 and 8 make 13 now that both cards have really been selected, and the Five, selected first,
    // is at the front.
    EXPECT_EQ(Codes(g.game.playState.DiscardedCards), "5D 8C");
    EXPECT_TRUE(g.d[0]->IsEmpty());
    EXPECT_TRUE(g.d[1]->IsEmpty());
}

// Calls SelectCard directly with a list that play could hardly produce, to check the filtering of
// entries apart from the game's own handling of clicks.
TEST_F(DiscarderTest, SelectCardKeepsOnlyEntriesThatNameASelectedCardInPlay)
{
    DISCARDER_GAME g;
    DISCARDER outside; // not a pile of the game
    for (DISCARDER *d : g.d)
        Thirteens(*d);
    Thirteens(outside);
    g.d[0]->cards = Cards("8C"); // not selected
    g.d[1]->cards = Cards("QD");
    g.d[1]->cards[0].selected = true;
    outside.cards = Cards("4S");
    outside.cards[0].selected = true;
    g.d[2]->cards = Cards("AH");

    // In order: a card that is not selected, a pile outside the game, a place beyond the pile's
    // one card, the valid entry for the Queen, and that entry once more. One Queen and the clicked
    // Ace make 13; a second Queen would spoil the pair.
    CARD_SELECTION selection{{g.d[0], 0, 0}, {&outside, 0, 0}, {g.d[1], 3, 0}, {g.d[1], 0, 0}, {g.d[1], 0, 0}};
    ASSERT_TRUE(g.d[2]->SelectCard(0, selection));
    EXPECT_EQ(Codes(g.game.playState.DiscardedCards), "QD AH");
    EXPECT_EQ(Codes(g.d[0]), "8C");
    EXPECT_EQ(Codes(&outside), "4S");
    EXPECT_TRUE(g.d[1]->IsEmpty()) << "one card taken from it, not two";
    // The Queen's and the Ace's entries are still in the list after the discard. SelectCard prunes
    // it but doesn't empty it, though after a discard through the game the selection is empty.
    EXPECT_EQ(selection.Count(), 2);
}

TEST_F(DiscarderTest, EveryDiscarderSharesTheDiscards)
{
    SOLITAIRE_GAME game;
    DISCARDER *a = AddPile<DISCARDER>(game, 0, 0);
    DISCARDER *b = AddPile<DISCARDER>(game, 100, 0);
    DISCARDER *silent = AddPile<DISCARDER>(game, 200, 0);
    a->holdsDiscards = b->holdsDiscards = true;
    a->cards = Cards("9H");
    b->cards = Cards("JS");
    // CanAccept isn't called first, so no rule is remembered and just the dropped card is
    // discarded.
    a->ReceiveDroppedCards(Cards("5H"));
    b->ReceiveDroppedCards(Cards("TS"));
    EXPECT_EQ(Codes(game.playState.DiscardedCards), "TS 5H");
    EXPECT_EQ(a->ScoredCards(), 2);
    EXPECT_EQ(silent->ScoredCards(), 0);
    // The list holds two cards and both holding discarders count it, 2 + 2. A game that wants each
    // discard scored once must set holdsDiscards on a single pile.
    EXPECT_EQ(game.Score(), 4) << "each holding discarder counts the one list";

    // Clearing one discarder empties the shared list even though this one doesn't hold the
    // discards; the cards on the other piles are untouched.
    silent->ClearCards();
    EXPECT_TRUE(game.playState.DiscardedCards.empty());
    EXPECT_EQ(Codes(a), "9H");
    game.playState.DiscardedCards = Cards("2H");
    game.ResetPlayState();
    EXPECT_TRUE(game.playState.DiscardedCards.empty());
}

// An undo step keeps the discards once, as they were when it first saved a discarder.
TEST_F(DiscarderTest, AnUndoStepKeepsTheDiscardsOnce)
{
    SOLITAIRE_GAME game;
    DISCARDER *a = AddPile<DISCARDER>(game, 0, 0);
    DISCARDER *b = AddPile<DISCARDER>(game, 100, 0);
    a->cards = Cards("9H");
    b->cards = Cards("5H");
    // A reference to the member itself, so it shows what undo puts back without being fetched
    // again.
    CARD_LIST &discarded = game.playState.DiscardedCards;

    ASSERT_TRUE(ClickTop(game, a)); // only selects: its step is dropped
    EXPECT_TRUE(game.undoList.empty());
    ASSERT_TRUE(ClickTop(game, b)); // completes the discard: b and then a are saved, the list once
    ASSERT_EQ(game.undoList.Count(), 1);
    EXPECT_EQ(game.undoList.front().objects.size(), 2u);
    EXPECT_EQ(game.undoList.front().keptParts, PLAY_STATE_DISCARDED_CARDS);
    EXPECT_EQ(Codes(discarded), "9H");
    ASSERT_TRUE(game.Undo());
    EXPECT_TRUE(discarded.empty());

    // a kept list is a snapshot: later discards do not reach it
    game.BeginUndo(a);
    discarded = Cards("7C");
    game.BeginUndo(b);
    discarded.clear();
    ASSERT_TRUE(game.Undo());
    EXPECT_EQ(Codes(discarded), "7C");
    ASSERT_TRUE(game.Undo());
    EXPECT_TRUE(discarded.empty());
}

TEST_F(DiscarderTest, CopyFromCopiesEverySetting)
{
    DISCARDER src;
    src.canPlayToEmpty = false;
    src.holdsDiscards = true;
    src.rules.items = {AddsTo(2, 13, true), AddsTo(1, 13)};
    // The card is there to show that a clone takes over the settings but not the cards.
    src.cards = Cards("AS");
    std::unique_ptr<SOLITAIRE_OBJECT> copy = Clone(&src);
    ASSERT_TRUE(copy);
    const auto &dst = static_cast<const DISCARDER &>(*copy);
    EXPECT_FALSE(dst.canPlayToEmpty);
    EXPECT_TRUE(dst.holdsDiscards);
    EXPECT_EQ(dst.rules, src.rules);
    EXPECT_TRUE(dst.IsEmpty());
}

TEST_F(DiscarderTest, SettingsRoundTrip)
{
    DISCARDER d;
    d.canPlayToEmpty = false;
    d.holdsDiscards = true;
    d.rules.items = {AddsTo(2, 13, true),
                     DISCARD_RULE(DISCARD_N_OF_CARD, 4, 0, CARD{RANK_KING, SUIT_HEARTS, false, false},
                                  BUILD_RANKSUIT{BUILD_DOWN, 2, true, BUILD_ALTERNATING_COLOR}, false)};
    BINARY_FILE out;
    d.WriteSettings(out);
    // The record holds canPlayToEmpty, holdsDiscards and the number of rules, then the rules one
    // after another. discardAll takes a single byte while the other flags take a whole integer, so
    // a rule is 37 bytes and this record 12 + 2 * 37 = 86.
    EXPECT_EQ(out.Written(), BYTES()
                                 .i32(0).i32(1).i32(2)
                                 .i32(DISCARD_N_ADD_TO_SUM).i32(2).i32(13).u8(1).i32(RANK_ANY).i32(SUIT_ANY)
                                 .i32(BUILD_ANY_RANK).i32(1).i32(0).i32(BUILD_ANY_SUIT)
                                 .i32(DISCARD_N_OF_CARD).i32(4).i32(0).u8(0).i32(RANK_KING).i32(SUIT_HEARTS)
                                 .i32(BUILD_DOWN).i32(2).i32(1).i32(BUILD_ALTERNATING_COLOR)
                                 .str());

    SIZED_INT_BINARY_FILE in;
    Reopen(out, in);
    DISCARDER back;
    ASSERT_TRUE(back.ReadSettings(in, 23));
    EXPECT_EQ(in.Remaining(), 0u);
    EXPECT_EQ(back.rules, d.rules);
    EXPECT_EQ(back.dealList.Count(), 1) << "the deal rules are the pile record's, not touched here";
    BINARY_FILE again;
    back.WriteSettings(again);
    EXPECT_EQ(again.Written(), out.Written());

    // a rule count the rest of the file cannot hold, or a record cut short, fails the read
    const std::string bytes = out.Written();
    // The loop tries each length from 0 to one byte short of the full record, so a cut within a
    // field is covered as well as one between fields.
    for (std::size_t keep = 0; keep < bytes.size(); ++keep) {
        SIZED_INT_BINARY_FILE cut;
        BYTES().raw(bytes.substr(0, keep)).OpenIn(cut, 4);
        DISCARDER c;
        EXPECT_FALSE(c.ReadSettings(cut, 23)) << keep << " bytes";
    }
    SIZED_INT_BINARY_FILE huge;
    // The file ends right after the count, so the read must fail without making room for that many
    // rules. The default rule is gone afterwards, and no half-read one takes its place.
    BYTES().i32(1).i32(0).i32(0x7FFFFFFF).OpenIn(huge, 4);
    DISCARDER h;
    EXPECT_FALSE(h.ReadSettings(huge, 19));
    EXPECT_EQ(h.rules.Count(), 0);
}

// Up to version 18 the record holds one pair relation and a value N in place of a rule list, and
// up to version 16 also a deal count. Reading has to turn these into rules that act the same, so a
// changed reader must still pass each of the layouts below.
TEST_F(DiscarderTest, OldFilesHoldOnePairRule)
{
    struct CASE {
        int version, width;
        BYTES bytes;
        bool toEmpty, holds;
        std::vector<DISCARD_RULE> rules;
        int dealt; // the old deal count turned into a rule, 0 for none
        const char *why;
    };
    // Old records give just the rank and suit relations; the two middle fields are the same in
    // each converted rule.
    const auto seq = [](int rank, int suit) { return BUILD_RANKSUIT{std::uint8_t(rank), 1, false, std::uint8_t(suit)}; };
    // canPlayToEmpty, discard both, N, [deal count], holds, rank relation, suit relation
    const auto v16 = [](int w, int toEmpty, int both, int n, int deal, int holds, int rank, int suit) {
        return BYTES().iw(w, toEmpty).iw(w, both).iw(w, n).iw(w, deal).iw(w, holds).iw(w, rank).iw(w, suit);
    };
    // "Adds to N" becomes two rules, because with N = 13 a King could also go alone; the other
    // relations become one sequence rule for two cards. An unknown relation such as 9 reads as
    // BUILD_UP, and 0x300 + BUILD_SAME_COLOR loses its high byte and reads as BUILD_SAME_COLOR.
    const CASE cases[] = {
        {13, 2, v16(2, 1, 1, 13, 0, 1, PAIR_ADDS_TO_N, BUILD_ANY_SUIT), true, true,
         {DISCARD_RULE(DISCARD_N_ADD_TO_SUM, 2, 13, ANY_CARD, seq(BUILD_ANY_RANK, BUILD_ANY_SUIT), true),
          DISCARD_RULE(DISCARD_N_ADD_TO_SUM, 1, 13, ANY_CARD, seq(BUILD_ANY_RANK, BUILD_ANY_SUIT), true)},
         0, "adds to N: a pair, and a single card of value N"},
        {3, 2, v16(2, 0, 0, 11, 4, 0, PAIR_SMALLER_RANK, BUILD_SAME_SUIT), false, false,
         {DISCARD_RULE(DISCARD_N_IN_SEQUENCE, 2, 11, ANY_CARD, seq(BUILD_SMALLER_RANK, BUILD_SAME_SUIT), false)},
         4, "version 3: the old deal count becomes a rule"},
        {16, 4, v16(4, 1, 0, 13, 4, 0, PAIR_SAME_RANK, BUILD_ALTERNATING_COLOR), true, false,
         {DISCARD_RULE(DISCARD_N_IN_SEQUENCE, 2, 13, ANY_CARD, seq(BUILD_SAME_RANK, BUILD_ALTERNATING_COLOR),
                       false)},
         4, "version 16 at width 4"},
        {14, 4, v16(4, 1, 0, 13, 0, 0, PAIR_LARGER_RANK, BUILD_OTHER_SUIT), true, false,
         {DISCARD_RULE(DISCARD_N_IN_SEQUENCE, 2, 13, ANY_CARD, seq(BUILD_LARGER_RANK, BUILD_OTHER_SUIT), false)},
         0, "a deal count of 0 adds no rule"},
        {18, 4, BYTES().i32(1).i32(1).i32(9).i32(1).i32(0x100 + PAIR_ANY_RANK).i32(0x300 + BUILD_SAME_COLOR), true,
         true,
         {DISCARD_RULE(DISCARD_N_IN_SEQUENCE, 2, 9, ANY_CARD, seq(BUILD_ANY_RANK, BUILD_SAME_COLOR), true)}, 0,
         "version 18: no deal count; only the low bytes of the relations count"},
        {17, 4, BYTES().i32(1).i32(0).i32(13).i32(0).i32(9).i32(BUILD_SAME_SUIT), true, false,
         {DISCARD_RULE(DISCARD_N_IN_SEQUENCE, 2, 13, ANY_CARD, seq(BUILD_UP, BUILD_SAME_SUIT), false)}, 0,
         "a relation no release wrote: the pair follows upward"},
        {19, 4, BYTES().i32(0).i32(1).i32(1).i32(DISCARD_N_ADD_TO_SUM).i32(1).i32(13).u8(0).i32(-1).i32(-1)
                    .i32(BUILD_ANY_RANK).i32(1).i32(0).i32(BUILD_ANY_SUIT),
         false, true, {AddsTo(1, 13)}, 0, "version 19: the rule list"},
    };
    const DEAL_OBJECT earlier(2, ANY_CARD, DEAL_CARDS_DOWN);
    for (const CASE &c : cases) {
        SIZED_INT_BINARY_FILE in;
        c.bytes.OpenIn(in, c.width);
        DISCARDER d;
        // A deal rule unlike the converted one shows that the old deal count is appended behind
        // the rules already there and doesn't replace them.
        d.dealList.items = {earlier};
        ASSERT_TRUE(d.ReadSettings(in, c.version)) << c.why;
        EXPECT_EQ(in.Remaining(), 0u) << c.why;
        EXPECT_EQ(d.canPlayToEmpty, c.toEmpty) << c.why;
        EXPECT_EQ(d.holdsDiscards, c.holds) << c.why;
        EXPECT_EQ(d.rules.items, c.rules) << c.why;
        for (const DISCARD_RULE &r : d.rules.items) {
            EXPECT_FALSE(r.card.faceUp) << c.why;
            EXPECT_FALSE(r.card.selected) << c.why;
        }
        ASSERT_EQ(d.dealList.Count(), c.dealt ? 2 : 1) << c.why;
        EXPECT_EQ(d.dealList.items[0], earlier) << c.why;
        if (c.dealt) {
            EXPECT_EQ(d.dealList.items[1], DEAL_OBJECT(c.dealt, ANY_CARD, DEAL_CARDS_UP)) << c.why;
        }

        for (std::size_t keep = 0; keep < c.bytes.size(); ++keep) {
            SIZED_INT_BINARY_FILE cut;
            BYTES().raw(c.bytes.str().substr(0, keep)).OpenIn(cut, c.width);
            DISCARDER e;
            EXPECT_FALSE(e.ReadSettings(cut, c.version)) << c.why << ", " << keep << " bytes";
            // Some cuts fall after the deal count has been read. The list must still hold just its
            // default rule, so the converted rule may be added only once the whole record has been
            // read.
            EXPECT_EQ(e.dealList.Count(), 1) << c.why << ", " << keep << " bytes";
        }
    }
}

TEST_F(DiscarderTest, ABaronessGameIsDealtAndWon)
{
    SOLITAIRE_GAME game;
    STOCK *stock = AddPile<STOCK>(game, 10, 10);
    stock->turnTo = TURN_TO_TABLEAU;
    stock->numberToTurn = 1;
    stock->unlimitedDeals = false;
    stock->numberRedeals = 0;
    DISCARDER *d[5];
    for (int i = 0; i < 5; ++i) {
        d[i] = AddPile<DISCARDER>(game, 100 + 80 * i, 10);
        Thirteens(*d[i]);
    }
    // One pile alone holds the discards, so the score counts each discarded card once and can
    // reach exactly 52.
    d[0]->holdsDiscards = true;
    game.allCardsToWin = true;

    game.Deal();
    for (DISCARDER *p : d) {
        ASSERT_EQ(p->Count(), 1);
        EXPECT_TRUE(p->cards.front().faceUp);
    }
    // Five discarders get one card each: 52 - 5 = 47. Each click on the stock then deals one more
    // card to every discarder.
    EXPECT_EQ(stock->Count(), 47);
    ASSERT_TRUE(game.MoveCards(stock, stock, 0, 0));
    for (DISCARDER *p : d)
        EXPECT_EQ(p->Count(), 2);

    // A prepared end: eleven cards in play, every other card discarded.
    const char *piles[5] = {"QH", "AH 8S", "KC 7D", "6D", ""};
    for (int i = 0; i < 5; ++i)
        d[i]->cards = Cards(piles[i]);
    // The stock is dealt from the front, one card per pile: TC goes to pile 0, 5S to 1, 9D to 2,
    // 3H to 3 and 4H to 4. The moves below depend on this order.
    stock->cards = Cards("tc 5s 9d 3h 4h");
    game.playState.DiscardedCards.clear();
    CARD_LIST all;
    game.deck.BuildShuffled(all);
    for (const CARD &c : all) {
        // Matches must compare rank and suit alone, for the built cards are face down while those
        // on the piles are face up. A missed match would push the count of discards above 41.
        bool inPlay = std::any_of(stock->cards.begin(), stock->cards.end(), [&](const CARD &s) { return s.Matches(c); });
        for (DISCARDER *p : d)
            inPlay |= std::any_of(p->cards.begin(), p->cards.end(), [&](const CARD &s) { return s.Matches(c); });
        if (!inPlay)
            game.playState.DiscardedCards.push_back(c);
    }
    ASSERT_EQ(game.playState.DiscardedCards.Count(), 41);
    // Steps from the first deal are dropped, so the undo loop at the end stops at the prepared
    // position and not at a fresh deal.
    game.undoList.clear();
    EXPECT_FALSE(game.IsWon());

    ASSERT_TRUE(ClickTop(game, d[0]));
    ASSERT_TRUE(ClickTop(game, d[1])) << "Queen and Ace";
    EXPECT_TRUE(d[0]->IsEmpty());
    ASSERT_TRUE(ClickTop(game, d[2])) << "a King alone";
    ASSERT_TRUE(game.MoveCards(d[3], d[2], 0, 0)) << "6 dropped on 7: both go";
    EXPECT_TRUE(d[2]->IsEmpty());
    EXPECT_TRUE(d[3]->IsEmpty());
    ASSERT_TRUE(game.MoveCards(stock, stock, 0, 0));
    EXPECT_EQ(Codes(d[0]), "TC");
    EXPECT_EQ(Codes(d[3]), "3H");
    // With the Ten, piles 1 and 2 would make 15 and 19, so the search goes on to the Three on pile
    // 3. No pile is empty at this point, so the Ten can't simply be moved to one.
    ASSERT_TRUE(game.PlayToBestPile(d[0])) << "the Ten finds the Three";
    EXPECT_TRUE(d[0]->IsEmpty());
    EXPECT_TRUE(d[3]->IsEmpty());
    ASSERT_TRUE(ClickTop(game, d[2]));
    ASSERT_TRUE(ClickTop(game, d[4])) << "9 and 4";
    // The Five was dealt onto the Eight it pairs with, and a click reaches only the top card.
    // Moving it to an empty pile lets both be selected.
    ASSERT_TRUE(game.MoveCards(d[1], d[2], 1, 0)) << "the Five to an empty pile, off the Eight";
    EXPECT_EQ(Codes(d[2]), "5S");
    EXPECT_FALSE(game.IsWon());
    ASSERT_TRUE(ClickTop(game, d[1]));
    ASSERT_TRUE(ClickTop(game, d[2])) << "8 and 5";
    // 41 cards discarded beforehand and the 11 from play make 52.
    EXPECT_EQ(game.Score(), 52);
    EXPECT_TRUE(game.IsWon());
    EXPECT_FALSE(game.MoveCards(stock, stock, 0, 0)) << "no redeal";

    // every step undone brings back the prepared end
    while (game.Undo()) {
    }
    EXPECT_EQ(Codes(d[1]), "AH 8S");
    EXPECT_EQ(Codes(stock), "tc 5s 9d 3h 4h");
    EXPECT_EQ(game.playState.DiscardedCards.Count(), 41);
}
