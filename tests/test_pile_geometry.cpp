#include <gtest/gtest.h>

#include "engine/options.h"
#include "test_pile.h"

namespace {
// Runs each test with the user settings it sets, and gives the run's settings back after.
struct PileGeometry : ::testing::Test {
    OPTIONS saved = Options;
    void TearDown() override { Options = saved; }
    void UseScale(float s) { Options.scale = s; }
};
} // namespace

TEST_F(PileGeometry, ScaledRect)
{
    SCALED_RECT r;
    r.SetPosition(101, 51);
    r.SetSize(71, 96);
    r.SetScale(0.5f);
    EXPECT_EQ(r.scaledX, 50);
    EXPECT_EQ(r.scaledY, 25);
    EXPECT_EQ(r.scaledWidth, 35);
    EXPECT_EQ(r.scaledHeight, 48);
    EXPECT_EQ(r.scaledRight, 84);
    EXPECT_EQ(r.scaledBottom, 72);
    EXPECT_TRUE(r.ContainsScaled(84, 72));
    EXPECT_FALSE(r.ContainsScaled(85, 72));
    r.MoveToScaled(50, 25);
    EXPECT_EQ(r.x, 100);
    EXPECT_EQ(r.y, 50);
    EXPECT_EQ(r.right, 170);

    // SetPosition alone leaves the rest for the next SetSize
    r.SetPosition(0, 0);
    EXPECT_EQ(r.right, 170);
}

TEST_F(PileGeometry, MoveToAndIsElsewhere)
{
    UseScale(1.5f);
    TEST_PILE p;
    Lay(p, 0, 0, GROW_DOWN, 1, true, 1.5f);
    p.SetDirty(false);
    p.MoveTo(100, 100);
    EXPECT_EQ(p.location.x, 66);
    EXPECT_EQ(p.location.y, 66);
    EXPECT_EQ(p.location.scaledX, 99);
    EXPECT_EQ(p.location.scaledY, 99);
    EXPECT_TRUE(p.IsElsewhere(100, 100));
    EXPECT_FALSE(p.IsElsewhere(99, 99));
    EXPECT_TRUE(p.dirty);
    EXPECT_FALSE(p.redrawAll);
    p.MoveBy(3, 0);
    EXPECT_EQ(p.location.scaledX, 102);

    p.location.SetScale(0.0f); // no division by zero
    p.MoveTo(10, 10);
}

TEST_F(PileGeometry, RecalcSize)
{
    struct CASE {
        int grow, visible;
        bool overlapped, onlyTop;
        int width, height;
    } cases[] = {
        {GROW_DOWN, 10, true, false, 71, 276},
        {GROW_RIGHT, 4, true, false, 131, 96},
        {GROW_NONE, 9, true, false, 71, 96},
        {GROW_DOWN, 10, true, true, 71, 96},
        {GROW_PYRAMID_POINT_DOWN, 7, true, false, 498, 385},
        {GROW_PYRAMID_POINT_UP, 4, true, false, 285, 241},
        {GROW_RIGHT, 14, false, false, 994, 96},
        {GROW_DOWN, 3, false, false, 71, 288},
        {GROW_PYRAMID_POINT_UP, 3, false, false, 213, 288},
        {9, 3, false, false, 71, 96}, // an unknown grow lays out as none
        {GROW_RIGHT, 2000000000, true, false, 1 << 28, 96}, // held within bounds
    };
    for (const CASE &c : cases) {
        TEST_PILE p;
        p.onlyTopCardVisible = c.onlyTop;
        Lay(p, 0, 0, c.grow, c.visible, c.overlapped, 1.0f);
        EXPECT_EQ(p.location.width, c.width) << c.grow << "/" << c.visible;
        EXPECT_EQ(p.location.height, c.height) << c.grow << "/" << c.visible;
    }
}

TEST_F(PileGeometry, HitTestFollowsTheCards)
{
    UseScale(1.0f);
    TEST_PILE p;
    Lay(p, 0, 0, GROW_DOWN, 10, true, 1.0f);
    struct CASE {
        int cards;
        int y;
        bool hit;
    } cases[] = {
        {0, 275, true},   {0, 276, false},  // empty: the whole layout rectangle
        {3, 135, true},   {3, 136, false},  // three cards: 96 + 40
        {25, 275, true},  {25, 276, false}, // many cards: up to visibleCount of them
    };
    for (const CASE &c : cases) {
        Fill(p, c.cards);
        EXPECT_EQ(p.HitTest(10, c.y), c.hit) << c.cards << " cards, y " << c.y;
    }
    Fill(p, 1);
    EXPECT_TRUE(p.HitTest(0, 0));
    EXPECT_TRUE(p.HitTest(70, 0));
    EXPECT_FALSE(p.HitTest(71, 0));
    EXPECT_FALSE(p.HitTest(-1, 0));

    TEST_PILE single; // onlyTopCardVisible: the whole layout rectangle
    single.onlyTopCardVisible = true;
    Lay(single, 0, 0, GROW_DOWN, 10, true, 1.0f);
    Fill(single, 5);
    EXPECT_TRUE(single.HitTest(70, 95));
    EXPECT_FALSE(single.HitTest(70, 96));
}

