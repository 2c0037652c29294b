#pragma once

#include <string>
#include <vector>

#include "model/facts.h"
#include "runtime/regional_settings.h"
#include "solution/fact_triangle.h"
#include "solution/triangle_quantities.h"

namespace rt {

// A fact as the task gives it, for the solution's lines: what it is, its
// value, and that value as typed.
struct StatedFact {
  Fact fact;
  FactValue value;
  std::string typed;  // "24", "3/4", "5√2"
};

// The worked solution of a task given by two facts, as a school writes it:
// first from the facts to lengths ("S = a·b/2, откъдето b = 2S/a"), then
// the other lengths by the relations of the right triangle, then
// „Проверка“: each given worked out again from the lengths. Each line that
// computes reads "name = formula = exact value ≈ its decimals": "=" only
// where equal, "≈" the exact value rounded.
struct FactSteps {
  std::vector<std::string> given;      // "S = 24"
  std::vector<std::string> toLengths;  // the facts turned into lengths
  std::vector<std::string> lengths;    // the remaining lengths, one relation each
  std::vector<std::string> check;
};

FactSteps FactStepsOf(const StatedFact& first, const StatedFact& second, const TriangleQuantities& triangle,
                      const RegionalSettings& settings);

// The solution as plain UTF-8 text, one line per line, ending in a line end.
std::string PlainFactSteps(const FactSteps& steps);

}  // namespace rt
