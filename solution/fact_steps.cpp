#include "solution/fact_steps.h"

#include <algorithm>
#include <array>
#include <bit>
#include <optional>
#include <utility>

#include "model/formula_text.h"
#include "model/relation_texts.h"
#include "model/relations.h"
#include "numbers/decimal_text.h"
#include "solution/exact_form.h"

namespace rt {
namespace {

using TQ = TriangleQuantity;
constexpr int kDecimals = 7;

// A value of the triangle (or one made of its values): to some 40 digits,
// and exactly where it has a short form.
struct Value {
  CutDecimal decimal;
  SurdValue exact;
};

Value operator+(const Value& x, const Value& y) {
  return {x.decimal + y.decimal, surd::Add(x.exact, y.exact)};
}
Value operator-(const Value& x, const Value& y) {
  return {x.decimal - y.decimal, surd::Sub(x.exact, y.exact)};
}
Value operator*(const Value& x, const Value& y) {
  return {x.decimal * y.decimal, surd::Mul(x.exact, y.exact)};
}
Value operator/(const Value& x, const Value& y) {
  return {Divide(x.decimal, y.decimal).value_or(CutDecimal()), surd::Div(x.exact, y.exact)};
}

// The lengths as a school names them, and the angle's sides: the leg
// opposite it, the one next to it, and their projections on c.
struct AngleSides {
  const char* angle;
  Quantity opposite;
  Quantity adjacent;
  Quantity oppositeProjection;
  Quantity adjacentProjection;
  TQ sine;
  TQ cosine;
  TQ tangent;
};
constexpr AngleSides kAlpha{"α",          Quantity::A,  Quantity::B,  Quantity::A1,
                            Quantity::B1, TQ::SinAlpha, TQ::CosAlpha, TQ::TanAlpha};
constexpr AngleSides kBeta{"β",          Quantity::B, Quantity::A, Quantity::B1,
                           Quantity::A1, TQ::SinBeta, TQ::CosBeta, TQ::TanBeta};

std::string Name(Quantity q) { return std::string(kTriangleQuantityNames[static_cast<std::size_t>(q)]); }

bool IsLeg(Quantity q) { return q == Quantity::A || q == Quantity::B; }
Quantity OtherLeg(Quantity q) { return q == Quantity::A ? Quantity::B : Quantity::A; }

// A set of lengths, one bit each.
template <typename... Lengths>
constexpr unsigned SetOf(Lengths... lengths) {
  return ((1U << static_cast<unsigned>(lengths)) | ...);
}

class Writer {
 public:
  Writer(const TriangleQuantities& triangle, const RegionalSettings& settings)
      : triangle_(triangle), settings_(settings) {}

  Value Of(TQ q) const {
    const auto i = static_cast<std::size_t>(q);
    return {triangle_.values[i], triangle_.exact[i]};
  }
  Value Of(Quantity q) const { return Of(static_cast<TQ>(q)); }

  // " = 5√2 ≈ 7,0710678", " = 24", " ≈ 36,8698976°": a form where there is
  // one (a surd or a fraction with its decimals), else the decimal, "="
  // where it is the value and "≈" where it is rounded.
  std::string Text(const Value& value, const char* unit = "") const {
    const std::string form = SurdForm(value.exact, settings_);
    const CutDecimal rounded = value.decimal.RoundedToDecimals(kDecimals);
    const std::string decimals = " ≈ " + SolutionNumber(rounded, kDecimals, settings_) + unit;
    if (!form.empty()) return " = " + form + unit + (SaysMoreThanDecimal(*value.exact) ? decimals : "");
    const bool whole = value.decimal.exact() && rounded == value.decimal;
    return whole ? " = " + ShortSolutionNumber(value.decimal, settings_) + unit : decimals;
  }

  // "   name = formula = value": a length found, known from here on.
  void Line(std::vector<std::string>& lines, const std::string& name, const std::string& formula,
            const Value& value, const char* unit = "") const {
    lines.push_back("   " + name + " = " + formula + Text(value, unit));
  }
  void Found(std::vector<std::string>& lines, Quantity q, const std::string& formula) {
    Line(lines, Name(q), formula, Of(q));
    Know(q);
  }
  bool Known(Quantity q) const { return (known_ & SetOf(q)) != 0; }
  void Know(Quantity q) { known_ |= SetOf(q); }
  int KnownCount() const { return std::popcount(known_); }

