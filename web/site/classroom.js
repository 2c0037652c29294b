// The classroom with no server: the student's result code for the teacher
// (in „Упражнение“), and the section „За учителя“: a set built from its
// options, its code and link, and the class's results read from the lines
// that the students hand over. Codes, results and tables come from the core
// (the same C++ as the command-line tool); nothing leaves the device.
'use strict';

const Classroom = (function () {
  const NAME_KEY = PracticeRules.KEYS.name;
  const CLASS_LINES = 'right-triangle/class-lines';
  const CLASS_PREFIX = 'right-triangle/class/';  // the lines of a set, as kept before
  const {builderProblem, otherVariant, builderStateOf} = ClassroomRules;

  const {element} = SolutionView;

  // A figure with the QR code of `text` (none for no text), for the board or
  // a phone's camera.
  function qrFigure(figure, text, label) {
    figure.replaceChildren(...(text ? [QrPicture.picture(text, label)] : []));
    figure.hidden = !text;
  }

  // Shows `text` beside a button for a while, and says it.
  function confirmAt(place, text) {
    place.textContent = text;
    clearTimeout(place.clearing);
    place.clearing = setTimeout(() => {
      place.textContent = '';
    }, 4000);
  }

  async function copy(text, input, place) {
    try {
      await navigator.clipboard.writeText(text);
    } catch (error) {
      // No clipboard here (or no permission): the text stands selected.
      if (input) input.select();
    }
    confirmAt(place, 'Копирано.');
  }

  // „Резултат за учителя“: the line the student hands over, the name first
  // where one is typed.
  function studentResult(practice, storage) {
    const $ = (id) => document.getElementById(id);
    const name = $('ResultName');
    const line = $('ResultLine');
    const qr = $('ResultQr');
    const stored = storage.read(NAME_KEY);
    if (typeof stored === 'string') name.value = stored.slice(0, 60);
    const show = () => {
      const result = practice.resultCode();
      const typed = name.value.trim().replace(/\s+/g, ' ');
      line.textContent = result ? (typed ? `${typed} ${result}` : result) : '';
      qrFigure(qr, line.textContent, 'QR код на реда за учителя');
    };
    name.addEventListener('input', () => {
      storage.write(NAME_KEY, name.value);
      show();
    });
    $('ResultCopy').addEventListener('click', () => copy(line.textContent, null, $('ResultCopied')));
    practice.onChange(show);
    window.addEventListener('right-triangle:new-student', () => {
      name.value = '';
    });
    show();
  }

  // The teacher's set: its options from the form, a variant of its own.
  function setBuilder(tutor, ui) {
    const facts = tutor.practiceFacts();
    const choices = tutor.pairNames().map((pair, row) => {
      const label = element('label');
      const box = element('input');
      box.type = 'checkbox';
      box.value = String(row);
      label.append(box, ` ${pair}`);
      ui.pairs.append(label);
      return box;
    });
    const random = new Uint32Array(1);
    crypto.getRandomValues(random);
    const state = {variant: random[0] % facts.variants, code: ''};
    const mask = () => choices.reduce((bits, box, row) => (box.checked ? bits | (1 << row) : bits), 0);
    const count = () => Number(ui.count.value);
    const update = () => {
      const n = count();
      const problem = builderProblem(mask(), n, facts);
      ui.problem.textContent = problem;
      ui.problem.hidden = !problem;
      state.code = problem ? '' : tutor.practiceCodeFor(mask(), n, ui.whole.checked, ui.noTriangle.checked,
                                                        state.variant);
      const made = state.code ? tutor.practiceSet(state.code) : null;
      ui.code.textContent = state.code || '—';
      ui.description.textContent = made ? `(${made.description})` : '';
      ui.link.value = state.code ? `${location.origin}${location.pathname}${facts.linkFragment}${state.code}` : '';
      qrFigure(ui.qr, ui.link.value, 'QR код на връзката за учениците');
      for (const button of [ui.copy, ui.open, ui.print]) button.disabled = !state.code;
      ui.changed(state.code);
    };
    // A set's own options, when the teacher opens it by its code.
    const take = (made) => {
      const taken = builderStateOf(made, choices.length);
      choices.forEach((box, row) => {
        box.checked = taken.pairs[row];
      });
      ui.count.value = taken.count;
      ui.whole.checked = taken.whole;
      ui.decimal.checked = taken.decimal;
      ui.noTriangle.checked = taken.noTriangle;
      state.variant = taken.variant;
      update();
    };
    choices.forEach((box) => box.addEventListener('change', update));
    for (const input of [ui.count, ui.whole, ui.decimal, ui.noTriangle]) input.addEventListener('input', update);
    ui.all.addEventListener('click', () => {
      choices.forEach((box) => {
        box.checked = true;
      });
      update();
    });
    ui.none.addEventListener('click', () => {
      choices.forEach((box) => {
        box.checked = false;
      });
      update();
    });
    ui.variant.addEventListener('click', () => {
      state.variant = otherVariant(state.variant, Math.random(), facts.variants);
      update();
    });
    ui.copy.addEventListener('click', () => copy(ui.link.value, ui.link, ui.copied));
    ui.link.addEventListener('focus', () => ui.link.select());
    ui.open.addEventListener('click', () => {
      location.hash = `practice=${state.code}`;
      document.getElementById('Practice').scrollIntoView({block: 'start'});
    });
    // The set's worksheet, variants A and B, as „Упражнение“ prints it.
    ui.print.addEventListener('click', () => {
      document.getElementById('WorksheetQr').checked = ui.sheetQr.checked;
      location.hash = `practice=${state.code}`;
      window.dispatchEvent(new HashChangeEvent('hashchange'));
      document.body.classList.add('printing-worksheet');
      window.print();
    });
    choices.forEach((box) => {
      box.checked = true;
    });
    update();
    return {code: () => state.code, take};
  }

  // A bar chart of shares solved without help, drawn as SVG: a row a task
  // (or a pair), its label, a bar and the share in figures, which print
  // and a screen reader reads (the chart is one picture named by them).
  function shareChart(rows, title) {
    const SVG = 'http://www.w3.org/2000/svg';
    const make = (name, attributes, parent, text) => {
      const made = document.createElementNS(SVG, name);
      for (const [key, value] of Object.entries(attributes)) made.setAttribute(key, String(value));
      if (text !== undefined) made.textContent = text;
      parent.append(made);
      return made;
    };
    const ROW = 18;
    const LABEL = 60;
    const BAR = 200;
    const svg = document.createElementNS(SVG, 'svg');
    svg.setAttribute('class', 'share-chart');
    svg.setAttribute('viewBox', `0 0 ${LABEL + BAR + 50} ${rows.length * ROW + 4}`);
    // The width follows from the height and the view box's proportions.
    svg.setAttribute('height', String(rows.length * ROW + 4));
    svg.setAttribute('role', 'img');
    svg.setAttribute('aria-label', `${title}: ${rows.map((row) => `${row.label} ${row.text}`).join('; ')}`);
    rows.forEach((row, n) => {
      const y = n * ROW + 2;
      make('text', {x: LABEL - 6, y: y + 13, 'text-anchor': 'end', 'font-size': 12}, svg, row.label);
      make('rect', {x: LABEL, y: y + 2, width: BAR, height: ROW - 5, fill: 'none', stroke: '#808080',
                    'stroke-width': 0.5}, svg);
      make('rect', {x: LABEL, y: y + 2, width: (BAR * row.share).toFixed(1), height: ROW - 5, fill: '#1a6b1a',
                    class: 'bar'}, svg);
      make('text', {x: LABEL + BAR + 6, y: y + 13, 'font-size': 12}, svg, row.text);
    });
    return svg;
  }

  // The head, body and foot of the class's table for the tasks `numbers`
  // (from 0), each headed by `title(n)`: a row a student, the variant where
  // some did B, then each task's share solved without help.
  function tableParts(results, numbers, title) {
    const cell = (tag, className, text, scope) => {
      const made = element(tag, className, text);
      if (scope) made.scope = scope;
      return made;
    };
    const variant = (text) => (results.bothVariants ? [cell('td', 'variant', text)] : []);
    const head = element('thead');
    const heading = element('tr');
    heading.append(cell('th', '', 'Ученик'), ...(results.bothVariants ? [cell('th', '', 'Вариант')] : []),
                   ...numbers.map((n) => cell('th', '', title(n), 'col')));
    head.append(heading);
    const body = element('tbody');
    body.append(...results.students.map((student) => {
      const row = element('tr');
      row.append(cell('th', '', student.name || `(ред ${student.line})`, 'row'), ...variant(student.variant),
                 ...numbers.map((n) => {
                   const task = student.tasks[n];
                   const made = cell('td', task.outcome, task.words);
                   made.dataset.item = task.item;
                   return made;
                 }));
      return row;
    }));
    const foot = element('tfoot');
    const shares = element('tr');
    shares.append(cell('th', '', 'Решили без помощ', 'row'), ...variant(''),
                  ...numbers.map((n) => cell('td', '', results.tasks[n].aloneShare)));
    foot.append(shares);
    return [head, body, foot];
  }

  // The class's results from the pasted lines, on the set they are about
  // (the builder's where any line is of it or of its variant B). The lines
  // are the teacher's own, kept on this device apart from the builder:
  // changing the builder never takes them away.
  function classView(tutor, storage, ui) {
    let code = '';  // the builder's set
    const render = () => {
      const text = ui.paste.value;
      const results = text.trim() ? tutor.classResults(code, text) : null;
      ui.notes.replaceChildren(...(results ? results.notes : []).map((note) => element('p', '', note)));
      ui.view.hidden = !results || results.students.length === 0;
      if (!results) return;
      ui.set.textContent = `Набор ${results.code}` +
        (results.bothVariants ? ` (вариант A) и ${results.partnerCode} (вариант B)` : '');
      ui.table.replaceChildren(...tableParts(results, results.tasks.map((_, n) => n), (n) => String(n + 1)));
      ui.tasksChart.replaceChildren(shareChart(results.tasks.map((task, n) => ({
        label: `Задача ${n + 1}`, text: task.aloneShare, share: results.students.length ? task.alone / results.students.length : 0,
      })), 'Решили без помощ, по задачи'));
      ui.tasks.replaceChildren(...results.tasks.map((task, n) => {
        const mistakes = task.commonest.map((mistake) => `${mistake.words} (${mistake.students})`).join('; ');
        return element('li', '', `Задача ${n + 1}: без помощ ${task.aloneShare}` +
                                 (mistakes ? `; най-честите първи грешки: ${mistakes}` : '; без грешки'));
      }));
      ui.pairsChart.replaceChildren(shareChart(results.pairs.map((pair) => {
        const all = pair.alone + pair.helped + pair.none;
        return {label: pair.pair, text: `${pair.alone} от ${all}`, share: all ? pair.alone / all : 0};
      }), 'Задачи, решени без помощ, по двойки дадени'));
      ui.pairs.replaceChildren(...results.pairs.map((pair) => element('li', '',
        `${pair.pair}, задачи на всички ученици: без помощ ${pair.alone}, с помощ ${pair.helped}, нерешени ${pair.none}`)));
      ui.last = results;
    };
    let pending = false;
    const changed = () => {
      // A write that fails (storage full or switched off) is said once.
      ui.unkept.hidden = storage.write(CLASS_LINES, ui.paste.value);
      if (pending) return;
      pending = true;
      requestAnimationFrame(() => {
        pending = false;
        render();
      });
    };
    ui.paste.addEventListener('input', changed);
    // A text file dropped on the box: its lines after those already there.
    ui.paste.addEventListener('dragover', (event) => event.preventDefault());
    ui.paste.addEventListener('drop', async (event) => {
      const file = event.dataTransfer && event.dataTransfer.files[0];
      if (!file) return;
      event.preventDefault();
      const text = await file.text();
      ui.paste.value = ui.paste.value && !ui.paste.value.endsWith('\n') ? `${ui.paste.value}\n${text}` :
        ui.paste.value + text;
      changed();
    });
    ui.print.addEventListener('click', () => {
      document.body.classList.add('printing-class');
      window.print();
    });
    // On paper the table goes whole: its tasks eight at a time, each part
    // with the names again, on landscape pages.
    window.addEventListener('beforeprint', () => {
      if (!document.body.classList.contains('printing-class') || !ui.last) return;
      const PART = 8;
      const results = ui.last;
      const parts = [];
      for (let first = 0; first < results.tasks.length; first += PART) {
        const numbers = results.tasks.slice(first, first + PART).map((_, n) => first + n);
        const table = element('table', 'print-table');
        table.append(...tableParts(results, numbers, (n) => `Задача ${n + 1}`));
        parts.push(table);
      }
      ui.printTables.replaceChildren(...parts);
    });
    ui.csv.addEventListener('click', () => {
      if (!ui.last) return;
      const link = element('a');
      // The byte-order mark that the core writes is read away by the text
      // decoder on its way here: it goes back in front.
      const csv = ui.last.csv.startsWith('\uFEFF') ? ui.last.csv : `\uFEFF${ui.last.csv}`;
      link.href = URL.createObjectURL(new Blob([csv], {type: 'text/csv;charset=utf-8'}));
      link.download = `rezultati-${ui.last.code}.csv`;
      document.body.append(link);
      link.click();
      link.remove();
      setTimeout(() => URL.revokeObjectURL(link.href), 0);
    });
    const kept = storage.read(CLASS_LINES);
    if (typeof kept === 'string') ui.paste.value = kept;
    return {
      open(setCode) {
        if (setCode === code) return;
        code = setCode;
        // Lines kept a set each before they were kept apart from the
        // builder: those of the set opened, where the box is empty.
        if (code && !ui.paste.value) {
          const older = tutor.practiceSet(code).olderCode;
          const before = [CLASS_PREFIX + code, CLASS_PREFIX + older].map((key) => storage.read(key))
            .find((text) => typeof text === 'string');
          if (before) {
            ui.paste.value = before;
            storage.write(CLASS_LINES, before);
          }
        }
        render();
      },
    };
  }

  // #class=CODE: the teacher's view of a set.
  function classCodeInAddress() {
    const match = /^#(?:class|клас)=([^&]*)$/iu.exec((() => {
      try {
        return decodeURIComponent(location.hash);
      } catch (error) {
        return '';
      }
    })());
    return match ? match[1] : null;
  }

  function start(tutor, practice) {
    const $ = (id) => document.getElementById(id);
    const storage = Practice.storage;
    studentResult(practice, storage);
    const section = $('Teacher');
    section.removeAttribute('inert');
    section.removeAttribute('aria-busy');
    const view = classView(tutor, storage, {
      paste: $('ClassPaste'), notes: $('ClassNotes'), view: $('ClassView'), table: $('ClassTable'),
      tasks: $('ClassTasks'), pairs: $('ClassPairs'), csv: $('ClassCsv'), print: $('ClassPrint'),
      set: $('ClassSet'), tasksChart: $('ClassTasksChart'), pairsChart: $('ClassPairsChart'),
      unkept: $('ClassUnkept'), printTables: $('ClassPrintTables'),
    });
    const builder = setBuilder(tutor, {
      pairs: $('BuilderPairs'), count: $('BuilderCount'), whole: $('BuilderWhole'), decimal: $('BuilderDecimal'),
      noTriangle: $('BuilderNoTriangle'), problem: $('BuilderProblem'), code: $('BuilderCode'),
      description: $('BuilderDescription'), link: $('BuilderLink'), copy: $('BuilderCopy'),
      copied: $('BuilderCopied'), open: $('BuilderOpen'), qr: $('BuilderQr'), print: $('BuilderPrint'), sheetQr: $('BuilderSheetQr'), variant: $('BuilderVariant'), all: $('BuilderAll'),
      none: $('BuilderNone'), changed: (code) => view.open(code),
    });
    $('SetOpener').addEventListener('submit', (event) => {
      event.preventDefault();
      const typed = $('OpenerCode').value.trim();
      const made = tutor.practiceSet(typed);
      $('OpenerProblem').textContent = made ? made.note :
        `„${typed.slice(0, 24)}“ не е код на упражнение. ${tutor.practiceCodeProblem(typed)}`;
      if (made) builder.take(made);
    });
    const openNamed = () => {
      const named = classCodeInAddress();
      if (named === null) return;
      const made = tutor.practiceSet(named);
      $('TeacherDetails').open = true;
      if (made) builder.take(made);
      $('Teacher').scrollIntoView({block: 'start'});
    };
    window.addEventListener('hashchange', openNamed);
    openNamed();
  }

  return {start};
})();

if (typeof module !== 'undefined') module.exports = {Classroom};
