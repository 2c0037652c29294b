// The rules of a practice set that the page keeps for the student: the work
// on each task as it is stored, what a check does to it, the outcome that
// the teacher's result code holds, and where a task comes back. Nothing
// here touches the page, so node tests every rule.
'use strict';

const PracticeRules = (function () {
  const SOUGHT = 4;
  const MOST_ANSWER_CHARACTERS = 200;
  const MOST_HINTS = 100;
  // A task solved with mistakes or hints comes back this many places later.
  const COME_BACK_AFTER = 3;

  function freshTask() {
    return {answers: ['', '', '', ''], none: false, hints: 0, shown: false, solved: false, help: false,
            missed: false, mistake: ''};
  }

  // The stored work of a set, taken only as far as it has the expected
  // shape; anything else starts afresh.
  // `count` tasks and as many retries: task count + k is task k's retry,
  // which `order` holds once it has come back.
  function progressOf(stored, count) {
    const progress = {current: 0, order: Array.from({length: count}, (_, n) => n),
                      tasks: Array.from({length: 2 * count}, freshTask)};
    if (!stored || !Array.isArray(stored.tasks)) return progress;
    const order = stored.order;
    // Distinct tasks and retries of this set, its tasks among them (more
    // than twice the count cannot fit).
    if (Array.isArray(order) && new Set(order).size === order.length &&
        order.every((n) => Number.isInteger(n) && n >= 0 && n < 2 * count) &&
        progress.order.every((n) => order.includes(n))) {
      progress.order = order.slice();
    }
    if (progress.order.includes(stored.current)) progress.current = stored.current;
    progress.tasks.forEach((task, n) => {
      const saved = stored.tasks[n];
      if (!saved) return;
      if (Array.isArray(saved.answers) && saved.answers.length === SOUGHT &&
          saved.answers.every((answer) => typeof answer === 'string')) {
        task.answers = saved.answers.map((answer) => answer.slice(0, MOST_ANSWER_CHARACTERS));
      }
      for (const flag of ['none', 'shown', 'solved', 'help', 'missed']) task[flag] = saved[flag] === true;
      // Stryker disable next-line EqualityOperator: none taken and 0 taken are one
      if (Number.isInteger(saved.hints) && saved.hints >= 0 && saved.hints < MOST_HINTS) task.hints = saved.hints;
      if (typeof saved.mistake === 'string' && /^[a-z-]{1,40}$/.test(saved.mistake)) task.mistake = saved.mistake;
    });
    return progress;
  }

  // What a check does to a task's work. A check with nothing typed and
  // nothing ticked is no attempt and counts nothing against the student.
  // The first mistake the check names is kept for the teacher's result
  // code; early rounding is a fair method, not a mistake. Returns whether
  // this check solved the task.
  function recordCheck(work, checked, answers, none) {
    const typed = answers.some((answer) => answer.trim() !== '') || none;
    if (!checked.solved && !work.solved && typed) work.missed = true;
    if (!work.solved && !work.mistake) {
      work.mistake = checked.tags.find((tag) => tag !== '-' && tag !== 'early-rounding') || '';
    }
    if (!checked.solved || work.solved) return false;
    work.solved = true;
    work.help = work.hints > 0 || work.shown;
    return true;
  }

  // The outcome of each of the set's tasks, as the result code holds it:
  // not solved, solved with hints or the shown solution, solved after a
  // wrong check, or alone; with the first mistake where the check named one.
  function resultItems(progress, count) {
    return progress.tasks.slice(0, count).map((task) => {
      const outcome = !task.solved ? 'none' : task.help ? 'hints' : task.missed ? 'mistakes' : 'alone';
      return outcome !== 'alone' && task.mistake ? `${outcome}:${task.mistake}` : outcome;
    });
  }

  // A task of the set (not a retry) solved with mistakes or hints comes
  // back once, as a fresh task of the same pair, three places later (or
  // last, where fewer are left). Returns the place it takes in `order`, or
  // -1 where it does not come back.
  function comeBackPlace(order, id, count) {
    if (id >= count || order.includes(id + count)) return -1;
    return Math.min(order.indexOf(id) + COME_BACK_AFTER, order.length);
  }

  return {progressOf, recordCheck, resultItems, comeBackPlace};
})();

// Stryker disable next-line all: node's tests read the rules here; the page has no module
if (typeof module !== 'undefined') module.exports = PracticeRules;
