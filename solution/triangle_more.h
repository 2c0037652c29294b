#pragma once

#include <vector>

#include "numbers/cut_decimal.h"
#include "runtime/regional_settings.h"
#include "solution/math_text.h"

namespace rt {

// What else a student is asked of the triangle that the row `listIndex`
// and its two typed values give, computed exactly: its area, perimeter,
// acute angles and the radii of its inscribed and circumscribed circles
// ("S = a·b/2 = 6", "α ≈ 36,8698976°", "r = (a + b − c)/2 = 1"). Empty
// where the values give no triangle.
std::vector<MathText> MoreAboutTriangle(int listIndex, const CutDecimal& first, const CutDecimal& second,
                                        const RegionalSettings& settings);

}  // namespace rt
