#include <gtest/gtest.h>

#include <algorithm>

#include "byte_builder.h"
#include "engine/pile_factory.h"
#include "engine/pyramid.h"
#include "engine/waste.h"
#include "game_builder.h"

namespace {
struct PyramidTest : ::testing::Test {};

// Cells written as cards, cell 0 first, "--" for an empty cell.
CARD_LIST Cells(const std::string &codes)
{
    CARD_LIST cells;
    // Each code takes two characters and a space. Testing i + 1 lets the last code go without its
    // space: "AS 2S" is read at 0 and 3 and stops at 6. An empty string gives no cells.
    for (std::size_t i = 0; i + 1 < codes.size(); i += 3) {
        const std::string code = codes.substr(i, 2);
        cells.push_back(code == "--" ? BLANK_CARD : Card(code));
    }
    return cells;
}

void Arrange(PYRAMID &p, int rows, int grow, const std::string &cells)
{
    p.visibleCount = rows;
    p.grow = std::uint8_t(grow);
    p.cards = Cells(cells);
}

// The cells a pyramid holds free and covered, as a string of 'f' and 'c' ('-' for empty).
std::string Cover(const PYRAMID &p)
{
    std::string s;
    for (int i = 0; i < p.Count(); ++i)
        s += p.cards[i].IsBlank() ? '-' : p.IsCovered(i) ? 'c' : 'f';
    return s;
}

// Clears the redraw marks left by the setup or by earlier moves, so that the dirty checks that
// follow see only what came after.
void Unmark(SOLITAIRE_GAME &game)
{
    for (SOLITAIRE_OBJECT *p : game.objects)
        p->SetDirty(false);
}
} // namespace

TEST_F(PyramidTest, Defaults)
{
    PYRAMID p;
    EXPECT_EQ(p.Kind(), KIND_PYRAMID);
    EXPECT_EQ(p.KindName(), "Pyramid");
    EXPECT_EQ(p.visibleCount, 3);
    EXPECT_EQ(p.grow, GROW_PYRAMID_POINT_DOWN);
    EXPECT_FALSE(p.onlyTopCardVisible);
    EXPECT_EQ(p.acceptFromStock, ACCEPT_NO);
    EXPECT_TRUE(p.discardBoth);
    EXPECT_EQ(p.pairSum, 13);
    EXPECT_EQ(p.pairRankRelation, PAIR_ADDS_TO_N);
    EXPECT_EQ(p.pairSuitRelation, BUILD_ANY_SUIT);
    EXPECT_FALSE(p.holdsDiscards);
    EXPECT_TRUE(p.IsPyramid());
    EXPECT_EQ(p.CellCount(), 6);

    // never an ordinary source or target
    p.cards = Cells("AS 2S 3S 4S 5S 6S");
    PILE_LIST none;
    // The 6S at the free point would make 13 with the 7S, yet both ordinary questions are answered
    // no. Pairing goes through CanPlaceAt and PlaceAt instead.
    EXPECT_EQ(p.MovableCount(KIND_FOUNDATION), 0);
    EXPECT_FALSE(p.CanAccept(Cards("7S"), none));

    EXPECT_STREQ(PairRankRelationName(PAIR_ADDS_TO_N), "Adds to 'N'");
    EXPECT_STREQ(PairRankRelationName(PAIR_ANY_RANK), "Any Rank");
    EXPECT_STRNE(PairRankRelationName(5), "");
    EXPECT_STRNE(PairRankRelationName(-1), "");
}

