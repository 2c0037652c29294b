/*
 * Replays one triangle row's steps in each arithmetic and works out why the program's digits or
 * sign differ from the exact ones. The constructor evaluates every step four times through
 * ReplayArithmetic, once per arithmetic in enum order. It then runs the program's own doubles
 * through the same formulas with a CancellationProbe to record each step's worst cancellation.
 * CauseOfBox and CauseOfStop try Exact, StoredB1, SingleSquare and Doubles in that order and
 * return the first that matches the program. If none does before Doubles, FromDoubles picks
 * Cancellation or DoubleRounding from the cancellations of the steps behind the quantity.
 */
#include "solution/digit_causes.h"

#include <algorithm>
#include <cmath>

#include "model/triangle_rows.h"
#include "numbers/decimal_text.h"
#include "runtime/number_formatting.h"

namespace rt {
namespace {

constexpr int kBoxDecimals = 7;

using Value = FormulaValue;
constexpr std::size_t Index(Quantity q) { return static_cast<std::size_t>(q); }

// Rounds through float and widens back, so the result is exactly the single's binary value as a
// decimal.
CutDecimal AsSingle(const CutDecimal& x) {
  return CutDecimal::OfDouble(static_cast<double>(static_cast<float>(x.ToDouble())));
}
CutDecimal AsDouble(const CutDecimal& x) { return CutDecimal::OfDouble(x.ToDouble()); }

// Exact decimals with as much of the program's arithmetic as `arithmetic`
// brings in.
struct ReplayArithmetic {
  Arithmetic arithmetic;
  const std::array<Value, kQuantityCount>& lengths;

  // Relies on the enum order: each arithmetic includes every rounding of the ones before it.
  bool Has(Arithmetic a) const { return arithmetic >= a; }
  Value Length(Quantity q) const { return lengths[Index(q)]; }
  static Value Number(int n) { return CutDecimal::OfInteger(n); }
  // A difference: with Doubles, of the operands as double holds them; the
  // subtraction of two close doubles is itself exact, so this is where
  // double precision loses the digits.
  Value Difference(const Value& x, const Value& y, bool add) const {
    // An empty operand, from a failed earlier step, propagates as an empty result.
    if (!x || !y) return {};
    const CutDecimal u = Has(Arithmetic::Doubles) ? AsDouble(*x) : *x;
    const CutDecimal v = Has(Arithmetic::Doubles) ? AsDouble(*y) : *y;
    return add ? u + v : u - v;
  }
  Value Add(const Value& x, const Value& y) const { return Difference(x, y, true); }
  Value Sub(const Value& x, const Value& y) const { return Difference(x, y, false); }
  static Value Mul(const Value& x, const Value& y) { return x && y ? Value(*x * *y) : Value(); }
  static Value Div(const Value& x, const Value& y) { return x && y ? Divide(*x, *y) : Value(); }
  static Value Negate(const Value& x) { return x ? Value(-*x) : Value(); }
  static Value Sqrt(const Value& x) { return x ? SquareRoot(*x) : Value(); }
  Value SingleSquare(const Value& x) const {
    if (!x) return {};
    return Has(Arithmetic::SingleSquare) ? AsSingle(*x * *x) : *x * *x;
  }
};

// The program's doubles, noting each difference's loss of digits.
struct CancellationProbe {
  const std::array<double, kQuantityCount>& lengths;
  std::optional<Cancellation> worst;

