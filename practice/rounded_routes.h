#pragma once

#include <array>

#include "model/quantity.h"
#include "practice/mistakes.h"

namespace rt {

// Whether a decimal answer (`decimals` ≥ 1) follows from the two given
// lengths by some route of the relations of the right triangle, with some
// of the lengths that the route passes through rounded to the answer's
// decimals first, as a student writes them down. Any route counts, not only
// the program's: b = √(c² − a²) or b = √(b₁·c), c = b²/b₁ with b₁ rounded.
bool FollowsFromRoundingOnAnyRoute(const std::array<bool, kQuantityCount>& given,
                                   const TriangleLengths& lengths, Quantity sought, const CutDecimal& typed,
                                   int decimals);

}  // namespace rt
