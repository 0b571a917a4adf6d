/*
 * Tests a pile that is a line of separate cells, where a card is placed by cell number and builds
 * on the card in the cell before it. The unbroken run from the first cell matters throughout:
 * scoring counts it, dealing fills empty cells after it, and gathering takes back the cards beyond
 * it. The tests go from single rows filled by hand to stock turns, moves between rows with undo,
 * the settings record at two integer widths, and a game played to a win.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "byte_builder.h"
#include "engine/card_picker.h"
#include "engine/draw_card.h"
#include "engine/hold.h"
#include "engine/row_column.h"
#include "game_builder.h"

namespace {
// The cells of a row written left to right, "--" for an empty cell ("KS QS -- 5S").
CARD_LIST Cells(const std::string &codes)
{
    CARD_LIST cells;
    for (std::size_t i = 0; i + 1 < codes.size(); i += 3)
        cells.push_back(codes.substr(i, 2) == "--" ? BLANK_CARD : Card(codes.substr(i, 2)));
    return cells;
}

// A row of `cells` cells building up in suit from the Ace.
ROW_COLUMN *AddRow(SOLITAIRE_GAME &game, int y, int cells, const std::string &codes)
{
    ROW_COLUMN *row = AddPile<ROW_COLUMN>(game, 10, y);
    row->visibleCount = cells;
    // A row builds down from the King by default; this rule lets the rows of the game tests start
    // with an Ace.
    row->buildSequence = BUILD_RANKSUIT{BUILD_UP, 1, false, BUILD_SAME_SUIT};
    row->RecalcSize();
    row->cards = Cells(codes);
    return row;
}

// The player picks the card at a set list index; installed for as long as it lives.
struct SET_PICKER : CARD_PICKER {
    int answer = 0;
    // Registers the object as the picker in use. The destructor has to take it out again, because
    // the registered pointer would otherwise outlive the object and a later pick could call
    // through it.
    SET_PICKER() { SetCardPicker(this); }
    ~SET_PICKER() override { SetCardPicker(nullptr); }
    int PickCard(const CARD_LIST &) override { return answer; }
};
} // namespace

TEST(RowColumn, Defaults)
{
    ROW_COLUMN row;
    EXPECT_EQ(row.Kind(), KIND_ROW_COLUMN);
    EXPECT_EQ(row.KindName(), "Row");
    EXPECT_EQ(row.visibleCount, 14);
    EXPECT_EQ(row.grow, GROW_RIGHT);
    EXPECT_FALSE(row.overlapped);
    EXPECT_TRUE(row.IsCellPile());
    EXPECT_EQ(row.buildSequence, (BUILD_RANKSUIT{BUILD_DOWN, 1, false, BUILD_SAME_SUIT}));
    EXPECT_EQ(row.spacesLeft, 1);
    EXPECT_EQ(row.dealFrom, DEAL_FROM_RIGHT_BOTTOM);
    EXPECT_FALSE(row.anyCardToEmpty);
    EXPECT_FALSE(row.onlyTopCardVisible);
    EXPECT_EQ(row.dealList.Count(), 0);
    EXPECT_EQ(row.MovableCount(KIND_FOUNDATION), 0);
    EXPECT_FALSE(row.CanAccept(Cards("KS"), PILE_LIST{}));
    for (int grow : {int(GROW_NONE), int(GROW_DOWN), int(GROW_PYRAMID_POINT_DOWN), int(GROW_PYRAMID_POINT_UP), 9}) {
        row.grow = std::uint8_t(grow);
        EXPECT_EQ(row.KindName(), "Column") << grow;
    }
}

// An occupied cell or one outside the row is refused whatever the settings. Cell 0 takes only the
// rule's starting card, and anyCardToEmpty does not loosen that. A later cell needs a fitting card
// right before it, unless anyCardToEmpty is set. The list may be shorter than the row: cell 13 of
// an empty list is still an empty cell.
TEST(RowColumn, CanPlaceAt)
{
    struct CASE {
        const char *cells;
        const char *card;
        int pos;
        bool anyToEmpty;
        bool places;
        const char *why;
    } cases[] = {
        {"", "KS", 0, false, true, "a King starts a row that builds down"},
        {"", "KH", 0, false, true, "of any suit"},
        {"", "QS", 0, false, false, "nothing else starts it"},
        {"", "QS", 0, true, false, "not even with any card to an empty cell"},
        {"KS", "QS", 1, false, true, "the next card down in suit"},
        {"KS", "QH", 1, false, false, "not in another suit"},
        {"KS", "JS", 1, false, false, "nor two down"},
        {"KS QS", "JH", 1, false, false, "an occupied cell takes nothing"},
        {"KS -- --", "JS", 2, false, false, "the cell before is empty"},
        {"KS -- --", "5D", 2, true, true, "unless any card may go to an empty cell"},
        {"KS QS 5D", "4D", 2, true, false, "an occupied cell still takes nothing"},
        {"", "KS", 14, true, false, "a cell past the last one"},
        {"", "KS", -1, true, false, "a negative cell"},
        {"", "5D", 13, true, true, "the last cell"},
    };
    for (const CASE &c : cases) {
        ROW_COLUMN row;
        row.cards = Cells(c.cells);
        row.anyCardToEmpty = c.anyToEmpty;
        EXPECT_EQ(row.CanPlaceAt(Card(c.card), c.pos), c.places) << c.why;
    }

    // a row going up starts with an Ace, one with another rank relation with any card
    ROW_COLUMN up;
    up.buildSequence.rankRelation = BUILD_UP;
    EXPECT_TRUE(up.CanPlaceAt(Card("AD"), 0));
    EXPECT_FALSE(up.CanPlaceAt(Card("KD"), 0));
    up.buildSequence.rankRelation = BUILD_SAME_RANK;
    EXPECT_TRUE(up.CanPlaceAt(Card("7C"), 0));
}

// The count stops at the first cell that is empty or breaks the rule, and later cards add nothing
// even if they fit each other: KS QH JH scores 1 and KS QS -- JS scores 2. A first cell without
// the starting card gives 0.
TEST(RowColumn, ScoresTheCorrectRunFromTheFirstCell)
{
    struct CASE {
        const char *cells;
        int visible;
        int score;
    } cases[] = {
        {"KS QS TS", 14, 2},
        {"KS QS JS TS", 14, 4},
        {"-- QS JS", 14, 0},
        {"QS JS TS", 14, 0},
        {"KS QH JH", 14, 1},
        {"KS QS -- JS", 14, 2},
        {"", 14, 0},
        {"KS QS JS", 2, 2}, // no further than the last cell
        {"KS", 0, 0},
    };
    for (const CASE &c : cases) {
        ROW_COLUMN row;
        row.visibleCount = c.visible;
        row.cards = Cells(c.cells);
        EXPECT_EQ(row.ScoredCards(), c.score) << c.cells;
    }
}

// The number dealt is the cells after the built run less spacesLeft. An empty row of 14 with one
// space takes 13 of the 15 cards; with KH QH built and two spaces it takes 14 - 2 - 2 = 10.
// Negative spaces deal no more than the 14 cells, even at the smallest int, where a plain
// subtraction would overflow.
TEST(RowColumn, DealFillsTheLineLeavingItsSpaces)
{
    const std::string deck = "AS 2S 3S 4S 5S 6S 7S 8S 9S TS JS QS KS AH 2H";
    struct CASE {
        const char *before;
        int dealFrom;
        int spaces;
        const char *after;
        int left; // cards left in the deck
        const char *why;
    } cases[] = {
        {"", DEAL_FROM_RIGHT_BOTTOM, 1, "-- KS QS JS TS 9S 8S 7S 6S 5S 4S 3S 2S AS", 2,
         "from the right, the first card in the last cell; the first cell stays empty"},
        {"", DEAL_FROM_LEFT_TOP, 1, "AS 2S 3S 4S 5S 6S 7S 8S 9S TS JS QS KS", 2, "from the left, the last cell empty"},
        {"KH QH", DEAL_FROM_LEFT_TOP, 2, "KH QH AS 2S 3S 4S 5S 6S 7S 8S 9S TS", 5, "after the built run"},
        {"KH QH", DEAL_FROM_RIGHT_BOTTOM, 2, "KH QH -- -- TS 9S 8S 7S 6S 5S 4S 3S 2S AS", 5,
         "the spaces right after the built run"},
        {"", 2, 1, "", 15, "an end that names neither deals nothing"},
        {"", 255, 1, "", 15, "nor does any other"},
        {"", DEAL_FROM_LEFT_TOP, 14, "", 15, "no cell to fill"},
        {"", DEAL_FROM_LEFT_TOP, 20, "", 15, "fewer than none"},
        {"", DEAL_FROM_LEFT_TOP, -5, "AS 2S 3S 4S 5S 6S 7S 8S 9S TS JS QS KS AH", 1,
         "negative spaces: every cell, and no card past the last"},
        {"", DEAL_FROM_RIGHT_BOTTOM, std::numeric_limits<int>::min(), "AH KS QS JS TS 9S 8S 7S 6S 5S 4S 3S 2S AS", 1,
         "nor before the first"},
    };
    for (const CASE &c : cases) {
        ROW_COLUMN row;
        row.cards = Cells(c.before);
        row.dealFrom = std::uint8_t(c.dealFrom);
        row.spacesLeft = c.spaces;
        CARD_LIST cards = Cards(deck);
        // Turned face down first, so that the check at the end shows that Deal itself turns them
        // up.
        for (CARD &card : cards)
            card.faceUp = false;
        row.Deal(cards);
        // Both sides go through Codes so that blanks compare alike. A deal from the left ends the
        // list at its last card, so there is no entry for the empty last cell.
        EXPECT_EQ(Codes(row.cards), Codes(Cells(c.after))) << c.why;
        EXPECT_EQ(cards.Count(), c.left) << c.why;
        for (const CARD &card : row.cards)
            EXPECT_TRUE(card.IsBlank() || card.faceUp) << c.why;
    }
}

// Cards lying after the run take up cells that cannot be dealt to. In the first case 5C and 9D
// hold two of the 13 cells after KH and one space is kept, so 13 - 2 - 1 = 10 cards are dealt.
// From the right, AS goes to cell 13 and 8S to cell 6, and 9S steps over the 9D to cell 4.
TEST(RowColumn, DealKeepsTheCardsAlreadyInCells)
{
    // A turn from a stock that still held cards: the cells after the run are partly filled.
    struct CASE {
        const char *before;
        int dealFrom;
        int spaces;
        const char *after;
    } cases[] = {
        {"KH -- 5C -- -- 9D", DEAL_FROM_RIGHT_BOTTOM, 1, "KH -- 5C TS 9S 9D 8S 7S 6S 5S 4S 3S 2S AS"},
        {"KH -- 5C -- -- 9D", DEAL_FROM_LEFT_TOP, 1, "KH AS 5C 2S 3S 9D 4S 5S 6S 7S 8S 9S TS"},
        {"KH QH JH TH 9H 8H 7H 6H 5H 4H 3H 2H 5C --", DEAL_FROM_RIGHT_BOTTOM, 1,
         "KH QH JH TH 9H 8H 7H 6H 5H 4H 3H 2H 5C --"},
        {"KH QH JH TH 9H 8H 7H 6H 5H 4H 3H 2H 5C --", DEAL_FROM_RIGHT_BOTTOM, 0,
         "KH QH JH TH 9H 8H 7H 6H 5H 4H 3H 2H 5C AS"},
    };
    for (const CASE &c : cases) {
        ROW_COLUMN row;
        row.cards = Cells(c.before);
        row.dealFrom = std::uint8_t(c.dealFrom);
        row.spacesLeft = c.spaces;
        CARD_LIST cards = Cards("AS 2S 3S 4S 5S 6S 7S 8S 9S TS JS QS KS");
        // The cards in the deck and in the cells are counted together before and after the deal;
        // putting a card on top of another would lower the total.
        const int before = cards.Count() + int(std::count_if(row.cards.begin(), row.cards.end(),
                                                             [](const CARD &card) { return !card.IsBlank(); }));
        row.Deal(cards);
        EXPECT_EQ(Codes(row.cards), Codes(Cells(c.after))) << c.before;
        int after = cards.Count();
        for (const CARD &card : row.cards)
            after += !card.IsBlank();
        EXPECT_EQ(after, before) << "a card was written over";
    }
}

// Dealing from the right needs a list that reaches to the last cell, so without the bound two
// cards would ask for about two billion entries.
TEST(RowColumn, AHugeCellCountFromAFileStaysBounded)
{
    ROW_COLUMN row;
    row.visibleCount = std::numeric_limits<int>::max();
    row.dealFrom = DEAL_FROM_RIGHT_BOTTOM;
    CARD_LIST cards = Cards("AS 2S");
    row.Deal(cards);
    EXPECT_EQ(row.Count(), ROW_COLUMN_MAX_CELLS);
    EXPECT_EQ(Codes(CARD_LIST{row.cards.back()}), "AS");
    EXPECT_FALSE(row.CanPlaceAt(Card("KS"), ROW_COLUMN_MAX_CELLS));
    // A negative count leaves no cells although the list still holds cards, so nothing can be
    // placed or scored.
    row.visibleCount = -3;
    EXPECT_EQ(row.CellCount(), 0);
    EXPECT_FALSE(row.CanPlaceAt(Card("KS"), 0));
    EXPECT_EQ(row.ScoredCards(), 0);
}

// The cards after the run go to the front of the receiving list in cell order, so 5S and then 9S
// end up as 9S 5S 2D. Their cells are blanked, not erased. In QS KS nothing is built, since a row
// building down starts with a King, and both cards go.
TEST(RowColumn, GatherTakesBackEveryCardAfterTheRun)
{
    ROW_COLUMN row;
    row.cards = Cells("KS QS -- 5S 9S");
    CARD_LIST into = Cards("2D");
    row.GatherCards(into);
    EXPECT_EQ(Codes(row.cards), "KS QS -- -- --");
    EXPECT_EQ(Codes(into), "9S 5S 2D");

    // nothing built: every card goes
    row.cards = Cells("QS KS");
    into.clear();
    row.GatherCards(into);
    EXPECT_EQ(Codes(into), "KS QS");
    EXPECT_EQ(Codes(row.cards), "-- --");
}

TEST(RowColumn, AStockTurnsItsCardsIntoTheEmptyCellsOnly)
{
    SOLITAIRE_GAME game;
    STOCK *stock = AddPile<STOCK>(game, 10, 10);
    stock->turnTo = TURN_TO_TABLEAU;
    ROW_COLUMN *row = AddRow(game, 130, 6, "AS 2S -- 4S -- 9D");
    // With one space kept, just one of the two empty cells after the run would be filled.
    row->spacesLeft = 0;
    stock->cards = Cards("3s 5h 6h");

    ASSERT_TRUE(game.MoveCards(stock, stock, 0, 0));
    // two empty cells after the run took two of the stock's cards, face up; the third went back
    EXPECT_EQ(row->Count(), 6);
    EXPECT_EQ(Codes(CARD_LIST{row->cards[3]}), "4S");
    EXPECT_EQ(Codes(CARD_LIST{row->cards[5]}), "9D");
    EXPECT_TRUE(row->cards[2].faceUp && row->cards[4].faceUp);
    EXPECT_EQ(stock->Count(), 1);
    EXPECT_EQ(game.undoList.Count(), 1);

    // the stock emptied: the redeal takes back every card after the built run, face down
    row->cards = Cells("AS 2S 3S 7C -- 9D");
    stock->cards.clear();
    ASSERT_TRUE(game.MoveCards(stock, stock, 0, 0));
    EXPECT_EQ(Codes(row), "AS 2S 3S -- -- --");
    EXPECT_EQ(Codes(stock), "7c 9d");
    EXPECT_EQ(stock->redealsDone, 1);

    // and the next click deals them into the empty cells again
    ASSERT_TRUE(game.MoveCards(stock, stock, 0, 0));
    EXPECT_TRUE(stock->IsEmpty());
    EXPECT_EQ(row->ScoredCards(), 3);
    EXPECT_EQ(Codes(CARD_LIST{row->cards[0]}), "AS");
    // from the right: the cell after the run is the one left empty
    EXPECT_TRUE(row->cards[3].IsBlank());
    EXPECT_TRUE(row->cards[4].faceUp && row->cards[5].faceUp);

    // undo takes both back
    ASSERT_TRUE(game.Undo());
    ASSERT_TRUE(game.Undo());
    // The redeal and the deal are the last two steps, so undoing them returns to the layout set by
    // hand above, with the stock empty as it was then.
    EXPECT_EQ(Codes(row), "AS 2S 3S 7C -- 9D");
    EXPECT_TRUE(stock->IsEmpty());
}

// A card that leaves a row blanks its cell, so the other cards keep their cell numbers. A target
// has to be empty with the right card before it: 2S follows AS at cell 1, and only then can 3S
// move from cell 3 to cell 2. Three moves succeed; the refused ones add nothing to the history.
TEST(RowColumn, CardsMoveIntoAndWithinRows)
{
    SOLITAIRE_GAME game;
    TABLEAU *tableau = AddTableau(game, 10, 10, 0, 0);
    ROW_COLUMN *a = AddRow(game, 130, 5, "AS -- -- 3S 2H");
    ROW_COLUMN *b = AddRow(game, 250, 5, "AH -- -- -- --");
    tableau->cards = Cards("2S 9d");

    // a tableau's top card into a cell: the tableau turns up its next card, only the cell redraws
    a->SetDirty(false);
    ASSERT_TRUE(game.MoveCards(tableau, a, 0, 1));
    EXPECT_EQ(Codes(a), "AS 2S -- 3S 2H");
    EXPECT_EQ(Codes(tableau), "9D");
    EXPECT_FALSE(a->redrawAll);
    EXPECT_TRUE(a->IsCardDirty(1));

    // a card from a cell of one row to a cell of another: the source cell empties
    ASSERT_TRUE(game.MoveCards(a, b, 4, 1));
    EXPECT_EQ(Codes(a), "AS 2S -- 3S --");
    EXPECT_EQ(Codes(b), "AH 2H -- -- --");

    EXPECT_FALSE(game.MoveCards(a, a, 2, 4)) << "an empty cell has no card to move";
    EXPECT_FALSE(game.MoveCards(a, a, 3, 1)) << "an occupied cell";
    EXPECT_FALSE(game.MoveCards(tableau, a, 0, 2)) << "9D does not follow 2S";
    EXPECT_FALSE(game.MoveCards(b, a, 5, 2)) << "no card past the last cell";
    EXPECT_EQ(game.undoList.Count(), 2);

    // within one row
    a->SetDirty(false);
    ASSERT_TRUE(game.MoveCards(a, a, 3, 2));
    EXPECT_EQ(Codes(a), "AS 2S 3S -- --");
    // Both cells need drawing again, the one that lost the card and the one that got it.
    EXPECT_TRUE(a->IsCardDirty(2) && a->IsCardDirty(3));
    EXPECT_FALSE(game.MoveCards(a, a, 2, 4)) << "the cell before is empty";

    // rows give nothing by right-click or Auto Move, and take nothing dropped as a run
    EXPECT_FALSE(game.PlayToBestPile(a));
    EXPECT_FALSE(game.AutoMove());
    EXPECT_EQ(game.undoList.Count(), 3);
}

// None of the values is the default, so a setting that was not copied would show; the cards stay
// behind with the source.
TEST(RowColumn, CopyFromCopiesEverySetting)
{
    ROW_COLUMN row;
    row.buildSequence = BUILD_RANKSUIT{BUILD_ADJACENT, 2, true, BUILD_ALTERNATING_COLOR};
    row.spacesLeft = 3;
    row.dealFrom = DEAL_FROM_LEFT_TOP;
    row.anyCardToEmpty = true;
    row.cards = Cells("KS QS");
    ROW_COLUMN copy;
    copy.CopyFrom(row);
    EXPECT_EQ(copy.buildSequence, row.buildSequence);
    EXPECT_EQ(copy.spacesLeft, 3);
    EXPECT_EQ(copy.dealFrom, DEAL_FROM_LEFT_TOP);
    EXPECT_TRUE(copy.anyCardToEmpty);
    EXPECT_TRUE(copy.IsEmpty());
}

TEST(RowColumn, SettingsRecord)
{
    ROW_COLUMN row;
    row.buildSequence = BUILD_RANKSUIT{BUILD_UP, 2, true, BUILD_SAME_COLOR};
    row.spacesLeft = 4;
    row.dealFrom = DEAL_FROM_LEFT_TOP;
    row.anyCardToEmpty = true;
    // Seven values: the four parts of the building rule, then spacesLeft, dealFrom and
    // anyCardToEmpty. The 0 is DEAL_FROM_LEFT_TOP.
    const BYTES expected = BYTES().i32(BUILD_UP).i32(2).i32(1).i32(BUILD_SAME_COLOR).i32(4).i32(0).i32(1);
    BINARY_FILE out;
    row.WriteSettings(out);
    EXPECT_EQ(out.Written(), expected.str());

    ExpectSettingsRecordRoundTrip<ROW_COLUMN>(out.Written());
}

// The seven values are as wide as the file's integers, 14 bytes at width 2 and 28 at width 4. At
// width 2 the -2 has to come back as -2, not as 65534. dealFrom keeps its low byte, so 0x100 reads
// as DEAL_FROM_LEFT_TOP, while 7 stays 7, an end from which a row deals nothing.
TEST(RowColumn, OldAndDamagedRecords)
{
    struct CASE {
        int version, width;
        BYTES bytes;
        BUILD_RANKSUIT rule;
        int spaces;
        int dealFrom;
        bool anyToEmpty;
        const char *why;
    };
    const CASE cases[] = {
        {13, 2, BYTES().i16(BUILD_DOWN).i16(1).i16(0).i16(BUILD_ALTERNATING_COLOR).i16(-2).i16(0).i16(1),
         BUILD_RANKSUIT{BUILD_DOWN, 1, false, BUILD_ALTERNATING_COLOR}, -2, DEAL_FROM_LEFT_TOP, true,
         "2 bytes wide, sign-extended"},
        {14, 4, BYTES().i32(BUILD_UP).i32(1).i32(1).i32(BUILD_SAME_SUIT).i32(2).i32(1).i32(0),
         BUILD_RANKSUIT{BUILD_UP, 1, true, BUILD_SAME_SUIT}, 2, DEAL_FROM_RIGHT_BOTTOM, false, "4 bytes wide"},
        {23, 4, BYTES().i32(BUILD_UP).i32(1).i32(0).i32(BUILD_SAME_SUIT).i32(1).i32(0x100).i32(0),
         BUILD_RANKSUIT{BUILD_UP, 1, false, BUILD_SAME_SUIT}, 1, DEAL_FROM_LEFT_TOP, false, "the low byte is kept"},
        {23, 4, BYTES().i32(BUILD_UP).i32(1).i32(0).i32(BUILD_SAME_SUIT).i32(1).i32(7).i32(0),
         BUILD_RANKSUIT{BUILD_UP, 1, false, BUILD_SAME_SUIT}, 1, 7, false, "an end that names neither is kept"},
    };
    for (const CASE &c : cases) {
        SIZED_INT_BINARY_FILE in;
        c.bytes.OpenIn(in, c.width);
        ROW_COLUMN row;
        ASSERT_TRUE(row.ReadSettings(in, c.version)) << c.why;
        EXPECT_EQ(in.Remaining(), 0u) << c.why;
        EXPECT_EQ(row.buildSequence, c.rule) << c.why;
        EXPECT_EQ(row.spacesLeft, c.spaces) << c.why;
        EXPECT_EQ(row.dealFrom, c.dealFrom) << c.why;
        EXPECT_EQ(row.anyCardToEmpty, c.anyToEmpty) << c.why;
        EXPECT_EQ(row.dealList.Count(), 0) << "a row has no old deal counts";
        SIZED_INT_BINARY_FILE cut;
        // One byte short cuts into the last value, and a partly read record has to count as
        // failed.
        BYTES().raw(c.bytes.str().substr(0, c.bytes.size() - 1)).OpenIn(cut, c.width);
        EXPECT_FALSE(ROW_COLUMN().ReadSettings(cut, c.version)) << c.why;
    }
}

// Four rows of one suit each, built up from the Ace, a stock that turns into them and a draw
// pile fed from a hold, played to a win from a prepared position.
TEST(RowColumn, ARowGamePlayedToAWin)
{
    SOLITAIRE_GAME game;
    STOCK *stock = AddPile<STOCK>(game, 10, 10);
    stock->turnTo = TURN_TO_TABLEAU;
    HOLD *hold = AddPile<HOLD>(game, 90, 10);
    DRAW_CARD *draw = AddPile<DRAW_CARD>(game, 170, 10);
    draw->maxDraws = 2;
    // The rows, the hold and the stock together have all 52 cards, so a full score can be reached.
    // The spades' Queen lies in the diamonds row, the hearts' Queen in the stock, and the last two
    // diamonds in the hold.
    ROW_COLUMN *spades = AddRow(game, 130, 13, "AS 2S 3S 4S 5S 6S 7S 8S 9S TS JS -- KS");
    ROW_COLUMN *hearts = AddRow(game, 230, 13, "AH 2H 3H 4H 5H 6H 7H 8H 9H TH JH -- KH");
    ROW_COLUMN *clubs = AddRow(game, 330, 13, "AC 2C 3C 4C 5C 6C 7C 8C 9C TC JC QC KC");
    ROW_COLUMN *diamonds = AddRow(game, 430, 13, "AD 2D 3D 4D 5D 6D 7D 8D -- QS 9D TD JD");
    // With a space kept, the single empty cell left in hearts at the end would stay free and the
    // stock's Queen could not be dealt.
    for (ROW_COLUMN *row : {spades, hearts, clubs, diamonds})
        row->spacesLeft = 0;
    hold->cards = Cards("KD QD");
    stock->cards = Cards("qh");
    SET_PICKER picker;

    EXPECT_EQ(clubs->ScoredCards(), 13);
    // KS and KH lie past an empty cell, so their rows count 11 each, and the diamonds stop at the
    // 8D.
    EXPECT_EQ(game.Score(), 11 + 11 + 13 + 8);
    // The order matters, since each card needs the one before it in place and a free cell to go
    // to. Moving the QS out of cell 9 makes room for the TD, and the JD can take cell 10 only
    // after the 9D has left it.
    ASSERT_TRUE(game.MoveCards(diamonds, diamonds, 10, 8));  // 9D after the 8D
    ASSERT_TRUE(game.MoveCards(diamonds, spades, 9, 11));    // the QS home
    ASSERT_TRUE(game.MoveCards(diamonds, diamonds, 11, 9));  // TD
    EXPECT_FALSE(game.MoveCards(diamonds, diamonds, 12, 11)) << "the cell before it is empty";
    ASSERT_TRUE(game.MoveCards(diamonds, diamonds, 12, 10)); // JD
    EXPECT_EQ(spades->ScoredCards(), 13);
    EXPECT_EQ(diamonds->ScoredCards(), 11);

    // the hold gives nothing to a row; its lower card is drawn, then the other one
    EXPECT_FALSE(game.MoveCards(hold, diamonds, 0, 11));
    // The answer is an index into the hold's list KD QD: 1 draws the Queen, which has to go down
    // first, and then the King is left at index 0.
    picker.answer = 1;
    ASSERT_TRUE(game.MoveCards(hold, draw, 0, 0));
    EXPECT_EQ(Codes(draw), "QD");
    ASSERT_TRUE(game.MoveCards(draw, diamonds, 0, 11));
    picker.answer = 0;
    ASSERT_TRUE(game.MoveCards(hold, draw, 0, 0));
    ASSERT_TRUE(game.MoveCards(draw, diamonds, 0, 12));
    EXPECT_EQ(diamonds->ScoredCards(), 13);
    // The score is 13 + 11 + 13 + 13 = 50. The QH is still in the stock, and once it lies in its
    // cell the KH after it counts too, which adds the last two.
    EXPECT_FALSE(game.IsWon());

    // the stock's last card goes into the one empty cell, the King beside it stays
    ASSERT_TRUE(game.MoveCards(stock, stock, 0, 0));
    EXPECT_EQ(Codes(hearts), "AH 2H 3H 4H 5H 6H 7H 8H 9H TH JH QH KH");
    EXPECT_EQ(game.Score(), 52);
    EXPECT_TRUE(game.IsWon());
    // Four moves among the rows, two draws from the hold, two cards from the draw pile to the
    // diamonds and one stock turn.
    EXPECT_EQ(game.undoList.Count(), 9);

    // undoing everything gives back the prepared position
    while (game.Undo()) {
    }
    EXPECT_EQ(Codes(diamonds), Codes(Cells("AD 2D 3D 4D 5D 6D 7D 8D -- QS 9D TD JD")));
    EXPECT_EQ(Codes(spades), Codes(Cells("AS 2S 3S 4S 5S 6S 7S 8S 9S TS JS -- KS")));
    EXPECT_EQ(Codes(hold), "KD QD");
    EXPECT_EQ(Codes(stock), "qh");
    // The count of draws is undone along with the cards.
    EXPECT_EQ(draw->drawsMade, 0);
    EXPECT_EQ(game.Score(), 43);
}
