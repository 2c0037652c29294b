#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/quantity.h"
#include "practice/practice_code.h"
#include "practice/practice_tasks.h"
#include "runtime/regional_settings.h"
#include "solution/math_text.h"
#include "solution/worked_solution.h"

namespace rt {

// One rung of a task's hints: a line of its worked solution, and the length
// whose step it belongs to (none for the sentence where the solution stops).
struct HintRung {
  std::optional<Quantity> step;
  MathText text;
};

// The hints climb the worked solution, up to four rungs a step: the
// relation's name; its formula (with the equation first where a quadratic
// gives the length), then the length's formula where that says more; the
// formula with the task's numbers; the result. Where the solution stops,
// why, as a last rung. A rung that says what the one before it said is
// left out.
std::vector<HintRung> HintLadder(const WorkedSolution& solution);

// The ladder of task `index` of a set (from 0; after the count, the retries),
// from the worked solution that „Покажи решението“ shows; empty where the
// set has no such task.
std::vector<HintRung> HintLadderOf(const PracticeSet& set, int index, const RegionalSettings& settings);

// Rung `rung` (from 1) of task `number` (from 1) as the tool prints it, in
// plain text; all of them, one a line, for rung 0. Nullopt where the set
// has no such task or the task no such rung.
std::optional<std::string> PlainHint(const PracticeSet& set, int number, int rung,
                                     const RegionalSettings& settings);

}  // namespace rt
