#pragma once
// The card backs, in the order the back library lists them. The second one is the back a
// player sees before choosing another, so it is the classic of the set.

#include <QImage>

namespace cardart {

int BackCount();
// index 0 .. BackCount() - 1; the back's resource id is index + 1.
QImage DrawBack(int index);

} // namespace cardart
