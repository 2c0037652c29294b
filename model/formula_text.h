#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "model/formula.h"
#include "model/quantity.h"

namespace rt {

// A step's formula in school notation, from the very expression that the
// solver computes: "a1 = (−b1 + √(b1² + 4·a²))/2". A length times itself is
// its square, brackets stand only where the order of operations needs them.
std::string FormulaText(Quantity quantity, const Formula& formula);

// The right-hand side alone: "c/2".
std::string ExpressionText(const Formula& formula);

// Both sides of an equation: "c² = a² + b²".
std::string EquationText(const Formula& left, const Formula& right);

// The expression with a "#" for each of the `numbered` lengths, for the
// numbers to stand in, and those lengths in the order they are written:
// a² + b² gives "#² + #²" with a, b.
struct NumberPattern {
  std::string text;
  std::vector<Quantity> lengths;
};
NumberPattern NumberPatternOf(const Formula& formula, std::initializer_list<Quantity> numbered);
NumberPattern NumberPatternOf(const Formula& formula);

}  // namespace rt
