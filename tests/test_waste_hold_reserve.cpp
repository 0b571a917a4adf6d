/*
 * Checks three solitaire pile kinds, WASTE, HOLD and RESERVE, from their defaults up to moves in a
 * running game. Most tests walk a table of cases: Make builds a pile from its kind letter, the row
 * sets its cards and settings, and one rule is compared, with the row's text naming a failure. In
 * card strings the first card is the top one, at index 0, and a lower-case suit means face down.
 * The settings tests write or hand-build byte records, read them back at a given file version, and
 * check values and leftover bytes. The last test drives the same rules through SOLITAIRE_GAME,
 * where source, target and game each have a say.
 */
#include <gtest/gtest.h>

#include <memory>

#include "byte_builder.h"
#include "engine/hold.h"
#include "engine/reserve.h"
#include "engine/waste.h"
#include "game_builder.h"

namespace {
// Falls through to a RESERVE for any letter other than the waste's and the hold's, so a new kind
// added to a table needs its own case here.
std::unique_ptr<SOLITAIRE_OBJECT> Make(char kind)
{
    switch (kind) {
    case KIND_WASTE:
        return std::make_unique<WASTE>();
    case KIND_HOLD:
        return std::make_unique<HOLD>();
    default:
        return std::make_unique<RESERVE>();
    }
}
} // namespace

// The table holds what the three kinds have in common through the base class; the settings that
// belong to one kind are checked on concrete objects after the loop.
TEST(WasteHoldReserve, Defaults)
{
    struct CASE {
        char kind;
        const char *name;
        int visible;
        int grow;
        bool onlyTop;
    } cases[] = {
        {KIND_WASTE, "Waste", 3, GROW_RIGHT, false},
        {KIND_HOLD, "Hold", 7, GROW_DOWN, false},
        {KIND_RESERVE, "Reserve", 1, GROW_DOWN, true},
    };
    for (const CASE &c : cases) {
        auto pile = Make(c.kind);
        EXPECT_EQ(pile->Kind(), c.kind);
        EXPECT_EQ(pile->KindName(), c.name);
        EXPECT_EQ(pile->visibleCount, c.visible) << c.name;
        EXPECT_EQ(pile->grow, c.grow) << c.name;
        EXPECT_EQ(pile->onlyTopCardVisible, c.onlyTop) << c.name;
        EXPECT_EQ(pile->ScoredCards(), 0) << c.name;
        // The pile was just made and has been dealt nothing, so not even a single card can leave
        // it.
        EXPECT_FALSE(pile->CanMoveCount(1, KIND_FOUNDATION)) << c.name;
    }
    WASTE waste;
    EXPECT_TRUE(waste.topCardAvailable);
    EXPECT_EQ(waste.dealList.Count(), 0);
    HOLD hold;
    // The limit is a pair: sizeLimit holds a number from the start, but it has no effect until
    // limitSize is set, as the CanAccept rows with two cards and a limit of 1 show.
    EXPECT_FALSE(hold.limitSize);
    EXPECT_EQ(hold.sizeLimit, 1);
    EXPECT_EQ(hold.dealList.Count(), 0);
    RESERVE reserve;
    EXPECT_FALSE(reserve.limitSize);
    EXPECT_EQ(reserve.sizeLimit, 1);
    EXPECT_FALSE(reserve.canPlayTo);
    // An ASSERT, because the next lines index both items and would run past the end of a shorter
    // list. The order matters too: nine cards go down first, so the one dealt up ends on top.
    ASSERT_EQ(reserve.dealList.Count(), 2);
    EXPECT_EQ(reserve.dealList.items[0], DEAL_OBJECT(9, ANY_CARD, DEAL_CARDS_DOWN));
    EXPECT_EQ(reserve.dealList.items[1], DEAL_OBJECT(1, ANY_CARD, DEAL_CARDS_UP));
}

