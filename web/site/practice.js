// The section „Упражнение“: the program sets a task, the student computes,
// the program checks. Tasks, codes, the check and the hints come from the
// core (the same C++ as the command-line tool); this file shows them, keeps
// the student's work on the device and prints the worksheet.
'use strict';

const Practice = (function () {
  const STORE_PREFIX = PracticeRules.KEYS.work;
  const LAST_SET = PracticeRules.KEYS.last;

  // localStorage may be full, switched off or hold another program's data
  // under our names: every use may fail, and a failure only means that the
  // score is not kept.
  const storage = {
    read(key) {
      try {
        const text = window.localStorage.getItem(key);
        return text === null ? null : JSON.parse(text);
      } catch (error) {
        return null;
      }
    },
    write(key, value) {
      try {
        window.localStorage.setItem(key, JSON.stringify(value));
        return true;
      } catch (error) {
        return false;
      }
    },
  };

  const {progressOf, studentKeys} = PracticeRules;

  // The code that the address names: #упражнение=CODE or #practice=CODE.
  function codeInAddress() {
    return PracticeRules.codeInFragment(location.hash.slice(1));
  }

  function shortLink(code, facts) {
    return `${location.origin}${location.pathname}${facts.linkFragment}${code}`;
  }

  const {element} = SolutionView;

  function start(module) {
    const $ = (id) => document.getElementById(id);
    const facts = module.practiceFacts();
    const listeners = [];
    const changed = () => listeners.forEach((listener) => listener());
    const section = $('Practice');
    section.removeAttribute('inert');
    section.removeAttribute('aria-busy');
    const ui = {
      notice: $('PracticeNotice'),
      bar: $('PracticeSetBar'),
      code: $('PracticeCode'),
      description: $('PracticeDescription'),
      score: $('PracticeScore'),
      link: $('PracticeLink'),
      copy: $('PracticeCopy'),
      copied: $('PracticeCopied'),
      list: $('PracticeTaskList'),
      next: $('PracticeNew'),
      newSet: $('PracticeNewSet'),
      print: $('PracticePrint'),
      task: $('PracticeTask'),
      title: $('PracticeTaskTitle'),
      statement: $('PracticeStatement'),
      form: $('PracticeAnswers'),
      boxes: $('PracticeBoxes'),
      none: $('PracticeNone'),
      rule: $('PracticeRule'),
      hint: $('PracticeHint'),
      taskButtons: $('PracticeTaskButtons'),
      show: $('PracticeShow'),
      result: $('PracticeResult'),
      solution: $('PracticeSolution'),
      worksheet: $('Worksheet'),
      sheetQr: $('WorksheetQr'),
      sheetQrChoice: $('WorksheetQrChoice'),
      standing: $('PracticeStanding'),
      opener: $('PracticeOpener'),
      codeInput: $('PracticeCodeInput'),
      codeProblem: $('PracticeCodeProblem'),
      newStudent: $('PracticeNewStudent'),
      ask: $('NewStudentAsk'),
      question: $('NewStudentQuestion'),
      yes: $('NewStudentYes'),
      no: $('NewStudentNo'),
      end: $('PracticeEnd'),
      endTitle: $('PracticeEndTitle'),
      endSummary: $('PracticeEndSummary'),
      endCode: $('PracticeEndCode'),
      endNewSet: $('PracticeEndNewSet'),
    };
    let set = null;       // the set from the core: code, description, rule, tasks
    let progress = null;  // the student's work on it
    let inputs = [];
    let marks = [];
    let keeping = true;   // whether the work is being kept on the device

    function save() {
      if (!set || !keeping) return;
      if (!storage.write(STORE_PREFIX + set.code, progress) || !storage.write(LAST_SET, set.code)) {
        keeping = false;
        notices.storage = 'Резултатът не се пази на това устройство (паметта на браузъра е пълна или изключена).';
        showNotices();
      }
    }

    // What the student is told about the set, and about keeping the work.
    const notices = {set: '', storage: ''};
    function notify(text) {
      notices.set = text;
      showNotices();
    }
    function showNotices() {
      const text = [notices.set, notices.storage].filter(Boolean).join(' ');
      ui.notice.textContent = text;
      ui.notice.hidden = !text;
    }

    // Each task met stands solved alone, solved with help (hints, the
    // solution or mistakes first) or not yet: the core says which.
    function showScore() {
      const standing = setStanding();
      ui.score.textContent = PracticeRules.scoreText(standing.tasks);
      ui.list.querySelectorAll('button').forEach((button, n) => {
        const id = progress.order[n];
        const state = standing.tasks[n];
        const {text, label} = PracticeRules.taskButton(n, id >= set.count, state);
        button.setAttribute('aria-label', label);
        button.textContent = text;
        button.classList.toggle('solved', state !== 'not-yet');
        if (id === progress.current) {
          button.setAttribute('aria-current', 'step');
        } else {
          button.removeAttribute('aria-current');
        }
      });
      showStanding(standing.pairs);
    }

    // The fifteen pairs, each with the best the student has done in it.
    function showStanding(best) {
      const words = {'alone': 'без помощ', 'helped': 'с помощ', 'not-yet': 'още не'};
      ui.standing.replaceChildren(...module.pairNames().map((pair, row) => {
        const item = element('li', best[row] || 'absent');
        item.append(element('span', 'pair', pair), ' ', element('span', 'state', best[row] ? words[best[row]] :
                                                                     'няма в набора'));
        return item;
      }));
    }

    // Opens the set of a code (or the set `made` of it already); a text that
    // is no code gets a message and a fresh set.
    function openSet(code, {announce = false, made = null, asked = false, address = true, push = false} = {}) {
      const before = set ? set.code : null;
      let opened = made || module.practiceSet(code);
      if (!opened) {
        notify(`„${PracticeRules.namedCode(code)}“ не е код на упражнение. ${module.practiceCodeProblem(code)} Ето нови задачи.`);
        opened = module.practiceSet(newCode());
      } else {
        // An older code opens its set, with a word that it cannot be checked.
        notify(opened.note);
      }
      set = opened;
      // Work kept under the set's older code, before codes had a check.
      const kept = storage.read(STORE_PREFIX + set.code);
      progress = progressOf(kept === null ? storage.read(STORE_PREFIX + set.olderCode) : kept, set.count, facts);
      ui.bar.hidden = false;
      ui.print.hidden = false;
      ui.sheetQrChoice.hidden = false;
      ui.code.textContent = set.code;
      ui.description.textContent = `(${set.description})`;
      ui.link.value = shortLink(set.code, facts);
      ui.rule.textContent = set.rule;
      buildList();
      if (address) {
        // Another set that the student chose gets an entry of its own in
        // the history, so that „Назад“ returns to the set before it. The
        // entries the page made say so: coming back to one asks nothing.
        const url = `${location.pathname}${location.search}${facts.linkFragment}${set.code}`;
        const state = {practice: set.code};
        if (push && before && before !== set.code) {
          history.pushState(state, '', url);
        } else if (location.hash !== `${facts.linkFragment}${set.code}` || history.state?.practice !== set.code) {
          history.replaceState(state, '', url);
        }
      }
      ui.worksheet.replaceChildren();  // made when it is printed
      openTask(progress.current, {focus: announce});
      ui.ask.hidden = true;
      showEnd();
      if (asked && setStanding().hasWork) askWhoseWork();
      changed();
    }

    // A button a task, in the order the student meets them.
    function buildList() {
      ui.list.replaceChildren(...progress.order.map((id) => {
        const item = element('li');
        const button = element('button', 'task-number');
        button.type = 'button';
        button.dataset.task = String(id);  // the set's task (from count on, the retries)
        button.addEventListener('click', () => openTask(id, {focus: true}));
        item.append(button);
        return item;
      }));
    }

    function newCode() {
      const random = new Uint32Array(1);
      crypto.getRandomValues(random);
      return module.newPracticeCode(random[0] % facts.variants);
    }

    function answerBox(name, n) {
      const row = element('div', 'answer');
      const label = element('label');
      label.htmlFor = `PracticeAnswer${n}`;
      label.append(element('span', 'visually-hidden', `${facts.quantityKinds[name]} `),
        SolutionView.symbol(name), ' =');
      const input = element('input');
      input.id = `PracticeAnswer${n}`;
      input.type = 'text';
      input.inputMode = 'decimal';
      input.autocomplete = 'off';
      input.spellcheck = false;
      // The rule is stated once, for the whole form: each box has its mark.
      input.setAttribute('aria-describedby', `PracticeMark${n}`);
      input.addEventListener('input', () => {
        progress.tasks[progress.current].answers[n] = input.value;
        progress.tasks[progress.current].marked = false;
        clearMark(n);
        save();
      });
      const mark = element('span', 'mark');
      mark.id = `PracticeMark${n}`;
      // A phone's decimal keyboard has neither √ nor /: keys beside the box
      // put them where the caret stands.
      const entry = element('span', 'entry');
      entry.append(input);
      for (const [sign, word] of [['√', 'корен квадратен'], ['/', 'дробна черта']]) {
        const key = element('button', 'key', sign);
        key.type = 'button';
        // For a finger; a keyboard types √ as sqrt, and Tab goes from a box
        // to the next and on to „Провери“.
        key.tabIndex = -1;
        key.setAttribute('aria-label', `${word} в ${name}`);
        key.addEventListener('click', () => {
          const from = input.selectionStart ?? input.value.length;
          const to = input.selectionEnd ?? from;
          input.setRangeText(sign, from, to, 'end');
          input.focus();
          input.dispatchEvent(new Event('input', {bubbles: true}));
        });
        entry.append(key);
      }
      row.append(label, entry, mark);
      return {row, input, mark};
    }

    function clearMark(n) {
      inputs[n].classList.remove('right', 'wrong');
      inputs[n].removeAttribute('aria-invalid');
      marks[n].textContent = '';
      marks[n].className = 'mark';
    }

    function openTask(index, {focus = false} = {}) {
      progress.current = index;
      // With a task open, „Нова задача“ stands beside „Подсказка“: from the
      // last box, „Провери“, „Подсказка“ and it are one, two and three Tabs.
      if (ui.next.parentElement !== ui.taskButtons) ui.hint.after(ui.next);
      const task = set.tasks[index];
      const work = progress.tasks[index];
      ui.task.hidden = false;
      const position = progress.order.indexOf(index);
      ui.title.textContent = `Задача ${position + 1} от ${progress.order.length}` +
                             (index >= set.count ? ' (отново същият вид)' : '');
      ui.statement.replaceChildren(SolutionView.line(task.statement, 'span'));
      const boxes = task.sought.map((name, n) => answerBox(name, n));
      inputs = boxes.map((box) => box.input);
      marks = boxes.map((box) => box.mark);
      ui.boxes.replaceChildren(...boxes.map((box) => box.row));
      inputs.forEach((input, n) => {
        input.value = work.answers[n];
      });
      ui.none.checked = work.none;
      ui.result.replaceChildren();
      // The marks of the last check, where nothing was typed since: a
      // reload shows them again (the check counts only once, when made).
      if (work.marked) {
        const checked = module.checkPracticeTask(set.code, index, work.answers, work.none);
        showMarks(checked);
        ui.result.replaceChildren(document.createTextNode(checked.summary));
        ui.result.className = `result ${checked.solved ? 'right' : 'wrong'}`;
      }
      showSolution();
      showScore();
      save();
      if (focus) ui.title.focus();
    }

    function showMarks(checked) {
      checked.marks.forEach((kind, n) => {
        clearMark(n);
        marks[n].replaceChildren(`${checked.markSigns[n]} `, SolutionView.line(checked.markPieces[n], 'span'));
        marks[n].classList.add(kind === 'right' ? 'right' : kind === 'empty' ? 'empty' : 'wrong');
        if (kind === 'right') inputs[n].classList.add('right');
        if (kind !== 'right' && kind !== 'empty') {
          inputs[n].classList.add('wrong');
          inputs[n].setAttribute('aria-invalid', 'true');
        }
      });
    }

    // The core checks the answers and records the check in the set's work
    // (what counts, where a task comes back); the page shows and keeps it.
    function check() {
      const checked = module.practiceRecordCheck(set.code, progress, inputs.map((input) => input.value),
                                                 ui.none.checked);
      showMarks(checked);
      const retried = checked.progress.order.length !== progress.order.length;
      progress.order = checked.progress.order;
      checked.progress.tasks.forEach((task, id) => Object.assign(progress.tasks[id], task));
      if (retried) buildList();
      // A new node each time, so that the same words are announced again
      // after another „Провери“.
      ui.result.replaceChildren(document.createTextNode(checked.summary + checked.said));
      ui.result.className = `result ${checked.solved ? 'right' : 'wrong'}`;
      showScore();
      save();
      changed();
      if (showEnd()) ui.end.scrollIntoView({block: 'nearest'});
      window.practiceCheckedAt = performance.now();  // for the page test that times the marks
      ui.result.scrollIntoView({block: 'nearest'});
    }

    // The rungs climbed so far, a list item a step; „Покажи решението“
    // shows the whole solution with its drawing instead.
    function showSolution() {
      const work = progress.tasks[progress.current];
      const content = ui.solution.querySelector('.content');
      if (work.hints === 0 && !work.shown) {
        ui.solution.hidden = true;
        content.replaceChildren();
        ui.hint.disabled = false;
        ui.hint.textContent = 'Подсказка';
        return [];
      }
      if (work.shown) {
        SolutionView.show(ui.solution, module.practiceSolution(set.code, progress.current));
        ui.hint.disabled = true;
        ui.hint.textContent = 'Подсказка';
        return [];
      }
      // The ladder is the core's (the tool's --hint gives the same rungs).
      const rungs = module.practiceHints(set.code, progress.current);
      content.replaceChildren(element('h3', '', 'Подсказки'), HintLadder.list(rungs, work.hints));
      ui.solution.hidden = false;
      const button = HintLadder.button(work.hints, rungs.length);
      ui.hint.disabled = button.disabled;
      ui.hint.textContent = button.text;
      return rungs.slice(0, work.hints);
    }

    function hint() {
      const work = progress.tasks[progress.current];
      work.hints += 1;
      const climbed = showSolution();
      const rung = climbed[climbed.length - 1];
      // The status line says the rung itself, not only how far it is.
      ui.result.replaceChildren(rung ? SolutionView.line([{kind: 'text', text: `Подсказка ${climbed.length}: `},
        ...rung.pieces], 'span') : document.createTextNode('Няма повече подсказки.'));
      ui.result.className = 'result';
      // The new rung in view, now that the status line above it has its words.
      const shown = ui.solution.querySelector('.hints li:last-child > div:last-child');
      if (shown) shown.scrollIntoView({block: 'nearest'});
      save();
    }

    function showAll() {
      progress.tasks[progress.current].shown = true;
      showSolution();
      ui.result.replaceChildren(document.createTextNode('Решението е показано цялото, с чертежа.'));
      ui.result.className = 'result';
      save();
    }

    // The next task not yet solved, in the student's order; after the last
    // one, a new set.
    function nextTask() {
      if (!set) {
        openSet(newCode(), {announce: true});
        return;
      }
      const id = module.practiceNextTask(set.code, progress);
      if (id >= 0) {
        openTask(id, {focus: true});
        return;
      }
      // The set is done: its summary, not a new set the student did not ask for.
      showEnd();
      ui.endTitle.focus({preventScroll: true});
      ui.end.scrollIntoView({block: 'nearest'});
    }

    // Where the set stands, from the core: finished or not, the end's
    // words, the teacher's code, whether it holds work.
    function setStanding() {
      return module.practiceStanding(set.code, progress);
    }

    // The end of the set, where every task the student met is solved: how
    // it went, the pairs to practise again, the teacher's code and „Нов
    // набор“. Returns whether it is shown.
    function showEnd() {
      const standing = setStanding();
      ui.end.hidden = !standing.finished;
      if (!standing.finished) return false;
      ui.endSummary.textContent = standing.text;
      ui.endCode.textContent = standing.resultCode;
      return true;
    }

    // „Нов набор“ leaves an unfinished set only when the student says so.
    function askForNewSet() {
      const standing = set ? setStanding() : null;
      if (!standing || standing.finished || !standing.hasWork) {
        openNewSet('Ето нов набор задачи.');
        return;
      }
      ask(standing.question, 'Нов набор', 'Остани на този набор', () => openNewSet('Ето нов набор задачи.'),
          ui.newSet);
    }

    // A new set, with the notice that says why at the top of the view and
    // the focus on its first task.
    function openNewSet(notice) {
      openSet(newCode(), {push: true});
      notify(notice);
      ui.title.focus({preventScroll: true});
      ui.notice.scrollIntoView({block: 'start'});
    }

    async function copyLink() {
      let copied = false;
      try {
        await navigator.clipboard.writeText(ui.link.value);
        copied = true;
      } catch (error) {
        ui.link.select();
        copied = document.execCommand && document.execCommand('copy');
      }
      // Said at the button, and the check's result above stays.
      ui.copied.replaceChildren(document.createTextNode(
        copied ? 'Връзката е копирана.' : 'Изберете връзката и я копирайте.'));
    }

    ui.form.addEventListener('submit', (event) => {
      event.preventDefault();
      check();
    });
    ui.none.addEventListener('change', () => {
      progress.tasks[progress.current].none = ui.none.checked;
      progress.tasks[progress.current].marked = false;
      save();
    });
    ui.hint.addEventListener('click', hint);
    ui.show.addEventListener('click', showAll);
    ui.next.addEventListener('click', nextTask);
    // A computer shared by a class: „Нов ученик“ clears, after a question,
    // the name and the work on every set that this device keeps, and the
    // open set starts afresh. A set opened by a link or a code where the
    // device holds work on it asks whether that work is the student's.
    let answered = null;  // what „yes“ does, and where the focus goes back after „no“
    function ask(question, yes, no, onYes = startAsNewStudent, back = ui.newStudent) {
      answered = {onYes, back};
      ui.question.textContent = question;
      ui.yes.textContent = yes;
      ui.no.textContent = no;
      ui.ask.hidden = false;
      ui.yes.focus({preventScroll: true});
      ui.ask.scrollIntoView({block: 'nearest'});
    }
    function askAboutNewStudent() {
      ask('Нов ученик: името и работата по всички задачи на това устройство ще бъдат изтрити.',
          'Изтрий и започни', 'Отказ');
    }
    function askWhoseWork() {
      const solved = progress.order.filter((id) => progress.tasks[id].solved).length;
      ask(`На това устройство вече има работа по тези задачи (решени: ${solved} от ${progress.order.length}). ` +
          'Ако не е ваша, започнете като нов ученик.', 'Нов ученик', 'Моя е, продължавам');
    }
    function startAsNewStudent() {
      const keys = [];
      try {
        for (let n = 0; n < window.localStorage.length; ++n) keys.push(window.localStorage.key(n));
        for (const key of studentKeys(keys)) window.localStorage.removeItem(key);
      } catch (error) {
        // No storage here: there is nothing kept to clear.
      }
      ui.ask.hidden = true;
      window.dispatchEvent(new Event('right-triangle:new-student'));
      if (!set) return;
      progress = progressOf(null, set.count, facts);
      buildList();
      openTask(progress.current, {focus: true});
      notify('Задачите започват отначало, без име и без предишна работа.');
      changed();
    }
    ui.newStudent.addEventListener('click', askAboutNewStudent);
    ui.yes.addEventListener('click', () => {
      ui.ask.hidden = true;
      answered.onYes();
    });
    ui.no.addEventListener('click', () => {
      ui.ask.hidden = true;
      answered.back.focus({preventScroll: true});
    });
    // The code from the board: a code that is none is named, and the set
    // open stays, with what was typed.
    ui.opener.addEventListener('submit', (event) => {
      event.preventDefault();
      const typed = ui.codeInput.value.trim();
      const made = typed ? module.practiceSet(typed) : null;
      if (!made) {
        const named = typed.length > 24 ? `${typed.slice(0, 24)}…` : typed;
        ui.codeProblem.textContent = typed ? `„${named}“ не е код на упражнение. ${module.practiceCodeProblem(typed)}` :
          'Напишете кода, който учителят е дал.';
        ui.codeInput.setAttribute('aria-invalid', 'true');
        ui.codeInput.focus();
        return;
      }
      ui.codeProblem.textContent = '';
      ui.codeInput.removeAttribute('aria-invalid');
      openSet(typed, {announce: true, made, asked: true, push: true});
    });

    // A new set at any time, not only after the last task.
    ui.newSet.addEventListener('click', askForNewSet);
    ui.endNewSet.addEventListener('click', () => openNewSet('Ето нов набор задачи.'));
    ui.copy.addEventListener('click', copyLink);
    ui.link.addEventListener('focus', () => ui.link.select());
    ui.print.addEventListener('click', () => {
      document.body.classList.add('printing-worksheet');
      window.print();
    });
    // The worksheet (two variants, each a set's tasks made anew) is made
    // only for a print that shows it, not with every set opened. The page
    // chooses what a print shows before this hears of it.
    window.addEventListener('beforeprint', () => {
      if (set && document.body.classList.contains('printing-worksheet')) {
        Worksheet.build(ui.worksheet, module, set, (code) => shortLink(code, facts), ui.sheetQr.checked);
      }
    });
    window.addEventListener('afterprint', () => document.body.classList.remove('printing-worksheet'));
    window.addEventListener('hashchange', () => {
      const named = codeInAddress();
      if (named.named && (!set || named.code.toUpperCase() !== set.code)) {
        // Back or forward to a set the page opened is the student's own way
        // back; a link followed is asked about.
        const returned = history.state?.practice === named.code.toUpperCase();
        openSet(named.code, {announce: true, asked: !returned});
      }
    });

    const named = codeInAddress();
    const last = storage.read(LAST_SET);
    if (named.named) {
      openSet(named.code, {announce: true, asked: true});
      document.getElementById('Practice').scrollIntoView();
    } else if (typeof last === 'string') {
      // The last set the student worked on, unless what is stored is no code;
      // an address that names something else (#class=…) stays as it is.
      const made = module.practiceSet(last);
      if (made) openSet(last, {made, address: !location.hash});
    }
    return {
      code: () => (set ? set.code : null),
      // The teacher's result code of the work on the open set.
      resultCode: () => (set ? setStanding().resultCode : ''),
      onChange: (listener) => listeners.push(listener),
    };
  }

  return {start, storage};
})();

if (typeof module !== 'undefined') module.exports = {Practice};
