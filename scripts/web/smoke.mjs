// The browser build's smoke test, in Debian's headless Chromium acting as a phone (touch,
// landscape 915x412 CSS pixels, pixel ratio 2.625): the page loads and draws the menu, a tap on
// PLAY opens the sandbox, a slot press spawns a ragdoll, a one-finger drag moves it, a second
// finger taps a slot while the first holds it, a two-finger pinch zooms the view and no browser
// gesture takes the fingers, the menu's mode survives a reload, a link's ?args= sets only what a player may choose, the browser's
// HTTP tests pass against the local server, and nothing is logged as an error on the way.
//
//   NODE_PATH=build/web-tools/node_modules node scripts/web/smoke.mjs SITE TESTS [--shots DIR]
//
// --shots DIR keeps the screenshots (menu.png, sandbox.png, ...) there; they are looked at.
import { createRequire } from 'module';
import { spawn, execFileSync } from 'child_process';
import fs from 'fs';
import os from 'os';
import path from 'path';

const require = createRequire(import.meta.url);
const { chromium } = require('playwright-core');

const [site, tests, ...rest] = process.argv.slice(2);
const shotsAt = rest.indexOf('--shots');
const shots = shotsAt >= 0 ? rest[shotsAt + 1] : fs.mkdtempSync(path.join(os.tmpdir(), 'web-smoke-'));
fs.mkdirSync(shots, { recursive: true });
const here = path.dirname(new URL(import.meta.url).pathname);

const failures = [];
let passed = 0;
function check(ok, what, detail = '') {
  if (ok) ++passed;
  else failures.push(what + (detail ? ': ' + detail : ''));
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}${!ok && detail ? ' (' + detail + ')' : ''}`);
  return ok;
}

// The local server, on a free port.
function startServer() {
  const server = spawn('python3', [path.join(here, 'serve.py'), site, '--port', '0', '--tests', tests],
                       { stdio: ['ignore', 'pipe', 'inherit'] });
  return new Promise((resolve, reject) => {
    let text = '';
    server.stdout.on('data', (d) => {
      text += d;
      const m = /http:\/\/127\.0\.0\.1:(\d+)\//.exec(text);
      if (m) resolve({ server, origin: `http://127.0.0.1:${m[1]}` });
    });
    server.on('exit', (code) => reject(new Error('the server stopped: ' + code)));
  });
}

function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ['chromium', 'chromium-browser']) {
    try { return execFileSync('which', [name]).toString().trim(); } catch (e) { /* next */ }
  }
  throw new Error('no chromium on PATH (set CHROMIUM)');
}

const { server, origin } = await startServer();
const browser = await chromium.launch({
  executablePath: findChromium(),
  // WebGL on the CPU; no calls home, which this machine's network would refuse.
  args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-background-networking',
         '--disable-component-update', '--disable-sync', '--no-first-run', '--disable-quic'],
});
const context = await browser.newContext({
  viewport: { width: 915, height: 412 }, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true,
  userAgent: 'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/126.0 Mobile Safari/537.36',
});
const page = await context.newPage();
// Headless Chromium lets any page play sound; a phone's browser holds it back until a gesture.
// Do as the phone does: every new audio context starts suspended.
await page.addInitScript(() => {
  const Real = window.AudioContext;
  window.AudioContext = class extends Real {
    constructor(...args) {
      super(...args);
      this.suspend();
    }
  };
});
const errors = [];
page.on('console', (m) => {
  if (m.type() === 'error') errors.push(m.text());
  if (process.env.VERBOSE) console.log('console', m.type(), m.text());
});
page.on('pageerror', (e) => errors.push(e.message));

