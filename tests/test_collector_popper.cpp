/*
 * Checks two kinds of pile: a collector, which judges a dropped card by suit, by rank and by a
 * count over the collectors, and a popper, which buries cards of one rank at its bottom and turns
 * up its top card. Many tests walk a table whose rows each build fresh piles, so no play state
 * passes from row to row; a row's last field names it in a failure. Cards are written top card
 * first, upper case for face up and lower case for face down. The record tests compare settings
 * byte for byte, then read older layouts and shortened copies. The last test joins both kinds in
 * one game, wins it and undoes it.
 */
#include <gtest/gtest.h>

#include "byte_builder.h"
#include "engine/card_picker.h"
#include "engine/collector.h"
#include "engine/draw_card.h"
#include "engine/reserve.h"
#include "engine/popper.h"
#include "game_builder.h"

namespace {
// The settings of a collector as a table row gives them.
struct COLLECT {
    // The constants and tests below fill these fields by position, so a field added or moved in
    // the middle shifts the values that follow it in each braced list.
    bool bySuit = true;
    bool anySuit = true;
    int startSuit = SUIT_SPADES;
    bool byRank = false;
    bool anyRank = false;
    int startRank = RANK_ACE;
    int condition = COLLECT_N_OF_RANK;
    // The exact number of matching cards that must lie in the collectors before the drop; the
    // dropped card itself is not counted. With COLLECT_N_OF_RANK and 0 each rank goes in once: the
    // first Six finds no other, a second finds one and is refused, even in another collector.
    int n = 0;

    void ApplyTo(COLLECTOR &c) const
    {
        c.bySuit = bySuit;
        c.anySuitStart = anySuit;
        c.startSuit = startSuit;
        c.byRank = byRank;
        c.anyRankStart = anyRank;
        c.startRank = startRank;
        // The collector keeps the condition in one byte, while the table holds an int. The
        // conditions used here fit, so the cast changes none of them.
        c.dropCondition = std::uint8_t(condition);
        c.dropCount = n;
    }
};

// A const object may be declared without an initializer here only because each field of COLLECT
// has a default. Drop one of those defaults and this line no longer compiles.
const COLLECT DEFAULTS;
const COLLECT ANY_CARD_AT_ALL{false, true, SUIT_SPADES, false, false, RANK_ACE, COLLECT_ANY, 0};
const COLLECT HEARTS_FIRST{true, false, SUIT_HEARTS, false, false, RANK_ACE, COLLECT_N_OF_RANK, 0};
const COLLECT SEVENS{false, true, SUIT_SPADES, true, false, RANK_7, COLLECT_ANY, 0};
const COLLECT ANY_RANK_FIRST{false, true, SUIT_SPADES, true, true, RANK_7, COLLECT_ANY, 0};
const COLLECT THREE_OF_SUIT{true, true, SUIT_SPADES, false, false, RANK_ACE, COLLECT_N_OF_SUIT, 3};
const COLLECT ONE_LIKE_IT{false, true, SUIT_SPADES, false, false, RANK_ACE, COLLECT_N_OF_SUIT_AND_RANK, 1};
// 7 names no condition, so no card matches it and the count stays 0. That equals the wanted 0, and
// the card is taken; with n at 1 the same condition could never be met.
const COLLECT CONDITION_7{true, true, SUIT_SPADES, false, false, RANK_ACE, 7, 0};

// A popper that counts the states it hands to the undo history and those it is asked to release.
class COUNTING_POPPER : public POPPER {
public:
    // Mutable because SaveUndoState is const and still has to count its calls.
    mutable int handedOut = 0;
    int freed = 0;
    std::unique_ptr<UNDO_STATE> SaveUndoState() const override
    {
        ++handedOut;
        return POPPER::SaveUndoState();
    }
    void FreeUndoState(std::unique_ptr<UNDO_STATE> state) override
    {
        // Counted before the state is moved on, since the move leaves the pointer null and a later
        // test would add nothing. A null state adds 0, so the sum can be compared with handedOut.
        freed += state != nullptr;
        POPPER::FreeUndoState(std::move(state));
    }
};

std::string Code(const CARD &card)
{
    return Codes(CARD_LIST{card});
}
} // namespace

