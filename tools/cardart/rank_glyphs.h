#pragma once
// The rank letters and numbers (A, 2-10, J, Q, K) as stroked centre lines, so the corner
// indices need no installed font and look the same on every machine.

#include <QColor>
#include <QPainterPath>
#include <QPointF>

class QPainter;

namespace cardart {

// Glyph units: every glyph's centre line lies in a box GlyphHeight units tall starting at the
// origin; its width is RankGlyphWidth (the "10" is wider than the rest).
constexpr double GlyphHeight = 8.0;
double RankGlyphWidth(int rank);
const QPainterPath &RankGlyph(int rank);

// Strokes the glyph with its centre-line box centred on centre, one glyph unit being unitX
// pixels across and unitY pixels down, with a pen of penWidth pixels; upside down when turned
// is set.
void DrawRankGlyph(QPainter &p, int rank, const QColor &color, QPointF centre, double unitX, double unitY,
                   double penWidth, bool turned = false);

} // namespace cardart
