// A task's hints as the page shows them: the rungs climbed, a list item a
// step of the solution (the length each rung is for), and the words of
// the hint button. The rungs are the core's, as the tool's --hint gives
// them; the grouping and the button's words are pure, tested under node.
'use strict';

const HintLadder = (function () {
  // The first `climbed` rungs, grouped by the step they belong to, in order.
  function steps(rungs, climbed) {
    const groups = [];
    for (const rung of rungs.slice(0, climbed)) {
      const last = groups[groups.length - 1];
      if (last && last[0].step === rung.step) {
        last.push(rung);
      } else {
        groups.push([rung]);
      }
    }
    return groups;
  }

  // The hint button after `climbed` of `total` rungs: off when none is
  // left, and how far the student has come while some are.
  function button(climbed, total) {
    const done = climbed >= total;
    return {disabled: done, text: done || climbed === 0 ? 'Подсказка' : `Подсказка (${climbed} от ${total})`};
  }

  // The climbed rungs as an ordered list, a step an item.
  // Stryker disable all: drawing, tested by the page tests in a browser
  function list(rungs, climbed) {
    const {element, line} = SolutionView;
    const made = element('ol', 'hints');
    for (const group of steps(rungs, climbed)) {
      const item = element('li');
      item.append(...group.map((rung) => line(rung.pieces, 'div')));
      made.append(item);
    }
    return made;
  }
  // Stryker restore all

  return {steps, button, list};
})();

// Stryker disable next-line all: node's tests read the rules here; the page has no module
if (typeof module !== 'undefined') module.exports = HintLadder;