 private:
  const TriangleQuantities& triangle_;
  const RegionalSettings& settings_;
  unsigned known_ = 0;
};

bool IsTrigonometric(FactKind kind) {
  return kind == FactKind::Angle || kind == FactKind::Sine || kind == FactKind::Cosine ||
         kind == FactKind::Tangent;
}

// From an angle's sine, cosine, tangent or degrees and a length: the length
// that the definitions give.
bool AngleToLength(Writer& w, std::vector<std::string>& lines, const StatedFact& stated, Quantity known) {
  const Fact& fact = stated.fact;
  const AngleSides& s = fact.beta ? kBeta : kAlpha;
  const std::string angle = s.angle;
  const std::string sin = "sin " + angle;
  const std::string cos = "cos " + angle;
  const std::string tg = "tg " + angle;
  if (fact.kind == FactKind::Tangent && known == s.opposite) {
    w.Found(lines, s.adjacent, Name(s.opposite) + "/" + tg);
    return true;
  }
  if (fact.kind == FactKind::Tangent && known == s.adjacent) {
    w.Found(lines, s.opposite, Name(s.adjacent) + "·" + tg);
    return true;
  }
  const bool needsCosine = known == s.adjacent || known == s.adjacentProjection;
  const TQ needed = needsCosine ? s.cosine : s.sine;
  const std::string neededName = needsCosine ? cos : sin;
  switch (fact.kind) {
    case FactKind::Angle:
      w.Line(lines, neededName, neededName.substr(0, 3) + " " + stated.typed + "°", w.Of(needed));
      break;
    case FactKind::Sine:
      if (needsCosine) w.Line(lines, cos, "√(1 − " + sin.substr(0, 3) + "²" + angle + ")", w.Of(needed));
      break;
    case FactKind::Cosine:
      if (!needsCosine) w.Line(lines, sin, "√(1 − " + cos.substr(0, 3) + "²" + angle + ")", w.Of(needed));
      break;
    default:  // the tangent
      w.Line(lines, neededName, (needsCosine ? "1" : tg) + "/√(1 + tg²" + angle + ")", w.Of(needed));
      break;
  }
  const std::string k = Name(known);
  if (known == Quantity::C) {
    w.Found(lines, s.opposite, "c·" + sin);
  } else if (known == s.opposite) {
    w.Found(lines, Quantity::C, k + "/" + sin);
  } else if (known == s.adjacent) {
    w.Found(lines, Quantity::C, k + "/" + cos);
  } else if (known == Quantity::Hc) {
    w.Found(lines, s.adjacent, "hc/" + sin);
  } else if (known == s.oppositeProjection) {
    w.Found(lines, s.opposite, k + "/" + sin);
  } else {
    w.Found(lines, s.adjacent, k + "/" + cos);
  }
  return true;
}

// Of two among a, b and c, which is the third.
std::optional<Quantity> ThirdSide(Quantity x, Quantity y) {
  const auto side = [](Quantity q) { return q == Quantity::A || q == Quantity::B || q == Quantity::C; };
  if (!side(x) || !side(y) || x == y) return std::nullopt;
  for (const Quantity q : {Quantity::A, Quantity::B, Quantity::C}) {
    if (q != x && q != y) return q;
  }
  return std::nullopt;
}

// a and b from s = a + b and c: the roots of t² − s·t + p = 0.
void LegsFromSumAndHypotenuse(Writer& w, std::vector<std::string>& lines) {
  const Value p = w.Of(Quantity::A) * w.Of(Quantity::B);
  w.Line(lines, "p", "a·b = (s² − c²)/2", p);
  lines.emplace_back("   a и b са корените на t² − s·t + p = 0:");
  w.Found(lines, Quantity::A, "(s − √(s² − 4p))/2");
  w.Found(lines, Quantity::B, "s − a");
}

// A leg and the hypotenuse from the other leg and d = c − leg:
// c² − leg² = other², so c + leg = other²/d.
void FromDifferenceWithHypotenuse(Writer& w, std::vector<std::string>& lines, Quantity leg) {
  const Quantity other = OtherLeg(leg);
  w.Line(lines, "e", "c + " + Name(leg) + " = " + Name(other) + "²/d", w.Of(Quantity::C) + w.Of(leg));
  w.Found(lines, Quantity::C, "(e + d)/2");
  w.Found(lines, leg, "(e − d)/2");
}

// k = X : Y and a length: the other of X and Y, or the two in k by
// Pythagoras where the length is the third side.
bool RatioToLengths(Writer& w, std::vector<std::string>& lines, const Fact& f, const Value& given,
                    Quantity known) {
  const std::string k = Name(known);
  w.Line(lines, "k", FactName(f), given);
  if (known == f.first) {
    w.Found(lines, f.second, k + "/k");
  } else if (known == f.second) {
    w.Found(lines, f.first, "k·" + k);
  } else if (ThirdSide(f.first, f.second) != known) {
    return false;
  } else if (known == Quantity::C) {
    w.Found(lines, f.second, "c/√(k² + 1)");
    w.Found(lines, f.first, "k·" + Name(f.second));
  } else if (f.first == Quantity::C) {
    w.Found(lines, f.second, k + "/√(k² − 1)");
    w.Found(lines, Quantity::C, "k·" + Name(f.second));
  } else {
    w.Found(lines, Quantity::C, k + "/√(1 − k²)");
    w.Found(lines, f.first, "k·c");
  }
  return true;
}

// s = X + Y or d = X − Y and a length.
bool SumToLengths(Writer& w, std::vector<std::string>& lines, const Fact& f, const Value& given,
                  Quantity known) {
  const std::string k = Name(known);
  const bool sum = f.kind == FactKind::Sum;
  w.Line(lines, sum ? "s" : "d", FactName(f), given);
  if (known == f.first) {
    w.Found(lines, f.second, sum ? "s − " + k : k + " − d");
  } else if (known == f.second) {
    w.Found(lines, f.first, sum ? "s − " + k : k + " + d");
  } else if (sum && known == Quantity::C && IsLeg(f.first) && IsLeg(f.second)) {
    LegsFromSumAndHypotenuse(w, lines);
  } else if (!sum && f.first == Quantity::C && IsLeg(f.second) && known == OtherLeg(f.second)) {
    FromDifferenceWithHypotenuse(w, lines, f.second);
  } else {
    return false;
  }
  return true;
}

// r = (a + b − c)/2 and c or a leg.
bool InradiusToLengths(Writer& w, std::vector<std::string>& lines, Quantity known) {
  if (known == Quantity::C) {
    w.Line(lines, "s", "a + b = c + 2r", w.Of(Quantity::A) + w.Of(Quantity::B));
    LegsFromSumAndHypotenuse(w, lines);
    return true;
  }
  if (!IsLeg(known)) return false;
  const Quantity other = OtherLeg(known);
  w.Line(lines, "d", "c − " + Name(other) + " = " + Name(known) + " − 2r", w.Of(Quantity::C) - w.Of(other));
  FromDifferenceWithHypotenuse(w, lines, other);
  return true;
}

// The facts turned into lengths where a school has a short way; false
// where it has none (then the legs are found from both facts together).
bool ToLengths(Writer& w, std::vector<std::string>& lines, const StatedFact& stated, Quantity known) {
  const Fact& f = stated.fact;
  const Value given{stated.value.value, stated.value.exact};
  switch (f.kind) {
    case FactKind::Length: w.Know(f.first); return true;
    case FactKind::Area:
      if (IsLeg(known)) {
        w.Found(lines, OtherLeg(known), "2S/" + Name(known));
        return true;
      }
      if (known == Quantity::C || known == Quantity::Hc) {
        w.Found(lines, known == Quantity::C ? Quantity::Hc : Quantity::C, "2S/" + Name(known));
        return true;
      }
      return false;
    case FactKind::Ratio: return RatioToLengths(w, lines, f, given, known);
    case FactKind::Sum:
    case FactKind::Difference: return SumToLengths(w, lines, f, given, known);
    case FactKind::Inradius: return InradiusToLengths(w, lines, known);
    default: return IsTrigonometric(f.kind) && AngleToLength(w, lines, stated, known);
  }
}

// The fact as an equation in the legs: "a·b/2", "a + b + √(a² + b²)".
std::string InLegs(const Fact& f) {
  static constexpr std::array<const char*, kQuantityCount> kLength = {
      "a", "b", "√(a² + b²)", "a·b/√(a² + b²)", "a²/√(a² + b²)", "b²/√(a² + b²)"};
  // The same as terms of a ratio, a sum or a difference.
  static constexpr std::array<const char*, kQuantityCount> kTerm = {
      "a", "b", "√(a² + b²)", "(a·b/√(a² + b²))", "(a²/√(a² + b²))", "(b²/√(a² + b²))"};
  const auto length = [&](Quantity q) { return std::string(kTerm.at(static_cast<std::size_t>(q))); };
  switch (f.kind) {
    case FactKind::Length: return kLength.at(static_cast<std::size_t>(f.first));
    case FactKind::Area: return "a·b/2";
    case FactKind::Perimeter: return "a + b + √(a² + b²)";
    case FactKind::Angle:
    case FactKind::Tangent: return f.beta ? "b/a" : "a/b";
    case FactKind::Sine: return f.beta ? "b/√(a² + b²)" : "a/√(a² + b²)";
    case FactKind::Cosine: return f.beta ? "a/√(a² + b²)" : "b/√(a² + b²)";
    case FactKind::Ratio: return length(f.first) + "/" + length(f.second);
    case FactKind::Sum: return length(f.first) + " + " + length(f.second);
    case FactKind::Difference: return length(f.first) + " − " + length(f.second);
    case FactKind::Median:
    case FactKind::Circumradius: return "√(a² + b²)/2";
    case FactKind::Inradius: return "(a + b − √(a² + b²))/2";
  }
  return "";
}

std::string Stated(const StatedFact& stated) {
  std::string unit = stated.fact.kind == FactKind::Angle ? "°" : "";
  return FactName(stated.fact) + " = " + stated.typed + unit;
}

// Whether every length the formula reads is known.
bool KnowsAll(const Writer& w, const Formula& formula) {
  return std::all_of(formula.begin(), formula.end(), [&](const Token& token) {
    return token.kind != Token::Kind::Length || w.Known(token.quantity);
  });
}

// The lengths that remain, each from known ones by one relation; where no
// relation has one unknown (c and hc, a leg and the other's projection),
// the quadratic equation first.
void RemainingLengths(Writer& w, std::vector<std::string>& lines) {
  if (w.KnownCount() == 2) {
    if (w.Known(Quantity::C) && w.Known(Quantity::Hc)) {
      lines.emplace_back("   a1 + b1 = c и a1·b1 = hc², т.е. a1 и b1 са корените на t² − c·t + hc² = 0:");
      w.Found(lines, Quantity::A1, "(c − √(c² − 4hc²))/2");
    } else if (w.Known(Quantity::A) && w.Known(Quantity::B1)) {
      lines.emplace_back("   a² = a1·c = (c − b1)·c, т.е. c е положителният корен на c² − b1·c − a² = 0:");
      w.Found(lines, Quantity::C, "(b1 + √(b1² + 4a²))/2");
    } else if (w.Known(Quantity::B) && w.Known(Quantity::A1)) {
      lines.emplace_back("   b² = b1·c = (c − a1)·c, т.е. c е положителният корен на c² − a1·c − b² = 0:");
      w.Found(lines, Quantity::C, "(a1 + √(a1² + 4b²))/2");
    }
  }
  bool progress = true;
  while (progress && w.KnownCount() < kQuantityCount) {
    progress = false;
    for (const SolvedRelation& form : kSolvedRelations) {
      if (w.Known(form.quantity) || !KnowsAll(w, form.formula)) continue;
      lines.push_back(Name(form.quantity) + ": " + std::string(RelationName(form.relation)) + " (" +
                      std::string(RelationFormula(form.relation)) + ")");
      w.Found(lines, form.quantity, ExpressionText(form.formula));
      progress = true;
    }
  }
}

// „Проверка“: each given worked out from the lengths, by its definition.
std::string CheckLine(const Writer& w, const StatedFact& stated) {
  const Fact& f = stated.fact;
  const auto length = [&](Quantity q) { return w.Of(q); };
  const std::optional<Formula> definition = DefinitionOf(f);
  // An angle is checked by its tangent.
  const std::string tangent =
      ExpressionText(*DefinitionOf(Fact{FactKind::Tangent, f.first, f.second, f.beta}));
  Value value;
  switch (f.kind) {
    case FactKind::Length: return {};
    case FactKind::Area: value = w.Of(TQ::Area); break;
    case FactKind::Perimeter: value = w.Of(TQ::Perimeter); break;
    case FactKind::Angle:
    case FactKind::Tangent:
      value = w.Of(f.beta ? TQ::TanBeta : TQ::TanAlpha);
      return "   tg " + std::string(f.beta ? "β" : "α") + " = " + tangent + w.Text(value) +
             (f.kind == FactKind::Angle ? ", т.е. " + Stated(stated) : std::string());
    case FactKind::Sine: value = w.Of(f.beta ? TQ::SinBeta : TQ::SinAlpha); break;
    case FactKind::Cosine: value = w.Of(f.beta ? TQ::CosBeta : TQ::CosAlpha); break;
    case FactKind::Ratio: value = length(f.first) / length(f.second); break;
    case FactKind::Sum: value = length(f.first) + length(f.second); break;
    case FactKind::Difference: value = length(f.first) - length(f.second); break;
    case FactKind::Median:
    case FactKind::Circumradius: value = w.Of(TQ::Median); break;
    case FactKind::Inradius: value = w.Of(TQ::Inradius); break;
  }
  const std::string formula = definition ? ExpressionText(*definition) : std::string();
  const std::string name = FactName(f) == formula ? formula : FactName(f) + " = " + formula;
  return "   " + name + w.Text(value) + "; дадено: " + stated.typed;
}

}  // namespace

FactSteps FactStepsOf(const StatedFact& first, const StatedFact& second, const TriangleQuantities& triangle,
                      const RegionalSettings& settings) {
  FactSteps steps;
  Writer w(triangle, settings);
  std::array<StatedFact, 2> facts = {first, second};
  for (const StatedFact& f : facts) steps.given.push_back(Stated(f));
  // The median and the circumradius are half the hypotenuse; a₁ + b₁ is it.
  for (StatedFact& f : facts) {
    const bool half = f.fact.kind == FactKind::Median || f.fact.kind == FactKind::Circumradius;
    const bool whole =
        f.fact.kind == FactKind::Sum && ((f.fact.first == Quantity::A1 && f.fact.second == Quantity::B1) ||
                                         (f.fact.first == Quantity::B1 && f.fact.second == Quantity::A1));
    if (half || whole) {
      w.Found(steps.toLengths, Quantity::C, half ? "2·" + FactName(f.fact) : FactName(f.fact));
      f.fact = Fact{FactKind::Length, Quantity::C};
    }
  }
  // A length given (or found) and the other fact: that fact's short way.
  bool done = false;
  for (std::size_t i = 0; i < 2 && !done; ++i) {
    const StatedFact& length = facts.at(i);
    const StatedFact& other = facts.at(1 - i);
    if (length.fact.kind != FactKind::Length) continue;
    w.Know(length.fact.first);
    done = ToLengths(w, steps.toLengths, other, length.fact.first);
  }
  if (!done) {
    steps.toLengths.emplace_back("   Нека a и b са катетите. Даденото дава две уравнения за тях:");
    for (const StatedFact& f : {first, second}) {
      const std::string value = f.fact.kind == FactKind::Angle ? "tg " + f.typed + "°" : f.typed;
      steps.toLengths.push_back("   " + InLegs(f.fact) + " = " + value);
    }
    steps.toLengths.emplace_back("   Решението им:");
    for (const Quantity leg : {Quantity::A, Quantity::B}) {
      steps.toLengths.push_back("   " + Name(leg) + w.Text(w.Of(leg)));
      w.Know(leg);
    }
  }
  RemainingLengths(w, steps.lengths);
  steps.check.push_back("   a² + b² = c²" + w.Text(w.Of(Quantity::C) * w.Of(Quantity::C)));
  for (const StatedFact& f : {first, second}) {
    const std::string line = CheckLine(w, f);
    if (!line.empty()) steps.check.push_back(line);
  }
  return steps;
}

std::string PlainFactSteps(const FactSteps& steps) {
  std::string out = "Решение\nДадено: ";
  for (std::size_t i = 0; i < steps.given.size(); ++i) out += (i > 0 ? "; " : "") + steps.given[i];
  out += "\n";
  if (!steps.toLengths.empty()) {
    out += "1. От даденото към дължините:\n";
    for (const std::string& line : steps.toLengths) out += line + "\n";
  }
  out += (steps.toLengths.empty() ? "1." : "2.") + std::string(" Останалите дължини:\n");
  for (const std::string& line : steps.lengths) out += line + "\n";
  out += "Проверка:\n";
  for (const std::string& line : steps.check) out += line + "\n";
  return out;
}

}  // namespace rt