  double Length(Quantity q) const { return lengths[Index(q)]; }
  static double Number(int n) { return n; }
  // Digits lost are log10(larger / |result|): 1000.0001 + (−1000) gives 0.0001 and about 7 digits
  // lost. A zero result counts as 17, which is beyond a double's digits. `step` is left 0 here for
  // the constructor to fill in.
  double Note(double x, double y, double result) {
    const double larger = std::max(std::fabs(x), std::fabs(y));
    if (larger > 0 && std::isfinite(larger)) {
      const double lost = result == 0 ? 17.0 : std::log10(larger / std::fabs(result));
      if (!worst || lost > worst->digitsLost) {
        worst = Cancellation{0, larger, std::min(std::fabs(x), std::fabs(y)), lost};
      }
    }
    return result;
  }
  // Only an addition of opposite signs, or a subtraction of like signs, takes the difference of
  // magnitudes and can cancel.
  double Add(double x, double y) { return (x < 0) != (y < 0) ? Note(x, y, x + y) : x + y; }
  double Sub(double x, double y) { return (x < 0) == (y < 0) ? Note(x, y, x - y) : x - y; }
  static double Mul(double x, double y) { return x * y; }
  // Failures yield 0 rather than stopping, so the probe still walks the whole formula.
  static double Div(double x, double y) { return y == 0 ? 0 : x / y; }
  static double Negate(double x) { return -x; }
  static double Sqrt(double x) { return x < 0 ? 0 : std::sqrt(x); }
  static double SingleSquare(double x) {
    const auto single = static_cast<float>(x);
    // Both the operand and its square are rounded to single, as the program forms b1².
    return static_cast<float>(static_cast<double>(single) * single);
  }
};

// Whether a replayed value gives the box text, as the program would write
// it. b1's box shows its single value, where the arithmetic keeps one.
bool GivesBox(const Value& value, Quantity q, bool single, const std::string& box,
              const RegionalSettings& settings) {
  if (!value) return false;
  const double number = value->ToDouble();
  // Only quantities kept in single are formatted as a float, and only when the caller asks for it.
  if (single && IsKeptSingle(q)) return FormatFixed7(static_cast<float>(number), settings) == box;
  return FormatFixed7(number, settings) == box;
}

}  // namespace

RowReplay::RowReplay(int listIndex, const std::array<std::optional<CutDecimal>, kQuantityCount>& typed,
                     const std::array<double, kQuantityCount>& read,
                     const std::array<double, kQuantityCount>& program)
    : listIndex_(listIndex) {
  const TriangleRow& row = RowOf(listIndex);
  for (std::size_t a = 0; a < kArithmetics; ++a) {
    const auto arithmetic = static_cast<Arithmetic>(a);
    std::array<FormulaValue, kQuantityCount>& lengths = lengths_.at(a);
    // Only quantities with a typed value start filled; the rest stay empty until a step computes
    // them.
    for (std::size_t i = 0; i < kQuantityCount; ++i) {
      if (!typed[i]) continue;
      // Doubles starts from the program's read doubles, while the other arithmetics start from the
      // typed decimals.
      lengths[i] = arithmetic == Arithmetic::Doubles ? CutDecimal::OfDouble(read[i]) : *typed[i];
      if (arithmetic >= Arithmetic::StoredB1 && IsKeptSingle(static_cast<Quantity>(i)))
        lengths[i] = AsSingle(*lengths[i]);
    }
    // `replay` holds a reference to `lengths`, so each step's result written below is seen by the
    // later steps.
    const ReplayArithmetic replay{arithmetic, lengths};
    for (const RowStep& step : row.steps) {
      FormulaValue value = EvaluateFormula(step.formula, replay);
      if (value && arithmetic >= Arithmetic::StoredB1 && IsKeptSingle(step.quantity))
        value = AsSingle(*value);
      lengths[Index(step.quantity)] = value;
    }
  }
  for (std::size_t n = 0; n < row.steps.size(); ++n) {
    // Each step is probed separately on the program's own lengths, so its operands are the run's
    // values and not the probe's.
    CancellationProbe probe{program, std::nullopt};
    EvaluateFormula(row.steps[n].formula, probe);
    // Entries stay in step order, even when empty, so that cancellations_[n] belongs to step n.
    if (probe.worst) probe.worst->step = n;
    cancellations_.push_back(probe.worst);
  }
}

StepSign RowReplay::SignOf(const FormulaValue& value) {
  if (!value) return StepSign::Fails;
  if (value->IsZero()) return StepSign::Zero;
  return value->IsNegative() ? StepSign::Negative : StepSign::Positive;
}

// Nearly equal numbers subtracted where the program's run loses digits in a
// difference and the replay that takes its differences from doubles gives
// the program's value; double precision's own rounding otherwise.
DigitCause RowReplay::FromDoubles(Quantity q, bool doublesGiveIt) const {
  const std::optional<Cancellation> worst = WorstCancellation(q);
  const bool cancels = worst && worst->digitsLost >= kCancellingDigits;
  return cancels && doublesGiveIt ? DigitCause::Cancellation : DigitCause::DoubleRounding;
}

DigitCause RowReplay::CauseOfBox(Quantity q, const std::string& box, const RegionalSettings& settings) const {
  const FormulaValue& exact = Value(Arithmetic::Exact, q);
  // Formatting goes through 15 significant digits first, so it can match the box even when direct
  // rounding to 7 decimals does not.
  if (GivesBox(exact, q, false, box, settings)) {
    // The exact value gives the box as the program writes a number: with
    // 15 significant digits first. Rounded at once, it may not.
    const bool rounds_to_box = exact->RoundedToDecimals(kBoxDecimals) == ValueOfBoxText(box, settings);
    return rounds_to_box ? DigitCause::None : DigitCause::Written15;
  }
  if (GivesBox(Value(Arithmetic::StoredB1, q), q, true, box, settings)) return DigitCause::StoredB1;
  if (GivesBox(Value(Arithmetic::SingleSquare, q), q, true, box, settings)) return DigitCause::SingleSquare;
  // Reached only when no arithmetic before Doubles gives the box.
  return FromDoubles(q, GivesBox(Value(Arithmetic::Doubles, q), q, true, box, settings));
}

DigitCause RowReplay::CauseOfStop(Quantity q, StepSign program) const {
  // The same first-match order as CauseOfBox, here comparing signs instead of box texts.
  if (SignOf(Value(Arithmetic::Exact, q)) == program) return DigitCause::None;
  if (SignOf(Value(Arithmetic::StoredB1, q)) == program) return DigitCause::StoredB1;
  if (SignOf(Value(Arithmetic::SingleSquare, q)) == program) return DigitCause::SingleSquare;
  return FromDoubles(q, SignOf(Value(Arithmetic::Doubles, q)) == program);
}

std::vector<std::size_t> RowReplay::StepsBehind(Quantity q) const {
  const auto& steps = RowOf(listIndex_).steps;
  std::vector<std::size_t> found;
  // Works depth first from q through the operands of each step found. A quantity computed by
  // several steps brings in all of them. Givens have no step, so they add nothing.
  std::vector<Quantity> pending = {q};
  while (!pending.empty()) {
    const Quantity next = pending.back();
    pending.pop_back();
    for (std::size_t n = 0; n < steps.size(); ++n) {
      // `found` keeps a step from being visited twice.
      if (steps[n].quantity != next || std::find(found.begin(), found.end(), n) != found.end()) continue;
      found.push_back(n);
      for (const Quantity operand : OperandsOf(steps[n].formula)) pending.push_back(operand);
    }
  }
  return found;
}

std::optional<Cancellation> RowReplay::WorstCancellation(Quantity q) const {
  std::optional<Cancellation> worst;
  for (const std::size_t n : StepsBehind(q)) {
    const std::optional<Cancellation>& here = cancellations_.at(n);
    // The comparison is strict, so on equal loss the step found first is kept.
    if (here && (!worst || here->digitsLost > worst->digitsLost)) worst = here;
  }
  return worst;
}

std::optional<Quantity> RowReplay::ExactlyNoTriangleAt() const {
  for (const RowStep& step : RowOf(listIndex_).steps) {
    // A failed step counts as no triangle too, since its sign is Fails.
    if (SignOf(Value(Arithmetic::Exact, step.quantity)) != StepSign::Positive) return step.quantity;
  }
  return std::nullopt;
}

}  // namespace rt
