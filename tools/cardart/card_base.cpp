#include "card_base.h"

#include <QPainter>

#include "card_ids.h"
#include "palette.h"

namespace cardart {

QPainterPath CardOutline()
{
    QPainterPath path;
    path.addRoundedRect(QRectF(0.5, 0.5, CardWidth - 1, CardHeight - 1), 3.5, 3.5);
    return path;
}

QImage BlankCard()
{
    QImage card(CardWidth, CardHeight, QImage::Format_RGB32);
    card.fill(CornerColor());
    QPainter p(&card);
    p.setRenderHint(QPainter::Antialiasing);
    // The white reaches under the whole edge so no corner colour shows through inside it.
    QPainterPath fill;
    fill.addRoundedRect(QRectF(0, 0, CardWidth, CardHeight), 4, 4);
    p.fillPath(fill, CardWhite());
    p.end();
    DrawCardEdge(card);
    return card;
}

void DrawCardEdge(QImage &card)
{
    QPainter p(&card);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(CardEdge(), 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(CardOutline());
}

} // namespace cardart
