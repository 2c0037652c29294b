// The rules of a practice set, as the page keeps them for a student: the
// stored work read back only as far as it has its shape, what a check does
// to a task, the outcome that the teacher's code holds, where a task comes
// back.
'use strict';

const {test, describe} = require('node:test');
const assert = require('node:assert');
const {progressOf, recordCheck, resultItems, comeBackPlace} = require('../../../web/site/practice_rules.js');

const FRESH = {answers: ['', '', '', ''], none: false, hints: 0, shown: false, solved: false, help: false,
               missed: false, mistake: ''};

describe('the stored work of a set', () => {
  test('nothing stored, or not an object with tasks: a fresh set of tasks and retries', () => {
    for (const stored of [null, undefined, 'text', 7, {}, {tasks: 'no'}, {order: [1, 0]}]) {
      const progress = progressOf(stored, 3);
      assert.deepStrictEqual(progress, {current: 0, order: [0, 1, 2], tasks: Array(6).fill(FRESH)},
                             JSON.stringify(stored));
    }
  });

  test('a whole stored set is taken as it is', () => {
    const task = {answers: ['1', '2,5', '', '5√2'], none: true, hints: 3, shown: true, solved: true, help: true,
                  missed: true, mistake: 'other-root'};
    const progress = progressOf({current: 3, order: [0, 1, 3, 2], tasks: [task, {}, {}, task]}, 2);
    assert.deepStrictEqual(progress, {current: 3, order: [0, 1, 3, 2], tasks: [task, FRESH, FRESH, task]});
    // A copy: the stored order is not the one that the page changes.
    const order = [0, 1];
    assert.notStrictEqual(progressOf({order, tasks: []}, 2).order, order);
  });

  test('an order is taken only when it holds each task once, every task of the set, and nothing else', () => {
    const cases = [
      [[1, 0, 2], [1, 0, 2]],
      [[0, 1, 2, 5, 4, 3], [0, 1, 2, 5, 4, 3]],  // every retry: twice the count
      [[0, 1, 2, 3, 4, 5, 3], [0, 1, 2]],  // longer than twice the count
      [[0, 1, 1, 2], [0, 1, 2]],  // a task twice
      [[0, 1, 2, 6], [0, 1, 2]],  // past the last retry
      [[0, 1, 2, -1], [0, 1, 2]],
      [[0, 1, 2, 1.5], [0, 1, 2]],
      [[0, 1, 2, '3'], [0, 1, 2]],
      [[0, 2, 3], [0, 1, 2]],  // task 1 missing
      ['012', [0, 1, 2]],
    ];
    for (const [order, taken] of cases) {
      assert.deepStrictEqual(progressOf({order, tasks: []}, 3).order, taken, JSON.stringify(order));
    }
  });

  test('the current task is taken only where the order holds it', () => {
    assert.strictEqual(progressOf({current: 2, tasks: []}, 3).current, 2);
    assert.strictEqual(progressOf({current: 4, tasks: []}, 3).current, 0);  // a retry not come back
    assert.strictEqual(progressOf({current: 4, order: [0, 1, 4, 2], tasks: []}, 3).current, 4);
    assert.strictEqual(progressOf({current: '1', tasks: []}, 3).current, 0);
  });

  test('each field of a task is taken only in its shape', () => {
    const taken = (saved) => progressOf({tasks: [saved]}, 1).tasks[0];
    assert.deepStrictEqual(taken(['not', 'an', 'object']).answers, FRESH.answers);
    assert.deepStrictEqual(taken(null), FRESH);
    assert.deepStrictEqual(taken({answers: ['1', '2', '3']}).answers, FRESH.answers);
    assert.deepStrictEqual(taken({answers: ['1', '2', '3', '4', '5']}).answers, FRESH.answers);
    assert.deepStrictEqual(taken({answers: ['1', '2', 3, '4']}).answers, FRESH.answers);
    assert.deepStrictEqual(taken({answers: 'abcd'}).answers, FRESH.answers);
    const long = 'x'.repeat(250);
    assert.deepStrictEqual(taken({answers: [long, '', '', '']}).answers, ['x'.repeat(200), '', '', '']);
    for (const flag of ['none', 'shown', 'solved', 'help', 'missed']) {
      assert.strictEqual(taken({[flag]: true})[flag], true, flag);
      assert.strictEqual(taken({[flag]: 'true'})[flag], false, flag);
      assert.strictEqual(taken({[flag]: 1})[flag], false, flag);
    }
    for (const [hints, kept] of [[0, 0], [5, 5], [99, 99], [100, 0], [-1, 0], [2.5, 0], ['3', 0]]) {
      assert.strictEqual(taken({hints}).hints, kept, String(hints));
    }
    for (const [mistake, kept] of [['other-root', 'other-root'], ['a', 'a'], ['x'.repeat(40), 'x'.repeat(40)],
      ['x'.repeat(41), ''], ['', ''], ['Other', ''], ['a b', ''], ['a1', ''], ['<b>', ''], [7, ''],
      ['other-root\nx', '']]) {
      assert.strictEqual(taken({mistake}).mistake, kept, JSON.stringify(mistake));
    }
  });
});

