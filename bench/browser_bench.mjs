// Measures how a generated site behaves in Chromium with the CPU slowed
// down four times (as on a phone): for each page kind the HTML size, the
// bytes the page loads in all, its DOM nodes, and the time until it is
// usable, and whether it asks for the search data.
//
//   node bench/browser_bench.mjs <site directory> [repetitions]
//
// "Usable" is the end of the page's load event: the HTML parsed and laid
// out, the style sheet applied and the deferred site script run (sorting,
// name links and the search box set up). Each page is loaded REPS times
// (default 3) in a fresh page with an empty cache; the median is printed.
// The pages measured: every page in the site directory (periods included),
// the first and the last page of each split table, and three player pages
// (the first ranked player, a middle one and the last, unranked one). The
// site is served by a small HTTP server of this script on 127.0.0.1. A page
// not usable within LIMIT_S seconds (default 60) is shown as "> limit"
// (LIMIT_S, default 60 s). CHROMIUM names the browser (default /usr/bin/chromium); playwright-core
// comes from tests/e2e/node_modules.
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import { createRequire } from 'node:module';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const require = createRequire(path.join(here, '../tests/e2e/package.json'));
const { chromium } = require('playwright-core');

const [siteArg, repsArg] = process.argv.slice(2);
if (!siteArg) {
  console.log('usage: node bench/browser_bench.mjs <site directory> [repetitions]');
  process.exit(2);
}
const siteDir = path.resolve(siteArg);
const reps = Number(repsArg ?? 3);
const THROTTLE = 4;
// A page not usable after this long is given up on (LIMIT_S seconds, default 60).
const LIMIT_MS = Number(process.env.LIMIT_S ?? 60) * 1000;

const types = { '.html': 'text/html', '.css': 'text/css', '.js': 'text/javascript',
                '.json': 'application/json', '.png': 'image/png', '.gif': 'image/gif' };
const server = http.createServer((req, res) => {
  const name = decodeURIComponent(new URL(req.url, 'http://localhost').pathname);
  const file = path.join(siteDir, path.normalize(name));
  if (!file.startsWith(siteDir + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
    res.writeHead(404);
    res.end();
    return;
  }
  res.writeHead(200, { 'Content-Type': types[path.extname(file)] ?? 'application/octet-stream',
                       'Cache-Control': 'no-store' });
  fs.createReadStream(file).pipe(res);
});
await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
const origin = `http://127.0.0.1:${server.address().port}`;

// --- the pages ----------------------------------------------------------------
const rootPages = fs.readdirSync(siteDir).filter((f) => f.endsWith('.html')).sort();
const playerDir = path.join(siteDir, 'players');
const playerFiles = fs.existsSync(playerDir)
  ? fs.readdirSync(playerDir).filter((f) => /^VortallyPlayer\d+\.html$/.test(f))
      .sort((a, b) => Number(a.match(/\d+/)[0]) - Number(b.match(/\d+/)[0]))
  : [];
// Split tables: the pages of one table are named <Page>-<n>.html (n from 2)
// in the directory of the first page or in pages/; only the last of each
// run is measured beside the first.
const pages = [];
const lastOf = new Map();
for (const file of rootPages) {
  const m = file.match(/^(.*)-(\d+)\.html$/);
  if (m) {
    const n = Number(m[2]);
    if (!lastOf.has(m[1]) || lastOf.get(m[1]).n < n) lastOf.set(m[1], { n, file });
  } else {
    pages.push({ kind: file.replace(/\.html$/, ''), url: '/' + file });
  }
}
for (const [base, { file }] of lastOf) pages.push({ kind: base + ' (last page)', url: '/' + file });
if (playerFiles.length > 0) {
  const pick = [0, Math.floor(playerFiles.length / 2), playerFiles.length - 1];
  const names = ['Player (first)', 'Player (middle)', 'Player (last)'];
  pick.forEach((i, k) => pages.push({ kind: names[k], url: '/players/' + playerFiles[i] }));
}

// --- measuring ----------------------------------------------------------------
const browser = await chromium.launch({ executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
                                        args: ['--no-sandbox'] });
const ms = (t) => (Number.isFinite(t) ? t.toFixed(0) : `> ${LIMIT_MS}`);
const median = (xs) => { const s = [...xs].sort((a, b) => a - b); return s[Math.floor(s.length / 2)]; };

async function measure(url) {
  const context = await browser.newContext({ viewport: { width: 1280, height: 800 } });
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send('Network.enable');
  await cdp.send('Network.setCacheDisabled', { cacheDisabled: true });
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: THROTTLE });
  let bytes = 0;
  let searchData = false;
  cdp.on('Network.loadingFinished', (e) => { bytes += e.encodedDataLength; });
  page.on('request', (r) => { if (/Vortally-data|search\//.test(r.url())) searchData = true; });
  try {
    await page.goto(origin + url, { waitUntil: 'load', timeout: LIMIT_MS });
  } catch (e) {
    // Not usable within the limit: counted as the limit, marked with ">".
    const nodes = await page.evaluate(() => document.getElementsByTagName('*').length).catch(() => 0);
    await context.close();
    return { usable: Infinity, ready: Infinity, nodes, html: fs.statSync(path.join(siteDir, url)).size,
             script: false, bytes, searchData };
  }
  const facts = await page.evaluate(() => {
    const nav = performance.getEntriesByType('navigation')[0];
    return {
      usable: nav.loadEventEnd - nav.startTime,
      ready: nav.domContentLoadedEventEnd - nav.startTime,
      nodes: document.getElementsByTagName('*').length,
      html: nav.decodedBodySize,
      script: document.documentElement.classList.contains('vortally-js'),
    };
  });
  await context.close();
  return { ...facts, bytes, searchData };
}

const rows = [];
for (const p of pages) {
  const runs = [];
  for (let i = 0; i < reps; ++i) {
    runs.push(await measure(p.url));
    if (!Number.isFinite(runs[i].usable)) break;  // one timeout is enough
  }
  rows.push({
    kind: p.kind, url: p.url,
    htmlKB: runs[0].html / 1024,
    loadedKB: median(runs.map((r) => r.bytes)) / 1024,
    nodes: runs[0].nodes,
    readyMs: median(runs.map((r) => r.ready)),
    usableMs: median(runs.map((r) => r.usable)),
    searchData: runs.some((r) => r.searchData),
    script: runs.every((r) => r.script),
  });
}
await browser.close();
server.close();

console.log(`CPU throttled ${THROTTLE}x, median of ${reps}; times in ms from the start of navigation`);
console.log('| Page | HTML KB | loaded KB | DOM nodes | DOMContentLoaded ms | usable ms | search data loaded |');
console.log('|---|---|---|---|---|---|---|');
for (const r of rows) {
  console.log(`| ${r.kind} | ${r.htmlKB.toFixed(0)} | ${r.loadedKB.toFixed(0)} | ${r.nodes} | ` +
              `${ms(r.readyMs)} | ${ms(r.usableMs)} | ${r.searchData ? 'yes' : 'no'}` +
              `${r.script ? '' : ' (script did not run)'} |`);
}
const worst = rows.reduce((a, b) => (b.usableMs > a.usableMs ? b : a));
const largest = rows.reduce((a, b) => (b.htmlKB > a.htmlKB ? b : a));
console.log(`slowest: ${worst.kind} ${ms(worst.usableMs)} ms; largest HTML: ${largest.kind} ` +
            `${largest.htmlKB.toFixed(0)} KB`);
