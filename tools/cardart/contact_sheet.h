#pragma once
// One picture of the whole deck for a person to look over: a row per suit, the backs below.

#include <QImage>
#include <vector>

namespace cardart {

// faceRows: one row of thirteen faces per suit; backs: the last row. scale > 1 enlarges the
// sheet pixel for pixel (for a close look at the drawing).
QImage ContactSheet(const std::vector<std::vector<QImage>> &faceRows, const std::vector<QImage> &backs,
                    int scale);

} // namespace cardart
