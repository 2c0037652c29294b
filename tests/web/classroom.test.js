// The classroom with no server, as a teacher and three students meet it:
// the teacher builds a set in „За учителя“, its link opens the same tasks in
// a fresh browser and in the tool; the students work it in browsers of
// their own and hand over their result lines; the teacher pastes them and
// reads the table, the shares and the commonest mistakes, and takes the
// CSV. The page's table is the tool's, byte for byte.
'use strict';

const {test, before, after, describe} = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const {spawnSync} = require('node:child_process');
const {DESKTOP, testSession, openWindow, readQr, pageReady} = require('./support');

const QUANTITIES = ['a', 'b', 'c', 'hc', 'a1', 'b1'];
const BG = {env: {...process.env, LC_ALL: 'bg_BG.UTF-8'}};

// The served site and one browser, for the whole file.
const session = testSession({before, after});

// The text of pieces from the core, as a line shows it.
const spoken = (pieces) => pieces.map((piece) => (piece.kind === 'square' ? '2' : piece.text)).join('');

const tool = (...args) => spawnSync(DESKTOP, args, BG);

async function open(fragment, options = {}) {
  return openWindow(session.browser, `${session.site.url}${fragment}`, {locale: 'bg-BG', viewport: {width: 1280, height: 900},
                                                       ...options});
}

// The set's task `n` answered from its key (or „няма такъв триъгълник“);
// `wrong` puts another length of the triangle in the first box first.
async function solve(page, code, n, {wrong = false, hint = false} = {}) {
  await page.click(`#PracticeTaskList button[data-task="${n}"]`);
  const task = await page.evaluate(([c, i]) => window.rightTriangle.tutor.practiceSet(c).tasks[i], [code, n]);
  const answers = task.key ? task.sought.map((q) => task.key[QUANTITIES.indexOf(q)]) : null;
  if (wrong) {
    const mistaken = [task.key.find((length) => length !== answers[0]), ...answers.slice(1)];
    for (const [i, value] of mistaken.entries()) await page.fill(`#PracticeAnswer${i}`, value);
    await page.click('#PracticeCheck');
    assert.match(await page.textContent('#PracticeResult'), /^Верни: 3 от 4/);
    return mistaken;
  }
  if (hint) await page.click('#PracticeHint');
  if (answers) {
    for (const [i, value] of answers.entries()) await page.fill(`#PracticeAnswer${i}`, value);
  } else {
    await page.check('#PracticeNone');
  }
  await page.click('#PracticeCheck');
  assert.match(await page.textContent('#PracticeResult'), /^Вярно/);
  return answers;
}

// The student's line for the teacher, with the name typed.
async function resultLine(page, name) {
  await page.click('#ResultForTeacher summary');
  await page.fill('#ResultName', name);
  return page.textContent('#ResultLine');
}