// Cells are numbered row by row. Point down, the rows are cells 0 to 2, 3 to 4 and 5, so cell 1
// lies under 3 and 4, while 0 and 2 have one cover each. Point up, they are 0, 1 to 2 and 3 to 5,
// so cell 0 lies under 1 and 2, and cell 2 under 4 and 5. A card is free once its covers in the
// next row are empty.
TEST_F(PyramidTest, WhichCellsAreCovered)
{
    const std::string full = "AS 2S 3S 4S 5S 6S";
    struct CASE {
        int grow;
        std::string cells;
        const char *cover;
        const char *why;
    } cases[] = {
        {GROW_PYRAMID_POINT_DOWN, full, "cccccf", "point down: only the point is free"},
        {GROW_PYRAMID_POINT_DOWN, "AS 2S 3S 4S 5S --", "cccff-", "cells 3 and 4 lie under the point alone"},
        {GROW_PYRAMID_POINT_DOWN, "AS 2S 3S -- 5S 6S", "fcc-cf", "cell 0 lies under cell 3 alone"},
        {GROW_PYRAMID_POINT_DOWN, "AS 2S 3S -- -- 6S", "fff--f", "a card two rows down covers nothing"},
        {GROW_PYRAMID_POINT_DOWN, "AS 2S 3S 4S -- --", "ccff--", "cell 2 lies under cell 4 alone"},
        {GROW_PYRAMID_POINT_UP, full, "cccfff", "point up: the last row is free"},
        {GROW_PYRAMID_POINT_UP, "AS 2S 3S -- 5S 6S", "ccc-ff", "cell 1 stays covered by cell 4"},
        {GROW_PYRAMID_POINT_UP, "AS 2S 3S -- -- 6S", "cfc--f", "both of cell 1's covers gone"},
        {GROW_PYRAMID_POINT_UP, "AS -- 3S 4S 5S 6S", "c-cfff", "cell 0 stays covered by cell 2"},
        {GROW_PYRAMID_POINT_UP, "AS -- -- 4S 5S 6S", "f--fff", "cell 0 freed"},
        {GROW_NONE, full, "cccfff", "any other layout counts as point up"},
        {GROW_PYRAMID_POINT_DOWN, "AS 2S 3S 4S", "ccff", "a short deal: missing cells cover nothing"},
        {GROW_PYRAMID_POINT_UP, "AS 2S 3S 4S", "ccff", "a short deal, point up"},
    };
    for (const CASE &c : cases) {
        PYRAMID p;
        Arrange(p, 3, c.grow, c.cells);
        EXPECT_EQ(Cover(p), c.cover) << c.why;
    }

    // seven rows point up: the bottom row of seven is free, every cell above it covered
    const CARD_LIST deck = Cards(
        "AS 2S 3S 4S 5S 6S 7S 8S 9S TS JS QS KS AH 2H 3H 4H 5H 6H 7H 8H 9H TH JH QH KH AC 2C");
    PYRAMID big;
    big.visibleCount = 7;
    big.grow = GROW_PYRAMID_POINT_UP;
    big.cards = deck;
    EXPECT_EQ(Cover(big), std::string(21, 'c') + std::string(7, 'f'));
    // cell 15 (row 5, column 0) lies under cells 21 and 22
    big.cards[21] = BLANK_CARD;
    EXPECT_TRUE(big.IsCovered(15));
    big.cards[22] = BLANK_CARD;
    EXPECT_FALSE(big.IsCovered(15));
    EXPECT_TRUE(big.IsCovered(16)); // under cells 22 and 23

    // past the end, or a triangle that cannot be, covers nothing and reads nothing outside
    EXPECT_FALSE(big.IsCovered(-1));
    EXPECT_FALSE(big.IsCovered(1000000));
    // The last count gives a triangle of about 2 times 10 to the 18th cells, more than a 32-bit
    // int can hold. Each index in the inner loop does have a card, so the row count alone makes it
    // uncovered.
    for (int rows : {0, -4, 2000000000}) {
        PYRAMID odd;
        Arrange(odd, rows, GROW_PYRAMID_POINT_DOWN, full);
        for (int i = 0; i < 6; ++i)
            EXPECT_FALSE(odd.IsCovered(i)) << rows;
        odd.grow = GROW_PYRAMID_POINT_UP;
        EXPECT_FALSE(odd.IsCovered(2000000000));
    }
}