const ask = (fn, ...args) => page.evaluate(([f, a]) => {
  const types = a.map((v) => (typeof v === 'number' ? 'number' : 'string'));
  return JSON.parse(Module.ccall(f, 'string', types, a));
}, [fn, args]);
const dump = () => ask('web_dump');
const named = (objects, name) => objects.find((o) => o.name === name);
async function until(what, test, ms = 10000) {
  const end = Date.now() + ms;
  for (;;) {
    const v = await test();
    if (v) return v;
    if (Date.now() > end) return null;
    await page.waitForTimeout(100);
  }
}
async function tapUi(name) {
  const r = await ask('web_ui_rect', name);
  if (!r) return false;
  await page.touchscreen.tap(r[0] + r[2] / 2, r[1] + r[3] / 2);
  return true;
}
// Distinct colours in a screenshot, counted by the browser's own PNG decoder.
async function colours(png) {
  return page.evaluate(async (b64) => {
    const img = new Image();
    img.src = 'data:image/png;base64,' + b64;
    await img.decode();
    const c = document.createElement('canvas');
    c.width = img.width; c.height = img.height;
    const g = c.getContext('2d');
    g.drawImage(img, 0, 0);
    const d = g.getImageData(0, 0, c.width, c.height).data;
    const seen = new Set();
    for (let i = 0; i < d.length; i += 4 * 97) seen.add((d[i] << 16) | (d[i + 1] << 8) | d[i + 2]);
    return seen.size;
  }, png.toString('base64'));
}
async function shot(name) {
  const png = await page.screenshot({ path: path.join(shots, name) });
  return png;
}

