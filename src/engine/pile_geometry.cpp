// A pile's layout size, its place on screen, and which card a screen point designates.
#include <algorithm>
#include <cstdint>

#include "engine/card_drawing.h"
#include "engine/options.h"
#include "engine/scale.h"
#include "engine/solitaire_object.h"

namespace {
// Layout arithmetic is done in 64 bits and held within this bound, so that sizes and positions
// from a damaged file can never overflow.
constexpr std::int64_t LAYOUT_LIMIT = 1 << 28;

// Clamping comes before the cast, so 3000000000 becomes 268435456 instead of wrapping. Two bounded
// values can also be added in 32 bits.
std::int32_t Bounded(std::int64_t v)
{
    return static_cast<std::int32_t>(std::clamp(v, -LAYOUT_LIMIT, LAYOUT_LIMIT));
}

// The fan step on screen: never less than one pixel, so nothing divides by zero at tiny scales.
int FanStep(float scale)
{
    return std::max(1, Scaled(FAN_STEP, scale));
}

// Zero, negative and NaN scales all fail the comparison and become 1, so the result can be divided
// by.
float UsableScale(float scale)
{
    return scale > 0.0f ? scale : 1.0f;
}
} // namespace

void SCALED_RECT::SetSize(int newWidth, int newHeight)
{
    width = newWidth;
    height = newHeight;
    UpdateExtent();
    Recompute();
}

void SCALED_RECT::SetScale(float newScale)
{
    scale = newScale;
    Recompute();
}

// The edges are inclusive: x 10 and width 50 give right 59.
void SCALED_RECT::UpdateExtent()
{
    right = Bounded(std::int64_t(x) + width - 1);
    bottom = Bounded(std::int64_t(y) + height - 1);
}

// The far edges come from the scaled corner and size, not from scaling right and bottom, so
// rounding can't make them disagree with scaledWidth and scaledHeight.
void SCALED_RECT::Recompute()
{
    scaledX = Bounded(Scaled(x, scale));
    scaledY = Bounded(Scaled(y, scale));
    scaledWidth = Bounded(Scaled(width, scale));
    scaledHeight = Bounded(Scaled(height, scale));
    scaledRight = Bounded(std::int64_t(scaledX) + scaledWidth - 1);
    scaledBottom = Bounded(std::int64_t(scaledY) + scaledHeight - 1);
}

// The layout corner is the one kept, and the scaled corner is worked out again from it, so the
// pile may land slightly off the point asked for: at scale 1.5, 10 becomes 6 and then 9.
void SCALED_RECT::MoveToScaled(int sx, int sy)
{
    float s = UsableScale(scale);
    x = Bounded(ScaleTrunc(float(sx) / s));
    y = Bounded(ScaleTrunc(float(sy) / s));
    UpdateExtent();
    Recompute();
}

void SOLITAIRE_OBJECT::MoveTo(int sx, int sy)
{
    location.MoveToScaled(sx, sy);
    dirty = true;
}

void SOLITAIRE_OBJECT::ApplyScale()
{
    location.SetScale(Options.scale);
}

// The size is unscaled and depends on visibleCount, not on the cards held, so it must be worked
// out again when the display settings change.
void SOLITAIRE_OBJECT::RecalcSize()
{
    const std::int64_t v = visibleCount;
    std::int64_t w = CARD_WIDTH, h = CARD_HEIGHT;
    if (onlyTopCardVisible) {
        // one card
    } else if (overlapped) {
        if (grow == GROW_DOWN) {
            h = CARD_HEIGHT + FAN_STEP * (v - 1);
        } else if (grow == GROW_RIGHT) {
            w = CARD_WIDTH + FAN_STEP * (v - 1);
        } else if (IsPyramid()) {
            w = CARD_WIDTH * v + 1;
            // Each row after the first adds half a card: 3 rows are 2 cards high, plus 1 pixel.
            float half = float(Bounded(v) + 1) * 0.5f;
            h = std::int64_t(ScaleTrunc(float(CARD_HEIGHT) * half)) + 1;
        }
    } else {
        if (grow == GROW_DOWN)
            h = CARD_HEIGHT * v;
        else if (grow == GROW_RIGHT)
            w = CARD_WIDTH * v;
        else if (IsPyramid()) {
            w = CARD_WIDTH * v;
            h = CARD_HEIGHT * v;
        }
    }
    location.SetSize(Bounded(w), Bounded(h));
}

