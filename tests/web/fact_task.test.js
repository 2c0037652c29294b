// „Задача“ as a student with a homework task meets it: two facts chosen
// from the list and typed (with the √ and / keys by touch), „Реши“, the
// quantities with their exact forms, the worked solution and the drawing;
// bad input answered at its box; the link that opens the same task; by
// keyboard alone; at a phone's width and a laptop's; audited by axe-core.
// The expected values are the published answers of the tasks.
'use strict';

const {test, before, after, describe} = require('node:test');
const assert = require('node:assert');
const {testSession, addTestScript} = require('./support');

const {withWindow} = testSession({before, after});
const AXE = require.resolve('axe-core/axe.min.js');
const TAGS = ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22a', 'wcag22aa', 'best-practice'];

const SCREENS = [
  ['a 360 px phone', {viewport: {width: 360, height: 740}, isMobile: true, hasTouch: true}],
  ['a 1280 px laptop', {viewport: {width: 1280, height: 800}}],
];

// The table's rows as "name exact decimal".
function rows(page, n = 0) {
  return page.$$eval(`#FactResult article:nth-of-type(${n + 1}) table.quantities tr`, (trs) =>
    trs.slice(1).map((tr) => [...tr.children].map((cell) => cell.textContent).join(' ').trim()));
}

// The section opened: its script and module come then.
async function reach(page) {
  assert.strictEqual(await page.isVisible('#FactForm'), false);
  await page.click('#FactTask summary');
  await page.waitForSelector('#FactTaskBody[aria-busy="false"]');
}

// Does what starts a solution, and waits until its answer is shown: the
// solver's module comes when it is first needed.
async function solving(page, action) {
  const before = await page.evaluate(() => Number(document.getElementById('FactTask').dataset.solved || 0));
  await action();
  await page.waitForFunction((n) => Number(document.getElementById('FactTask').dataset.solved || 0) > n, before);
}

async function audit(page) {
  if (!(await page.evaluate(() => typeof window.axe === 'object'))) await addTestScript(page, AXE);
  const results = await page.evaluate((tags) => window.axe.run(document, {runOnly: {type: 'tag', values: tags}}), TAGS);
  return results.violations.map((violation) => `${violation.id}: ${violation.nodes.map((n) => n.target).join(', ')}`);
}

