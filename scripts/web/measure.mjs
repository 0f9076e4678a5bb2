// Measures the browser build in Debian's headless Chromium acting as a phone. Numbers for
// docs/web.md; nothing here passes or fails.
//
//   NODE_PATH=build/web-tools/node_modules node scripts/web/measure.mjs SITE [options]
//     --dpr R          device pixel ratio (default 2.625, a 20:9 phone's)
//     --size WxH       CSS pixels (default 915x412)
//     --throttle K,L   the network at K kbit/s with L ms of latency (DevTools' emulation;
//                      default: none)
//     --load N         only the start: N rounds of a cold visit (nothing kept), a warm one
//                      (the service worker's cache) and a warm one without a worker (the
//                      browser's own cache), each to the menu's first frame
//     --compare SITE2  with --load: the same rounds for a second site, the two taking turns
//                      (first one, then the other, then the other way round), for ratios
//                      taken in one run on a shared machine
//     --server2 FILE   the server for SITE2 (default: this folder's serve.py), e.g. an older
//                      build's own
//     --frames N       frames to time with 50 ragdolls in the sandbox (default 600)
//     --shot FILE      a screenshot of the sandbox with the ragdolls
//     --loading-shot FILE  with --load: a screenshot of the first cold visit's loading screen
//                      once its bar is past 40%
import { createRequire } from 'module';
import { spawn, execFileSync } from 'child_process';
import path from 'path';

const require = createRequire(import.meta.url);
const { chromium } = require('playwright-core');
const [site, ...rest] = process.argv.slice(2);
const opt = (name, fallback) => {
  const i = rest.indexOf('--' + name);
  return i >= 0 ? rest[i + 1] : fallback;
};
const dpr = Number(opt('dpr', '2.625'));
const [w, h] = opt('size', '915x412').split('x').map(Number);
const throttle = opt('throttle', '');
const loadRounds = Number(opt('load', '0'));
const frames = Number(opt('frames', '600'));
const shotFile = opt('shot', '');
const here = path.dirname(new URL(import.meta.url).pathname);

// The server says what it sent: the bytes each visit cost.
let sent = [];
const servers = [];
function serve(dir, script) {
  // Another server (an older build's) may not say what it sent.
  const args = script ? [script, dir, '--port', '0'] : [path.join(here, 'serve.py'), dir, '--port', '0', '--log'];
  const server = spawn(process.env.PYTHON || 'python3', args,
                       { stdio: ['ignore', 'pipe', 'inherit'] });
  servers.push(server);
  return new Promise((resolve) => {
    let text = '';
    let found = false;
    server.stdout.on('data', (d) => {
      text += d;
      if (!found) {
        const m = /http:\/\/127\.0\.0\.1:(\d+)\//.exec(text);
        if (!m) return;
        found = true;
        text = text.slice(m.index + m[0].length);
        resolve(`http://127.0.0.1:${m[1]}`);
      }
      const lines = text.split('\n');
      text = lines.pop();
      for (const l of lines.filter(Boolean)) {
        const [method, url, status, bytes] = l.split(' ');
        sent.push({ method, url, status: Number(status), bytes: Number(bytes) || 0 });
      }
    });
  });
}
const origin = await serve(site);
const compare = opt('compare', '');
const origin2 = compare ? await serve(compare, opt('server2', undefined)) : null;
const browser = await chromium.launch({
  executablePath: process.env.CHROMIUM || execFileSync('which', ['chromium']).toString().trim(),
  args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-background-networking',
         '--disable-component-update', '--disable-sync', '--no-first-run', '--disable-quic'],
});
const newContext = (workers = 'allow') => browser.newContext({
  viewport: { width: w, height: h }, deviceScaleFactor: dpr, isMobile: true, hasTouch: true, serviceWorkers: workers,
});

async function throttled(context, page) {
  const cdp = await context.newCDPSession(page);
  await cdp.send('Network.enable');
  if (throttle) {
    const [kbps, latency] = throttle.split(',').map(Number);
    await cdp.send('Network.emulateNetworkConditions', {
      offline: false, latency, downloadThroughput: (kbps * 1000) / 8, uploadThroughput: (kbps * 1000) / 32,
    });
  }
  return cdp;
}

