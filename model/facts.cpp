#include "model/facts.h"

namespace rt {
namespace {

std::string LengthName(Quantity q) {
  switch (q) {
    case Quantity::Hc: return "hc";
    case Quantity::A1: return "a₁";
    case Quantity::B1: return "b₁";
    default: return std::string(SymbolOf(q));
  }
}

}  // namespace

std::optional<Formula> DefinitionOf(const Fact& fact) {
  using namespace formula_operators;
  using namespace formula_lengths;
  const Formula opposite = fact.beta ? b : a;
  const Formula adjacent = fact.beta ? a : b;
  const Formula first = LengthOf(fact.first);
  const Formula second = LengthOf(fact.second);
  switch (fact.kind) {
    case FactKind::Length: return first;
    case FactKind::Area: return a * b / 2;
    case FactKind::Perimeter: return a + b + c;
    case FactKind::Angle: return std::nullopt;
    case FactKind::Sine: return opposite / c;
    case FactKind::Cosine: return adjacent / c;
    case FactKind::Tangent: return opposite / adjacent;
    case FactKind::Ratio: return first / second;
    case FactKind::Sum: return first + second;
    case FactKind::Difference: return first - second;
    case FactKind::Median:
    case FactKind::Circumradius: return c / 2;
    case FactKind::Inradius: return (a + b - c) / 2;
  }
  return std::nullopt;
}

std::string FactName(const Fact& fact) {
  std::string angle = fact.beta ? "β" : "α";
  switch (fact.kind) {
    case FactKind::Length: return LengthName(fact.first);
    case FactKind::Area: return "S";
    case FactKind::Perimeter: return "P";
    case FactKind::Angle: return angle;
    case FactKind::Sine: return "sin " + angle;
    case FactKind::Cosine: return "cos " + angle;
    case FactKind::Tangent: return "tg " + angle;
    case FactKind::Ratio: return LengthName(fact.first) + " : " + LengthName(fact.second);
    case FactKind::Sum: return LengthName(fact.first) + " + " + LengthName(fact.second);
    case FactKind::Difference: return LengthName(fact.first) + " − " + LengthName(fact.second);
    case FactKind::Median: return "mc";
    case FactKind::Inradius: return "r";
    case FactKind::Circumradius: return "R";
  }
  return "";
}

}  // namespace rt
