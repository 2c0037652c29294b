#include "model/formula_text.h"

#include <algorithm>

namespace rt {
namespace {

// Marks a length in a written pattern until it is replaced by its symbol or
// a "#": a byte that no symbol, number or operator contains, then the
// length's index.
constexpr char kLengthMark = '\x01';

// A written expression, with how tightly it binds, so that the operator
// around it knows whether it needs brackets.
struct Written {
  enum Level { Sum, Product, Negation, Operand };
  std::string text;
  Level level = Operand;
  std::string head;    // of a product: everything before its last factor ("4·" of 4·a)
  std::string factor;  // the last factor, where it is a single length or number
};

std::string Bracketed(const Written& x, Written::Level below) {
  return x.level <= below ? "(" + x.text + ")" : x.text;
}

struct Notation {
  bool marked = false;  // lengths as marks, for a pattern

  Written Length(Quantity q) const {
    const std::string symbol = marked ? std::string{kLengthMark, static_cast<char>('0' + static_cast<int>(q))}
                                      : std::string(SymbolOf(q));
    return {symbol, Written::Operand, "", symbol};
  }
  static Written Number(int n) {
    const std::string digits = std::to_string(n);
    return {digits, Written::Operand, "", digits};
  }
  static Written Add(const Written& x, const Written& y) {
    return {x.text + " + " + Bracketed(y, Written::Sum), Written::Sum, "", ""};
  }
  static Written Sub(const Written& x, const Written& y) {
    return {x.text + " − " + Bracketed(y, Written::Sum), Written::Sum, "", ""};
  }
  static Written Mul(const Written& x, const Written& y) {
    // a·a is a², and (4·a)·a is 4·a².
    if (!y.factor.empty() && y.factor == x.factor) return {x.head + y.factor + "²", Written::Product, "", ""};
    const std::string left = Bracketed(x, Written::Sum) + "·";
    return {left + Bracketed(y, Written::Negation), Written::Product, left, y.factor};
  }
  static Written Div(const Written& x, const Written& y) {
    return {Bracketed(x, Written::Sum) + "/" + Bracketed(y, Written::Negation), Written::Product, "", ""};
  }
  static Written Negate(const Written& x) {
    return {"−" + Bracketed(x, Written::Negation), Written::Negation, "", ""};
  }
  static Written Sqrt(const Written& x) {
    const bool plain = x.level == Written::Operand && !x.factor.empty();
    return {"√" + (plain ? x.text : "(" + x.text + ")"), Written::Operand, "", ""};
  }
  static Written SingleSquare(const Written& x) {
    return {Bracketed(x, Written::Negation) + "²", Written::Operand, "", ""};
  }
};

}  // namespace

std::string ExpressionText(const Formula& formula) {
  Notation notation;
  return EvaluateFormula(formula, notation).text;
}

std::string FormulaText(Quantity quantity, const Formula& formula) {
  return std::string(SymbolOf(quantity)) + " = " + ExpressionText(formula);
}

std::string EquationText(const Formula& left, const Formula& right) {
  return ExpressionText(left) + " = " + ExpressionText(right);
}

NumberPattern NumberPatternOf(const Formula& formula, std::initializer_list<Quantity> numbered) {
  Notation notation{true};
  const std::string marked = EvaluateFormula(formula, notation).text;
  NumberPattern pattern;
  for (std::size_t i = 0; i < marked.size(); ++i) {
    if (marked[i] != kLengthMark) {
      pattern.text += marked[i];
      continue;
    }
    const auto q = static_cast<Quantity>(marked[++i] - '0');
    if (std::find(numbered.begin(), numbered.end(), q) == numbered.end()) {
      pattern.text += SymbolOf(q);
    } else {
      pattern.text += '#';
      pattern.lengths.push_back(q);
    }
  }
  return pattern;
}

NumberPattern NumberPatternOf(const Formula& formula) {
  return NumberPatternOf(formula,
                         {Quantity::A, Quantity::B, Quantity::C, Quantity::Hc, Quantity::A1, Quantity::B1});
}

}  // namespace rt
