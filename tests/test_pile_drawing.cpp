#include <gtest/gtest.h>

#include "engine/options.h"
#include "engine/solitaire_game.h"
#include "game_builder.h"
#include "picture_env.h"
#include "platform/canvas.h"
#include "test_pile.h"

namespace {
constexpr COLOR BOARD = MakeColor(0, 0, 128);
constexpr QRgb BOARD_RGB = 0xFF000080;
constexpr QRgb WHITE = 0xFFFFFFFF;
constexpr QRgb BLACK = 0xFF000000;
constexpr QRgb PAINT = 0xFF123456;

struct PileDrawing : ::testing::Test {
    PICTURE_ENV env;
    OPTIONS saved = Options;
    QImage board{700, 500, QImage::Format_RGB32};

    void SetUp() override
    {
        Options = OPTIONS();
        Options.backgroundColor = BOARD;
        board.fill(PAINT);
    }
    void TearDown() override { Options = saved; }

    // Whether the board shows the whole card at (x, y).
    bool Shows(const CARD &card, int x, int y) const { return board.copy(x, y, 71, 96) == PICTURE_ENV::Face(card); }
    // Whether the board shows the top rows of the card at (x, y).
    bool ShowsTop(const CARD &card, int x, int y, int rows) const
    {
        return board.copy(x, y, 71, rows) == PICTURE_ENV::Face(card).copy(0, 0, 71, rows);
    }
    bool AllOf(int x, int y, int w, int h, QRgb colour) const
    {
        for (int py = y; py < y + h; ++py)
            for (int px = x; px < x + w; ++px)
                if (board.pixel(px, py) != colour)
                    return false;
        return true;
    }
    void Draw(SOLITAIRE_OBJECT &pile)
    {
        CANVAS canvas(board);
        pile.DrawCards(canvas, Options.scale);
    }
};
} // namespace

TEST_F(PileDrawing, FanFromTheBottomCardOutward)
{
    TEST_PILE p;
    Lay(p, 10, 10, GROW_DOWN, 10, true, 1.0f);
    Fill(p, 5);
    Draw(p);
    EXPECT_TRUE(Shows(p.cards[0], 10, 10 + 80)); // the top card lies outermost, whole
    for (int i = 1; i < 5; ++i)
        EXPECT_TRUE(ShowsTop(p.cards[i], 10, 10 + 20 * (4 - i), 20)) << i;
    EXPECT_EQ(p.drawnCount, 5);
    EXPECT_EQ(p.squeezedCount, 0);

    TEST_PILE right;
    Lay(right, 200, 300, GROW_RIGHT, 3, true, 1.0f);
    Fill(right, 3);
    Draw(right);
    EXPECT_TRUE(Shows(right.cards[0], 240, 300));
}

TEST_F(PileDrawing, LongFansAreSqueezed)
{
    TEST_PILE p;
    Lay(p, 10, 10, GROW_DOWN, 10, true, 1.0f);
    Fill(p, 20);
    Draw(p);
    EXPECT_EQ(p.drawnCount, 9);
    EXPECT_EQ(p.squeezedCount, 10);
    EXPECT_TRUE(Shows(p.cards[0], 10, 10 + 180));
    EXPECT_TRUE(ShowsTop(p.cards[8], 10, 10 + 20, 20));
    EXPECT_TRUE(ShowsTop(p.cards[18], 10, 10, 2));  // the deepest drawn card
    EXPECT_TRUE(ShowsTop(p.cards[9], 10, 10 + 18, 2));

    Options.scale = 2.0f;
    Draw(p);
    EXPECT_EQ(p.squeezedCount, 11);
    EXPECT_EQ(p.drawnCount, 9);

    Options.scale = 0.02f; // no division by zero at a tiny scale
    Draw(p);
    EXPECT_GE(p.squeezedCount, 1);
}

TEST_F(PileDrawing, OnlyTopCardAndSingleVisible)
{
    TEST_PILE p;
    p.onlyTopCardVisible = true;
    Lay(p, 10, 10, GROW_DOWN, 10, true, 1.0f);
    Fill(p, 6);
    Draw(p);
    EXPECT_EQ(p.drawnCount, 1);
    EXPECT_TRUE(Shows(p.cards[0], 10, 10));
    EXPECT_TRUE(AllOf(10, 106, 71, 10, PAINT));
}

