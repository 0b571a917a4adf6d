// Drawing a pile: its place and outline, then its cards as a fan, a grid or a pyramid.
#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/card_drawing.h"
#include "engine/options.h"
#include "engine/scale.h"
#include "engine/solitaire_object.h"
#include "platform/canvas.h"
#include "platform/debug_log.h"

// Fills the pile's whole area, then draws a one-card box at its corner; the fill has to come first
// or it would cover the box. Edit mode adds a border, and the order number under the name.
bool SOLITAIRE_OBJECT::DrawOutline(CANVAS &canvas, bool editMode, int order)
{
    const COLOR board = Options.backgroundColor;
    const float s = Options.scale;
    const SCALED_RECT &r = location;
    // The scaled right and bottom are the last pixels inside the pile, so 1 is added to get the
    // edges just past it.
    const int areaRight = r.scaledRight + 1, areaBottom = r.scaledBottom + 1;

    canvas.SetBrushColor(editMode ? COLOR_WHITE_RGB : board);
    canvas.FillRect(r.scaledX, r.scaledY, areaRight, areaBottom);
    if (editMode) {
        canvas.SetPenStyle(PEN_SOLID);
        canvas.Rectangle(r.scaledX, r.scaledY, areaRight, areaBottom);
    }
    canvas.SetPenStyle(editMode || Options.showBox ? PEN_SOLID : PEN_CLEAR);
    const bool matchBoard = !editMode && Options.objectColor == OBJECT_COLOR_MATCH_BACKGROUND;
    canvas.SetBrushColor(matchBoard ? board : COLOR_WHITE_RGB);
    canvas.Rectangle(r.scaledX, r.scaledY, ScaleTrunc(float(r.scaledX) + float(CARD_WIDTH) * s),
                     ScaleTrunc(float(r.scaledY) + float(CARD_HEIGHT) * s));
    if (editMode || Options.showName)
        canvas.TextOut(r.scaledX + 2, r.scaledY + 5, KindName());
    if (editMode)
        canvas.TextOut(r.scaledX + 2, r.scaledY + 25, std::to_string(order));
    canvas.SetBrushColor(editMode ? COLOR_WHITE_RGB : board);
    return true;
}

// An empty pile returns false before anything is stored, so drawnCount and squeezedCount keep
// their earlier values.
bool SOLITAIRE_OBJECT::DrawCards(CANVAS &canvas, float scale)
{
    if (DebugMode)
        DebugLog().LogFloat("DrawScale", scale);
    const int n = Count();
    if (n == 0)
        return false;
    // For a pyramid visibleCount is a number of rows, not of cards, so every card counts as drawn.
    // DrawFan replaces both counts with its own.
    drawnCount = IsPyramid() ? n : visibleCount;
    squeezedCount = 0;
    CARD::SetDrawScale(scale, !Options.chopOnScale);
    if (!overlapped)
        DrawGrid(canvas);
    else if (IsPyramid())
        DrawPyramid(canvas);
    else
        DrawFan(canvas, scale);
    CARD::EndDrawing();
    return true;
}

void SOLITAIRE_OBJECT::DrawGrid(CANVAS &canvas)
{
    const SCALED_RECT &r = location;
    // Cells past the last card and past the last marked cell show nothing new.
    int cells = Count();
    // With 3 cards, cell 4 marked and 6 visible, cells becomes 5, so a marked cell that no longer
    // has a card is still reached.
    for (int index : dirtyCards)
        cells = std::max(cells, index + 1);
    cells = std::min(cells, visibleCount);
    for (int i = 0; i < cells; ++i) {
        if (!redrawAll && !IsCardDirty(i))
            continue;
        std::int64_t x = r.scaledX, y = r.scaledY;
        if (grow == GROW_RIGHT)
            x += std::int64_t(i) * DrawWidth;
        else if (grow == GROW_DOWN)
            y += std::int64_t(i) * DrawHeight;
        if (x > INT32_MAX || y > INT32_MAX)
            break;
        // A vacant or blank cell is painted only in a partial redraw, where an earlier card may
        // still show there.
        if (cards.ValidIndex(i) && !cards[i].Matches(BLANK_CARD))
            cards[i].Draw(canvas, int(x), int(y));
        else if (!redrawAll)
            CARD::DrawBlank(canvas, int(x), int(y), false);
    }
}

// Walks the cards row by row, each row half a card lower, so later rows lie over earlier ones.
// With visibleCount 3 the rows hold 1, 2 and 3 cards point up, or 3, 2 and 1 point down.
// PositionAt walks the cells in the same order, so change both together.
void SOLITAIRE_OBJECT::DrawPyramid(CANVAS &canvas)
{
    const SCALED_RECT &r = location;
    const bool pointUp = grow == GROW_PYRAMID_POINT_UP;
    const std::int64_t v = visibleCount, halfW = DrawWidth / 2, halfH = DrawHeight / 2;
    std::int64_t row = 0, col = 0, dy = 0;
    std::int64_t lastCol = pointUp ? 0 : v - 1;
    std::int64_t dx = pointUp ? (v - 1) * halfW : 0;

    // Cards overlap their neighbours, so one changed card means drawing them all. redrawAll stays
    // false, so blank places are still painted.
    if (!redrawAll)
        for (int i = 0; i < drawnCount; ++i)
            dirtyCards.push_back(i);

    for (int i = 0; i < drawnCount; ++i) {
        if (redrawAll || IsCardDirty(i)) {
            const int x = int(std::clamp<std::int64_t>(r.scaledX + dx, INT32_MIN / 2, INT32_MAX / 2));
            const int y = int(std::clamp<std::int64_t>(r.scaledY + dy, INT32_MIN / 2, INT32_MAX / 2));
            const CARD &card = cards[i];
            if (!card.Matches(BLANK_CARD)) {
                card.Draw(canvas, x, y);
            } else if (!redrawAll) {
                CARD::DrawBlank(canvas, x, y, row > 0);
                if (pointUp) {
                    // Below the top row, the end cards of a point-up row have a card above them on
                    // one side only, so the open corner is handled separately.
                    if (col == 0)
                        CARD::DrawBlankTopLeft(canvas, x, y);
                    else if (col >= lastCol)
                        CARD::DrawBlankTopRight(canvas, x, y);
                }
            }
        }
        dx += DrawWidth;
        // The row is full, so dx is set afresh for the next one. Point up with v 3, row 1 starts
        // at halfW and row 2 at 0.
        if (col >= lastCol) {
            col = 0;
            ++row;
            dy += halfH;
            if (pointUp) {
                ++lastCol;
                dx = (v - 1 - row) * halfW;
            } else {
                --lastCol;
                dx = row * halfW;
            }
        } else {
            ++col;
        }
    }
}