// The relation is judged from the dropped card to the target: with PAIR_SMALLER_RANK a 3 on an 8
// is taken, an 8 on an 8 is not. Rank and suit must both fit, so 6H on 7S makes 13 but fails when
// the same suit is wanted.
TEST_F(PyramidTest, CanPlaceAtTestsTheRanksAndSuitsOfAPair)
{
    struct CASE {
        int relation, suits, sum;
        const char *dropped, *target;
        bool takes;
        const char *why;
    } cases[] = {
        {PAIR_ADDS_TO_N, BUILD_ANY_SUIT, 13, "6H", "7S", true, "6 and 7 make 13"},
        {PAIR_ADDS_TO_N, BUILD_ANY_SUIT, 13, "QD", "AC", true, "Queen and Ace make 13"},
        {PAIR_ADDS_TO_N, BUILD_ANY_SUIT, 13, "KD", "AC", false, "King and Ace make 14"},
        {PAIR_ADDS_TO_N, BUILD_ANY_SUIT, 14, "KD", "AC", true, "unless N is 14"},
        {PAIR_ADDS_TO_N, BUILD_SAME_SUIT, 13, "6H", "7S", false, "same suit wanted"},
        {PAIR_ADDS_TO_N, BUILD_SAME_SUIT, 13, "6H", "7H", true, "same suit given"},
        {PAIR_ADDS_TO_N, BUILD_ALTERNATING_COLOR, 13, "6H", "7D", false, "two reds"},
        {PAIR_ADDS_TO_N, BUILD_ALTERNATING_COLOR, 13, "6H", "7C", true, "red on black"},
        {PAIR_SAME_RANK, BUILD_ANY_SUIT, 13, "9H", "9C", true, "two Nines"},
        {PAIR_SAME_RANK, BUILD_ANY_SUIT, 13, "9H", "8C", false, "not the same rank"},
        {PAIR_SMALLER_RANK, BUILD_ANY_SUIT, 13, "3H", "8C", true, "the dropped card is smaller"},
        {PAIR_SMALLER_RANK, BUILD_ANY_SUIT, 13, "8H", "8C", false, "equal is not smaller"},
        {PAIR_LARGER_RANK, BUILD_ANY_SUIT, 13, "KH", "8C", true, "the dropped card is larger"},
        {PAIR_LARGER_RANK, BUILD_ANY_SUIT, 13, "3H", "8C", false, "smaller is not larger"},
        {PAIR_ANY_RANK, BUILD_ANY_SUIT, 13, "3H", "8C", true, "any two cards"},
        {PAIR_ANY_RANK, BUILD_OTHER_SUIT, 13, "3C", "8C", false, "another suit wanted"},
        {77, BUILD_ANY_SUIT, 13, "2H", "2C", true, "an unknown relation allows every pair"},
        {PAIR_ANY_RANK, 99, 13, "2H", "2C", true, "an unknown suit relation allows every suit"},
    };
    for (const CASE &c : cases) {
        PYRAMID p;
        // One row makes cell 0 the point, which nothing covers, so a refusal can come only from
        // the pair's ranks or suits.
        Arrange(p, 1, GROW_PYRAMID_POINT_DOWN, c.target);
        p.pairRankRelation = std::uint8_t(c.relation);
        p.pairSuitRelation = std::uint8_t(c.suits);
        p.pairSum = c.sum;
        EXPECT_EQ(p.CanPlaceAt(Card(c.dropped), 0), c.takes) << c.why;
    }

    // where the card is dropped: only on a card nothing covers
    PYRAMID p;
    // Every card here is a Seven, so the 6D would make 13 with any of them and the answers depend
    // on the cell alone. Cell 3 lies under the point, cell 2 only under the empty cell 4.
    Arrange(p, 3, GROW_PYRAMID_POINT_DOWN, "7S 7S 7S 7S -- 7H");
    const CARD six = Card("6D");
    EXPECT_TRUE(p.CanPlaceAt(six, 5));
    EXPECT_FALSE(p.CanPlaceAt(six, 3)) << "covered by the point";
    EXPECT_FALSE(p.CanPlaceAt(six, 4)) << "an empty cell";
    EXPECT_TRUE(p.CanPlaceAt(six, 2)) << "its one cover is gone";
    EXPECT_FALSE(p.CanPlaceAt(six, 6)) << "past the end";
    EXPECT_FALSE(p.CanPlaceAt(six, -1));
}

