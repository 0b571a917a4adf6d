#include "court_cards.h"

#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include "palette.h"
#include "suit_signs.h"

namespace cardart {
namespace {

// The panel's frame runs through these pixel centres; it is symmetric under the half turn
// about the card's centre (35.5, 48). A slanted line through that centre splits it in two,
// and each part holds the same bust, the lower one turned.
const QRectF PanelFrame(12.5, 9.5, 46, 77);
const QRectF PanelInside = PanelFrame.adjusted(0.5, 0.5, -0.5, -0.5);
constexpr double SplitLeftY = 52, SplitRightY = 44;

const QColor Ink(48, 32, 32);
const QColor Skin(248, 214, 174);
const QColor Gold(238, 186, 40);
const QColor GoldDark(170, 118, 16);
const QColor White(255, 255, 255);
const QColor PanelFill(255, 250, 236);

// The head sits right of the panel's middle, leaving the top-left corner for the suit sign.
constexpr double HX = 37.5, HY = 26.5;

QPen InkPen(double width) { return QPen(Ink, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

// A colour to set against the dress: the suit's own, except that black suits use dark red.
QColor Accent(Suit suit)
{
    return SuitColor(suit) == SuitColor(Spades) ? QColor(150, 20, 30) : SuitColor(suit);
}

// Fills a shape with a thin ink outline (none when inkWidth is 0).
void Fill(QPainter &p, const QPainterPath &path, const QColor &fill, double inkWidth = 0.7)
{
    p.setPen(inkWidth > 0 ? InkPen(inkWidth) : QPen(Qt::NoPen));
    p.setBrush(fill);
    p.drawPath(path);
}

QPainterPath Ellipse(double x, double y, double rx, double ry)
{
    QPainterPath e;
    e.addEllipse(QPointF(x, y), rx, ry);
    return e;
}

// A line drawn in ink with a coloured core, for staffs and stems.
void Staff(QPainter &p, QPointF from, QPointF to, const QColor &color, double width)
{
    p.setPen(QPen(Ink, width + 0.9, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, to);
    p.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, to);
}

// Shoulders and body down past the split line, with a band down the front.
void DrawRobe(QPainter &p, const QColor &robe, const QColor &band)
{
    QPainterPath body;
    body.moveTo(HX - 5, HY + 7);
    body.cubicTo(HX - 12, HY + 7, HX - 18, HY + 9, HX - 19, HY + 15);
    body.lineTo(HX - 19, HY + 40);
    body.lineTo(HX + 19, HY + 40);
    body.lineTo(HX + 19, HY + 15);
    body.cubicTo(HX + 18, HY + 9, HX + 12, HY + 7, HX + 5, HY + 7);
    body.closeSubpath();
    Fill(p, body, robe);
    QPainterPath front;
    front.addRect(QRectF(HX - 2, HY + 8, 4, 32));
    Fill(p, front, band, 0.5);
}

void DrawHead(QPainter &p)
{
    p.setPen(InkPen(0.7));
    p.setBrush(Skin);
    p.drawRect(QRectF(HX - 2.5, HY + 3, 5, 5)); // neck
    p.drawEllipse(QPointF(HX, HY), 5.2, 6.0);
    p.setPen(Qt::NoPen);
    p.setBrush(Ink);
    p.drawEllipse(QPointF(HX - 2.1, HY - 0.6), 0.75, 0.75);
    p.drawEllipse(QPointF(HX + 2.1, HY - 0.6), 0.75, 0.75);
    p.setPen(QPen(QColor(196, 130, 100), 0.7));
    p.drawLine(QPointF(HX, HY), QPointF(HX + 0.6, HY + 1.6));
    p.setPen(QPen(QColor(196, 40, 52), 1.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(HX - 1.3, HY + 3.2), QPointF(HX + 1.3, HY + 3.2));
}

// Where the hand is on the given side (+1 the figure's left, our right; -1 the other).
QPointF Hand(int side) { return QPointF(HX + side * 6.5, HY + 16); }

// The arm of that side bent across the chest, the hand holding whatever was drawn through it.
void DrawArm(QPainter &p, const QColor &robe, int side)
{
    const QPointF hand = Hand(side);
    QPainterPath sleeve;
    sleeve.moveTo(HX + side * 15, HY + 11);
    sleeve.quadTo(HX + side * 15, HY + 18, hand.x() + side * 1.5, hand.y());
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Ink, 5.2, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(sleeve);
    p.setPen(QPen(robe.darker(130), 3.8, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(sleeve);
    Fill(p, Ellipse(hand.x(), hand.y(), 2.1, 1.9), Skin, 0.6);
}

// King: white beard, tall five-pointed gold crown, red robe trimmed with ermine, a sceptre.
void DrawKing(QPainter &p, Suit suit)
{
    const QColor robe(196, 30, 40);
    DrawRobe(p, robe, White);
    p.setPen(Qt::NoPen);
    p.setBrush(Ink);
    for (double y : {HY + 12.0, HY + 17.0, HY + 22.0, HY + 27.0}) // ermine tails on the front band
        p.drawRect(QRectF(HX - 0.5, y, 1, 2));
    QPainterPath chain;
    chain.moveTo(HX - 11, HY + 9);
    chain.quadTo(HX, HY + 19, HX + 11, HY + 9);
    p.setPen(QPen(Gold, 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(chain);

    DrawHead(p);
    QPainterPath beard;
    beard.moveTo(HX - 5.0, HY + 0.5);
    beard.cubicTo(HX - 5.4, HY + 7, HX - 2, HY + 10.5, HX, HY + 11.5);
    beard.cubicTo(HX + 2, HY + 10.5, HX + 5.4, HY + 7, HX + 5.0, HY + 0.5);
    beard.cubicTo(HX + 3.5, HY + 4, HX - 3.5, HY + 4, HX - 5.0, HY + 0.5);
    Fill(p, beard, QColor(234, 234, 240), 0.6);
    p.setPen(QPen(QColor(196, 40, 52), 1.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(HX - 1.2, HY + 3.4), QPointF(HX + 1.2, HY + 3.4));

    const double base = HY - 4.5, top = HY - 15;
    QPainterPath crown;
    crown.moveTo(HX - 6, base);
    crown.lineTo(HX - 7.5, top + 2);
    crown.lineTo(HX - 3.8, top + 5.5);
    crown.lineTo(HX, top);
    crown.lineTo(HX + 3.8, top + 5.5);
    crown.lineTo(HX + 7.5, top + 2);
    crown.lineTo(HX + 6, base);
    crown.closeSubpath();
    Fill(p, crown, Gold);
    p.setPen(QPen(GoldDark, 0.8));
    p.drawLine(QPointF(HX - 6.2, base - 2.2), QPointF(HX + 6.2, base - 2.2));
    Fill(p, Ellipse(HX, base - 4.6, 1.3, 1.5), Accent(suit), 0);
    for (double dx : {-7.5, 0.0, 7.5})
        Fill(p, Ellipse(HX + dx, dx == 0 ? top : top + 2, 1.1, 1.1), White, 0.4);

    const QPointF tip(HX + 15, HY - 9);
    Staff(p, Hand(1) + QPointF(-1.5, 4), tip, Gold, 1.4);
    Fill(p, Ellipse(tip.x(), tip.y() - 1, 2.4, 2.4), Gold, 0.6);
    Fill(p, Ellipse(tip.x(), tip.y() - 1, 1.0, 1.0), Accent(suit), 0);
    DrawArm(p, robe, 1);
}

// Queen: long golden hair, a low coronet of pearl-tipped arches, blue gown, a rose.
void DrawQueen(QPainter &p, Suit suit)
{
    const QColor hairColor(226, 160, 48);
    QPainterPath hair;
    hair.moveTo(HX - 5.5, HY - 3);
    hair.cubicTo(HX - 10, HY + 3, HX - 9, HY + 9, HX - 10, HY + 13);
    hair.lineTo(HX + 10, HY + 13);
    hair.cubicTo(HX + 9, HY + 9, HX + 10, HY + 3, HX + 5.5, HY - 3);
    hair.closeSubpath();
    Fill(p, hair, hairColor, 0.6);

    const QColor robe(40, 86, 186);
    DrawRobe(p, robe, Accent(suit));
    QPainterPath lace;
    lace.moveTo(HX - 9, HY + 9);
    lace.lineTo(HX, HY + 17);
    lace.lineTo(HX + 9, HY + 9);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Ink, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(lace);
    p.setPen(QPen(White, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(lace);

    DrawHead(p);
    QPainterPath fringe;
    fringe.moveTo(HX - 5.3, HY);
    fringe.cubicTo(HX - 5, HY - 6.5, HX + 5, HY - 6.5, HX + 5.3, HY);
    fringe.cubicTo(HX + 3, HY - 3, HX - 3, HY - 3, HX - 5.3, HY);
    Fill(p, fringe, hairColor, 0.5);

    const double base = HY - 4.8;
    QPainterPath coronet;
    coronet.moveTo(HX - 5.5, base);
    coronet.lineTo(HX - 5.5, base - 2.5);
    coronet.quadTo(HX - 3.7, base - 6.5, HX - 1.8, base - 3);
    coronet.quadTo(HX, base - 8, HX + 1.8, base - 3);
    coronet.quadTo(HX + 3.7, base - 6.5, HX + 5.5, base - 2.5);
    coronet.lineTo(HX + 5.5, base);
    coronet.closeSubpath();
    Fill(p, coronet, Gold, 0.6);
    for (double dx : {-3.7, 0.0, 3.7})
        Fill(p, Ellipse(HX + dx, dx == 0 ? base - 7.8 : base - 6.1, 1.0, 1.0), White, 0.4);
    Fill(p, Ellipse(HX, base - 1.6, 0.9, 0.9), Accent(suit), 0);

    const QPointF rose(HX + 13, HY - 3);
    p.setPen(QPen(QColor(40, 130, 56), 1.1));
    p.drawLine(Hand(1) + QPointF(-1, 3), rose);
    QPainterPath leaf;
    leaf.moveTo(rose + QPointF(-1.5, 7));
    leaf.quadTo(rose + QPointF(3, 5), rose + QPointF(4, 8));
    leaf.quadTo(rose + QPointF(1, 9.5), rose + QPointF(-1.5, 7));
    Fill(p, leaf, QColor(56, 150, 70), 0.4);
    Fill(p, Ellipse(rose.x(), rose.y(), 2.8, 2.6), QColor(214, 32, 60), 0.5);
    Fill(p, Ellipse(rose.x(), rose.y() - 0.3, 1.1, 1.0), QColor(250, 130, 150), 0);
    DrawArm(p, robe, 1);
}

// Jack: brown hair, a red beret with a white plume, green tunic with gold buttons, a halberd.
void DrawJack(QPainter &p, Suit suit)
{
    const QColor robe(36, 136, 62);
    DrawRobe(p, robe, Gold);
    QPainterPath collar;
    collar.moveTo(HX - 8, HY + 8);
    collar.quadTo(HX, HY + 13, HX + 8, HY + 8);
    collar.lineTo(HX + 8, HY + 10.5);
    collar.quadTo(HX, HY + 15.5, HX - 8, HY + 10.5);
    collar.closeSubpath();
    Fill(p, collar, Accent(suit), 0.6);
    for (double y : {HY + 20.0, HY + 24.0})
        Fill(p, Ellipse(HX, y, 1.0, 1.0), Accent(suit), 0.3);

    const QColor hairColor(120, 70, 34);
    Fill(p, Ellipse(HX - 4.6, HY + 0.5, 2.0, 3.6), hairColor, 0.5);
    Fill(p, Ellipse(HX + 4.6, HY + 0.5, 2.0, 3.6), hairColor, 0.5);
    DrawHead(p);

    QPainterPath plume;
    plume.moveTo(HX + 3, HY - 7);
    plume.cubicTo(HX + 8, HY - 14, HX + 14, HY - 16, HX + 18, HY - 14);
    plume.cubicTo(HX + 13, HY - 12.5, HX + 9, HY - 9, HX + 5, HY - 5);
    plume.closeSubpath();
    Fill(p, plume, QColor(252, 248, 236), 0.5);
    QPainterPath beret;
    beret.moveTo(HX - 7, HY - 3.5);
    beret.cubicTo(HX - 8.5, HY - 11, HX + 5, HY - 13, HX + 9, HY - 6.5);
    beret.cubicTo(HX + 7, HY - 4.5, HX + 3, HY - 3.8, HX - 7, HY - 3.5);
    beret.closeSubpath();
    Fill(p, beret, QColor(204, 32, 44), 0.6);
    p.setPen(QPen(Gold, 1.0));
    p.drawLine(QPointF(HX - 6.5, HY - 4.3), QPointF(HX + 6.5, HY - 4.8));

    // The halberd rises on the far side from the plume, below the corner's suit sign.
    const QPointF top(HX - 14, HY - 2);
    Staff(p, Hand(-1) + QPointF(1.5, 4), top, QColor(150, 96, 44), 1.1);
    QPainterPath blade;
    blade.moveTo(top + QPointF(0, -3));
    blade.lineTo(top + QPointF(1.0, 1.5));
    blade.lineTo(top + QPointF(-4.0, 5.5));
    blade.quadTo(top + QPointF(-3.5, 1.5), top + QPointF(-1.0, 0.5));
    blade.closeSubpath();
    Fill(p, blade, QColor(206, 212, 222), 0.5);
    DrawArm(p, robe, -1);
}

void DrawBust(QPainter &p, Suit suit, int rank)
{
    switch (rank) {
    case RankKing:
        DrawKing(p, suit);
        break;
    case RankQueen:
        DrawQueen(p, suit);
        break;
    default:
        DrawJack(p, suit);
        break;
    }
    DrawSuitSign(p, suit, QRectF(15, 12, 8, 9));
}

} // namespace

void DrawCourt(QPainter &p, Suit suit, int rank)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(PanelFill);
    p.drawRect(PanelFrame);

    QPainterPath upper;
    upper.addPolygon(QPolygonF({PanelInside.topLeft(), PanelInside.topRight(),
                                QPointF(PanelInside.right(), SplitRightY), QPointF(PanelInside.left(), SplitLeftY)}));
    upper.closeSubpath();
    for (int half = 0; half < 2; ++half) {
        p.save();
        if (half == 1) { // the half turn about the card's centre
            p.translate(CardWidth, CardHeight);
            p.rotate(180);
        }
        p.setClipPath(upper);
        DrawBust(p, suit, rank);
        p.restore();
    }

    const QLineF split(QPointF(PanelInside.left(), SplitLeftY), QPointF(PanelInside.right(), SplitRightY));
    p.setPen(QPen(PanelFill, 2.2));
    p.drawLine(split);
    p.setPen(QPen(Ink, 0.8));
    p.drawLine(split);
    p.setPen(QPen(SuitColor(suit), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(PanelFrame);
    p.restore();
}

} // namespace cardart
