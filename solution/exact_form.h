#pragma once

#include <array>
#include <optional>
#include <string>

#include "model/quantity.h"
#include "numbers/cut_decimal.h"
#include "numbers/surd.h"
#include "numbers/surd_text.h"
#include "runtime/regional_settings.h"

namespace rt {

// The school's exact form of the six lengths of the triangle that the row
// `listIndex` and the two given values describe, computed from the row's
// own formulas with no rounding at all: a rational ("2,4", "144/13"), or one
// or two terms, each a rational times √n with n square-free, the
// denominator rationalised and in lowest terms ("5√2", "2√5/5",
// "(√61 − 3)/2"). Empty where there is no such form within
// kMaxExactFormLength characters, and for all six where the values give no
// triangle (or a segment).
std::array<std::string, kQuantityCount> ExactForms(int listIndex, const CutDecimal& first,
                                                   const CutDecimal& second,
                                                   const RegionalSettings& settings);

// The six lengths of the row's triangle as surds, from the row's own
// formulas with no rounding at all: each none where it leaves the
// arithmetic. All none where the givens are not exact.
std::array<SurdValue, kQuantityCount> SurdLengths(int listIndex, const CutDecimal& first,
                                                  const CutDecimal& second);

// The same from two givens that are surds themselves (2 + √3), for a
// caller that knows already that they describe a triangle.
std::array<SurdValue, kQuantityCount> SurdLengthsOfSurds(int listIndex, const Surd& first,
                                                         const Surd& second);

// The same forms of lengths already computed as surds (SurdLengths), for a
// caller that needs both.
std::array<std::string, kQuantityCount> ExactFormsOfSurds(const std::array<SurdValue, kQuantityCount>& values,
                                                          const RegionalSettings& settings);

}  // namespace rt
