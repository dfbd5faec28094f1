// Measures the main thread's long tasks as a phone would meet them: Chromium as a 390 x 844 phone at
// pixel ratio 3 with touch, the processor slowed 4 times. After the first frame it walks the menu into
// every game and home again, opens the settings, plays a paint maze swipe and waits in the falling
// ball; it prints every task over 50 ms with what the app was doing, the longest, and the total
// blocking time (the sum of each task's time beyond 50 ms).
//   node tests/web/long_tasks.mjs BUILD-WEB-FOLDER [--slowdown=N] [--profile=FILE.cpuprofile] [--gpu]
// --gpu puts the page together on the (software) GPU, as a phone does, instead of reading every frame
// of the canvas back into software compositing: that read-back costs this machine ~10 ms a frame at
// pixel ratio 2 (more at 4x), which a phone with a GPU never pays.
import { chromium } from 'playwright-core';
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import { sleep, waitFor } from './phone_page.mjs';

const site = path.resolve(process.argv[2] || 'build-web/site');
const option = (name, fallback) => {
  const arg = process.argv.find((a) => a.startsWith(`--${name}=`));
  return arg ? arg.slice(name.length + 3) : fallback;
};
const slowdown = Number(option('slowdown', '4'));
const profileFile = option('profile', '');
const gpu = process.argv.includes('--gpu');

const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm' };
const server = http.createServer((req, res) => {
  const file = path.join(site, decodeURIComponent(new URL(req.url, 'http://x').pathname));
  if (!file.startsWith(site) || !fs.existsSync(file) || !fs.statSync(file).isFile()) return res.writeHead(404).end();
  res.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream' });
  fs.createReadStream(file).pipe(res);
});
await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
const url = `http://127.0.0.1:${server.address().port}/pastime.html`;

const browser = await chromium.launch({
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
  args: ['--no-sandbox', '--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run',
         ...(gpu ? ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist'] : [])],
});
const context = await browser.newContext({ viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true });
const page = await context.newPage();
const cdp = await context.newCDPSession(page);
// The app's own notes on its pixel ratio, to tell its changes from the tasks around them.
const notes = [];
page.on('console', async (m) => { if (/pixel ratio/.test(m.text())) notes.push({ text: m.text(), at: Date.now() }); });
const probe = (name) => page.evaluate((n) => JSON.parse(Module.ccall('pastime_probe', 'string', ['string'], [n])), name);
async function tap(name) {
  const { x, y } = await waitFor(`an active ${name}`, async () => { const q = await probe(name); return q.found && q; }, 30000);
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x, y }] });
  await sleep(80);
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await sleep(150);
}
async function swipe(from, to) {
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [from] });
  for (let i = 1; i <= 6; i++) {
    await sleep(25);
    const t = i / 6;
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: [{ x: from.x + (to.x - from.x) * t, y: from.y + (to.y - from.y) * t }] });
  }
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
}
// What the app was doing, stamped with the page clock, so each long task can be named.
const steps = [];
const mark = async (label) => steps.push({ label, at: await page.evaluate(() => performance.now()) });

await page.addInitScript(() => {
  window.pastimeLongTasks = [];
  new PerformanceObserver((list) => {
    for (const e of list.getEntries()) window.pastimeLongTasks.push({ start: e.startTime, duration: e.duration });
  }).observe({ type: 'longtask', buffered: true });
});
await cdp.send('Emulation.setCPUThrottlingRate', { rate: slowdown });
if (profileFile) {
  await cdp.send('Profiler.enable');
  await cdp.send('Profiler.setSamplingInterval', { interval: 200 });
  await cdp.send('Profiler.start');
}
await page.goto(url);
const firstFrame = await waitFor('the first frame', () => page.evaluate(() => window.Module && Module.pastimeFirstFrameMs), 120000);
await mark('menu: loading bar');
await waitFor('the game menu', async () => (await probe('PanelAllGame')).found && !(await probe('PanelLoadingBar')).found, 120000);
await mark('menu');
await sleep(1500);
const games = await page.evaluate(() => JSON.parse(Module.ccall('pastime_games', 'string', [], [])));
for (const game of games) {
  await mark(`open ${game.scene}`);
  await tap(`allGameButtons${game.number - 1}`);
  await waitFor(`scene ${game.scene}`, async () => (await probe('')).scene === game.scene, 30000);
  await mark(`in ${game.scene}`);
  await sleep(2500);
  if (game.scene === 'PaintMaze') {
    await mark('paint maze swipe');
    await swipe({ x: 195, y: 500 }, { x: 360, y: 500 });
    await sleep(2000);
  }
  await mark(`home from ${game.scene}`);
  await tap('btnHome');
  await waitFor('the menu', async () => (await probe('')).scene === 'Menu' && (await probe('PanelAllGame')).found, 30000);
  await mark('menu');
  await sleep(1500);
}
await mark('settings panel');
await tap('btnSetting');
await sleep(1500);
await mark('end');

const tasks = await page.evaluate(() => window.pastimeLongTasks);
if (profileFile) {
  const { profile } = await cdp.send('Profiler.stop');
  fs.writeFileSync(profileFile, JSON.stringify(profile));
}
await browser.close();
server.close();

const after = tasks.filter((t) => t.start >= firstFrame);
const stepAt = (t) => [...steps].reverse().find((s) => s.at <= t)?.label || 'before the first step';
for (const t of after) console.log(`  ${t.duration.toFixed(0).padStart(5)} ms at ${(t.start / 1000).toFixed(2)} s: ${stepAt(t.start)}`);
for (const n of notes) console.log(`  app: ${n.text}`);
const longest = after.reduce((m, t) => Math.max(m, t.duration), 0);
const blocking = after.reduce((s, t) => s + Math.max(0, t.duration - 50), 0);
console.log(`first frame ${firstFrame.toFixed(0)} ms; after it: ${after.length} tasks over 50 ms, longest ${longest.toFixed(0)} ms, ` +
            `total blocking time ${blocking.toFixed(0)} ms (CPU slowdown ${slowdown}x, 390x844 at pixel ratio 3${gpu ? ', composited on the GPU' : ''})`);