TEST_F(PyramidTest, APairLeavesPlay)
{
    for (bool both : {true, false}) {
        SOLITAIRE_GAME game;
        PYRAMID p;
        p.game = &game;
        Arrange(p, 3, GROW_PYRAMID_POINT_DOWN, "AS 2S 3S 4S 5S 7H");
        p.discardBoth = both;
        p.PlaceAt(Card("6C"), 5);
        if (both) {
            EXPECT_EQ(Codes(&p), "AS 2S 3S 4S 5S --");
            EXPECT_EQ(Codes(game.playState.PyramidDiscards), "7H 6C"); // the target card removed last
        } else {
            EXPECT_EQ(Codes(&p), "AS 2S 3S 4S 5S 7H");
            EXPECT_EQ(Codes(game.playState.PyramidDiscards), "6C");
        }
    }
}

TEST_F(PyramidTest, AFreeCardThatMakesTheSumLeavesByAClick)
{
    struct CASE {
        int relation, sum;
        const char *cells;
        int cell;
        bool clicks;
        const char *why;
    } cases[] = {
        {PAIR_ADDS_TO_N, 13, "AS 2S 3S 4S 5S KH", 5, true, "a free King"},
        {PAIR_ADDS_TO_N, 13, "AS 2S 3S KS 5S 6H", 3, false, "a covered King"},
        {PAIR_ADDS_TO_N, 13, "AS 2S 3S KS 5S --", 3, true, "a King freed"},
        {PAIR_ADDS_TO_N, 13, "AS 2S 3S 4S 5S QH", 5, false, "a Queen alone"},
        {PAIR_ADDS_TO_N, 12, "AS 2S 3S 4S 5S QH", 5, true, "a Queen alone when N is 12"},
        {PAIR_SAME_RANK, 13, "AS 2S 3S 4S 5S KH", 5, false, "only under adds to N"},
        {PAIR_ANY_RANK, 13, "AS 2S 3S 4S 5S KH", 5, false, "not under any rank either"},
        {PAIR_ADDS_TO_N, 1, "AS 2S 3S 4S -- --", 5, false, "an empty cell, even when N is an Ace's value"},
        {PAIR_ADDS_TO_N, 1, "AS 2S 3S 4S 5S", 5, false, "past the end"},
    };
    for (const CASE &c : cases) {
        PYRAMID p;
        Arrange(p, 3, GROW_PYRAMID_POINT_DOWN, c.cells);
        p.pairRankRelation = std::uint8_t(c.relation);
        p.pairSum = c.sum;
        EXPECT_EQ(p.CanClickCard(c.cell), c.clicks) << c.why;
    }

    SOLITAIRE_GAME game;
    PYRAMID p;
    p.game = &game;
    Arrange(p, 3, GROW_PYRAMID_POINT_DOWN, "AS 2S 3S 4S 5S KH");
    p.ClickCard(5);
    EXPECT_EQ(Codes(&p), "AS 2S 3S 4S 5S --");
    EXPECT_EQ(Codes(game.playState.PyramidDiscards), "KH");
}

