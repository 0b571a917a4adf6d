/*
 * Paints the card backs, each by a function of its own that is picked by index from the Designs
 * table. DrawBack prepares a blank card, sets smoothing and the clip, lets the chosen design
 * paint, and adds the card's edge last. The designs keep no state between calls; they share the
 * Area and Centre geometry and the Lattice and InnerFrame helpers. Since the clip trims them, they
 * may run loops past the border without exact end points.
 */
#include "card_backs.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <iterator>
#include <numbers>
#include <random>

#include "card_base.h"
#include "card_ids.h"

namespace cardart {
namespace {

// Every design fills the area inside a white margin; it may draw anywhere, the area is clipped.
const QRectF Area(4, 4, CardWidth - 8, CardHeight - 8);
// Also the centre of Area, because the margin is the same on all four sides.
const QPointF Centre(CardWidth / 2.0, CardHeight / 2.0);

using Design = void (*)(QPainter &);

// Two families of diagonal lines, step apart along a row, crossing at the card's centre, so
// the pattern is the same under a half turn. They cross at Centre + (step / 2) * (i, j) for
// every i + j even.
void Lattice(QPainter &p, double step, const QColor &line, double width)
{
    p.setPen(QPen(line, width));
    // Each line runs a full card height up and down from the centre row at 45 degrees. At a step
    // of 5 the lines reach 200 px to either side, far enough to fill the corners too.
    for (int k = -40; k <= 40; ++k) {
        const double x = Centre.x() + k * step;
        p.drawLine(QPointF(x - CardHeight, Centre.y() - CardHeight), QPointF(x + CardHeight, Centre.y() + CardHeight));
        p.drawLine(QPointF(x - CardHeight, Centre.y() + CardHeight), QPointF(x + CardHeight, Centre.y() - CardHeight));
    }
}

// Leaves its pen and an empty brush set on the painter, so the designs call it last. Without
// NoBrush the rectangle would be filled and hide the pattern.
void InnerFrame(QPainter &p, double inset, const QColor &color, double width)
{
    p.setPen(QPen(color, width));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(Area.adjusted(inset, inset, -inset, -inset), 1.5, 1.5);
}

// 1: blue lattice with light knots where the lines cross
void BlueLattice(QPainter &p)
{
    p.fillRect(Area, QColor(24, 52, 140));
    const double step = 8;
    Lattice(p, step, QColor(92, 130, 222), 1.3);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(214, 226, 255));
    for (int i = -10; i <= 10; ++i)
        for (int j = -14; j <= 14; ++j)
            if ((i + j) % 2 == 0) {
                // Half a step is 4 px, so i = 1, j = 1 lies 4 px right and 4 px down from the
                // centre, just where two lines cross. An odd sum would fall between crossings.
                const QPointF c = Centre + QPointF(i, j) * (step / 2);
                QPainterPath knot;
                knot.moveTo(c + QPointF(0, -1.6));
                knot.lineTo(c + QPointF(1.6, 0));
                knot.lineTo(c + QPointF(0, 1.6));
                knot.lineTo(c + QPointF(-1.6, 0));
                knot.closeSubpath();
                p.drawPath(knot);
            }
    InnerFrame(p, 2, QColor(214, 226, 255), 1);
}

// 2: the classic: deep red diamonds inside a gold double frame, a medallion in the middle
void ClassicRed(QPainter &p)
{
    p.fillRect(Area, QColor(150, 16, 28));
    // fine diamond lattice
    Lattice(p, 5, QColor(196, 56, 64), 0.9);
    // the medallion
    QRadialGradient glow(Centre, 16);
    // The gradient ends at 16 while the ellipse reaches 19 up and down; beyond its radius the last
    // colour simply continues.
    glow.setColorAt(0, QColor(250, 232, 180));
    glow.setColorAt(1, QColor(226, 184, 96));
    p.setPen(QPen(QColor(120, 10, 20), 1));
    p.setBrush(glow);
    p.drawEllipse(Centre, 14, 19);
    p.setPen(QPen(QColor(226, 184, 96), 1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(Centre, 16.5, 21.5);
    // a rosette of eight petals
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 8; ++i) {
        // Saved and restored for each petal, or the translation, rotation and scale would pile up
        // from one to the next.
        p.save();
        p.translate(Centre);
        p.rotate(i * 45);
        QPainterPath petal;
        petal.moveTo(0, 0);
        petal.cubicTo(-4, -5, -3, -10, 0, -13);
        petal.cubicTo(3, -10, 4, -5, 0, 0);
        p.setBrush(i % 2 ? QColor(190, 40, 48) : QColor(150, 16, 28));
        // Applied after the rotation, so it stretches a petal along its own length. Petals 0 and
        // 4, pointing up and down, grow from 13 to 16.25 and still fit the medallion's 19.
        p.scale(1, i % 4 == 0 ? 1.25 : 1.0);
        p.drawPath(petal);
        p.restore();
    }
    p.setBrush(QColor(236, 196, 100));
    p.drawEllipse(Centre, 2.5, 2.5);
    // corner ornaments
    p.setBrush(QColor(226, 184, 96));
    // The diamonds reach 3.5 px from their centres, so an inset of 7.5 puts their outer tips 4 px
    // in, on the line of the second frame.
    for (double x : {Area.left() + 7.5, Area.right() - 7.5})
        for (double y : {Area.top() + 7.5, Area.bottom() - 7.5}) {
            QPainterPath d;
            d.moveTo(x, y - 3.5);
            d.lineTo(x + 3.5, y);
            d.lineTo(x, y + 3.5);
            d.lineTo(x - 3.5, y);
            d.closeSubpath();
            p.drawPath(d);
        }
    InnerFrame(p, 2, QColor(226, 184, 96), 1);
    InnerFrame(p, 4, QColor(226, 184, 96), 0.7);
}

// 3: green gingham
void GreenChecks(QPainter &p)
{
    p.fillRect(Area, QColor(236, 246, 236));
    // Half transparent, so the squares where a column and a row overlap come out darker, which
    // gives the third tone of the cloth.
    const QColor band(24, 128, 72, 120);
    for (double x = Area.left(); x < Area.right(); x += 8)
        p.fillRect(QRectF(x, Area.top(), 4, Area.height()), band);
    for (double y = Area.top(); y < Area.bottom(); y += 8)
        p.fillRect(QRectF(Area.left(), y, Area.width(), 4), band);
    InnerFrame(p, 0.5, QColor(24, 110, 60), 1);
}

// 4: concentric diamonds in teal and gold
void Geometric(QPainter &p)
{
    p.fillRect(Area, QColor(14, 96, 108));
    const QColor shades[2] = {QColor(14, 96, 108), QColor(46, 150, 160)};
    int i = 0;
    // Goes from large to small, since each filled diamond covers the middle of the one before. The
    // radii run 70, 65 and so on down to 5.
    for (double r = 70; r > 2; r -= 5, ++i) {
        QPainterPath d;
        d.moveTo(Centre.x(), Centre.y() - r * 1.35);
        d.lineTo(Centre.x() + r, Centre.y());
        d.lineTo(Centre.x(), Centre.y() + r * 1.35);
        d.lineTo(Centre.x() - r, Centre.y());
        d.closeSubpath();
        p.setPen(QPen(QColor(232, 196, 96), i % 3 == 0 ? 1.0 : 0.0));
        // A pen of width 0 still draws a hairline in Qt, so the diamonds without an outline need
        // NoPen. Gold remains at radii 70, 55, 40, 25 and 10.
        if (i % 3 != 0)
            p.setPen(Qt::NoPen);
        p.setBrush(shades[i % 2]);
        p.drawPath(d);
    }
    InnerFrame(p, 1.5, QColor(232, 196, 96), 1);
}

// 5: a starry night sky with a crescent moon
void StarryNight(QPainter &p)
{
    QLinearGradient sky(Area.topLeft(), Area.bottomLeft());
    sky.setColorAt(0, QColor(8, 12, 40));
    sky.setColorAt(1, QColor(30, 44, 100));
    p.fillRect(Area, sky);
    std::minstd_rand stars(1764); // fixed, so every build draws the same sky
    p.setPen(Qt::NoPen);
    // Each star uses three draws in the order x, y, level. Adding or reordering a draw changes all
    // the stars after it. Plain remainders are used because the standard fixes this generator's
    // sequence but not the results of its distributions.
    for (int i = 0; i < 48; ++i) {
        // inside the frame: 3 px in from every side of the area
        const double x = Area.left() + 3 + double(stars() % 570) / 10.0;
        // The centres fall between 7 and 63.9 across and between 7 and 88.9 down.
        const double y = Area.top() + 3 + double(stars() % 820) / 10.0;
        // Levels 0, 1 and 2 give opacities of 110, 180 and 250 and radii of 0.45, 0.65 and 0.85,
        // so brighter stars are also larger.
        const int level = int(stars() % 3);
        p.setBrush(QColor(255, 255, 230, 110 + level * 70));
        p.drawEllipse(QPointF(x, y), 0.45 + level * 0.2, 0.45 + level * 0.2);
    }
    // a few bright four-pointed stars
    p.setBrush(QColor(255, 250, 220));
    for (QPointF c : {QPointF(18, 24), QPointF(50, 62), QPointF(22, 76), QPointF(40, 40)}) {
        QPainterPath s;
        // Each side curves toward the star's centre, its control point, which makes the sides
        // hollow and the four tips sharp.
        s.moveTo(c.x(), c.y() - 4);
        s.quadTo(c.x(), c.y(), c.x() + 4, c.y());
        s.quadTo(c.x(), c.y(), c.x(), c.y() + 4);
        s.quadTo(c.x(), c.y(), c.x() - 4, c.y());
        s.quadTo(c.x(), c.y(), c.x(), c.y() - 4);
        p.drawPath(s);
    }
    QPainterPath moon;
    moon.addEllipse(QPointF(48, 22), 9, 9);
    QPainterPath bite;
    // Shifted 4 px right and 3 px up from the moon, so cutting it out leaves a crescent that is
    // thickest at the lower left.
    bite.addEllipse(QPointF(52, 19), 8, 8);
    p.setBrush(QColor(250, 232, 150));
    p.drawPath(moon.subtracted(bite));
    InnerFrame(p, 1.5, QColor(200, 190, 140), 0.8);
}

// 6: tartan: red ground, green and navy bands, thin yellow lines
void Plaid(QPainter &p)
{
    p.fillRect(Area, QColor(168, 24, 32));
    auto bands = [&p](bool vertical, double start, double step, double width, const QColor &c) {
        // The bound of 100 has to lie beyond the card's longer side, or the bands would stop
        // short; the excess is clipped.
        for (double v = start; v < 100; v += step) {
            const QRectF r = vertical ? QRectF(v, 0, width, CardHeight) : QRectF(0, v, CardWidth, width);
            p.fillRect(r, c);
        }
    };
    // The translucent bands mix where the two directions cross. Within each 16 px repeat, green
    // covers 2 to 8, navy 11 to 13 and yellow 14 to 15.
    for (bool vertical : {true, false}) {
        bands(vertical, 2, 16, 6, QColor(20, 70, 40, 150));
        bands(vertical, 11, 16, 2, QColor(16, 24, 72, 150));
        bands(vertical, 14, 16, 1, QColor(240, 200, 60, 170));
    }
    InnerFrame(p, 0.5, QColor(90, 10, 16), 1);
}

// 7: violet fish scales
void Scales(QPainter &p)
{
    p.fillRect(Area, QColor(70, 30, 120));
    const double r = 6;
    int row = 0;
    // Rows are 5.4 px apart but the circles are 12 px high, so each row covers the lower part of
    // the one above and leaves its upper arcs showing. Starting a radius outside avoids gaps at
    // the border.
    for (double y = Area.top() - r; y < Area.bottom() + r; y += r * 0.9, ++row) {
        // Half the 12 px spacing, so odd rows sit between the circles of their neighbours.
        const double shift = (row % 2) ? r : 0;
        for (double x = Area.left() - r + shift; x < Area.right() + r; x += 2 * r) {
            QRadialGradient g(QPointF(x, y + r * 0.4), r * 1.4);
            g.setColorAt(0, QColor(186, 140, 230));
            g.setColorAt(1, QColor(96, 48, 156));
            p.setPen(QPen(QColor(40, 14, 80), 0.8));
            p.setBrush(g);
            p.drawEllipse(QPointF(x, y + r), r, r);
        }
    }
    InnerFrame(p, 0.5, QColor(40, 14, 80), 1);
}

// 8: amber sunburst with a bright centre
void Sunburst(QPainter &p)
{
    p.fillRect(Area, QColor(214, 110, 20));
    p.setPen(Qt::NoPen);
    const int rays = 24;
    // Steps by two, giving 12 rays of 15 degrees with equal gaps of ground colour; i = 2 spans 30
    // to 45 degrees.
    for (int i = 0; i < rays; i += 2) {
        const double a0 = i * 2 * std::numbers::pi / rays, a1 = (i + 1) * 2 * std::numbers::pi / rays;
        QPainterPath ray;
        ray.moveTo(Centre);
        ray.lineTo(Centre + QPointF(std::cos(a0), std::sin(a0)) * 80);
        ray.lineTo(Centre + QPointF(std::cos(a1), std::sin(a1)) * 80);
        ray.closeSubpath();
        p.setBrush(QColor(240, 156, 40));
        p.drawPath(ray);
    }
    QRadialGradient sun(Centre, 13);
    sun.setColorAt(0, QColor(255, 244, 180));
    sun.setColorAt(0.7, QColor(255, 210, 80));
    // The same yellow at zero opacity, so the disc fades out from radius 9.1 to 13 without a hard
    // rim.
    sun.setColorAt(1, QColor(255, 210, 80, 0));
    p.setBrush(sun);
    p.drawEllipse(Centre, 13, 13);
    InnerFrame(p, 1.5, QColor(255, 236, 170), 1);
}

// The position here is the index DrawBack takes, one less than the number above each design.
// Inserting in the middle would renumber the backs after it.
const Design Designs[] = {BlueLattice, ClassicRed, GreenChecks, Geometric, StarryNight, Plaid, Scales, Sunburst};

} // namespace

int BackCount() { return int(std::size(Designs)); }

// Takes 0 to BackCount() - 1 and returns a null image for anything else.
QImage DrawBack(int index)
{
    if (index < 0 || index >= BackCount())
        return {};
    QImage card = BlankCard();
    {
        // The inner block ends this painter before DrawCardEdge receives the image, as Qt allows
        // only one active painter on an image at a time.
        QPainter p(&card);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath area;
        area.addRoundedRect(Area, 2, 2);
        p.setClipPath(area);
        Designs[index](p);
    }
    DrawCardEdge(card);
    return card;
}

} // namespace cardart