TEST(Collector, Defaults)
{
    COLLECTOR c;
    EXPECT_EQ(c.Kind(), KIND_COLLECTOR);
    EXPECT_EQ(c.KindName(), "Collector");
    EXPECT_TRUE(c.bySuit);
    EXPECT_EQ(c.startSuit, SUIT_SPADES);
    EXPECT_TRUE(c.anySuitStart);
    EXPECT_FALSE(c.byRank);
    EXPECT_EQ(c.startRank, RANK_ACE);
    EXPECT_FALSE(c.anyRankStart);
    EXPECT_EQ(c.dropCondition, COLLECT_N_OF_RANK);
    EXPECT_EQ(c.dropCount, 0);
    EXPECT_EQ(c.visibleCount, 1);
    EXPECT_FALSE(c.onlyTopCardVisible);
    EXPECT_EQ(c.dealList.Count(), 0);
    c.cards = Cards("5H 6H 7H");
    EXPECT_EQ(c.ScoredCards(), 3);
    // The pile holds three cards at this point, so 0 means that a collector gives none of them up,
    // not that it is empty.
    EXPECT_EQ(c.MovableCount(KIND_FOUNDATION), 0);
    EXPECT_EQ(c.MovableCount(KIND_TABLEAU), 0);
}

TEST(Collector, CanAccept)
{
    // pile is the collector under test and other a second one whose cards count as well. The count
    // must be equal, not at least: 2H 3H with 4H makes three Hearts and 5H goes in, while 4H 6H in
    // the second pile makes four and it is refused. Suit and rank are compared with the top card
    // once the collector holds one, and with the start settings before that.
    struct CASE {
        COLLECT settings;
        const char *pile, *other, *dropped;
        bool accepts;
        const char *why;
    } cases[] = {
        {DEFAULTS, "", "", "5H 6H", false, "a run of two"},
        {DEFAULTS, "", "", "", false, "no card"},
        {DEFAULTS, "", "", "5H", true, "an empty collector takes any suit"},
        {DEFAULTS, "5H", "", "6H", true, "then the same suit"},
        {DEFAULTS, "5H", "", "6S", false, "and no other"},
        {DEFAULTS, "5H", "", "5H", false, "each rank once: here"},
        {DEFAULTS, "", "6S", "6H", false, "or in any other collector"},
        {DEFAULTS, "", "", "7H", true, "cards in other kinds of pile do not count"},
        {ANY_CARD_AT_ALL, "5H", "5S", "5H", true, "no rule at all"},
        {ANY_CARD_AT_ALL, "5H", "5S", "KC", true, "no rule at all, any card"},
        {HEARTS_FIRST, "", "", "AS", false, "the start suit"},
        {HEARTS_FIRST, "", "", "AH", true, "the start suit taken"},
        {HEARTS_FIRST, "5S", "", "6S", true, "once started, the top card's suit"},
        {SEVENS, "", "", "7C", true, "the start rank"},
        {SEVENS, "", "", "8C", false, "not another rank"},
        {SEVENS, "8D", "", "8S", true, "once started, the top card's rank"},
        {SEVENS, "8D", "", "9D", false, "the top card's rank only"},
        {ANY_RANK_FIRST, "", "", "QC", true, "any rank may start"},
        {THREE_OF_SUIT, "2H 3H", "4H", "5H", true, "exactly three of the suit in the collectors"},
        {THREE_OF_SUIT, "2H 3H", "", "5H", false, "two are too few"},
        {THREE_OF_SUIT, "2H 3H", "4H 6H", "5H", false, "four are too many"},
        {THREE_OF_SUIT, "", "4H 6H 7H", "5H", true, "an empty collector, three elsewhere"},
        {ONE_LIKE_IT, "", "5H", "5H", true, "one like it already collected"},
        {ONE_LIKE_IT, "", "5S", "5H", false, "the same rank in another suit does not count"},
        {CONDITION_7, "5H", "", "5H", true, "a condition outside the table counts nothing"},
    };
    for (const CASE &c : cases) {
        SOLITAIRE_GAME game;
        COLLECTOR *pile = AddPile<COLLECTOR>(game, 0, 0);
        COLLECTOR *other = AddPile<COLLECTOR>(game, 100, 0);
        TABLEAU *tableau = AddTableau(game, 200, 0, 0, 0);
        c.settings.ApplyTo(*pile);
        pile->cards = Cards(c.pile);
        other->cards = Cards(c.other);
        // Cards that must not count, there in each row. ONE_LIKE_IT with 5S in the other collector
        // shows why: if the 5H in this tableau counted, the number would be 1 and the dropped 5H
        // would wrongly be taken.
        tableau->cards = Cards("7H 5H 6S");
        EXPECT_EQ(pile->CanAccept(Cards(c.dropped), game.objects), c.accepts) << c.why;
    }
}

TEST(Collector, EveryCardInEveryCollectorScores)
{
    SOLITAIRE_GAME game;
    COLLECTOR *a = AddPile<COLLECTOR>(game, 0, 0);
    COLLECTOR *b = AddPile<COLLECTOR>(game, 100, 0);
    TABLEAU *t = AddTableau(game, 200, 0, 0, 0);
    a->cards = Cards("5H 6H");
    b->cards = Cards("KS QS JS");
    t->cards = Cards("2C");
    // Two cards and three cards make 5; the 2C in the tableau adds nothing.
    EXPECT_EQ(game.Score(), 5);
}

