// The browser build's smoke test, in Debian's headless Chromium acting as a phone (touch,
// landscape 915x412 CSS pixels, pixel ratio 2.625): the loading bar follows the download, the
// page loads and draws the menu, its manifest is valid and its icons load, the service worker
// keeps the build, a second visit downloads nothing, a tap on PLAY opens the sandbox, a slot
// press spawns a ragdoll, a one-finger drag moves it, a second finger taps a slot while the
// first holds it, a two-finger pinch zooms the view and no browser gesture takes the fingers,
// the menu's mode survives a reload, a hidden page and the upright phone's cover stop the
// world, the back gesture goes to the menu and from there leaves, a link's ?args= sets only
// what a player may choose, the browser's HTTP tests pass against the local server, the game
// starts and plays with the network cut, a new build replaces the old one's cache whole, and
// nothing is logged as an error on the way.
//
//   NODE_PATH=build/web-tools/node_modules node scripts/web/smoke.mjs SITE TESTS OBJECTS [--shots DIR]
//
// OBJECTS is where the game's three files were linked: the test makes a second build from
// them. --shots DIR keeps the screenshots (menu.png, sandbox.png, ...) there; they are looked at.
import { createRequire } from 'module';
import { spawn, execFileSync } from 'child_process';
import fs from 'fs';
import os from 'os';
import path from 'path';

const require = createRequire(import.meta.url);
const { chromium } = require('playwright-core');

const [site, tests, objectsDir, ...rest] = process.argv.slice(2);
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

// The local server serves the site through a link, so a new build can take its place.
const python = process.env.PYTHON || 'python3';
const work = fs.mkdtempSync(path.join(os.tmpdir(), 'web-smoke-site-'));
const served = path.join(work, 'site');
fs.symlinkSync(path.resolve(site), served);
let serverLog = [];
function startServer(port = 0) {
  const server = spawn(python, [path.join(here, 'serve.py'), served, '--port', String(port), '--tests', tests, '--log'],
                       { stdio: ['ignore', 'pipe', 'inherit'] });
  return new Promise((resolve, reject) => {
    let text = '';
    let started = false;
    server.stdout.on('data', (d) => {
      text += d;
      if (!started) {
        const m = /http:\/\/127\.0\.0\.1:(\d+)\//.exec(text);
        if (m) {
          started = true;
          text = text.slice(m.index + m[0].length);
          resolve({ server, origin: `http://127.0.0.1:${m[1]}`, port: Number(m[1]) });
        }
      }
      if (started) {
        const lines = text.split('\n');
        text = lines.pop();
        serverLog.push(...lines.filter(Boolean));
      }
    });
    server.on('exit', (code) => { if (!started) reject(new Error('the server stopped: ' + code)); });
  });
}
function stopServer(server) {
  return new Promise((resolve) => {
    if (server.exitCode !== null) return resolve();
    server.on('exit', () => resolve());
    server.kill();
  });
}

function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ['chromium', 'chromium-browser']) {
    try { return execFileSync('which', [name]).toString().trim(); } catch (e) { /* next */ }
  }
  throw new Error('no chromium on PATH (set CHROMIUM)');
}

