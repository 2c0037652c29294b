#include "solution/worked_solution.h"

#include <algorithm>
#include <array>
#include <optional>

#include "messages/failure_messages.h"
#include "model/formula_text.h"
#include "model/given_pair.h"
#include "model/relation_texts.h"
#include "model/relations.h"
#include "model/triangle_rows.h"
#include "numbers/decimal_text.h"
#include "runtime/number_formatting.h"
#include "solution/digit_causes.h"
#include "solution/digit_notes.h"
#include "solution/exact_form.h"
#include "solution/exact_formula.h"
#include "solution/printed_lengths.h"
#include "solution/quadratic_working.h"
#include "solution/triangle_more.h"

namespace rt {
namespace {

constexpr int kBoxDecimals = 7;
// The significant digits shown of a value too small for seven decimals.
constexpr int kStopDigits = 4;

std::string Symbol(Quantity q) { return std::string(SymbolOf(q)); }
std::size_t Index(Quantity q) { return static_cast<std::size_t>(q); }

MathText Equation(Quantity q, std::string_view relation, const std::string& number) {
  MathText text = ParseMathText(Symbol(q) + " " + std::string(relation) + " ");
  text.push_back({MathPiece::Kind::Number, number});
  return text;
}

// What the failing operation met, in school words.
std::string FailedOperation(RuntimeError error) {
  switch (error) {
    case RuntimeError::InvalidOperation:
      return "Тук пресмятането спира: под корена се получава отрицателно число.";
    case RuntimeError::DivisionByZero: return "Тук пресмятането спира: получава се деление на нула.";
    case RuntimeError::Overflow:
      return "Тук пресмятането спира: числото излиза извън обхвата на числата, с които програмата смята.";
    case RuntimeError::None: break;
  }
  return {};
}

// The relation's name as the object of "от": "Евклидовата теорема за
// катета". The names that a shorter way can take begin with an adjective.
std::string DefiniteName(Relation relation) {
  std::string name(RelationName(relation));
  return name.insert(std::min(name.find(' '), name.size()), "та");
}

// Where the recipe takes a longer way to the hypotenuse than the school
// one: a relation gives c from lengths that the row knows steps earlier
// (a,a1: c = a²/a1 from the givens, where the row first finds hc and b1).
std::string ShorterRoute(int listIndex, Quantity q) {
  if (q != Quantity::C) return {};
  const TriangleRow& row = RowOf(listIndex);
  // The step after which each length is known; -1 for the givens.
  std::array<int, kQuantityCount> known{};
  known.fill(-1);
  for (int n = 0; n < static_cast<int>(row.steps.size()); ++n) known[Index(row.steps[n].quantity)] = n;
  const auto needs = [&known](const Formula& formula) {
    int last = -1;
    for (const Quantity operand : OperandsOf(formula)) last = std::max(last, known[Index(operand)]);
    return last;
  };
  const RowStep* const step =
      std::find_if(row.steps.begin(), row.steps.end(), [q](const RowStep& s) { return s.quantity == q; });
  if (step == row.steps.end()) return {};
  for (const SolvedRelation& form : kSolvedRelations) {
    if (form.quantity == q && needs(form.formula) < needs(step->formula)) {
      return "По-кратко: " + FormulaText(q, form.formula) + " направо от " + DefiniteName(form.relation) +
             " (" + RelationFormula(form.relation) + ").";
    }
  }
  return {};
}

class SolutionBuilder {
 public:
  SolutionBuilder(const SolveDetail& detail, const SolveOutcome& outcome, const RegionalSettings& settings)
      : detail_(detail), outcome_(outcome), settings_(settings) {}

  WorkedSolution Build();