// Each card dealt goes in front of the ones before it, so the first ends up last. When the deck
// runs out early, its four cards fill cells 0 to 3 and the first one dealt lies in cell 3, not in
// the triangle's last cell. Small letters in a code mean a card lying face down.
TEST_F(PyramidTest, DealFillsTheTriangle)
{
    PYRAMID p;
    CARD_LIST deck = Cards("as 2s 3s 4s 5s 6s 7s 8s");
    p.Deal(deck);
    // the first card dealt lies in the last cell, every card face up
    EXPECT_EQ(Codes(&p), "6S 5S 4S 3S 2S AS");
    EXPECT_EQ(Codes(deck), "7s 8s");
    EXPECT_EQ(Cover(p), "cccccf");

    PYRAMID shortDeal;
    deck = Cards("as 2s 3s 4s");
    shortDeal.Deal(deck);
    EXPECT_EQ(Codes(&shortDeal), "4S 3S 2S AS");
    EXPECT_TRUE(shortDeal.CardAt(4).IsBlank());
    EXPECT_TRUE(shortDeal.CardAt(5).IsBlank());
    EXPECT_FALSE(shortDeal.IsCovered(3)); // cell 5, its cover, is missing
    EXPECT_TRUE(deck.empty());

    // a triangle of no rows takes nothing; one too large for the deck takes it all
    for (int rows : {0, -3, 2000000000}) {
        PYRAMID odd;
        odd.visibleCount = rows;
        deck = Cards("as 2s 3s");
        odd.Deal(deck);
        EXPECT_EQ(odd.Count(), rows > 0 ? 3 : 0) << rows;
    }
}

TEST_F(PyramidTest, EveryPyramidSharesTheRemovedCards)
{
    SOLITAIRE_GAME game;
    PYRAMID *a = AddPile<PYRAMID>(game, 0, 0);
    PYRAMID *b = AddPile<PYRAMID>(game, 300, 0);
    PYRAMID *silent = AddPile<PYRAMID>(game, 600, 0);
    a->holdsDiscards = b->holdsDiscards = true;
    a->cards = Cells("AS 2S 3S 4S 5S KH");
    b->cards = Cells("AD 2D 3D 4D 5D 7C");
    a->ClickCard(5);
    b->PlaceAt(Card("6H"), 5);
    EXPECT_EQ(Codes(game.playState.PyramidDiscards), "7C 6H KH");
    EXPECT_EQ(a->ScoredCards(), 3);
    EXPECT_EQ(silent->ScoredCards(), 0);
    EXPECT_EQ(game.Score(), 6) << "each holding pyramid counts the one list";

    silent->ClearCards();
    EXPECT_TRUE(game.playState.PyramidDiscards.empty());
    EXPECT_EQ(a->Count(), 6);
    game.playState.PyramidDiscards = Cards("2H");
    game.ResetPlayState();
    EXPECT_TRUE(game.playState.PyramidDiscards.empty());
}

// Each value differs from its default, so a setting left out of the copy would show. The cards are
// not copied: the source holds one, the copy none.
TEST_F(PyramidTest, CopyFromCopiesEverySetting)
{
    PYRAMID src;
    src.discardBoth = false;
    src.pairSum = 11;
    src.pairRankRelation = PAIR_LARGER_RANK;
    src.pairSuitRelation = BUILD_SAME_COLOR;
    src.holdsDiscards = true;
    src.cards = Cells("AS");
    std::unique_ptr<SOLITAIRE_OBJECT> copy = Clone(&src);
    ASSERT_TRUE(copy);
    const auto &dst = static_cast<const PYRAMID &>(*copy);
    EXPECT_EQ(dst.Kind(), KIND_PYRAMID);
    EXPECT_FALSE(dst.discardBoth);
    EXPECT_EQ(dst.pairSum, 11);
    EXPECT_EQ(dst.pairRankRelation, PAIR_LARGER_RANK);
    EXPECT_EQ(dst.pairSuitRelation, BUILD_SAME_COLOR);
    EXPECT_TRUE(dst.holdsDiscards);
    EXPECT_TRUE(dst.IsEmpty());
}

TEST_F(PyramidTest, SettingsRoundTrip)
{
    PYRAMID p;
    p.discardBoth = false;
    p.pairSum = 26;
    p.holdsDiscards = true;
    p.pairRankRelation = PAIR_SMALLER_RANK;
    p.pairSuitRelation = BUILD_ALTERNATING_COLOR;
    BINARY_FILE out;
    p.WriteSettings(out);
    // The record holds discardBoth, pairSum, holdsDiscards, the rank relation and the suit
    // relation, in that order, and reading has to follow it.
    EXPECT_EQ(out.Written(),
              BYTES().i32(0).i32(26).i32(1).i32(PAIR_SMALLER_RANK).i32(BUILD_ALTERNATING_COLOR).str());

    SIZED_INT_BINARY_FILE in;
    Reopen(out, in);
    PYRAMID back;
    ASSERT_TRUE(back.ReadSettings(in, 23));
    EXPECT_EQ(in.Remaining(), 0u);
    BINARY_FILE again;
    back.WriteSettings(again);
    EXPECT_EQ(again.Written(), out.Written());
}