TEST(Collector, CopyFromCopiesEverySetting)
{
    COLLECTOR c;
    // Each value differs from what a new collector holds, so a setting that CopyFrom left out
    // would show up as its default below.
    COLLECT{false, false, SUIT_DIAMONDS, true, true, RANK_QUEEN, COLLECT_N_OF_SUIT_AND_RANK, 2}.ApplyTo(c);
    COLLECTOR copy;
    copy.CopyFrom(c);
    EXPECT_FALSE(copy.bySuit);
    EXPECT_FALSE(copy.anySuitStart);
    EXPECT_EQ(copy.startSuit, SUIT_DIAMONDS);
    EXPECT_TRUE(copy.byRank);
    EXPECT_TRUE(copy.anyRankStart);
    EXPECT_EQ(copy.startRank, RANK_QUEEN);
    EXPECT_EQ(copy.dropCondition, COLLECT_N_OF_SUIT_AND_RANK);
    EXPECT_EQ(copy.dropCount, 2);
}

TEST(Collector, SettingsRecord)
{
    COLLECTOR c;
    // The record is eight numbers of 4 bytes, 32 in all, in an order that differs from that of
    // COLLECT. The condition takes 4 bytes here too, though the collector keeps only one, and -3
    // shows that a negative count is written as it stands.
    COLLECT{false, false, SUIT_DIAMONDS, true, true, RANK_QUEEN, COLLECT_N_OF_SUIT, -3}.ApplyTo(c);
    // the two "any" flags come last
    const BYTES expected =
        BYTES().i32(0).i32(SUIT_DIAMONDS).i32(1).i32(RANK_QUEEN).i32(COLLECT_N_OF_SUIT).i32(-3).i32(0).i32(1);
    BINARY_FILE out;
    c.WriteSettings(out);
    EXPECT_EQ(out.Written(), expected.str());

    ExpectSettingsRecordRoundTrip<COLLECTOR>(out.Written());
}

TEST(Collector, OldAndDamagedRecords)
{
    // bySuit, startSuit, byRank, startRank, dropCondition, dropCount, anySuitStart, anyRankStart,
    // then the old deal-one-up flag before version 17
    auto record = [](int width, int suit, int rank, int condition, int oldFlag, bool withFlag) {
        BYTES b;
        // The values that are no parameter are the same in each record: bySuit and byRank 1,
        // dropCount 2, anySuitStart 0 and anyRankStart 1. That is why the loop below can check
        // them without a column in the table.
        b.iw(width, 1).iw(width, suit).iw(width, 1).iw(width, rank).iw(width, condition).iw(width, 2);
        b.iw(width, 0).iw(width, 1);
        if (withFlag)
            b.iw(width, oldFlag);
        return b;
    };
    const DEAL_OBJECT oneUp(1, ANY_CARD, DEAL_CARDS_UP);
    struct CASE {
        int version, width;
        BYTES bytes;
        int suit, rank, condition;
        std::vector<DEAL_OBJECT> rules;
        const char *why;
    };
    // Rows differ in version, in the width of a number and in whether the old flag follows. A flag
    // of -1 counts as set, like 1, and adds the rule of one card face up. A condition of 0x102
    // loses its upper part and is kept as 2, while suits and ranks are kept whole, negative ones
    // included.
    const CASE cases[] = {
        {16, 4, record(4, SUIT_HEARTS, RANK_5, COLLECT_N_OF_SUIT, 1, true), SUIT_HEARTS, RANK_5, COLLECT_N_OF_SUIT,
         {oneUp}, "version 16: the old flag deals one card face up"},
        {16, 4, record(4, SUIT_HEARTS, RANK_5, COLLECT_N_OF_SUIT, 0, true), SUIT_HEARTS, RANK_5, COLLECT_N_OF_SUIT,
         {}, "a clear flag deals nothing"},
        {13, 2, record(2, SUIT_MOONS, RANK_KING, COLLECT_N_OF_RANK, -1, true), SUIT_MOONS, RANK_KING,
         COLLECT_N_OF_RANK, {oneUp}, "2 bytes wide"},
        {17, 4, record(4, SUIT_CLUBS, RANK_2, COLLECT_ANY, 0, false), SUIT_CLUBS, RANK_2, COLLECT_ANY, {},
         "from version 17 no flag"},
        {23, 4, record(4, SUIT_ANY, RANK_ANY, 0x102, 0, false), SUIT_ANY, RANK_ANY, COLLECT_N_OF_SUIT,
         {}, "the wildcards stay; the condition's low byte"},
        {23, 4, record(4, 9, 13, 7, 0, false), 9, 13, 7, {}, "a suit, rank or condition that names none is kept"},
        {13, 2, record(2, -2, -40, 200, 0, true), -2, -40, 200, {}, "also 2 bytes wide"},
    };
    for (const CASE &c : cases) {
        SIZED_INT_BINARY_FILE in;
        c.bytes.OpenIn(in, c.width);
        COLLECTOR col;
        ASSERT_TRUE(col.ReadSettings(in, c.version)) << c.why;
        EXPECT_EQ(in.Remaining(), 0u) << c.why;
        EXPECT_TRUE(col.bySuit && col.byRank && !col.anySuitStart && col.anyRankStart) << c.why;
        EXPECT_EQ(col.startSuit, c.suit) << c.why;
        EXPECT_EQ(col.startRank, c.rank) << c.why;
        EXPECT_EQ(col.dropCondition, c.condition) << c.why;
        EXPECT_EQ(col.dropCount, 2) << c.why;
        EXPECT_EQ(col.dealList.items, c.rules) << c.why;

        // Each shorter beginning of the record must be refused, the empty one too. A version 16
        // record of 4-byte numbers has 9 * 4 = 36 bytes: its first 32 hold all eight settings and
        // still fail, because the flag is due. A failed read must leave no deal rule behind.
        for (std::size_t keep = 0; keep < c.bytes.size(); ++keep) {
            SIZED_INT_BINARY_FILE cut;
            BYTES().raw(c.bytes.str().substr(0, keep)).OpenIn(cut, c.width);
            COLLECTOR s;
            EXPECT_FALSE(s.ReadSettings(cut, c.version)) << c.why << ", " << keep << " bytes";
            EXPECT_EQ(s.dealList.Count(), 0) << c.why << ", " << keep << " bytes";
        }
    }
}