TEST_F(PileDrawing, GridWholeAndPartialRedraw)
{
    TEST_PILE p;
    Lay(p, 0, 0, GROW_RIGHT, 3, false, 1.0f);
    p.cards = {Up(RANK_2, SUIT_HEARTS), BLANK_CARD, Up(RANK_4, SUIT_CLUBS)};
    Draw(p); // whole: an empty cell shows what was there
    EXPECT_TRUE(Shows(p.cards[0], 0, 0));
    EXPECT_TRUE(AllOf(71, 0, 71, 96, PAINT));
    EXPECT_TRUE(Shows(p.cards[2], 142, 0));
    EXPECT_EQ(p.drawnCount, 3);

    board.fill(PAINT);
    p.SetDirty(false);
    p.SetDirty(true, 1);
    CANVAS canvas(board);
    canvas.SetBrushColor(BOARD);
    p.DrawCards(canvas, 1.0f);
    canvas.Flush();
    EXPECT_TRUE(AllOf(71, 0, 71, 96, BOARD_RGB)); // the marked empty cell is blanked
    EXPECT_TRUE(AllOf(0, 0, 71, 96, PAINT));      // the others are left alone
    EXPECT_TRUE(AllOf(142, 0, 71, 96, PAINT));
}

TEST_F(PileDrawing, PyramidRowsAndPartialRedraw)
{
    TEST_PILE p;
    Lay(p, 0, 0, GROW_PYRAMID_POINT_DOWN, 3, true, 1.0f);
    Fill(p, 6);
    Draw(p);
    EXPECT_EQ(p.drawnCount, 6);
    EXPECT_TRUE(ShowsTop(p.cards[0], 0, 0, 48));
    EXPECT_TRUE(ShowsTop(p.cards[1], 71, 0, 48));
    EXPECT_TRUE(ShowsTop(p.cards[2], 142, 0, 48));
    EXPECT_TRUE(ShowsTop(p.cards[3], 35, 48, 48));
    EXPECT_TRUE(ShowsTop(p.cards[4], 106, 48, 48));
    EXPECT_TRUE(Shows(p.cards[5], 70, 96));

    // a cell emptied: the partial redraw redraws every cell and fills the gap's lower half
    p.cards[4] = BLANK_CARD;
    p.SetDirty(false);
    p.SetDirty(true, 4);
    board.fill(PAINT);
    CANVAS canvas(board);
    canvas.SetBrushColor(BOARD);
    p.DrawCards(canvas, 1.0f);
    canvas.Flush();
    EXPECT_TRUE(ShowsTop(p.cards[0], 0, 0, 48));
    EXPECT_TRUE(AllOf(141, 96, 36, 48, BOARD_RGB)); // the gap beside the last row
    EXPECT_TRUE(Shows(p.cards[5], 70, 96));
    EXPECT_TRUE(ShowsTop(p.cards[2], 142, 0, 48));
}

TEST_F(PileDrawing, OutlineInPlayAndEditMode)
{
    TEST_PILE p;
    Lay(p, 20, 20, GROW_DOWN, 3, true, 1.0f); // 71 x 136
    Options.showBox = false;
    Options.showName = false;
    {
        CANVAS canvas(board);
        p.DrawOutline(canvas, false, 1);
    }
    // a white card box without outline (a clear pen fills one pixel short), the rest of the
    // place in the board colour
    EXPECT_TRUE(AllOf(20, 20, 70, 95, WHITE));
    EXPECT_TRUE(AllOf(90, 20, 1, 136, BOARD_RGB));
    EXPECT_TRUE(AllOf(20, 115, 71, 41, BOARD_RGB));
    EXPECT_EQ(board.pixel(91, 20), PAINT);

    Options.objectColor = OBJECT_COLOR_MATCH_BACKGROUND;
    {
        CANVAS canvas(board);
        p.DrawOutline(canvas, false, 1);
    }
    EXPECT_TRUE(AllOf(20, 20, 71, 136, BOARD_RGB)); // invisible on the board

    Options.showBox = true;
    {
        CANVAS canvas(board);
        p.DrawOutline(canvas, true, 7);
        EXPECT_EQ(canvas.BrushColor(), COLOR_WHITE_RGB); // blank cells fill white in edit mode
    }
    EXPECT_EQ(board.pixel(20, 20), BLACK);
    EXPECT_EQ(board.pixel(90, 155), BLACK); // the whole area's outline
    EXPECT_EQ(board.pixel(20, 155), BLACK);
    EXPECT_EQ(board.pixel(90, 100), BLACK); // the card box's right edge at 20 + 71 - 1
    EXPECT_EQ(board.pixel(50, 140), WHITE);
    // the kind name and the order number are written in black
    EXPECT_FALSE(AllOf(22, 25, 30, 12, WHITE));
    EXPECT_FALSE(AllOf(22, 45, 10, 12, WHITE));
}

