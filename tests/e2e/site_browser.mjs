// Opens generated statistics sites in headless Chromium and checks them as
// a reader would:
// - the demo site: follows every link from the front page and fails on a
//   broken link, a link to a missing anchor, a page without a working style
//   sheet, a failed request or a console error; sorts a column of the
//   ranking, links the player names of every table, finds a player with the
//   search box and lands on his page; the pages without JavaScript; the
//   light and dark colour schemes; at 400 px the ranking keeps its key
//   columns in view, and the charts keep their labels on one line;
// - the 7-day ranking from the navigation, the history charts of a player;
// - the names site (built from fixtures/names.meta): UTF-8, Latin-1 and
//   hostile player names show as written in tables, in the search results
//   and on their pages, and never as markup; a player named "12" is linked
//   in his name cells only, never in the cells that count 12; the world (a
//   killer in the log) is no player: never listed nor found; an unranked
//   player's search result says how many incidents he has of those ranking
//   needs, and leads to his page;
// - the big site (460 players, a ranking of 450 places): the ranking comes
//   in pages of 200 places linked to each other, the second reached by its
//   link; the headings of the long table stay in view when it is scrolled
//   to its last row; a player page asks for no search data until the search
//   box is used, and then finds a ranked and an unranked player.
// Saves screenshots of the front page, the ranking page and a player page
// at 1280 and 400 px in both colour schemes.
//
//   node site_browser.mjs <demo site> <screenshot directory> [<names site> [<big site>]]
//
// The sites are served by small HTTP servers of this script on 127.0.0.1.
// CHROMIUM names the browser (default /usr/bin/chromium). STRICT_ANCHORS=0
// turns links to missing anchors into warnings.
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { chromium } from 'playwright-core';

const [siteArg, shotArg, namesArg, bigArg] = process.argv.slice(2);
if (!siteArg || !shotArg) {
  console.log('usage: node site_browser.mjs <demo site> <screenshot directory> [<names site> [<big site>]]');
  process.exit(2);
}
const siteDir = path.resolve(siteArg);
const shotDir = path.resolve(shotArg);
const namesDir = namesArg ? path.resolve(namesArg) : null;
const bigDir = bigArg ? path.resolve(bigArg) : null;
const frontPage = '/VortallyMain.html';
const rankingPage = '/VortallyRanking.html';
const playersPage = '/VortallyPlayers.html';
const topListsPage = '/VortallyTopLists.html';
const playerPage = '/players/VortallyPlayer0.html';
const dataFile = 'Vortally-data.js';

const failures = [];
const warnings = [];
const fail = (text) => failures.push(text);
const check = (ok, text) => { if (!ok) fail(text); };
const strictAnchors = process.env.STRICT_ANCHORS !== '0';

// --- the servers ----------------------------------------------------------
const types = { '.html': 'text/html', '.css': 'text/css', '.png': 'image/png', '.gif': 'image/gif',
                '.jpg': 'image/jpeg', '.svg': 'image/svg+xml', '.js': 'text/javascript',
                '.json': 'application/json' };
