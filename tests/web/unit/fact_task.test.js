// The pure parts of „Задача“: the task's link fragment, written and read
// back, and a key's sign put in at the caret.
'use strict';

const {test, describe} = require('node:test');
const assert = require('node:assert');
const {FactTask} = require('../../../web/site/fact_task.js');

describe('the task link', () => {
  test('the names and values travel as typed, and come back', () => {
    const cases = [
      [[['a:b', '3/4'], ['c', '50']], 'task=a%3Ab=3%2F4&c=50'],
      [[['S', '24'], ['P', '24']], 'task=S=24&P=24'],
      [[['c-a', '7,5'], ['alpha', '30']], 'task=c-a=7%2C5&alpha=30'],
      [[['a', '5√2'], ['b', 'x&y=z']], 'task=a=5%E2%88%9A2&b=x%26y%3Dz'],
    ];
    for (const [facts, fragment] of cases) {
      assert.strictEqual(FactTask.fragmentOf(facts), fragment);
      assert.deepStrictEqual(FactTask.factsOfFragment(`#${fragment}`), facts);
      assert.deepStrictEqual(FactTask.factsOfFragment(fragment), facts);
    }
  });

  test('a fragment that names no task is none', () => {
    for (const hash of ['', '#', '#practice=9SVZUC2P', '#task=', '#task=a=1', '#task=a=1&b=2&c=3', '#task==1&b=2',
                        '#task=a=%E0%A4%A&b=2', '#tasks=a=1&b=2', '#xtask=a=1&b=2',
                        '#page=a=1&b=2', '#Task=a=1&b=2', '#task=a=1&=2', '#task=a=1&b']) {
      assert.strictEqual(FactTask.factsOfFragment(hash), null, hash);
    }
    // An empty value is a value: the box says it is missing.
    assert.deepStrictEqual(FactTask.factsOfFragment('#task=a=&b=2'), [['a', ''], ['b', '2']]);
  });
});

describe('the √ and / keys', () => {
  test('the sign goes in at the caret or in place of the selection', () => {
    assert.deepStrictEqual(FactTask.inserted('52', 1, 1, '√'), {value: '5√2', caret: 2});
    assert.deepStrictEqual(FactTask.inserted('', 0, 0, '√'), {value: '√', caret: 1});
    assert.deepStrictEqual(FactTask.inserted('34', 2, 2, '/'), {value: '34/', caret: 3});
    assert.deepStrictEqual(FactTask.inserted('3x4', 1, 2, '/'), {value: '3/4', caret: 2});
  });
});