// Fits a long pile into the length of visibleCount cards by squeezing its deepest cards into the
// first step. With 12 cards, 5 visible and a step of 20, squeezed is 8, drawn is 4 and squeezeStep
// is 2.
SOLITAIRE_OBJECT::FAN_LAYOUT SOLITAIRE_OBJECT::Fan(float scale) const
{
    const int n = Count();
    const int v = visibleCount;
    FAN_LAYOUT fan;
    fan.drawn = visibleCount;
    // The step is at least one pixel and the squeeze at least one card, so nothing divides by
    // zero however small the scale.
    fan.step = std::max(1, Scaled(FAN_STEP, scale));
    if (onlyTopCardVisible) {
        fan.drawn = 1;
    } else if (unsigned(n) < unsigned(fan.drawn)) {
        // The comparison is unsigned, so a negative visibleCount counts as huge and also ends up
        // as n.
        fan.drawn = n;
    } else if (v > 1 && n > fan.drawn) {
        fan.squeezed = n - fan.drawn + 1;
        fan.drawn = fan.drawn - 1;
        // Capping at half a step keeps squeezed cards at least 2 pixels apart, or 1 when the step
        // is 1. With 40 cards and a step of 20, 10 are squeezed and the deepest 26 are not shown.
        fan.squeezed = std::max(1, std::min(fan.squeezed, fan.step / 2));
        fan.squeezeStep = fan.step / fan.squeezed;
    }
    fan.shown = std::min(n, fan.drawn + fan.squeezed);
    return fan;
}

// Here i counts from the deepest card shown. With 8 squeezed cards, a squeezeStep of 2 and a step
// of 20, cards 0 to 7 lie at 0 to 14, card 8 at 20 and card 11 at 80, just where a fan of 5 would
// end.
std::int64_t SOLITAIRE_OBJECT::FAN_LAYOUT::Offset(int i) const
{
    std::int64_t offset;
    if (i < squeezed)
        offset = std::int64_t(i) * squeezeStep;
    else
        offset = std::int64_t(i - squeezed + (squeezed ? 1 : 0)) * step;
    return std::min<std::int64_t>(offset, INT32_MAX / 2);
}

void SOLITAIRE_OBJECT::DrawFan(CANVAS &canvas, float scale)
{
    const FAN_LAYOUT fan = Fan(scale);
    drawnCount = fan.drawn;
    // PositionAt reads this count to turn a screen point into a card, so it relies on the last
    // draw.
    squeezedCount = fan.squeezed;
    const SCALED_RECT &r = location;
    for (int i = 0; i < fan.shown; ++i) {
        const std::int64_t offset = fan.Offset(i);
        int x = r.scaledX, y = r.scaledY;
        if (grow == GROW_RIGHT)
            x = int(std::clamp<std::int64_t>(x + offset, INT32_MIN, INT32_MAX));
        else if (grow == GROW_DOWN)
            y = int(std::clamp<std::int64_t>(y + offset, INT32_MIN, INT32_MAX));
        // Card 0 is the top of the pile: it is drawn last, at the far end, over the others.
        cards[fan.shown - 1 - i].Draw(canvas, x, y);
    }
}

// Gives the rectangle the fan surely covers in full, or an empty one whenever that can't be
// promised. It uses the same Fan and Offset as DrawFan, so the two agree.
QRect SOLITAIRE_OBJECT::AreaCoveredByCards(float scale) const
{
    if (!overlapped || IsPyramid() || IsEmpty())
        return {};
    CARD::SetDrawScale(scale, !Options.chopOnScale);
    const FAN_LAYOUT fan = Fan(scale);
    if (fan.shown <= 0 || DrawWidth <= 0 || DrawHeight <= 0)
        return {};
    // The cards follow each other closer than a card's length, so together they cover one
    // rectangle from the pile's corner to the far edge of the last card.
    if ((grow == GROW_RIGHT && fan.step > DrawWidth) || (grow == GROW_DOWN && fan.step > DrawHeight))
        return {};
    // A single card that leaves part of its area undrawn would let the background through.
    for (int i = 0; i < fan.shown; ++i)
        if (!cards[i].DrawsWholeArea())
            return {};
    const std::int64_t last = fan.Offset(fan.shown - 1);
    std::int64_t width = DrawWidth, height = DrawHeight;
    if (grow == GROW_RIGHT)
        width += last;
    else if (grow == GROW_DOWN)
        height += last;
    const std::int64_t x = location.scaledX, y = location.scaledY;
    if (x + width > INT32_MAX || y + height > INT32_MAX)
        return {};
    return QRect(int(x), int(y), int(width), int(height));
}