try {
  const t0 = Date.now();
  await page.goto(origin + '/');
  const first = await until('first frame', () => page.evaluate(() => window.Module && Module.times.firstFrame), 60000);
  check(!!first, 'the page loads and shows its first frame', `after ${Date.now() - t0} ms`);
  if (first) console.log(`     first frame ${first.toFixed(0)} ms after the page began`);
  await page.waitForTimeout(500);
  const menuColours = await colours(await shot('menu.png'));
  check(menuColours > 20, 'the menu draws', `${menuColours} colours`);
  let objects = await dump();
  check(!!named(objects, 'PlayButton'), 'the menu has its PLAY button');

  // The mode button flips the setting; a reload finds it kept in IndexedDB. Being the first
  // tap, it also lets the page's sound start.
  const audioState = () => page.evaluate(() => (Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none'));
  const soundBefore = await audioState();
  const modeBefore = named(objects, 'ModeButton').behaviours.find((b) => b.type === 'MenuButton').sprite;
  await tapUi('ModeButton');
  const soundAfter = await until('sound', async () => ((await audioState()) === 'running' ? 'running' : null), 3000);
  check(soundBefore !== 'running' && soundAfter === 'running', 'sound waits for the first tap and starts on it',
        `before ${soundBefore}, after ${soundAfter || await audioState()}`);
  const flipped = await until('mode flipped', async () => {
    const m = named(await dump(), 'ModeButton').behaviours.find((b) => b.type === 'MenuButton').sprite;
    return m !== modeBefore ? m : null;
  });
  check(flipped !== null, 'a tap on the mode button flips the mode');
  await page.waitForTimeout(500);  // the copy to IndexedDB runs between frames
  await page.reload();
  await until('first frame again', () => page.evaluate(() => window.Module && Module.times.firstFrame), 60000);
  const modeAfter = named(await dump(), 'ModeButton').behaviours.find((b) => b.type === 'MenuButton').sprite;
  check(modeAfter === flipped, 'the mode survives a reload', `before ${modeBefore}, set ${flipped}, after ${modeAfter}`);
  await tapUi('ModeButton');  // back as it was, for the screenshots
  await page.waitForTimeout(300);

  // PLAY opens the sandbox.
  check(await tapUi('PlayButton'), 'PLAY is on the screen');
  const sandbox = await until('sandbox', async () => named(await dump(), 'Zid1'));
  check(!!sandbox, 'a tap on PLAY opens the sandbox');
  await page.waitForTimeout(800);
  await shot('sandbox.png');

  // A slot press spawns a ragdoll.
  if (!(await ask('web_ui_rect', 'StickSlot'))) {
    await tapUi('InventoryButton');
    await page.waitForTimeout(600);
  }
  check(await tapUi('StickSlot'), 'the ragdoll\'s slot is on the screen');
  const torsoOf = (objs) => objs.find((o) => o.tag === 'telo1' && o.parent === 'Stick(Clone)');
  const torso = await until('ragdoll', async () => torsoOf(await dump()));
  check(!!torso, 'a slot press spawns a ragdoll');
  await page.waitForTimeout(1500);  // let it land
  await shot('ragdoll.png');

  // One finger on its torso, dragged up and to the side: the ragdoll follows.
  const start = torsoOf(await dump()).position;
  const at = await ask('web_world_to_page', start[0], start[1]);
  const to = [at[0] + 160, at[1] - 90];
  const cdp = await context.newCDPSession(page);
  const touch = (type, x, y) => cdp.send('Input.dispatchTouchEvent',
                                           { type, touchPoints: type === 'touchEnd' ? [] : [{ x, y, id: 1 }] });
  await touch('touchStart', at[0], at[1]);
  for (let i = 1; i <= 20; ++i) {
    await page.waitForTimeout(30);
    await touch('touchMove', at[0] + ((to[0] - at[0]) * i) / 20, at[1] + ((to[1] - at[1]) * i) / 20);
  }
  await page.waitForTimeout(400);
  const held = torsoOf(await dump()).position;
  await shot('drag.png');
  await touch('touchEnd', to[0], to[1]);
  const moved = Math.hypot(held[0] - start[0], held[1] - start[1]);
  check(moved > 1.5 && held[0] > start[0] && held[1] > start[1], 'a one-finger drag moves the ragdoll',
        `from ${start.slice(0, 2)} to ${held.slice(0, 2)}`);

  // Two fingers, as real touch events: the first holds the ragdoll while a second taps the
  // crate's slot (a spawn); then two fingers on the open sky spread
  // apart (a pinch: the view zooms in), and the page itself neither zooms, scrolls nor selects.
  const points = (...ps) => ps.map(([x, y, id]) => ({ x, y, id }));
  const fingers = (type, ...ps) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints: points(...ps) });
  const crates = (objs) => objs.filter((o) => o.name === 'crate(Clone)').length;
  const heldBy = (objs) => (named(objs, 'Main Camera').behaviours.find((b) => b.type === 'display') || {}).pressedInst;
  const before = crates(await dump());
  const grip = await ask('web_world_to_page', ...torsoOf(await dump()).position.slice(0, 2));
  const slot = await ask('web_ui_rect', 'crateSlot');
  await fingers('touchStart', [grip[0], grip[1], 1]);
  await page.waitForTimeout(200);
  const tapAt = [slot[0] + slot[2] / 2, slot[1] + slot[3] / 2];
  await fingers('touchStart', [grip[0], grip[1], 1], [tapAt[0], tapAt[1], 2]);
  await page.waitForTimeout(150);
  const heldMeanwhile = heldBy(await dump());
  // (Chrome's touch emulation lifts fingers only all at once, the first first.)
  await fingers('touchEnd');
  const spawned = await until('a crate', async () => crates(await dump()) > before, 3000);
  check(!!spawned && !!heldMeanwhile, 'a second finger taps a slot while the first holds the ragdoll',
        `crates ${before} then ${crates(await dump())}, held meanwhile ${heldMeanwhile}`);

  await page.waitForTimeout(300);
  const heightOf = async () => named(await dump(), 'Main Camera').behaviours.find((b) => b.type === 'display').camHeight;
  const wide = await heightOf();
  const sky = [457, 265];
  await fingers('touchStart', [sky[0] - 50, sky[1], 1], [sky[0] + 50, sky[1], 2]);
  for (let i = 1; i <= 15; ++i) {
    await page.waitForTimeout(30);
    const d = 50 + 4 * i;
    await fingers('touchMove', [sky[0] - d, sky[1], 1], [sky[0] + d, sky[1], 2]);
  }
  await page.waitForTimeout(300);
  const near = await heightOf();
  const pageState = await page.evaluate(() => ({
    scale: window.visualViewport ? window.visualViewport.scale : 1,
    scroll: window.scrollX + window.scrollY,
    selected: String(window.getSelection()),
  }));
  await shot('pinch.png');
  await fingers('touchEnd');
  check(near < wide * 0.7, 'a pinch with two real fingers zooms the view in', `height ${wide} then ${near}`);
  check(pageState.scale === 1 && pageState.scroll === 0 && pageState.selected === '',
        'no browser gesture takes the two fingers', JSON.stringify(pageState));

  // Keys: the browser keeps its own (F11, F5), the game takes Esc, which goes back to the menu
  // and, in the menu, does not end the game.
  const swallowed = (key) => page.evaluate((k) => {
    const e = new KeyboardEvent('keydown', { key: k, code: k, bubbles: true, cancelable: true });
    document.body.dispatchEvent(e);
    return e.defaultPrevented;
  }, key);
  check(!(await swallowed('F11')) && !(await swallowed('F5')), 'F11 and F5 stay the browser\'s');
  await page.keyboard.press('Escape');
  const menuAgain = await until('menu', async () => named(await dump(), 'PlayButton'));
  check(!!menuAgain, 'Esc in the sandbox goes back to the menu');
  await page.keyboard.press('Escape');
  const framesThen = (await ask('web_stats')).frames;
  await page.waitForTimeout(500);
  check((await ask('web_stats')).frames > framesThen + 5, 'Esc in the menu does not end the game');

  // Leaving the sandbox kept its scene in IndexedDB: after a reload the menu offers RESUME,
  // which brings the ragdoll back; a slot saved from the scenes screen and shared downloads.
  check(!!named(await dump(), 'ResumeButton'), 'leaving the sandbox offers RESUME in the menu');
  await page.waitForTimeout(500);  // the copy to IndexedDB runs between frames
  await page.reload();
  await until('first frame after leaving', () => page.evaluate(() => window.Module && Module.times.firstFrame), 60000);
  check(await until('resume offered', async () => named(await dump(), 'ResumeButton')) !== null,
        'RESUME is still offered after a reload');
  await tapUi('ResumeButton');
  check(!!(await until('resumed', async () => torsoOf(await dump()))), 'RESUME brings the left scene back');
  await page.waitForTimeout(300);
  await tapUi('Pause');
  await until('scenes button', () => ask('web_ui_rect', 'ScenesButton'));
  await tapUi('ScenesButton');
  await until('scenes screen', () => ask('web_ui_rect', 'SlotSave'));
  await tapUi('SlotSave');
  await page.waitForTimeout(300);
  await shot('scenes.png');
  const download = page.waitForEvent('download', { timeout: 5000 }).catch(() => null);
  await tapUi('SlotShare');
  const file = await download;
  check(!!file && file.suggestedFilename() === 'stick-sandbox-slot1.json', 'a shared slot downloads as a file',
        file ? file.suggestedFilename() : 'no download');
  await tapUi('ScenesClose');
  await tapUi('Pause');

  // The page's address is anyone's link: of ?args= only what a player may choose (the scene,
  // the seed) reaches the game, never deployment values, the ads, the data folder or a recording.
  const hostile = '--scene 1 --seed 7 --set promo.text1=http://127.0.0.1:9/p --ads demo --data-dir /tmp/x --record /persist/r.txt';
  await page.goto(origin + '/?args=' + encodeURIComponent(hostile));
  await until('first frame from a link', () => page.evaluate(() => window.Module && Module.times.firstFrame), 60000);
  objects = await dump();
  const promo = objects.flatMap((o) => o.behaviours || []).find((b) => b.type === 'loadPicture');
  check(!!named(objects, 'Zid1') && promo && promo.url2 === '', 'a link to the page chooses the scene and nothing else',
        `sandbox ${!!named(objects, 'Zid1')}, promotion address ${promo ? JSON.stringify(promo.url2) : 'none'}`);

  // The HTTP backend against this server, in its own page.
  const testPage = await context.newPage();
  const lines = [];
  testPage.on('console', (m) => lines.push(m.text()));
  testPage.on('pageerror', (e) => errors.push(e.message));
  await testPage.goto(origin + '/tests/tests.html');
  const done = await testPage.waitForFunction(() => window.webTestsDone, null, { timeout: 120000 })
    .then((h) => h.jsonValue()).catch(() => null);
  const summary = lines.filter((l) => /^\[  (PASSED|FAILED)  \]|^\[==========\] \d+ tests? from .* ran/.test(l));
  summary.forEach((l) => console.log('     ' + l));
  check(done && done.failed === 0, 'the browser\'s HTTP tests pass against the local server',
        done ? `${done.failed} failed` : 'they did not finish');
  if (!done || done.failed) lines.forEach((l) => console.log('     | ' + l));

  check(errors.length === 0, 'nothing logged as an error', errors.join(' | '));
} catch (e) {
  check(false, 'the smoke test ran to its end', e.stack || String(e));
} finally {
  await browser.close();
  server.kill();
}
console.log(`screenshots in ${shots}`);
console.log(`${passed} passed, ${failures.length} failed`);
process.exit(failures.length ? 1 : 0);
