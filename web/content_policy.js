// The page's Content-Security-Policy: scripts only from the site and the
// page's own inline scripts, named by their SHA-256 digests; its one inline
// style sheet the same way; WebAssembly compiled, but no other code made
// from text; no connection but to the site; no plug-ins, frames, base
// address or form sent anywhere. Put in the page as a <meta http-equiv>
// before its first script, and written out as the same policy for a
// server's header (with frame-ancestors, which a <meta> cannot hold).
// Usage at build time: node content_policy.js PAGE HEADER_FILE
'use strict';

const crypto = require('node:crypto');
const fs = require('node:fs');

// The text of each inline element `tag` (a <script> without src, every
// <style>), as the browser hashes it: between the tags, byte for byte.
function inlineTexts(html, tag) {
  const texts = [];
  const opening = new RegExp(`<${tag}(\\s[^>]*)?>`, 'gi');
  const closing = new RegExp(`</${tag}>`, 'gi');
  for (let match = opening.exec(html); match; match = opening.exec(html)) {
    closing.lastIndex = opening.lastIndex;
    const close = closing.exec(html);
    if (!close) break;
    const end = close.index;
    if (!/\ssrc\s*=/i.test(match[0])) texts.push(html.slice(opening.lastIndex, end));
    opening.lastIndex = end;
  }
  return texts;
}

// A string is hashed as its UTF-8 bytes, as the browser hashes the page's.
const digest = (text) => `'sha256-${crypto.createHash('sha256').update(text).digest('base64')}'`;

function policyOf(html) {
  const scripts = inlineTexts(html, 'script').map(digest);
  const styles = inlineTexts(html, 'style').map(digest);
  return [
    "default-src 'none'",
    `script-src 'self' 'wasm-unsafe-eval' ${scripts.join(' ')}`.trim(),
    `style-src ${styles.join(' ') || "'none'"}`,
    "img-src 'self' data:",
    "connect-src 'self'",
    "worker-src 'self'",
    "manifest-src 'self'",
    "object-src 'none'",
    "frame-src 'none'",
    "base-uri 'none'",
    "form-action 'none'",
  ].join('; ');
}

// The page with its policy right after <meta charset>, ahead of every
// script that it governs.
function withPolicy(html) {
  const charset = /<meta charset="utf-8">\n?/i.exec(html);
  if (!charset) throw new Error('the page has no <meta charset="utf-8">');
  const at = charset.index + charset[0].length;
  const meta = `  <meta http-equiv="Content-Security-Policy" content="${policyOf(html)}">\n`;
  return html.slice(0, at) + meta + html.slice(at);
}

if (require.main === module) {
  const [page, header] = process.argv.slice(2);
  const html = fs.readFileSync(page, 'utf8');
  fs.writeFileSync(page, withPolicy(html));
  fs.writeFileSync(header, `Content-Security-Policy: ${policyOf(html)}; frame-ancestors 'none'\n`);
}

module.exports = {inlineTexts, policyOf, withPolicy};