// The answer is 0 or 1 in each row, even with two cards in the pile. A waste decides by
// topCardAvailable, a hold by the kind of the target, and a reserve just by having a card,
// whichever way it faces.
TEST(WasteHoldReserve, MovableCount)
{
    struct CASE {
        char kind;
        const char *cards;
        bool topAvailable; // waste only
        char toKind;
        int movable;
        const char *why;
    } cases[] = {
        {KIND_WASTE, "5H 6H", true, KIND_TABLEAU, 1, "the waste's top card"},
        {KIND_WASTE, "5H 6H", true, KIND_WASTE, 1, "toward any kind"},
        {KIND_WASTE, "5H 6H", false, KIND_FOUNDATION, 0, "top card not available"},
        {KIND_WASTE, "", true, KIND_FOUNDATION, 0, "an empty waste"},
        {KIND_HOLD, "5H 6H", true, KIND_FOUNDATION, 1, "a hold gives to a foundation"},
        {KIND_HOLD, "5H 6H", true, KIND_TABLEAU, 1, "and to a tableau"},
        {KIND_HOLD, "5H 6H", true, KIND_WASTE, 0, "not to a waste"},
        {KIND_HOLD, "5H 6H", true, KIND_HOLD, 0, "nor a hold"},
        {KIND_HOLD, "5H 6H", true, KIND_RESERVE, 0, "nor a reserve"},
        {KIND_HOLD, "5H 6H", true, KIND_ROW_COLUMN, 0, "nor anything else"},
        {KIND_HOLD, "", true, KIND_FOUNDATION, 0, "an empty hold"},
        {KIND_RESERVE, "5H 6h", true, KIND_HOLD, 1, "a reserve gives its top card anywhere"},
        {KIND_RESERVE, "5h", true, KIND_TABLEAU, 1, "even face down"},
        {KIND_RESERVE, "", true, KIND_TABLEAU, 0, "an empty reserve"},
    };
    for (const CASE &c : cases) {
        auto pile = Make(c.kind);
        pile->cards = Cards(c.cards);
        // topCardAvailable is a member of WASTE, not of the base, and the kind check makes the
        // cast valid because Make returned a WASTE for that letter.
        if (c.kind == KIND_WASTE)
            static_cast<WASTE *>(pile.get())->topCardAvailable = c.topAvailable;
        EXPECT_EQ(pile->MovableCount(c.toKind), c.movable) << c.why;
    }
}

// The limit is compared with the cards already in the pile. With a limit of 1, an empty hold takes
// 5H, one holding KS refuses it, and one already holding two refuses as well, so a test for
// equality alone would not do. A limit of 0 refuses even on an empty pile.
TEST(WasteHoldReserve, CanAccept)
{
    struct CASE {
        char kind;
        const char *pile, *dropped;
        bool limit;
        int sizeLimit;
        bool canPlayTo; // reserve only
        bool accepts;
        const char *why;
    } cases[] = {
        {KIND_WASTE, "", "5H", false, 1, false, true, "a waste takes a card"},
        {KIND_WASTE, "KS", "5H 6H 7C", false, 1, false, true, "or any number of them"},
        {KIND_HOLD, "", "5H", false, 1, false, true, "a hold takes a single card"},
        {KIND_HOLD, "KS QS", "5H", false, 1, false, true, "on anything"},
        {KIND_HOLD, "", "5H 6H", false, 1, false, false, "not a run"},
        {KIND_HOLD, "", "", false, 1, false, false, "not nothing"},
        {KIND_HOLD, "", "5H", true, 1, false, true, "within its limit"},
        {KIND_HOLD, "KS", "5H", true, 1, false, false, "at its limit"},
        {KIND_HOLD, "KS QS", "5H", true, 1, false, false, "past its limit"},
        {KIND_HOLD, "KS", "5H", true, 2, false, true, "a larger limit"},
        {KIND_RESERVE, "", "5H", false, 1, false, false, "a reserve takes nothing"},
        {KIND_RESERVE, "", "5H", false, 1, true, true, "unless it can be played to"},
        {KIND_RESERVE, "KS QS", "5H", false, 1, true, true, "on anything"},
        {KIND_RESERVE, "", "5H 6H", false, 1, true, false, "single cards only"},
        {KIND_RESERVE, "KS", "5H", true, 1, true, false, "at its limit"},
        {KIND_RESERVE, "KS", "5H", true, 3, true, true, "within its limit"},
        {KIND_RESERVE, "", "5H", true, 0, true, false, "a limit of 0"},
    };
    // CanAccept's second argument stays empty throughout, so each answer rests on the pile's own
    // cards and settings and on what is dropped.
    PILE_LIST none;
    for (const CASE &c : cases) {
        auto pile = Make(c.kind);
        pile->cards = Cards(c.pile);
        // A waste matches neither cast, so the limit and canPlayTo columns have no effect in its
        // rows.
        if (auto *hold = dynamic_cast<HOLD *>(pile.get())) {
            hold->limitSize = c.limit;
            hold->sizeLimit = c.sizeLimit;
        }
        if (auto *reserve = dynamic_cast<RESERVE *>(pile.get())) {
            reserve->limitSize = c.limit;
            reserve->sizeLimit = c.sizeLimit;
            reserve->canPlayTo = c.canPlayTo;
        }
        EXPECT_EQ(pile->CanAccept(Cards(c.dropped), none), c.accepts) << c.why;
    }
}

