/*
 * Holds each rank as a path of centre lines in a small box with y running down, and strokes it at
 * the size asked for. The paths are built once and shared; drawing moves a copy into place, so one
 * set serves every size, colour and direction.
 */
#include "rank_glyphs.h"

#include <QPainter>
#include <QPen>
#include <QTransform>

#include <array>

#include "card_ids.h"

namespace cardart {
namespace {

// Digits are drawn in a 5 x 8 box; the glyphs below are all centre lines.
QPainterPath Ace()
{
    QPainterPath p;
    // The top is a short flat from 2.1 to 2.9 rather than a point, which keeps the apex blunt when
    // stroked.
    p.moveTo(0, 8);
    p.lineTo(2.1, 0);
    p.lineTo(2.9, 0);
    p.lineTo(5, 8);
    p.moveTo(1.0, 5.4);
    p.lineTo(4.0, 5.4);
    return p;
}

QPainterPath Two()
{
    QPainterPath p;
    p.moveTo(0.3, 1.6);
    p.cubicTo(0.6, 0.5, 1.5, 0, 2.5, 0);
    p.cubicTo(3.9, 0, 4.8, 0.9, 4.8, 2.2);
    p.cubicTo(4.8, 3.8, 3.2, 4.9, 0.2, 7.9);
    p.lineTo(0.2, 8);
    p.lineTo(5.0, 8);
    return p;
}

QPainterPath Three()
{
    QPainterPath p;
    p.moveTo(0.2, 1.1);
    p.cubicTo(0.8, 0.3, 1.6, 0, 2.5, 0);
    p.cubicTo(3.8, 0, 4.6, 0.8, 4.6, 1.9);
    p.cubicTo(4.6, 3.1, 3.7, 3.8, 2.0, 3.8);
    // Starting a new subpath at the same point leaves the two bowls unjoined, so no mitred corner
    // forms at the waist.
    p.moveTo(2.0, 3.8);
    p.cubicTo(3.9, 3.8, 5.0, 4.6, 5.0, 5.9);
    p.cubicTo(5.0, 7.3, 3.9, 8, 2.5, 8);
    p.cubicTo(1.4, 8, 0.5, 7.6, 0, 6.8);
    return p;
}

QPainterPath Four()
{
    QPainterPath p;
    // One stroke runs up the stem, down the slant and back across, ending at 5.2, a little right
    // of the box.
    p.moveTo(3.8, 8);
    p.lineTo(3.8, 0);
    p.lineTo(0, 5.6);
    p.lineTo(5.2, 5.6);
    return p;
}

QPainterPath Five()
{
    QPainterPath p;
    p.moveTo(4.7, 0);
    p.lineTo(1.0, 0);
    p.lineTo(0.6, 3.7);
    p.cubicTo(1.2, 3.2, 1.9, 3.0, 2.6, 3.0);
    p.cubicTo(4.1, 3.0, 5.0, 4.1, 5.0, 5.5);
    p.cubicTo(5.0, 7.1, 3.9, 8, 2.5, 8);
    p.cubicTo(1.5, 8, 0.6, 7.6, 0, 6.8);
    return p;
}

QPainterPath Six()
{
    QPainterPath p;
    p.moveTo(4.5, 0.6);
    p.cubicTo(3.9, 0.2, 3.3, 0, 2.7, 0);
    p.cubicTo(1.0, 0, 0, 1.8, 0, 4.6);
    p.cubicTo(0, 7.0, 1.0, 8, 2.5, 8);
    p.cubicTo(4.0, 8, 5.0, 7.0, 5.0, 5.5);
    p.cubicTo(5.0, 4.0, 4.0, 3.1, 2.6, 3.1);
    p.cubicTo(1.4, 3.1, 0.4, 3.8, 0, 4.8);
    return p;
}

QPainterPath Seven()
{
    QPainterPath p;
    p.moveTo(0, 0);
    p.lineTo(5, 0);
    p.cubicTo(3.4, 2.2, 2.2, 4.8, 1.9, 8);
    return p;
}

QPainterPath Eight()
{
    QPainterPath p;
    p.addEllipse(QPointF(2.5, 1.95), 2.05, 1.95);
    p.addEllipse(QPointF(2.5, 5.85), 2.5, 2.15);
    return p;
}

QPainterPath Nine()
{
    // Maps (x, y) to (5 - x, 8 - y), so the 6's start at (4.5, 0.6) becomes (0.5, 7.4). Any change
    // to the 6 changes the 9 too.
    QTransform flip(-1, 0, 0, -1, 5, 8); // a 6 turned half a circle
    return flip.map(Six());
}

QPainterPath Ten()
{
    QPainterPath p;
    p.moveTo(0, 1.3);
    p.lineTo(1.0, 0);
    p.lineTo(1.0, 8);
    // The zero spans x 3.1 to 6.9, and that right edge is the width RankGlyphWidth gives for this
    // rank.
    p.addEllipse(QPointF(5.0, 4.0), 1.9, 4.0);
    return p;
}

QPainterPath Jack()
{
    QPainterPath p;
    p.moveTo(1.6, 0);
    p.lineTo(5.0, 0);
    p.moveTo(3.9, 0);
    p.lineTo(3.9, 5.8);
    p.cubicTo(3.9, 7.3, 3.1, 8, 2.0, 8);
    p.cubicTo(1.0, 8, 0.3, 7.4, 0, 6.4);
    return p;
}

QPainterPath Queen()
{
    QPainterPath p;
    p.addEllipse(QPointF(2.5, 4.0), 2.5, 4.0);
    // The tail runs past the box to (5.4, 8.6); the width stays 5, so centring goes by the oval
    // alone.
    p.moveTo(2.9, 5.7);
    p.lineTo(5.4, 8.6);
    return p;
}

QPainterPath King()
{
    QPainterPath p;
    p.moveTo(0.4, 0);
    p.lineTo(0.4, 8);
    p.moveTo(5.0, 0);
    p.lineTo(0.5, 4.9);
    p.moveTo(2.1, 3.2);
    p.lineTo(5.1, 8);
    return p;
}

} // namespace

double RankGlyphWidth(int rank) { return rank == 9 ? 6.9 : 5.0; }

// The rank must be 0 to 12, as the index is not checked. The table is filled on the first call and
// lives until the program ends, so the reference stays valid.
const QPainterPath &RankGlyph(int rank)
{
    static const std::array<QPainterPath, RankCount> glyphs = {Ace(),   Two(),  Three(), Four(), Five(),
                                                               Six(),   Seven(), Eight(), Nine(), Ten(),
                                                               Jack(),  Queen(), King()};
    return glyphs[rank];
}

void DrawRankGlyph(QPainter &p, int rank, const QColor &color, QPointF centre, double unitX, double unitY,
                   double penWidth, bool turned)
{
    // Each QTransform call takes effect before the ones above it, so points are centred on the
    // origin, scaled, turned, then moved. With centre x 6.9 and unitX 1.0, the 10's x range 0 to
    // 6.9 lands on 3.45 to 10.35.
    QTransform t;
    t.translate(centre.x(), centre.y());
    if (turned)
        t.rotate(180);
    t.scale(unitX, unitY);
    t.translate(-RankGlyphWidth(rank) / 2, -GlyphHeight / 2);

    QPen pen(color, penWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    // Keeps sharp corners, such as the top of the 4, from growing long spikes.
    pen.setMiterLimit(2.5);
    p.save();
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    // The path is transformed instead of the painter, so unequal unitX and unitY do not distort
    // the pen's width.
    p.drawPath(t.map(RankGlyph(rank)));
    p.restore();
}

} // namespace cardart
