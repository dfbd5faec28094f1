// Measures the page as a phone would meet it: Chromium as a 390 x 844 phone at pixel ratio 3 with
// touch, the processor slowed 4 times, the site served by scripts/web-serve (brotli on the wire, as a
// host sends it). It prints the bytes on the wire before the first frame, the first frame, the moment
// the menu takes a tap, and then plays a session through every game: four in a row on its hardest
// level through several of the computer's moves, tic-tac-toe, a guess in the code puzzle, the paint
// maze through its first level, the falling ball steered by touch for 30 s, home after each. For that
// session it prints every main-thread task over 50 ms with what the app was doing, the longest, the
// total blocking time (the sum of each task's time beyond 50 ms), and the falling ball's frame times
// with the app's own part of them.
//   node tests/web/long_tasks.mjs SITE-FOLDER [--slowdown=N] [--profile=FILE.cpuprofile] [--gpu]
// --gpu puts the page together on the (software) GPU, as a phone does, instead of reading every frame
// of the canvas back into software compositing: that read-back costs this machine ~10 ms a frame at
// pixel ratio 2 (more at 4x), which a phone with a GPU never pays.
import { chromium } from 'playwright-core';
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import url_ from 'node:url';
import { sleep, waitFor } from './phone_page.mjs';

const root = path.resolve(path.dirname(url_.fileURLToPath(import.meta.url)), '..', '..');
const site = path.resolve(process.argv[2] || 'build-web/site');
const option = (name, fallback) => {
  const arg = process.argv.find((a) => a.startsWith(`--${name}=`));
  return arg ? arg.slice(name.length + 3) : fallback;
};
const slowdown = Number(option('slowdown', '4'));
const profileFile = option('profile', '');
const gpu = process.argv.includes('--gpu');

const server = spawn('python3', [path.join(root, 'scripts', 'web-serve'), site, '0'], { stdio: ['ignore', 'pipe', 'inherit'] });
const origin = await new Promise((resolve, reject) => {
  server.stdout.once('data', (d) => resolve(/http:\/\/127\.0\.0\.1:\d+/.exec(String(d))[0]));
  server.once('exit', (code) => reject(new Error(`scripts/web-serve ended with ${code}`)));
});
const url = `${origin}/pastime.html`;
process.on('exit', () => server.kill());  // also when a step fails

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
page.on('console', (m) => { if (/pixel ratio/.test(m.text())) notes.push({ text: m.text(), during: steps.at(-1)?.label || 'loading' }); });
const probe = (name) => page.evaluate((n) => JSON.parse(Module.ccall('pastime_probe', 'string', ['string'], [n])), name);
const touch = (type, touchPoints) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints });
async function holdAt(x, y, ms) {
  await touch('touchStart', [{ x, y }]);
  await sleep(ms);
  await touch('touchEnd', []);
}
async function tap(name) {
  const { x, y } = await waitFor(`an active ${name}`, async () => { const q = await probe(name); return q.found && q; }, 30000);
  await holdAt(x, y, 80);
  await sleep(150);
}
async function swipe(from, to) {
  await touch('touchStart', [from]);
  for (let i = 1; i <= 6; i++) {
    await sleep(25);
    const t = i / 6;
    await touch('touchMove', [{ x: from.x + (to.x - from.x) * t, y: from.y + (to.y - from.y) * t }]);
  }
  await touch('touchEnd', []);
}
const waitText = (name, pattern, timeoutMs) =>
  waitFor(`${name} to read ${pattern}`, async () => { const q = await probe(name); return q.found && pattern.test(q.text || '') && q.text; }, timeoutMs);
// An interstitial may come at a scene change or the end of a level: its cross, once it shows.
async function dismissAd() {
  await sleep(600);
  if (!(await probe('adPanel')).found) return;
  await waitFor('the advertisement to close', async () => {
    const cross = await probe('btnCloseAd');
    if (cross.found) await holdAt(cross.x, cross.y, 80);
    return !(await probe('adPanel')).found;
  }, 20000);
}
// What the app was doing, stamped with the page clock, so each long task can be named.
const steps = [];
const mark = async (label) => {
  steps.push({ label, at: await page.evaluate(() => performance.now()) });
  if (process.env.PASTIME_VERBOSE) console.error(`  step: ${label}`);
};