// Both cards start face down, so the expected string shows exactly which were turned: a reserve
// turns its new top card and leaves the 6 beneath it alone.
TEST(WasteHoldReserve, OnlyAReserveTurnsUpTheCardBelow)
{
    struct CASE {
        char kind;
        const char *after;
    } cases[] = {{KIND_WASTE, "5h 6h"}, {KIND_HOLD, "5h 6h"}, {KIND_RESERVE, "5H 6h"}};
    for (const CASE &c : cases) {
        auto pile = Make(c.kind);
        pile->cards = Cards("5h 6h");
        pile->AfterCardsTaken();
        EXPECT_EQ(Codes(pile.get()), c.after) << pile->KindName();
        pile->cards.clear();
        pile->AfterCardsTaken(); // an empty pile is left alone
        EXPECT_TRUE(pile->IsEmpty());
    }
}

// Follows the default deal rules through a real deal, then takes the top card by hand to see the
// reserve uncover the next one.
TEST(WasteHoldReserve, ANewReserveIsDealtNineDownAndOneUp)
{
    SOLITAIRE_GAME game;
    RESERVE *reserve = AddPile<RESERVE>(game, 0, 0);
    HOLD *hold = AddPile<HOLD>(game, 100, 0);
    WASTE *waste = AddPile<WASTE>(game, 200, 0);
    // Put there before the deal so that finding the hold empty afterwards proves Deal clears old
    // cards, and not merely that it dealt none.
    hold->cards = Cards("KS");
    game.Deal();
    ASSERT_EQ(reserve->Count(), 10);
    EXPECT_TRUE(reserve->cards[0].faceUp);
    // Index 0 is the top card, so 1 to 9 are the nine dealt face down beneath it.
    for (int i = 1; i < 10; ++i)
        EXPECT_FALSE(reserve->cards[i].faceUp) << i;
    EXPECT_TRUE(hold->IsEmpty());
    EXPECT_TRUE(waste->IsEmpty());

    // the top card played away: the next turns up
    const CARD next = reserve->cards[1];
    // The copy in next was taken first because removing the top card moves the old cards[1] to
    // cards[0]. The pop does not stand for the whole move here; AfterCardsTaken has to follow it
    // for the turn-up.
    reserve->PopTopCard();
    reserve->AfterCardsTaken();
    EXPECT_EQ(reserve->cards[0].rank, next.rank);
    EXPECT_EQ(reserve->cards[0].suit, next.suit);
    EXPECT_TRUE(reserve->cards[0].faceUp);
    EXPECT_EQ(game.Score(), 0);
}

