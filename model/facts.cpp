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