// An overlapped pile answers only for the length its present cards take up, not for the whole area
// reserved by RecalcSize.
bool SOLITAIRE_OBJECT::HitTest(int x, int y) const
{
    const int n = Count();
    if (n == 0 || onlyTopCardVisible || !overlapped)
        return location.ContainsScaled(x, y);
    const std::int64_t c = std::min<std::int64_t>(n, visibleCount);
    std::int64_t w = CARD_WIDTH, h = CARD_HEIGHT;
    if (grow == GROW_DOWN)
        h = CARD_HEIGHT + FAN_STEP * (c - 1);
    else if (grow == GROW_RIGHT)
        w = CARD_WIDTH + FAN_STEP * (c - 1);
    else if (IsPyramid()) {
        w = CARD_WIDTH * c;
        h = CARD_HEIGHT + (CARD_HEIGHT * (c - 1)) / 2;
    }
    const float s = Options.scale;
    const SCALED_RECT &r = location;
    return r.scaledX <= x && float(x) < float(r.scaledX) + float(w) * s && r.scaledY <= y &&
           float(y) < float(r.scaledY) + float(h) * s;
}

// A pyramid gives -1 when no card is hit, a fan pulls the point to its nearest card, and a grid
// gives a bare cell number that may lie outside the cards.
int SOLITAIRE_OBJECT::PositionAt(int x, int y) const
{
    const float s = Options.scale;
    const int n = Count();
    const int v = visibleCount;
    const SCALED_RECT &r = location;

    if (IsPyramid()) {
        const bool pointUp = grow == GROW_PYRAMID_POINT_UP;
        const std::int64_t cw = Scaled(CARD_WIDTH, s), ch = Scaled(CARD_HEIGHT, s);
        int result = -1, row = 0, col = 0;
        std::int64_t rowY = r.scaledY, cellX = r.scaledX;
        std::int64_t lastCol = pointUp ? 0 : std::int64_t(v) - 1;
        for (int j = 0; j < n; ++j) {
            if (col == 0) {
                std::int64_t k = pointUp ? std::int64_t(v) - 1 - row : row;
                cellX = r.scaledX + (k * cw) / 2;
            }
            // The loop goes on after a hit because later rows lie on top, so the last match is the
            // card seen. Blank places never match.
            if (!cards[j].Matches(BLANK_CARD) && cellX <= x && x < cellX + cw && rowY <= y && y < rowY + ch)
                result = j;
            if (col >= lastCol) {
                ++row;
                col = 0;
                rowY += ch / 2;
                lastCol += pointUp ? 1 : -1;
            } else {
                ++col;
                cellX += cw;
            }
        }
        return result;
    }

    if (overlapped) {
        const int step = FanStep(s);
        std::int64_t p = grow == GROW_DOWN ? (std::int64_t(y) - r.scaledY) / step : (std::int64_t(x) - r.scaledX) / step;
        // The last card is longer than a step, so points further along it still belong to it.
        if (p >= v)
            p = std::int64_t(v) - 1;
        // Past the squeezed first step, positions skip the cards hidden in it: with 12 cards and 5
        // visible, p 2 becomes 9.
        if (squeezedCount != 0 && p != 0)
            p = std::int64_t(n) - v + p;
        if (p >= n)
            p = std::int64_t(n) - 1;
        if (p < 0)
            p = 0;
        // p counts from the deepest card, so with allCardsAvailable 9 of 12 becomes index 2 from
        // the top. An empty pile gives -1 here, or 0 without that setting.
        return allCardsAvailable ? int(n - p - 1) : int(p);
    }

    const float cellW = float(CARD_WIDTH) * UsableScale(s), cellH = float(CARD_HEIGHT) * UsableScale(s);
    if (grow == GROW_RIGHT)
        return ScaleTrunc(float(x - r.scaledX) / cellW);
    return ScaleTrunc(float(y - r.scaledY) / cellH);
}
