// What the page keeps of a student's practice: the stored work read back
// only as far as it has its shape, and the keys that a new student clears.
'use strict';

const {test, describe} = require('node:test');
const assert = require('node:assert');
const {progressOf, studentKeys, codeInFragment, namedCode, taskButton, scoreText} =
  require('../../../web/site/practice_rules.js');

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

describe('the address, the list and the score', () => {
  test('a code is named only under its fragment\'s name, decoded where it decodes', () => {
    const cases = [
      ['practice=ABC234', {named: true, code: 'ABC234'}],
      ['Practice=ABC234', {named: true, code: 'ABC234'}],
      ['упражнение=ABC234', {named: true, code: 'ABC234'}],
      ['%D1%83%D0%BF%D1%80%D0%B0%D0%B6%D0%BD%D0%B5%D0%BD%D0%B8%D0%B5=X', {named: true, code: 'X'}],
      ['practice=%41%42', {named: true, code: 'AB'}],
      ['practice=%E0%A4%A', {named: true, code: '%E0%A4%A'}],  // kept as it stands
      ['practice=', {named: true, code: ''}],
      ['practice=a=b', {named: true, code: 'a=b'}],
      ['practices=ABC', {named: false, code: ''}],
      ['mypractice=ABC', {named: false, code: ''}],
      ['practicee', {named: false, code: ''}],  // no "=": not "practic" with a code
      ['task=S=24', {named: false, code: ''}],
      ['%E0%A4%A=ABC', {named: false, code: ''}],  // a name that does not decode
      ['practice', {named: false, code: ''}],
      ['', {named: false, code: ''}],
    ];
    for (const [fragment, expected] of cases) assert.deepStrictEqual(codeInFragment(fragment), expected, fragment);
  });

  test('a text that is no code is named by its first 24 characters', () => {
    assert.strictEqual(namedCode('ABC'), 'ABC');
    assert.strictEqual(namedCode('x'.repeat(24)), 'x'.repeat(24));
    assert.strictEqual(namedCode('x'.repeat(25)), `${'x'.repeat(24)}…`);
    assert.strictEqual(namedCode(''), '');
  });

  test('each task\'s button says its number, whether it came back, and its standing', () => {
    assert.deepStrictEqual(taskButton(0, false, 'not-yet'), {text: '1', label: 'Задача 1, нерешена'});
    assert.deepStrictEqual(taskButton(2, false, 'alone'), {text: '3 ✓', label: 'Задача 3, решена'});
    assert.deepStrictEqual(taskButton(4, true, 'helped'),
                           {text: '5↻ ✓*', label: 'Задача 5, отново същият вид, решена с помощ'});
    assert.deepStrictEqual(taskButton(9, true, 'not-yet'),
                           {text: '10↻', label: 'Задача 10, отново същият вид, нерешена'});
  });

  test('the score counts what is solved, and says how many with help and what ✓* means', () => {
    assert.strictEqual(scoreText([]), '0 от 0 задачи');
    assert.strictEqual(scoreText(['not-yet', 'not-yet']), '0 от 2 задачи');
    assert.strictEqual(scoreText(['alone', 'not-yet', 'alone']), '2 от 3 задачи');
    assert.strictEqual(scoreText(['helped', 'alone', 'not-yet', 'helped']),
                       '3 от 4 задачи, 2 с помощ (✓* — решена с подсказка или след грешка)');
  });
});