TEST(Popper, Defaults)
{
    POPPER p;
    EXPECT_EQ(p.Kind(), KIND_POPPER);
    EXPECT_EQ(p.KindName(), "Popper");
    EXPECT_EQ(p.rankToAccept, RANK_ACE);
    EXPECT_EQ(p.numberToAccept, 4);
    EXPECT_FALSE(p.doneWhenFull);
    EXPECT_EQ(p.acceptedCount, 0);
    EXPECT_EQ(p.visibleCount, 1);
    EXPECT_FALSE(p.onlyTopCardVisible);
    ASSERT_EQ(p.dealList.Count(), 1);
    EXPECT_EQ(p.dealList.items[0], DEAL_OBJECT(4, ANY_CARD, DEAL_CARDS_DOWN));

    // a new popper is dealt four cards face down, and a new deal forgets what it took
    SOLITAIRE_GAME game;
    POPPER *popper = AddPile<POPPER>(game, 0, 0);
    // Set to a value other than 0 so that the reset made by Deal can be seen.
    popper->acceptedCount = 3;
    game.Deal();
    ASSERT_EQ(popper->Count(), 4);
    for (const CARD &card : popper->cards)
        EXPECT_FALSE(card.faceUp);
    EXPECT_EQ(popper->acceptedCount, 0);
    EXPECT_EQ(popper->MovableCount(KIND_TABLEAU), 0);
}

TEST(Popper, CanAccept)
{
    // A card is taken only while accepted is below quota: 3 < 4 lets the last Ace in, 4 < 4 does
    // not, and neither 0 < 0 nor 0 < -2 ever holds.
    struct CASE {
        int rank, quota, accepted;
        const char *dropped;
        bool accepts;
        const char *why;
    } cases[] = {
        {RANK_ACE, 4, 0, "AS", true, "an Ace"},
        {RANK_ACE, 4, 0, "AD", true, "of any suit"},
        {RANK_ACE, 4, 0, "2S", false, "no other rank"},
        {RANK_ACE, 4, 0, "AS AH", false, "one card at a time"},
        {RANK_ACE, 4, 0, "", false, "no card"},
        {RANK_ACE, 4, 3, "AS", true, "the last of the quota"},
        {RANK_ACE, 4, 4, "AS", false, "full: not even a fifth Ace"},
        {RANK_ACE, 0, 0, "AS", false, "a quota of 0"},
        {RANK_ACE, -2, 0, "AS", false, "a negative quota"},
        {RANK_KING, 8, 5, "KC", true, "another rank"},
    };
    for (const CASE &c : cases) {
        POPPER p;
        p.rankToAccept = c.rank;
        p.numberToAccept = c.quota;
        p.acceptedCount = c.accepted;
        // The cards in the pile and the empty list of piles have no say: the answer rests on the
        // dropped card, the rank and the two numbers.
        p.cards = Cards("5s 6s");
        EXPECT_EQ(p.CanAccept(Cards(c.dropped), PILE_LIST{}), c.accepts) << c.why;
    }
}

