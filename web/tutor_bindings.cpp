// The browser edition's tutor module: the worked solution of the window's
// runs, and the practice section's task sets, checks and solutions, all
// from the same core as the tool. The page loads it after the window's
// module, which alone makes the window work.

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/given_pair.h"
#include "practice/answer_check.h"
#include "practice/class_results.h"
#include "practice/hints.h"
#include "practice/practice_code.h"
#include "practice/practice_tasks.h"
#include "practice/practice_text.h"
#include "practice/result_code.h"
#include "practice/set_progress.h"
#include "practice/typed_answer.h"
#include "solution/worked_solution.h"
#include "web/page_values.h"

namespace rt::web {
namespace {

using emscripten::val;

// The worked solution of a calculation, for the section below the window.
val SolutionObject(const WorkedSolution& solution) {
  static constexpr std::array kOutcomes = {"solved", "notPositive", "failed", "noPair", "degenerate"};
  static_assert(kOutcomes.size() == static_cast<std::size_t>(WorkedSolution::Outcome::Degenerate) + 1);
  const auto text = [](const std::string& line) { return line; };
  // Sentences with the symbols as pieces, so that a1, b1 and hc get their
  // subscripts in words too.
  const auto sentence = [](const std::string& line) { return Pieces(ParseMathText(line)); };
  val shown = val::object();
  shown.set("outcome", NameOf(kOutcomes, solution.outcome));
  shown.set("given", ArrayOf(solution.given, Pieces));
  shown.set("givenNotes", ArrayOf(solution.givenNotes, sentence));
  shown.set("sought", ArrayOf(solution.sought, [](Quantity q) { return std::string(SymbolOf(q)); }));
  shown.set("steps", ArrayOf(solution.steps, [&sentence](const SolutionStep& step) {
              val item = val::object();
              item.set("quantity", std::string(SymbolOf(step.quantity)));
              item.set("relation", step.relation);
              item.set("relationFormula", Pieces(step.relationFormula));
              item.set("derivation", ArrayOf(step.derivation, Pieces));
              item.set("formula", Pieces(step.formula));
              item.set("substituted", Pieces(step.substituted));
              item.set("working", Pieces(step.working));
              item.set("result", Pieces(step.result));
              item.set("notes", ArrayOf(step.notes, sentence));
              return item;
            }));
  shown.set("check", ArrayOf(solution.check, Pieces));
  shown.set("more", ArrayOf(solution.more, Pieces));
  shown.set("stop", ArrayOf(solution.stop, sentence));
  shown.set("texts", ArrayOf(solution.texts, text));
  shown.set("lengths", ArrayOf(solution.lengths, [](double length) { return length; }));
  return shown;
}

// „Решение“ of the window's run: the row and the two texts as typed.
val WindowSolution(int listIndex, const std::string& first, const std::string& second) {
  return SolutionObject(SolveWithSteps(listIndex, first, second, PageSettings()));
}

// The practice section: task sets by their codes, the check of a task's
// answers and its worked solution, all from the same core as the tool.

std::string NewPracticeCode(unsigned variant) {
  PracticeSet set;
  set.variant = variant % PracticeSet::kVariants;
  return PracticeCodeOf(set);
}

val PracticeTaskObject(const PracticeTask& task, const RegionalSettings& settings) {
  val shown = val::object();
  shown.set("statement", Pieces(TaskStatement(task, settings)));
  const GivenPair& pair = kGivenPairs.at(static_cast<std::size_t>(task.listIndex));
  shown.set("pair", std::string(pair.listText));
  // The two given lengths, as the statement writes them, for the sketch.
  val given = val::array();
  for (const auto& [quantity, hundredths] :
       {std::pair{pair.first, task.firstHundredths}, std::pair{pair.second, task.secondHundredths}}) {
    val length = val::object();
    length.set("quantity", std::string(SymbolOf(quantity)));
    length.set("text", GivenValueText(hundredths, settings));
    given.call<void>("push", length);
  }
  shown.set("given", given);
  shown.set("sought",
            ArrayOf(SoughtQuantities(task.listIndex), [](Quantity q) { return std::string(SymbolOf(q)); }));
  const TaskKey key = KeyOf(task, settings);
  if (key.texts) {
    shown.set("key", ArrayOf(*key.texts, [](const std::string& text) { return text; }));
    shown.set("keyForms", ArrayOf(key.forms, [](const std::string& text) { return text; }));
  } else {
    shown.set("key", val::null());
  }
  shown.set("noTriangle", key.noTriangle);
  // Given c and hc, the key says that the legs may be the other way round.
  shown.set("mirrorNote", LegsLeftOpen(task.listIndex) ? Pieces(ParseMathText(kMirrorKeyNote)) : val::null());
  return shown;
}

// The tasks of a set. The set that the page has open is made once, for
// its showing and for all its checks and hints.
const std::vector<PracticeTask>& TasksOfOpenSet(const PracticeSet& set) {
  static std::string made_for;
  static std::vector<PracticeTask> tasks;
  const std::string code = PracticeCodeOf(set);
  if (code != made_for) {
    tasks = TasksWithRetries(set);
    made_for = code;
  }
  return tasks;
}

// The set of a code: its code as written, what it asks and its tasks; null
// for a text that is no code.
val PracticeSetObject(const std::string& code) {
  const PracticeCodeReading reading = ReadPracticeCode(code);
  const auto& set = reading.set;
  if (!set) return val::null();
  const RegionalSettings& settings = PageSettings();
  val shown = val::object();
  shown.set("code", PracticeCodeOf(*set));
  // The code of before the check character, under which a device may keep
  // the set's work, and the note on a code of that kind.
  shown.set("olderCode", OlderPracticeCodeOf(*set));
  shown.set("note", PracticeCodeProblemText(reading));
  shown.set("description", DescribePracticeOptions(set->options));
  shown.set("rule", AnswerRule(settings));
  // The set's tasks, then their retries: retry k is the task count + k.
  shown.set("tasks", ArrayOf(TasksOfOpenSet(*set), [&settings](const PracticeTask& task) {
              return PracticeTaskObject(task, settings);
            }));
  shown.set("count", set->options.count);
  val options = val::object();
  options.set("pairMask", set->options.pairMask);
  options.set("easy", set->options.easy);
  options.set("noTriangleTasks", set->options.noTriangleTasks);
  options.set("variant", set->variant);
  shown.set("options", options);
  return shown;
}

// The code of the set beside a set on a printed worksheet (variant B of A).
std::string WorksheetPartner(const std::string& code) {
  const auto set = PracticeSetOfCode(code);
  return set ? PracticeCodeOf(WorksheetPartnerOf(*set)) : std::string();
}

// Why a text is no set's code, in a sentence; empty for a code.
std::string PracticeCodeProblem(const std::string& code) {
  const PracticeCodeReading reading = ReadPracticeCode(code);
  return reading.set ? std::string() : PracticeCodeProblemText(reading);
}

// The code of the set that a teacher builds; empty for options that make
// no set.
std::string PracticeCodeFor(unsigned pairMask, int count, bool easy, bool noTriangleTasks, unsigned variant) {
  PracticeSet set;
  set.variant = variant % PracticeSet::kVariants;
  set.options = {pairMask, easy, count, noTriangleTasks};
  return IsValidPracticeOptions(set.options) ? PracticeCodeOf(set) : std::string();
}

// The class's results from the teacher's pasted lines, on the set that the
// lines are about (the teacher's set `code` where any line is of it or of
// its variant B): the table, the notes, each task's and each pair's
// standing, and the same table as the tool prints it and for a
// spreadsheet. Null where neither `code` nor any line names a set.
val ClassResultsObject(const std::string& code, const std::string& pasted) {
  const auto set = ClassSetOf(pasted, PracticeSetOfCode(code));
  if (!set) return val::null();
  const ClassResults results = ReadClassResults(*set, pasted);
  const auto cell = [](const TaskResult& task) {
    val shown = val::object();
    shown.set("outcome", std::string(TaskOutcomeName(task.outcome)));
    shown.set("item", TaskResultItem(task));
    shown.set("words", TaskResultWords(task));
    return shown;
  };
  val shown = val::object();
  shown.set("students", ArrayOf(results.students, [&cell](const StudentResult& student) {
              val row = val::object();
              row.set("line", student.line);
              row.set("name", student.name);
              row.set("tasks", ArrayOf(student.tasks, cell));
              row.set("variant", std::string(student.variantB ? "B" : "A"));
              return row;
            }));
  shown.set("code", PracticeCodeOf(*set));
  shown.set("partnerCode", PracticeCodeOf(WorksheetPartnerOf(*set)));
  shown.set("bothVariants", results.bothVariants);
  shown.set("notes", ArrayOf(results.notes, [](const LineNote& note) { return note.text; }));
  const int students = static_cast<int>(results.students.size());
  shown.set("tasks", ArrayOf(results.tasks, [students](const TaskSummary& task) {
              val summary = val::object();
              summary.set("alone", task.alone);
              summary.set("mistakes", task.mistakes);
              summary.set("hints", task.hints);
              summary.set("none", task.none);
              summary.set("aloneShare", SharePercent(task.alone, students));
              summary.set("commonest", ArrayOf(task.commonest, [](const MistakeCount& mistake) {
                            val counted = val::object();
                            counted.set("tag", std::string(MistakeTagName(mistake.tag)));
                            counted.set("words", std::string(MistakeTagWords(mistake.tag)));
                            counted.set("students", mistake.students);
                            return counted;
                          }));
              return summary;
            }));
  shown.set("pairs", ArrayOf(results.pairs, [](const PairSummary& pair) {
              val standing = val::object();
              standing.set("pair",
                           std::string(kGivenPairs.at(static_cast<std::size_t>(pair.listIndex)).listText));
              standing.set("alone", pair.alone);
              standing.set("helped", pair.helped);
              standing.set("none", pair.none);
              return standing;
            }));
  shown.set("table", ClassResultsTable(results));
  shown.set("csv", ClassResultsCsv(results));
  return shown;
}

std::optional<PracticeTask> PracticeTaskOf(const std::string& code, int index) {
  const auto set = PracticeSetOfCode(code);
  if (!set) return std::nullopt;
  const std::vector<PracticeTask>& tasks = TasksOfOpenSet(*set);
  if (index < 0 || static_cast<std::size_t>(index) >= tasks.size()) return std::nullopt;
  return tasks[static_cast<std::size_t>(index)];
}

// A check's marks, their texts and the sentence for the student.
val CheckObject(const TaskCheck& check) {
  static constexpr std::array kMarks = {"empty",     "right",       "wrong",
                                        "notNumber", "notPositive", "tooManyDecimals"};
  static_assert(kMarks.size() == static_cast<std::size_t>(AnswerMark::TooManyDecimals) + 1);
  val shown = val::object();
  shown.set("marks", ArrayOf(check.marks, [](AnswerMark mark) { return NameOf(kMarks, mark); }));
  shown.set("markSigns",
            ArrayOf(check.marks, [](AnswerMark mark) { return std::string(AnswerMarkSign(mark)); }));
  shown.set("markTexts", ArrayOf(check.verdicts, AnswerVerdictText));
  // The same in pieces: a1, b1 and hc with their subscripts, and the signs
  // in words for a screen reader, as „Решение“ has them.
  shown.set("markPieces", ArrayOf(check.verdicts, [](const AnswerVerdict& verdict) {
              return Pieces(ParseMathText(AnswerVerdictText(verdict)));
            }));
  shown.set("tags", ArrayOf(check.verdicts,
                            [](const AnswerVerdict& v) { return std::string(MistakeTagName(v.tag)); }));
  shown.set("solved", check.solved);
  shown.set("mistaken", check.mistaken);
  shown.set("summary", check.summary);
  return shown;
}

std::array<std::string, kSoughtCount> TypedAnswers(const val& answers) {
  std::array<std::string, kSoughtCount> typed;
  for (std::size_t i = 0; i < typed.size(); ++i) typed[i] = answers[i].as<std::string>();
  return typed;
}

val CheckPracticeTask(const std::string& code, int index, val answers, bool noTriangle) {
  const auto task = PracticeTaskOf(code, index);
  if (!task) return val::null();
  return CheckObject(CheckTask(*task, TypedAnswers(answers), noTriangle, PageSettings()));
}

// A set's work as the page stores it (its shape checked when it was read
// from the device's storage), and back.
SetProgress ProgressOf(const val& kept) {
  SetProgress progress;
  progress.current = kept["current"].as<int>();
  const val order = kept["order"];
  for (int n = 0, length = order["length"].as<int>(); n < length; ++n)
    progress.order.push_back(order[n].as<int>());
  const val tasks = kept["tasks"];
  for (int n = 0, length = tasks["length"].as<int>(); n < length; ++n) {
    const val task = tasks[n];
    TaskWork work;
    work.answers = TypedAnswers(task["answers"]);
    work.noTriangle = task["none"].as<bool>();
    work.hints = task["hints"].as<int>();
    work.shown = task["shown"].as<bool>();
    work.solved = task["solved"].as<bool>();
    work.help = task["help"].as<bool>();
    work.missed = task["missed"].as<bool>();
    work.marked = task["marked"].as<bool>();
    work.mistake = MistakeTagOfName(task["mistake"].as<std::string>()).value_or(MistakeTag::None);
    progress.tasks.push_back(work);
  }
  return progress;
}

val ProgressObject(const SetProgress& progress) {
  val kept = val::object();
  kept.set("current", progress.current);
  kept.set("order", ArrayOf(progress.order, [](int id) { return id; }));
  kept.set("tasks", ArrayOf(progress.tasks, [](const TaskWork& work) {
             val task = val::object();
             task.set("answers", ArrayOf(work.answers, [](const std::string& answer) { return answer; }));
             task.set("none", work.noTriangle);
             task.set("hints", work.hints);
             task.set("shown", work.shown);
             task.set("solved", work.solved);
             task.set("help", work.help);
             task.set("missed", work.missed);
             task.set("marked", work.marked);
             task.set("mistake", work.mistake == MistakeTag::None
                                     ? std::string()
                                     : std::string(MistakeTagName(work.mistake)));
             return task;
           }));
  return kept;
}

// The check of the current task, recorded in the set's work: the check as
// checkPracticeTask gives it, what the page adds to its sentence („Решена
// с подсказка.“, where the task comes back) and the work after it.
val PracticeRecordCheck(const std::string& code, val kept, val answers, bool noTriangle) {
  const auto set = PracticeSetOfCode(code);
  if (!set) return val::null();
  SetProgress progress = ProgressOf(kept);
  const auto task = PracticeTaskOf(code, progress.current);
  if (!task) return val::null();
  const TaskCheck check = CheckTask(*task, TypedAnswers(answers), noTriangle, PageSettings());
  val shown = CheckObject(check);
  shown.set("said", RecordCheck(progress, set->options.count, check));
  shown.set("progress", ProgressObject(progress));
  return shown;
}

// The task to open after the current one; -1 where every task met is solved.
int PracticeNextTask(const std::string& code, val kept) {
  const auto set = PracticeSetOfCode(code);
  if (!set) return -1;
  return NextTask(ProgressOf(kept), set->options.count).value_or(-1);
}

// Where the set stands: whether it is finished, the end's sentences, the
// result code for the teacher, whether the work holds anything, and the
// question before leaving it unfinished.
val PracticeStanding(const std::string& code, val kept) {
  const auto set = PracticeSetOfCode(code);
  if (!set) return val::null();
  const SetProgress progress = ProgressOf(kept);
  const int count = set->options.count;
  std::vector<int> pairs;
  for (int id = 0; id < count; ++id)
    pairs.push_back(TasksOfOpenSet(*set).at(static_cast<std::size_t>(id)).listIndex);
  const SetStanding standing = StandingOf(progress, pairs);
  val shown = val::object();
  shown.set("finished", standing.finished);
  shown.set("text", StandingText(standing, count));
  shown.set("resultCode", ResultCodeOf({*set, ResultsOf(progress, count)}));
  shown.set("hasWork", HasWork(progress));
  shown.set("question", LeaveUnfinishedQuestion(progress));
  // Each task met, in the student's order, and each of the fifteen pairs
  // by the best done in it (null where the set has none of it).
  static constexpr std::array kStandings = {"not-yet", "helped", "alone"};
  static_assert(kStandings.size() == static_cast<std::size_t>(TaskStanding::Alone) + 1);
  shown.set("tasks", ArrayOf(TaskStandings(progress), [](TaskStanding s) { return NameOf(kStandings, s); }));
  shown.set("pairs",
            ArrayOf(BestStandingByPair(progress, pairs), [](const std::optional<TaskStanding>& best) {
              return best ? val(NameOf(kStandings, *best)) : val::null();
            }));
  return shown;
}

// The hints of a task, rung by rung: the length whose step it is (null
// where the solution stops) and the line in pieces.
val PracticeHints(const std::string& code, int index) {
  const auto set = PracticeSetOfCode(code);
  if (!set) return val::null();
  return ArrayOf(HintLadderOf(*set, index, PageSettings()), [](const HintRung& rung) {
    val shown = val::object();
    shown.set("step", rung.step ? val(std::string(SymbolOf(*rung.step))) : val::null());
    shown.set("pieces", Pieces(rung.text));
    return shown;
  });
}

// What the page's scripts need to know of practice sets, from the core
// rather than copied: how many variants, how many lengths a task asks, the
// longest answer read, the counts of tasks, and the link's fragment.
val PracticeFacts() {
  val facts = val::object();
  facts.set("variants", static_cast<int>(PracticeSet::kVariants));
  facts.set("sought", kSoughtCount);
  facts.set("mostAnswerCharacters", static_cast<int>(kMaxAnswerLength));
  facts.set("fewestTasks", 1);
  facts.set("mostTasks", PracticeOptions::kMaxCount);
  facts.set("linkFragment", PracticeLinkFragment(""));
  // What each length is, for a screen reader before its symbol: "катет a".
  val kinds = val::object();
  for (int i = 0; i < kQuantityCount; ++i) {
    const auto q = static_cast<Quantity>(i);
    kinds.set(std::string(SymbolOf(q)), std::string(KindOf(q)));
  }
  facts.set("quantityKinds", kinds);
  return facts;
}

// The pair list's texts, in its order: "a,b", "a,c", …
val PairNames() {
  return ArrayOf(kGivenPairs, [](const GivenPair& pair) { return std::string(pair.listText); });
}

val PracticeSolution(const std::string& code, int index) {
  const auto task = PracticeTaskOf(code, index);
  if (!task) return val::null();
  const RegionalSettings& settings = PageSettings();
  return SolutionObject(SolveWithSteps(task->listIndex, GivenValueText(task->firstHundredths, settings),
                                       GivenValueText(task->secondHundredths, settings), settings));
}

}  // namespace
}  // namespace rt::web

EMSCRIPTEN_BINDINGS(right_triangle_tutor) {
  using namespace emscripten;
  rt::web::BindSettings();
  function("windowSolution", &rt::web::WindowSolution);
  function("newPracticeCode", &rt::web::NewPracticeCode);
  function("practiceSet", &rt::web::PracticeSetObject);
  function("practiceCodeProblem", &rt::web::PracticeCodeProblem);
  function("worksheetPartner", &rt::web::WorksheetPartner);
  function("checkPracticeTask", &rt::web::CheckPracticeTask);
  function("practiceSolution", &rt::web::PracticeSolution);
  function("practiceHints", &rt::web::PracticeHints);
  function("pairNames", &rt::web::PairNames);
  function("practiceFacts", &rt::web::PracticeFacts);
  function("practiceCodeFor", &rt::web::PracticeCodeFor);
  function("practiceRecordCheck", &rt::web::PracticeRecordCheck);
  function("practiceNextTask", &rt::web::PracticeNextTask);
  function("practiceStanding", &rt::web::PracticeStanding);
  function("classResults", &rt::web::ClassResultsObject);
}
