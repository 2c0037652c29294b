#pragma once

#include <array>
#include <string_view>

#include "model/quantity.h"
#include "numbers/cut_decimal.h"
#include "numbers/surd.h"

namespace rt {

// The quantities that a triangle is told by, in the order they are printed.
enum class TriangleQuantity {
  A,
  B,
  C,
  Hc,
  A1,
  B1,
  Area,
  Perimeter,
  Alpha,
  Beta,
  SinAlpha,
  CosAlpha,
  TanAlpha,
  SinBeta,
  CosBeta,
  TanBeta,
  Inradius,
  Circumradius,
  Median,
};
inline constexpr int kTriangleQuantityCount = 19;

// The name of each, as the tool prints it.
inline constexpr std::array<std::string_view, kTriangleQuantityCount> kTriangleQuantityNames = {
    "a",          "b",          "c",         "hc",        "a1",        "b1",       "S", "P", "alpha", "beta",
    "sin(alpha)", "cos(alpha)", "tg(alpha)", "sin(beta)", "cos(beta)", "tg(beta)", "r", "R", "mc"};

// A triangle's quantities: each to 40 digits, and exactly where its
// lengths give it a short exact form (the angles then in degrees: 30, 45
// or 60).
struct TriangleQuantities {
  std::array<CutDecimal, kTriangleQuantityCount> values;
  std::array<SurdValue, kTriangleQuantityCount> exact;
  bool exactAngles = false;
};

// The quantities of the triangle with these six lengths (a, b, c, hc, a1,
// b1, each to 40 digits), exact where the lengths they come from are given
// exactly too.
TriangleQuantities QuantitiesOf(const std::array<CutDecimal, kQuantityCount>& lengths,
                                const std::array<SurdValue, kQuantityCount>& exact);

// arctan x in degrees, for x > 0, to some 35 significant digits.
CutDecimal DegreesOfTangent(const CutDecimal& x);

}  // namespace rt
