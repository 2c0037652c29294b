#include "practice/set_progress.h"

#include <algorithm>
#include <cstddef>
#include <numeric>

#include "model/given_pair.h"

namespace rt {
namespace {

// A task solved with mistakes or hints comes back this many places later:
// two other tasks between, time enough to forget the answer.
constexpr int kComeBackAfter = 3;

bool Contains(const std::vector<int>& order, int id) {
  return std::find(order.begin(), order.end(), id) != order.end();
}

TaskOutcome OutcomeOf(const TaskWork& work) {
  if (!work.solved) return TaskOutcome::None;
  if (work.help) return TaskOutcome::Hints;
  return work.missed ? TaskOutcome::Mistakes : TaskOutcome::Alone;
}

// Where task `id`'s retry goes in the order; nullopt for a retry, or for a
// task whose retry has come already.
std::optional<std::size_t> ComeBackPlace(const std::vector<int>& order, int id, int count) {
  if (id >= count || Contains(order, id + count)) return std::nullopt;
  const auto at = static_cast<std::size_t>(std::find(order.begin(), order.end(), id) - order.begin());
  return std::min(at + kComeBackAfter, order.size());
}

}  // namespace

SetProgress FreshProgress(int count) {
  SetProgress progress;
  progress.order.resize(static_cast<std::size_t>(count));
  std::iota(progress.order.begin(), progress.order.end(), 0);
  progress.tasks.resize(2 * static_cast<std::size_t>(count));
  return progress;
}

std::string RecordCheck(SetProgress& progress, int count, const TaskCheck& checked) {
  const int id = progress.current;
  TaskWork& work = progress.tasks.at(static_cast<std::size_t>(id));
  work.marked = true;
  if (work.solved) return checked.solved && work.help ? " Решена с подсказка." : "";
  if (checked.mistaken && !checked.solved) work.missed = true;
  if (work.mistake == MistakeTag::None) {
    for (const AnswerVerdict& verdict : checked.verdicts) {
      if (verdict.tag != MistakeTag::None && verdict.tag != MistakeTag::EarlyRounding) {
        work.mistake = verdict.tag;
        break;
      }
    }
  }
  if (!checked.solved) return "";
  work.solved = true;
  work.help = work.hints > 0 || work.shown;
  std::string said = work.help ? " Решена с подсказка." : "";
  if (!work.help && !work.missed) return said;
  if (const auto at = ComeBackPlace(progress.order, id, count)) {
    progress.order.insert(progress.order.begin() + static_cast<std::ptrdiff_t>(*at), id + count);
    said += " Задача от същия вид ще дойде отново: задача " + std::to_string(*at + 1) + ".";
  }
  return said;
}

std::vector<TaskResult> ResultsOf(const SetProgress& progress, int count) {
  std::vector<TaskResult> results;
  for (int id = 0; id < count; ++id) {
    const TaskWork& work = progress.tasks.at(static_cast<std::size_t>(id));
    const TaskOutcome outcome = OutcomeOf(work);
    results.push_back({outcome, outcome == TaskOutcome::Alone ? MistakeTag::None : work.mistake});
  }
  return results;
}

std::optional<int> NextTask(const SetProgress& progress, int count) {
  const auto& order = progress.order;
  const auto size = static_cast<std::ptrdiff_t>(order.size());
  const std::ptrdiff_t position = std::find(order.begin(), order.end(), progress.current) - order.begin();
  const int ownRetry = progress.current + count;
  for (const bool skipRetry : {true, false}) {
    for (std::ptrdiff_t step = 1; step <= size; ++step) {
      const int id = order[static_cast<std::size_t>((position + step) % size)];
      if (!progress.tasks.at(static_cast<std::size_t>(id)).solved && !(skipRetry && id == ownRetry))
        return id;
    }
  }
  return std::nullopt;
}

SetStanding StandingOf(const SetProgress& progress, const std::vector<int>& pairs) {
  SetStanding standing;
  standing.finished = std::all_of(progress.order.begin(), progress.order.end(), [&](int id) {
    return progress.tasks.at(static_cast<std::size_t>(id)).solved;
  });
  const auto results = ResultsOf(progress, static_cast<int>(pairs.size()));
  for (std::size_t id = 0; id < results.size(); ++id) {
    switch (results[id].outcome) {
      case TaskOutcome::Alone: ++standing.alone; continue;
      case TaskOutcome::None: ++standing.notSolved; break;
      case TaskOutcome::Mistakes:
      case TaskOutcome::Hints: ++standing.helped; break;
    }
    if (!Contains(standing.again, pairs[id])) standing.again.push_back(pairs[id]);
  }
  return standing;
}

namespace {

TaskStanding StandingOfTask(const TaskWork& work) {
  if (!work.solved) return TaskStanding::NotYet;
  return work.help || work.missed ? TaskStanding::Helped : TaskStanding::Alone;
}

}  // namespace

std::vector<TaskStanding> TaskStandings(const SetProgress& progress) {
  std::vector<TaskStanding> standings;
  for (const int id : progress.order)
    standings.push_back(StandingOfTask(progress.tasks.at(static_cast<std::size_t>(id))));
  return standings;
}

std::vector<std::optional<TaskStanding>> BestStandingByPair(const SetProgress& progress,
                                                            const std::vector<int>& pairs) {
  std::vector<std::optional<TaskStanding>> best(kGivenPairs.size());
  const auto count = pairs.size();
  for (const int id : progress.order) {
    auto& pair = best.at(static_cast<std::size_t>(pairs.at(static_cast<std::size_t>(id) % count)));
    const TaskStanding standing = StandingOfTask(progress.tasks.at(static_cast<std::size_t>(id)));
    pair = pair ? std::max(*pair, standing) : standing;
  }
  return best;
}

std::string StandingText(const SetStanding& standing, int count) {
  std::string text = "Без помощ: " + std::to_string(standing.alone) + " от " + std::to_string(count) +
                     "; с помощ: " + std::to_string(standing.helped) +
                     "; нерешени: " + std::to_string(standing.notSolved) + ".";
  if (standing.again.empty()) return text + " Всички задачи са решени без помощ.";
  text += " За още упражнение: ";
  for (std::size_t n = 0; n < standing.again.size(); ++n) {
    if (n > 0) text += "; ";
    text += kGivenPairs.at(static_cast<std::size_t>(standing.again[n])).listText;
  }
  return text + ".";
}

bool HasWork(const SetProgress& progress) {
  return std::any_of(progress.tasks.begin(), progress.tasks.end(), [](const TaskWork& work) {
    return work.solved || work.missed || work.shown || work.hints > 0 || work.noTriangle ||
           std::any_of(work.answers.begin(), work.answers.end(), [](const std::string& answer) {
             return answer.find_first_not_of(" \t\n\r\f\v") != std::string::npos;
           });
  });
}

std::string LeaveUnfinishedQuestion(const SetProgress& progress) {
  const auto solved = std::count_if(progress.order.begin(), progress.order.end(), [&](int id) {
    return progress.tasks.at(static_cast<std::size_t>(id)).solved;
  });
  return "Наборът не е завършен: решени " + std::to_string(solved) + " от " +
         std::to_string(progress.order.size()) +
         ". Работата по него остава на това устройство и ще я намерите с „Назад“ или с кода му.";
}

}  // namespace rt
