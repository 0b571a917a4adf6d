/*
 * Puts the card pictures on one grid, a row per entry of faceRows and a last row for the backs,
 * then enlarges the finished sheet when scale is above 1.
 */
#include "contact_sheet.h"

#include <QPainter>

#include <algorithm>

#include "card_ids.h"
#include "palette.h"

namespace cardart {

QImage ContactSheet(const std::vector<std::vector<QImage>> &faceRows, const std::vector<QImage> &backs,
                    int scale)
{
    constexpr int gap = 4;
    std::vector<const std::vector<QImage> *> rows;
    for (const auto &row : faceRows)
        rows.push_back(&row);
    rows.push_back(&backs);

    // The longest row sets the width; shorter rows leave background at their right end.
    std::size_t columns = 0;
    for (const auto *row : rows)
        columns = std::max(columns, row->size());
    // One gap leads and one follows each card, so thirteen columns take 4 + 13 * 75 = 979 pixels.
    const int width = gap + int(columns) * (CardWidth + gap);
    const int height = gap + int(rows.size()) * (CardHeight + gap);

    QImage sheet(width, height, QImage::Format_RGB32);
    sheet.fill(CornerColor());
    QPainter p(&sheet);
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < rows[r]->size(); ++c)
            p.drawImage(gap + int(c) * (CardWidth + gap), gap + int(r) * (CardHeight + gap), (*rows[r])[c]);
    p.end();
    if (scale > 1)
        sheet = sheet.scaled(width * scale, height * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    return sheet;
}

} // namespace cardart