 private:
  void DescribeGiven();
  bool StopsBeforeComputing();
  void AddSteps(const DigitNotes& notes);
  void AddStep(std::size_t n, const PrintedLengths& printed, const DigitNotes& notes);
  void AddStop(SolutionStep& step, const FormulaValue& value, const DigitNotes& notes);
  void AddNoTriangle(Quantity at, const DigitNotes& notes);
  void AddB1Notes(const PrintedLengths& printed, const DigitNotes& notes);
  void AddCheck(const DigitNotes& notes);
  void AddFailure();
  MathText StopResult(Quantity q, const FormulaValue& value, bool agrees) const;
  std::string PrintedText(Quantity q, const PrintedLengths& printed) const;
  bool PrintedExactly(Quantity q, const PrintedLengths& printed) const;
  bool AddsDigits(Quantity q, const PrintedLengths& printed) const;
  bool Stops(Quantity q) const { return detail_.failedAt == q || !(detail_.values[Index(q)] > 0); }

  const SolveDetail& detail_;
  const SolveOutcome& outcome_;
  const RegionalSettings& settings_;
  WorkedSolution solution_;
  DigitNotes::Run run_;                           // the givens as typed, the program's lengths, the boxes
  std::array<CutDecimal, kQuantityCount> boxes_;  // the box texts' values
  std::optional<RowReplay> replay_;
  std::vector<PrintedLengths::Step> steps_;
};

WorkedSolution SolutionBuilder::Build() {
  const auto pair = PairOfListIndex(detail_.listIndex);
  if (!pair || detail_.given.size() != 2) return solution_;
  for (int i = 0; i < kQuantityCount; ++i) {
    const auto q = static_cast<Quantity>(i);
    if (q != pair->first && q != pair->second) solution_.sought.push_back(q);
  }
  DescribeGiven();
  if (StopsBeforeComputing()) return solution_;
  run_.listIndex = detail_.listIndex;
  run_.texts = detail_.texts;
  const auto& first = run_.typed[Index(pair->first)];
  const auto& second = run_.typed[Index(pair->second)];
  if (first && second) {
    run_.exact = SurdLengths(detail_.listIndex, *first, *second);
    run_.forms = ExactFormsOfSurds(run_.exact, settings_);
  }

  std::array<double, kQuantityCount> read{};
  for (const SolveDetail::Given& given : detail_.given) read[Index(given.quantity)] = given.reading.value;
  for (std::size_t i = 0; i < kQuantityCount; ++i) {
    run_.kept[i] = CutDecimal::OfDouble(detail_.values[i]);
    boxes_[i] = ValueOfBoxText(detail_.texts[i], settings_);
  }
  replay_.emplace(detail_.listIndex, run_.typed, read, detail_.values);
  const DigitNotes notes(run_, *replay_, settings_);
  const auto& row = RowOf(detail_.listIndex).steps;
  steps_.assign(row.begin(), row.begin() + detail_.computedCount);
  AddSteps(notes);
  if (outcome_.status == SolveStatus::Written) {
    solution_.texts = outcome_.texts;
    solution_.lengths = detail_.values;
  }
  if (solution_.outcome == WorkedSolution::Outcome::Solved) {
    AddCheck(notes);
    if (first && second) solution_.more = MoreAboutTriangle(detail_.listIndex, *first, *second, settings_);
  }
  return solution_;
}

void SolutionBuilder::DescribeGiven() {
  for (const SolveDetail::Given& given : detail_.given) {
    if (given.reading.error != RuntimeError::None) {
      MathText text = ParseMathText(Symbol(given.quantity) + " = ");
      text.push_back({MathPiece::Kind::Text, "„" + given.text + "“"});
      solution_.given.push_back(std::move(text));
      continue;
    }
    const auto value = CutDecimal::Parse(ShortestDecimal(given.reading.value));
    run_.typed[Index(given.quantity)] = value;
    if (given.text.find_first_of("0123456789") == std::string::npos) {
      // No number at all: the text as typed.
      MathText text = ParseMathText(Symbol(given.quantity) + " = ");
      text.push_back({MathPiece::Kind::Text, "„" + given.text + "“"});
      solution_.given.push_back(std::move(text));
      continue;
    }
    solution_.given.push_back(
        Equation(given.quantity, "=", ShortSolutionNumber(value.value_or(CutDecimal()), settings_)));
  }
}

// A given value that is not a positive number, or one too large to read,
// stops the solution before its first step.
bool SolutionBuilder::StopsBeforeComputing() {
  if (outcome_.status == SolveStatus::Unchanged) {
    solution_.outcome = WorkedSolution::Outcome::NotPositive;
    for (const SolveDetail::Given& given : detail_.given) {
      if (!(given.reading.value > 0)) {
        solution_.stop.push_back("Дадената стойност на " + Symbol(given.quantity) + " („" + given.text +
                                 "“) не е положително число, затова решението спира тук.");
      }
    }
    solution_.stop.push_back(DescribeInvalidInput(settings_));
    return true;
  }
  if (outcome_.status == SolveStatus::Failed && detail_.computedCount == 0) {
    solution_.outcome = WorkedSolution::Outcome::Failed;
    for (const SolveDetail::Given& given : detail_.given) {
      if (given.reading.error != RuntimeError::None) {
        solution_.stop.push_back("Стойността на " + Symbol(given.quantity) + " („" + given.text +
                                 "“) е твърде голяма, затова решението спира тук.");
      }
    }
    AddFailure();
    return true;
  }
  return false;
}

void SolutionBuilder::AddFailure() {
  const FailureMessage message = DescribeFailure(detail_.listIndex, outcome_.error, outcome_.fault);
  solution_.stop.push_back(message.explanation);
  solution_.stop.push_back(message.advice);
}

void SolutionBuilder::AddSteps(const DigitNotes& notes) {
  // The solution stops at the first step that fails or gives a length that
  // is not positive.
  std::size_t shown = steps_.size();
  for (std::size_t n = 0; n < steps_.size(); ++n) {
    if (Stops(steps_[n].quantity)) {
      shown = n + 1;
      break;
    }
  }
  steps_.resize(shown);
  const PrintedLengths printed(steps_, run_.typed, boxes_, run_.kept);
  AddB1Notes(printed, notes);
  solution_.outcome = WorkedSolution::Outcome::Solved;
  for (std::size_t n = 0; n < steps_.size(); ++n) {
    AddStep(n, printed, notes);
    if (Stops(steps_[n].quantity)) return;
  }
  if (outcome_.status != SolveStatus::Written) {
    // The run failed beyond the steps shown (it does not, with the rows as
    // they are, but the student must never read a solution that just ends).
    solution_.outcome = WorkedSolution::Outcome::Failed;
    AddFailure();
    return;
  }
  // Every length came out positive, yet exactly there is no triangle.
  if (const std::optional<Quantity> at = replay_->ExactlyNoTriangleAt()) AddNoTriangle(*at, notes);
}

// The program wrote six lengths where, exactly, one is 0 or has no value.
void SolutionBuilder::AddNoTriangle(Quantity at, const DigitNotes& notes) {
  solution_.outcome = WorkedSolution::Outcome::Degenerate;
  solution_.stop.push_back(notes.ExactStop(at));
  const std::string program = notes.ProgramStop(at, StepSign::Positive);
  if (!program.empty()) solution_.stop.push_back(program);
  const FailureMessage message = DescribeDegenerate(detail_.listIndex);
  solution_.stop.push_back(message.explanation);
  solution_.stop.push_back(message.advice);
}

// Whether a length goes into later steps with more digits than its box: a
// longer print that adds only zeros says nothing more than the box; a kept
// b1 says more, unless it is kept exactly as typed (a whole 10).
bool SolutionBuilder::AddsDigits(Quantity q, const PrintedLengths& printed) const {
  const std::size_t i = Index(q);
  const bool kept_as_typed = run_.typed[i] && printed.Printed(q) == *run_.typed[i];
  return printed.Longer(q) && (printed.Printed(q) != boxes_[i] || (IsKeptSingle(q) && !kept_as_typed));
}

std::string SolutionBuilder::PrintedText(Quantity q, const PrintedLengths& printed) const {
  const std::size_t i = Index(q);
  if (AddsDigits(q, printed)) return SolutionNumber(printed.Printed(q), printed.Decimals(q), settings_);
  if (run_.typed[i]) return ShortSolutionNumber(*run_.typed[i], settings_);
  return SolutionBoxText(detail_.texts[i], settings_);
}

// Whether the number that PrintedText writes for q is q's exact value: a
// given as typed, or a computed length whose digits end where it ends.
bool SolutionBuilder::PrintedExactly(Quantity q, const PrintedLengths& printed) const {
  const std::size_t i = Index(q);
  const bool adds = AddsDigits(q, printed);
  if (run_.typed[i] && !adds) return true;
  const CutDecimal written = adds ? printed.Printed(q) : boxes_[i];
  if (run_.typed[i]) return written == *run_.typed[i];
  // The replay cuts its roots, so √96·√96/10 is not 9,6 there; the school
  // form, a decimal where the length has one, is exact.
  const std::string& form = run_.forms[i];
  if (!form.empty() && !run_.FormSaysMore(q)) return ValueOfBoxText(form, settings_) == written;
  const FormulaValue& exact = replay_->Value(Arithmetic::Exact, q);
  return exact && exact->exact() && *exact == written;
}

// Where b1 is kept otherwise than it was typed and later steps use the
// kept value, or the box shows it, the solution says so where b1 is given.
void SolutionBuilder::AddB1Notes(const PrintedLengths& printed, const DigitNotes& notes) {
  const std::size_t b1 = Index(Quantity::B1);
  if (!run_.typed[b1]) return;
  const bool box_differs = run_.typed[b1]->RoundedToDecimals(kBoxDecimals) != boxes_[b1];
  if (!printed.Longer(Quantity::B1) && !box_differs) return;
  // A b1 that single precision holds exactly (19, 3,5) is kept as typed:
  // nothing to say.
  if (run_.kept[b1] == *run_.typed[b1] && !box_differs) return;
  std::string note = notes.GivenB1();
  if (box_differs) note += " В полето се изписва " + SolutionBoxText(detail_.texts[b1], settings_) + ".";
  solution_.givenNotes.push_back(note);
}

void SolutionBuilder::AddStep(std::size_t n, const PrintedLengths& printed, const DigitNotes& notes) {
  const Quantity q = steps_[n].quantity;
  const std::size_t i = Index(q);
  const RowStep& recipe = RowOf(detail_.listIndex).steps.at(n);
  SolutionStep step;
  step.quantity = q;
  step.relation = std::string(RelationName(recipe.relation));
  step.relationFormula = ParseMathText(RelationFormula(recipe.relation));
  step.formula = ParseMathText(FormulaText(q, recipe.formula));
  std::vector<std::string> numbers(kQuantityCount);
  for (const Quantity operand : OperandsOf(recipe.formula))
    numbers[Index(operand)] = PrintedText(operand, printed);
  step.substituted = SubstituteNumbers(step.formula, numbers);
  // With a rounded number in it, the substitution is only near the length.
  const auto operands = OperandsOf(recipe.formula);
  const bool all_exact = std::all_of(operands.begin(), operands.end(),
                                     [&](Quantity operand) { return PrintedExactly(operand, printed); });
  if (!all_exact && step.substituted.size() > 1 && step.substituted[1].text.starts_with(" = ")) {
    step.substituted[1].text.replace(0, 3, " ≈ ");
  }
  if (n == 0 && RowOf(detail_.listIndex).quadratic) {  // the row's first step solves its quadratic
    step.derivation = QuadraticWorking(detail_.listIndex, run_.typed, detail_.failedAt == q, settings_);
  }
  const FormulaValue& value = printed.Value(n);
  if (Stops(q)) {
    AddStop(step, value, notes);
    solution_.steps.push_back(std::move(step));
    return;
  }

  const bool agrees = printed.Agrees(n);
  const bool exactly = agrees && value && value->exact() && *value == boxes_[i];
  if (printed.Longer(q) && q != Quantity::B1 && printed.Printed(q) != boxes_[i]) {
    const bool working_exact = value && value->exact() && *value == printed.Printed(q);
    step.working = Equation(q, working_exact ? "=" : "≈", PrintedText(q, printed));
  }
  const std::string box_note = notes.BoxNote(q);
  // The school's exact form where it says more than the decimal, and the box
  // is that exact length rounded: "c = 5√2 ≈ 7,0710678".
  const std::string& form = run_.forms[i];
  step.result = box_note.empty() && !exactly && run_.FormSaysMore(q)
                    ? Equation(q, "= " + form + " ≈", SolutionBoxText(detail_.texts[i], settings_))
                    : Equation(q, exactly ? "=" : "≈", detail_.texts[i]);
  // Where the printed numbers give no value (a root of a negative number),
  // no value follows them: the note says what the program shows, and why.
  if (!value) {
    step.working.clear();
    step.result.clear();
  }

  // The printed numbers' own result, where it is neither the box nor the
  // exact length (which the note below explains).
  const FormulaValue& exact = replay_->Value(Arithmetic::Exact, q);
  const bool printed_exact =
      exact && value && value->RoundedToDecimals(kBoxDecimals) == exact->RoundedToDecimals(kBoxDecimals);
  if (!agrees && value && !(printed_exact && !box_note.empty())) {
    step.notes.push_back("С изписаните (закръглени) числа се получава " + Symbol(q) + " ≈ " +
                         SolutionNumber(*value, kBoxDecimals, settings_) +
                         "; програмата смята с неокръглените си числа.");
  }
  if (!box_note.empty()) step.notes.push_back(box_note);
  if (q == Quantity::B1 && printed.Longer(q) && !run_.typed[Index(Quantity::B1)] && box_note.empty()) {
    step.notes.push_back(notes.ComputedB1());
  }
  if (const std::string shorter = ShorterRoute(detail_.listIndex, q); !shorter.empty())
    step.notes.push_back(shorter);
  solution_.steps.push_back(std::move(step));
}

// The step at which the program stops: it fails, or its length is not
// positive. What the program met, what the exact computation gives, and,
// where they differ, why.
void SolutionBuilder::AddStop(SolutionStep& step, const FormulaValue& value, const DigitNotes& notes) {
  const Quantity q = step.quantity;
  const std::size_t i = Index(q);
  const bool written = outcome_.status == SolveStatus::Written;
  const StepSign exact = RowReplay::SignOf(replay_->Value(Arithmetic::Exact, q));
  StepSign program = StepSign::Fails;
  solution_.outcome = written ? WorkedSolution::Outcome::Degenerate : WorkedSolution::Outcome::Failed;
  if (detail_.failedAt == q) {
    solution_.stop.push_back(FailedOperation(outcome_.error));
    if (outcome_.error == RuntimeError::Overflow) {
      AddFailure();
      return;
    }
  } else {
    program = run_.kept[i].IsZero() ? StepSign::Zero : StepSign::Negative;
    step.result = StopResult(q, value, exact == program);
  }
  solution_.stop.push_back(notes.ExactStop(q));
  const std::string differs = exact == program ? std::string() : notes.ProgramStop(q, program);
  if (!differs.empty()) solution_.stop.push_back(differs);
  if (exact == StepSign::Positive) {
    // Exactly there is a triangle: the broken condition that the message
    // would name is not broken. Only the advice stays.
    solution_.stop.push_back(DescribeFailure(detail_.listIndex, outcome_.error, TriangleFault::None).advice);
    return;
  }
  const FailureMessage message = written ? DescribeDegenerate(detail_.listIndex)
                                         : DescribeFailure(detail_.listIndex, outcome_.error, outcome_.fault);
  solution_.stop.push_back(message.explanation);
  solution_.stop.push_back(message.advice);
}

// The value at a stop step. Where the program and the exact computation
// differ on its sign, what the printed numbers give: the line above equals
// that, and the notes say what the program met instead. Otherwise as its
// box writes it; with no box, what the printed numbers give, or the
// program's own value ("a1 ≈ −0,0010240") where they give none.
MathText SolutionBuilder::StopResult(Quantity q, const FormulaValue& value, bool agrees) const {
  const std::size_t i = Index(q);
  if (!agrees && value) {
    if (value->exact()) return Equation(q, "=", ShortSolutionNumber(*value, settings_));
    // Seven decimals, or the first digits of a value that they show as 0.
    const bool shows = !value->RoundedToDecimals(kBoxDecimals).IsZero();
    return Equation(q, "≈",
                    shows ? SolutionNumber(*value, kBoxDecimals, settings_)
                          : ShortSolutionNumber(value->RoundedToSignificant(kStopDigits), settings_));
  }
  if (outcome_.status == SolveStatus::Written)
    return Equation(q, run_.kept[i].IsZero() ? "=" : "≈", SolutionBoxText(detail_.texts[i], settings_));
  const CutDecimal shown = agrees && value ? *value : run_.kept[i];
  const bool exactly = shown.exact() && shown.Decimals() <= kBoxDecimals;
  return Equation(
      q, exactly ? "=" : "≈",
      exactly ? ShortSolutionNumber(shown, settings_) : SolutionNumber(shown, kBoxDecimals, settings_));
}

// „Проверка“ with the lengths as written, the givens as typed: each checked
// relation's two sides ("a² + b² = 3² + 4² = 25", then c² and the
// difference), and what the differences come from.
void SolutionBuilder::AddCheck(const DigitNotes& notes) {
  const auto length = [this](Quantity q) {
    const std::size_t i = Index(q);
    return run_.typed[i] ? *run_.typed[i] : boxes_[i];
  };
  const auto text = [this](Quantity q) {
    const std::size_t i = Index(q);
    return run_.typed[i] ? ShortSolutionNumber(*run_.typed[i], settings_)
                         : SolutionBoxText(detail_.texts[i], settings_);
  };
  const auto number = [this](const CutDecimal& v) { return ShortSolutionNumber(v, settings_); };
  // A side with its numbers: "#² + #² = #" and the texts of a, b and its value.
  const auto side = [&](const Formula& formula, std::vector<std::string>& numbers) {
    const NumberPattern pattern = NumberPatternOf(formula);
    for (const Quantity q : pattern.lengths) numbers.push_back(text(q));
    const CutDecimal value = EvaluateExactly(formula, length).value_or(CutDecimal());
    numbers.push_back(number(value));
    return std::pair{ExpressionText(formula) + " = " + pattern.text + " = #", value};
  };
  DigitNotes::CheckDifferences differences;
  solution_.check.clear();
  for (std::size_t n = 0; n < kCheckedRelations.size(); ++n) {
    using namespace formula_operators;
    const RelationEquation& equation = EquationOf(kCheckedRelations[n]);
    std::vector<std::string> right_numbers;
    std::vector<std::string> left_numbers;
    const auto [right_text, right] = side(equation.right, right_numbers);
    const auto [left_text, left] = side(equation.left, left_numbers);
    differences[n] = left - right;
    left_numbers.push_back(number(differences[n]));
    solution_.check.push_back(WithNumbers(right_text, right_numbers));
    solution_.check.push_back(WithNumbers(
        left_text + "; разлика " + ExpressionText(equation.left - equation.right) + " = #", left_numbers));
  }
  solution_.check.push_back(ParseMathText(notes.CheckVerdict(differences)));
}

}  // namespace

WorkedSolution WorkedSolutionOf(const SolveDetail& detail, const SolveOutcome& outcome,
                                const RegionalSettings& settings) {
  return SolutionBuilder(detail, outcome, settings).Build();
}

WorkedSolution SolveWithSteps(int listIndex, std::string_view first, std::string_view second,
                              const RegionalSettings& settings) {
  SolveDetail detail;
  const SolveOutcome outcome = SolveTriangle(InputForTypedPair(listIndex, first, second), settings, detail);
  return WorkedSolutionOf(detail, outcome, settings);
}

}  // namespace rt