describe('„Задача“: a triangle given by any two facts', () => {
  for (const [name, options] of SCREENS) {
    test(`${name}: the area and the perimeter, 24 and 24, give 6, 8, 10 with the solution and the drawing`,
         async () => {
           await withWindow({locale: 'bg-BG', ...options}, async (page) => {
             await reach(page);
             await page.selectOption('#FactName0', 'S');
             await page.fill('#FactValue0', '24');
             await page.selectOption('#FactName1', 'P');
             await page.fill('#FactValue1', '24');
             await solving(page, () => page.click('#FactSolve'));
             const table = await rows(page);
             assert.deepStrictEqual(table.slice(0, 3), ['a 6 6,0000000', 'b 8 8,0000000', 'c 10 10,0000000']);
             assert.strictEqual(table[6], 'S 24 24,0000000');
             assert.strictEqual(table.length, 19);
             // Headed for a screen reader: three columns, a row per element; hc, a₁, b₁ with subscripts.
             assert.strictEqual(await page.$$eval('table.quantities th[scope=col]', (th) => th.length), 3);
             assert.strictEqual(await page.$$eval('table.quantities th[scope=row]', (th) => th.length), 19);
             assert.deepStrictEqual(await page.$$eval('table.quantities th[scope=row] sub', (subs) =>
               subs.map((sub) => sub.textContent)), ['c', '1', '1']);
             assert.strictEqual(await page.textContent('table.quantities caption'), 'Елементите на триъгълника');
             const solution = await page.textContent('#FactResult .worked');
             assert.match(solution, /Дадено: S = 24; P = 24/);
             // Each part's lines as the eye reads them (a square's 2 raised, the spoken words left out).
             const shown = await page.$$eval('#FactResult .worked p', (lines) => lines.map((line) =>
               [...line.childNodes].filter((node) => !(node.classList && node.classList.contains('spoken')))
                 .map((node) => node.textContent).join('')));
             for (const line of ['a·b/2 = 24', 'Решението им:', 'a = 6', 'hc = a·b/c = 4,8', 'a1 = a2/c = 3,6',
                                 'a2 + b2 = c2 = 100', 'S = a·b/2 = 24; дадено: 24', 'P = a + b + c = 24; дадено: 24']) {
               assert.ok(shown.includes(line), `${line} in ${JSON.stringify(shown)}`);
             }
             assert.ok(await page.isVisible('#FactResult svg.drawing'));
             // The mirror: nothing in S and P tells the legs apart.
             assert.match(await page.textContent('#FactResult'), /огледален/);
             // One triangle: nothing says there are two.
             assert.doesNotMatch(await page.textContent('#FactResult'), /два различни/);
             // Nothing wider than the screen.
             const width = await page.evaluate(() => document.documentElement.scrollWidth);
             assert.ok(width <= options.viewport.width, `${width} px wide`);
             assert.deepStrictEqual(await audit(page), []);
           });
         });
  }

  test('a 360 px phone, by touch: 5√2 typed with the √ key, with 45°', async () => {
    await withWindow({locale: 'bg-BG', ...SCREENS[0][1]}, async (page) => {
      await reach(page);
      await page.selectOption('#FactName0', 'c');
      await page.tap('#FactValue0');
      await page.keyboard.type('10');
      await page.selectOption('#FactName1', 'alpha');
      await page.tap('#FactValue1');
      await page.keyboard.type('45');
      await solving(page, () => page.tap('#FactSolve'));
      const table = await rows(page);
      assert.deepStrictEqual(table.slice(0, 2), ['a 5√2 7,0710678', 'b 5√2 7,0710678']);
      // The key puts its sign where the caret is.
      await page.selectOption('#FactName0', 'a');
      await page.fill('#FactValue0', '52');
      await page.tap('#FactValue0');
      await page.evaluate(() => document.getElementById('FactValue0').setSelectionRange(1, 1));
      await page.tap('#FactTask button[data-key="√"][data-box="0"]');
      assert.strictEqual(await page.inputValue('#FactValue0'), '5√2');
      // The box keeps the focus, with the caret after the sign.
      assert.deepStrictEqual(await page.evaluate(() => [document.activeElement.id, document.activeElement.selectionStart]),
                             ['FactValue0', 2]);
      await solving(page, () => page.tap('#FactSolve'));
      assert.deepStrictEqual((await rows(page)).slice(0, 3), ['a 5√2 7,0710678', 'b 5√2 7,0710678', 'c 10 10,0000000']);
    });
  });

  test('bad input is answered at its box, and a task with no triangle says why', async () => {
    await withWindow({locale: 'bg-BG', viewport: {width: 1280, height: 800}}, async (page) => {
      await reach(page);
      // The lists start at the hypotenuse and the angle α, a common task.
      assert.deepStrictEqual([await page.inputValue('#FactName0'), await page.inputValue('#FactName1')], ['c', 'alpha']);
      assert.strictEqual(await page.$$eval('#FactName0 option', (options) => options.length), 94);
      assert.deepStrictEqual(await page.$$eval('#FactName1 optgroup', (groups) => groups.map((g) => g.label)),
                             ['Дължини', 'Лице и периметър', 'Ъгли', 'Медиана и радиуси', 'Отношения', 'Сборове',
                              'Разлики']);
      await page.fill('#FactValue0', '10');
      await page.fill('#FactValue1', '30');
      await solving(page, () => page.click('#FactSolve'));
      assert.strictEqual((await rows(page))[0], 'a 5 5,0000000');
      assert.strictEqual(await page.isVisible('#FactDone'), true);
      // A value that is no number: the triangle before it goes.
      await page.selectOption('#FactName0', 'c');
      await page.fill('#FactValue0', '10 см');
      await page.fill('#FactValue1', '');
      await solving(page, () => page.click('#FactSolve'));
      assert.strictEqual(await page.getAttribute('#FactValue0', 'aria-invalid'), 'true');
      assert.match(await page.textContent('#FactProblem0'), /не е число/);
      assert.strictEqual(await page.textContent('#FactProblem1'), 'Напишете стойността.');
      assert.strictEqual(await page.evaluate(() => document.activeElement.id), 'FactValue0');
      assert.strictEqual(await page.inputValue('#FactValue0'), '10 см');
      assert.strictEqual(await page.$$eval('#FactResult article', (a) => a.length), 0);
      assert.strictEqual(await page.isVisible('#FactDone'), false);
      assert.strictEqual(await page.isVisible('#FactWhy'), false);
      // The hypotenuse 20 and the altitude 12: hc is at most c/2.
      await page.fill('#FactValue0', '20');
      await page.selectOption('#FactName1', 'hc');
      await page.fill('#FactValue1', '12');
      await solving(page, () => page.click('#FactSolve'));
      assert.strictEqual(await page.getAttribute('#FactValue0', 'aria-invalid'), null);
      assert.match(await page.textContent('#FactWhy'), /^Няма правоъгълен триъгълник/);
      assert.strictEqual(await page.isVisible('#FactWhy'), true);
      assert.strictEqual(await page.$$eval('#FactResult article', (a) => a.length), 0);
      assert.deepStrictEqual(await audit(page), []);
    });
  });

  test('by keyboard alone, and the link opens the same task', async () => {
    let link = '';
    await withWindow({locale: 'bg-BG', viewport: {width: 1280, height: 800}}, async (page) => {
      await reach(page);
      await page.focus('#FactName0');
      await page.selectOption('#FactName0', 'a:b');
      await page.keyboard.press('Tab');
      await page.keyboard.type('3/4');
      await page.keyboard.press('Tab');  // √
      await page.keyboard.press('Tab');  // /
      await page.keyboard.press('Tab');  // the second fact
      await page.selectOption('#FactName1', 'c');
      await page.keyboard.press('Tab');
      await page.keyboard.type('50');
      await solving(page, () => page.keyboard.press('Enter'));
      assert.deepStrictEqual((await rows(page)).slice(0, 6),
                             ['a 30 30,0000000', 'b 40 40,0000000', 'c 50 50,0000000', 'hc 24 24,0000000',
                              'a1 18 18,0000000', 'b1 32 32,0000000']);
      link = await page.inputValue('#FactLink');
      assert.match(link, /#task=a%3Ab=3%2F4&c=50$/);
      const headings = () => page.$$eval('#FactResult .worked h4', (h) => h.map((x) => x.textContent));
      assert.deepStrictEqual(await headings(), ['Решение', 'От даденото към дължините', 'Останалите дължини',
                                                'Проверка']);
      // Two of the lengths given: straight to the relations.
      await page.selectOption('#FactName0', 'hc');
      await page.fill('#FactValue0', '24');
      await solving(page, () => page.click('#FactSolve'));
      assert.deepStrictEqual(await headings(), ['Решение', 'Останалите дължини', 'Проверка']);
      assert.strictEqual((await rows(page))[4], 'a1 18 18,0000000');
      // Where the clipboard refuses, the student is told how to copy.
      await page.evaluate(() => {
        navigator.clipboard.writeText = () => Promise.reject(new Error('refused'));
      });
      await page.click('#FactCopy');
      await page.waitForFunction(() => document.getElementById('FactCopied').textContent !== '');
      assert.strictEqual(await page.textContent('#FactCopied'), 'Натиснете Ctrl+C, за да копирате.');
    });
    await withWindow({locale: 'bg-BG', viewport: {width: 1280, height: 800}, fragment: link.slice(link.indexOf('#'))},
                     async (page, context) => {
                       await page.waitForSelector('#FactResult article');
                       assert.strictEqual(await page.inputValue('#FactValue0'), '3/4');
                       // The section is opened and brought into view.
                       assert.strictEqual(await page.isVisible('#FactForm'), true);
                       assert.strictEqual(await page.evaluate(() => {
                         const top = document.getElementById('FactTask').getBoundingClientRect().top;
                         return top >= 0 && top < window.innerHeight;
                       }), true);
                       assert.strictEqual((await rows(page))[0], 'a 30 30,0000000');
                       // „Копирай връзката“ copies it, and says so.
                       await context.grantPermissions(['clipboard-read', 'clipboard-write']);
                       await page.click('#FactCopy');
                       await page.waitForFunction(() => document.getElementById('FactCopied').textContent !== '');
                       assert.strictEqual(await page.textContent('#FactCopied'), 'Копирано.');
                       assert.strictEqual(await page.evaluate(() => navigator.clipboard.readText()), link);
                       // „Печат“ prints the task alone: the window and the other sections stay off the paper.
                       await page.evaluate(() => {
                         window.print = () => {
                           window.printed = document.body.classList.contains('printing-task');
                         };
                       });
                       await page.click('#FactPrint');
                       assert.strictEqual(await page.evaluate(() => window.printed), true);
                       // The browser then tells the page that it prints: the task stays what it prints.
                       await page.evaluate(() => window.dispatchEvent(new Event('beforeprint')));
                       assert.deepStrictEqual(await page.evaluate(() => [...document.body.classList]
                         .filter((name) => name.startsWith('printing-'))), ['printing-task']);
                       await page.emulateMedia({media: 'print'});
                       const shown = await page.evaluate(() => ['stage', 'Practice', 'FactForm', 'FactResult'].map(
                         (id) => getComputedStyle(document.getElementById(id)).display !== 'none'));
                       assert.deepStrictEqual(shown, [false, false, false, true]);
                       await page.evaluate(() => window.dispatchEvent(new Event('afterprint')));
                       assert.strictEqual(await page.evaluate(() => document.body.classList.contains('printing-task')),
                                          false);
                       // Ctrl+P from the solved task prints the task; from the window, the window.
                       const printing = (id) => page.evaluate((focused) => {
                         document.getElementById(focused).focus();
                         window.dispatchEvent(new Event('beforeprint'));
                         const names = [...document.body.classList].filter((name) => name.startsWith('printing-'));
                         window.dispatchEvent(new Event('afterprint'));
                         return names;
                       }, id);
                       assert.deepStrictEqual(await printing('FactCopy'), ['printing-task']);
                       assert.deepStrictEqual(await printing('Text2_0'), ['printing-window']);
                     });
  });

  test('a task\'s link followed on a page that has not opened the section yet', async () => {
    await withWindow({locale: 'bg-BG', viewport: {width: 1280, height: 800}}, async (page) => {
      assert.strictEqual(await page.isVisible('#FactForm'), false);
      await page.evaluate(() => {
        location.hash = 'task=a=6&b=8';
      });
      await page.waitForSelector('#FactResult article');
      assert.strictEqual(await page.isVisible('#FactForm'), true);
      assert.strictEqual((await rows(page))[2], 'c 10 10,0000000');
    });
  });

  test('two triangles, each with its solution; a link with a fact of no list', async () => {
    await withWindow({locale: 'bg-BG', viewport: {width: 1280, height: 800}, fragment: '#task=c=2&hc-a1=0,4'},
                     async (page) => {
                       await page.waitForSelector('#FactResult article');
                       assert.strictEqual(await page.$$eval('#FactResult article', (a) => a.length), 2);
                       assert.match(await page.textContent('#FactResult'), /два различни триъгълника/);
                       assert.strictEqual(await page.$$eval('#FactResult .worked h4', (h) =>
                         h.filter((x) => x.textContent === 'Решение').length), 2);
                       assert.deepStrictEqual(await page.$$eval('#FactResult h3', (h) => h.map((x) => x.textContent)),
                                              ['Триъгълник 1 от 2', 'Триъгълник 2 от 2']);
                       // Another task's link followed on the open page.
                       await page.evaluate(() => {
                         location.hash = 'task=S=24&P=24';
                       });
                       await page.waitForFunction(() => document.querySelectorAll('#FactResult article').length === 1);
                       assert.strictEqual((await rows(page))[1], 'b 8 8,0000000');
                       assert.strictEqual(await page.textContent('#FactResult h3'), 'Триъгълникът');
                     });
    await withWindow({locale: 'bg-BG', viewport: {width: 1280, height: 800}, fragment: '#task=foo=1&c=2'},
                     async (page) => {
                       await page.waitForSelector('#FactTaskBody[aria-busy="false"]');
                       assert.strictEqual(await page.textContent('#FactProblem0'),
                                          'Връзката дава непознато дадено „foo“.');
                       assert.strictEqual(await page.$$eval('#FactResult article', (a) => a.length), 0);
                     });
  });
});
