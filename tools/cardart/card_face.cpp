#include "card_face.h"

#include <QPainter>

#include <vector>

#include "card_base.h"
#include "court_cards.h"
#include "palette.h"
#include "rank_glyphs.h"
#include "suit_signs.h"

namespace cardart {
namespace {

// Pip columns and rows, in pixels. A pip is 11 wide, so the columns sit on pixel centres;
// it is 12 tall, so the rows sit on pixel edges. Rows come in pairs mirrored about the
// card's middle (y 48), which is where a lone centre pip sits.
constexpr double ColLeft = 22.5, ColCentre = 35.5, ColRight = 48.5;
constexpr double PipWidth = 11, PipHeight = 12;
constexpr double RowTop = 17, RowBottom = 79, RowMiddle = 48;
constexpr double RowUpperThird = 38, RowLowerThird = 58;  // four rows: 9 and 10
constexpr double RowUpperQuarter = 32.5, RowLowerQuarter = 63.5; // the 7's and 8's extra pips
constexpr double RowUpperSixth = 27, RowLowerSixth = 69;  // the 10's centre pips

struct Pip {
    double x, y;
};

std::vector<Pip> PipLayout(int rank)
{
    const std::vector<Pip> corners = {{ColLeft, RowTop}, {ColRight, RowTop}, {ColLeft, RowBottom},
                                      {ColRight, RowBottom}};
    std::vector<Pip> pips;
    auto add = [&pips](std::initializer_list<Pip> more) { pips.insert(pips.end(), more); };
    switch (rank + 1) {
    case 2:
        add({{ColCentre, RowTop}, {ColCentre, RowBottom}});
        break;
    case 3:
        add({{ColCentre, RowTop}, {ColCentre, RowMiddle}, {ColCentre, RowBottom}});
        break;
    case 4:
        pips = corners;
        break;
    case 5:
        pips = corners;
        add({{ColCentre, RowMiddle}});
        break;
    case 6:
    case 7:
    case 8:
        pips = corners;
        add({{ColLeft, RowMiddle}, {ColRight, RowMiddle}});
        if (rank + 1 >= 7)
            add({{ColCentre, RowUpperQuarter}});
        if (rank + 1 == 8)
            add({{ColCentre, RowLowerQuarter}});
        break;
    case 9:
    case 10:
        pips = corners;
        add({{ColLeft, RowUpperThird}, {ColRight, RowUpperThird}, {ColLeft, RowLowerThird},
             {ColRight, RowLowerThird}});
        if (rank + 1 == 9)
            add({{ColCentre, RowMiddle}});
        else
            add({{ColCentre, RowUpperSixth}, {ColCentre, RowLowerSixth}});
        break;
    default:
        break;
    }
    return pips;
}

void DrawPips(QPainter &p, Suit suit, int rank)
{
    if (rank == 0) { // the Ace: one large pip in the middle
        const double w = 31, h = 34;
        DrawSuitSign(p, suit, QRectF(ColCentre - w / 2, RowMiddle - h / 2, w, h));
        return;
    }
    for (const Pip &pip : PipLayout(rank)) {
        // Pips below the middle are turned, as on a printed card.
        const bool turned = pip.y > RowMiddle;
        DrawSuitSign(p, suit, QRectF(pip.x - PipWidth / 2, pip.y - PipHeight / 2, PipWidth, PipHeight),
                     turned);
    }
}

// The rank and a small suit sign in the top-left corner; turned == the bottom-right copy.
void DrawIndex(QPainter &p, Suit suit, int rank, bool turned)
{
    p.save();
    if (turned) { // half a turn about the card's centre maps pixel (x, y) to (70 - x, 95 - y)
        p.translate(CardWidth, CardHeight);
        p.rotate(180);
    }
    // The "10" is two figures in the room of one, so its strokes are a little thinner.
    const bool ten = rank == 9;
    DrawRankGlyph(p, rank, SuitColor(suit), QPointF(ten ? 6.9 : 6.5, 9.5), ten ? 1.0 : 1.1, 1.15,
                  ten ? 1.45 : 1.65);
    DrawSuitSign(p, suit, QRectF(2.5, 17, 8, 9));
    p.restore();
}

} // namespace

QImage DrawFace(Suit suit, int rank)
{
    QImage card = BlankCard();
    QPainter p(&card);
    p.setRenderHint(QPainter::Antialiasing);
    if (rank >= RankJack)
        DrawCourt(p, suit, rank);
    else
        DrawPips(p, suit, rank);
    DrawIndex(p, suit, rank, false);
    DrawIndex(p, suit, rank, true);
    return card;
}

} // namespace cardart
