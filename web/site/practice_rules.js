// What the page keeps of a student's practice: the work on each task as it
// is stored (taken only as far as it has the expected shape), and the keys
// it is kept under. What a check does to the work, where a task comes
// back, the next task and the end of a set are the core's rules. Nothing
// here touches the page, so node tests it.
'use strict';

const PracticeRules = (function () {
  const MOST_HINTS = 100;

  function freshTask(sought) {
    return {answers: Array(sought).fill(''), none: false, hints: 0, shown: false, solved: false, help: false,
            missed: false, mistake: '', marked: false};
  }

  // The stored work of a set, taken only as far as it has the expected
  // shape; anything else starts afresh.
  // `count` tasks and as many retries: task count + k is task k's retry,
  // which `order` holds once it has come back.
  // `facts` are the core's: how many lengths a task asks, the longest answer.
  function progressOf(stored, count, facts) {
    const progress = {current: 0, order: Array.from({length: count}, (_, n) => n),
                      tasks: Array.from({length: 2 * count}, () => freshTask(facts.sought))};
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
      if (Array.isArray(saved.answers) && saved.answers.length === facts.sought &&
          saved.answers.every((answer) => typeof answer === 'string')) {
        task.answers = saved.answers.map((answer) => answer.slice(0, facts.mostAnswerCharacters));
      }
      // `marked`: the boxes as they are were checked, and their marks are shown again.
      for (const flag of ['none', 'shown', 'solved', 'help', 'missed', 'marked']) task[flag] = saved[flag] === true;
      // Stryker disable next-line EqualityOperator: none taken and 0 taken are one
      if (Number.isInteger(saved.hints) && saved.hints >= 0 && saved.hints < MOST_HINTS) task.hints = saved.hints;
      if (typeof saved.mistake === 'string' && /^[a-z-]{1,40}$/.test(saved.mistake)) task.mistake = saved.mistake;
    });
    return progress;
  }

  // Where the device keeps a student's own: the work on each set, the last
  // set opened and the name for the teacher's line.
  const KEYS = {work: 'right-triangle/practice/', last: 'right-triangle/practice-last',
                name: 'right-triangle/result-name'};

  // Of the storage's keys, those that „Нов ученик“ clears: a student's own,
  // not a teacher's pasted class lines or another program's.
  function studentKeys(keys) {
    return keys.filter((key) => key.startsWith(KEYS.work) || key === KEYS.last || key === KEYS.name);
  }

  // The code that an address's fragment names: #упражнение=CODE or
  // #practice=CODE (without the "#"). A code that does not decode is named
  // as it stands after "=", not with the name of the fragment before it.
  function codeInFragment(fragment) {
    const decoded = (text) => {
      try {
        return decodeURIComponent(text);
      } catch (error) {
        return text;  // kept as it stands in the address
      }
    };
    const equals = fragment.indexOf('=');
    // Stryker disable next-line EqualityOperator: an empty name is neither of the two
    if (equals < 0) return {named: false, code: ''};
    // A name that does not decode keeps its "%" and is neither of the two.
    if (!/^(?:упражнение|practice)$/iu.test(decoded(fragment.slice(0, equals)))) return {named: false, code: ''};
    return {named: true, code: decoded(fragment.slice(equals + 1))};
  }

  // A text that is no code, as a message names it: its first 24 characters.
  const MOST_NAMED = 24;
  function namedCode(text) {
    return text.length > MOST_NAMED ? `${text.slice(0, MOST_NAMED)}…` : text;
  }

  // The list's button of the n-th task met (`retry`: a task that came back),
  // with its standing: its text and what a screen reader says.
  const SIGNS = {'alone': ' ✓', 'helped': ' ✓*', 'not-yet': ''};
  const STATES = {'alone': 'решена', 'helped': 'решена с помощ', 'not-yet': 'нерешена'};
  function taskButton(n, retry, state) {
    return {text: `${n + 1}${retry ? '↻' : ''}${SIGNS[state]}`,
            label: `Задача ${n + 1}${retry ? ', отново същият вид' : ''}, ${STATES[state]}`};
  }

  // The score above the list, from the standing of each task met.
  function scoreText(states) {
    const solved = states.filter((state) => state !== 'not-yet').length;
    const helped = states.filter((state) => state === 'helped').length;
    return `${solved} от ${states.length} задачи` +
           (helped ? `, ${helped} с помощ (✓* — решена с подсказка или след грешка)` : '');
  }

  return {progressOf, studentKeys, KEYS, codeInFragment, namedCode, taskButton, scoreText};
})();

// Stryker disable next-line all: node's tests read the rules here; the page has no module
if (typeof module !== 'undefined') module.exports = PracticeRules;
