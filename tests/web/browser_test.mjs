// Plays the browser build in headless Chromium on a phone-sized page: the menu, every game of the
// catalogue and back home, a few moves of four in a row, a swipe in the paint maze, pixels of the
// screenshots, and a changed setting that survives a reload. Prints the page's figures.
//   node tests/web/browser_test.mjs BUILD-WEB-FOLDER [SHOTS-FOLDER]
import { chromium } from 'playwright-core';
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import zlib from 'node:zlib';
import { decodePng, differingShare } from './png.mjs';

const site = path.resolve(process.argv[2] || 'build-web');
const shots = path.resolve(process.argv[3] || path.join(site, 'browser-test'));
fs.mkdirSync(shots, { recursive: true });

const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.data': 'application/octet-stream' };
const server = http.createServer((req, res) => {
  const file = path.join(site, decodeURIComponent(new URL(req.url, 'http://x').pathname));
  if (!file.startsWith(site) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
    res.writeHead(404).end();
    return;
  }
  res.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream', 'Cache-Control': 'no-store' });
  fs.createReadStream(file).pipe(res);
});
await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
const url = `http://127.0.0.1:${server.address().port}/pastime.html`;

const browser = await chromium.launch({ executablePath: process.env.CHROMIUM || '/usr/bin/chromium', args: ['--no-sandbox'] });
const context = await browser.newContext({ viewport: { width: 390, height: 844 }, deviceScaleFactor: 2, hasTouch: true, isMobile: true });
const page = await context.newPage();
const consoleLines = [];
page.on('console', (m) => consoleLines.push(m.text()));
page.on('pageerror', (e) => consoleLines.push('page error: ' + e.message));
const cdp = await context.newCDPSession(page);
const figures = [];
let step = 'start';

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const probe = (name) => page.evaluate((n) => JSON.parse(Module.ccall('pastime_probe', 'string', ['string'], [n])), name);
async function waitFor(what, test, timeoutMs = 8000) {
  const end = Date.now() + timeoutMs;
  let last;
  for (;;) {
    last = await test();
    if (last) return last;
    if (Date.now() > end) throw new Error(`waited ${timeoutMs} ms for ${what}`);
    await sleep(100);
  }
}
const waitScene = (scene, timeoutMs) => waitFor(`scene ${scene}`, async () => (await probe('')).scene === scene, timeoutMs);
const waitText = (name, text, timeoutMs) => waitFor(`${name} to read "${text}"`, async () => (await probe(name)).text === text, timeoutMs);
async function located(name) {
  const p = await waitFor(`an active ${name}`, async () => { const q = await probe(name); return q.found && q; });
  return p;
}
// A press held for a few frames, by finger or by mouse.
async function tap(name, how = 'touch') {
  const { x, y } = await located(name);
  if (how === 'touch') {
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x, y }] });
    await sleep(80);
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  } else {
    await page.mouse.move(x, y);
    await page.mouse.down();
    await sleep(80);
    await page.mouse.up();
  }
  await sleep(100);
}
async function swipe(from, to, ms) {
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [from] });
  const steps = 8;
  for (let i = 1; i <= steps; i++) {
    await sleep(ms / steps);
    const t = i / steps;
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: [{ x: from.x + (to.x - from.x) * t, y: from.y + (to.y - from.y) * t }] });
  }
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
}
async function shot(name) {
  const buffer = await page.screenshot({ path: path.join(shots, name), scale: 'css' });
  return decodePng(buffer);
}
function expectColour(image, x, y, hex, what) {
  const want = [hex >> 16, (hex >> 8) & 255, hex & 255];
  const got = image.at(x, y);
  if (got.some((v, i) => Math.abs(v - want[i]) > 24)) {
    const h = got.map((v) => v.toString(16).padStart(2, '0')).join('').toUpperCase();
    throw new Error(`${what}: pixel (${x}, ${y}) is ${h}, expected about ${hex.toString(16).toUpperCase()}`);
  }
}
async function frameFigures(scene) {
  await page.evaluate(() => Module.ccall('pastime_frame_stats', 'string', [], []));
  const intervals = await page.evaluate(() => new Promise((resolve) => {
    const times = [];
    const tick = (t) => { times.push(t); if (times.length < 121) requestAnimationFrame(tick); else resolve(times); };
    requestAnimationFrame(tick);
  }));
  const work = await page.evaluate(() => JSON.parse(Module.ccall('pastime_frame_stats', 'string', [], [])));
  const gaps = intervals.slice(1).map((t, i) => t - intervals[i]).sort((p, q) => p - q);
  const p95 = gaps[Math.floor(gaps.length * 0.95)];
  figures.push(`frame ${scene}: app work mean ${work.meanMs.toFixed(2)} ms, max ${work.maxMs.toFixed(2)} ms over ${work.frames} frames; ` +
               `frame interval median ${gaps[gaps.length >> 1].toFixed(1)} ms, p95 ${p95.toFixed(1)} ms`);
}
async function loadPage(label) {
  await page.goto(url);
  const firstFrame = await waitFor('the first frame', () => page.evaluate(() => window.Module && Module.pastimeFirstFrameMs), 20000);
  figures.push(`first frame (${label}): ${firstFrame.toFixed(0)} ms after navigation`);
  await waitFor('the game menu after the loading bar', async () => (await probe('PanelAllGame')).found && !(await probe('PanelLoadingBar')).found, 30000);
  await sleep(300);
}