TEST_F(PileDrawing, EmptyPileDrawsNoCards)
{
    TEST_PILE p;
    Lay(p, 0, 0, GROW_DOWN, 3, true, 1.0f);
    p.drawnCount = 7;
    Draw(p);
    EXPECT_EQ(p.drawnCount, 7);
    EXPECT_TRUE(AllOf(0, 0, 71, 136, PAINT));
}

namespace {
// A board of many colours, as whatever was drawn before might have left it.
QImage Noise(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, 0xFF000000u | ((unsigned(x) * 2654435761u) ^ (unsigned(y) * 40503u)));
    return image;
}
} // namespace

// A board drawn whole shows exactly what filling each pile's place and then drawing its cards
// shows, whatever the board held before: a place is left unfilled only where its cards are sure
// to cover it. Fans that cover their place, fans with a gap (a blank, a card with no picture,
// cards smaller than their place when cut to a larger scale), backs and selected cards, in play
// and in edit mode, before and after the faces are loaded.
TEST_F(PileDrawing, AFullRedrawEqualsFillingEachPlaceFirst)
{
    CardBacks.Load("cardback.dll", 1);
    struct CASE {
        float scale;
        bool chop;
        bool edit;
    };
    for (const CASE c : {CASE{1.0f, false, false}, CASE{1.0f, false, false}, CASE{1.0f, false, true},
                         CASE{0.5f, false, false}, CASE{1.5f, false, false}, CASE{2.0f, false, false},
                         CASE{2.0f, true, false}, CASE{0.5f, true, true}}) {
        const std::string what = std::to_string(c.scale) + (c.chop ? " cut" : " stretched") + (c.edit ? " edit" : "");
        Options.scale = c.scale;
        Options.scalePercent = int(c.scale * 100);
        Options.chopOnScale = c.chop;
        Options.showName = true;
        Options.showBox = true;
        SOLITAIRE_GAME game;
        auto pile = [&](int x, int y, int grow, int visible, int n) {
            TEST_PILE *p = AddPile<TEST_PILE>(game, 0, 0);
            Lay(*p, x, y, grow, visible, true, c.scale);
            Fill(*p, n);
            return p;
        };
        pile(10, 10, GROW_DOWN, 13, 13);
        pile(100, 10, GROW_DOWN, 5, 12); // squeezed
        pile(190, 10, GROW_RIGHT, 4, 4)->cards[1].selected = true;
        pile(190, 150, GROW_RIGHT, 5, 2); // room for more
        pile(10, 300, GROW_DOWN, 6, 4)->cards[2].faceUp = false;
        pile(100, 300, GROW_DOWN, 6, 4)->cards[1] = BLANK_CARD;
        pile(190, 300, GROW_DOWN, 6, 3)->cards[0].rank = 40; // no picture for it
        pile(280, 300, GROW_NONE, 3, 3);
        pile(370, 300, GROW_DOWN, 6, 5)->onlyTopCardVisible = true;
        pile(460, 300, GROW_DOWN, 6, 0);

        QImage drawn = Noise(1400, 1000), expected = drawn;
        {
            CANVAS canvas(drawn);
            game.DrawAll(canvas, true, c.edit);
        }
        {
            CANVAS canvas(expected);
            int order = 0;
            for (SOLITAIRE_OBJECT *p : game.objects) {
                p->DrawOutline(canvas, c.edit, ++order);
                p->DrawCards(canvas, Options.scale);
            }
        }
        EXPECT_TRUE(drawn == expected) << what;
    }
}