// The kinds' own settings are moved off their defaults before copying, since a field that CopyFrom
// missed would otherwise still compare equal.
TEST(WasteHoldReserve, CopyFromCopiesEverySetting)
{
    WASTE w;
    w.topCardAvailable = false;
    WASTE w2;
    w2.CopyFrom(w);
    EXPECT_FALSE(w2.topCardAvailable);

    HOLD h;
    h.limitSize = true;
    h.sizeLimit = 4;
    HOLD h2;
    h2.CopyFrom(h);
    EXPECT_TRUE(h2.limitSize);
    EXPECT_EQ(h2.sizeLimit, 4);

    RESERVE r;
    r.limitSize = true;
    r.sizeLimit = 6;
    r.canPlayTo = true;
    r.allCardsAvailable = true;
    // A new RESERVE starts with two deal rules, so a count of 0 in r2 shows that the copy replaces
    // the list and does not add to it.
    r.dealList.Clear();
    RESERVE r2;
    r2.CopyFrom(r);
    EXPECT_TRUE(r2.limitSize);
    EXPECT_EQ(r2.sizeLimit, 6);
    EXPECT_TRUE(r2.canPlayTo);
    EXPECT_TRUE(r2.allCardsAvailable);
    EXPECT_EQ(r2.dealList.Count(), 0);

    // a pile of another kind takes only the base settings
    HOLD other;
    // HOLD and RESERVE both have a limitSize, yet it is not carried across: r has it true and
    // other keeps false. allCardsAvailable does arrive, as a setting of the base.
    other.CopyFrom(r);
    EXPECT_FALSE(other.limitSize);
    EXPECT_TRUE(other.allCardsAvailable);
}

// Fixes the written layout as 4-byte integers, flags included: one for a waste, two for a hold
// (flag, limit) and three for a reserve (flag, limit, canPlayTo). Changing the order or width
// breaks reading of saved records.
TEST(WasteHoldReserve, SettingsRoundTrip)
{
    WASTE w;
    w.topCardAvailable = false;
    HOLD h;
    h.limitSize = true;
    h.sizeLimit = 5;
    RESERVE r;
    r.limitSize = true;
    r.sizeLimit = 7;
    r.canPlayTo = true;
    struct CASE {
        SOLITAIRE_OBJECT *pile;
        BYTES expected;
    } cases[] = {
        {&w, BYTES().i32(0)},
        {&h, BYTES().i32(1).i32(5)},
        {&r, BYTES().i32(1).i32(7).i32(1)},
    };
    for (const CASE &c : cases) {
        BINARY_FILE out;
        c.pile->WriteSettings(out);
        EXPECT_EQ(out.Written(), c.expected.str()) << c.pile->KindName();
        SIZED_INT_BINARY_FILE in;
        Reopen(out, in);
        auto back = Make(c.pile->Kind());
        // Taken before the read, so the later comparison notices a read that adds or drops deal
        // rules. A reserve comes with 2, the other kinds with 0.
        const int rules = back->dealList.Count();
        EXPECT_TRUE(back->ReadSettings(in, 23)) << c.pile->KindName();
        EXPECT_EQ(in.Remaining(), 0u);
        EXPECT_EQ(back->dealList.Count(), rules); // no old counts at this version
        // Writing the pile that was read and comparing bytes covers all the written settings at
        // once, without naming the fields of each kind.
        BINARY_FILE again;
        back->WriteSettings(again);
        EXPECT_EQ(again.Written(), out.Written()) << c.pile->KindName();

        // cut short anywhere: the read fails
        for (std::size_t keep = 0; keep < c.expected.size(); ++keep) {
            // The cut falls inside an integer as well as between two. For the 12-byte reserve,
            // keep runs from 0 to 11, so 8 bytes means two whole values and a missing third.
            SIZED_INT_BINARY_FILE cut;
            BYTES().raw(c.expected.str().substr(0, keep)).OpenIn(cut, 4);
            EXPECT_FALSE(Make(c.pile->Kind())->ReadSettings(cut, 23)) << c.pile->KindName() << keep;
        }
    }
}

