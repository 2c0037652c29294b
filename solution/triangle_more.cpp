#include "solution/triangle_more.h"

#include <string>

#include "numbers/decimal_text.h"
#include "solution/exact_form.h"
#include "solution/exact_triangle.h"
#include "solution/triangle_quantities.h"

namespace rt {
namespace {

constexpr int kDecimals = 7;

// "= 6", "= 25√3/2 ≈ 21,6506351" or "≈ 21,6506351": the exact form where
// there is one, and the decimals where they are not that form.
std::string ValueText(const TriangleQuantities& triangle, TriangleQuantity q, const std::string& unit,
                      const RegionalSettings& settings) {
  const auto i = static_cast<std::size_t>(q);
  const std::string form = SurdForm(triangle.exact[i], settings);
  const CutDecimal rounded = triangle.values[i].RoundedToDecimals(kDecimals);
  const std::string decimals = SolutionNumber(rounded, kDecimals, settings) + unit;
  if (form.empty()) return "≈ " + decimals;
  // A finite decimal form is the value itself.
  if (triangle.values[i].exact() && triangle.values[i] == rounded) return "= " + form + unit;
  return "= " + form + unit + " ≈ " + decimals;
}

}  // namespace

std::vector<MathText> MoreAboutTriangle(int listIndex, const CutDecimal& first, const CutDecimal& second,
                                        const RegionalSettings& settings) {
  const auto lengths = ExactTriangle(listIndex, first, second);
  if (!lengths) return {};
  // Each quantity exact where the lengths it comes from are.
  const TriangleQuantities t = QuantitiesOf(*lengths, SurdLengths(listIndex, first, second));
  const auto line = [&](const std::string& start, TriangleQuantity q, const std::string& unit = "") {
    return ParseMathText(start + " " + ValueText(t, q, unit, settings));
  };
  return {
      line("S = a·b/2", TriangleQuantity::Area),
      line("P = a + b + c", TriangleQuantity::Perimeter),
      line("α", TriangleQuantity::Alpha, "°"),
      line("β = 90° − α", TriangleQuantity::Beta, "°"),
      line("r = (a + b − c)/2", TriangleQuantity::Inradius),
      line("R = c/2", TriangleQuantity::Circumradius),
  };
}

}  // namespace rt