// The dropped card goes face up to the bottom and counts as one, then the top card is turned up.
// If that is an Ace not yet buried and the quota has room, it goes to the bottom as well and the
// next card is turned. From ah ad 5h 6d with 1 of 3 taken, AS makes 2 and AH makes 3; now AD is
// turned up but stays on top, since the quota is full.
TEST(Popper, ACardTakenIsBuriedAndTheTopPops)
{
    struct CASE {
        const char *before;
        int accepted, quota;
        const char *dropped;
        const char *after;
        int count;
        const char *why;
    } cases[] = {
        {"4s 5h 6d 7c", 0, 4, "AS", "4S 5h 6d 7c AS", 1, "buried face up, the top popped"},
        {"ah 5h 6d 7c", 0, 4, "AS", "5H 6d 7c AS AH", 2, "an Ace popped is buried too"},
        {"ah ad 5h 6d", 0, 4, "AS", "5H 6d AS AH AD", 3, "and the next one"},
        {"ah ad 5h 6d", 1, 3, "AS", "AD 5h 6d AS AH", 3, "until the quota is reached"},
        {"", 0, 4, "As", "AS", 1, "an empty popper counts its one card once"},
        {"AS", 1, 4, "AH", "AS AH", 2, "a card buried before is not counted again"},
        {"5D AS", 1, 4, "AH", "5D AS AH", 2, "an up card stays up"},
        {"ac AS", 1, 4, "AH", "AS AH AC", 3, "a face-down Ace above the buried cards is new"},
    };
    for (const CASE &c : cases) {
        POPPER p;
        p.cards = Cards(c.before);
        // the bottom cards it counted lie buried
        for (int i = 0; i < std::min(c.accepted, p.Count()); ++i)
            p.cards[p.Count() - 1 - i].buried = true;
        // The count and the buried marks are set up together because they answer different
        // questions: the count is held against the quota, and the mark tells a card already
        // counted from a new Ace that comes to the top.
        p.acceptedCount = c.accepted;
        p.numberToAccept = c.quota;
        // Asked first, so that each row is a drop the popper would take in play.
        ASSERT_TRUE(p.CanAccept(Cards(c.dropped), PILE_LIST{})) << c.why;
        p.ReceiveDroppedCards(Cards(c.dropped));
        EXPECT_EQ(Codes(&p), c.after) << c.why;
        EXPECT_EQ(p.acceptedCount, c.count) << c.why;
        EXPECT_EQ(p.ScoredCards(), c.count) << c.why;
    }
}

TEST(Popper, OnlyAFaceUpTopCardLeavesAndNothingTurnsUpBehindIt)
{
    SOLITAIRE_GAME game;
    POPPER *popper = AddPile<POPPER>(game, 0, 0);
    TABLEAU *tableau = AddTableau(game, 100, 0, 0, 0);
    TABLEAU *empty = AddTableau(game, 200, 0, 0, 0);
    popper->cards = Cards("5h 6d 7c");
    tableau->cards = Cards("AS 8d");
    EXPECT_EQ(popper->MovableCount(KIND_TABLEAU), 0);

    // The drop turns 5h up in the popper, and the tableau turns up its own 8d once the Ace has
    // gone. The next move shows the difference: when the Five leaves the popper, 6d stays face
    // down, so nothing more can be moved until another Ace is dropped.
    ASSERT_TRUE(game.MoveCards(tableau, popper, 0, 0));
    EXPECT_EQ(Codes(popper), "5H 6d 7c AS");
    EXPECT_EQ(Codes(tableau), "8D");
    for (char kind : {KIND_TABLEAU, KIND_FOUNDATION, KIND_WASTE})
        EXPECT_EQ(popper->MovableCount(kind), 1);

    ASSERT_TRUE(game.MoveCards(popper, empty, 0, 0));
    EXPECT_EQ(Codes(popper), "6d 7c AS");
    EXPECT_EQ(popper->MovableCount(KIND_TABLEAU), 0);
    EXPECT_FALSE(game.MoveCards(popper, empty, 0, 0));
    EXPECT_FALSE(game.PlayToBestPile(popper));
    EXPECT_EQ(game.Score(), 1);

    popper->cards.clear();
    EXPECT_EQ(popper->MovableCount(KIND_TABLEAU), 0);
}

