// What the page keeps of a student's practice: the stored work read back
// only as far as it has its shape, and the keys that a new student clears.
'use strict';

const {test, describe} = require('node:test');
const assert = require('node:assert');
const {progressOf, studentKeys} = require('../../../web/site/practice_rules.js');

// The core's facts, as the page has them from the module.
const FACTS = {variants: 1024, sought: 4, mostAnswerCharacters: 200, fewestTasks: 1, mostTasks: 16,
               linkFragment: '#practice='};
const FRESH = {answers: ['', '', '', ''], none: false, hints: 0, shown: false, solved: false, help: false,
               missed: false, mistake: '', marked: false};

describe('the stored work of a set', () => {
  test('nothing stored, or not an object with tasks: a fresh set of tasks and retries', () => {
    for (const stored of [null, undefined, 'text', 7, {}, {tasks: 'no'}, {order: [1, 0]}]) {
      const progress = progressOf(stored, 3, FACTS);
      assert.deepStrictEqual(progress, {current: 0, order: [0, 1, 2], tasks: Array(6).fill(FRESH)},
                             JSON.stringify(stored));
    }
  });

  test('a whole stored set is taken as it is', () => {
    const task = {answers: ['1', '2,5', '', '5√2'], none: true, hints: 3, shown: true, solved: true, help: true,
                  missed: true, mistake: 'other-root', marked: true};
    const progress = progressOf({current: 3, order: [0, 1, 3, 2], tasks: [task, {}, {}, task]}, 2, FACTS);
    assert.deepStrictEqual(progress, {current: 3, order: [0, 1, 3, 2], tasks: [task, FRESH, FRESH, task]});
    // A copy: the stored order is not the one that the page changes.
    const order = [0, 1];
    assert.notStrictEqual(progressOf({order, tasks: []}, 2, FACTS).order, order);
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
      assert.deepStrictEqual(progressOf({order, tasks: []}, 3, FACTS).order, taken, JSON.stringify(order));
    }
  });

  test('the current task is taken only where the order holds it', () => {
    assert.strictEqual(progressOf({current: 2, tasks: []}, 3, FACTS).current, 2);
    assert.strictEqual(progressOf({current: 4, tasks: []}, 3, FACTS).current, 0);  // a retry not come back
    assert.strictEqual(progressOf({current: 4, order: [0, 1, 4, 2], tasks: []}, 3, FACTS).current, 4);
    assert.strictEqual(progressOf({current: '1', tasks: []}, 3, FACTS).current, 0);
  });

  test('each field of a task is taken only in its shape', () => {
    const taken = (saved) => progressOf({tasks: [saved]}, 1, FACTS).tasks[0];
    assert.deepStrictEqual(taken(['not', 'an', 'object']).answers, FRESH.answers);
    assert.deepStrictEqual(taken(null), FRESH);
    assert.deepStrictEqual(taken({answers: ['1', '2', '3']}).answers, FRESH.answers);
    assert.deepStrictEqual(taken({answers: ['1', '2', '3', '4', '5']}).answers, FRESH.answers);
    assert.deepStrictEqual(taken({answers: ['1', '2', 3, '4']}).answers, FRESH.answers);
    assert.deepStrictEqual(taken({answers: 'abcd'}).answers, FRESH.answers);
    const long = 'x'.repeat(250);
    assert.deepStrictEqual(taken({answers: [long, '', '', '']}).answers, ['x'.repeat(200), '', '', '']);
    // The core's facts decide: three lengths a task, answers of ten characters.
    const other = {...FACTS, sought: 3, mostAnswerCharacters: 10};
    assert.deepStrictEqual(progressOf(null, 1, other).tasks[0].answers, ['', '', '']);
    assert.deepStrictEqual(progressOf({tasks: [{answers: [long, 'a', 'b']}]}, 1, other).tasks[0].answers,
                           ['x'.repeat(10), 'a', 'b']);
    for (const flag of ['none', 'shown', 'solved', 'help', 'missed', 'marked']) {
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

describe('a computer shared by a class', () => {
  test('a new student clears the work on every set, the last set and the name, and nothing else', () => {
    const keys = ['right-triangle/practice/9SVZUC2P', 'right-triangle/practice/9SVZUC', 'right-triangle/practice-last',
                  'right-triangle/result-name', 'right-triangle/class/9SVZUC2P', 'right-triangle/settings',
                  'other-program/practice', 'right-triangle/practice-lastly', 'right-triangle/result-name2'];
    assert.deepStrictEqual(studentKeys(keys), ['right-triangle/practice/9SVZUC2P', 'right-triangle/practice/9SVZUC',
                                               'right-triangle/practice-last', 'right-triangle/result-name']);
    assert.deepStrictEqual(studentKeys([]), []);
  });
});