describe('a check', () => {
  const work = (fields = {}) => ({...FRESH, ...fields});
  const wrong = {solved: false, tags: ['-', 'swapped-projection', '-', 'other-root']};
  const right = {solved: true, tags: ['-', '-', '-', '-']};
  const typed = ['1', '2', '3', '4'];

  test('a wrong check with something typed is a mistake, and its first named mistake is kept', () => {
    const task = work();
    assert.strictEqual(recordCheck(task, wrong, typed, false), false);
    assert.deepStrictEqual(task, work({missed: true, mistake: 'swapped-projection'}));
    recordCheck(task, {solved: false, tags: ['other-root', '-', '-', '-']}, typed, false);
    assert.strictEqual(task.mistake, 'swapped-projection');
  });

  test('a check with every box empty and nothing ticked is no attempt', () => {
    for (const answers of [['', '', '', ''], [' ', '\t', '', '  ']]) {
      const task = work();
      recordCheck(task, {solved: false, tags: ['-', '-', '-', '-']}, answers, false);
      assert.deepStrictEqual(task, work(), JSON.stringify(answers));
    }
    // One box typed, or „няма такъв триъгълник“ ticked, is an attempt.
    const one = work();
    recordCheck(one, {solved: false, tags: ['-', '-', '-', '-']}, ['', '', ' 3', ''], false);
    assert.strictEqual(one.missed, true);
    const none = work();
    recordCheck(none, {solved: false, tags: ['-', '-', '-', '-']}, ['', '', '', ''], true);
    assert.strictEqual(none.missed, true);
  });

  test('early rounding is a fair method: never the first mistake', () => {
    const task = work();
    recordCheck(task, {solved: false, tags: ['early-rounding', '-', 'truncated', '-']}, typed, false);
    assert.strictEqual(task.mistake, 'truncated');
    const only = work();
    recordCheck(only, {solved: false, tags: ['early-rounding', '-', '-', '-']}, typed, false);
    assert.deepStrictEqual(only, work({missed: true}));
  });

  test('a right check solves the task alone, or with help after hints or the shown solution', () => {
    const alone = work();
    assert.strictEqual(recordCheck(alone, right, typed, false), true);
    assert.deepStrictEqual(alone, work({solved: true}));
    const hinted = work({hints: 1});
    recordCheck(hinted, right, typed, false);
    assert.deepStrictEqual(hinted, work({hints: 1, solved: true, help: true}));
    const shown = work({shown: true});
    recordCheck(shown, right, typed, false);
    assert.strictEqual(shown.help, true);
  });

  test('checks after the task is solved change nothing', () => {
    const task = work({solved: true, hints: 2});
    assert.strictEqual(recordCheck(task, wrong, typed, false), false);
    assert.strictEqual(recordCheck(task, right, typed, false), false);
    assert.deepStrictEqual(task, work({solved: true, hints: 2}));
  });

  test('a right check with a mistake named in it solves the task and keeps the mistake only if first', () => {
    const task = work({missed: true, mistake: 'other-root'});
    recordCheck(task, {solved: true, tags: ['truncated', '-', '-', '-']}, typed, false);
    assert.deepStrictEqual(task, work({missed: true, mistake: 'other-root', solved: true}));
  });
});

describe('the outcomes for the teacher', () => {
  test('not solved, with hints, after mistakes, alone; the first mistake after all but alone', () => {
    const tasks = [
      {solved: false, help: false, missed: false, mistake: ''},
      {solved: false, help: false, missed: true, mistake: 'no-root'},
      {solved: true, help: true, missed: true, mistake: 'other-root'},
      {solved: true, help: true, missed: false, mistake: ''},
      {solved: true, help: false, missed: true, mistake: 'truncated'},
      {solved: true, help: false, missed: true, mistake: ''},
      {solved: true, help: false, missed: false, mistake: 'truncated'},
      {solved: true, help: false, missed: false, mistake: ''},
      {solved: true, help: false, missed: false, mistake: ''},  // a retry: not in the code
    ];
    assert.deepStrictEqual(resultItems({tasks}, 8), ['none', 'none:no-root', 'hints:other-root', 'hints',
      'mistakes:truncated', 'mistakes', 'alone', 'alone']);
  });
});

describe('a task that comes back', () => {
  test('three places later, or last where fewer are left; once, and never a retry', () => {
    assert.strictEqual(comeBackPlace([0, 1, 2, 3, 4], 0, 5), 3);
    assert.strictEqual(comeBackPlace([0, 1, 2, 3, 4], 1, 5), 4);
    assert.strictEqual(comeBackPlace([0, 1, 2, 3, 4], 2, 5), 5);
    assert.strictEqual(comeBackPlace([0, 1, 2, 3, 4], 4, 5), 5);
    assert.strictEqual(comeBackPlace([0, 1, 5, 2, 3, 4], 2, 5), 6);
    assert.strictEqual(comeBackPlace([0, 1, 5, 2, 3, 4], 0, 5), -1);  // already back
    assert.strictEqual(comeBackPlace([0, 1, 5, 2, 3, 4], 5, 5), -1);  // itself a retry
    assert.strictEqual(comeBackPlace([0], 0, 1), 1);
  });
});