// Cards may leave a popper from below its top: a draw pile takes any of them, and so does a drag
// when all its cards are available. What it buried stays known, and an Ace that comes up later
// is buried and counted, and undo gives back both.
TEST(Popper, CardsDrawnFromBelowTheTopLeaveTheBuriedOnesKnown)
{
    struct SCRIPTED_PICKER : CARD_PICKER {
        // Index of the card to draw, counted from the top of the pile, which is 0.
        int pick = -1;
        SCRIPTED_PICKER() { SetCardPicker(this); }
        // The picker is a local object known to the game code by its address. Taking it back here
        // keeps later tests from reaching an object that is gone.
        ~SCRIPTED_PICKER() override { SetCardPicker(nullptr); }
        int PickCard(const CARD_LIST &) override { return pick; }
    } picker;
    // Both ways of taking a card from below the top have to lead to the same piles and counts, so
    // all checks after the branch are shared.
    for (bool allAvailable : {false, true}) {
        SCOPED_TRACE(allAvailable ? "all cards available" : "a draw pile");
        SOLITAIRE_GAME game;
        POPPER *popper = AddPile<POPPER>(game, 0, 0);
        popper->allCardsAvailable = allAvailable;
        TABLEAU *aces = AddTableau(game, 100, 0, 0, 0);
        DRAW_CARD *draw = AddPile<DRAW_CARD>(game, 200, 0);
        draw->maxDraws = 5;
        RESERVE *aside = AddPile<RESERVE>(game, 300, 0);
        aside->canPlayTo = true;
        popper->cards = Cards("9h ac");
        aces->cards = Cards("AS AH AD");

        ASSERT_TRUE(game.MoveCards(aces, popper, 0, 0));
        ASSERT_TRUE(game.MoveCards(aces, popper, 0, 0));
        EXPECT_EQ(Codes(popper), "9H ac AS AH");
        EXPECT_EQ(game.Score(), 2);
        // the first Ace it buried leaves from below the top
        if (allAvailable) {
            ASSERT_TRUE(game.MoveCards(popper, aside, 2, 0));
        } else {
            // Index 2 of 9H ac AS AH is the Ace of Spades. The 0 given to MoveCards does not
            // choose the card here; the draw pile asks the picker.
            picker.pick = 2;
            ASSERT_TRUE(game.MoveCards(popper, draw, 0, 0));
        }
        EXPECT_EQ(Codes(popper), "9H ac AH");
        // the top card goes away; the face-down Ace beneath it was never taken
        ASSERT_TRUE(game.MoveCards(popper, aside, 0, 0));
        EXPECT_EQ(Codes(popper), "ac AH");

        const auto before = Codes(popper);
        // The count is still 2, though only AH is left of the two buried Aces. Taking the bottom
        // two cards for the buried ones would wrongly include ac, so the mark has to travel with
        // each card. AD goes under and makes 3, ac turns up unmarked, goes under and makes 4, and
        // AH comes to the top already marked. The score is therefore 4 with three Aces in the
        // pile.
        ASSERT_TRUE(game.MoveCards(aces, popper, 0, 0));
        EXPECT_EQ(Codes(popper), "AH AD AC") << "the Ace that came up is buried too";
        EXPECT_EQ(popper->acceptedCount, 4);
        EXPECT_EQ(game.Score(), 4);
        EXPECT_FALSE(popper->CanAccept(Cards("AC"), game.objects));

        ASSERT_TRUE(game.Undo());
        EXPECT_EQ(Codes(popper), before);
        EXPECT_EQ(popper->acceptedCount, 2);
        // Repeating the drop proves that undo restored the buried marks too, which the codes do
        // not show: with a wrong mark on ac or AH, the cards or the count would differ.
        ASSERT_TRUE(game.MoveCards(aces, popper, 0, 0));
        EXPECT_EQ(Codes(popper), "AH AD AC");
        EXPECT_EQ(popper->acceptedCount, 4);
    }
}

TEST(Popper, UndoRestoresTheCardsAndTheCount)
{
    SOLITAIRE_GAME game;
    COUNTING_POPPER *popper = AddPile<COUNTING_POPPER>(game, 0, 0);
    TABLEAU *tableau = AddTableau(game, 100, 0, 0, 0);
    popper->cards = Cards("ah 5h 6d");
    tableau->cards = Cards("AS AD");

    // One drop counts two cards: AS is buried, then ah turns up and follows it. Undo has to take
    // back both, and turn the Ace and the Five face down again.
    ASSERT_TRUE(game.MoveCards(tableau, popper, 0, 0));
    EXPECT_EQ(Codes(popper), "5H 6d AS AH");
    EXPECT_EQ(game.Score(), 2);
    ASSERT_TRUE(game.Undo());
    EXPECT_EQ(Codes(popper), "ah 5h 6d");
    EXPECT_EQ(Codes(tableau), "AS AD");
    EXPECT_EQ(popper->acceptedCount, 0);
    EXPECT_EQ(game.Score(), 0);
    EXPECT_EQ(popper->freed, 1);

    // a refused drop leaves no step and nothing to release but its own state
    tableau->cards = Cards("2S");
    EXPECT_FALSE(game.MoveCards(tableau, popper, 0, 0));
    EXPECT_EQ(game.undoList.Count(), 0);
    EXPECT_EQ(popper->freed, 2);

    // a state that is not the popper's own changes nothing
    popper->acceptedCount = 2;
    popper->RestoreUndoState(nullptr);
    EXPECT_EQ(popper->acceptedCount, 2);
}