// The file's integer width does not matter here: the same 20 bytes are read at widths 2 and 4 and
// in each version listed. The relations keep only their low byte, so 0x104 gives 4,
// PAIR_ADDS_TO_N, and 0x7FFFFF01 gives 1, BUILD_SAME_SUIT.
TEST_F(PyramidTest, EveryVersionHoldsFiveFourByteValues)
{
    // flags set by any value but 0, the sum whole, the relations by their low byte
    const BYTES bytes = BYTES().i32(2).i32(-7).i32(0).i32(0x104).i32(0x7FFFFF01);
    for (int version : {3, 13, 14, 18, 23}) {
        for (int width : {2, 4}) {
            SIZED_INT_BINARY_FILE in;
            bytes.OpenIn(in, width);
            PYRAMID p;
            // Starts as true so that the 0 in the record has to clear it; the default, false,
            // would pass even if the value were never stored.
            p.holdsDiscards = true;
            ASSERT_TRUE(p.ReadSettings(in, version)) << version << "/" << width;
            EXPECT_EQ(in.Remaining(), 0u);
            EXPECT_TRUE(p.discardBoth);
            EXPECT_EQ(p.pairSum, -7);
            EXPECT_FALSE(p.holdsDiscards);
            EXPECT_EQ(p.pairRankRelation, PAIR_ADDS_TO_N);
            EXPECT_EQ(p.pairSuitRelation, BUILD_SAME_SUIT);
            EXPECT_EQ(p.dealList.Count(), 0);
        }
    }
    // Each length from 0 to 19 bytes ends the record early, between two values or inside one, and
    // has to make the read fail.
    for (std::size_t keep = 0; keep < bytes.size(); ++keep) {
        SIZED_INT_BINARY_FILE cut;
        BYTES().raw(bytes.str().substr(0, keep)).OpenIn(cut, 2);
        PYRAMID p;
        EXPECT_FALSE(p.ReadSettings(cut, 10)) << keep << " bytes";
    }
}

