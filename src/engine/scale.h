#pragma once
// Layout units to screen pixels: every product with the scale is a float product truncated
// toward zero, here and nowhere else. Values beyond the int range are held at its ends.

#include <climits>
#include <cmath>

inline int ScaleTrunc(float value)
{
    if (!(value > float(INT_MIN)))
        return value != value ? 0 : INT_MIN; // NaN gives 0
    if (value >= float(INT_MAX))
        return INT_MAX;
    return static_cast<int>(value);
}

inline int Scaled(int units, float scale)
{
    return ScaleTrunc(float(units) * scale);
}