TEST(Popper, CopyFromCopiesTheSettingsButNotTheCount)
{
    POPPER p;
    p.rankToAccept = RANK_KING;
    p.numberToAccept = 8;
    p.doneWhenFull = true;
    p.acceptedCount = 3;
    POPPER copy;
    copy.CopyFrom(p);
    EXPECT_EQ(copy.rankToAccept, RANK_KING);
    EXPECT_EQ(copy.numberToAccept, 8);
    EXPECT_TRUE(copy.doneWhenFull);
    // The count belongs to the play of one pile, so the copy starts at 0 and not at 3.
    EXPECT_EQ(copy.acceptedCount, 0);
}

TEST(Popper, SettingsRecord)
{
    POPPER p;
    p.rankToAccept = RANK_QUEEN;
    p.numberToAccept = 7;
    p.doneWhenFull = true;
    p.acceptedCount = 2; // play state: not written
    const BYTES expected = BYTES().i32(RANK_QUEEN).i32(7).i32(1);
    BINARY_FILE out;
    p.WriteSettings(out);
    EXPECT_EQ(out.Written(), expected.str());
    ExpectSettingsRecordRoundTrip<POPPER>(out.Written());
}

TEST(Popper, OldAndDamagedRecords)
{
    const DEAL_OBJECT down3(3, ANY_CARD, DEAL_CARDS_DOWN), up1(1, ANY_CARD, DEAL_CARDS_UP);
    struct CASE {
        int version, width;
        BYTES bytes;
        int rank, quota;
        bool full;
        std::vector<DEAL_OBJECT> rules;
        const char *why;
    };
    // Up to version 16 two counts follow the three settings: cards dealt face down, then cards
    // dealt face up. Each count above 0 becomes one rule, in that order, so 3 and 1 give three
    // down and one up, while 0 and 0 give none.
    const CASE cases[] = {
        {16, 4, BYTES().i32(RANK_2).i32(8).i32(1).i32(3).i32(1), RANK_2, 8, true, {down3, up1},
         "version 16: three down, then one up"},
        {16, 4, BYTES().i32(RANK_2).i32(8).i32(0).i32(0).i32(0), RANK_2, 8, false, {}, "no old counts: no rules"},
        {12, 2, BYTES().i16(RANK_KING).i16(-1).i16(0).i16(0).i16(2), RANK_KING, -1, false,
         {DEAL_OBJECT(2, ANY_CARD, DEAL_CARDS_UP)}, "2 bytes wide, sign-extended"},
        {13, 2, BYTES().i16(RANK_ACE).i16(4).i16(1).i16(3).i16(0), RANK_ACE, 4, true, {down3}, "only face down"},
        {17, 4, BYTES().i32(RANK_5).i32(2).i32(0), RANK_5, 2, false, {}, "from version 17 no old counts"},
        {23, 4, BYTES().i32(13).i32(4).i32(0), 13, 4, false, {}, "a rank that names none is kept"},
        {23, 4, BYTES().i32(RANK_ANY).i32(4).i32(0), RANK_ANY, 4, false, {}, "the wildcard stays"},
    };
    for (const CASE &c : cases) {
        SIZED_INT_BINARY_FILE in;
        c.bytes.OpenIn(in, c.width);
        POPPER p;
        // A new popper already has the rule of four cards face down. Without clearing it, the list
        // could not show which rules came from the record.
        p.dealList.Clear();
        ASSERT_TRUE(p.ReadSettings(in, c.version)) << c.why;
        EXPECT_EQ(in.Remaining(), 0u) << c.why;
        EXPECT_EQ(p.rankToAccept, c.rank) << c.why;
        EXPECT_EQ(p.numberToAccept, c.quota) << c.why;
        EXPECT_EQ(p.doneWhenFull, c.full) << c.why;
        EXPECT_EQ(p.dealList.items, c.rules) << c.why;

        // Twelve bytes are a whole record in version 17, but only the first three of five numbers
        // in version 16, where they must be refused. The list is cleared here as well, so that 0
        // rules means the failed read added none.
        for (std::size_t keep = 0; keep < c.bytes.size(); ++keep) {
            SIZED_INT_BINARY_FILE cut;
            BYTES().raw(c.bytes.str().substr(0, keep)).OpenIn(cut, c.width);
            POPPER s;
            s.dealList.Clear();
            EXPECT_FALSE(s.ReadSettings(cut, c.version)) << c.why << ", " << keep << " bytes";
            EXPECT_EQ(s.dealList.Count(), 0) << c.why << ", " << keep << " bytes";
        }
    }
}

