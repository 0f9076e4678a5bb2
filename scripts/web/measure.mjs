// Measures the browser build in Debian's headless Chromium acting as a phone: the time from
// navigation to the first frame, and the frame times with 50 ragdolls in the sandbox. Numbers
// for docs/web.md; nothing here passes or fails.
//
//   NODE_PATH=build/web-tools/node_modules node scripts/web/measure.mjs SITE [options]
//     --dpr R          device pixel ratio (default 2.625, a 20:9 phone's)
//     --size WxH       CSS pixels (default 915x412)
//     --throttle K,L   the network at K kbit/s with L ms of latency (default: none)
//     --frames N       frames to time with the ragdolls (default 600)
//     --shot FILE      a screenshot of the sandbox with the ragdolls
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
const frames = Number(opt('frames', '600'));
const shotFile = opt('shot', '');
const here = path.dirname(new URL(import.meta.url).pathname);

const server = spawn('python3', [path.join(here, 'serve.py'), site, '--port', '0'], { stdio: ['ignore', 'pipe', 'inherit'] });
const origin = await new Promise((resolve) => {
  let text = '';
  server.stdout.on('data', (d) => {
    text += d;
    const m = /http:\/\/127\.0\.0\.1:(\d+)\//.exec(text);
    if (m) resolve(`http://127.0.0.1:${m[1]}`);
  });
});
const browser = await chromium.launch({
  executablePath: process.env.CHROMIUM || execFileSync('which', ['chromium']).toString().trim(),
  args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-background-networking',
         '--disable-component-update', '--disable-sync', '--no-first-run', '--disable-quic'],
});
const context = await browser.newContext({ viewport: { width: w, height: h }, deviceScaleFactor: dpr, isMobile: true, hasTouch: true });
const page = await context.newPage();
page.on('pageerror', (e) => console.log('page error:', e.message));
if (throttle) {
  const [kbps, latency] = throttle.split(',').map(Number);
  const cdp = await context.newCDPSession(page);
  await cdp.send('Network.enable');
  await cdp.send('Network.emulateNetworkConditions', {
    offline: false, latency, downloadThroughput: (kbps * 1000) / 8, uploadThroughput: (kbps * 1000) / 32,
  });
}
const ask = (fn, ...args) => page.evaluate(([f, a]) => {
  const types = a.map((v) => (typeof v === 'number' ? 'number' : 'string'));
  return JSON.parse(Module.ccall(f, 'string', types, a));
}, [fn, args]);

await page.goto(origin + '/');
await page.waitForFunction(() => window.Module && Module.times.firstFrame, null, { timeout: 300000, polling: 20 });
const firstFrame = await page.evaluate(() => Module.times.firstFrame);
const out = { size: `${w}x${h}`, dpr, throttle: throttle || 'none', firstFrameMs: Math.round(firstFrame) };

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
server.kill();
