// The page under its own Content-Security-Policy, as a school network sees
// it: everything a student and a teacher do works with no violation
// reported, with the service worker too, and what an injection would try
// (an inline script, a picture or a request to another host) is refused.
'use strict';

const {test, before, after, describe} = require('node:test');
const assert = require('node:assert');
const {testSession, openWindow, typeAndCalculate, readQr, workerReady, PAIRS} = require('./support');

const session = testSession({before, after});

// Every violation the page reports, from its first byte on.
function listenForViolations() {
  window.violations = [];
  document.addEventListener('securitypolicyviolation', (event) => {
    window.violations.push(`${event.effectiveDirective} ${event.blockedURI}`);
  });
}

async function open(fragment, options = {}) {
  const opened = await openWindow(session.browser, `${session.site.url}${fragment}`,
                                  {locale: 'bg-BG', viewport: {width: 1280, height: 900}, initScript: listenForViolations,
                                   ...options});
  const messages = [];
  opened.page.on('console', (message) => {
    if (/Content.Security.Policy|Refused to/i.test(message.text())) messages.push(message.text());
  });
  return {...opened, messages};
}

describe('the Content-Security-Policy', () => {
  test('the page states its policy: scripts of its own and its digests, no other host, no frames or objects',
       async () => {
         const {page, context} = await open('');
         try {
           const policy = await page.$eval('meta[http-equiv="Content-Security-Policy"]', (meta) => meta.content);
           assert.match(policy, /^default-src 'none'; script-src 'self' 'wasm-unsafe-eval'( 'sha256-[A-Za-z0-9+/]{43}='){2};/);
           for (const part of ["connect-src 'self'", "object-src 'none'", "frame-src 'none'", "base-uri 'none'"]) {
             assert.ok(policy.split('; ').includes(part), part);
           }
           assert.ok(!policy.includes('unsafe-inline') && !policy.includes("'unsafe-eval'"), policy);
           // Ahead of every script that it governs.
           assert.strictEqual(await page.evaluate(() => {
             const meta = document.querySelector('meta[http-equiv="Content-Security-Policy"]');
             return [...document.scripts].every((script) =>
               (meta.compareDocumentPosition(script) & Node.DOCUMENT_POSITION_FOLLOWING) !== 0);
           }), true);
         } finally {
           await context.close();
         }
       });

  test('a student\'s and a teacher\'s work runs with no violation', async () => {
    const {page, context, errors, messages} = await open('#practice=9SVZUC2P', {serviceWorkers: 'allow'});
    try {
      await workerReady(page);
      await typeAndCalculate(page, 9, '10', '4,8', PAIRS);
      await page.waitForFunction(() => document.getElementById('Text2_0').value !== '');
      await page.click('#PracticeShow');
      await page.waitForSelector('#PracticeSolution:not([hidden])');
      await page.click('#ResultForTeacher summary');
      await page.fill('#ResultName', 'Ана');
      assert.match(await readQr(page, '#ResultQr svg'), /^Ана 9SVZUC4-/);
      await page.click('#TeacherDetails summary');
      await page.fill('#OpenerCode', '9SVZUC2P');
      await page.click('#OpenerOpen');
      await page.fill('#ClassPaste', 'Ана 9SVZUC-2222-7M');
      await page.waitForSelector('#ClassView:not([hidden])');
      await page.evaluate(() => {
        document.body.classList.add('printing-worksheet');
        window.dispatchEvent(new Event('beforeprint'));
      });
      await page.waitForSelector('#Worksheet svg', {state: 'attached'});
      const [download] = await Promise.all([page.waitForEvent('download'), page.click('#ClassCsv')]);
      assert.strictEqual(download.suggestedFilename(), 'rezultati-9SVZUC2P.csv');
      await page.reload();
      await page.waitForFunction(() => window.rightTriangle && window.rightTriangle.kept !== undefined);
      assert.deepStrictEqual(await page.evaluate(() => window.violations), []);
      assert.deepStrictEqual(messages, []);
      assert.deepStrictEqual(errors, []);
    } finally {
      await context.close();
    }
  });

  test('an injected inline script, a picture from another host and a request to one are refused', async () => {
    const {page, context, messages} = await open('');
    try {
      const outcome = await page.evaluate(async () => {
        const script = document.createElement('script');
        script.textContent = 'window.injected = true;';
        document.body.append(script);
        const handler = document.createElement('div');
        handler.setAttribute('onclick', 'window.injected = true;');
        document.body.append(handler);
        handler.click();
        const picture = document.createElement('img');
        picture.src = 'https://example.com/tracker.png';
        document.body.append(picture);
        let fetched = 'sent';
        try {
          await fetch('https://example.com/collect');
        } catch (error) {
          fetched = 'refused';
        }
        await new Promise((resolve) => setTimeout(resolve, 100));
        return {injected: window.injected === true, fetched, violations: window.violations.slice().sort()};
      });
      assert.deepStrictEqual(outcome, {
        injected: false,
        fetched: 'refused',
        violations: ['connect-src https://example.com/collect', 'img-src https://example.com/tracker.png',
                     'script-src-attr inline', 'script-src-elem inline'],
      });
      assert.ok(messages.length >= 4, messages.join('\n'));
    } finally {
      await context.close();
    }
  });
});
