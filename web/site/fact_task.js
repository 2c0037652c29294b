// The section „Задача“: a right triangle given by any two facts (a length,
// the area, an angle, a ratio…), solved by the tutor module: its
// quantities exactly and to seven decimals, the worked solution, the
// drawing to scale, a link that opens the same task, and its print.
'use strict';

const FactTask = (function () {
  const FRAGMENT = 'task=';

  // The task's link fragment: "task=S=24&P=24", each name and value
  // encoded, so that "a:b" and "3/4" travel as typed.
  function fragmentOf(facts) {
    return FRAGMENT + facts.map(([name, value]) => `${encodeURIComponent(name)}=${encodeURIComponent(value)}`)
      .join('&');
  }

  // The two facts a fragment names, or null where it names none (or
  // cannot be read).
  function factsOfFragment(hash) {
    const fragment = hash.startsWith('#') ? hash.slice(1) : hash;
    if (!fragment.startsWith(FRAGMENT)) return null;
    const parts = fragment.slice(FRAGMENT.length).split('&');
    if (parts.length !== 2) return null;
    try {
      const facts = parts.map((part) => {
        const equals = part.indexOf('=');
        return equals > 0 ? [decodeURIComponent(part.slice(0, equals)), decodeURIComponent(part.slice(equals + 1))]
                          : null;
      });
      return facts.includes(null) ? null : facts;
    } catch (error) {  // a broken %-escape
      return null;
    }
  }

  // A key's text put in place of the selection: the new value and where
  // the caret goes.
  function inserted(value, start, end, text) {
    return {value: value.slice(0, start) + text + value.slice(end), caret: start + text.length};
  }

  // `facts` is the solver's module: it lists the facts and solves a task.
  function start(facts) {
    // The names written with a subscript: h with c, a and b with 1.
    const SUBSCRIPTED = new Set(['hc', 'a1', 'b1']);
    const $ = (id) => document.getElementById(id);
    const section = $('FactTask');
    const names = [$('FactName0'), $('FactName1')];
    const values = [$('FactValue0'), $('FactValue1')];
    const problems = [$('FactProblem0'), $('FactProblem1')];
    const why = $('FactWhy');
    const result = $('FactResult');
    const link = $('FactLink');

    // The list of facts, grouped, from the core.
    for (const select of names) {
      const groups = new Map();
      for (const choice of facts.factChoices()) {
        if (!groups.has(choice.group)) {
          const group = document.createElement('optgroup');
          group.label = choice.group;
          groups.set(choice.group, group);
          select.append(group);
        }
        const option = document.createElement('option');
        option.value = choice.name;
        option.textContent = choice.label;
        groups.get(choice.group).append(option);
      }
    }
    names[0].value = 'c';
    names[1].value = 'alpha';

    for (const key of section.querySelectorAll('button[data-key]')) {
      key.addEventListener('click', () => {
        const box = values[Number(key.dataset.box)];
        const made = inserted(box.value, box.selectionStart ?? box.value.length, box.selectionEnd ?? box.value.length,
                              key.dataset.key);
        box.value = made.value;
        box.focus();
        box.setSelectionRange(made.caret, made.caret);
      });
    }

    function cell(tag, text) {
      const made = document.createElement(tag);
      made.textContent = text;
      return made;
    }

    // The quantities in a table: the name, the exact form, the decimals.
    function table(rows) {
      const made = document.createElement('table');
      made.className = 'quantities';
      const caption = document.createElement('caption');
      caption.textContent = 'Елементите на триъгълника';
      const head = document.createElement('tr');
      head.append(cell('th', 'елемент'), cell('th', 'точно'), cell('th', 'приблизително'));
      for (const th of head.children) th.scope = 'col';
      made.append(caption, head);
      for (const row of rows) {
        const tr = document.createElement('tr');
        const name = document.createElement('th');
        name.scope = 'row';
        name.append(SUBSCRIPTED.has(row.shown) ? SolutionView.symbol(row.shown) : row.shown);
        tr.append(name, cell('td', row.exact), cell('td', row.decimal));
        made.append(tr);
      }
      return made;
    }

    // The worked solution: the givens, the way to lengths, the other
    // lengths, the check.
    function worked(steps) {
      const made = document.createElement('div');
      made.className = 'worked';
      const heading = (text) => made.append(cell('h4', text));
      const lines = (list) => {
        for (const pieces of list) made.append(SolutionView.line(pieces, 'p'));
      };
      heading('Решение');
      const given = document.createElement('p');
      given.append('Дадено: ');
      steps.given.forEach((pieces, i) => {
        if (i > 0) given.append('; ');
        given.append(...SolutionView.line(pieces, 'span').childNodes);
      });
      made.append(given);
      if (steps.toLengths.length) {
        heading('От даденото към дължините');
        lines(steps.toLengths);
      }
      heading('Останалите дължини');
      lines(steps.lengths);
      heading('Проверка');
      lines(steps.check);
      return made;
    }

    function show(solved) {
      result.replaceChildren();
      solved.triangles.forEach((triangle, n) => {
        const part = document.createElement('article');
        part.className = 'fact-triangle worked';
        const title = solved.triangles.length > 1 ? `Триъгълник ${n + 1} от ${solved.triangles.length}` : 'Триъгълникът';
        part.append(cell('h3', title), table(triangle.rows), worked(triangle.steps), SolutionView.drawing(triangle));
        result.append(part);
      });
      if (solved.triangles.length > 1) {
        result.prepend(cell('p', 'На даденото отговарят два различни триъгълника.'));
      }
      if (solved.mirror) {
        result.prepend(cell('p', 'Даденото не казва кой катет е по-дълъг: триъгълникът с разменени a и b ' +
                                 '(и a₁ и b₁) също отговаря, огледален на този.'));
      }
    }

    // The solver's answer shown; `section.dataset.solved` counts the answers
    // shown, for whoever waits for one.
    function shown(given, solved, focus) {
      let first = null;
      solved.problems.forEach((problem, i) => {
        problems[i].textContent = problem;
        if (problem) {
          values[i].setAttribute('aria-invalid', 'true');
          first = first ?? values[i];
        } else {
          values[i].removeAttribute('aria-invalid');
        }
      });
      why.textContent = solved.why;
      why.hidden = !solved.why || Boolean(first);
      link.value = `${location.origin}${location.pathname}#${fragmentOf(given)}`;
      if (first || !solved.triangles.length) {
        result.replaceChildren();
        $('FactDone').hidden = true;
        if (first && focus) first.focus();
        return;
      }
      show(solved);
      $('FactDone').hidden = false;
    }

    let solves = 0;
    function solve({focus = true} = {}) {
      const given = names.map((select, i) => [select.value, values[i].value]);
      shown(given, facts.solveFactTask(given[0][0], given[0][1], given[1][0], given[1][1]), focus);
      section.dataset.solved = String(++solves);
    }

    $('FactForm').addEventListener('submit', (event) => {
      event.preventDefault();
      solve();
    });
    $('FactCopy').addEventListener('click', () => {
      link.select();
      const copied = navigator.clipboard ? navigator.clipboard.writeText(link.value) : Promise.reject();
      copied.then(() => {
        $('FactCopied').textContent = 'Копирано.';
      }, () => {
        $('FactCopied').textContent = 'Натиснете Ctrl+C, за да копирате.';
      });
    });
    $('FactPrint').addEventListener('click', () => {
      document.body.classList.add('printing-task');
      window.print();
    });
    window.addEventListener('afterprint', () => document.body.classList.remove('printing-task'));

    // A task's link: its facts filled in and solved.
    function openNamed() {
      const named = factsOfFragment(location.hash);
      if (!named) return;
      const unknown = named.map(([name]) => ![...names[0].options].some((option) => option.value === name));
      named.forEach(([name, value], i) => {
        if (!unknown[i]) names[i].value = name;
        values[i].value = value;
      });
      section.scrollIntoView();
      if (!unknown.includes(true)) {
        solve({focus: false});
        return;
      }
      // A link whose fact is none of the list's: said at its box.
      unknown.forEach((isUnknown, i) => {
        problems[i].textContent = isUnknown ? `Връзката дава непознато дадено „${named[i][0].slice(0, 24)}“.` : '';
      });
    }
    window.addEventListener('hashchange', openNamed);
    const body = $('FactTaskBody');
    body.removeAttribute('inert');
    body.setAttribute('aria-busy', 'false');
    openNamed();
    return {solve};
  }

  return {fragmentOf, factsOfFragment, inserted, start};
})();

if (typeof module !== 'undefined') module.exports = {FactTask};
