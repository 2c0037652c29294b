#pragma once

#include <array>
#include <string>
#include <vector>

#include "model/facts.h"
#include "solution/exact_decimal.h"
#include "solution/real_number.h"
#include "solution/surd.h"

namespace rt {

// A given fact's value: to some 40 digits, and exactly where it is a surd.
struct FactValue {
  ExactDecimal value;
  SurdValue exact;
};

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

// One triangle that fits the facts: each quantity to 40 digits, and
// exactly where the facts give it a short exact form (the angles then in
// degrees: 30, 45 or 60).
struct FactTriangle {
  std::array<ExactDecimal, kTriangleQuantityCount> values;
  std::array<SurdValue, kTriangleQuantityCount> exact;
  bool exactAngles = false;
};

struct FactSolution {
  // None where nothing fits, one, or two different triangles.
  std::vector<FactTriangle> triangles;
  // The facts do not tell the legs apart (both stay the same when a and b
  // change places): the triangle with a and b exchanged fits as well, and
  // is the same one mirrored. The triangle given has a ≤ b.
  bool mirrorFits = false;
  // Where nothing fits: why, in one sentence.
  std::string why;
};

// The quantities of the triangle with the legs a and b, exact where its
// six lengths are given exactly (a, b, c, hc, a1, b1).
FactTriangle QuantitiesOf(const Real& a, const Real& b,
                          const std::optional<std::array<SurdValue, kQuantityCount>>& exact);

// The right triangles in which both facts hold.
FactSolution SolveFacts(const Fact& first, const FactValue& firstValue, const Fact& second,
                        const FactValue& secondValue);

}  // namespace rt
