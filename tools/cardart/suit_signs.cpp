#include "suit_signs.h"

#include <QPainter>
#include <QTransform>

#include <array>

#include "palette.h"

namespace cardart {
namespace {

QPainterPath Heart()
{
    QPainterPath p;
    p.moveTo(0, 48);
    p.cubicTo(-16, 28, -50, 8, -50, -20);
    p.cubicTo(-50, -40, -38, -50, -25, -50);
    p.cubicTo(-11, -50, -2, -41, 0, -30);
    p.cubicTo(2, -41, 11, -50, 25, -50);
    p.cubicTo(38, -50, 50, -40, 50, -20);
    p.cubicTo(50, 8, 16, 28, 0, 48);
    p.closeSubpath();
    return p;
}

// A stem flaring from topY down to the sign's foot at the bottom of the box.
QPainterPath Stem(double topY, double halfTop, double halfFoot)
{
    QPainterPath p;
    p.moveTo(-halfTop, topY);
    p.lineTo(halfTop, topY);
    p.quadTo(halfTop + 2, 40, halfFoot, 50);
    p.lineTo(-halfFoot, 50);
    p.quadTo(-halfTop - 2, 40, -halfTop, topY);
    p.closeSubpath();
    return p;
}

QPainterPath Spade()
{
    QPainterPath p;
    p.moveTo(0, -50);
    p.cubicTo(-14, -28, -48, -12, -48, 12);
    p.cubicTo(-48, 28, -36, 36, -24, 36);
    p.cubicTo(-13, 36, -5, 30, 0, 22);
    p.cubicTo(5, 30, 13, 36, 24, 36);
    p.cubicTo(36, 36, 48, 28, 48, 12);
    p.cubicTo(48, -12, 14, -28, 0, -50);
    p.closeSubpath();
    // Joined as outlines, not as overlapping subpaths, so no winding leaves a hole.
    return p.united(Stem(14, 4, 17));
}

QPainterPath Club()
{
    auto circle = [](double x, double y, double r) {
        QPainterPath c;
        c.addEllipse(QPointF(x, y), r, r);
        return c;
    };
    const double r = 23;
    return circle(0, -25, r)
        .united(circle(-25, 10, r))
        .united(circle(25, 10, r))
        .united(circle(0, 4, 14)) // fills the gap where the three lobes meet
        .united(Stem(10, 5, 18));
}

QPainterPath Diamond()
{
    QPainterPath p;
    p.moveTo(0, -50);
    p.quadTo(16, -22, 40, 0);
    p.quadTo(16, 22, 0, 50);
    p.quadTo(-16, 22, -40, 0);
    p.quadTo(-16, -22, 0, -50);
    p.closeSubpath();
    return p;
}

// A crescent opening to the upper right, its horns pointing up and right.
QPainterPath Moon()
{
    QPainterPath outer;
    outer.addEllipse(QPointF(0, 0), 48, 48);
    QPainterPath inner;
    inner.addEllipse(QPointF(30, -17), 37, 37);
    return outer.subtracted(inner);
}

} // namespace

const QPainterPath &SuitSign(Suit suit)
{
    static const std::array<QPainterPath, SuitCount> signs{Spade(), Heart(), Club(), Diamond(), Moon()};
    return signs[suit];
}

void DrawSuitSign(QPainter &p, Suit suit, const QRectF &box, bool turned)
{
    QTransform t;
    t.translate(box.center().x(), box.center().y());
    if (turned)
        t.rotate(180);
    t.scale(box.width() / 100.0, box.height() / 100.0);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(SuitColor(suit));
    p.drawPath(t.map(SuitSign(suit)));
    p.restore();
}

} // namespace cardart