await page.addInitScript(() => {
  window.pastimeLongTasks = [];
  new PerformanceObserver((list) => {
    for (const e of list.getEntries()) window.pastimeLongTasks.push({ start: e.startTime, duration: e.duration });
  }).observe({ type: 'longtask', buffered: true });
  // Frame intervals while window.pastimeFrameTimes is an array.
  const tick = (t) => {
    const times = window.pastimeFrameTimes;
    if (times) times.push(t);
    requestAnimationFrame(tick);
  };
  requestAnimationFrame(tick);
});
await cdp.send('Emulation.setCPUThrottlingRate', { rate: slowdown });
if (profileFile) {
  await cdp.send('Profiler.enable');
  await cdp.send('Profiler.setSamplingInterval', { interval: 200 });
  await cdp.send('Profiler.start');
}
await page.goto(url);
const firstFrame = await waitFor('the first frame', () => page.evaluate(() => window.Module && Module.pastimeFirstFrameMs), 120000);
// Everything on the wire before the first frame: the page and each file whose answer ended by then.
const bytesBefore = await page.evaluate((first) => {
  const entries = [...performance.getEntriesByType('navigation'), ...performance.getEntriesByType('resource')];
  return entries.filter((e) => e.responseEnd <= first).reduce((sum, e) => sum + e.transferSize, 0);
}, firstFrame);
await mark('menu: loading bar');
await waitFor('the game menu', async () => (await probe('PanelAllGame')).found && !(await probe('PanelLoadingBar')).found, 120000);
const menuTakesTap = await page.evaluate(() => performance.now());
await mark('menu');
await sleep(1500);

