// The rules of the teacher's set builder, apart from the page: what keeps
// a set from being made, the next variant, and the builder's state for a
// set opened by its code. Node tests them.
'use strict';

const ClassroomRules = (function () {
  // Why the builder's choices make no set, or '' where they make one;
  // `facts` are the core's (the fewest and most tasks of a set).
  function builderProblem(pairMask, count, facts) {
    if (pairMask === 0) return 'Изберете поне една двойка дадени.';
    if (!Number.isInteger(count) || count < facts.fewestTasks || count > facts.mostTasks) {
      return `Броят задачи е от ${facts.fewestTasks} до ${facts.mostTasks}.`;
    }
    return '';
  }

  // Another variant than `variant` of `variants`, any of the others alike;
  // `random` is in [0, 1).
  function otherVariant(variant, random, variants) {
    return (variant + 1 + Math.floor(random * (variants - 1))) % variants;
  }

  // The builder's controls for a set opened by its code: every one of its
  // choices, so that no earlier tick stays behind (whole and decimal
  // numbers are one choice of two).
  function builderStateOf(made, pairCount) {
    const options = made.options;
    return {
      pairs: Array.from({length: pairCount}, (_, row) => (options.pairMask & (1 << row)) !== 0),
      count: String(made.count),
      whole: options.easy,
      decimal: !options.easy,
      noTriangle: options.noTriangleTasks,
      variant: options.variant,
    };
  }

  return {builderProblem, otherVariant, builderStateOf};
})();

// Stryker disable next-line all: node's tests read the rules here; the page has no module
if (typeof module !== 'undefined') module.exports = ClassroomRules;
