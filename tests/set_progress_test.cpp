#include "practice/set_progress.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace rt {
namespace {

using enum MistakeTag;

TaskCheck Checked(bool solved, bool mistaken, std::initializer_list<MistakeTag> tags) {
  TaskCheck checked;
  checked.solved = solved;
  checked.mistaken = mistaken;
  std::size_t n = 0;
  for (const MistakeTag tag : tags) checked.verdicts.at(n++).tag = tag;
  return checked;
}

const TaskCheck kWrong = Checked(false, true, {None, SwappedProjection, None, OtherRoot});
const TaskCheck kRight = Checked(true, false, {});

// One task of a set of five, with its work as given, checked.
struct OneCheck {
  SetProgress progress = FreshProgress(5);
  std::string said;
  OneCheck(const TaskWork& work, const TaskCheck& checked, int current = 0) {
    progress.current = current;
    progress.tasks.at(static_cast<std::size_t>(current)) = work;
    said = RecordCheck(progress, 5, checked);
  }
  const TaskWork& work() const { return progress.tasks.at(static_cast<std::size_t>(progress.current)); }
};

TaskWork Work(std::initializer_list<bool TaskWork::*> flags, int hints = 0, MistakeTag mistake = None) {
  TaskWork work;
  for (const auto flag : flags) work.*flag = true;
  work.hints = hints;
  work.mistake = mistake;
  return work;
}

TEST(SetProgress, AFreshSetHasItsTasksInOrderNoRetryAndNoWork) {
  const SetProgress progress = FreshProgress(3);
  EXPECT_EQ(progress.current, 0);
  EXPECT_EQ(progress.order, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(progress.tasks.size(), 6U);
  EXPECT_FALSE(HasWork(progress));
}

TEST(SetProgress, ACheckWithAMistakeIsAMistakeAndItsFirstNamedMistakeIsKept) {
  OneCheck check(TaskWork{}, kWrong);
  EXPECT_EQ(check.work(), Work({&TaskWork::missed, &TaskWork::marked}, 0, SwappedProjection));
  EXPECT_EQ(check.said, "");
  EXPECT_EQ(RecordCheck(check.progress, 5, Checked(false, true, {OtherRoot})), "");
  EXPECT_EQ(check.work().mistake, SwappedProjection);
}

TEST(SetProgress, ACheckThatFoundNoMistakeCountsNothing) {
  EXPECT_EQ(OneCheck(TaskWork{}, Checked(false, false, {})).work(), Work({&TaskWork::marked}));
  EXPECT_TRUE(OneCheck(TaskWork{}, Checked(false, true, {})).work().missed);
}

TEST(SetProgress, EarlyRoundingIsNeverTheFirstMistake) {
  EXPECT_EQ(OneCheck(TaskWork{}, Checked(false, true, {EarlyRounding, None, Truncated})).work().mistake,
            Truncated);
  EXPECT_EQ(OneCheck(TaskWork{}, Checked(false, true, {EarlyRounding})).work(),
            Work({&TaskWork::missed, &TaskWork::marked}));
}

TEST(SetProgress, ARightCheckSolvesAloneOrWithHelpAfterHintsOrTheShownSolution) {
  const OneCheck alone(TaskWork{}, kRight);
  EXPECT_EQ(alone.work(), Work({&TaskWork::solved, &TaskWork::marked}));
  EXPECT_EQ(alone.said, "");
  EXPECT_EQ(alone.progress.order, (std::vector<int>{0, 1, 2, 3, 4}));
  const OneCheck hinted(Work({}, 1), kRight);
  EXPECT_EQ(hinted.work(), Work({&TaskWork::solved, &TaskWork::help, &TaskWork::marked}, 1));
  EXPECT_EQ(hinted.said, " Решена с подсказка. Задача от същия вид ще дойде отново: задача 4.");
  EXPECT_EQ(hinted.progress.order, (std::vector<int>{0, 1, 2, 5, 3, 4}));
  EXPECT_TRUE(OneCheck(Work({&TaskWork::shown}), kRight).work().help);
}

TEST(SetProgress, ARightCheckWithAMistakeNamedKeepsTheMistakeOnlyIfFirst) {
  const OneCheck check(Work({&TaskWork::missed}, 0, OtherRoot), Checked(true, false, {Truncated}));
  EXPECT_EQ(check.work(), Work({&TaskWork::missed, &TaskWork::solved, &TaskWork::marked}, 0, OtherRoot));
  EXPECT_EQ(check.said, " Задача от същия вид ще дойде отново: задача 4.");
  // Solved with the box of no triangle rightly ticked, beside a length
  // for a triangle that cannot be: solved, not missed.
  EXPECT_FALSE(OneCheck(TaskWork{}, Checked(true, true, {})).work().missed);
}

TEST(SetProgress, ChecksAfterTheTaskIsSolvedChangeNothingButTheMarks) {
  const TaskWork solved = Work({&TaskWork::solved, &TaskWork::help, &TaskWork::marked}, 2);
  for (const TaskCheck& checked : {kWrong, kRight}) {
    const OneCheck check(solved, checked);
    EXPECT_EQ(check.work(), solved);
    EXPECT_EQ(check.progress.order, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(check.said, checked.solved ? " Решена с подсказка." : "");
  }
}

TEST(SetProgress, ATaskComesBackThreePlacesLaterOrLastOnceAndNeverARetry) {
  const struct {
    std::vector<int> order;
    int id;
    std::vector<int> then;
  } cases[] = {
      {{0, 1, 2, 3, 4}, 0, {0, 1, 2, 5, 3, 4}},
      {{0, 1, 2, 3, 4}, 1, {0, 1, 2, 3, 6, 4}},
      {{0, 1, 2, 3, 4}, 2, {0, 1, 2, 3, 4, 7}},
      {{0, 1, 2, 3, 4}, 4, {0, 1, 2, 3, 4, 9}},
      {{0, 1, 5, 2, 3, 4}, 2, {0, 1, 5, 2, 3, 4, 7}},
      {{0, 1, 5, 2, 3, 4}, 0, {0, 1, 5, 2, 3, 4}},  // already back
      {{0, 1, 5, 2, 3, 4}, 5, {0, 1, 5, 2, 3, 4}},  // itself a retry
  };
  for (const auto& [order, id, then] : cases) {
    SetProgress progress = FreshProgress(5);
    progress.order = order;
    progress.current = id;
    progress.tasks.at(static_cast<std::size_t>(id)).hints = 1;
    const std::string said = RecordCheck(progress, 5, kRight);
    EXPECT_EQ(progress.order, then) << id;
    EXPECT_EQ(said.find("отново") != std::string::npos, order != then) << id;
  }
  SetProgress single = FreshProgress(1);
  single.tasks[0].missed = true;
  EXPECT_EQ(RecordCheck(single, 1, kRight), " Задача от същия вид ще дойде отново: задача 2.");
  EXPECT_EQ(single.order, (std::vector<int>{0, 1}));
}

TEST(SetProgress, TheOutcomesForTheTeacherWithTheFirstMistakeAfterAllButAlone) {
  SetProgress progress = FreshProgress(8);
  const TaskWork works[] = {
      Work({}),
      Work({&TaskWork::missed}, 0, NoRoot),
      Work({&TaskWork::solved, &TaskWork::help, &TaskWork::missed}, 1, OtherRoot),
      Work({&TaskWork::solved, &TaskWork::help}, 1),
      Work({&TaskWork::solved, &TaskWork::missed}, 0, Truncated),
      Work({&TaskWork::solved, &TaskWork::missed}),
      Work({&TaskWork::solved}, 0, Truncated),
      Work({&TaskWork::solved}),
      Work({&TaskWork::solved, &TaskWork::help}, 3),  // a retry: not in the code
  };
  std::copy(std::begin(works), std::end(works), progress.tasks.begin());
  std::vector<std::string> items;
  for (const TaskResult& result : ResultsOf(progress, 8)) items.push_back(TaskResultItem(result));
  EXPECT_EQ(items, (std::vector<std::string>{"none", "none:no-root", "hints:other-root", "hints",
                                             "mistakes:truncated", "mistakes", "alone", "alone"}));
}

TEST(SetProgress, TheNextTaskIsTheNextUnsolvedInOrderNeverTheOwnRetryWhileOthersWait) {
  SetProgress progress = FreshProgress(4);
  progress.order = {0, 1, 4, 2, 3};
  EXPECT_EQ(NextTask(progress, 4), 1);
  progress.tasks[1].solved = true;
  EXPECT_EQ(NextTask(progress, 4), 2);  // not task 0's own retry
  progress.current = 1;
  EXPECT_EQ(NextTask(progress, 4), 4);  // another's retry in its place
  progress.current = 3;
  EXPECT_EQ(NextTask(progress, 4), 0);  // round to the start
  progress.tasks[0].solved = true;
  progress.current = 0;
  progress.tasks[2].solved = true;
  progress.tasks[3].solved = true;
  EXPECT_EQ(NextTask(progress, 4), 4);  // the own retry, once no other waits
  progress.tasks[4].solved = true;
  EXPECT_EQ(NextTask(progress, 4), std::nullopt);
  // The current task itself, unsolved, comes last.
  SetProgress alone = FreshProgress(1);
  EXPECT_EQ(NextTask(alone, 1), 0);
}

TEST(SetProgress, ASetEndsWhenEveryTaskMetIsSolvedARetryThatCameBackIncluded) {
  const std::vector<int> pairs = {0, 9, 0, 3};
  SetProgress progress = FreshProgress(4);
  EXPECT_FALSE(StandingOf(progress, pairs).finished);
  for (int id = 0; id < 4; ++id) progress.tasks.at(static_cast<std::size_t>(id)).solved = true;
  EXPECT_TRUE(StandingOf(progress, pairs).finished);
  progress.order.push_back(5);
  EXPECT_FALSE(StandingOf(progress, pairs).finished);
  progress.tasks[5].solved = true;
  EXPECT_TRUE(StandingOf(progress, pairs).finished);
}

TEST(SetProgress, TheStandingCountsTheSetsOwnTasksAndEachPairToPractiseOnceInOrder) {
  const std::vector<int> pairs = {0, 9, 0, 7};  // a,b; c,hc; a,b; b,a1
  SetProgress progress = FreshProgress(4);
  progress.tasks[0] = Work({&TaskWork::solved, &TaskWork::missed}, 0, NoRoot);
  progress.tasks[1] = Work({&TaskWork::solved});
  progress.tasks[2] = Work({&TaskWork::solved, &TaskWork::help}, 2);
  progress.tasks[5] = Work({&TaskWork::solved});  // a retry solved alone leaves its task as it was
  const SetStanding standing = StandingOf(progress, pairs);
  EXPECT_EQ(standing, (SetStanding{false, 1, 2, 1, {0, 7}}));
  EXPECT_EQ(StandingText(standing, 4),
            "Без помощ: 1 от 4; с помощ: 2; нерешени: 1. За още упражнение: a,b; b,a1.");
  EXPECT_EQ(StandingText(SetStanding{true, 4, 0, 0, {}}, 4),
            "Без помощ: 4 от 4; с помощ: 0; нерешени: 0. Всички задачи са решени без помощ.");
}

TEST(SetProgress, EachTaskMetStandsAloneHelpedOrNotYetAndEachPairByItsBest) {
  using enum TaskStanding;
  const std::vector<int> pairs = {0, 9, 0, 7};  // a,b; c,hc; a,b; b,a1
  SetProgress progress = FreshProgress(4);
  progress.order = {0, 1, 5, 2, 3, 4};
  progress.tasks[0] = Work({&TaskWork::solved, &TaskWork::missed});
  progress.tasks[1] = Work({&TaskWork::solved, &TaskWork::help}, 1);
  progress.tasks[2] = Work({&TaskWork::solved});
  progress.tasks[4] = Work({&TaskWork::solved});  // task 0's retry, alone
  progress.tasks[5] = Work({&TaskWork::missed});  // task 1's retry, not yet
  EXPECT_EQ(TaskStandings(progress),
            (std::vector<TaskStanding>{Helped, Helped, NotYet, Alone, NotYet, Alone}));
  std::vector<std::optional<TaskStanding>> best(15);
  best[0] = Alone;   // task 0 helped, task 2 and the retry alone
  best[9] = Helped;  // its retry not yet: the best stays
  best[7] = NotYet;
  EXPECT_EQ(BestStandingByPair(progress, pairs), best);
}

TEST(SetProgress, WorkIsAnythingAStudentDidOnATaskARetryIncluded) {
  std::vector<TaskWork> did(7);
  did[0].solved = true;
  did[1].missed = true;
  did[2].shown = true;
  did[3].hints = 1;
  did[4].noTriangle = true;
  did[5].answers[3] = "4";
  did[6].answers[0] = " 2";
  for (const TaskWork& work : did) {
    for (const std::size_t at : {0U, 5U}) {
      SetProgress progress = FreshProgress(3);
      progress.tasks[at] = work;
      EXPECT_TRUE(HasWork(progress)) << at;
    }
  }
  // Blanks typed are nothing typed; a task opened, or its marks, are no work.
  SetProgress blank = FreshProgress(3);
  blank.current = 2;
  blank.tasks[0].answers = {" ", "\t", "", "  "};
  blank.tasks[1].marked = true;
  blank.tasks[2].mistake = NoRoot;
  EXPECT_FALSE(HasWork(blank));
}

TEST(SetProgress, TheQuestionBeforeLeavingCountsTheTasksMetAndSolved) {
  SetProgress progress = FreshProgress(3);
  progress.order.push_back(4);
  progress.tasks[0].solved = true;
  progress.tasks[4].solved = true;
  EXPECT_EQ(
      LeaveUnfinishedQuestion(progress),
      "Наборът не е завършен: решени 2 от 4. Работата по него остава на това устройство и ще я намерите с "
      "„Назад“ или с кода му.");
}

}  // namespace
}  // namespace rt
