// The rules of the teacher's set builder: what keeps a set from being
// made, the next variant, and the builder's ticks for a set opened by code.
'use strict';

const {test, describe} = require('node:test');
const assert = require('node:assert');
const {builderProblem, otherVariant, builderStateOf} = require('../../../web/site/classroom_rules.js');

// The core's facts, as the page has them from the module.
const FACTS = {variants: 1024, sought: 4, mostAnswerCharacters: 200, fewestTasks: 1, mostTasks: 16,
               linkFragment: '#practice='};
const VARIANTS = FACTS.variants;

describe('the set builder', () => {
  test('a set needs a pair and 1 to 16 tasks', () => {
    const cases = [
      [0, 6, 'Изберете поне една двойка дадени.'],
      [0, 99, 'Изберете поне една двойка дадени.'],
      [1, 0, 'Броят задачи е от 1 до 16.'],
      [1, 17, 'Броят задачи е от 1 до 16.'],
      [1, -3, 'Броят задачи е от 1 до 16.'],
      [1, 2.5, 'Броят задачи е от 1 до 16.'],
      [1, NaN, 'Броят задачи е от 1 до 16.'],
      [1, 1, ''],
      [1, 16, ''],
      [0x7fff, 8, ''],
    ];
    for (const [mask, count, problem] of cases) assert.strictEqual(builderProblem(mask, count, FACTS), problem, `${mask} ${count}`);
  });

  test('another variant is never the same one and stays among the 1024', () => {
    // The limits are the facts given, not the script's own.
    assert.strictEqual(builderProblem(1, 20, {...FACTS, mostTasks: 20}), '');
    assert.strictEqual(builderProblem(1, 2, {...FACTS, fewestTasks: 3}), 'Броят задачи е от 3 до 16.');
    assert.strictEqual(otherVariant(7, 0.5, 8), 3);
    for (const [variant, random, next] of [[0, 0, 1], [0, 0.999999, 1023], [1023, 0, 0], [1023, 0.5, 511],
      [500, 0.999999, 499], [10, 0.25, 266]]) {
      assert.strictEqual(otherVariant(variant, random, VARIANTS), next, `${variant} ${random}`);
    }
    for (let variant = 0; variant < VARIANTS; variant += 31) {
      for (const random of [0, 0.1, 0.5, 0.9, 0.9999999]) {
        const next = otherVariant(variant, random, VARIANTS);
        assert.ok(Number.isInteger(next) && next >= 0 && next < VARIANTS && next !== variant, `${variant} ${random}`);
      }
    }
  });

  test('a set opened by its code sets every choice of the builder', () => {
    const decimal = {count: 3, options: {pairMask: 0b1000000010, easy: false, noTriangleTasks: true, variant: 77}};
    assert.deepStrictEqual(builderStateOf(decimal, 15), {
      pairs: [false, true, false, false, false, false, false, false, false, true, false, false, false, false, false],
      count: '3', whole: false, decimal: true, noTriangle: true, variant: 77,
    });
    const whole = {count: 16, options: {pairMask: 1 | (1 << 14), easy: true, noTriangleTasks: false, variant: 0}};
    assert.deepStrictEqual(builderStateOf(whole, 15), {
      pairs: [true, ...Array(13).fill(false), true],
      count: '16', whole: true, decimal: false, noTriangle: false, variant: 0,
    });
  });
});