let { server, origin, port } = await startServer();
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
const cdp = await context.newCDPSession(page);
await cdp.send('Network.enable');
const network = (conditions) => cdp.send('Network.emulateNetworkConditions',
  Object.assign({ offline: false, latency: 0, downloadThroughput: -1, uploadThroughput: -1 }, conditions));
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
// With the network cut, the browser itself reports each download that could not go out.
let offlineNow = false;
const failedOffline = [];
page.on('requestfailed', (r) => { if (offlineNow) failedOffline.push(new URL(r.url()).pathname); });
page.on('console', (m) => {
  if (m.type() === 'error' && !(offlineNow && /net::ERR_INTERNET_DISCONNECTED/.test(m.text()))) errors.push(m.text());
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
  // The first visit, on a quick network that still takes a moment: the bar follows the bytes.
  await network({ latency: 20, downloadThroughput: 8e6 / 8, uploadThroughput: 2e6 / 8 });
  const t0 = Date.now();
  await page.goto(origin + '/');
  const first = await until('first frame', () => page.evaluate(() => window.Module && Module.times.firstFrame), 60000);
  check(!!first, 'the page loads and shows its first frame', `after ${Date.now() - t0} ms`);
  if (first) console.log(`     first frame ${first.toFixed(0)} ms after the page began`);
  await network({});
  const bar = await page.evaluate(() => Module.times.bar.map((b) => b[1]));
  const rising = bar.every((v, i) => i === 0 || v > bar[i - 1]);
  check(bar.length >= 4 && rising && bar[0] < 50 && bar[bar.length - 1] === 100,
        'the loading bar advances with the download to the full bar', bar.join(' '));
  const downloads = serverLog.filter((l) => /^GET \/sandbox\.\S+ 200 /.test(l));
  check(downloads.length === 3, 'the game\'s three files are downloaded once each (the worker only asks if they changed)',
        serverLog.join(' | '));
  await page.waitForTimeout(500);
  const menuColours = await colours(await shot('menu.png'));
  check(menuColours > 20, 'the menu draws', `${menuColours} colours`);
  let objects = await dump();
  check(!!named(objects, 'PlayButton'), 'the menu has its PLAY button');

  // Installable: the manifest as the browser reads it, and every icon at its size.
  const app = await cdp.send('Page.getAppManifest');
  const manifest = app.data ? JSON.parse(app.data) : {};
  const icons = manifest.icons || [];
  check(app.errors.length === 0 && manifest.name && manifest.short_name && manifest.display === 'fullscreen' &&
        manifest.orientation === 'landscape' && manifest.start_url && manifest.theme_color &&
        ['192x192', '512x512'].every((size) => icons.some((i) => i.sizes === size && i.purpose !== 'maskable')) &&
        icons.some((i) => i.purpose === 'maskable'),
        'the manifest is valid: name, full screen, landscape, icons of 192 and 512 and a maskable one',
        JSON.stringify(app.errors) + ' ' + app.data);
  const sizes = await page.evaluate(async (list) => Promise.all(list.map(async (icon) => {
    const answer = await fetch(icon.src);
    const picture = await createImageBitmap(await answer.blob());
    return `${answer.headers.get('content-type')} ${picture.width}x${picture.height}`;
  })), icons);
  check(icons.length > 0 && icons.every((icon, i) => sizes[i] === `image/png ${icon.sizes}`), 'every icon loads at its size',
        sizes.join(', '));

  // The worker keeps this build, all of it, in one cache.
  const cached = async () => page.evaluate(async () => {
    const out = {};
    for (const name of await caches.keys()) {
      out[name] = (await (await caches.open(name)).keys()).map((r) => new URL(r.url).pathname).sort();
    }
    return out;
  });
  const siteFiles = (dir) => ['/'].concat(fs.readdirSync(dir).filter((f) => !/\.(gz|br)$/.test(f) && f !== 'index.html' &&
                                                                     f !== 'sw.js').map((f) => '/' + f)).sort();
  const buildId = await page.evaluate(() => Module.build);
  const kept = await until('worker', async () => {
    const c = await cached();
    return Object.keys(c).length === 1 && c['stick-sandbox-' + buildId] && c['stick-sandbox-' + buildId].length === siteFiles(site).length ? c : null;
  }, 20000);
  check(!!kept && JSON.stringify(kept['stick-sandbox-' + buildId]) === JSON.stringify(siteFiles(site)),
        'the service worker keeps every file of the build in the build\'s own cache', JSON.stringify(kept || await cached()));

  // The mode button flips the setting; a reload finds it kept in IndexedDB. Being the first
  // tap, it also lets the page's sound start. The reload downloads nothing: the worker has it all.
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
  serverLog = [];
  await page.reload();
  await until('first frame again', () => page.evaluate(() => window.Module && Module.times.firstFrame), 60000);
  const modeAfter = named(await dump(), 'ModeButton').behaviours.find((b) => b.type === 'MenuButton').sprite;
  check(modeAfter === flipped, 'the mode survives a reload', `before ${modeBefore}, set ${flipped}, after ${modeAfter}`);
  await page.waitForTimeout(300);
  const asked = serverLog.filter((l) => !/^GET \/sw\.js /.test(l));
  check(asked.length === 0, 'a second visit downloads nothing (only the worker asks whether it is still current)',
        serverLog.join(' | '));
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

  // The page put away (the phone locked, another app): the world stops with the sound, and on
  // the way back goes on where it stopped. Headless Chromium never hides a page, so the test
  // tells the page as a browser does: the visibility and its change event. The ragdoll was
  // just let go and is falling.
  const rawDump = () => page.evaluate(() => Module.ccall('web_dump', 'string', [], []));
  await page.evaluate(() => {
    window.setVisibility = (hidden) => {
      Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (hidden ? 'hidden' : 'visible') });
      Object.defineProperty(document, 'hidden', { configurable: true, get: () => hidden });
      document.dispatchEvent(new Event('visibilitychange'));
    };
  });
  await page.evaluate(() => setVisibility(true));
  const hiddenDump = await rawDump();
  const hiddenClock = await ask('web_clock');
  await page.waitForTimeout(1000);
  const laterDump = await rawDump();
  const laterClock = await ask('web_clock');
  const hiddenSound = await audioState();
  check(hiddenClock.paused && hiddenDump === laterDump && laterClock.time === hiddenClock.time &&
        laterClock.frames === hiddenClock.frames, 'a hidden page stops the world: a dump a second later is the same',
        `${JSON.stringify(hiddenClock)} then ${JSON.stringify(laterClock)}`);
  check(hiddenSound === 'suspended', 'a hidden page stops its sound', hiddenSound);
  const keptScene = await page.evaluate(() => {
    try { return FS.readFile('/persist/scenes/auto.json', { encoding: 'utf8' }); } catch (e) { return ''; }
  });
  check(/Stick/.test(keptScene), 'a hidden page keeps the sandbox in the automatic slot', keptScene.slice(0, 120));
  // Back: the clock after each of the next three frames, and the time since the page came
  // back. The first frame carries no more than that time (plus a frame's rounding), not the
  // second spent away (nor the longest a frame may count as, 0.1 s).
  const after = await page.evaluate(() => new Promise((resolve) => {
    const times = [];
    const back = performance.now();
    setVisibility(false);
    const next = () => requestAnimationFrame(() => {
      times.push([JSON.parse(Module.ccall('web_clock', 'string', [], [])).time, (performance.now() - back) / 1000]);
      if (times.length < 3) next(); else resolve(times);
    });
    next();
  }));
  const firstStep = after[0][0] - laterClock.time;
  check(firstStep <= after[0][1] + 0.01 && after[2][0] > after[0][0], 'back on the page, the world goes on where it stopped',
        `stopped at ${laterClock.time}, then ${after.map((a) => a[0]).join(', ')}, ${after[0][1].toFixed(3)} s after coming back`);
  check(await until('sound back', async () => ((await audioState()) === 'running' ? 'running' : null), 3000) === 'running',
        'back on the page, the sound plays again');

  // The phone turned upright: the cover asks for it sideways and the world stands still
  // behind it; turned back, the world and the buttons are where they were.
  const zoomBefore = await ask('web_ui_rect', 'ZoomIn');
  const cameraOf = (objs) => objs.find((o) => o.behaviours && o.behaviours.some((b) => b.type === 'display'));
  await page.setViewportSize({ width: 412, height: 915 });
  await page.waitForTimeout(300);
  const uprightClock = await ask('web_clock');
  const coverShown = await page.evaluate(() => getComputedStyle(document.getElementById('turn')).display !== 'none');
  await shot('upright.png');
  await page.waitForTimeout(700);
  const uprightLater = await ask('web_clock');
  const uprightCamera = cameraOf(await dump());
  check(coverShown && uprightClock.paused && uprightLater.time === uprightClock.time,
        'held upright, the cover shows and the world stands still behind it', `${coverShown} ${JSON.stringify(uprightLater)}`);
  await page.setViewportSize({ width: 915, height: 412 });
  await page.waitForTimeout(500);
  const zoomAfter = await ask('web_ui_rect', 'ZoomIn');
  const turnedCamera = cameraOf(await dump());
  const runsAgain = (await ask('web_clock')).time > uprightLater.time;
  check(runsAgain && JSON.stringify(zoomAfter) === JSON.stringify(zoomBefore) &&
        JSON.stringify(turnedCamera.position) === JSON.stringify(uprightCamera.position),
        'turned back sideways, the world runs on with the view and the buttons where they were',
        `${runsAgain} ${zoomBefore} / ${zoomAfter}, camera ${uprightCamera.position} / ${turnedCamera.position}`);

  // A 4:3 tablet: the view takes the whole page (taller than a phone's, as wide in the world
  // as 16:9), with the toolbar and the bin on it.
  await page.setViewportSize({ width: 1024, height: 768 });
  const tablet = await until('the tablet\'s view', async () => {
    const sc = await ask('web_screen');
    return sc && sc.size[1] > 900 && Math.abs(sc.view[3] - 768) < 1 ? sc : null;
  }, 5000);
  const tabletZoom = await ask('web_ui_rect', 'ZoomIn');
  const tabletBin = await ask('web_ui_rect', 'bin');
  await shot('tablet.png');
  check(!!tablet && JSON.stringify(tablet.size) === '[1280,960]' &&
        JSON.stringify(tablet.view.map(Math.round)) === '[0,0,1024,768]' && tabletZoom[1] >= 0 &&
        tabletBin[1] > tabletZoom[1] && tabletBin[1] + tabletBin[3] <= 768,
        'a 4:3 tablet is filled edge to edge, the toolbar and the bin on it',
        `${JSON.stringify(tablet)}, toolbar ${tabletZoom}, bin ${tabletBin}`);
  await page.setViewportSize({ width: 915, height: 412 });
  await page.waitForTimeout(300);

  // The search field takes the phone's keyboard: a tap on it lands on the page's own text box
  // (which brings up the keyboard), what is typed there filters the panel, Enter leaves it.
  const finder = (objs) => (named(objs, 'Canvas').behaviours.find((b) => b.type === 'thingFinder') || {});
  const tappedSearch = await tapUi('SearchField');
  const boxFocused = await until('search box focused', () => page.evaluate(() => document.activeElement &&
                                                                            document.activeElement.id === 'search'), 3000);
  check(tappedSearch && !!boxFocused, 'a tap on the search field focuses a real text box (the phone\'s keyboard)');
  await page.keyboard.type('RIFLE');
  const found = await until('search', async () => { const f = finder(await dump()); return f.query === 'RIFLE' && f.shown === 3 ? f : null; }, 5000);
  check(!!found, 'typing there filters the panel to the three rifles', JSON.stringify(finder(await dump())));
  await page.keyboard.press('Backspace');
  await page.keyboard.press('Enter');
  const left = await until('search left', async () => finder(await dump()).query === 'RIFL' &&
                           (await page.evaluate(() => document.activeElement && document.activeElement.id)) !== 'search', 3000);
  check(!!left, 'Backspace takes a letter back and Enter leaves the field with its text', JSON.stringify(finder(await dump())));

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
  // Frames go on (on a loaded machine they may come slowly).
  const framesOn = await until('frames after Esc', async () => (await ask('web_stats')).frames > framesThen + 5, 5000);
  check(!!framesOn, 'Esc in the menu does not end the game',
        `${framesThen} frames, then ${(await ask('web_stats')).frames}; ${JSON.stringify(await ask('web_clock'))}`);

  // The settings sheet works by touch: the gear opens it, a tap on the hand's button turns it
  // left and back, Esc closes the sheet and leaves the game in the menu.
  const sheet = async () => (named(await dump(), 'Settings').behaviours.find((b) => b.type === 'settingsSheet') || {});
  await tapUi('SettingsButton');
  const opened = await until('sheet open', async () => ((await sheet()).open ? sheet() : null), 3000);
  await tapUi('HandButton');
  const leftNow = await until('left hand', async () => ((await sheet()).leftHanded ? true : null), 3000);
  await tapUi('HandButton');
  const rightAgain = await until('right hand', async () => ((await sheet()).leftHanded === false ? true : null), 3000);
  await page.keyboard.press('Escape');
  const closed = await until('sheet closed', async () => ((await sheet()).open === false ? true : null), 3000);
  check(!!opened && !!leftNow && !!rightAgain && !!closed && !!named(await dump(), 'PlayButton'),
        'the settings sheet opens from the gear, its buttons work by touch and Esc closes it', JSON.stringify(await sheet()));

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

  // The back gesture: from the sandbox to the menu, on the page; from the menu off the page.
  if (named(await dump(), 'PlayButton')) await tapUi('PlayButton');
  await until('sandbox again', async () => named(await dump(), 'Zid1'));
  await page.waitForTimeout(300);
  await page.evaluate(() => history.back());
  const backToMenu = await until('menu by back', async () => named(await dump(), 'PlayButton'));
  check(!!backToMenu && page.url() === origin + '/', 'the back gesture in the sandbox goes to the menu', page.url());
  await page.waitForTimeout(300);
  // With the settings sheet open, the back gesture closes it and stays on the page.
  const sheetOpen = async () => ((named(await dump(), 'Settings').behaviours.find((b) => b.type === 'settingsSheet') || {}).open);
  await tapUi('SettingsButton');
  const sheetUp = await until('sheet open for back', async () => ((await sheetOpen()) ? true : null), 3000);
  await page.waitForTimeout(300);
  await page.evaluate(() => history.back());
  const sheetGone = await until('sheet closed by back', async () => ((await sheetOpen()) === false ? true : null), 3000);
  check(!!sheetUp && !!sheetGone && page.url() === origin + '/' && !!named(await dump(), 'PlayButton'),
        'the back gesture with the settings sheet open closes it and stays in the menu', page.url());
  await page.waitForTimeout(300);
  await page.goBack({ waitUntil: 'commit' }).catch(() => null);
  check(!page.url().startsWith(origin), 'the back gesture in the menu leaves the page', page.url());
  await page.goto(origin + '/');
  await until('first frame after coming back', () => page.evaluate(() => window.Module && Module.times.firstFrame), 60000);

  // The page's address is anyone's link: of ?args= only what a player may choose (the scene,
  // the seed) reaches the game, never deployment values, the ads, the data folder or a recording.
  const hostile = '--scene 1 --seed 7 --set promo.text1=http://127.0.0.1:9/p --ads demo --data-dir /tmp/x --record /persist/r.txt';
  await page.goto(origin + '/?args=' + encodeURIComponent(hostile));
  await until('first frame from a link', () => page.evaluate(() => window.Module && Module.times.firstFrame), 60000);
  objects = await dump();
  const promo = objects.flatMap((o) => o.behaviours || []).find((b) => b.type === 'loadPicture');
  check(!!named(objects, 'Zid1') && promo && promo.url2 === '', 'a link to the page chooses the scene and nothing else',
        `sandbox ${!!named(objects, 'Zid1')}, promotion address ${promo ? JSON.stringify(promo.url2) : 'none'}`);
  await page.goto(origin + '/');  // the plain address again: reloads start in the menu
  await until('first frame at the plain address', () => page.evaluate(() => window.Module && Module.times.firstFrame), 60000);

  // The phone's notch on the left, its rounded corners below: the page reads the insets and
  // keeps its full-screen button inside them. With a promotion (the address in the page's
  // deployment file), the button moves off the card: the card and its taps stay clear.
  await cdp.send('Emulation.setSafeAreaInsetsOverride', { insets: { top: 0, left: 48, bottom: 21, right: 32 } });
  await page.evaluate((url) => {
    FS.writeFile('/persist/deployment.txt', 'promo.text1=' + url + '\n');
    Module.persist();
  }, origin + '/http/promo');
  await page.waitForTimeout(500);
  await page.reload();
  await until('first frame with the promotion', () => page.evaluate(() => window.Module && Module.times.firstFrame), 60000);
  const buttonRect = () => page.evaluate(() => {
    const r = document.getElementById('fullscreen').getBoundingClientRect();
    return [r.x, r.y, r.width, r.height];
  });
  const menuButton = await buttonRect();
  const screen = await ask('web_screen');
  check(JSON.stringify(screen.safe) === JSON.stringify([48, 0, 32, 21]), 'the page hands the safe area\'s insets to the game',
        JSON.stringify(screen));
  check(menuButton[0] + menuButton[2] <= 915 - 32, 'the full-screen button keeps inside the safe area', menuButton.join(', '));
  await tapUi('PlayButton');
  const card = await until('promotion card', async () => {
    const c = await page.evaluate(() => Module.card || null);
    return c;
  }, 15000);
  await page.waitForTimeout(300);
  const cardRect = await ask('web_ui_rect', 'promo');
  const fullRect = await buttonRect();
  const overlaps = (a, b) => a[0] < b[0] + b[2] && b[0] < a[0] + a[2] && a[1] < b[1] + b[3] && b[1] < a[1] + a[3];
  const onCard = await page.evaluate((r) => document.elementFromPoint(r[0] + r[2] / 2, r[1] + r[3] / 2).id, cardRect);
  check(!!card && !overlaps(cardRect, fullRect) && onCard === 'canvas' && fullRect[0] + fullRect[2] <= 915 - 32,
        'the full-screen button moves off the promotion card and leaves its taps to it',
        `card ${cardRect}, button ${fullRect}, a tap on the card reaches ${onCard}`);
  const zoomRect = await ask('web_ui_rect', 'ZoomIn');
  check(zoomRect[0] >= 48 && cardRect[0] + cardRect[2] <= 915 - 32 + 0.5,
        'the toolbar and the card keep inside the safe area', `toolbar ${zoomRect}, card ${cardRect}`);
  await shot('promotion.png');
  await page.keyboard.press('Escape');
  await until('menu after the promotion', async () => named(await dump(), 'PlayButton'));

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
  await testPage.close();

  // Offline: the network cut and the server gone, the game still starts, and plays.
  await stopServer(server);
  offlineNow = true;
  await network({ offline: true });
  await page.reload();
  const offline = await until('first frame offline', () => page.evaluate(() => window.Module && Module.times.firstFrame), 30000);
  check(!!offline && !!named(await dump(), 'PlayButton'), 'with the network cut, a reload reaches the menu',
        offline ? 'no PLAY button' : await page.evaluate(() => document.getElementById('status').textContent));
  await tapUi('PlayButton');
  await until('sandbox offline', async () => named(await dump(), 'Zid1'));
  if (!(await ask('web_ui_rect', 'StickSlot'))) {
    await tapUi('InventoryButton');
    await page.waitForTimeout(600);
  }
  await tapUi('StickSlot');
  check(!!(await until('ragdoll offline', async () => torsoOf(await dump()))), 'and a slot press spawns a ragdoll there');
  await page.waitForTimeout(1500);
  await shot('offline.png');
  check(!(await page.evaluate(() => Module.card)) && failedOffline.every((p) => p === '/http/promo'),
        'offline, the promotion card stays hidden: only its download failed', failedOffline.join(' '));
  offlineNow = false;

  // A new build (the same game, its script one comment longer) on the host: the worker that
  // comes with it fills its own cache and the old cache goes, whole.
  const objects2 = path.join(work, 'objects2');
  fs.mkdirSync(objects2);
  for (const f of ['sandbox.js', 'sandbox.wasm', 'sandbox.data']) fs.copyFileSync(path.join(objectsDir, f), path.join(objects2, f));
  fs.appendFileSync(path.join(objects2, 'sandbox.js'), '\n// another build\n');
  const site2 = path.join(work, 'site2');
  const made = execFileSync(python, [path.join(here, 'site.py'), objects2, site2]).toString();
  const newId = /build (\w+)/.exec(made)[1];
  fs.symlinkSync(site2, served + '.new');
  fs.renameSync(served + '.new', served);
  ({ server, origin } = await startServer(port));
  await network({});
  await page.reload();  // the old build starts; the browser finds the new worker
  const replaced = await until('new cache', async () => {
    const c = await cached();
    return Object.keys(c).length === 1 && c['stick-sandbox-' + newId] && c['stick-sandbox-' + newId].length === siteFiles(site2).length ? c : null;
  }, 30000);
  check(!!replaced && JSON.stringify(replaced['stick-sandbox-' + newId]) === JSON.stringify(siteFiles(site2)),
        'a new build replaces the cache: only the new build\'s files, all of them', JSON.stringify(replaced || await cached()));
  await page.reload();
  await until('first frame of the new build', () => page.evaluate(() => window.Module && Module.times.firstFrame), 60000);
  check(await page.evaluate(() => Module.build) === newId, 'the next start runs the new build', newId);

  check(errors.length === 0, 'nothing logged as an error', errors.join(' | '));
} catch (e) {
  check(false, 'the smoke test ran to its end', e.stack || String(e));
} finally {
  await browser.close();
  await stopServer(server);
  fs.rmSync(work, { recursive: true, force: true });
}
console.log(`screenshots in ${shots}`);
console.log(`${passed} passed, ${failures.length} failed`);
process.exit(failures.length ? 1 : 0);