TEST_F(PyramidTest, MovesThroughTheGame)
{
    SOLITAIRE_GAME game;
    PYRAMID *p = AddPile<PYRAMID>(game, 0, 0);
    TABLEAU *t = AddPile<TABLEAU>(game, 300, 0);
    WASTE *w = AddPile<WASTE>(game, 400, 0);
    p->cards = Cells("KS 2S 7S 6C 8D 7H");
    t->cards = Cards("9D");
    w->cards = Cards("6D 4H");
    Unmark(game);

    // a covered card stays where it is, wherever it is dragged and whatever would take it
    EXPECT_FALSE(game.MoveCards(p, p, 3, 5)) << "6C lies under the 7 it would pair with";
    EXPECT_FALSE(game.MoveCards(p, t, 4, 0)) << "8D lies under the 7 of Hearts";
    EXPECT_TRUE(game.undoList.empty());
    EXPECT_FALSE(p->dirty);
    EXPECT_EQ(Codes(t), "9D");

    // the waste's top card pairs with the free point; only that cell is redrawn
    ASSERT_TRUE(game.MoveCards(w, p, 1, 5));
    EXPECT_EQ(Codes(w), "4H");
    EXPECT_EQ(Codes(p), "KS 2S 7S 6C 8D --");
    EXPECT_EQ(Codes(game.playState.PyramidDiscards), "7H 6D");
    EXPECT_FALSE(p->redrawAll);
    EXPECT_TRUE(p->IsCardDirty(5));
    EXPECT_TRUE(w->redrawAll);

    // 8D is free now and goes onto the tableau's 9 as a single card
    ASSERT_TRUE(game.MoveCards(p, t, 4, 0));
    EXPECT_EQ(Codes(t), "8D 9D");
    EXPECT_EQ(Codes(p), "KS 2S 7S 6C -- --");
    // 6C pairs with the 7 whose one cover is gone
    Unmark(game);
    ASSERT_TRUE(game.MoveCards(p, p, 3, 2));
    EXPECT_EQ(Codes(p), "KS 2S -- -- -- --");
    EXPECT_TRUE(p->IsCardDirty(3));
    EXPECT_TRUE(p->IsCardDirty(2));
    // the King, uncovered, leaves by a click
    Unmark(game);
    ASSERT_TRUE(game.MoveCards(p, p, 0, 0));
    EXPECT_EQ(Codes(p), "-- 2S -- -- -- --");
    EXPECT_FALSE(p->redrawAll);
    EXPECT_TRUE(p->IsCardDirty(0));
    EXPECT_EQ(Codes(game.playState.PyramidDiscards), "KS 7S 6C 7H 6D");
    EXPECT_FALSE(game.MoveCards(w, p, 0, 1)) << "4 and 2 make 6";
    EXPECT_FALSE(game.MoveCards(p, p, 1, 1)) << "a Two is no King";

    // neither right-click play nor Auto Move takes from a pyramid or gives to it
    EXPECT_FALSE(game.PlayToBestPile(p));
    EXPECT_FALSE(game.PlayToBestPile(w));
    EXPECT_FALSE(game.AutoMove());

    // undone step by step, the removed cards come back with the cells
    EXPECT_EQ(game.undoList.Count(), 4);
    ASSERT_TRUE(game.Undo());
    EXPECT_EQ(Codes(p), "KS 2S -- -- -- --");
    EXPECT_EQ(Codes(game.playState.PyramidDiscards), "7S 6C 7H 6D");
    ASSERT_TRUE(game.Undo());
    EXPECT_EQ(Codes(p), "KS 2S 7S 6C -- --");
    EXPECT_EQ(Codes(game.playState.PyramidDiscards), "7H 6D");
    ASSERT_TRUE(game.Undo());
    EXPECT_EQ(Codes(t), "9D");
    ASSERT_TRUE(game.Undo());
    EXPECT_EQ(Codes(p), "KS 2S 7S 6C 8D 7H");
    EXPECT_EQ(Codes(w), "6D 4H");
    EXPECT_TRUE(game.playState.PyramidDiscards.empty());
    EXPECT_FALSE(game.Undo());
}

// An undo step keeps the removed cards once, as they were when it first saved a pyramid; a
// step that saves none leaves them alone.
TEST_F(PyramidTest, AnUndoStepKeepsTheRemovedCardsOnce)
{
    SOLITAIRE_GAME game;
    PYRAMID *p = AddPile<PYRAMID>(game, 0, 0);
    PYRAMID *q = AddPile<PYRAMID>(game, 300, 0);
    TABLEAU *t = AddPile<TABLEAU>(game, 600, 0);
    p->cards = Cells("AS 2S 3S QS 5S KH");
    CARD_LIST &removed = game.playState.PyramidDiscards;
    removed = Cards("KD");

    ASSERT_TRUE(game.MoveCards(p, p, 5, 5));
    EXPECT_EQ(Codes(removed), "KH KD");
    ASSERT_TRUE(game.Undo());
    EXPECT_EQ(Codes(removed), "KD");

    // two pyramids saved in one step: the list as it was when the first was saved
    game.BeginUndo(p);
    removed.push_front(Card("9C"));
    game.SaveForUndo(q);
    EXPECT_EQ(game.undoList.front().keptParts, PLAY_STATE_PYRAMID_DISCARDS);
    removed.clear();
    ASSERT_TRUE(game.Undo());
    EXPECT_EQ(Codes(removed), "KD");

    // a saved list is a snapshot: later removals do not reach it
    game.BeginUndo(p);
    removed.push_front(Card("9C"));
    game.BeginUndo(p);
    removed.clear();
    ASSERT_TRUE(game.Undo());
    EXPECT_EQ(Codes(removed), "9C KD");
    ASSERT_TRUE(game.Undo());
    EXPECT_EQ(Codes(removed), "KD");

    game.BeginUndo(t);
    EXPECT_EQ(game.undoList.front().keptParts, PLAY_STATE_NONE);
    removed.clear();
    ASSERT_TRUE(game.Undo());
    EXPECT_TRUE(removed.empty());
}