// One visit to the menu's first frame: its time from the navigation, the bar's steps, when
// each of the game's files had arrived, and what the server sent for it.
const loadingShot = opt('loading-shot', '');
let loadingShotTaken = false;
async function visit(page, at = origin) {
  sent = [];
  await page.goto(at + '/', { waitUntil: 'commit' });
  if (loadingShot && !loadingShotTaken) {
    loadingShotTaken = true;
    await page.waitForFunction(() => window.Module && Module.times.bar.length &&
                               Module.times.bar[Module.times.bar.length - 1][1] >= 40, null, { timeout: 300000, polling: 20 });
    await page.screenshot({ path: loadingShot });
  }
  await page.waitForFunction(() => window.Module && Module.times.firstFrame, null, { timeout: 300000, polling: 20 });
  const t = await page.evaluate(() => ({
    firstFrame: Math.round(Module.times.firstFrame),
    steps: ['script', 'compiled', 'instantiated', 'settingsAsked', 'settingsRead', 'main', 'loop'].map((k) => [k, Math.round(Module.times[k])]),
    bar: Module.times.bar,
    files: performance.getEntriesByType('resource').filter((e) => /sandbox\./.test(e.name))
      .map((e) => [e.name.replace(/^.*\//, ''), Math.round(e.responseEnd)]),
  }));
  await page.waitForTimeout(300);
  t.requests = sent.map((r) => `${r.url} ${r.status} ${r.bytes}`);
  t.bytes = sent.reduce((sum, r) => sum + r.bytes, 0);
  return t;
}

// A cold visit, then a warm one with the worker's cache, then two in a context where no
// worker may run (the second one warm from the browser's own cache).
async function startRound(at) {
  const context = await newContext();
  const page = await context.newPage();
  await throttled(context, page);
  const cold = await visit(page, at);
  // The worker fills its cache (a site without one goes on after a few seconds).
  await page.evaluate(() => Promise.race([navigator.serviceWorker.ready, new Promise((r) => setTimeout(r, 3000))]));
  await page.waitForTimeout(1000);
  await page.close();  // one game at a time: two would share the machine's time
  const page2 = await context.newPage();
  await throttled(context, page2);
  const warm = await visit(page2, at);
  await context.close();
  const plain = await newContext('block');
  const page3 = await plain.newPage();
  await throttled(plain, page3);
  await visit(page3, at);
  await page3.close();
  const page4 = await plain.newPage();
  await throttled(plain, page4);
  const httpCache = await visit(page4, at);
  await plain.close();
  return { cold, warm, httpCache };
}

if (loadRounds > 0) {
  const load = [];
  const other = [];
  for (let round = 0; round < loadRounds; ++round) {
    if (origin2 && round % 2) {
      other.push(await startRound(origin2));
      load.push(await startRound(origin));
    } else {
      load.push(await startRound(origin));
      if (origin2) other.push(await startRound(origin2));
    }
  }
  const pick = (rounds, k) => rounds.map((r) => r[k].firstFrame);
  const median = (v) => [...v].sort((a, b) => a - b)[Math.floor(v.length / 2)];
  const out = { size: `${w}x${h}`, dpr, throttle: throttle || 'none', coldMs: pick(load, 'cold'),
                warmMs: pick(load, 'warm'), httpCacheMs: pick(load, 'httpCache') };
  if (origin2) {
    for (const k of ['cold', 'warm', 'httpCache']) {
      out[k + 'Ms2'] = pick(other, k);
      // Each round's second site over its first, then the median of those.
      out[k + 'Ratio'] = +median(load.map((r, i) => other[i][k].firstFrame / r[k].firstFrame)).toFixed(3);
    }
  }
  out.rounds = load;
  console.log(JSON.stringify(out, null, 1));
  await browser.close();
  servers.forEach((s) => s.kill());
  process.exit(0);
}

const context = await newContext();
const page = await context.newPage();
page.on('pageerror', (e) => console.log('page error:', e.message));
await throttled(context, page);
const ask = (fn, ...args) => page.evaluate(([f, a]) => {
  const types = a.map((v) => (typeof v === 'number' ? 'number' : 'string'));
  return JSON.parse(Module.ccall(f, 'string', types, a));
}, [fn, args]);

const first = await visit(page);
const out = { size: `${w}x${h}`, dpr, throttle: throttle || 'none', firstFrameMs: first.firstFrame };

const play = await ask('web_ui_rect', 'PlayButton');
await page.touchscreen.tap(play[0] + play[2] / 2, play[1] + play[3] / 2);
await page.waitForTimeout(1000);
let script = '';
for (let i = 0; i < 50; ++i) script += `spawn Stick ${-12 + (i % 10) * 2.6} ${-3 + Math.floor(i / 10) * 2.5}\n`;
const refused = await ask('web_run_script', script);
if (refused) console.log('spawning stopped:', refused);
out.ragdolls = (await ask('web_dump')).filter((o) => o.name === 'Stick(Clone)').length;
await page.waitForTimeout(2000);
await page.evaluate(() => Module.ccall('web_stats_reset', null, [], []));
await page.waitForFunction((n) => JSON.parse(Module.ccall('web_stats', 'string', [], [])).frames >= n, frames,
                           { timeout: 300000, polling: 250 });
out.frames = await ask('web_stats');
if (shotFile) await page.screenshot({ path: shotFile });
console.log(JSON.stringify(out));
await browser.close();
servers.forEach((s) => s.kill());