// Integers are 2 bytes wide in the records for versions 3, 5 and 6 and 4 bytes in the one for 14.
// The second argument of OpenIn tells the reader which width to use.
TEST(WasteHoldReserve, OldWasteAndHoldFiles)
{
    SIZED_INT_BINARY_FILE in;
    WASTE w;
    BYTES().i16(0).OpenIn(in, 2);
    EXPECT_TRUE(w.ReadSettings(in, 3));
    EXPECT_FALSE(w.topCardAvailable);
    EXPECT_EQ(in.Remaining(), 0u);

    // before version 6 a hold reads nothing and keeps what it has
    HOLD h;
    h.limitSize = true;
    h.sizeLimit = 3;
    // There are no bytes at all, so success at version 5 proves that nothing is read. The loaded
    // hold must keep true and 3, and a fresh one its defaults.
    BYTES().OpenIn(in, 2);
    EXPECT_TRUE(h.ReadSettings(in, 5));
    EXPECT_TRUE(h.limitSize);
    EXPECT_EQ(h.sizeLimit, 3);
    HOLD fresh;
    BYTES().OpenIn(in, 2);
    EXPECT_TRUE(fresh.ReadSettings(in, 5));
    EXPECT_FALSE(fresh.limitSize);
    EXPECT_EQ(fresh.sizeLimit, 1);

    // The 16-bit -2 is stored as FE FF; a reader that did not extend the sign would return 65534,
    // and the limit would then let cards in.
    BYTES v6;
    v6.i16(1).i16(-2);
    v6.OpenIn(in, 2);
    EXPECT_TRUE(h.ReadSettings(in, 6));
    EXPECT_TRUE(h.limitSize);
    EXPECT_EQ(h.sizeLimit, -2); // sign-extended; a negative limit refuses every card
    EXPECT_FALSE(h.CanAccept(Cards("5H"), PILE_LIST{}));
    EXPECT_EQ(in.Remaining(), 0u);

    // Read into the same hold, which still has true and -2, so both values must really be replaced
    // by the wider record.
    BYTES v14;
    v14.i32(0).i32(4);
    v14.OpenIn(in, 4);
    EXPECT_TRUE(h.ReadSettings(in, 14));
    EXPECT_FALSE(h.limitSize);
    EXPECT_EQ(h.sizeLimit, 4);
}

// Before version 17 a reserve's record starts with a card count, which the read turns into deal
// rules. With only the top card showing, 5 becomes four down and one up; otherwise it becomes five
// up. A count of 1 gives just the up rule, and 0 gives none.
TEST(WasteHoldReserve, OldReserveFiles)
{
    const DEAL_OBJECT up1(1, ANY_CARD, DEAL_CARDS_UP);
    struct CASE {
        int version, width;
        BYTES bytes;
        bool onlyTop;
        std::vector<DEAL_OBJECT> rules;
        bool limit;
        int sizeLimit;
        bool canPlayTo;
        const char *why;
    };
    // Up to version 16 the values are count, limit flag, limit and canPlayTo; version 5 has the
    // count alone, and 17 drops it and keeps the other three.
    const CASE cases[] = {
        {12, 2, BYTES().i16(5).i16(1).i16(2).i16(1), true,
         {DEAL_OBJECT(4, ANY_CARD, DEAL_CARDS_DOWN), up1}, true, 2, true, "five cards, only the top one showing"},
        {12, 2, BYTES().i16(5).i16(0).i16(1).i16(0), false,
         {DEAL_OBJECT(5, ANY_CARD, DEAL_CARDS_UP)}, false, 1, false, "five cards, all showing"},
        {12, 2, BYTES().i16(1).i16(0).i16(1).i16(0), true, {up1}, false, 1, false, "one card"},
        {12, 2, BYTES().i16(0).i16(0).i16(1).i16(0), true, {}, false, 1, false, "no cards: no rules"},
        {16, 4, BYTES().i32(10).i32(1).i32(3).i32(0), true,
         {DEAL_OBJECT(9, ANY_CARD, DEAL_CARDS_DOWN), up1}, true, 3, false, "version 16 at width 4"},
        {5, 2, BYTES().i16(3), false, {DEAL_OBJECT(3, ANY_CARD, DEAL_CARDS_UP)}, false, 1, false,
         "before version 6: no size settings"},
        {17, 4, BYTES().i32(1).i32(8).i32(1), true, {}, true, 8, true, "from version 17: no old count"},
    };
    for (const CASE &c : cases) {
        SIZED_INT_BINARY_FILE in;
        c.bytes.OpenIn(in, c.width);
        RESERVE r;
        r.dealList.Clear(); // as the base record leaves it
        // Has to be set before the read, because it decides whether the old count is split into
        // down and up cards.
        r.onlyTopCardVisible = c.onlyTop;
        // These three differ from the defaults on purpose. The version 5 row expects false, 1 and
        // false, so a reserve resets settings its record lacks, unlike a hold, which keeps them.
        r.limitSize = true;
        r.sizeLimit = 9;
        r.canPlayTo = true;
        ASSERT_TRUE(r.ReadSettings(in, c.version)) << c.why;
        EXPECT_EQ(in.Remaining(), 0u) << c.why;
        EXPECT_EQ(r.dealList.items, c.rules) << c.why;
        EXPECT_EQ(r.limitSize, c.limit) << c.why;
        EXPECT_EQ(r.sizeLimit, c.sizeLimit) << c.why;
        EXPECT_EQ(r.canPlayTo, c.canPlayTo) << c.why;

        // Each record is also cut at every shorter length. The version 5 row has 2 bytes, so it is
        // tried with 0 and 1.
        for (std::size_t keep = 0; keep < c.bytes.size(); ++keep) {
            SIZED_INT_BINARY_FILE cut;
            BYTES().raw(c.bytes.str().substr(0, keep)).OpenIn(cut, c.width);
            RESERVE s;
            s.dealList.Clear();
            EXPECT_FALSE(s.ReadSettings(cut, c.version)) << c.why << ", " << keep << " bytes";
        }
    }
}