TEST_F(PyramidTest, AClassicPyramidIsDealtAndWon)
{
    SOLITAIRE_GAME game;
    STOCK *stock = AddPile<STOCK>(game, 10, 10);
    stock->numberToTurn = 1;
    stock->unlimitedDeals = false;
    stock->numberRedeals = 0;
    WASTE *waste = AddPile<WASTE>(game, 90, 10);
    PYRAMID *pyramid = AddPile<PYRAMID>(game, 200, 10);
    pyramid->visibleCount = 7;
    pyramid->grow = GROW_PYRAMID_POINT_UP;
    pyramid->holdsDiscards = true;
    pyramid->RecalcSize();
    game.allCardsToWin = true;

    game.Deal();
    ASSERT_EQ(pyramid->Count(), 28);
    EXPECT_EQ(stock->Count(), 24);
    EXPECT_EQ(Cover(*pyramid), std::string(21, 'c') + std::string(7, 'f'));
    for (const CARD &c : pyramid->cards)
        EXPECT_TRUE(c.faceUp);
    EXPECT_EQ(game.Score(), 0);

    // A prepared end: the apex Queen, a Six under a Seven, a King; every other card is gone.
    CARD_LIST board = Cells("QS 6H KD 7C");
    pyramid->cards = board;
    pyramid->cards.resize(28, BLANK_CARD);
    stock->cards = Cards("6d 7s ac");
    waste->cards.clear();
    game.playState.PyramidDiscards.clear();
    DECK deck = game.deck;
    CARD_LIST all;
    deck.BuildShuffled(all);
    for (const CARD &c : all) {
        const bool inPlay = std::any_of(board.begin(), board.end(), [&](const CARD &b) { return b.Matches(c); }) ||
                            std::any_of(stock->cards.begin(), stock->cards.end(),
                                        [&](const CARD &s) { return s.Matches(c); });
        if (!inPlay)
            game.playState.PyramidDiscards.push_back(c);
    }
    ASSERT_EQ(game.playState.PyramidDiscards.Count(), 45);
    game.undoList.clear();
    EXPECT_FALSE(game.IsWon());

    EXPECT_FALSE(game.MoveCards(pyramid, pyramid, 1, 3)) << "the Six is covered by the Seven";
    ASSERT_TRUE(game.MoveCards(pyramid, pyramid, 2, 2)) << "the King goes by itself";
    ASSERT_TRUE(game.MoveCards(stock, stock, 0, 0));
    EXPECT_EQ(Codes(waste), "6D");
    ASSERT_TRUE(game.MoveCards(waste, pyramid, 0, 3)) << "6 and 7 from the waste";
    EXPECT_FALSE(game.PlayToBestPile(waste)) << "right-click play gives nothing to a pyramid";
    ASSERT_TRUE(game.MoveCards(stock, stock, 0, 0));
    ASSERT_TRUE(game.MoveCards(waste, pyramid, 0, 1)) << "the Six is free now";
    EXPECT_FALSE(game.IsWon());
    ASSERT_TRUE(game.MoveCards(stock, stock, 0, 0));
    ASSERT_TRUE(game.MoveCards(waste, pyramid, 0, 0)) << "the Ace with the apex Queen";
    EXPECT_EQ(Cover(*pyramid), std::string(28, '-'));
    EXPECT_EQ(game.Score(), 52);
    EXPECT_TRUE(game.IsWon());
    EXPECT_FALSE(game.MoveCards(stock, stock, 0, 0)) << "no redeal";
}
