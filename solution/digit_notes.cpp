#include "solution/digit_notes.h"

#include <algorithm>
#include <cmath>

#include "model/formula_text.h"
#include "model/relations.h"
#include "model/triangle_rows.h"
#include "numbers/decimal_text.h"
#include "runtime/number_formatting.h"
#include "solution/exact_form.h"
#include "solution/exact_formula.h"

namespace rt {
namespace {

constexpr int kBoxDecimals = 7;
// The program writes a double with at most this many significant digits
// before it rounds it to the box's decimals.
constexpr int kWrittenDigits = 15;
constexpr std::size_t Index(Quantity q) { return static_cast<std::size_t>(q); }
std::string Symbol(Quantity q) { return std::string(SymbolOf(q)); }

// Double precision holds about this many significant digits.
constexpr double kDoubleDigits = 16;
// The first significant digits shown of a kept value: enough to see single
// precision at work ("3,200000048").
constexpr int kFirstKeptDigits = 10;
constexpr int kMostShownDigits = 17;

// The two values with as many significant digits as tell them apart, from
// `first` on; whole numbers in full. The first is cut and marked "…" where
// it goes on (22,86991123… for 22,8699112367); the second is a binary
// number's value, whose digits always go on, rounded.
std::pair<std::string, std::string> TellApart(const CutDecimal& meant, const CutDecimal& kept, int first,
                                              const RegionalSettings& settings) {
  int digits = std::max(first, kept.IsZero() ? 1 : kept.LeadingPower() + 1);
  while (digits < kMostShownDigits && meant.CutToSignificant(digits) == kept.RoundedToSignificant(digits)) {
    ++digits;
  }
  const CutDecimal cut = meant.CutToSignificant(digits);
  const std::string ellipsis = cut == meant && cut.exact() ? "" : "…";
  return {ShortSolutionNumber(cut, settings) + ellipsis,
          ShortSolutionNumber(kept.RoundedToSignificant(digits), settings)};
}

}  // namespace

CutDecimal DigitNotes::MeantB1() const {
  const std::optional<CutDecimal>& typed = run_.typed[Index(Quantity::B1)];
  return typed ? *typed : replay_.Value(Arithmetic::Exact, Quantity::B1).value_or(CutDecimal());
}

std::string DigitNotes::B1Change() const {
  const auto [meant_text, kept_text] =
      TellApart(MeantB1(), run_.kept[Index(Quantity::B1)], kFirstKeptDigits, settings_);
  return "вместо " + meant_text + " смята с " + kept_text;
}

std::string DigitNotes::SingleWriting(Quantity q) const {
  const std::size_t i = Index(q);
  if (!IsKeptSingle(q) ||
      run_.kept[i].RoundedToDecimals(kBoxDecimals) == ValueOfBoxText(run_.texts[i], settings_)) {
    return {};
  }
  const auto written = CutDecimal::Parse(SevenSignificantDigits(static_cast<float>(run_.kept[i].ToDouble())));
  if (!written) return {};
  return "; записва го със 7 значещи цифри, " + ShortSolutionNumber(*written, settings_) +
         ", и чак тогава го закръглява до " + std::to_string(kBoxDecimals) + " знака след десетичния знак";
}

std::string DigitNotes::SquareChange() const {
  const CutDecimal meant = MeantB1();
  const CutDecimal& kept = run_.kept[Index(Quantity::B1)];
  const CutDecimal single =
      CutDecimal::OfDouble(static_cast<double>(static_cast<float>((kept * kept).ToDouble())));
  const auto [meant_text, single_text] = TellApart(meant * meant, single, kFirstKeptDigits, settings_);
  return "вместо b1² = " + meant_text + " смята с " + single_text;
}

std::string DigitNotes::GivenB1() const {
  return "Програмата пази b1 с по-малка точност (около 7 значещи цифри): " + B1Change() + ".";
}

std::string DigitNotes::ComputedB1() const {
  return "Програмата пази b1 с по-малка точност (около 7 значещи цифри): по-нататък " + B1Change() + ".";
}

std::string DigitNotes::Reason(DigitCause cause, Quantity q) const {
  switch (cause) {
    case DigitCause::StoredB1: return "пази b1 с по-малка точност (около 7 значещи цифри): " + B1Change();
    case DigitCause::SingleSquare:
      return "смята b1² с по-малка точност (около 7 значещи цифри): " + SquareChange();
    case DigitCause::Cancellation: {
      const std::optional<Cancellation> worst = replay_.WorstCancellation(q);
      if (!worst) break;
      const RowStep& step = RowOf(run_.listIndex).steps.at(worst->step);
      const int shown = std::clamp(static_cast<int>(std::ceil(worst->digitsLost)) + 2, 3, kMostShownDigits);
      const auto number = [&](double v) {
        return ShortSolutionNumber(CutDecimal::OfDouble(v).RoundedToSignificant(shown), settings_);
      };
      const int left = std::max(0, static_cast<int>(std::lround(kDoubleDigits - worst->digitsLost)));
      const std::string remains =
          left == 0 ? "не остава нито една вярна" : "остават само около " + std::to_string(left);
      return "при " + FormulaText(step.quantity, step.formula) + " изважда две почти равни числа, " +
             number(worst->larger) + " и " + number(worst->smaller) +
             ", а от около 16-те значещи цифри, с които смята, в разликата " + remains;
    }
    case DigitCause::Written15: {
      const FormulaValue& exact = replay_.Value(Arithmetic::Exact, q);
      if (!exact) break;
      const CutDecimal written = CutDecimal::OfDouble(exact->ToDouble()).RoundedToSignificant(kWrittenDigits);
      return "записва числото с " + std::to_string(kWrittenDigits) + " значещи цифри, " +
             ShortSolutionNumber(written, settings_) + ", и чак тогава го закръглява до " +
             std::to_string(kBoxDecimals) + " знака след десетичния знак";
    }
    case DigitCause::DoubleRounding:
    case DigitCause::None: break;
  }
  return "смята с около 16 значещи цифри и закръглянията ѝ местят последните знаци";
}

std::string DigitNotes::FirstDigits(const CutDecimal& value) const {
  if (value.IsZero() || !value.RoundedToDecimals(kBoxDecimals).IsZero())
    return SolutionNumber(value, kBoxDecimals, settings_);
  return ShortSolutionNumber(value.RoundedToSignificant(4), settings_);
}

std::string DigitNotes::ExactValue(Quantity q) const {
  const FormulaValue& exact = replay_.Value(Arithmetic::Exact, q);
  if (!exact) return {};
  const std::string& form = run_.forms[Index(q)];
  if (run_.FormSaysMore(q)) return "= " + form + " ≈ " + SolutionNumber(*exact, kBoxDecimals, settings_);
  if (exact->exact() && exact->Decimals() <= kBoxDecimals)
    return "= " + ShortSolutionNumber(*exact, settings_);
  return "≈ " + FirstDigits(*exact);
}

std::string DigitNotes::BoxNote(Quantity q) const {
  const std::string& box = run_.texts[Index(q)];
  const DigitCause cause = replay_.CauseOfBox(q, box, settings_);
  if (cause == DigitCause::None) return {};
  const std::string exact = ExactValue(q);
  const std::string opening = exact.empty() ? "При точно пресмятане " + Symbol(q) + " не може да се изчисли"
                                            : "При точно пресмятане " + Symbol(q) + " " + exact;
  // b1's box is its single written with seven significant digits first,
  // which the note says where that moves the digit.
  const std::string writing = cause == DigitCause::Written15 ? std::string() : SingleWriting(q);
  return opening + "; програмата показва " + SolutionBoxText(box, settings_) + ", защото " +
         Reason(cause, q) + writing + ".";
}

std::string DigitNotes::ExactStop(Quantity q) const {
  const std::string opening = "При точно пресмятане " + Symbol(q);
  switch (RowReplay::SignOf(replay_.Value(Arithmetic::Exact, q))) {
    case StepSign::Zero:
      return opening + " = 0. Получава се дължина 0: триъгълникът се изражда в отсечка, т.е. не съществува.";
    case StepSign::Negative: return opening + " е отрицателно число: такъв триъгълник няма.";
    case StepSign::Fails: return opening + " не може да се изчисли: такъв триъгълник няма.";
    case StepSign::Positive: break;
  }
  return opening + " " + ExactValue(q) + " и такъв триъгълник има.";
}

std::string DigitNotes::ProgramStop(Quantity q, StepSign program) const {
  const DigitCause cause = replay_.CauseOfStop(q, program);
  if (cause == DigitCause::None) return {};
  std::string what;
  switch (program) {
    case StepSign::Fails: what = "не може да изчисли " + Symbol(q); break;
    case StepSign::Zero: what = "получава " + Symbol(q) + " = 0"; break;
    case StepSign::Negative: {
      // A value that seven decimals would show as 0 gets its first digits.
      what = "получава " + Symbol(q) + " ≈ " + FirstDigits(run_.kept[Index(q)]);
      break;
    }
    case StepSign::Positive:
      return "Програмата получава " + Symbol(q) + " ≈ " + FirstDigits(run_.kept[Index(q)]) +
             " и изписва дължини само защото " + Reason(cause, q) + ".";
  }
  return "Програмата " + what + ", защото " + Reason(cause, q) + ".";
}

namespace {

// The lengths that „Проверка“ puts into its relations.
std::vector<Quantity> CheckedLengths() {
  std::vector<Quantity> lengths;
  for (const Relation relation : kCheckedRelations) {
    const RelationEquation& equation = EquationOf(relation);
    for (const Formula* side : {&equation.left, &equation.right}) {
      for (const Quantity q : OperandsOf(*side)) {
        if (std::find(lengths.begin(), lengths.end(), q) == lengths.end()) lengths.push_back(q);
      }
    }
  }
  return lengths;
}

}  // namespace

std::string DigitNotes::CheckVerdict(const CheckDifferences& differences) const {
  if (std::all_of(differences.begin(), differences.end(), [](const CutDecimal& d) { return d.IsZero(); })) {
    return "Двете равенства са изпълнени точно.";
  }
  const std::vector<Quantity> checked = CheckedLengths();
  // The written lengths as the program keeps them, and as far from them as
  // rounding to seven decimals may go; a given length is exact as typed.
  const CutDecimal half_unit = *CutDecimal::Parse("5e-8");
  std::array<CutDecimal, kQuantityCount> near{};
  std::array<CutDecimal, kQuantityCount> far{};
  for (const Quantity q : checked) {
    const std::size_t i = Index(q);
    near[i] = run_.kept[i].IsNegative() ? -run_.kept[i] : run_.kept[i];
    far[i] = run_.typed[i] ? near[i] : near[i] + half_unit;
  }
  // The largest difference that this rounding can make in each relation:
  // its sides only add and multiply, so each grows most where every length
  // does. And the double's own noise.
  const auto side = [](const Formula& formula, const std::array<CutDecimal, kQuantityCount>& lengths) {
    return EvaluateExactly(formula, [&lengths](Quantity q) { return lengths[Index(q)]; }).value();
  };
  std::array<double, kCheckedRelations.size()> bound{};
  double noise = 0;
  for (std::size_t n = 0; n < kCheckedRelations.size(); ++n) {
    const RelationEquation& equation = EquationOf(kCheckedRelations[n]);
    const CutDecimal left = side(equation.left, near);
    bound[n] = ((side(equation.left, far) - left) + (side(equation.right, far) - side(equation.right, near)))
                   .ToDouble();
    noise = std::max(noise, left.ToDouble() * 1e-15);
  }

  // The first arithmetic whose own differences, with the rounding on top,
  // give the printed ones.
  const auto covers = [&](Arithmetic arithmetic) {
    const auto length = [&](Quantity q) { return replay_.Value(arithmetic, q); };
    if (!std::all_of(checked.begin(), checked.end(), [&](Quantity q) { return length(q).has_value(); })) {
      return false;
    }
    for (std::size_t n = 0; n < kCheckedRelations.size(); ++n) {
      using namespace formula_operators;
      const RelationEquation& equation = EquationOf(kCheckedRelations[n]);
      const CutDecimal own =
          EvaluateExactly(equation.left - equation.right, [&](Quantity q) { return *length(q); }).value();
      if (!(std::fabs((differences[n] - own).ToDouble()) <= bound[n] * 1.01 + noise)) return false;
    }
    return true;
  };
  if (covers(Arithmetic::Exact)) {
    // Rounding alone, where each written length is its exact value rounded;
    // where a note above says that one is not, that difference is in them too.
    const bool rounded_exactly = std::all_of(checked.begin(), checked.end(), [&](Quantity q) {
      return run_.typed[Index(q)] ||
             replay_.CauseOfBox(q, run_.texts[Index(q)], settings_) == DigitCause::None;
    });
    return rounded_exactly
               ? "Разликите идват от закръглянето."
               : "Разликите идват от закръглянето и от това, че някои от показаните дължини не са "
                 "точните, закръглени: бележките по-горе казват защо.";
  }
  DigitCause cause = DigitCause::DoubleRounding;
  if (covers(Arithmetic::StoredB1)) {
    cause = DigitCause::StoredB1;
  } else if (covers(Arithmetic::SingleSquare)) {
    cause = DigitCause::SingleSquare;
  }
  // For double precision, the step with the worst difference of nearly
  // equal numbers.
  Quantity worst = RowOf(run_.listIndex).steps.back().quantity;
  double lost = 0;
  for (const RowStep& step : RowOf(run_.listIndex).steps) {
    const std::optional<Cancellation> here = replay_.WorstCancellation(step.quantity);
    if (here && here->digitsLost > lost) {
      lost = here->digitsLost;
      worst = step.quantity;
    }
  }
  if (cause == DigitCause::DoubleRounding && lost >= kCancellingDigits) cause = DigitCause::Cancellation;
  return "Разликите са по-големи, отколкото дава закръглянето: програмата " + Reason(cause, worst) + ".";
}

}  // namespace rt
