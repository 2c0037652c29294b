#include "solution/quadratic_working.h"

#include <string>

#include "model/formula_text.h"
#include "model/relations.h"
#include "model/triangle_rows.h"
#include "numbers/decimal_text.h"

namespace rt {
namespace {

constexpr int kBoxDecimals = 7;

using namespace formula_operators;

// The equation x² ± p·x ∓ q² = 0 of the row, its left side: a1² + b1·a1 − a².
Formula QuadraticOf(const RowQuadratic& quadratic, const Formula& constant) {
  const Formula x = LengthOf(quadratic.unknown);
  const Formula p = LengthOf(quadratic.linear);
  return quadratic.minus ? x * x - p * x + constant : x * x + p * x - constant;
}

// How the quadratic follows from the relations: "От a² = a1·c и c = a1 + b1
// следва a² = a1·(a1 + b1), т.е. квадратното уравнение a1² + b1·a1 − a² = 0:".
std::string OriginOf(const QuadraticOrigin& origin, const RowQuadratic& quadratic) {
  const RelationEquation& first = EquationOf(origin.first);
  const SolvedRelation* replacing = SolvedFor(origin.second, origin.replaced);
  if (replacing == nullptr) return {};
  const Formula k = LengthOf(quadratic.constant);
  return "От " + EquationText(first.left, first.right) + " и " +
         FormulaText(origin.replaced, replacing->formula) + " следва " +
         EquationText(first.left, Substituted(first.right, origin.replaced, replacing->formula)) +
         ", т.е. квадратното уравнение " + ExpressionText(QuadraticOf(quadratic, k * k)) + " = 0:";
}

const QuadraticOrigin* OriginOfRow(int listIndex) {
  for (const QuadraticOrigin& origin : kQuadraticOrigins) {
    if (origin.quadratic == RowOf(listIndex).steps[0].relation) return &origin;
  }
  return nullptr;
}

}  // namespace

std::vector<MathText> QuadraticWorking(int listIndex,
                                       const std::array<std::optional<CutDecimal>, kQuantityCount>& typed,
                                       bool fails, const RegionalSettings& settings) {
  const auto& row_quadratic = RowOf(listIndex).quadratic;
  const QuadraticOrigin* origin = OriginOfRow(listIndex);
  if (!row_quadratic || origin == nullptr) return {};
  const auto& p = typed[static_cast<std::size_t>(row_quadratic->linear)];
  const auto& k = typed[static_cast<std::size_t>(row_quadratic->constant)];
  const bool minus = row_quadratic->minus;
  if (!p || !k) return {};
  const auto number = [&settings](const CutDecimal& v) { return ShortSolutionNumber(v, settings); };
  // "= 1,96", "≈ 1,9599997", or for a root that seven decimals would show
  // as 0, its first digits: "≈ 1·10⁻¹⁸".
  const auto value_text = [&](const CutDecimal& v) {
    if (v.exact() && v.Decimals() <= kBoxDecimals) return "= " + number(v);
    if (!v.IsZero() && v.RoundedToDecimals(kBoxDecimals).IsZero())
      return "≈ " + number(v.RoundedToSignificant(4));
    return "≈ " + SolutionNumber(v, kBoxDecimals, settings);
  };
  const auto root_text = [&](const CutDecimal& v) {
    return std::string(SymbolOf(row_quadratic->unknown)) + " " + value_text(v);
  };

  const CutDecimal square = *k * *k;
  const CutDecimal four = CutDecimal::OfInteger(4);
  const CutDecimal discriminant = minus ? *p * *p - four * square : *p * *p + four * square;
  const Formula linear = LengthOf(row_quadratic->linear);
  const Formula constant = LengthOf(row_quadratic->constant);
  const Formula discriminant_formula =
      minus ? linear * linear - 4 * constant * constant : linear * linear + 4 * constant * constant;
  // The equation with its coefficients: the constant term is the given's
  // square, written as one number.
  const NumberPattern with_numbers = NumberPatternOf(QuadraticOf(*row_quadratic, constant),
                                                     {row_quadratic->linear, row_quadratic->constant});
  const NumberPattern discriminant_numbers = NumberPatternOf(discriminant_formula);
  std::vector<MathText> lines = {
      ParseMathText(OriginOf(*origin, *row_quadratic)),
      WithNumbers(with_numbers.text + " = 0", {number(*p), number(square)}),
      WithNumbers("D = " + ExpressionText(discriminant_formula) + " = " + discriminant_numbers.text + " = #",
                  {number(*p), number(*k), number(discriminant)}),
  };
  if (discriminant.IsNegative()) {
    lines.push_back(ParseMathText("D < 0: уравнението няма реални корени."));
    return lines;
  }
  if (fails) return lines;

  const CutDecimal two = CutDecimal::OfInteger(2);
  const CutDecimal root = SquareRoot(discriminant).value_or(CutDecimal());
  if (minus && discriminant.IsZero()) {
    const CutDecimal half = Divide(*p, two).value_or(CutDecimal());
    lines.push_back(WithNumbers("D = 0: уравнението има един двоен корен b1 = c/2 = #/2 = #.",
                                {number(*p), number(half)}));
    lines.push_back(ParseMathText("Триъгълникът е равнобедрен: a1 = b1 и a = b."));
    return lines;
  }
  // a1 = (−b1 ± √D)/2 = (−# ± √#)/2; for c,hc b1 = (c ± √D)/2.
  const std::string sign = minus ? "" : "−";
  lines.push_back(WithNumbers(std::string(SymbolOf(row_quadratic->unknown)) + " = (" + sign +
                                  std::string(SymbolOf(row_quadratic->linear)) + " ± √D)/2 = (" + sign +
                                  "# ± √#)/2",
                              {number(*p), number(discriminant)}));
  const CutDecimal larger = Divide(minus ? *p + root : root - *p, two).value_or(CutDecimal());
  const CutDecimal smaller = Divide(minus ? *p - root : -*p - root, two).value_or(CutDecimal());
  lines.push_back(ParseMathText(root_text(larger) + " или " + root_text(smaller)));
  if (minus) {
    lines.push_back(
        ParseMathText("И двата корена са положителни: те дават един и същ триъгълник, в който другият корен "
                      "е a1, а катетите a и "
                      "b си разменят имената. Избираме по-големия корен за b1 (тогава b ≥ a)."));
  } else {
    // The rejected root by its value where that is short: "коренът −25".
    const bool short_root = smaller.exact() && smaller.Decimals() <= kBoxDecimals;
    const std::string rejected = short_root ? "коренът " + number(smaller) : "отрицателният корен";
    lines.push_back(ParseMathText("Дължината е положителна, затова " + root_text(larger) + "; " + rejected +
                                  " не е решение."));
  }
  return lines;
}

}  // namespace rt
