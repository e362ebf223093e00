// Opens a generated statistics site in headless Chromium, follows every link
// from the front page and fails on a broken link, a page without a working
// style sheet, a failed request or a console error. Saves screenshots of the
// front page, the ranking page and a player page.
//
//   node site_browser.mjs <site directory> <screenshot directory>
//
// The site is served by a small HTTP server of this script on 127.0.0.1.
// CHROMIUM names the browser (default /usr/bin/chromium).
//
// A link to an anchor that its page lacks is reported as a warning: the
// weapon sentence of the top lists page links every weapon of the game to
// its top list, and a weapon that nobody used often enough has no list and
// no anchor. STRICT_ANCHORS=1 makes such links failures.
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { chromium } from 'playwright-core';

const [siteArg, shotArg] = process.argv.slice(2);
if (!siteArg || !shotArg) {
  console.log('usage: node site_browser.mjs <site directory> <screenshot directory>');
  process.exit(2);
}
const siteDir = path.resolve(siteArg);
const shotDir = path.resolve(shotArg);
const frontPage = '/VortallyMain.html';
const rankingPage = '/VortallyRanking.html';
const playerPage = '/players/VortallyPlayer0.html';

const failures = [];
const warnings = [];
const fail = (text) => failures.push(text);
const strictAnchors = process.env.STRICT_ANCHORS === '1';

// --- the server -------------------------------------------------------------
const types = { '.html': 'text/html', '.css': 'text/css', '.png': 'image/png', '.gif': 'image/gif',
                '.jpg': 'image/jpeg', '.svg': 'image/svg+xml', '.js': 'text/javascript' };
const server = http.createServer((req, res) => {
  const name = decodeURIComponent(new URL(req.url, 'http://localhost').pathname);
  const file = path.join(siteDir, path.normalize(name));
  if (name === '/favicon.ico' && !fs.existsSync(file)) {
    // The browser asks for an icon by itself; the site has none.
    res.writeHead(204);
    res.end();
    return;
  }
  if (!file.startsWith(siteDir + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
    res.writeHead(404, { 'Content-Type': 'text/plain' });
    res.end('not found');
    return;
  }
  res.writeHead(200, { 'Content-Type': types[path.extname(file)] ?? 'application/octet-stream' });
  fs.createReadStream(file).pipe(res);
});
await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
const origin = `http://127.0.0.1:${server.address().port}`;

// --- the browser ------------------------------------------------------------
const userDataDir = fs.mkdtempSync(path.join(os.tmpdir(), 'vorstats-chromium-'));
const watchdog = setTimeout(() => {
  console.log('site browser test: no result after 300 s, giving up');
  process.exit(1);
}, 300_000);
const context = await chromium.launchPersistentContext(userDataDir, {
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
  headless: true,
  args: ['--headless', '--no-sandbox', '--disable-gpu', '--no-first-run',
         '--disable-background-networking', '--disable-component-update', '--disable-sync'],
  viewport: { width: 1280, height: 900 },
});
const page = context.pages()[0] ?? await context.newPage();
let current = '';
page.on('console', (msg) => {
  if (msg.type() === 'error') fail(`console error on ${current}: ${msg.text()} ${msg.location()?.url ?? ''}`);
});
page.on('pageerror', (err) => fail(`script error on ${current}: ${err.message}`));
page.on('requestfailed', (req) => fail(`request failed on ${current}: ${req.url()} (${req.failure()?.errorText})`));
page.on('response', (res) => {
  if (res.status() >= 400) fail(`HTTP ${res.status()} on ${current}: ${res.url()}`);
});

// --- the crawl ----------------------------------------------------------------
const visited = new Map();        // path -> ids and names of anchors on it
const wanted = new Map();         // path -> fragments that links ask for
const from = new Map([[frontPage, 'the start']]);
const queue = [frontPage];
const external = new Set();
let linkCount = 0;

while (queue.length > 0) {
  const where = queue.shift();
  if (visited.has(where)) continue;
  current = where;
  const response = await page.goto(origin + where, { waitUntil: 'load' });
  if (!response || response.status() !== 200) {
    fail(`broken link to ${where} (linked from ${from.get(where)})`);
    visited.set(where, new Set());
    continue;
  }
  const facts = await page.evaluate(() => ({
    title: document.title.trim(),
    sheets: [...document.querySelectorAll('link[rel~="stylesheet"]')].map((link) => {
      let rules = 0;
      try { rules = link.sheet ? link.sheet.cssRules.length : 0; } catch { rules = 0; }
      return { href: link.href, rules };
    }),
    links: [...document.querySelectorAll('a[href]')].map((a) => a.href),
    resources: [...document.querySelectorAll('img[src]')].map((img) => ({ src: img.src, ok: img.complete && img.naturalWidth > 0 })),
    anchors: [...document.querySelectorAll('[id], a[name]')].map((e) => e.id || e.getAttribute('name')),
  }));
  visited.set(where, new Set(facts.anchors));
  if (!facts.title) fail(`${where} has no title`);
  if (facts.sheets.length === 0) fail(`${where} links no style sheet`);
  for (const sheet of facts.sheets) {
    if (sheet.rules === 0) fail(`${where}: style sheet ${sheet.href} missing or empty`);
  }
  for (const img of facts.resources) {
    if (!img.ok) fail(`${where}: image ${img.src} did not load`);
  }
  for (const href of facts.links) {
    const url = new URL(href);
    if (url.origin !== origin) {
      external.add(url.protocol === 'mailto:' ? 'mailto:' : url.origin);
      continue;
    }
    ++linkCount;
    const target = url.pathname;
    if (url.hash.length > 1) {
      if (!wanted.has(target)) wanted.set(target, new Map());
      wanted.get(target).set(decodeURIComponent(url.hash.slice(1)), where);
    }
    if (!visited.has(target) && !from.has(target)) {
      from.set(target, where);
      queue.push(target);
    }
  }
}
for (const [target, fragments] of wanted) {
  const anchors = visited.get(target) ?? new Set();
  for (const [fragment, linkedFrom] of fragments) {
    if (!anchors.has(fragment)) {
      (strictAnchors ? failures : warnings).push(
        `link to a missing anchor ${target}#${fragment} (from ${linkedFrom})`);
    }
  }
}
for (const needed of [rankingPage, playerPage]) {
  if (!visited.has(needed)) fail(`${needed} is not reachable from the front page`);
}

// --- screenshots --------------------------------------------------------------
fs.mkdirSync(shotDir, { recursive: true });
for (const [where, file] of [[frontPage, 'front-page.png'], [rankingPage, 'ranking-page.png'],
                             [playerPage, 'player-page.png']]) {
  current = where;
  await page.goto(origin + where, { waitUntil: 'load' });
  await page.screenshot({ path: path.join(shotDir, file), fullPage: true });
}

await context.close();
server.close();
clearTimeout(watchdog);
fs.rmSync(userDataDir, { recursive: true, force: true });

const players = [...visited.keys()].filter((p) => p.startsWith('/players/')).length;
console.log(`site browser test: ${visited.size} pages (${players} player pages), ${linkCount} links` +
            ` followed, external: ${[...external].join(' ') || 'none'}`);
console.log(`screenshots in ${shotDir}`);
for (const text of warnings) console.log(`warning: ${text}`);
if (failures.length > 0) {
  for (const text of failures) console.log(`FAIL: ${text}`);
  console.log(`site browser test: ${failures.length} failure(s)`);
  process.exit(1);
}
console.log('site browser test: passed');