TEST_F(PileGeometry, FanPositions)
{
    struct CASE {
        float scale;
        int cards, visible;
        bool allAvailable;
        int squeezed; // as the last drawing left it
        int offset;
        int position;
    } cases[] = {
        {1.0f, 5, 10, false, 0, 45, 2},
        {1.0f, 5, 10, false, 0, 150, 4},
        {1.0f, 5, 10, false, 0, 0, 0},
        {1.0f, 20, 10, false, 10, 25, 11},
        {1.0f, 20, 10, false, 10, 5, 0},
        {1.0f, 20, 10, true, 10, 25, 8},
        {1.0f, 6, 1, false, 0, 50, 0},
        {1.0f, 6, 1, true, 0, 50, 5},
        {1.0f, 0, 10, false, 0, 30, 0},
        {1.0f, 0, 10, true, 0, 30, -1},
        {2.0f, 5, 10, false, 0, 90, 2},
        {0.02f, 5, 10, false, 0, 3, 3}, // a step of at least one pixel
    };
    for (const CASE &c : cases) {
        UseScale(c.scale);
        TEST_PILE p;
        Lay(p, 10, 10, GROW_DOWN, c.visible, true, c.scale);
        p.allCardsAvailable = c.allAvailable;
        p.squeezedCount = c.squeezed;
        Fill(p, c.cards);
        EXPECT_EQ(p.PositionAt(p.location.scaledX + 5, p.location.scaledY + c.offset), c.position)
            << c.cards << " cards at " << c.scale << ", offset " << c.offset;
    }
    // a fan to the right measures along x
    UseScale(1.0f);
    TEST_PILE right;
    Lay(right, 0, 0, GROW_RIGHT, 10, true, 1.0f);
    Fill(right, 5);
    EXPECT_EQ(right.PositionAt(65, 3), 3);
}

TEST_F(PileGeometry, GridPositions)
{
    UseScale(1.0f);
    TEST_PILE row;
    Lay(row, 0, 0, GROW_RIGHT, 14, false, 1.0f);
    EXPECT_EQ(row.PositionAt(213, 10), 3);
    EXPECT_EQ(row.PositionAt(212, 10), 2);
    TEST_PILE column;
    Lay(column, 0, 0, GROW_DOWN, 4, false, 1.0f);
    EXPECT_EQ(column.PositionAt(10, 96 * 2 + 1), 2);
    UseScale(0.5f);
    row.location.SetScale(0.5f);
    EXPECT_EQ(row.PositionAt(36, 10), 1);
}

TEST_F(PileGeometry, PyramidPositions)
{
    UseScale(1.0f);
    TEST_PILE down;
    Lay(down, 0, 0, GROW_PYRAMID_POINT_DOWN, 3, true, 1.0f);
    Fill(down, 6);
    struct CASE {
        int x, y, cell;
    } cases[] = {
        {5, 5, 0},     {75, 5, 1},   {150, 5, 2},
        {40, 60, 3},   // the lower half of cell 0 is covered by cell 3
        {20, 60, 0},   // left of cell 3: cell 0 still shows
        {110, 60, 4},  {80, 120, 5},
        {5, 150, -1},  // on no card
    };
    for (const CASE &c : cases)
        EXPECT_EQ(down.PositionAt(c.x, c.y), c.cell) << c.x << "," << c.y;
    // rows are placed at (k x 71) / 2: the second row starts at 35
    EXPECT_EQ(down.PositionAt(35, 97), 3);
    EXPECT_EQ(down.PositionAt(34, 97), -1);
    down.cards[3] = BLANK_CARD;
    EXPECT_EQ(down.PositionAt(40, 60), 0);

    TEST_PILE up;
    Lay(up, 0, 0, GROW_PYRAMID_POINT_UP, 3, true, 1.0f);
    Fill(up, 6);
    EXPECT_EQ(up.PositionAt(75, 5), 0);    // the single top cell starts at 71
    EXPECT_EQ(up.PositionAt(40, 60), 1);   // second row from 35
    EXPECT_EQ(up.PositionAt(150, 100), 5); // last row
    EXPECT_EQ(up.PositionAt(5, 5), -1);
}