let ballFrames = [];
let ballWork = { frames: 0, meanMs: 0, maxMs: 0 };  // the app's own part of each frame, from its counters
const games = await page.evaluate(() => JSON.parse(Module.ccall('pastime_games', 'string', [], [])));
for (const game of games) {
  await mark(`open ${game.scene}`);
  await tap(`allGameButtons${game.number - 1}`);
  await waitFor(`scene ${game.scene}`, async () => (await probe('')).scene === game.scene, 30000);
  await dismissAd();
  await mark(`in ${game.scene}`);
  await sleep(1500);
  if (game.scene === 'FourInARow') {
    await tap('btnPlay');  // the hardest level
    await waitText('txtWhoseTurn', /^Your turn/, 10000);
    for (const column of [3, 3, 2, 4, 3]) {
      await mark(`four in a row: the computer answers column ${column}`);
      await tap(`Buttons${column}`);
      const turn = await waitFor('the computer to move', async () => {
        const q = await probe('txtWhoseTurn');
        const over = (await probe('txtWinner')).found;
        return (over || (q.found && /^Your turn/.test(q.text))) && (over ? 'over' : 'play');
      }, 20000);
      if (turn === 'over') break;
      await sleep(300);
    }
  } else if (game.scene === 'TicTakToe') {
    await tap('btnPlay');
    for (const cell of [4, 0, 8, 2, 6]) {
      const free = await probe(`Cells${cell}`);
      if (!free.found || (await probe('txtWinner')).found) break;
      await mark(`tic-tac-toe: cell ${cell}`);
      await tap(`Cells${cell}`);
      await sleep(1200);
    }
  } else if (game.scene === 'UnlockPuzzle') {
    await mark('code puzzle: a guess');
    for (const wheel of [0, 1, 2, 3]) {
      for (let turn = 0; turn <= wheel; turn++) await tap(`btnUpper${wheel}`);
    }
    await tap('btnSubmit');
    await sleep(1500);
  } else if (game.scene === 'PaintMaze') {
    // Level 1 in its best five rolls: right, up, left, down, right.
    await tap('TapToPlay');
    await mark('paint maze: level 1');
    const c = { x: 195, y: 450 }, d = 110;
    for (const [dx, dy] of [[d, 0], [0, -d], [-d, 0], [0, d], [d, 0]]) {
      await swipe({ x: c.x - dx / 2, y: c.y - dy / 2 }, { x: c.x + dx / 2, y: c.y + dy / 2 });
      await sleep(900);
    }
    await sleep(1500);
    await dismissAd();
    await sleep(3500);
  } else if (game.scene === 'Plummet') {
    await tap('tapToPlayButton');
    await mark('falling ball: 30 s by touch');
    await page.evaluate(() => { window.pastimeFrameTimes = []; Module.ccall('pastime_frame_stats', 'string', [], []); });
    const end = Date.now() + 30000;
    for (let side = 0; Date.now() < end; side ^= 1) {
      if ((await probe('gameOverPanel')).found) {
        await tap('btnPlayAgain').catch(() => {});
        await dismissAd();
        await tap('tapToPlayButton').catch(() => {});
      }
      await holdAt(side ? 330 : 60, 600, 700);
      await sleep(150);
    }
    const times = await page.evaluate(() => { const t = window.pastimeFrameTimes; window.pastimeFrameTimes = null; return t; });
    ballFrames = times.slice(1).map((t, i) => t - times[i]);
    ballWork = await page.evaluate(() => JSON.parse(Module.ccall('pastime_frame_stats', 'string', [], [])));
  }
  await mark(`home from ${game.scene}`);
  // A game-over screen without a way home: play again, then home.
  if (!(await probe('btnHome')).found && (await probe('btnPlayAgain')).found) {
    await tap('btnPlayAgain');
    await dismissAd();
    await sleep(800);
  }
  await tap('btnHome');
  await dismissAd();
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
server.kill();

const after = tasks.filter((t) => t.start >= firstFrame);
const stepAt = (t) => [...steps].reverse().find((s) => s.at <= t)?.label || 'before the first step';
for (const t of after) console.log(`  ${t.duration.toFixed(0).padStart(5)} ms at ${(t.start / 1000).toFixed(2)} s: ${stepAt(t.start)}`);
for (const n of notes) console.log(`  app: ${n.text} (${n.during})`);
const longest = after.reduce((m, t) => Math.max(m, t.duration), 0);
const blocking = after.reduce((s, t) => s + Math.max(0, t.duration - 50), 0);
const sorted = [...ballFrames].sort((p, q) => p - q);
const at = (share) => (sorted.length ? sorted[Math.min(sorted.length - 1, Math.floor(sorted.length * share))] : 0);
const slow = ballFrames.filter((f) => f > 33).length;
console.log(`bytes before the first frame: ${(bytesBefore / 1024).toFixed(0)} KB on the wire; first frame ${firstFrame.toFixed(0)} ms; ` +
            `the menu takes a tap at ${menuTakesTap.toFixed(0)} ms`);
console.log(`session through every game: ${after.length} tasks over 50 ms, longest ${longest.toFixed(0)} ms, ` +
            `total blocking time ${blocking.toFixed(0)} ms, ${notes.length} pixel ratio changes ` +
            `(CPU slowdown ${slowdown}x, 390x844 at pixel ratio 3${gpu ? ', composited on the GPU' : ''})`);
console.log(`falling ball: ${ballFrames.length} frames, frame time median ${at(0.5).toFixed(1)} ms, p95 ${at(0.95).toFixed(1)} ms, ` +
            `p99 ${at(0.99).toFixed(1)} ms, max ${(sorted[sorted.length - 1] || 0).toFixed(1)} ms; ` +
            `${slow} over 33 ms (${ballFrames.length ? ((100 * slow) / ballFrames.length).toFixed(1) : '0'} %); ` +
            `the app's own work a frame: mean ${ballWork.meanMs.toFixed(1)} ms, max ${ballWork.maxMs.toFixed(1)} ms`);
