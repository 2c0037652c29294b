// Until the window's logic has arrived, the window does at once what the
// student sees it do: a chosen row ticks and opens its two boxes and
// empties all six (as SelectGivenPair does), „Изчисти“ empties them, and
// „Изчисли“ waits to run once the logic is there. Choosing a row or
// „Изчисти“ after „Изчисли“ takes the wait back: the press was for values
// that are no longer there. The logic then starts from the row and the
// texts that the student left. `controls` holds the pair list's chosen row
// and each row's two given lengths, the six tick boxes and the six boxes.
'use strict';

function waitingEvents(controls) {
  const waiting = {calculate: false};
  waiting.listChanged = () => {
    const given = controls.pairs[controls.list1.selected];
    controls.text2.forEach((box, i) => {
      const opens = given !== undefined && given.includes(i);
      controls.check1[i].checked = opens;
      box.value = '';
      box.readOnly = !opens;
    });
    waiting.calculate = false;
  };
  waiting.buttonPressed = (index) => {
    if (index === 0) waiting.calculate = true;
    if (index === 1) {
      for (const box of controls.text2) box.value = '';
      waiting.calculate = false;
    }
  };
  return waiting;
}

// Stryker disable next-line all: node's tests read the rules here; the page has no module
if (typeof module !== 'undefined') module.exports = {waitingEvents};