// A tableau of the four Aces, a popper that takes them and pops up the four Fives it was dealt,
// and four collectors, one per suit, that hold every other card already: played to a win with
// drags and right-clicks.
TEST(CollectorPopper, AGamePlayedToAWin)
{
    SOLITAIRE_GAME game;
    TABLEAU *tableau = AddTableau(game, 10, 130, 0, 0);
    COUNTING_POPPER *popper = AddPile<COUNTING_POPPER>(game, 10, 10);
    COLLECTOR *collectors[4];
    // The letters stand in the order of the suit numbers, because s is used both as the start suit
    // of a collector and as the index of its letter.
    const char suits[] = "SHCD";
    for (int s = 0; s < 4; ++s) {
        COLLECTOR *c = collectors[s] = AddPile<COLLECTOR>(game, 100 + 80 * s, 10);
        COLLECT{true, false, s, false, false, RANK_ACE, COLLECT_ANY, 0}.ApplyTo(*c);
        std::string codes;
        // Eleven ranks, without the Ace and the Five. Four suits of eleven give the starting score
        // of 44.
        for (char rank : std::string("KQJT9876432")) {
            codes += codes.empty() ? "" : " ";
            codes += {rank, suits[s]};
        }
        c->cards = Cards(codes);
    }
    tableau->cards = Cards("AS AH AC AD");
    popper->cards = Cards("5s 5h 5c 5d");
    // Captures by reference, so each call reads the piles as they are then. The same call before
    // the first move and after the last undo gives two strings to compare.
    const auto prepared = [&] {
        std::string s = Codes(tableau) + "|" + Codes(popper);
        for (COLLECTOR *c : collectors)
            s += "|" + Codes(c);
        return s;
    };
    const std::string start = prepared();
    EXPECT_EQ(game.Score(), 44);

    // right-click: the Ace to the popper (nothing else takes it), the popped Five to its collector
    ASSERT_TRUE(game.PlayToBestPile(tableau));
    EXPECT_EQ(Codes(popper), "5S 5h 5c 5d AS");
    // The Five must leave before the next Ace comes in: it lies face up on top, and a further drop
    // would only bury an Ace beneath it and turn up nothing new.
    ASSERT_TRUE(game.PlayToBestPile(popper));
    EXPECT_EQ(Code(collectors[0]->cards.front()), "5S");
    EXPECT_FALSE(game.PlayToBestPile(popper)) << "the card below stays face down";
    EXPECT_FALSE(game.AutoMove()) << "no foundation to move to";

    // drags
    EXPECT_FALSE(game.MoveCards(tableau, collectors[2], 0, 0)) << "the Heart goes to no collector of Clubs";
    ASSERT_TRUE(game.MoveCards(tableau, popper, 0, 0));
    EXPECT_FALSE(game.MoveCards(popper, collectors[0], 0, 0)) << "a Heart to the Spades";
    ASSERT_TRUE(game.MoveCards(popper, collectors[1], 0, 0));
    ASSERT_TRUE(game.PlayToBestPile(tableau));
    ASSERT_TRUE(game.PlayToBestPile(popper));
    ASSERT_TRUE(game.MoveCards(tableau, popper, 0, 0));
    ASSERT_TRUE(game.MoveCards(popper, collectors[3], 0, 0));

    EXPECT_TRUE(tableau->IsEmpty());
    EXPECT_EQ(Codes(popper), "AS AH AC AD");
    EXPECT_EQ(popper->acceptedCount, 4);
    // The 44 cards at the start, four Fives in the collectors and four Aces counted by the popper
    // make 52.
    EXPECT_EQ(game.Score(), 52);
    EXPECT_TRUE(game.IsWon());
    // Four Aces into the popper and four Fives out of it; the refused moves in between left no
    // step.
    EXPECT_EQ(game.undoList.Count(), 8);

    // undoing everything gives back the prepared position and the popper's count
    while (game.Undo()) {
    }
    EXPECT_EQ(prepared(), start);
    EXPECT_EQ(popper->acceptedCount, 0);
    EXPECT_EQ(game.Score(), 44);
    // every state the popper handed to the history, kept or dropped, was released once
    EXPECT_GT(popper->handedOut, 8);
    EXPECT_EQ(popper->freed, popper->handedOut);
}
