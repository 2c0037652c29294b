// The printed worksheet of a practice set, for two neighbouring desks:
// variant A (the set) and variant B (the same options, other numbers),
// each on sheets of its own: a header with lines for the name, the class
// and the date, how to answer, and each task with a sketch of the
// triangle, its given lengths marked, and room to work. Then the key of
// both, with exact forms and decimals, on a sheet of its own. Each printed
// page is a page of the markup, and a variant that fills an odd number of
// pages gets a blank one, so that in duplex nothing shares paper.
'use strict';

const Worksheet = (function () {
  const {element} = SolutionView;
  const QUANTITIES = ['a', 'b', 'c', 'hc', 'a1', 'b1'];
  // Tasks a page: two under the header, then four, each with room for its
  // four lengths' working.
  const FIRST_PAGE_TASKS = 2;
  const PAGE_TASKS = 4;

  // A right triangle not to scale, its right angle at C marked, the
  // altitude to its foot H (marked too), its six lengths named, the given
  // ones with their values. Drawn with b₁ : a₁ = 16 : 9, so that the angle
  // at C is right: CA = (−128, 96) and CB = (72, 96) are perpendicular.
  // Printed 76 mm wide, its labels are 11.6 pt and their subscripts 10.4 pt.
  function sketch(task) {
    const SVG = 'http://www.w3.org/2000/svg';
    const make = (name, attributes, parent) => {
      const made = document.createElementNS(SVG, name);
      for (const [key, value] of Object.entries(attributes)) made.setAttribute(key, String(value));
      parent.append(made);
      return made;
    };
    const svg = document.createElementNS(SVG, 'svg');
    svg.setAttribute('viewBox', '0 0 260 150');
    svg.setAttribute('class', 'sketch');
    svg.setAttribute('aria-hidden', 'true');
    const [A, B, C, H] = [[30, 120], [230, 120], [158, 24], [158, 120]];
    make('polygon', {points: [A, B, C].map((p) => p.join(',')).join(' '), fill: 'none', stroke: '#000',
                     'stroke-width': 1.2, class: 'triangle'}, svg);
    make('line', {x1: C[0], y1: C[1], x2: H[0], y2: H[1], stroke: '#000', 'stroke-dasharray': '3 2',
                  class: 'altitude'}, svg);
    // The marks of the right angles: 8 units along each side from C
    // (along (−0.8, 0.6) and (0.6, 0.8)), and at the foot H.
    make('path', {d: 'M151.6 28.8 L156.4 35.2 L162.8 30.4', fill: 'none', stroke: '#000', class: 'right-angle'}, svg);
    make('path', {d: `M${H[0] - 8} ${H[1]} V${H[1] - 8} H${H[0]}`, fill: 'none', stroke: '#000',
                  class: 'right-angle'}, svg);
    const given = Object.fromEntries(task.given.map((length) => [length.quantity, length.text]));
    const places = {a: [200, 66, 'start'], b: [88, 64, 'end'], c: [130, 140, 'middle'], hc: [153, 84, 'end'],
                    a1: [194, 114, 'middle'], b1: [94, 114, 'middle']};
    for (const [quantity, [x, y, anchor]] of Object.entries(places)) {
      const text = make('text', {x, y, 'text-anchor': anchor, 'font-size': 14,
                                 'font-weight': quantity in given ? 'bold' : 'normal'}, svg);
      text.append(quantity[0]);
      if (quantity.length > 1) {
        make('tspan', {'baseline-shift': 'sub', 'font-size': 12.5}, text).textContent = quantity.slice(1);
      }
      if (quantity in given) text.append(` = ${given[quantity]}`);
    }
    for (const [name, [x, y]] of [['A', [14, 126]], ['B', [234, 126]], ['C', [152, 16]], ['H', [161, 136]]]) {
      make('text', {x, y, 'font-size': 14, 'font-style': 'italic'}, svg).textContent = name;
    }
    return svg;
  }

  function page(...children) {
    const made = element('div', 'page');
    made.append(...children);
    return made;
  }

  // One variant's pages: the header and the first tasks, then the rest six
  // a page, and a blank page where that makes the count even.
  function variantPages(letter, variant, link, linked) {
    const header = element('header', 'sheet-header');
    const tasks = variant.tasks.slice(0, variant.count);
    header.append(...(linked ? [QrPicture.picture(link(variant.code),
                                                  `QR код на връзката към вариант ${letter}`, 96)] : []),
                  element('h2', '', `Упражнение: правоъгълен триъгълник · вариант ${letter}`),
                  element('p', 'lines', 'Име: ______________________  Клас: ______  Дата: ____________'),
                  element('p', 'set', `Код: ${variant.code} · ${variant.description}` +
                                      (linked ? ` · ${link(variant.code)}` : '')),
                  element('p', 'how', 'Пишете всяка търсена дължина с десетични знаци или в точен вид (като 5√2 ' +
                                      'или 144/13).' + (tasks.some((task) => task.key === null) ?
                                        ' Някои задачи нямат решение: тогава отговорът е „няма такъв триъгълник“.' :
                                        '')));
    const cells = tasks.map((task, n) => {
      const cell = element('section', 'task');
      const statement = SolutionView.line(task.statement, 'p');
      statement.prepend(element('strong', '', `${n + 1}. `));
      cell.append(statement, sketch(task), element('div', 'work'));
      return cell;
    });
    const pages = [page(header, ...cells.slice(0, FIRST_PAGE_TASKS))];
    for (let n = FIRST_PAGE_TASKS; n < cells.length; n += PAGE_TASKS) pages.push(page(...cells.slice(n, n + PAGE_TASKS)));
    if (pages.length % 2 === 1) pages.push(page(element('p', 'blank', 'Тази страница е празна нарочно.')));
    return pages;
  }

  function keyOf(letter, variant) {
    const part = element('section', 'key-part');
    part.append(element('h3', '', `Вариант ${letter} · код ${variant.code}`));
    const answers = element('ol');
    for (const task of variant.tasks.slice(0, variant.count)) {
      const item = element('li');
      if (task.key) {
        // The given lengths as the task gives them, the sought ones exactly
        // and as „Изчисли“ writes them.
        const given = Object.fromEntries(task.given.map((length) => [length.quantity, length.text]));
        task.key.forEach((text, q) => {
          if (q > 0) item.append('; ');
          const form = task.keyForms[q];
          const value = QUANTITIES[q] in given ? given[QUANTITIES[q]] : form ? `${form} ≈ ${text}` : text;
          item.append(SolutionView.symbol(QUANTITIES[q]), ` = ${value}`);
        });
        // Given c and hc, the legs may be the other way round.
        if (task.mirrorNote) {
          item.append(SolutionView.line([{kind: 'text', text: ' ('}, ...task.mirrorNote, {kind: 'text', text: ')'}],
                                        'span'));
        }
      } else {
        item.textContent = task.noTriangle;
      }
      answers.append(item);
    }
    part.append(answers);
    return part;
  }

  // Fills `target` with the sheets of `set` and its variant B. `link`
  // gives a set's link; `linked`: with the QR code and the link, for
  // homework, or without them, for a test, where they would open the hints
  // and the solutions.
  function build(target, module, set, link, linked) {
    const variants = [['A', set], ['B', module.practiceSet(module.worksheetPartner(set.code))]];
    const key = element('div', 'key');
    key.append(element('h2', '', 'Отговори'), ...variants.map(([letter, variant]) => keyOf(letter, variant)));
    target.replaceChildren(...variants.flatMap(([letter, variant]) => variantPages(letter, variant, link, linked)),
                           key);
  }

  return {build};
})();
