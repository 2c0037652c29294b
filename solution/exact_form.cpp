#include "solution/exact_form.h"

#include "model/given_pair.h"
#include "model/triangle_rows.h"
#include "numbers/surd.h"
#include "solution/exact_triangle.h"

namespace rt {
namespace {}  // namespace

std::array<SurdValue, kQuantityCount> SurdLengths(int listIndex, const CutDecimal& first,
                                                  const CutDecimal& second) {
  if (!first.exact() || !second.exact() || !DescribesTriangle(listIndex, first, second)) return {};
  return SurdLengthsOfSurds(listIndex, Surd::Of(first.ToRational()), Surd::Of(second.ToRational()));
}

std::array<SurdValue, kQuantityCount> SurdLengthsOfSurds(int listIndex, const Surd& first,
                                                         const Surd& second) {
  std::array<SurdValue, kQuantityCount> values{};
  const auto pair = PairOfListIndex(listIndex);
  if (!pair) return values;
  values[static_cast<std::size_t>(pair->first)] = first;
  values[static_cast<std::size_t>(pair->second)] = second;
  SurdArithmetic arithmetic{values};
  for (const RowStep& step : RowOf(listIndex).steps) {
    values[static_cast<std::size_t>(step.quantity)] = EvaluateFormula(step.formula, arithmetic);
  }
  return values;
}

std::array<std::string, kQuantityCount> ExactForms(int listIndex, const CutDecimal& first,
                                                   const CutDecimal& second,
                                                   const RegionalSettings& settings) {
  return ExactFormsOfSurds(SurdLengths(listIndex, first, second), settings);
}

std::array<std::string, kQuantityCount> ExactFormsOfSurds(const std::array<SurdValue, kQuantityCount>& values,
                                                          const RegionalSettings& settings) {
  std::array<std::string, kQuantityCount> forms;
  for (std::size_t i = 0; i < kQuantityCount; ++i) forms[i] = SurdForm(values[i], settings);
  return forms;
}

}  // namespace rt
