#include "practice/answer_check.h"

#include <algorithm>

#include "messages/failure_messages.h"
#include "model/given_pair.h"
#include "model/triangle_solver.h"
#include "practice/practice_text.h"
#include "practice/rounded_routes.h"
#include "practice/typed_answer.h"
#include "solution/exact_form.h"
#include "solution/exact_triangle.h"

namespace rt {
namespace {

bool IsPositive(const TypedAnswer& answer) {
  if (answer.surd) return answer.surd->Sign() > 0;
  return !answer.value.IsZero() && !answer.value.IsNegative();
}

bool EqualsLength(const TypedAnswer& answer, const CutDecimal& length, const SurdValue& surd) {
  if (answer.kind == TypedAnswer::Kind::Decimal) {
    return RoundsTo(length, answer.value, answer.decimals);
  }
  // Exactly where both are surds; else to far more digits than any two
  // short forms that differ share.
  if (answer.surd && surd) return *answer.surd == *surd;
  return NearlyEqual(answer.value, length);
}

// The mark of what was read, before any mistake is looked for.
AnswerMark MarkOf(const TypedAnswer& answer, const CutDecimal& length, const SurdValue& surd) {
  switch (answer.kind) {
    case TypedAnswer::Kind::Empty: return AnswerMark::Empty;
    case TypedAnswer::Kind::Malformed: return AnswerMark::NotNumber;
    default: break;
  }
  if (!IsPositive(answer)) return AnswerMark::NotPositive;
  if (answer.kind == TypedAnswer::Kind::Decimal && answer.decimals > kMaxAnswerDecimals) {
    return AnswerMark::TooManyDecimals;
  }
  return EqualsLength(answer, length, surd) ? AnswerMark::Right : AnswerMark::Wrong;
}

std::array<bool, kQuantityCount> GivenOf(int listIndex) {
  const GivenPair& pair = kGivenPairs.at(static_cast<std::size_t>(listIndex));
  std::array<bool, kQuantityCount> given{};
  given.at(static_cast<std::size_t>(pair.first)) = true;
  given.at(static_cast<std::size_t>(pair.second)) = true;
  return given;
}

// Whether the answer follows from the row's own steps with lengths rounded
// on the way. The steps compute in the row's labelling: against the mirror,
// the box of a holds what the steps call b.
bool FollowsFromTheRowRounded(const AnswerTarget& target, const CutDecimal& typed, int decimals) {
  if (!target.mirrored) {
    return FollowsFromEarlyRounding(target.listIndex, target.lengths, target.sought, typed, decimals);
  }
  TriangleLengths row;
  for (std::size_t q = 0; q < kQuantityCount; ++q) {
    row.at(q) = target.lengths.at(static_cast<std::size_t>(MirrorOf(static_cast<Quantity>(q))));
  }
  return FollowsFromEarlyRounding(target.listIndex, row, MirrorOf(target.sought), typed, decimals);
}

std::string MirrorSentence() {
  return "Отговорите са за триъгълника с разменени a и b (и a1 и b1): нищо в задачата не казва кой катет е "
         "по-дълъг, затова и той е решение.";
}

CutDecimal Hundredths(long long value) {
  return *Divide(CutDecimal::OfInteger(value), CutDecimal::OfInteger(100));
}

}  // namespace

AnswerMark MarkOfAnswer(std::string_view typed, const CutDecimal& length, const RegionalSettings& settings) {
  return MarkOf(ReadTypedAnswer(typed, settings), length, std::nullopt);
}

AnswerVerdict CheckAnswer(std::string_view typed, const AnswerTarget& target,
                          const RegionalSettings& settings) {
  const TypedAnswer answer = ReadTypedAnswer(typed, settings);
  const CutDecimal& length = target.lengths.at(static_cast<std::size_t>(target.sought));
  AnswerVerdict verdict{MarkOf(answer, length, target.surd), MistakeTag::None, {}, answer.slip};
  const int decimals = answer.kind == TypedAnswer::Kind::Decimal ? answer.decimals : -1;
  switch (verdict.mark) {
    case AnswerMark::NotNumber: verdict.note = answer.problem; break;
    case AnswerMark::Right:
      if (!answer.simplified && !target.form.empty()) verdict.note = "опростено: " + target.form;
      break;
    case AnswerMark::Wrong:
      if (FollowsFromTheRowRounded(target, answer.value, decimals) ||
          FollowsFromRoundingOnAnyRoute(GivenOf(target.listIndex), target.lengths, target.sought,
                                        answer.value, decimals)) {
        return {AnswerMark::Right, MistakeTag::EarlyRounding, EarlyRoundingNote(), answer.slip};
      }
      [[fallthrough]];
    case AnswerMark::NotPositive: {
      // A negative root is a mistake too, though its mark is the sign's.
      // The row's own mistakes (the other root) name its labelling.
      Diagnosis diagnosis = DiagnoseMistake(target.mirrored ? kNoRow : target.listIndex, target.lengths,
                                            target.sought, answer.value, decimals);
      if (verdict.mark == AnswerMark::NotPositive && diagnosis.tag != MistakeTag::OtherRoot) break;
      verdict.tag = diagnosis.tag;
      verdict.note = std::move(diagnosis.sentence);
      break;
    }
    default: break;
  }
  return verdict;
}

std::string_view AnswerMarkText(AnswerMark mark) {
  switch (mark) {
    case AnswerMark::Empty: return "не е попълнено";
    case AnswerMark::Right: return "вярно";
    case AnswerMark::Wrong: return "грешно";
    case AnswerMark::NotNumber: return "не е число";
    case AnswerMark::NotPositive: return "дължината е положително число";
    case AnswerMark::TooManyDecimals: return "най-много седем знака след десетичния знак";
  }
  return "";
}

std::string_view AnswerMarkSign(AnswerMark mark) {
  if (mark == AnswerMark::Right) return "✓";
  return mark == AnswerMark::Empty ? "–" : "✗";
}

std::string AnswerRule(const RegionalSettings& settings) {
  const std::string& point = settings.decimalSeparator;
  return "Отговорът с десетични знаци е верен, когато е точната дължина, закръглена до толкова знака (за 8" +
         point + "4852813… верни са 8" + point + "5 и 8" + point + "49, но не 8" + point +
         "48), или когато се получава от дадените по който и да е път, с междинните дължини, закръглени до "
         "толкова знака; отговорът без десетични знаци е верен само когато дължината е цяло число. Когато "
         "нищо "
         "не казва кой катет е по-дълъг, верни са и отговорите с разменени a и b. Точен вид като 6√2, 144/13 "
         "или (√61 − 3)/2 е "
         "верен, когато е равен на дължината.";
}

std::string AnswerVerdictText(const AnswerVerdict& verdict) {
  std::string text(AnswerMarkText(verdict.mark));
  if (!verdict.read.empty()) text += " (" + verdict.read + ")";
  if (verdict.note.empty()) return text;
  return text + (verdict.mark == AnswerMark::Right ? "; " : ". ") + verdict.note;
}

std::string AnswerVerdictNote(const AnswerVerdict& verdict) {
  if (verdict.read.empty() || verdict.note.empty()) return verdict.read + verdict.note;
  return verdict.read + (verdict.mark == AnswerMark::Right ? "; " : ". ") + verdict.note;
}

namespace {

// A task with no triangle: the boxes are not marked as lengths, whatever
// they hold; the tick is the answer.
TaskCheck CheckTaskWithNoTriangle(const PracticeTask& task,
                                  const std::array<std::string, kSoughtCount>& answers, bool noTriangle,
                                  bool anyTyped, const RegionalSettings& settings) {
  TaskCheck check;
  for (std::size_t i = 0; i < answers.size(); ++i) {
    check.marks[i] = TrimmedAnswer(answers[i]).empty() ? AnswerMark::Empty : AnswerMark::Wrong;
    check.verdicts[i].mark = check.marks[i];
  }
  const FailureMessage why = DescribeFailure(task.listIndex, RuntimeError::InvalidOperation, task.fault);
  check.solved = noTriangle && !anyTyped;
  // Lengths of a triangle that cannot be are the mistake; with the box
  // ticked, lengths left in the boxes are only to be cleared.
  check.mistaken = !noTriangle && std::any_of(answers.begin(), answers.end(), [&](const std::string& answer) {
    const TypedAnswer::Kind kind = ReadTypedAnswer(answer, settings).kind;
    return kind == TypedAnswer::Kind::Decimal || kind == TypedAnswer::Kind::Form;
  });
  if (check.solved) {
    check.summary = "Вярно: няма такъв триъгълник. " + why.explanation;
  } else if (noTriangle) {
    check.summary = "Няма такъв триъгълник, затова полетата остават празни. " + why.explanation;
  } else {
    check.summary = "Няма такъв триъгълник. " + why.explanation;
  }
  return check;
}

// The boxes against one labelling of the triangle (the row's, or with the
// legs exchanged); how many are right.
int MarkBoxes(const PracticeTask& task, const TriangleLengths& exact,
              const std::array<SurdValue, kQuantityCount>& surds,
              const std::array<std::string, kQuantityCount>& forms,
              const std::array<std::string, kSoughtCount>& answers, bool mirrored,
              const RegionalSettings& settings, std::array<AnswerVerdict, kSoughtCount>& verdicts) {
  const std::array<Quantity, kSoughtCount> sought = SoughtQuantities(task.listIndex);
  AnswerTarget target{task.listIndex, Quantity::A, exact, {}, {}, mirrored};
  for (std::size_t q = 0; q < kQuantityCount; ++q) {
    const std::size_t from = mirrored ? static_cast<std::size_t>(MirrorOf(static_cast<Quantity>(q))) : q;
    target.lengths.at(q) = exact.at(from);
  }
  int right = 0;
  for (std::size_t i = 0; i < sought.size(); ++i) {
    const auto q = static_cast<std::size_t>(mirrored ? MirrorOf(sought[i]) : sought[i]);
    target.sought = sought[i];
    target.surd = surds.at(q);
    target.form = forms.at(q);
    verdicts.at(i) = CheckAnswer(answers.at(i), target, settings);
    if (verdicts.at(i).mark == AnswerMark::Right) ++right;
  }
  return right;
}

std::string SummaryOf(const TaskCheck& check, const std::array<Quantity, kSoughtCount>& sought, int right,
                      bool noTriangle, bool mirrored) {
  std::string summary = noTriangle ? "Има такъв триъгълник: дадените дължини са възможни. " : "";
  if (check.solved) {
    summary += "Вярно: и четирите дължини.";
  } else {
    summary += "Верни: " + std::to_string(right) + " от 4.";
    for (std::size_t i = 0; i < sought.size(); ++i) {
      summary += i == 0 ? " " : "; ";
      summary += std::string(SymbolOf(sought[i])) + ": " + std::string(AnswerMarkText(check.marks.at(i)));
    }
    summary += ".";
  }
  if (mirrored) summary += " " + MirrorSentence();
  return summary;
}

}  // namespace

TaskCheck CheckTask(const PracticeTask& task, const std::array<std::string, kSoughtCount>& answers,
                    bool noTriangle, const RegionalSettings& settings) {
  const CutDecimal first = Hundredths(task.firstHundredths);
  const CutDecimal second = Hundredths(task.secondHundredths);
  const bool anyTyped = std::any_of(answers.begin(), answers.end(),
                                    [](const std::string& answer) { return !TrimmedAnswer(answer).empty(); });
  if (!anyTyped && !noTriangle) {
    // Nothing to check, on any task alike: whether it has a triangle is
    // for the student to find.
    TaskCheck check;
    check.summary = "Попълнете полетата или отбележете „няма такъв триъгълник“.";
    return check;
  }
  const auto exact = ExactTriangle(task.listIndex, first, second);
  if (!exact) return CheckTaskWithNoTriangle(task, answers, noTriangle, anyTyped, settings);

  TaskCheck check;
  const std::array<SurdValue, kQuantityCount> surds = SurdLengths(task.listIndex, first, second);
  const std::array<std::string, kQuantityCount> forms = ExactFormsOfSurds(surds, settings);
  int right = MarkBoxes(task, *exact, surds, forms, answers, false, settings, check.verdicts);
  // Where the givens do not say which leg is which (c and hc), the answers
  // may describe the triangle with a and b exchanged: as right as the other.
  bool mirrored = false;
  if (LegsLeftOpen(task.listIndex)) {
    std::array<AnswerVerdict, kSoughtCount> verdicts{};
    const int rightInMirror = MarkBoxes(task, *exact, surds, forms, answers, true, settings, verdicts);
    if (rightInMirror > right) {
      right = rightInMirror;
      check.verdicts = verdicts;
      mirrored = true;
    }
  }
  for (std::size_t i = 0; i < kSoughtCount; ++i) {
    check.marks.at(i) = check.verdicts.at(i).mark;
    if (check.marks.at(i) == AnswerMark::Wrong || check.marks.at(i) == AnswerMark::NotPositive) {
      check.mistaken = true;
    }
  }
  check.solved = right == kSoughtCount && !noTriangle;
  check.mistaken = check.mistaken || noTriangle;
  check.summary = SummaryOf(check, SoughtQuantities(task.listIndex), right, noTriangle, mirrored);
  return check;
}

}  // namespace rt
