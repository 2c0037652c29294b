// The page's Content-Security-Policy as the build writes it: the digest of
// each inline script and style and of nothing else, and the <meta> ahead of
// every script it governs.
'use strict';

const {test, describe} = require('node:test');
const assert = require('node:assert');
const {spawnSync} = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const {inlineTexts, policyOf, withPolicy} = require('../../../web/content_policy.js');

const SCRIPT = path.resolve(__dirname, '../../../web/content_policy.js');

// MDN's example of a hash source for <script>alert('Hello, world.');</script>.
const HELLO = "alert('Hello, world.');";
const HELLO_DIGEST = "'sha256-qznLcsROx4GACP2dm0UCKCzCG+HiZ1guq6ZZDob/Tng='";

const PAGE = `<!DOCTYPE html>
<html lang="bg">
<head>
  <meta charset="utf-8">
  <script>${HELLO}</script>
  <script id="WindowModule" src="triangle.js" async></script>
  <SCRIPT type="text/javascript">x()</SCRIPT>
  <style>p { color: red; }</style>
</head>
<body><script>
y()
</script><script src=tutor.js></script></body>
</html>
`;

describe("the page's content policy", () => {
  test('the inline scripts and styles, byte for byte; a script with src is none', () => {
    assert.deepStrictEqual(inlineTexts(PAGE, 'script'), [HELLO, 'x()', '\ny()\n']);
    assert.deepStrictEqual(inlineTexts(PAGE, 'style'), ['p { color: red; }']);
    assert.deepStrictEqual(inlineTexts('<p>no script</p>', 'script'), []);
    assert.deepStrictEqual(inlineTexts('<script>never closed', 'script'), []);
    // <scripts> is no script; src may stand with blanks around its "=".
    assert.deepStrictEqual(inlineTexts('<scripts>a</scripts><script>b</script>', 'script'), ['b']);
    assert.deepStrictEqual(inlineTexts('<script src = "a.js"></script><script type="module">c</script>', 'script'), ['c']);
  });

  test('scripts from the site and their digests only; everything else closed', () => {
    const policy = policyOf(PAGE).split('; ');
    assert.strictEqual(policy[0], "default-src 'none'");
    const scripts = policy.find((part) => part.startsWith('script-src ')).split(' ');
    assert.deepStrictEqual(scripts.slice(0, 3), ['script-src', "'self'", "'wasm-unsafe-eval'"]);
    assert.strictEqual(scripts[3], HELLO_DIGEST);
    assert.strictEqual(scripts.length, 6);
    assert.ok(!policy.join(' ').includes('unsafe-inline'));
    assert.ok(!policy.join(' ').includes("'unsafe-eval'"));
    for (const part of ["connect-src 'self'", "object-src 'none'", "frame-src 'none'", "base-uri 'none'",
                        "form-action 'none'", "img-src 'self' data:", "worker-src 'self'", "manifest-src 'self'"]) {
      assert.ok(policy.includes(part), part);
    }
    const styles = policy.find((part) => part.startsWith('style-src ')).split(' ');
    assert.strictEqual(styles.length, 2);
    assert.match(styles[1], /^'sha256-[A-Za-z0-9+/]{43}='$/);
    // Two style sheets: a digest each.
    assert.match(policyOf('<style>a</style><style>b</style>'),
                 /; style-src 'sha256-[A-Za-z0-9+/]{43}=' 'sha256-[A-Za-z0-9+/]{43}=';/);
    // No inline script or style: the site's scripts only, no style at all.
    assert.ok(policyOf('<meta charset="utf-8">').includes("script-src 'self' 'wasm-unsafe-eval'; style-src 'none'"));
  });

  test('the policy goes right after <meta charset>, before the first script', () => {
    const page = withPolicy(PAGE);
    const meta = page.indexOf('<meta http-equiv="Content-Security-Policy"');
    assert.ok(meta > page.indexOf('<meta charset="utf-8">'));
    assert.ok(meta < page.indexOf('<script'));
    assert.strictEqual(page.replace(/ {2}<meta http-equiv[^\n]*\n/, ''), PAGE);
    assert.ok(page.includes(`content="${policyOf(PAGE)}"`));
    assert.throws(() => withPolicy('<html><script>x</script>'), /no <meta charset/);
    // <meta charset> with no line end after it.
    assert.match(withPolicy('<meta charset="utf-8"><script>x</script>'),
                 /^<meta charset="utf-8"> {2}<meta http-equiv="Content-Security-Policy" content="[^"]+">\n<script>x/);
  });

  test('the build writes the page with its policy, and the same policy as a header line', () => {
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'policy-'));
    try {
      const page = path.join(folder, 'index.html');
      const header = path.join(folder, 'policy.txt');
      fs.writeFileSync(page, PAGE);
      const run = spawnSync(process.execPath, [SCRIPT, page, header], {encoding: 'utf8'});
      assert.strictEqual(run.status, 0, run.stderr);
      assert.strictEqual(fs.readFileSync(page, 'utf8'), withPolicy(PAGE));
      assert.strictEqual(fs.readFileSync(header, 'utf8'),
                         `Content-Security-Policy: ${policyOf(PAGE)}; frame-ancestors 'none'\n`);
    } finally {
      fs.rmSync(folder, {recursive: true});
    }
  });
});