// Accepting is only half of a move: the source must also be willing to give, and the game adds
// limits of its own. The steps build on each other, so their order matters.
TEST(WasteHoldReserve, MovesThroughTheGame)
{
    SOLITAIRE_GAME game;
    STOCK *stock = AddPile<STOCK>(game, 0, 0);
    WASTE *waste = AddPile<WASTE>(game, 100, 0);
    HOLD *hold = AddPile<HOLD>(game, 200, 0);
    HOLD *hold2 = AddPile<HOLD>(game, 300, 0);
    RESERVE *reserve = AddPile<RESERVE>(game, 400, 0);
    RESERVE *open = AddPile<RESERVE>(game, 500, 0);
    TABLEAU *tableau = AddPile<TABLEAU>(game, 0, 200);
    TABLEAU *empty = AddPile<TABLEAU>(game, 100, 200);
    stock->topCardAvailable = true;
    stock->cards = Cards("9S 8s");
    hold->cards = Cards("QC 6h");
    reserve->cards = Cards("6C 2d");
    // Open and empty, this reserve would accept a single card, so the refused move from the hold
    // comes from the hold's side.
    open->canPlayTo = true;
    tableau->cards = Cards("7C");

    // a hold gives only to foundations and tableaus
    EXPECT_FALSE(game.MoveCards(hold, waste, 0, 0));
    // hold2 is empty and without a limit, so it could take the queen; again it is the giving hold
    // that refuses.
    EXPECT_FALSE(game.MoveCards(hold, hold2, 0, 0));
    EXPECT_FALSE(game.MoveCards(hold, open, 0, 0));
    EXPECT_EQ(game.undoList.Count(), 0);

    // a reserve's top card leaves and the next one turns up
    EXPECT_TRUE(game.MoveCards(reserve, tableau, 0, 0));
    EXPECT_EQ(Codes(tableau), "6C 7C");
    EXPECT_EQ(Codes(reserve), "2D");

    // a waste takes nothing but a stock's card, though it would accept anything
    EXPECT_FALSE(game.MoveCards(tableau, waste, 0, 0));
    EXPECT_TRUE(game.MoveCards(stock, waste, 0, 0));
    EXPECT_EQ(Codes(waste), "9S");
    // The stock's next card was 8s, face down, and the move has turned it up.
    EXPECT_EQ(Codes(stock), "8S");

    // a hold takes a single card and gives its top card to a tableau; the card below keeps
    // its face
    EXPECT_TRUE(game.MoveCards(waste, hold2, 0, 0));
    EXPECT_EQ(Codes(hold2), "9S");
    EXPECT_TRUE(game.MoveCards(hold, empty, 0, 0));
    EXPECT_EQ(Codes(empty), "QC");
    EXPECT_EQ(Codes(hold), "6h");

    // a reserve open to play takes a single card
    EXPECT_TRUE(game.MoveCards(reserve, open, 0, 0));
    EXPECT_EQ(Codes(open), "2D");
    EXPECT_TRUE(reserve->IsEmpty());
    // One entry for each move that succeeded: reserve to tableau, stock to waste, waste to hold2,
    // hold to the empty tableau, and reserve to open. The four refused moves left none.
    EXPECT_EQ(game.undoList.Count(), 5);
}
