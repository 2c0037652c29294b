// The hints as the page shows them: the rungs climbed, grouped a step an
// item, and the hint button's words.
'use strict';

const {test, describe} = require('node:test');
const assert = require('node:assert');
const {steps, button} = require('../../../web/site/hint_ladder.js');

// A ladder as the core gives it for a,c: b's three rungs, hc's two, then
// the rung where the solution stops (no length).
const RUNGS = [
  {step: 'b', pieces: ['Питагорова теорема']}, {step: 'b', pieces: ['b = √(c² − a²)']}, {step: 'b', pieces: ['b = 4']},
  {step: 'hc', pieces: ['от лицето']}, {step: 'hc', pieces: ['hc = a·b/c']},
  {step: null, pieces: ['спира']}, {step: null, pieces: ['защо']},
];
const names = (groups) => groups.map((group) => group.map((rung) => rung.pieces[0]));

describe('the rungs climbed', () => {
  test('grouped a step an item, as far as climbed', () => {
    assert.deepStrictEqual(steps(RUNGS, 0), []);
    assert.deepStrictEqual(names(steps(RUNGS, 2)), [['Питагорова теорема', 'b = √(c² − a²)']]);
    assert.deepStrictEqual(names(steps(RUNGS, 4)),
                           [['Питагорова теорема', 'b = √(c² − a²)', 'b = 4'], ['от лицето']]);
    assert.deepStrictEqual(names(steps(RUNGS, 99)), [['Питагорова теорема', 'b = √(c² − a²)', 'b = 4'],
                                                     ['от лицето', 'hc = a·b/c'], ['спира', 'защо']]);
  });

  test('a step that comes again after another is an item of its own', () => {
    const rungs = [{step: 'b', pieces: ['1']}, {step: 'a1', pieces: ['2']}, {step: 'b', pieces: ['3']}];
    assert.deepStrictEqual(names(steps(rungs, 3)), [['1'], ['2'], ['3']]);
  });
});

describe('the hint button', () => {
  test('says how far the student has come while rungs are left, and is off after the last', () => {
    assert.deepStrictEqual(button(0, 7), {disabled: false, text: 'Подсказка'});
    assert.deepStrictEqual(button(1, 7), {disabled: false, text: 'Подсказка (1 от 7)'});
    assert.deepStrictEqual(button(6, 7), {disabled: false, text: 'Подсказка (6 от 7)'});
    assert.deepStrictEqual(button(7, 7), {disabled: true, text: 'Подсказка'});
    assert.deepStrictEqual(button(9, 7), {disabled: true, text: 'Подсказка'});  // kept from a longer ladder
    assert.deepStrictEqual(button(0, 0), {disabled: true, text: 'Подсказка'});
  });
});