let failed = false;
try {
  for (const file of ['pastime.html', 'pastime.js', 'pastime.wasm', 'pastime.data']) {
    const bytes = fs.readFileSync(path.join(site, file));
    figures.push(`download ${file}: ${(bytes.length / 1024).toFixed(0)} KB, ${(zlib.gzipSync(bytes, { level: 9 }).length / 1024).toFixed(0)} KB gzipped`);
  }

  step = 'menu';
  await loadPage('fresh page');
  const canvas = await page.evaluate(() => { const c = document.getElementById('canvas'); return [c.clientWidth, c.clientHeight, c.width, c.height]; });
  if (canvas[0] !== 390 || canvas[1] !== 844) throw new Error(`the canvas is ${canvas[0]}x${canvas[1]}, not the window's 390x844`);
  if (canvas[2] !== 780 || canvas[3] !== 1688) throw new Error(`the canvas draws ${canvas[2]}x${canvas[3]} pixels, not 780x1688 at pixel ratio 2`);
  const menu = await shot('menu.png');
  const setting = await probe('btnSetting');
  expectColour(menu, setting.x, setting.y, 0x4FC3F7, 'the settings button');
  expectColour(menu, 4, 4, 0x1B1F3B, 'the top of the background');
  expectColour(menu, 4, 838, 0x2A2F5E, 'the bottom of the background');
  await frameFigures('Menu');

  step = 'turning the phone';
  const canvasPixels = () => page.evaluate(() => [Module.canvas.width, Module.canvas.height]);
  await page.setViewportSize({ width: 844, height: 390 });
  await waitFor('the canvas to follow a landscape window', async () => (await canvasPixels()).join('x') === '1688x780');
  await sleep(300);
  const landscape = await shot('menu-landscape.png');
  expectColour(landscape, 840, 4, 0x1B1F3B, 'the top right of the landscape background');
  await page.setViewportSize({ width: 390, height: 844 });
  await waitFor('the canvas to follow a portrait window', async () => (await canvasPixels()).join('x') === '780x1688');
  await sleep(300);

  const games = await page.evaluate(() => JSON.parse(Module.ccall('pastime_games', 'string', [], [])));
  for (const [i, game] of games.entries()) {
    step = `open ${game.scene}`;
    const how = i % 2 === 0 ? 'touch' : 'mouse';
    await tap(`allGameButtons${game.number - 1}`, how);
    if (i === 0) {
      const audio = await page.evaluate(() => Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state);
      if (audio !== 'running') throw new Error(`sound is ${audio || 'absent'} after the first tap`);
    }
    await waitScene(game.scene, 8000);
    await sleep(1500);
    const image = await shot(`game-${game.number}.png`);
    if (differingShare(menu, image) < 0.1) throw new Error(`${game.scene} looks like the menu`);
    await frameFigures(game.scene);
    step = `home from ${game.scene}`;
    await tap('btnHome', how === 'touch' ? 'mouse' : 'touch');
    await waitScene('Menu', 8000);
    await located('PanelAllGame');
    await sleep(300);
  }

  step = 'four in a row';
  await tap('allGameButtons0', 'touch');
  await waitScene('FourInARow', 8000);
  await tap('btnPlay', 'mouse');
  await waitText('txtWhoseTurn', 'Your turn.Plz play...');
  const before = await shot('fiar-start.png');
  for (const [column, how] of [[3, 'touch'], [2, 'mouse'], [4, 'touch']]) {
    await tap(`Buttons${column}`, how);
    await waitText('txtWhoseTurn', "AI's turn.Plz wait...", 3000);
    await waitText('txtWhoseTurn', 'Your turn.Plz play...', 5000);
  }
  await sleep(800);
  const after = await shot('fiar-moves.png');
  if (differingShare(before, after) < 0.005) throw new Error('six pieces fell and the board looks the same');
  await tap('btnHome', 'mouse');
  await waitScene('Menu', 8000);
  await located('PanelAllGame');

  step = 'paint maze';
  await tap('allGameButtons3', 'touch');
  await waitScene('PaintMaze', 8000);
  await sleep(1500);
  if ((await probe('txtComingSoon')).found) {
    figures.push('paint maze: not in this build yet, swipe skipped');
  } else {
    const still = await shot('maze-before.png');
    await swipe({ x: 195, y: 500 }, { x: 360, y: 500 }, 160);
    await sleep(1500);
    const rolled = await shot('maze-after.png');
    if (differingShare(still, rolled) < 0.002) throw new Error('a swipe in the paint maze changed nothing');
  }
  await tap('btnHome', 'mouse');
  await waitScene('Menu', 8000);
  await located('PanelAllGame');

  step = 'settings survive a reload';
  await tap('btnSetting', 'touch');
  await waitText('txtSoundState', 'On');
  const stored = await page.evaluate(() => Module.pastimeStored);
  await tap('toggleSound', 'mouse');
  await waitText('txtSoundState', 'Off');
  await waitFor('the settings written to IndexedDB', () => page.evaluate((n) => Module.pastimeStored > n, stored));
  await loadPage('reload');
  await tap('btnSetting', 'touch');
  await waitText('txtSoundState', 'Off');
  if ((await probe('toggleSound')).on !== false) throw new Error('the sound switch is on again after the reload');
  await shot('settings-after-reload.png');
} catch (error) {
  failed = true;
  console.log(`browser test failed at "${step}": ${error.message}`);
  await page.screenshot({ path: path.join(shots, 'failure.png') }).catch(() => {});
  console.log('page log:\n  ' + consoleLines.slice(-30).join('\n  '));
}
for (const line of figures) console.log(line);
await browser.close();
server.close();
console.log(failed ? 'browser test: FAILED' : `browser test: passed (screenshots in ${shots})`);
process.exit(failed ? 1 : 0);
