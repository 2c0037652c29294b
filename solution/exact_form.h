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

// The formulas of the relations in surd arithmetic, on lengths that are
// surds (EvaluateFormula's algebra).
struct SurdArithmetic {
  const std::array<SurdValue, kQuantityCount>& lengths;

  SurdValue Length(Quantity q) const { return lengths[static_cast<std::size_t>(q)]; }
  static SurdValue Number(int n) { return Surd::Of(n); }
  static SurdValue Add(const SurdValue& x, const SurdValue& y) { return surd::Add(x, y); }
  static SurdValue Negate(const SurdValue& x) { return surd::Negate(x); }
  static SurdValue Sub(const SurdValue& x, const SurdValue& y) { return surd::Sub(x, y); }
  static SurdValue Mul(const SurdValue& x, const SurdValue& y) { return surd::Mul(x, y); }
  static SurdValue Div(const SurdValue& x, const SurdValue& y) { return surd::Div(x, y); }
  static SurdValue Sqrt(const SurdValue& x) { return surd::Sqrt(x); }
  static SurdValue SingleSquare(const SurdValue& x) { return surd::Mul(x, x); }
};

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
