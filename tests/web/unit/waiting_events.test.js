// The window before its logic has arrived, on stand-ins for its controls:
// a chosen row opens its two boxes, „Изчисти“ empties them, „Изчисли“
// waits, and choosing a row or „Изчисти“ takes a waiting „Изчисли“ back.
'use strict';

const {test, describe} = require('node:test');
const assert = require('node:assert');
const {waitingEvents} = require('../../../web/site/waiting_events.js');

function window(selected) {
  return {
    pairs: [[0, 1], [0, 2], [2, 3]],
    list1: {selected},
    check1: Array.from({length: 6}, () => ({checked: false})),
    text2: Array.from({length: 6}, (_, i) => ({value: `typed ${i}`, readOnly: false})),
  };
}
const ticks = (controls) => controls.check1.map((check) => check.checked);
const open = (controls) => controls.text2.map((box) => !box.readOnly);
const values = (controls) => controls.text2.map((box) => box.value);

describe('the window before its logic', () => {
  test('a chosen row ticks and opens its two boxes and empties all six', () => {
    const controls = window(2);
    controls.check1[0].checked = true;
    waitingEvents(controls).listChanged();
    assert.deepStrictEqual(ticks(controls), [false, false, true, true, false, false]);
    assert.deepStrictEqual(open(controls), [false, false, true, true, false, false]);
    assert.deepStrictEqual(values(controls), ['', '', '', '', '', '']);
  });

  test('no row chosen: nothing ticked, nothing open', () => {
    const controls = window(-1);
    controls.check1[1].checked = true;
    waitingEvents(controls).listChanged();
    assert.deepStrictEqual(ticks(controls), Array(6).fill(false));
    assert.deepStrictEqual(open(controls), Array(6).fill(false));
  });

  test('„Изчисли“ waits; a row chosen after it or „Изчисти“ takes the wait back', () => {
    const controls = window(0);
    const waiting = waitingEvents(controls);
    assert.strictEqual(waiting.calculate, false);
    waiting.buttonPressed(0);
    assert.strictEqual(waiting.calculate, true);
    assert.deepStrictEqual(values(controls), controls.text2.map((_, i) => `typed ${i}`));
    waiting.listChanged();
    assert.strictEqual(waiting.calculate, false);
    waiting.buttonPressed(0);
    controls.text2[0].value = '3';
    waiting.buttonPressed(1);
    assert.strictEqual(waiting.calculate, false);
    assert.deepStrictEqual(values(controls), ['', '', '', '', '', '']);
    // Another index is no button of the window's.
    waiting.buttonPressed(2);
    assert.strictEqual(waiting.calculate, false);
  });
});