async function serve(dir) {
  const server = http.createServer((req, res) => {
    const name = decodeURIComponent(new URL(req.url, 'http://localhost').pathname);
    const file = path.join(dir, path.normalize(name));
    if (name === '/favicon.ico' && !fs.existsSync(file)) {
      // The browser asks for an icon by itself; the site has none.
      res.writeHead(204);
      res.end();
      return;
    }
    if (!file.startsWith(dir + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      res.writeHead(404, { 'Content-Type': 'text/plain' });
      res.end('not found');
      return;
    }
    res.writeHead(200, { 'Content-Type': types[path.extname(file)] ?? 'application/octet-stream' });
    fs.createReadStream(file).pipe(res);
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return { server, origin: `http://127.0.0.1:${server.address().port}` };
}

// --- the player data --------------------------------------------------------
// Vortally writes Vortally-data.js beside the pages. A site from a Vortally
// that does not write it yet gets a stand-in with the ranked players of the
// ranking page (names decoded as browsers read a page declared ISO-8859-1,
// that is as windows-1252), so the script's links and search can be checked
// all the same.
function decodeHtml(text) {
  const named = { amp: '&', lt: '<', gt: '>', quot: '"', apos: "'", nbsp: '\u00a0' };
  return text.replace(/&(#x[0-9a-f]+|#\d+|[a-z]+);/gi, (whole, ref) => {
    if (ref[0] !== '#') return named[ref.toLowerCase()] ?? whole;
    return String.fromCodePoint(ref[1] === 'x' || ref[1] === 'X' ? parseInt(ref.slice(2), 16) : +ref.slice(1));
  });
}

function readData(dir) {
  const file = path.join(dir, dataFile);
  if (!fs.existsSync(file)) {
    const ranking = new TextDecoder('windows-1252').decode(fs.readFileSync(path.join(dir, rankingPage)));
    const players = [...ranking.matchAll(/<a href=(players\/VortallyPlayer(\d+)\.html)>(.*?)<\/a>/g)]
      .map((m) => ({ name: decodeHtml(m[3]), place: +m[2] + 1, page: m[1] }));
    const data = { generated: '', game: '', players, maps: [], weapons: [], standIn: true };
    fs.writeFileSync(file, `window.vortallyData = ${JSON.stringify(data)};\n`);
    warnings.push(`${dir} has no ${dataFile}: the test wrote a stand-in from the ranking page`);
    return { data, standIn: true };
  }
  const text = fs.readFileSync(file, 'utf8');
  const m = /^window\.vortallyData = (.*);\n$/s.exec(text);
  if (m && JSON.parse(m[1]).standIn) return { data: JSON.parse(m[1]), standIn: true };
  if (!m) {
    fail(`${file} is not "window.vortallyData = <JSON>;"`);
    return { data: { players: [] }, standIn: false };
  }
  // The JSON escapes <, > and & so that no name can close a script element.
  check(!/[<>&]/.test(m[1]), `${file} holds a raw <, > or &`);
  const json = path.join(dir, 'Vortally.json');
  check(fs.existsSync(json) && fs.readFileSync(json, 'utf8').trim() === m[1].trim(),
        `Vortally.json is missing or differs from the data in ${dataFile}`);
  return { data: JSON.parse(m[1]), standIn: false };
}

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
const browser = context.browser();
let current = '';
// Every page of the test reports console errors, script errors, failed
// requests, error statuses and dialogs (a name that ran as markup).
function watch(page) {
  page.on('console', (msg) => {
    if (msg.type() === 'error') fail(`console error on ${current}: ${msg.text()} ${msg.location()?.url ?? ''}`);
  });
  page.on('pageerror', (err) => fail(`script error on ${current}: ${err.message}`));
  page.on('requestfailed', (req) => fail(`request failed on ${current}: ${req.url()} (${req.failure()?.errorText})`));
  page.on('response', (res) => {
    if (res.status() >= 400) fail(`HTTP ${res.status()} on ${current}: ${res.url()}`);
  });
  page.on('dialog', async (dialog) => {
    fail(`a dialog opened on ${current}: ${dialog.message()}`);
    await dialog.dismiss();
  });
  return page;
}
const page = watch(context.pages()[0] ?? await context.newPage());
async function open(p, origin, where) {
  current = where;
  const response = await p.goto(origin + where, { waitUntil: 'load' });
  return response;
}

const demo = await serve(siteDir);
const demoData = readData(siteDir);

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
  const response = await open(page, demo.origin, where);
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
    script: document.documentElement.classList.contains('vortally-js'),
  }));
  visited.set(where, new Set(facts.anchors));
  if (!facts.title) fail(`${where} has no title`);
  if (facts.sheets.length === 0) fail(`${where} links no style sheet`);
  if (!facts.script) fail(`${where}: the site script did not run`);
  for (const sheet of facts.sheets) {
    if (sheet.rules === 0) fail(`${where}: style sheet ${sheet.href} missing or empty`);
  }
  for (const img of facts.resources) {
    if (!img.ok) fail(`${where}: image ${img.src} did not load`);
  }
  for (const href of facts.links) {
    const url = new URL(href);
    if (url.origin !== demo.origin) {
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
let deadAnchors = 0;
for (const [target, fragments] of wanted) {
  const anchors = visited.get(target) ?? new Set();
  for (const [fragment, linkedFrom] of fragments) {
    if (!anchors.has(fragment)) {
      ++deadAnchors;
      (strictAnchors ? failures : warnings).push(
        `link to a missing anchor ${target}#${fragment} (from ${linkedFrom})`);
    }
  }
}
for (const needed of [rankingPage, playerPage]) {
  if (!visited.has(needed)) fail(`${needed} is not reachable from the front page`);
}

// --- sorting ------------------------------------------------------------------
// The ranking sorts by a click on a heading: numbers as numbers, largest
// first, the second click reverses; rows move whole and the averages row
// stays last.
const rankingRows = () => page.evaluate(() => {
  const table = document.querySelector('table[border="1"] table[border="0"]');
  return [...table.rows].map((row) => [...row.cells].map((cell) => cell.textContent.replace(/[\s\u00a0]+/g, ' ').trim()));
});
const clickHeading = (text) => page.evaluate((wanted) => {
  const table = document.querySelector('table[border="1"] table[border="0"]');
  const cell = [...table.rows[0].cells].find((c) => c.textContent.replace(/[\s\u00a0]+/g, ' ').trim() === wanted);
  cell.click();
  return cell.getAttribute('aria-sort');
}, text);
const number = (text) => parseFloat(text);
await open(page, demo.origin, rankingPage);
const before = await rankingRows();
const heading = before[0];
const body = before.slice(1, -1);
const rowKey = (row) => row.join('|');
for (const [column, firstOrder] of [['Frags vs. ranked', 'descending'], ['Rank', 'descending'], ['N%', 'descending'],
                                     ['All frags', 'descending'],
                                     ['Player', 'ascending']]) {
  const at = heading.indexOf(column);
  const numeric = column !== 'Player';
  const expected = body.map((row) => row[at]);
  if (numeric) expected.sort((a, b) => number(b) - number(a));
  else expected.sort((a, b) => a.toLowerCase().localeCompare(b.toLowerCase()));
  for (const order of [firstOrder, firstOrder === 'descending' ? 'ascending' : 'descending']) {
    const shown = await clickHeading(column);
    const after = await rankingRows();
    const values = after.slice(1, -1).map((row) => row[at]);
    const want = order === firstOrder ? expected : [...expected].reverse();
    check(shown === order, `ranking: ${column} heading shows ${shown} after a click, expected ${order}`);
    check(values.join(',') === want.join(','),
          `ranking sorted by ${column} (${order}): ${values.join(',')}, expected ${want.join(',')}`);
    check(after.length === before.length && after.at(-1).join('|') === before.at(-1).join('|'),
          `ranking sorted by ${column}: the averages row moved`);
    check(new Set(after.slice(1, -1).map(rowKey)).size === body.length &&
          after.slice(1, -1).every((row) => body.some((b) => rowKey(b) === rowKey(row))),
          `ranking sorted by ${column}: rows did not move whole`);
  }
}

// --- periods and history -------------------------------------------------------
// The navigation of the front page leads to the ranking of the last 7 days,
// whose title names the period; a player page shows his history as an SVG
// chart that fits a 400 px screen.
{
  await open(page, demo.origin, frontPage);
  const link = page.locator('nav.topnav a', { hasText: 'Last 7 days' });
  check(await link.count() === 1, 'the front page navigation has no "Last 7 days" link');
  if (await link.count() === 1) {
    current = 'the 7-day link';
    await Promise.all([page.waitForURL('**/VortallyRanking7d.html'), link.click()]);
    const title = await page.title();
    check(title.includes('last 7 days'), `the 7-day ranking is titled "${title}"`);
    const rows = await page.evaluate(() => document.querySelectorAll('main table[border="0"] tr').length);
    check(rows > 2, `the 7-day ranking shows ${rows} rows`);
  }
  await open(page, demo.origin, playerPage);
  const charts = await page.evaluate(() => [...document.querySelectorAll('svg.history-chart')].map((svg) => {
    const box = svg.getBoundingClientRect();
    return { width: box.width, points: svg.querySelectorAll('circle').length };
  }));
  check(charts.length === 2, `${playerPage} shows ${charts.length} history charts, expected 2`);
  check(charts.every((c) => c.points > 0 && c.width > 0 && c.width <= 400),
        `${playerPage}: history charts ${JSON.stringify(charts)}`);
}

// --- player links and search --------------------------------------------------
// Every name with a page is a link to it, in every table: the players list
// and the top lists have no links of their own.
const pageOf = new Map(demoData.data.players.filter((p) => p.page).map((p) => [p.name, p.page]));
check(pageOf.size > 0, 'the demo data lists no player with a page');
for (const where of [playersPage, topListsPage, rankingPage]) {
  await open(page, demo.origin, where);
  const cells = await page.evaluate((names) => {
    const known = new Set(names);
    const found = [];
    for (const cell of document.querySelectorAll('main td')) {
      if (cell.querySelector('td')) continue;
      const text = cell.textContent.replace(/^[\s\u00a0]+|[\s\u00a0]+$/g, '');
      if (!known.has(text)) continue;
      const link = cell.querySelector('a');
      found.push({ name: text, href: link ? new URL(link.getAttribute('href'), document.baseURI).pathname : null });
    }
    return found;
  }, [...pageOf.keys()]);
  check(cells.length > 0, `${where}: no player name found in its tables`);
  for (const cell of cells) {
    check(cell.href === '/' + pageOf.get(cell.name),
          `${where}: ${cell.name} links ${cell.href}, expected /${pageOf.get(cell.name)}`);
  }
}

// Types part of a name into the search box of the current page and returns
// the results as shown.
async function search(p, text) {
  const box = p.locator('form.search input');
  await box.fill(text);
  // The data loads on use: wait until the list answers this query.
  await p.waitForFunction((query) => document.querySelector('.search-results')?.getAttribute('data-query') === query,
                          text.replace(/^[\s\u00a0]+|[\s\u00a0]+$/g, '').toLowerCase(), { timeout: 10000 });
  return p.evaluate(() => [...document.querySelectorAll('.search-results li')].map((li) => ({
    text: li.firstChild.textContent,
    href: li.querySelector('a') ? new URL(li.querySelector('a').getAttribute('href'), document.baseURI).pathname : null,
  })));
}
await open(page, demo.origin, frontPage);
{
  // A name is found by the beginning of any of its words, in any case.
  const target = [...pageOf.keys()].find((name) => name.length >= 6);
  const part = target.slice(0, 3).toUpperCase();
  const results = await search(page, part);
  const words = (name) => name.toLowerCase().split(/[\x00-\x2f\x3a-\x40\x5b-\x60\x7b-\x7f]+/);
  const expected = [...pageOf.keys()].filter((name) => name.toLowerCase().startsWith(part.toLowerCase()) ||
                                                        words(name).some((w) => w.startsWith(part.toLowerCase())));
  check(results.length === expected.length && expected.every((name) => results.some((r) => r.text === name)),
        `search "${part}": ${results.map((r) => r.text).join(', ')}, expected ${expected.join(', ')}`);
  await page.locator('form.search input').fill('');
  await search(page, target);
  current = 'the search';
  await Promise.all([page.waitForURL('**' + '/' + pageOf.get(target)), page.locator('form.search input').press('Enter')]);
  // The heading is the name; a bot's mark beside it is no part of it.
  const title = await page.locator('h1').evaluate((h1) => {
    const copy = h1.cloneNode(true);
    copy.querySelectorAll('.bot').forEach((mark) => mark.remove());
    return copy.textContent;
  });
  check(title.trim() === target, `search "${target}" + Enter landed on ${page.url()} ("${title.trim()}")`);
  const none = await search(page, 'no such player at all');
  check(none.length === 1 && none[0].text === 'No player found', 'search for an unknown name lists players');
}

// Without JavaScript the ranking still links every ranked player and the
// search box stays hidden.
{
  const plain = await browser.newContext({ javaScriptEnabled: false });
  const p = watch(await plain.newPage());
  await open(p, demo.origin, rankingPage);
  const facts = await p.evaluate(() => ({
    links: document.querySelectorAll('main a[href^="players/"]').length,
    search: document.querySelector('form.search').checkVisibility(),
  }));
  const rankedCount = demoData.data.players.filter((q) => typeof q.place === 'number').length;
  check(facts.links === rankedCount, `without JavaScript the ranking links ${facts.links} of ${rankedCount} ranked players`);
  check(!facts.search, 'without JavaScript the search box shows');
  await plain.close();
}

// --- screenshots, phones and colour schemes ---------------------------------
// At 400 px the page does not scroll sideways; the ranking's place, name
// and rank stay in view when its table is scrolled to the far right; bar
// labels keep to one line; every tab of the navigation is in view, and the
// top lists that stand in pairs stand one above the other, each whole in
// its box. The dark scheme has a dark page, the light one a light page.
fs.mkdirSync(shotDir, { recursive: true });
const luminance = (rgb) => {
  const [r, g, b] = rgb.match(/\d+/g).map(Number);
  return (0.2126 * r + 0.7152 * g + 0.0722 * b) / 255;
};
{
  const view = await browser.newContext({ viewport: { width: 400, height: 900 } });
  const p = watch(await view.newPage());
  await open(p, demo.origin, topListsPage);
  const narrow = await p.evaluate(() => {
    const tabs = [...document.querySelectorAll('.topnav-inner > ul > li')].map((li) => {
      const r = li.getBoundingClientRect();
      return { text: li.textContent.trim(), inView: r.width > 0 && r.left >= 0 && r.right <= window.innerWidth };
    });
    const cut = [...document.querySelectorAll('.tablewrap')]
      .filter((box) => box.querySelector('table[cellspacing="5"]') && box.scrollWidth > box.clientWidth + 1)
      .map((box) => box.textContent.trim().slice(0, 30));
    return { tabs, cut };
  });
  check(narrow.tabs.length >= 12, `top lists at 400 px: ${narrow.tabs.length} navigation tabs`);
  for (const tab of narrow.tabs) check(tab.inView, `top lists at 400 px: the tab "${tab.text}" is out of view`);
  check(narrow.cut.length === 0, `top lists at 400 px: lists cut in a side-scrolling box: ${narrow.cut.join(' | ')}`);
  await view.close();
}
for (const scheme of ['dark', 'light']) {
  for (const width of [1280, 400]) {
    const view = await browser.newContext({ viewport: { width, height: 900 }, colorScheme: scheme });
    const p = watch(await view.newPage());
    for (const [where, stem] of [[frontPage, 'front-page'], [rankingPage, 'ranking-page'], [playerPage, 'player-page']]) {
      await open(p, demo.origin, where);
      const facts = await p.evaluate(() => {
        const wrapped = [...document.querySelectorAll('table[height] td')].filter((cell) => {
          const range = document.createRange();
          range.selectNodeContents(cell);
          const lines = new Set([...range.getClientRects()].filter((r) => r.width > 0).map((r) => Math.round(r.top)));
          return lines.size > 1;
        }).map((cell) => cell.textContent.trim());
        return {
          background: getComputedStyle(document.body).backgroundColor,
          sideways: document.scrollingElement.scrollWidth - window.innerWidth,
          wrapped,
        };
      });
      const light = luminance(facts.background) > 0.5;
      check(light === (scheme === 'light'), `${where} at ${width} px in the ${scheme} scheme has the background ${facts.background}`);
      check(facts.sideways <= 0, `${where} at ${width} px scrolls ${facts.sideways} px sideways`);
      check(facts.wrapped.length === 0, `${where} at ${width} px: bar labels break into lines: ${facts.wrapped.join(' ')}`);
      if (where === playerPage && width === 1280) {
        const overflow = await p.evaluate(() => [...document.querySelectorAll('.tablewrap')]
          .filter((box) => box.querySelector('table[height]') && box.scrollWidth > box.clientWidth + 1).length);
        check(overflow === 0, `${where} at ${width} px: ${overflow} chart(s) wider than their box`);
      }
      if (where === rankingPage && width === 400) {
        const kept = await p.evaluate(() => {
          const box = document.querySelector('.tablewrap');
          box.scrollLeft = box.scrollWidth;
          const edge = box.getBoundingClientRect();
          const row = document.querySelector('table[border="1"] table[border="0"]').rows[1];
          return [0, 1, 2].map((i) => {
            const r = row.cells[i].getBoundingClientRect();
            return { text: row.cells[i].textContent.trim(), inView: r.left >= edge.left - 1 && r.right <= edge.right + 1 };
          }).concat([{ text: 'scrolled', inView: box.scrollLeft > 0 }]);
        });
        for (const cell of kept) check(cell.inView, `ranking at 400 px scrolled right: "${cell.text}" is out of view`);
      }
      await p.screenshot({ path: path.join(shotDir, `${stem}-${width}-${scheme}.png`), fullPage: true });
    }
    await view.close();
  }
}

// --- the names site --------------------------------------------------------------
// Names as written: UTF-8 (shown right once Vortally writes characters
// beyond Latin-1 as references), Latin-1 (always) and hostile ones, which
// must show as their characters and never run.
let namesChecked = 'not given';
if (namesDir) {
  const names = await serve(namesDir);
  const namesData = readData(namesDir);
  const hostile = ['</script><img src=x onerror=ale',  // cut to 31 characters
                   '<img src=x onerror=alert(1)>"q\'', '</script>&amp;"q\''];
  const latin1 = ['Zo\u00eb M\u00e9nard'];
  const utf8 = ['J\u00fcrgen Gr\u00f6\u00dfe', '\u0418\u0433\u0440\u043e\u043a', 'Bl\u00e5haj\u2122'];
  const ranking = fs.readFileSync(path.join(namesDir, rankingPage), 'latin1');
  const encoded = [...ranking.matchAll(/&#(\d+);/g)].some((m) => +m[1] > 255);
  const expected = [...hostile, ...latin1, ...(encoded ? utf8 : [])];
  namesChecked = encoded ? 'UTF-8, Latin-1 and hostile names' : 'Latin-1 and hostile names (UTF-8 waits for Vortally)';
  const dataNames = new Set(namesData.data.players.map((p) => p.name));
  for (const name of expected) check(dataNames.has(name), `names site: ${JSON.stringify(name)} missing from the player data`);

  for (const where of [rankingPage, playersPage, topListsPage]) {
    await open(page, names.origin, where);
    const shown = await page.evaluate(() => ({
      linked: [...document.querySelectorAll('main a.player-link, main a[href^="players/"]')].map((a) => a.textContent),
      markup: document.querySelectorAll('main img, main script, body img').length,
    }));
    check(shown.markup === 0, `names site ${where}: a name became markup`);
    for (const name of expected) {
      check(shown.linked.includes(name), `names site ${where}: no link shows ${JSON.stringify(name)}`);
    }
  }
  // A player named "12": his name cells link his page, the many counts of
  // 12 on the pages (the Matrix page's frags of 12 against Plain Pete, his
  // frag total) stay plain numbers; no cell outside a name cell is linked.
  const twelve = namesData.data.players.find((p) => p.name === '12');
  check(twelve && twelve.page, 'names site: the player "12" has no page');
  let countsOf12 = 0;
  for (const where of ['/VortallyMatrix.html', rankingPage, playersPage, topListsPage, '/VortallyBuddies.html']) {
    await open(page, names.origin, where);
    const shown = await page.evaluate((own) => {
      const text = (cell) => cell.textContent.replace(/^[\s\u00a0]+|[\s\u00a0]+$/g, '');
      const cells = [...document.querySelectorAll('main td')].filter((cell) => !cell.querySelector('td'));
      const to = (a) => new URL(a.getAttribute('href'), document.baseURI).pathname;
      return {
        // A count of 12 is no link; only his name links, to his page.
        stray: cells.filter((cell) => !cell.hasAttribute('data-player') &&
                                      [...cell.querySelectorAll('a')].some((a) => a.textContent.trim() === '12' && to(a) !== '/' + own))
          .map(text),
        counts: cells.filter((cell) => !cell.hasAttribute('data-player') && text(cell) === '12').length,
        named: cells.filter((cell) => cell.hasAttribute('data-player') && text(cell) === '12')
          .map((cell) => (cell.querySelector('a') || {}).href || null),
      };
    }, twelve.page);
    check(shown.stray.length === 0, `names site ${where}: cells that are no name cells became links: ${shown.stray.join(', ')}`);
    for (const href of shown.named) {
      check(href && href.endsWith('/' + twelve.page), `names site ${where}: the name cell of "12" links ${href}`);
    }
    countsOf12 += shown.counts;
  }
  check(countsOf12 > 0, 'names site: no count of 12 to check (the fixture lost its 12 frags)');

  for (const name of expected) {
    await open(page, names.origin, frontPage);
    const results = await search(page, name.slice(0, 6).toLowerCase());
    check(!(await page.evaluate(() => document.querySelector('.search-results img, .search-results script'))),
          `names site: the search results for ${JSON.stringify(name)} hold markup`);
    const hit = results.find((r) => r.text === name);
    check(hit && hit.href, `names site: the search for ${JSON.stringify(name.slice(0, 6).toLowerCase())} does not list ${JSON.stringify(name)}`);
    if (!hit || !hit.href) continue;
    await open(page, names.origin, hit.href);
    const title = (await page.locator('h1').textContent()).trim();
    check(title === name, `names site: the page of ${JSON.stringify(name)} is titled ${JSON.stringify(title)}`);
  }

  if (!namesData.standIn) {
    const lurker = namesData.data.players.find((p) => p.name === 'Lurker');
    check(lurker && lurker.place === null && typeof lurker.page === 'string', 'names site: the unranked Lurker has a place or no page');
  }
  // The world kills Plain Pete twice: his deaths, but the world is no
  // player, so it is neither listed nor searched.
  check(!namesData.data.players.some((p) => p.name.includes('world')), 'names site: the world is in the player data');
  for (const where of [frontPage, rankingPage, playersPage, topListsPage]) {
    await open(page, names.origin, where);
    const text = await page.evaluate(() => document.body.textContent);
    check(!text.includes('[world]'), `names site ${where}: the world is listed as a player`);
  }
  await open(page, names.origin, frontPage);
  const world = await search(page, 'world');
  check(world.length === 1 && world[0].text === 'No player found', 'names site: the search finds the world');
  // Lurker has 1 incident, the sample configuration asks for 30.
  await search(page, 'lurk');
  const note = await page.evaluate(() => document.querySelector('.search-results li .note')?.textContent);
  check(note === 'not ranked yet: 1 of 30 incidents', `names site: the search says "${note}" for Lurker`);
  // Every player has a page: Enter opens Lurker's, which says why he has
  // no place and shows no place.
  current = 'the names search';
  await Promise.all([page.waitForURL('**/players/*.html'), page.locator('form.search input').press('Enter')]);
  await page.waitForLoadState('networkidle');
  const lurkerPage = await page.evaluate(() => ({
    title: document.querySelector('h1').textContent.trim(),
    standing: document.querySelector('.lede.notranked')?.textContent,
    place: [...document.querySelectorAll('.lede')].some((p) => p.offsetParent !== null && /Place/.test(p.textContent)),
  }));
  check(lurkerPage.title === 'Lurker', `names site: the search for Lurker opened "${lurkerPage.title}"`);
  check(lurkerPage.standing === 'not ranked yet: 1 of 30 incidents',
        `names site: Lurker's page says "${lurkerPage.standing}"`);
  check(!lurkerPage.place, "names site: Lurker's page shows a place");
  names.server.close();
}

// --- the big site: long tables and the search data ----------------------------
if (bigDir) {
  const big = await serve(bigDir);
  const places = () => page.evaluate(() => {
    const table = document.querySelector('table[border="1"] table[border="0"]');
    return [...table.rows].slice(1, -1).map((row) => ({
      place: row.cells[0].textContent.trim(),
      name: row.cells[1].textContent.replace(/^[\s\u00a0]+|[\s\u00a0]+$/g, ''),
      page: new URL(row.cells[1].querySelector('a').getAttribute('href'), document.baseURI).pathname,
    }));
  });
  await open(page, big.origin, rankingPage);
  const first = await places();
  check(first.length === 200 && first[0].place === '1' && first[199].place === '200',
        `big site: the ranking's first page shows ${first.length} places, ${first[0]?.place} to ${first.at(-1)?.place}`);
  const pagers = await page.evaluate(() => [...document.querySelectorAll('nav.pager')].map((nav) =>
    [...nav.querySelectorAll('a, strong')].map((e) => `${e.textContent}>${e.getAttribute('href') ?? ''}`).join(' ')));
  check(pagers.length === 2 && pagers.every((p) => p === '1> 2>VortallyRanking-2.html 3>VortallyRanking-3.html next>VortallyRanking-2.html'),
        `big site: the ranking's page links are ${JSON.stringify(pagers)}`);

  // Scrolled to its last place, the table still shows its heading row on
  // top (the headings in the box's width; the rest scroll in sideways). The
  // long table scrolls in a box at most 85 % of the screen high.
  const scrolled = await page.evaluate(() => {
    const table = document.querySelector('table[border="1"] table[border="0"]');
    const last = table.rows[table.rows.length - 2];
    // As a reader does: the page scrolled to the table, then the table
    // scrolled down to its end.
    const wrapper = table.closest('.tablewrap');
    wrapper.scrollIntoView({ block: 'start' });
    wrapper.scrollTop = wrapper.scrollHeight;
    const box = (e) => e.getBoundingClientRect();
    const wrap = box(wrapper);
    const seen = (r) => {
      const hit = document.elementFromPoint(r.left + Math.min(r.width / 2, 8), r.top + r.height / 2);
      return hit;
    };
    const heading = [...table.rows[0].cells].filter((cell) => box(cell).left + 8 < Math.min(wrap.right, innerWidth))
      .map((cell) => {
        const r = box(cell);
        const hit = seen(r);
        return { text: cell.textContent.trim(), inView: r.top >= 0 && r.bottom <= innerHeight, onTop: !!hit && cell.contains(hit) };
      });
    const hit = seen(box(last.cells[0]));
    const firstRow = box(table.rows[1]);
    return { heading, lastInView: !!hit && last.contains(hit), firstRowGone: firstRow.bottom < box(table.rows[0].cells[0]).bottom };
  });
  check(scrolled.heading.length >= 5, `big site: only ${scrolled.heading.length} headings of the ranking are in the box`);
  check(scrolled.lastInView && scrolled.firstRowGone, `big site: the ranking did not scroll to its last place: ${JSON.stringify(scrolled)}`);
  for (const cell of scrolled.heading) {
    check(cell.inView && cell.onTop, `big site: the heading "${cell.text}" is out of view after scrolling the ranking down`);
  }

  // The second page by its link, then the third by "next".
  current = 'the ranking page link 2';
  await Promise.all([page.waitForURL('**/VortallyRanking-2.html'), page.locator('nav.pager').first().getByRole('link', { name: '2', exact: true }).click()]);
  const second = await places();
  check(second.length === 200 && second[0].place === '201' && second[199].place === '400',
        `big site: the ranking's second page shows ${second.length} places, ${second[0]?.place} to ${second.at(-1)?.place}`);
  current = 'the ranking page link next';
  await Promise.all([page.waitForURL('**/VortallyRanking-3.html'), page.locator('nav.pager').first().getByRole('link', { name: 'next' }).click()]);
  const third = await places();
  check(third.length === 50 && third[0].place === '401' && third[49].place === '450',
        `big site: the ranking's third page shows ${third.length} places, ${third[0]?.place} to ${third.at(-1)?.place}`);

  // A player page loads no search data until the box is used; then the
  // search finds a ranked player (of the second page) and an unranked one.
  const asked = [];
  const record = (req) => { if (/Vortally-(data|search)/.test(req.url())) asked.push(new URL(req.url()).pathname); };
  page.on('request', record);
  await open(page, big.origin, playerPage);
  await page.waitForLoadState('networkidle');
  check(asked.length === 0, `big site: the player page asked for search data before the search was used: ${asked.join(' ')}`);
  const ranked = second[49];
  const hits = await search(page, ranked.name);
  const hit = hits.find((r) => r.text === ranked.name);
  check(hit && hit.href, `big site: the search for ${ranked.name} lists ${hits.map((r) => r.text).join(', ')}`);
  check(hit && hit.href === ranked.page, `big site: the search result for ${ranked.name} links ${hit?.href}, the ranking ${ranked.page}`);
  const rankedNote = await page.evaluate((name) => [...document.querySelectorAll('.search-results li')]
    .find((li) => li.firstChild.textContent === name)?.querySelector('.note')?.textContent, ranked.name);
  check(/^place \d+$/.test(rankedNote ?? ''), `big site: the search says "${rankedNote}" for the ranked ${ranked.name}`);
  const unranked = await search(page, 'echo_455');
  const note = await page.evaluate(() => document.querySelector('.search-results li .note')?.textContent);
  check(unranked.length === 1 && unranked[0].text === 'Echo_455' && unranked[0].href && note === 'not ranked yet: 1 of 30 incidents',
        `big site: the search for Echo_455 lists ${JSON.stringify(unranked)} (${note})`);
  check(asked.includes('/Vortally-search.js') && asked.some((u) => /^\/Vortally-search-\w+\.js$/.test(u)) &&
        !asked.some((u) => u.includes('Vortally-data')),
        `big site: the search asked for ${asked.join(' ')}`);
  page.off('request', record);
  if (hit && hit.href) {
    await open(page, big.origin, hit.href);
    const title = (await page.locator('h1').textContent()).trim();
    check(title === ranked.name, `big site: the search result for ${ranked.name} opened the page of "${title}"`);
  }
  big.server.close();
}

await context.close();
demo.server.close();
clearTimeout(watchdog);
fs.rmSync(userDataDir, { recursive: true, force: true });

const players = [...visited.keys()].filter((p) => p.startsWith('/players/')).length;
console.log(`site browser test: ${visited.size} pages (${players} player pages), ${linkCount} links` +
            ` followed, ${deadAnchors} dead anchors, external: ${[...external].join(' ') || 'none'}`);
console.log(`site browser test: names checked: ${namesChecked}`);
console.log(`screenshots in ${shotDir}`);
for (const text of warnings) console.log(`warning: ${text}`);
if (failures.length > 0) {
  for (const text of failures) console.log(`FAIL: ${text}`);
  console.log(`site browser test: ${failures.length} failure(s)`);
  process.exit(1);
}
console.log('site browser test: passed');
