#include "practice/hints.h"

namespace rt {
namespace {

MathText Joined(std::initializer_list<const MathText*> parts) {
  MathText joined;
  for (const MathText* part : parts) {
    if (part->empty()) continue;
    if (!joined.empty()) joined.push_back({MathPiece::Kind::Text, ", "});
    joined.insert(joined.end(), part->begin(), part->end());
  }
  return joined;
}

void Climb(std::vector<HintRung>& rungs, std::optional<Quantity> step, MathText text) {
  if (text.empty()) return;
  if (!rungs.empty() && PlainText(rungs.back().text) == PlainText(text)) return;
  rungs.push_back({step, std::move(text)});
}

}  // namespace

std::vector<HintRung> HintLadder(const WorkedSolution& solution) {
  std::vector<HintRung> rungs;
  for (const SolutionStep& step : solution.steps) {
    MathText named = {{MathPiece::Kind::Symbol, std::string(SymbolOf(step.quantity))},
                      {MathPiece::Kind::Text, ": " + step.relation}};
    Climb(rungs, step.quantity, std::move(named));
    // The relation and the length's formula, each once („c = a1 + b1“ is
    // both); where a quadratic gives the length, its equation first (it
    // says the relations it comes from), then the root's formula.
    if (step.derivation.empty()) {
      const bool same = PlainText(step.relationFormula) == PlainText(step.formula);
      const MathText none;
      Climb(rungs, step.quantity, Joined({&step.relationFormula, same ? &none : &step.formula}));
    } else {
      Climb(rungs, step.quantity, step.derivation.front());
      Climb(rungs, step.quantity, step.formula);
    }
    Climb(rungs, step.quantity, step.substituted);
    Climb(rungs, step.quantity, step.result);
  }
  for (const std::string& sentence : solution.stop) Climb(rungs, std::nullopt, ParseMathText(sentence));
  return rungs;
}

std::vector<HintRung> HintLadderOf(const PracticeSet& set, int index, const RegionalSettings& settings) {
  const std::vector<PracticeTask> tasks = TasksWithRetries(set);
  if (index < 0 || static_cast<std::size_t>(index) >= tasks.size()) return {};
  const PracticeTask& task = tasks[static_cast<std::size_t>(index)];
  return HintLadder(SolveWithSteps(task.listIndex, GivenValueText(task.firstHundredths, settings),
                                   GivenValueText(task.secondHundredths, settings), settings));
}

std::optional<std::string> PlainHint(const PracticeSet& set, int number, int rung,
                                     const RegionalSettings& settings) {
  const std::vector<HintRung> rungs = HintLadderOf(set, number - 1, settings);
  if (rungs.empty() || rung < 0 || rung > static_cast<int>(rungs.size())) return std::nullopt;
  if (rung > 0) return PlainText(rungs[static_cast<std::size_t>(rung - 1)].text) + "\n";
  std::string all;
  for (const HintRung& each : rungs) all += PlainText(each.text) + "\n";
  return all;
}

}  // namespace rt
