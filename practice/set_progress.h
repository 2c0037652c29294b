#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "practice/answer_check.h"
#include "practice/mistakes.h"
#include "practice/result_code.h"

namespace rt {

// A student's work on one task of a set, as the device keeps it.
struct TaskWork {
  std::array<std::string, kSoughtCount> answers;
  MistakeTag mistake = MistakeTag::None;  // the first one a check named, for the teacher
  int hints = 0;                          // rungs of the ladder climbed
  bool noTriangle = false;                // „няма такъв триъгълник“ ticked
  bool shown = false;                     // the whole solution shown
  bool solved = false;
  bool help = false;    // solved after hints or the shown solution
  bool missed = false;  // a check before the solving found a mistake
  bool marked = false;  // the boxes as they are were checked: their marks are shown again
  bool operator==(const TaskWork&) const = default;
};

// The work on a set: its tasks, then as many retries (task count + k is
// task k's retry, met only once it has come back), and the order in which
// the student meets them.
struct SetProgress {
  int current = 0;
  std::vector<int> order;
  std::vector<TaskWork> tasks;
  bool operator==(const SetProgress&) const = default;
};

// A set of `count` tasks, none of them begun: the tasks in their own order
// and no retry.
SetProgress FreshProgress(int count);

// Records a check of the current task. Only a mistake in the mathematics
// counts against the student: empty boxes and texts that are no number
// count nothing. The first mistake a check names before the solving is
// kept for the teacher (early rounding is a fair method, not a mistake).
// A task of the set solved with mistakes or hints comes back once, as a
// fresh task of the same pair, three places later (or last, where fewer
// are left). Returns what the page adds to the check's sentence: that help
// was used, and where the task comes back.
std::string RecordCheck(SetProgress& progress, int count, const TaskCheck& checked);

// How each of the set's own tasks went, as the result code holds it.
std::vector<TaskResult> ResultsOf(const SetProgress& progress, int count);

// The next task not yet solved after the current one, in the student's
// order (a task's retry never straight after it while others wait);
// nullopt where every task met is solved.
std::optional<int> NextTask(const SetProgress& progress, int count);

// Where a set stands: whether every task met is solved (the set's end),
// how its own tasks went, and the pairs to practise again (the list
// indices of the tasks not solved alone, each once, in the set's order).
struct SetStanding {
  bool finished = false;
  int alone = 0;
  int helped = 0;
  int notSolved = 0;
  std::vector<int> again;
  bool operator==(const SetStanding&) const = default;
};

// `pairs`: the list index of each of the set's tasks.
SetStanding StandingOf(const SetProgress& progress, const std::vector<int>& pairs);

// How a task met stands, as its button shows it: solved alone, solved with
// help (hints, the solution, or mistakes first), or not yet.
enum class TaskStanding { NotYet, Helped, Alone };

// The standing of each task met, in the student's order.
std::vector<TaskStanding> TaskStandings(const SetProgress& progress);

// The best standing in each of the fifteen pairs, over the tasks met and
// their retries; nullopt for a pair that the set has not. `pairs`: the
// list index of each of the set's tasks (a retry is of its task's pair).
std::vector<std::optional<TaskStanding>> BestStandingByPair(const SetProgress& progress,
                                                            const std::vector<int>& pairs);

// The end's sentences: „Без помощ: 5 от 8; с помощ: 2; нерешени: 1. За още
// упражнение: a,c; c,hc.“
std::string StandingText(const SetStanding& standing, int count);

// Whether the work holds anything the student did: a check, a hint, the
// shown solution, a tick or a typed answer.
bool HasWork(const SetProgress& progress);

// The question before a new set leaves this one unfinished.
std::string LeaveUnfinishedQuestion(const SetProgress& progress);

}  // namespace rt
