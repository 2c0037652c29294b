// The hint ladder of a task, as „Подсказка“ and --hint climb it.

#include "practice/hints.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "practice/practice_tasks.h"
#include "tests/regional_presets.h"

namespace rt {
namespace {

using test::BulgarianSettings;

std::vector<std::string> Texts(const std::vector<HintRung>& rungs) {
  std::vector<std::string> texts;
  texts.reserve(rungs.size());
  for (const HintRung& rung : rungs) texts.push_back(PlainText(rung.text));
  return texts;
}

// Over the tasks of 40 sets: each step begins with its relation's name, a
// quadratic's equation comes before the root's formula, and no rung says
// again what the one before it said („c = a1 + b1, c = a1 + b1“).
TEST(HintLadder, NamesEachRelationFirstAndRepeatsNothing) {
  int quadratics = 0;
  int ladders = 0;
  for (std::uint32_t variant = 0; variant < 40; ++variant) {
    PracticeSet set;
    set.variant = variant * 25;
    const std::vector<PracticeTask> tasks = TasksWithRetries(set);
    for (std::size_t index = 0; index < tasks.size(); ++index) {
      const PracticeTask& task = tasks[index];
      const WorkedSolution solution =
          SolveWithSteps(task.listIndex, GivenValueText(task.firstHundredths, BulgarianSettings()),
                         GivenValueText(task.secondHundredths, BulgarianSettings()), BulgarianSettings());
      const std::vector<HintRung> rungs = HintLadderOf(set, static_cast<int>(index), BulgarianSettings());
      const std::vector<std::string> texts = Texts(rungs);
      ASSERT_FALSE(texts.empty());
      ++ladders;
      for (std::size_t n = 1; n < texts.size(); ++n) EXPECT_NE(texts[n], texts[n - 1]) << texts[n];
      for (const SolutionStep& step : solution.steps) {
        const std::string name = std::string(SymbolOf(step.quantity)) + ": " + step.relation;
        const auto named = std::find(texts.begin(), texts.end(), name);
        ASSERT_NE(named, texts.end()) << name;
        ASSERT_LT(named + 2, texts.end());
        const auto at = static_cast<std::size_t>(named - texts.begin());
        EXPECT_EQ(rungs[at].step, step.quantity);
        if (!step.derivation.empty()) {
          ++quadratics;
          EXPECT_EQ(texts[at + 1], PlainText(step.derivation.front()));
          EXPECT_EQ(texts[at + 2], PlainText(step.formula));
        } else if (PlainText(step.relationFormula) == PlainText(step.formula)) {
          EXPECT_EQ(texts[at + 1], PlainText(step.formula));
        } else {
          EXPECT_EQ(texts[at + 1], PlainText(step.relationFormula) + ", " + PlainText(step.formula));
        }
      }
      // Where there is no triangle, the last rung says why.
      if (!solution.stop.empty()) {
        EXPECT_EQ(texts.back(), PlainText(ParseMathText(solution.stop.back())));
        EXPECT_FALSE(rungs.back().step.has_value());
      }
    }
  }
  EXPECT_GT(ladders, 200);
  EXPECT_GT(quadratics, 10);
  EXPECT_TRUE(HintLadderOf(PracticeSet{}, 999, BulgarianSettings()).empty());
}

// A line that says what the rung before it said is left out, wherever it
// stands in a step.
TEST(HintLadder, LeavesOutARungThatRepeatsTheOneBefore) {
  WorkedSolution solution;
  SolutionStep step;
  step.quantity = Quantity::C;
  step.relation = "хипотенузата е сбор от проекциите";
  step.relationFormula = ParseMathText("c = a1 + b1");
  step.formula = ParseMathText("c = a1 + b1");
  step.substituted = ParseMathText("c = a1 + b1");
  step.result = ParseMathText("c = 10");
  solution.steps.push_back(step);
  EXPECT_EQ(Texts(HintLadder(solution)),
            (std::vector<std::string>{"c: хипотенузата е сбор от проекциите", "c = a1 + b1", "c = 10"}));
}

TEST(HintLadder, TheToolPrintsOneRungOrAll) {
  PracticeSet set;
  const std::vector<std::string> texts = Texts(HintLadderOf(set, 0, BulgarianSettings()));
  ASSERT_GE(texts.size(), 4U);
  EXPECT_EQ(PlainHint(set, 1, 2, BulgarianSettings()), texts[1] + "\n");
  std::string all;
  for (const std::string& text : texts) all += text + "\n";
  EXPECT_EQ(PlainHint(set, 1, 0, BulgarianSettings()), all);
  EXPECT_EQ(PlainHint(set, 1, static_cast<int>(texts.size()), BulgarianSettings()), texts.back() + "\n");
  EXPECT_FALSE(PlainHint(set, 1, static_cast<int>(texts.size()) + 1, BulgarianSettings()));
  EXPECT_FALSE(PlainHint(set, 1, -1, BulgarianSettings()));
  EXPECT_FALSE(PlainHint(set, 0, 1, BulgarianSettings()));
}

}  // namespace
}  // namespace rt