describe('the classroom', () => {
  test('a teacher builds a set, three students work it, and the teacher reads their results', async () => {
    // The teacher: three pairs, eight tasks, whole numbers.
    const teacher = await open('');
    let code;
    try {
      const {page} = teacher;
      await page.click('#TeacherDetails summary');
      await page.click('#BuilderNone');
      assert.strictEqual(await page.isDisabled('#BuilderOpen'), true);
      assert.strictEqual(await page.textContent('#BuilderProblem'), 'Изберете поне една двойка дадени.');
      for (const pair of ['a,c', 'c,hc', 'hc,a1']) await page.check(`#BuilderPairs label:has-text("${pair}") input`);
      await page.fill('#BuilderCount', '8');
      await page.check('#BuilderWhole');
      code = await page.textContent('#BuilderCode');
      assert.match(code, /^[2-9A-HJ-NP-Z]{6}2[2-9A-HJ-NP-Z]$/);
      assert.strictEqual(await page.textContent('#BuilderDescription'),
                         '(8 задачи, двойки a,c; c,hc; hc,a1, с цели дадени числа)');
      assert.strictEqual(await page.inputValue('#BuilderLink'), `${session.site.url}#practice=${code}`);
      // The link's QR code, for the board, reads back as the link.
      assert.strictEqual(await readQr(page, '#BuilderQr svg'), `${session.site.url}#practice=${code}`);
      assert.strictEqual(await page.getAttribute('#BuilderQr svg', 'aria-label'), 'QR код на връзката за учениците');
      // „Печат“ prints the set's worksheet.
      await page.evaluate(() => {
        window.print = () => {
          window.printAsked = document.body.classList.contains('printing-worksheet');
          window.dispatchEvent(new Event('beforeprint'));  // as a browser prints
        };
      });
      await page.click('#BuilderPrint');
      assert.strictEqual(await page.evaluate(() => window.printAsked), true);
      assert.strictEqual(await page.textContent('#PracticeCode'), code);
      assert.ok((await page.textContent('#Worksheet .sheet-header .set')).startsWith(`Код: ${code} · `));
      await page.evaluate(() => window.dispatchEvent(new Event('afterprint')));
      // A count outside 1–16 makes no set, and says so.
      for (const count of ['17', '0']) {
        await page.fill('#BuilderCount', count);
        assert.strictEqual(await page.textContent('#BuilderProblem'), 'Броят задачи е от 1 до 16.');
        assert.strictEqual(await page.textContent('#BuilderCode'), '—');
        assert.strictEqual(await page.isDisabled('#BuilderOpen'), true);
      }
      await page.fill('#BuilderCount', '8');
      assert.strictEqual(await page.isVisible('#BuilderProblem'), false);
      // „Друг вариант“: the same options, another code.
      await page.click('#BuilderVariant');
      const other = await page.textContent('#BuilderCode');
      assert.notStrictEqual(other, code);
      assert.strictEqual(await page.textContent('#BuilderDescription'),
                         '(8 задачи, двойки a,c; c,hc; hc,a1, с цели дадени числа)');
      await page.fill('#OpenerCode', code);
      await page.click('#OpenerOpen');
      assert.strictEqual(await page.textContent('#BuilderCode'), code);
      // Every task is left with a triangle: a seventh character 3, and
      // another check character.
      await page.uncheck('#BuilderNoTriangle');
      assert.match(await page.textContent('#BuilderCode'), new RegExp(`^${code.slice(0, 6)}3[2-9A-HJ-NP-Z]$`));
      await page.check('#BuilderNoTriangle');
      assert.deepStrictEqual(teacher.errors, []);
    } finally {
      await teacher.context.close();
    }

    // The link in a fresh browser gives the tool's tasks.
    const printed = tool('--practice', code).stdout.toString().split('\n');
    assert.strictEqual(printed[0], `Упражнение ${code}: 8 задачи, двойки a,c; c,hc; hc,a1, с цели дадени числа`);
    const students = [];
    for (const name of ['Ана', 'Борис', 'Вера']) students.push({name, ...(await open(`#practice=${code}`))});
    const set = await students[0].page.evaluate((c) => window.rightTriangle.tutor.practiceSet(c), code);
    assert.strictEqual(await students[0].page.textContent('#PracticeCode'), code);
    assert.deepStrictEqual(set.tasks.slice(0, 8).map((task, n) => `${n + 1}. ${spoken(task.statement)}`),
                           printed.slice(4, 12));
    const withTriangle = set.tasks.findIndex((task) => task.key !== null);
    const lines = [];
    const qrLines = [];
    let mistaken = null;
    try {
      // Ана: a mistake first, then all solved; Борис: a hint, then all
      // solved; Вера: one task alone, the rest left.
      const [ana, boris, vera] = students.map((student) => student.page);
      mistaken = await solve(ana, code, withTriangle, {wrong: true});
      for (let n = 0; n < 8; ++n) await solve(ana, code, n);
      for (let n = 0; n < 8; ++n) await solve(boris, code, n, {hint: n === withTriangle});
      await solve(vera, code, withTriangle);
      for (const student of students) {
        lines.push(await resultLine(student.page, student.name));
        // The line's QR code, Cyrillic name and all.
        qrLines.push(await readQr(student.page, '#ResultQr svg'));
      }
      for (const student of students) assert.deepStrictEqual(student.errors, []);
    } finally {
      for (const student of students) await student.context.close();
    }
    // A result code begins with the set's six characters and the version's.
    assert.ok(lines.every((line, n) => line.startsWith(`${students[n].name} ${code.slice(0, 6)}4-`)), lines.join('\n'));
    assert.deepStrictEqual(qrLines, lines);
    // The mistake as the tool names it.
    const checked = tool('--check', code, String(withTriangle + 1), ...mistaken).stdout.toString();
    const tag = checked.split('\n')[0].split('\t')[2];
    assert.match(tag, /^[a-z-]+$/, checked);

    // The teacher's view of the set, in a browser of its own.
    const view = await open(`#class=${code}`);
    try {
      const {page} = view;
      assert.strictEqual(await page.evaluate(() => document.getElementById('TeacherDetails').open), true);
      assert.strictEqual(await page.textContent('#BuilderCode'), code);
      const pasted = `${lines.join('\n')}\nздравейте\n`;
      await page.fill('#ClassPaste', pasted);
      await page.waitForSelector('#ClassView:not([hidden])');
      assert.deepStrictEqual(await page.$$eval('#ClassNotes p', (notes) => notes.map((note) => note.textContent)),
                             ['Ред 4 („здравейте“) няма код.']);
      const table = await page.$$eval('#ClassTable tbody tr', (rows) => rows.map((row) =>
        [row.querySelector('th').textContent, ...[...row.querySelectorAll('td')].map((cell) => cell.dataset.item)]));
      const expected = (name, at, others) => [name, ...Array.from({length: 8}, (_, n) => (n === withTriangle ? at : others))];
      assert.deepStrictEqual(table, [
        expected('Ана', `mistakes:${tag}`, 'alone'),
        expected('Борис', 'hints', 'alone'),
        expected('Вера', 'alone', 'none'),
      ]);
      const shares = await page.$$eval('#ClassTable tfoot td', (cells) => cells.map((cell) => cell.textContent));
      assert.deepStrictEqual(shares, Array.from({length: 8}, (_, n) => (n === withTriangle ? '33 %' : '67 %')));
      const perTask = await page.$$eval('#ClassTasks li', (items) => items.map((item) => item.textContent));
      assert.strictEqual(perTask.length, 8);
      assert.match(perTask[withTriangle], new RegExp(`^Задача ${withTriangle + 1}: без помощ 33 %; най-честите първи ` +
                                                     'грешки: [^;]+ \\(1\\)$'));
      assert.strictEqual(perTask[(withTriangle + 1) % 8], `Задача ${(withTriangle + 1) % 8 + 1}: без помощ 67 %; без грешки`);
      const pairs = await page.$$eval('#ClassPairs li', (items) => items.map((item) => item.textContent));
      assert.deepStrictEqual(pairs.map((pair) => pair.split(', задачи на всички ученици: ')[0]), ['a,c', 'c,hc', 'hc,a1'].filter((pair) =>
        set.tasks.slice(0, 8).some((task) => task.pair === pair)));
      // The same table as the tool's, byte for byte.
      const pageTable = await page.evaluate(([c, text]) => window.rightTriangle.tutor.classResults(c, text).table,
                                            [code, pasted]);
      const toolRun = spawnSync(DESKTOP, ['--results', code], {...BG, input: pasted});
      assert.strictEqual(pageTable, toolRun.stdout.toString());
      assert.strictEqual(toolRun.stderr.toString(), 'Ред 4 („здравейте“) няма код.\n');
      // The CSV for a spreadsheet: UTF-8 with its mark, the names and words.
      const [download] = await Promise.all([page.waitForEvent('download'), page.click('#ClassCsv')]);
      assert.strictEqual(download.suggestedFilename(), `rezultati-${code}.csv`);
      const csv = fs.readFileSync(await download.path());
      assert.deepStrictEqual([...csv.subarray(0, 3)], [0xEF, 0xBB, 0xBF]);
      const csvLines = csv.toString('utf8').slice(1).split('\r\n');
      assert.strictEqual(csvLines[0], `"Име",${Array.from({length: 8}, (_, n) => `"Задача ${n + 1}"`).join(',')}`);
      assert.match(csvLines[1], /^"Ана",/);
      assert.ok(csvLines[1].includes('"след грешка: '), csvLines[1]);
      assert.ok(csvLines[2].includes('"с подсказка"'), csvLines[2]);
      assert.strictEqual(csvLines[4].split(',')[0], '"Решили без помощ"');
      // Kept on this device for the set: a reload shows the same.
      await page.reload();
      await page.waitForFunction(() => window.rightTriangle && window.rightTriangle.kept !== undefined);
      assert.strictEqual(await page.inputValue('#ClassPaste'), pasted);
      assert.strictEqual(await page.locator('#ClassTable tbody tr').count(), 3);
      assert.deepStrictEqual(view.errors, []);
    } finally {
      await view.context.close();
    }
  });

  test('the student\'s line keeps the name on the device only, and says nothing without a set', async () => {
    const {page, context, errors} = await open('#practice=9SVZUC2P');
    try {
      await page.click('#ResultForTeacher summary');
      const bare = await page.textContent('#ResultLine');
      assert.match(bare, /^9SVZUC4-[2-9A-HJ-NP-Z]{4}-[2-9A-HJ-NP-Z]{2}$/);
      await page.fill('#ResultName', '  12  ');
      assert.strictEqual(await page.textContent('#ResultLine'), `12 ${bare}`);
      assert.strictEqual(await page.evaluate(() => localStorage.getItem('right-triangle/result-name')), '"  12  "');
      await page.fill('#ResultName', '');
      assert.strictEqual(await page.textContent('#ResultLine'), bare);
      // Task 1: a mistake, another mistake, a hint, then solved: solved with
      // hints, and the first mistake is the one kept.
      const task = await page.evaluate(() => window.rightTriangle.tutor.practiceSet('9SVZUC2P').tasks[0]);
      const key = task.sought.map((q) => task.key[QUANTITIES.indexOf(q)]);
      const first = ['45', ...key.slice(1)];
      const second = [key[0], '1', ...key.slice(2)];
      for (const answers of [first, second]) {
        for (const [i, value] of answers.entries()) await page.fill(`#PracticeAnswer${i}`, value);
        await page.click('#PracticeCheck');
      }
      await page.click('#PracticeHint');
      for (const [i, value] of key.entries()) await page.fill(`#PracticeAnswer${i}`, value);
      await page.click('#PracticeCheck');
      const tag = tool('--check', '9SVZUC2P', '1', ...first).stdout.toString().split('\n')[0].split('\t')[2];
      assert.match(tag, /^[a-z-]+$/);
      const worked = spawnSync(DESKTOP, ['--results', '9SVZUC2P'], {...BG, input: await page.textContent('#ResultLine')});
      assert.strictEqual(worked.stdout.toString(), `име\t1\t2\t3\n\thints:${tag}\tnone\tnone\n`);
      await page.click('#PracticeTaskList button[data-task="1"]');
      // Nothing solved yet: three tasks not solved.
      const toolRun = spawnSync(DESKTOP, ['--results', '9SVZUC2P'], {...BG, input: bare});
      assert.strictEqual(toolRun.stdout.toString(), 'име\t1\t2\t3\n\tnone\tnone\tnone\n');
      assert.deepStrictEqual(errors, []);
    } finally {
      await context.close();
    }
  });

  test('„За учителя“ opens a set by its code, and names a code that is none', async () => {
    const {page, context, errors} = await open('');
    try {
      await page.click('#TeacherDetails summary');
      // The class's print before any lines are pasted: no table, and nothing thrown.
      await page.evaluate(() => {
        document.body.classList.add('printing-class');
        window.dispatchEvent(new Event('beforeprint'));
        document.body.classList.remove('printing-class');
      });
      assert.strictEqual(await page.$$eval('#ClassPrintTables table', (tables) => tables.length), 0);
      // „цели“ ticked first: the set's decimal numbers take its place.
      await page.check('#BuilderWhole');
      // A code of before the check character opens its set, with a note.
      await page.fill('#OpenerCode', '9svzuc');
      await page.click('#OpenerOpen');
      assert.strictEqual(await page.textContent('#BuilderCode'), '9SVZUC2P');
      assert.strictEqual(await page.textContent('#OpenerProblem'), 'Кодът е от по-старите, без знак за проверка: ' +
                         'програмата не може да провери дали е преписан вярно. Наборът има вече код 9SVZUC2P.');
      assert.strictEqual(await page.inputValue('#BuilderCount'), '3');
      assert.deepStrictEqual([await page.isChecked('#BuilderWhole'), await page.isChecked('#BuilderDecimal')],
        [false, true]);
      // Every choice follows the set opened: whole numbers, then a set
      // whose every task has a triangle.
      const choices = async () => Promise.all(['#BuilderWhole', '#BuilderDecimal', '#BuilderNoTriangle']
        .map((box) => page.isChecked(box)));
      await page.fill('#OpenerCode', 'ZZZZ-ZC2Z');
      await page.click('#OpenerOpen');
      assert.strictEqual(await page.textContent('#BuilderCode'), 'ZZZZZC2Z');
      assert.strictEqual(await page.textContent('#OpenerProblem'), '');
      assert.deepStrictEqual(await choices(), [true, false, true]);
      await page.fill('#OpenerCode', '9SVZUC39');
      await page.click('#OpenerOpen');
      assert.strictEqual(await page.textContent('#BuilderCode'), '9SVZUC39');
      assert.deepStrictEqual(await choices(), [false, true, false]);
      await page.fill('#OpenerCode', '9svzuc2p');
      await page.click('#OpenerOpen');
      assert.deepStrictEqual(await page.$$eval('#BuilderPairs input:checked', (boxes) =>
        boxes.map((box) => box.parentElement.textContent.trim())), ['a,c', 'c,hc']);
      await page.fill('#OpenerCode', 'XYZ');
      await page.click('#OpenerOpen');
      assert.strictEqual(await page.textContent('#OpenerProblem'), '„XYZ“ не е код на упражнение. Кодът на ' +
                         'упражнение е от осем знака (по-старите са от шест или седем), а тук са 3.');
      assert.strictEqual(await page.textContent('#BuilderCode'), '9SVZUC2P');
      // A mistyped code is named, and opens no other set.
      await page.fill('#OpenerCode', '9SVZUC2X');
      await page.click('#OpenerOpen');
      assert.strictEqual(await page.textContent('#OpenerProblem'), '„9SVZUC2X“ не е код на упражнение. Кодът е ' +
                         'преписан грешно: знак е сбъркан или два знака са разменени.');
      assert.strictEqual(await page.textContent('#BuilderCode'), '9SVZUC2P');
      // A text file dropped on the box: its lines after those already there.
      await page.fill('#ClassPaste', 'Ана 9SVZUC-2222-7M');
      await page.evaluate(() => {
        const dropped = new DataTransfer();
        dropped.items.add(new File(['Борис 9SVZUC-2222-7M\n'], 'klas.txt', {type: 'text/plain'}));
        document.getElementById('ClassPaste').dispatchEvent(new DragEvent('drop', {dataTransfer: dropped,
                                                                                  bubbles: true, cancelable: true}));
      });
      await page.waitForFunction(() => document.querySelectorAll('#ClassTable tbody tr').length === 2);
      assert.strictEqual(await page.inputValue('#ClassPaste'), 'Ана 9SVZUC-2222-7M\nБорис 9SVZUC-2222-7M\n');
      assert.deepStrictEqual(errors, []);
    } finally {
      await context.close();
    }
  });

  // The browser's own print (Ctrl+P): what the student looks at, as a
  // document.
  test('Ctrl+P prints the window and its solution, or the worksheet, or the class\'s table', async () => {
    const {page, context, errors} = await open('');
    try {
      await page.fill('#Text2_0', '3');
      await page.fill('#Text2_1', '4');
      await page.click('#Command1_0');
      await page.waitForSelector('#Solution:not([hidden])');
      const printed = async () => {
        await page.evaluate(() => window.dispatchEvent(new Event('beforeprint')));
        await page.emulateMedia({media: 'print'});
        const shown = await page.evaluate(() => Object.fromEntries(['TriangleForm', 'Command1_0', 'Solution',
          'Practice', 'Worksheet', 'Teacher', 'ClassTable', 'ClassPrintTables', 'ClassPaste'].map((id) => [id,
          getComputedStyle(document.getElementById(id)).display !== 'none' &&
          document.getElementById(id).getClientRects().length > 0])));
        await page.emulateMedia({media: 'screen'});
        await page.evaluate(() => window.dispatchEvent(new Event('afterprint')));
        return Object.keys(shown).filter((id) => shown[id]);
      };
      assert.deepStrictEqual(await printed(), ['TriangleForm', 'Solution']);
      // In the practice section with a task: the worksheet.
      await page.evaluate(() => {
        location.hash = 'practice=9SVZUC2P';
      });
      await page.waitForFunction(() => document.getElementById('PracticeCode').textContent === '9SVZUC2P');
      await page.evaluate(() => document.getElementById('PracticeTask').scrollIntoView({block: 'center'}));
      assert.deepStrictEqual(await printed(), ['Practice', 'Worksheet']);
      // In the teacher's section with a class's table: the table.
      await page.click('#TeacherDetails summary');
      await page.fill('#OpenerCode', '9SVZUC2P');
      await page.click('#OpenerOpen');
      await page.fill('#ClassPaste', '9SVZUC-2222-7M');
      await page.waitForSelector('#ClassView:not([hidden])');
      await page.evaluate(() => document.getElementById('ClassTable').scrollIntoView({block: 'center'}));
      // its tasks eight at a time, the screen's scrolling table left off.
      assert.deepStrictEqual(await printed(), ['Teacher', 'ClassPrintTables']);
      assert.strictEqual(await page.evaluate(() => document.body.className), '');
      assert.deepStrictEqual(errors, []);
    } finally {
      await context.close();
    }
  });

  // Ctrl+P of the window: the pair chosen prints as the selected row (its
  // colour printed, not left out), and the task text whole; after the print
  // the window is as it was.
  test('Ctrl+P of the window: the chosen pair as selected, the task text whole', async () => {
    const {page, context, errors} = await open('');
    try {
      await page.click('#List1_0_row3');
      const before = await page.evaluate(() => {
        const text = document.getElementById('Text1_0');
        return {text: text.clientHeight, form: document.getElementById('TriangleForm').offsetHeight,
                hidden: text.scrollHeight - text.clientHeight};
      });
      assert.ok(before.hidden > 0, 'the task text scrolls on the screen');
      await page.evaluate(() => window.dispatchEvent(new Event('beforeprint')));
      await page.emulateMedia({media: 'print'});
      const printed = await page.evaluate(() => {
        const text = document.getElementById('Text1_0');
        const row = document.querySelector('#List1_0 .row.selected');
        const style = getComputedStyle(row);
        return {whole: text.scrollHeight <= text.clientHeight, bottom: text.getBoundingClientRect().bottom,
                formBottom: document.getElementById('TriangleForm').getBoundingClientRect().bottom,
                row: row.textContent, adjust: style.printColorAdjust || style.webkitPrintColorAdjust,
                background: style.backgroundColor, colour: style.color};
      });
      assert.strictEqual(printed.whole, true);
      assert.ok(printed.bottom <= printed.formBottom, 'the text stays inside the window');
      assert.deepStrictEqual([printed.row, printed.adjust, printed.background, printed.colour],
                             ['a,a1', 'exact', 'rgb(42, 111, 176)', 'rgb(255, 255, 255)']);
      await page.emulateMedia({media: 'screen'});
      await page.evaluate(() => window.dispatchEvent(new Event('afterprint')));
      assert.deepStrictEqual(await page.evaluate(() => ({
        text: document.getElementById('Text1_0').clientHeight,
        form: document.getElementById('TriangleForm').offsetHeight,
      })), {text: before.text, form: before.form});
      assert.deepStrictEqual(errors, []);
    } finally {
      await context.close();
    }
  });

  // The worksheet as the printer gets it: A4 pages, variants A and B each on
  // sheets of its own (an even number of pages), then the key, which starts
  // a sheet of its own in duplex.
  for (const [code, count] of [['9SVZUC2P', 3], ['7KXHQW2V', 6]]) {
    test(`the worksheet of ${code} printed to PDF: A4, two variants on their own sheets, the key on its own`,
         async () => {
           const {page, context, errors} = await open(`#practice=${code}`);
           try {
             // The worksheet is made when a print shows it.
             assert.strictEqual(await page.locator('#Worksheet > *').count(), 0);
             await page.evaluate(() => {
               document.body.classList.add('printing-worksheet');
               window.dispatchEvent(new Event('beforeprint'));
             });
             const sheet = await page.evaluate(() => {
               const worksheet = document.getElementById('Worksheet');
               const headers = [...worksheet.querySelectorAll('.sheet-header')];
               return {
                 pages: worksheet.querySelectorAll('.page').length,
                 variants: headers.map((header) => ({
                   title: header.querySelector('h2').textContent,
                   lines: header.querySelector('.lines').textContent,
                   set: header.querySelector('.set').textContent,
                   how: header.querySelector('.how').textContent,
                 })),
                 sketches: worksheet.querySelectorAll('.task svg.sketch').length,
                 marked: [...worksheet.querySelectorAll('.task svg.sketch')].map((svg) =>
                   [...svg.querySelectorAll('text[font-weight=bold]')].length),
                 // Each sketch's triangle and its dashed altitude.
                 shapes: [...worksheet.querySelectorAll('.task svg.sketch')].map((svg) => ({
                   corners: svg.querySelector('polygon.triangle').getAttribute('points').split(' ')
                     .map((point) => point.split(',').map(Number)),
                   altitude: ['x1', 'y1', 'x2', 'y2'].map((name) =>
                     Number(svg.querySelector('line.altitude').getAttribute(name))),
                 })),
                 blanks: worksheet.querySelectorAll('.blank').length,
                 keyParts: [...worksheet.querySelectorAll('.key .key-part')].map((part) =>
                   [part.querySelector('h3').textContent, part.querySelectorAll('li').length]),
               };
             });
             assert.deepStrictEqual(sheet.variants.map((variant) => variant.title),
                                    ['Упражнение: правоъгълен триъгълник · вариант A',
                                     'Упражнение: правоъгълен триъгълник · вариант B']);
             for (const variant of sheet.variants) {
               assert.match(variant.lines, /^Име: _+ {2}Клас: _+ {2}Дата: _+$/);
               assert.match(variant.how, /десетични знаци или в точен вид/);
             }
             const codeB = /^Код: ([2-9A-HJ-NP-Z]{8}) /.exec(sheet.variants[1].set)[1];
             assert.ok(sheet.variants[0].set.startsWith(`Код: ${code} · `));
             assert.notStrictEqual(codeB, code);
             // B: the same options, other numbers.
             const [a, b] = await page.evaluate(([x, y]) => [x, y].map((c) => window.rightTriangle.tutor.practiceSet(c)),
                                                [code, codeB]);
             assert.strictEqual(b.description, a.description);
             assert.notDeepStrictEqual(b.tasks.map((task) => task.statement), a.tasks.map((task) => task.statement));
             assert.strictEqual(sheet.sketches, 2 * count);
             // Each variant's header has the QR code of its link.
             assert.strictEqual(await readQr(page, '#Worksheet .sheet-header:nth-of-type(1) svg.qr'),
                                `${session.site.url}#practice=${code}`);
             assert.deepStrictEqual(sheet.marked, Array(2 * count).fill(2));  // the two given lengths
             // The altitude goes from C to the foot of the perpendicular on AB.
             for (const {corners: [A, B, C], altitude} of sheet.shapes) {
               const along = [B[0] - A[0], B[1] - A[1]];
               const share = ((C[0] - A[0]) * along[0] + (C[1] - A[1]) * along[1]) / (along[0] ** 2 + along[1] ** 2);
               assert.deepStrictEqual(altitude, [...C, A[0] + share * along[0], A[1] + share * along[1]]);
             }
             assert.deepStrictEqual(sheet.keyParts, [[`Вариант A · код ${code}`, count], [`Вариант B · код ${codeB}`,
                                                                                         count]]);
             // The no-triangle sentence only on a variant with such a task.
             for (const [n, variant] of [a, b].entries()) {
               assert.strictEqual(/„няма такъв триъгълник“/.test(sheet.variants[n].how),
                                  variant.tasks.slice(0, count).some((task) => task.key === null), sheet.variants[n].how);
             }
             // The key gives the given lengths as the tasks give them.
             const keyLines = await page.$$eval('#Worksheet .key-part:first-of-type li', (items) =>
               items.map((item) => item.textContent));
             a.tasks.slice(0, count).forEach((task, n) => {
               if (!task.key) return;
               for (const given of task.given) {
                 assert.ok(keyLines[n].includes(` = ${given.text};`) || keyLines[n].endsWith(` = ${given.text}`),
                           `${given.quantity}: ${keyLines[n]}`);
               }
             });
             // Each variant's pages even: pages of the first two tasks and
             // four tasks a page after them, rounded up to even.
             const variantPages = 1 + Math.ceil(Math.max(0, count - 2) / 4);
             const even = variantPages + (variantPages % 2);
             assert.strictEqual(sheet.pages, 2 * even);
             assert.strictEqual(sheet.blanks, 2 * (even - variantPages));
             await page.evaluate(() => document.body.classList.add('printing-worksheet'));
             const printed = await page.pdf({preferCSSPageSize: true});
             // As printed: the name, class and date on one line, the tasks
             // right under the header, the labels' subscripts.
             await page.evaluate(() => document.body.classList.add('printing-worksheet'));
             await page.emulateMedia({media: 'print'});
             const layout = await page.evaluate(() => {
               const first = document.querySelector('#Worksheet .page');
               const lines = first.querySelector('.lines');
               const mm = (px) => px * 25.4 / 96;
               return {
                 lineCount: (() => {
                   const range = document.createRange();
                   range.selectNodeContents(lines);
                   return new Set([...range.getClientRects()].map((box) => Math.round(box.bottom))).size;
                 })(),
                 band: mm(first.querySelector('.task').getBoundingClientRect().top -
                          first.querySelector('.sheet-header').getBoundingClientRect().bottom),
                 subscripts: [...first.querySelectorAll('svg.sketch')].map((svg) =>
                   [...svg.querySelectorAll('text')].filter((text) => text.querySelector('tspan[baseline-shift="sub"]'))
                     .map((text) => text.textContent.split(' ')[0])),
                 sizes: [...first.querySelectorAll('svg.sketch text, svg.sketch tspan')]
                   .map((text) => Number(text.getAttribute('font-size'))),
               };
             });
             await page.emulateMedia({media: 'screen'});
             assert.strictEqual(layout.lineCount, 1, 'the name, class and date on one line');
             assert.ok(layout.band >= 0 && layout.band < 6, `${layout.band} mm between the header and the tasks`);
             for (const labels of layout.subscripts) assert.deepStrictEqual(labels.sort(), ['a1', 'b1', 'hc']);
             // The PDF read back (poppler): each triangle drawn has its right
             // angle at C, marked, and its labels at 10 pt or more.
             const file = path.join(os.tmpdir(), `worksheet-${code}-${process.pid}.pdf`);
             fs.writeFileSync(file, printed);
             const drawn = spawnSync('pdftocairo', ['-svg', '-f', '1', '-l', '1', file, '-'],
                                     {encoding: 'utf8', maxBuffer: 1 << 26}).stdout;
             fs.unlinkSync(file);
             const paths = [...drawn.matchAll(/<path style="fill:none;[^"]*" d="([^"]*)" transform="matrix\(([^)]*)\)"/g)]
               .map(([, d, matrix]) => ({points: [...d.matchAll(/[ML] ([\d.-]+) ([\d.-]+)/g)]
                 .map(([, x, y]) => [Number(x), Number(y)]), closed: d.includes('Z'), scale: Number(matrix.split(',')[0])}));
             const triangles = paths.filter((p) => p.closed && p.points.length === 4);
             const marks = paths.filter((p) => !p.closed && p.points.length === 3);
             assert.strictEqual(triangles.length, Math.min(count, 2));
             assert.strictEqual(marks.length, 2 * triangles.length);
             for (const {points: [A, B, C], scale} of triangles) {
               const angle = Math.acos(((A[0] - C[0]) * (B[0] - C[0]) + (A[1] - C[1]) * (B[1] - C[1])) /
                 (Math.hypot(A[0] - C[0], A[1] - C[1]) * Math.hypot(B[0] - C[0], B[1] - C[1]))) * 180 / Math.PI;
               assert.ok(Math.abs(angle - 90) < 1, `the angle at C is ${angle}°`);
               // The mark at C: its corner one mark away from C, inside the angle.
               const mark = marks.find((m) => Math.hypot(m.points[0][0] - C[0], m.points[0][1] - C[1]) < 12);
               assert.ok(mark, 'a right-angle mark at C');
               assert.ok(Math.min(...layout.sizes) * scale >= 10, `labels of ${Math.min(...layout.sizes) * scale} pt`);
             }
             const pdf = printed.toString('latin1');
             const boxes = [...pdf.matchAll(/\/MediaBox\s*\[\s*0\s+0\s+([\d.]+)\s+([\d.]+)\s*\]/g)]
               .map((found) => [Math.round(Number(found[1])), Math.round(Number(found[2]))]);
             const printedPages = (pdf.match(/\/Type\s*\/Page[^s]/g) || []).length;
             // Every page A4 (595 × 842 points), and no page of the markup
             // spills over: the key begins on page 2·even·… + 1, an odd one.
             assert.ok(boxes.length >= printedPages && boxes.every(([w, h]) => w === 595 || w === 596), JSON.stringify(boxes));
             assert.ok(boxes.every(([, h]) => h === 842 || h === 843), JSON.stringify(boxes));
             assert.ok(printedPages > sheet.pages, `${printedPages} printed pages for ${sheet.pages} pages and the key`);
             assert.strictEqual((sheet.pages + 1) % 2, 1);
             assert.ok(printedPages - sheet.pages <= 2, `${printedPages - sheet.pages} pages of key`);
             assert.deepStrictEqual(errors, []);
           } finally {
             await context.close();
           }
         });
  }

  // For a test, the sheet goes without the QR code and the link, which
  // would open the hints and the solutions; the teacher's builder chooses
  // the same.
  test('a worksheet for a test: no QR code and no link', async () => {
    const {page, context, errors} = await open('#practice=7KXHQW2V');
    try {
      const header = async () => {
        await page.evaluate(() => {
          document.body.classList.add('printing-worksheet');
          window.dispatchEvent(new Event('beforeprint'));
          window.dispatchEvent(new Event('afterprint'));
        });
        return page.$$eval('#Worksheet .sheet-header', (headers) => headers.map((h) =>
          [h.querySelectorAll('svg.qr').length, h.querySelector('.set').textContent.includes('#practice=')]));
      };
      assert.deepStrictEqual(await header(), [[1, true], [1, true]]);
      await page.uncheck('#WorksheetQr');
      assert.deepStrictEqual(await header(), [[0, false], [0, false]]);
      // From the builder: its own choice goes to the sheet.
      await page.click('#TeacherDetails summary');
      await page.evaluate(() => {
        window.print = () => {};
      });
      await page.check('#WorksheetQr');
      await page.uncheck('#BuilderSheetQr');
      await page.click('#BuilderPrint');
      assert.strictEqual(await page.isChecked('#WorksheetQr'), false);
      assert.deepStrictEqual(errors, []);
    } finally {
      await context.close();
    }
  });

  // A paste of any size and kind: ten thousand lines of codes, mistyped
  // codes and prose, each a row or a note, and the page stays responsive.
  // A school computer, one browser profile: Ана works the teacher's set and
  // leaves; Борис opens the same link, is asked whose the work is, starts as
  // a new student, and hands over a line of his own work only.
  test('two students one after another on one computer: the second\'s line holds only his work', async () => {
    const first = await open('#practice=9SVZUC2P');
    try {
      await solve(first.page, '9SVZUC2P', 0);
      await solve(first.page, '9SVZUC2P', 1, {hint: true});
      assert.match(await resultLine(first.page, 'Ана'), /^Ана 9SVZUC4-/);
      assert.strictEqual(await first.page.isVisible('#NewStudentAsk'), false);
      assert.deepStrictEqual(first.errors, []);
      // The next student, in the same browser.
      const page = await first.context.newPage();
      const errors = [];
      page.on('pageerror', (error) => errors.push(error.message));
      await first.page.close();
      await page.goto(`${session.site.url}#practice=9SVZUC2P`);
      await pageReady(page);
      assert.strictEqual(await page.isVisible('#NewStudentAsk'), true);
      assert.strictEqual(await page.textContent('#NewStudentQuestion'), 'На това устройство вече има работа по ' +
                         'тези задачи (решени: 2 от 4). Ако не е ваша, започнете като нов ученик.');
      assert.strictEqual(await page.evaluate(() => document.activeElement.id), 'NewStudentYes');
      await page.click('#NewStudentYes');
      assert.strictEqual(await page.isVisible('#NewStudentAsk'), false);
      assert.strictEqual(await page.textContent('#PracticeNotice'),
                         'Задачите започват отначало, без име и без предишна работа.');
      assert.strictEqual(await page.textContent('#PracticeScore'), '0 от 3 задачи');
      assert.strictEqual(await page.inputValue('#ResultName'), '');
      await solve(page, '9SVZUC2P', 2);
      const line = await resultLine(page, 'Борис');
      const read = spawnSync(DESKTOP, ['--results', '9SVZUC2P'], {...BG, input: line});
      assert.strictEqual(read.stdout.toString(), 'име\t1\t2\t3\nБорис\tnone\tnone\talone\n');
      // „Нов ученик“ at any time: asked first, „Отказ“ keeps everything.
      await page.click('#PracticeNewStudent');
      assert.strictEqual(await page.textContent('#NewStudentQuestion'),
                         'Нов ученик: името и работата по всички задачи на това устройство ще бъдат изтрити.');
      await page.click('#NewStudentNo');
      assert.strictEqual(await page.inputValue('#ResultName'), 'Борис');
      assert.strictEqual(await page.textContent('#PracticeScore'), '1 от 3 задачи');
      await page.click('#PracticeNewStudent');
      await page.click('#NewStudentYes');
      assert.strictEqual(await page.inputValue('#ResultName'), '');
      assert.strictEqual(await page.textContent('#PracticeScore'), '0 от 3 задачи');
      // The question goes when another set is opened.
      await page.click('#PracticeNewStudent');
      assert.strictEqual(await page.isVisible('#NewStudentAsk'), true);
      await page.fill('#PracticeCodeInput', 'ZZZZZC2Z');
      await page.click('#PracticeOpen');
      assert.strictEqual(await page.isVisible('#NewStudentAsk'), false);
      // Back to the set, whose work was cleared: nothing to ask.
      await page.fill('#PracticeCodeInput', '9SVZUC2P');
      await page.click('#PracticeOpen');
      assert.strictEqual(await page.isVisible('#NewStudentAsk'), false);
      // Nothing of theirs is left for a reload; a teacher's lines stay.
      await page.evaluate(() => localStorage.setItem('right-triangle/class/9SVZUC2P', '"Ана 9SVZUC-2222-7M"'));
      await page.click('#PracticeNewStudent');
      await page.click('#NewStudentYes');
      assert.deepStrictEqual(await page.evaluate(() => Object.keys(localStorage).sort()),
                             ['right-triangle/class/9SVZUC2P', 'right-triangle/practice-last',
                              'right-triangle/practice/9SVZUC2P']);
      assert.deepStrictEqual(await page.evaluate(() => JSON.parse(localStorage.getItem('right-triangle/practice/9SVZUC2P'))
        .tasks.filter((task) => task.solved).length), 0);
      assert.deepStrictEqual(errors, []);
    } finally {
      await first.context.close();
    }
  });

  // A sixteen-task set done on paper in variants A and B by neighbouring
  // desks, then at home: one table holds both, the builder can change
  // without losing the lines, and the table prints whole on landscape pages.
  test('a 16-task set in variants A and B: one table, charts, and a print with all its columns', async () => {
    const {page, context, errors} = await open('');
    try {
      await page.click('#TeacherDetails summary');
      await page.fill('#BuilderCount', '16');
      await page.dispatchEvent('#BuilderCount', 'input');
      const code = await page.textContent('#BuilderCode');
      const partner = await page.evaluate((c) => window.rightTriangle.tutor.worksheetPartner(c), code);
      const outcomes = ['alone', 'hints', 'none', 'mistakes:other-root'];
      const lines = [];
      for (let n = 0; n < 6; ++n) {
        const set = n % 2 ? partner : code;
        const items = Array.from({length: 16}, (_, t) => outcomes[(n + t) % 4]).join(',');
        lines.push(`Ученик${n + 1} ${tool('--result-code', set, items).stdout.toString().trim()}`);
      }
      await page.fill('#ClassPaste', lines.join('\n'));
      await page.waitForSelector('#ClassView:not([hidden])');
      assert.strictEqual(await page.textContent('#ClassSet'), `Набор ${code} (вариант A) и ${partner} (вариант B)`);
      const variants = await page.$$eval('#ClassTable tbody tr', (rows) => rows.map((row) =>
        row.querySelector('td.variant').textContent));
      assert.deepStrictEqual(variants, ['A', 'B', 'A', 'B', 'A', 'B']);
      assert.deepStrictEqual(await page.$$eval('#ClassTable thead th', (cells) => cells.slice(0, 3).map((c) => c.textContent)),
                             ['Ученик', 'Вариант', '1']);
      // Each task's share solved alone, in figures and as bars.
      const chart = await page.$eval('#ClassTasksChart svg', (svg) => ({
        label: svg.getAttribute('aria-label'), role: svg.getAttribute('role'),
        bars: [...svg.querySelectorAll('rect.bar')].map((bar) => Number(bar.getAttribute('width'))),
        texts: [...svg.querySelectorAll('text')].map((text) => text.textContent),
        size: [svg.getBoundingClientRect().width, svg.getBoundingClientRect().height],
      }));
      assert.strictEqual(chart.role, 'img');
      // Drawn at its own size: 18 px a task, the labels, bars and figures in 310 px.
      assert.deepStrictEqual(chart.size, [310, 16 * 18 + 4]);
      // Task t solved alone by the students n with n + t ≡ 0 (mod 4): two
      // of six where t ≡ 0 or 3, else one.
      const alone = Array.from({length: 16}, (_, t) => (t % 4 === 0 || t % 4 === 3 ? 2 : 1));
      assert.strictEqual(chart.label, 'Решили без помощ, по задачи: ' +
                         alone.map((k, t) => `Задача ${t + 1} ${k === 2 ? '33 %' : '17 %'}`).join('; '));
      assert.deepStrictEqual(chart.bars, alone.map((k) => (k === 2 ? 66.7 : 33.3)));  // of 200
      // The figures printed beside the bars, each task's name before them.
      assert.deepStrictEqual(chart.texts, alone.flatMap((k, t) => [`Задача ${t + 1}`, k === 2 ? '33 %' : '17 %']));
      // Each pair's bar: its tasks solved alone of all its tasks, as the
      // list beside it counts them.
      const pairs = await page.$$eval('#ClassPairs li', (items) => items.map((item) =>
        /без помощ (\d+), с помощ (\d+), нерешени (\d+)$/.exec(item.textContent).slice(1).map(Number)));
      const pairBars = await page.$eval('#ClassPairsChart svg', (svg) =>
        [...svg.querySelectorAll('rect.bar')].map((bar) => Number(bar.getAttribute('width'))));
      assert.ok(pairs.length >= 2);
      assert.deepStrictEqual(pairBars, pairs.map(([alone, helped, none]) =>
        Math.round(2000 * alone / (alone + helped + none)) / 10));
      // The builder changes; the lines and their table stay.
      await page.fill('#BuilderCount', '5');
      await page.dispatchEvent('#BuilderCount', 'input');
      await page.click('#BuilderVariant');
      assert.strictEqual(await page.inputValue('#ClassPaste'), lines.join('\n'));
      assert.strictEqual(await page.locator('#ClassTable tbody tr').count(), 6);
      assert.strictEqual(await page.isVisible('#ClassView'), true);
      // The table's width on a laptop: the section takes the screen's.
      const width = await page.$eval('#Teacher', (section) => section.getBoundingClientRect().width);
      assert.ok(width > 1000, `the teacher's section is ${width} px wide`);
      // Printed: landscape A4, every task's heading and every name, each
      // name once in each part of eight tasks.
      await page.evaluate(() => {
        document.body.classList.add('printing-class');
        window.dispatchEvent(new Event('beforeprint'));
      });
      assert.deepStrictEqual(await page.$$eval('#ClassPrintTables table', (tables) => tables.map((table) =>
        [...table.querySelectorAll('tbody tr')].map((row) => row.querySelector('td').textContent).join(''))),
                             ['ABABAB', 'ABABAB']);
      // Eight tasks a part: 1 to 8, then 9 to 16.
      assert.deepStrictEqual(await page.$$eval('#ClassPrintTables table', (tables) => tables.map((table) =>
        [...table.querySelectorAll('thead th')].map((cell) => cell.textContent).filter((t) => t.startsWith('Задача')))),
                             [1, 9].map((first) => Array.from({length: 8}, (_, n) => `Задача ${first + n}`)));
      const printed = await page.pdf({preferCSSPageSize: true});
      const file = path.join(os.tmpdir(), `class-${process.pid}.pdf`);
      fs.writeFileSync(file, printed);
      const text = spawnSync('pdftotext', ['-layout', file, '-'], {encoding: 'utf8', maxBuffer: 1 << 26}).stdout;
      const sizes = spawnSync('pdfinfo', [file], {encoding: 'utf8'}).stdout;
      if (process.env.RT_KEEP_PDF) fs.copyFileSync(file, process.env.RT_KEEP_PDF);
      fs.unlinkSync(file);
      assert.match(sizes, /Page size:\s+841\.9\d* x 59[45]\.\d+ pts/);
      for (let n = 1; n <= 16; ++n) assert.ok(text.includes(`Задача ${n}`), `Задача ${n} printed`);
      for (let n = 1; n <= 6; ++n) {
        assert.strictEqual(text.split(`Ученик${n} `).length - 1 + text.split(`Ученик${n}\n`).length - 1, 2,
                           `Ученик${n} in both parts`);
      }
      assert.deepStrictEqual(errors, []);
    } finally {
      await context.close();
    }
  });

  // Storage switched off: the teacher is told that the pasted lines are not
  // kept; on a tablet the class view takes the screen's width.
  test('lines that cannot be kept are said to be so; a tablet\'s class view is as wide as its screen', async () => {
    const {page, context, errors} = await open('#class=9SVZUC2P', {
      viewport: {width: 768, height: 1024}, hasTouch: true, isMobile: true,
      initScript: () => {
        Storage.prototype.setItem = () => {
          throw new DOMException('switched off', 'SecurityError');
        };
      },
    });
    try {
      assert.strictEqual(await page.isVisible('#ClassUnkept'), false);
      await page.fill('#ClassPaste', 'Ана 9SVZUC-2222-7M');
      await page.waitForSelector('#ClassView:not([hidden])');
      assert.strictEqual(await page.isVisible('#ClassUnkept'), true);
      assert.match(await page.textContent('#ClassUnkept'), /^Редовете не се пазят на това устройство/);
      const width = await page.$eval('#Teacher', (section) => section.getBoundingClientRect().width);
      assert.ok(width > 700, `the teacher's section is ${width} px wide on a 768 px screen`);
      assert.deepStrictEqual(errors, []);
    } finally {
      await context.close();
    }
  });

  // Lines kept a set each, as the page kept them before they were kept
  // apart from the builder: the set's class view takes them over for good.
  test('lines kept under a set by an earlier version are taken over', async () => {
    const {page, context, errors} = await open('#class=9SVZUC2P', {
      initScript: () => {
        if (!localStorage.getItem('right-triangle/class-lines')) {
          localStorage.setItem('right-triangle/class/9SVZUC', JSON.stringify('Ана 9SVZUC-2222-7M'));
          localStorage.setItem('right-triangle/class/ZZZZZC2Z', JSON.stringify('Боян ZZZZZC-2222-22'));
        }
      },
    });
    try {
      assert.strictEqual(await page.inputValue('#ClassPaste'), 'Ана 9SVZUC-2222-7M');
      assert.strictEqual(await page.evaluate(() => JSON.parse(localStorage.getItem('right-triangle/class-lines'))),
                         'Ана 9SVZUC-2222-7M');
      await page.waitForSelector('#ClassView:not([hidden])');
      // Once the box holds lines, another set's older lines do not replace them.
      await page.fill('#OpenerCode', 'ZZZZZC2Z');
      await page.click('#OpenerOpen');
      assert.strictEqual(await page.textContent('#BuilderCode'), 'ZZZZZC2Z');
      assert.strictEqual(await page.inputValue('#ClassPaste'), 'Ана 9SVZUC-2222-7M');
      assert.deepStrictEqual(errors, []);
    } finally {
      await context.close();
    }
  });

  // A student may type a spreadsheet's formula as a name: in the CSV it is
  // text, an apostrophe before it, as OWASP recommends.
  test('the CSV keeps names that start with =, +, - or @ as text', async () => {
    const {page, context, errors} = await open('#class=9SVZUC2P');
    try {
      const names = ['=HYPERLINK("http://example.com","Кликни")', '+1+2', '-3+4', '@SUM(A1:A2)', 'Мария-Елена'];
      await page.fill('#ClassPaste', names.map((name) => `${name} 9SVZUC-2222-7M`).join('\n'));
      await page.waitForSelector('#ClassView:not([hidden])');
      // Kept on this device: no word that they are not.
      assert.strictEqual(await page.isVisible('#ClassUnkept'), false);
      const [download] = await Promise.all([page.waitForEvent('download'), page.click('#ClassCsv')]);
      const rows = fs.readFileSync(await download.path(), 'utf8').slice(1).split('\r\n');
      const firstCells = rows.slice(1, 1 + names.length).map((row) => /^"((?:[^"]|"")*)"/.exec(row)[1].replace(/""/g, '"'));
      assert.deepStrictEqual(firstCells, ["'" + names[0], "'+1+2", "'-3+4", "'@SUM(A1:A2)", 'Мария-Елена']);
      // The table on the page shows the names as typed.
      assert.deepStrictEqual(await page.$$eval('#ClassTable tbody th', (cells) => cells.map((cell) => cell.textContent)),
                             names);
      assert.deepStrictEqual(errors, []);
    } finally {
      await context.close();
    }
  });

  // A teacher who practised on this browser opens a class's link: the class
  // view opens, and the address stays the class's.
  test('#class= opens the class view after a practice set was opened on the same browser', async () => {
    const first = await open('#practice=9SVZUC2P');
    try {
      const page = await first.context.newPage();
      await first.page.close();
      await page.goto(`${session.site.url}#class=ZZZZZC2Z`);
      await pageReady(page);
      assert.strictEqual(await page.evaluate(() => location.hash), '#class=ZZZZZC2Z');
      assert.strictEqual(await page.evaluate(() => document.getElementById('TeacherDetails').open), true);
      assert.strictEqual(await page.textContent('#BuilderCode'), 'ZZZZZC2Z');
      // The student's last set is open in „Упражнение“ all the same.
      assert.strictEqual(await page.textContent('#PracticeCode'), '9SVZUC2P');
      await page.fill('#ClassPaste', 'Ана ZZZZZC-2222-22');
      assert.strictEqual(await page.evaluate(() => location.hash), '#class=ZZZZZC2Z');
      // An address that names nothing (none, or a bare "#", which reads as
      // none) names the last set.
      for (const end of ['', '#']) {
        await page.goto(`${session.site.url}${end}`);
        await page.reload();
        await pageReady(page);
        assert.strictEqual(await page.evaluate(() => location.hash), '#practice=9SVZUC2P', `address ending "${end}"`);
      }
    } finally {
      await first.context.close();
    }
  });

  // The code from the board, typed by a student at a phone's width and a
  // laptop's: a mistyped code is named, and the set open stays.
  for (const width of [360, 1280]) {
    test(`a mistyped set code is named at ${width} px`, async () => {
      const {page, context, errors} = await open('#practice=9SVZUC2P', {viewport: {width, height: 800}});
      try {
        await page.fill('#PracticeCodeInput', '9SVZUC2X');
        await page.click('#PracticeOpen');
        assert.strictEqual(await page.textContent('#PracticeCodeProblem'), '„9SVZUC2X“ не е код на упражнение. ' +
                           'Кодът е преписан грешно: знак е сбъркан или два знака са разменени.');
        assert.strictEqual(await page.getAttribute('#PracticeCodeInput', 'aria-invalid'), 'true');
        assert.strictEqual(await page.inputValue('#PracticeCodeInput'), '9SVZUC2X');
        assert.strictEqual(await page.textContent('#PracticeCode'), '9SVZUC2P');
        assert.ok(await page.isVisible('#PracticeCodeProblem'));
        const box = await page.locator('#PracticeCodeProblem').boundingBox();
        assert.ok(box.x >= 0 && box.x + box.width <= width, JSON.stringify(box));
        // Swapped, then right: with Cyrillic look-alikes and a dash.
        await page.fill('#PracticeCodeInput', 'S9VZUC2P');
        await page.click('#PracticeOpen');
        assert.match(await page.textContent('#PracticeCodeProblem'), /Кодът е преписан грешно/);
        // Something long that is no code is named whole up to 24 characters,
        // and by its first 24 past them.
        await page.fill('#PracticeCodeInput', 'Q'.repeat(24));
        await page.click('#PracticeOpen');
        assert.match(await page.textContent('#PracticeCodeProblem'), new RegExp(`^„${'Q'.repeat(24)}“ не е код`));
        await page.fill('#PracticeCodeInput', 'Q'.repeat(25));
        await page.click('#PracticeOpen');
        assert.match(await page.textContent('#PracticeCodeProblem'), new RegExp(`^„${'Q'.repeat(24)}…“ не е код`));
        await page.fill('#PracticeCodeInput', 'ззzz-zс2z');
        await page.click('#PracticeOpen');
        assert.match(await page.textContent('#PracticeCodeProblem'), /Знакът „з“ не е от кода/);
        await page.fill('#PracticeCodeInput', 'zzzz-zс2z');
        await page.click('#PracticeOpen');
        assert.strictEqual(await page.textContent('#PracticeCodeProblem'), '');
        assert.strictEqual(await page.getAttribute('#PracticeCodeInput', 'aria-invalid'), null);
        assert.strictEqual(await page.textContent('#PracticeCode'), 'ZZZZZC2Z');
        assert.strictEqual(await page.evaluate(() => location.hash), '#practice=ZZZZZC2Z');
        // An older code opens its set, with the note; its kept work is found.
        await page.evaluate(() => localStorage.setItem('right-triangle/practice/JDXQJF',
                                                       JSON.stringify({current: 1, tasks: [{solved: true}]})));
        await page.fill('#PracticeCodeInput', 'JDXQJF');
        await page.click('#PracticeOpen');
        assert.strictEqual(await page.textContent('#PracticeCode'), 'JDXQJF24');
        assert.match(await page.textContent('#PracticeNotice'), /^Кодът е от по-старите, без знак за проверка/);
        assert.strictEqual(await page.textContent('#PracticeScore'), '1 от 6 задачи');
        assert.strictEqual(await page.textContent('#PracticeTaskTitle'), 'Задача 2 от 6');
        assert.deepStrictEqual(errors, []);
      } finally {
        await context.close();
      }
    });
  }

  test('ten thousand pasted lines: every one a row or a note', async () => {
    const {page, context, errors} = await open('#class=9SVZUC2P');
    try {
      const good = '9SVZUC-2222-7M';
      const lines = Array.from({length: 10000}, (_, n) => [`Ученик ${n} ${good}`, `Ученик ${n} 9SVZUC-2222-M7`,
        `Здравейте ${n}`, `${n} ${good}`][n % 4]);
      const took = await page.evaluate((text) => {
        const box = document.getElementById('ClassPaste');
        box.value = text;
        const start = performance.now();
        box.dispatchEvent(new Event('input'));
        return new Promise((resolve) => requestAnimationFrame(() => setTimeout(() => resolve(performance.now() - start))));
      }, lines.join('\n'));
      assert.strictEqual(await page.locator('#ClassTable tbody tr').count(), 5000);
      assert.strictEqual(await page.locator('#ClassNotes p').count(), 5000);
      assert.ok(took < 10000, `${took} ms`);
      assert.deepStrictEqual(errors, []);
    } finally {
      await context.close();
    }
  });

  // Each line's code carries a first mistake for every task, the longest
  // words the table holds; and one name is a whole page of text.
  test('ten thousand lines whose codes carry mistakes, and a name of 100,000 characters', async () => {
    const {page, context, errors} = await open('#class=9SVZUC2P');
    try {
      const mistaken = '9SVZUC-DSGE-UK';  // mistakes:other-root, hints:swapped-projection, none:no-root
      const lines = Array.from({length: 10000}, (_, n) => `Ученик ${n} ${mistaken}`);
      lines.push(`${'Ж'.repeat(100000)} ${mistaken}`);
      await page.evaluate((text) => {
        const box = document.getElementById('ClassPaste');
        box.value = text;
        box.dispatchEvent(new Event('input'));
      }, lines.join('\n'));
      await page.waitForFunction(() => document.querySelectorAll('#ClassTable tbody tr').length === 10001,
                                 null, {timeout: 20000});
      const last = await page.textContent('#ClassTable tbody tr:last-child th');
      assert.strictEqual(last, `${'Ж'.repeat(60)}…`);
      assert.strictEqual(await page.textContent('#ClassTable tbody tr:first-child td'),
                         'след грешка: другият корен на уравнението');
      // The table stays the width of a page, not a million pixels.
      const width = await page.$eval('#ClassTable', (table) => table.getBoundingClientRect().width);
      assert.ok(width < 2000, `${width} px`);
      assert.deepStrictEqual(errors, []);
    } finally {
      await context.close();
    }
  });
});
