#pragma once

#include <array>
#include <string>
#include <vector>

#include "model/facts.h"
#include "numbers/cut_decimal.h"
#include "numbers/surd.h"
#include "solution/triangle_quantities.h"

namespace rt {

// A given fact's value: to some 40 digits, and exactly where it is a surd.
struct FactValue {
  CutDecimal value;
  SurdValue exact;
};

struct FactSolution {
  // None where nothing fits, one, or two different triangles.
  std::vector<TriangleQuantities> triangles;
  // The facts do not tell the legs apart (both stay the same when a and b
  // change places): the triangle with a and b exchanged fits as well, and
  // is the same one mirrored. The triangle given has a ≤ b.
  bool mirrorFits = false;
  // Where nothing fits: why, in one sentence.
  std::string why;
};

// The right triangles in which both facts hold.
FactSolution SolveFacts(const Fact& first, const FactValue& firstValue, const Fact& second,
                        const FactValue& secondValue);

}  // namespace rt
