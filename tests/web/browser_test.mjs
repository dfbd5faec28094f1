// Plays the browser build in headless Chromium on a phone-sized page, served by scripts/web-serve as
// a host would: the packed forms and cache headers, the installable app (manifest, offline worker,
// persistent storage), the menu, every game of the catalogue and back home, a few moves of four in a
// row, a swipe in the paint maze, pixels of the screenshots, two changed settings (the second saved while
// the first is being written) that survive a reload, a start with the network off, a new build that
// replaces the offline copy of the old one, the page's message and retry button when a file is missing
// or the browser lacks WebAssembly or WebGL, and the stored files under attack (stored_files_attacks.mjs).
// Prints the page's figures.
//   node tests/web/browser_test.mjs BUILD-WEB-FOLDER [SHOTS-FOLDER]
import { chromium } from 'playwright-core';
import { spawn, execFileSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import url_ from 'node:url';
import zlib from 'node:zlib';
import { decodePng, differingShare } from './png.mjs';
import { storedFileAttacks } from './stored_files_attacks.mjs';

const root = path.resolve(path.dirname(url_.fileURLToPath(import.meta.url)), '..', '..');
const buildFolder = path.resolve(process.argv[2] || 'build-web');
const shots = path.resolve(process.argv[3] || path.join(buildFolder, 'browser-test'));
fs.mkdirSync(shots, { recursive: true });

// The test serves copies: the new-build and missing-file checks change what is served.
const work = fs.mkdtempSync(path.join(os.tmpdir(), 'pastime-web-test-'));
const site = path.join(work, 'site');
fs.cpSync(path.join(buildFolder, 'site'), site, { recursive: true });
const broken = path.join(work, 'broken');
for (const [folder, leaveOut] of [['nowasm', /\.wasm/], ['nodata', /\.data/], ['whole', null]]) {
  fs.cpSync(site, path.join(broken, folder), { recursive: true, filter: (f) => !leaveOut || !leaveOut.test(path.basename(f)) });
}
fs.copyFileSync(path.join(site, 'pastime.html'), path.join(broken, 'pastime.html'));  // the server wants a page at its root

const servers = [];
// What the site's server answered, one "STATUS PATH" line each.
const serveLog = path.join(work, 'served.log');
async function serve(folder, log) {
  const env = log ? { ...process.env, PASTIME_SERVE_LOG: log } : process.env;
  const child = spawn('python3', [path.join(root, 'scripts', 'web-serve'), folder, '0'], { stdio: ['ignore', 'pipe', 'inherit'], env });
  servers.push(child);
  const line = await new Promise((resolve, reject) => {
    child.stdout.once('data', (d) => resolve(String(d)));
    child.once('exit', (code) => reject(new Error(`scripts/web-serve ended with ${code}`)));
  });
  return /http:\/\/127\.0\.0\.1:\d+/.exec(line)[0];
}
const origin = await serve(site, serveLog);
const brokenOrigin = await serve(broken);
const url = `${origin}/pastime.html`;
const siteFiles = () => fs.readdirSync(site).filter((f) => !/\.(gz|br)$/.test(f));
// What the offline copy must hold: every file but the worker itself and the install sheet's screenshots.
const offlineFiles = () => siteFiles().filter((f) => f !== 'sw.js' && !f.startsWith('screenshot-')).sort();
const hashedName = (extension) => siteFiles().find((f) => new RegExp(`^pastime\\.[0-9a-f]{12}\\${extension}$`).test(f));
const buildOf = (folder) => /var pastimeBuild = '([0-9a-f]+)'/.exec(fs.readFileSync(path.join(folder, 'pastime.html'), 'utf8'))[1];

// A profile of its own on disk: a private window cannot install an app.
const context = await chromium.launchPersistentContext(path.join(work, 'profile'), {
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
  args: [...(process.getuid && process.getuid() === 0 ? ['--no-sandbox'] : []), '--disable-background-networking',
         '--disable-component-update', '--disable-sync', '--no-first-run'],
  viewport: { width: 390, height: 844 }, deviceScaleFactor: 2, hasTouch: true, isMobile: true,
});
const page = context.pages()[0] || await context.newPage();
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
// Where a control comes to rest: a panel that pops open moves its controls for half a second, and a
// press aimed at where one was a frame ago can miss it (up to a second, then where it is).
async function settled(name) {
  let p = await located(name);
  for (let i = 0; i < 16; i++) {
    await sleep(60);
    const q = await probe(name);
    if (!q.found) return located(name);
    if (Math.abs(q.x - p.x) < 0.5 && Math.abs(q.y - p.y) < 0.5) return q;
    p = q;
  }
  return p;
}
// A press held for a few frames, by finger or by mouse, on the control at rest.
async function tap(name, how = 'touch') {
  const { x, y } = await settled(name);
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
  // On the wire before the first frame: the page and every file whose answer ended by then.
  const wire = await page.evaluate((first) => [...performance.getEntriesByType('navigation'), ...performance.getEntriesByType('resource')]
    .filter((e) => e.responseEnd <= first).reduce((sum, e) => sum + e.transferSize, 0), firstFrame);
  await waitFor('the game menu after the loading bar', async () => (await probe('PanelAllGame')).found && !(await probe('PanelLoadingBar')).found, 30000);
  const menuTakesTap = await page.evaluate(() => performance.now());
  figures.push(`first frame (${label}): ${firstFrame.toFixed(0)} ms after navigation, ${(wire / 1024).toFixed(0)} KB on the wire before it; ` +
               `the menu takes a tap at ${menuTakesTap.toFixed(0)} ms`);
  await sleep(300);
}

// The games' module held back by the page's request routing, in a browser of its own without the
// offline worker (whose cache would answer first). Its first fetch is held while tic-tac-toe's card is
// tapped, then fails: one line says so and the menu shows again. Its second is held while the paint
// maze's card is tapped, and the game opens once the module is let through.
async function lateModule() {
  const browser = await chromium.launch({ executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    args: process.getuid && process.getuid() === 0 ? ['--no-sandbox'] : [] });
  try {
    const ctx = await browser.newContext({ serviceWorkers: 'block', viewport: { width: 390, height: 844 }, deviceScaleFactor: 2,
                                           hasTouch: true, isMobile: true });
    const p = await ctx.newPage();
    const lines = [];
    p.on('console', (m) => lines.push(m.text()));
    p.on('pageerror', (e) => lines.push('page error: ' + e.message));
    let fail, release;
    const failing = new Promise((resolve) => { fail = resolve; });
    const held = new Promise((resolve) => { release = resolve; });
    let asked = 0;
    await p.route(/\/pastime_games\.[0-9a-f]{12}\.wasm$/, async (route) => {
      if (asked++ === 0) {
        await failing;
        return route.abort('connectionfailed');
      }
      await held;
      return route.continue();
    });
    const at = (name) => p.evaluate((n) => JSON.parse(Module.ccall('pastime_probe', 'string', ['string'], [n])), name);
    const scene = async () => (await at('')).scene;
    const press = async (name) => {
      const c = await waitFor(`an active ${name}`, async () => { const q = await at(name); return q.found && q; });
      await sleep(600);  // where it comes to rest
      const q = await at(name);
      await p.touchscreen.tap(q.x, q.y);
      await sleep(100);
      return c;
    };
    await p.goto(url);
    await waitFor('the first frame', () => p.evaluate(() => window.Module && Module.pastimeFirstFrameMs), 20000);
    await waitFor('the game menu after the loading bar', async () => (await at('PanelAllGame')).found && !(await at('PanelLoadingBar')).found, 30000);
    await waitFor('the first fetch', () => p.evaluate(() => Module.pastimeGames && Module.pastimeGames.state === 'fetching'), 10000);
    await press('allGameButtons1');
    await sleep(2500);
    if ((await scene()) !== 'Menu') throw new Error(`tic-tac-toe's card opened ${await scene()} before its module arrived`);
    fail();
    await waitFor('the failed fetch', () => p.evaluate(() => Module.pastimeGames.failures > 0), 10000);
    const said = lines.filter((l) => /the games could not be loaded .*trying again/.test(l));
    if (said.length !== 1) throw new Error(`a failed fetch said ${JSON.stringify(said)}, not one line`);
    if (!lines.some((l) => /The game could not be opened/.test(l))) throw new Error('the waiting tap was not dropped after the failed fetch');
    await waitFor('the second fetch', async () => (await p.evaluate(() => Module.pastimeGames.state === 'fetching')) && asked > 1, 10000);
    await p.evaluate(() => Module.ccall('pastime_frame_stats', 'string', [], []));  // counts from here
    const tapped = Date.now();
    await press('allGameButtons3');
    await sleep(2500);
    if ((await scene()) !== 'Menu') throw new Error(`the paint maze's card opened ${await scene()} before its module arrived`);
    const waiting = await p.evaluate(() => JSON.parse(Module.ccall('pastime_frame_stats', 'string', [], [])));
    release();
    const released = Date.now();
    await waitFor('the paint maze once its module arrived', async () => (await scene()) === 'PaintMaze', 10000);
    figures.push(`a tap before the games' module arrived: the paint maze opened ${Date.now() - released} ms after the module was let through ` +
                 `(${Date.now() - tapped} ms after the tap); longest frame meanwhile ${waiting.maxMs.toFixed(1)} ms`);
    if (lines.some((l) => /page error|Aborted/.test(l))) throw new Error(`the page said: ${lines.filter((l) => /page error|Aborted/.test(l)).join('; ')}`);
  } finally {
    await browser.close();
  }
}

let failed = false;
try {
  step = 'sizes';
  let rawTotal = 0, packedTotal = 0;
  for (const file of siteFiles().sort()) {
    const raw = fs.statSync(path.join(site, file)).size;
    const br = fs.existsSync(path.join(site, file + '.br')) ? fs.statSync(path.join(site, file + '.br')).size : raw;
    rawTotal += raw;
    packedTotal += br;
    if (/^pastime\./.test(file)) figures.push(`download ${file}: ${(raw / 1024).toFixed(0)} KB, ${(br / 1024).toFixed(0)} KB as brotli`);
  }
  figures.push(`download in all (page, game, icons, worker): ${(rawTotal / 1024).toFixed(0)} KB, ${(packedTotal / 1024).toFixed(0)} KB as brotli`);

  step = 'what the server sends';
  const wasm = hashedName('.wasm');
  const immutable = /max-age=31536000.*immutable/;
  for (const [what, file, accept, encoding, cache] of [
    ['the page as brotli', '/', 'gzip, deflate, br', 'br', /no-cache/],
    ['the module as brotli', `/${wasm}`, 'gzip, deflate, br', 'br', immutable],
    ['the module as gzip', `/${wasm}`, 'gzip', 'gzip', immutable],
    ['the module unpacked', `/${wasm}`, '', undefined, immutable],
    ['the offline worker', '/sw.js', 'br', 'br', /no-cache/],
    ['the manifest', '/manifest.webmanifest', 'gzip', 'gzip', /no-cache/],
    ['a missing file', '/pastime.0123456789ab.js', 'br', 404, null],
    ['a packed twin by its own name', `/${wasm}.br`, 'br', 404, null],
    ['a file outside the folder', '/%2e%2e/broken/pastime.html', 'br', 404, null],
  ]) {
    const got = await new Promise((resolve, reject) => {
      http.get({ hostname: '127.0.0.1', port: new URL(origin).port, path: file, headers: { 'Accept-Encoding': accept } }, (res) => {
        const parts = [];
        res.on('data', (d) => parts.push(d));
        res.on('end', () => resolve({ res, body: Buffer.concat(parts) }));
      }).on('error', reject);
    });
    const h = got.res.headers;
    if (encoding === 404) {
      if (got.res.statusCode !== 404) throw new Error(`${what}: answered ${got.res.statusCode}, not 404`);
      continue;
    }
    if (got.res.statusCode !== 200) throw new Error(`${what}: answered ${got.res.statusCode}`);
    if (h['content-encoding'] !== encoding) throw new Error(`${what}: Content-Encoding ${h['content-encoding']}, not ${encoding}`);
    if (!/Accept-Encoding/.test(h.vary || '')) throw new Error(`${what}: no Vary: Accept-Encoding`);
    if (!cache.test(h['cache-control'] || '')) throw new Error(`${what}: Cache-Control "${h['cache-control']}"`);
    const body = encoding === 'br' ? zlib.brotliDecompressSync(got.body) : encoding === 'gzip' ? zlib.gunzipSync(got.body) : got.body;
    const local = path.join(site, file === '/' ? 'pastime.html' : file.slice(1));
    if (!body.equals(fs.readFileSync(local))) throw new Error(`${what}: the unpacked body is not the file`);
    if (file.endsWith('.wasm') && h['content-type'] !== 'application/wasm') throw new Error(`the module is sent as ${h['content-type']}`);
  }

  step = 'menu';
  // Whether a browser keeps the storage is its own choice; the page's part is to ask.
  await context.addInitScript(() => {
    const plain = StorageManager.prototype.persist;
    StorageManager.prototype.persist = function () {
      window.pastimeAskedToKeep = true;
      return plain.call(this);
    };
  });
  await loadPage('fresh page');

  step = 'installable';
  const build = buildOf(site);
  if ((await page.evaluate(() => pastimeBuild)) !== build) throw new Error('the page is not the served build');
  const manifest = await cdp.send('Page.getAppManifest');
  if (manifest.errors.length) throw new Error(`manifest errors: ${JSON.stringify(manifest.errors)}`);
  const app = JSON.parse(manifest.data);
  if (app.name !== 'Pastime' || app.orientation !== 'portrait' || app.icons.length < 3) throw new Error(`the manifest reads ${manifest.data}`);
  // The install sheet's fields, and its screenshots: portrait phone shots that the server has.
  if (!app.id || !app.description || !(app.categories || []).includes('games')) throw new Error(`the manifest lacks an id, description or category`);
  if (!(app.screenshots || []).length) throw new Error('the manifest lists no screenshots');
  for (const s of app.screenshots) {
    const [w, h] = s.sizes.split('x').map(Number);
    if (!(h > w && h / w <= 2.3 && w >= 320) || s.form_factor !== 'narrow') throw new Error(`screenshot ${s.src} is ${s.sizes}, ${s.form_factor}`);
    const image = decodePng(fs.readFileSync(path.join(site, s.src)));
    if (image.width !== w || image.height !== h) throw new Error(`screenshot ${s.src} is ${image.width}x${image.height}, not ${s.sizes}`);
  }
  const offlineCopy = async () => page.evaluate(async () => {
    const keys = await caches.keys();
    const held = {};
    for (const key of keys) held[key] = (await (await caches.open(key)).keys()).map((r) => new URL(r.url).pathname.slice(1)).sort();
    return { controlled: !!navigator.serviceWorker.controller, held };
  });
  const copy = await waitFor('the offline worker to control the page with its cache filled', async () => {
    const c = await offlineCopy();
    return c.controlled && Object.keys(c.held).length === 1 && c.held[`pastime-${build}`] && c;
  }, 20000);
  const everyFile = offlineFiles();
  if (JSON.stringify(copy.held[`pastime-${build}`]) !== JSON.stringify(everyFile)) {
    throw new Error(`the offline copy holds ${copy.held[`pastime-${build}`]}, not ${everyFile}`);
  }
  const installErrors = (await cdp.send('Page.getInstallabilityErrors')).installabilityErrors;
  if (installErrors.length) throw new Error(`not installable: ${JSON.stringify(installErrors)}`);
  if (!(await page.evaluate(() => window.pastimeAskedToKeep === true))) throw new Error('the page did not ask for lasting storage');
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

  step = "the games' module";
  // The games' module came after the menu's first frame, by itself.
  const arrived = await waitFor("the games' module", () => page.evaluate(() => {
    const m = Module.pastimeGames;
    return m && m.state === 'arrived' &&
      { after: m.arrivedMs - Module.pastimeFirstFrameMs, took: m.arrivedMs - m.startedMs, fetch: m.fetchedMs - m.startedMs, link: m.linkMs };
  }), 20000);
  figures.push(`the games' module arrived ${arrived.after.toFixed(0)} ms after the first frame (fetched in ${arrived.fetch.toFixed(0)} ms, ` +
               `compiled and linked in ${(arrived.took - arrived.fetch).toFixed(0)} ms, of which linking it in on the main thread ` +
               `${arrived.link.toFixed(1)} ms)`);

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

  step = 'the title and the live region follow four in a row';
  const live = () => page.evaluate(() => {
    const region = document.getElementById('pastime-live');
    return region && { text: region.textContent, polite: region.getAttribute('aria-live'), width: region.getBoundingClientRect().width };
  });
  await tap('allGameButtons0', 'touch');
  await waitScene('FourInARow', 8000);
  await waitFor('the title to name the game', async () => (await page.title()) === 'Four in a Row - Pastime');
  await tap('btnPlay', 'mouse');
  await waitFor('the live region to tell the turn', async () => (await live())?.text === 'Your turn.Plz play...');
  await page.keyboard.press('4');  // a column by its number key
  await waitFor("the live region to tell the computer's turn", async () => (await live())?.text === "AI's turn.Plz wait...", 3000);
  await waitFor('the live region to tell the turn again', async () => (await live())?.text === 'Your turn.Plz play...', 5000);
  const region = await live();
  if (region.polite !== 'polite' || region.width > 1) throw new Error(`the live region is ${JSON.stringify(region)}: not polite, or not hidden`);
  await tap('btnHome', 'mouse');
  await waitScene('Menu', 8000);
  await waitFor('the title to name the menu', async () => (await page.title()) === 'Pastime');
  await located('PanelAllGame');

  step = 'paint maze';
  const mazeTapped = Date.now();
  await tap('allGameButtons3', 'touch');
  await waitScene('PaintMaze', 8000);
  figures.push(`tap on the paint maze's card to its scene: ${Date.now() - mazeTapped} ms (the transition is 1 s)`);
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

  step = 'a frozen page';
  // Frozen as a phone freezes a page in the background, the game holds, and the frame after counts
  // one frame of time, not the longest a frame may count (a third of a second: a falling ball's life).
  // Where this Chromium does not freeze a visible page, the page gets the same events and its main
  // thread is held for as long, which is all a freeze is to the page.
  await tap('allGameButtons4', 'touch');
  await waitScene('Plummet', 8000);
  await sleep(1000);
  const frameStats = () => page.evaluate(() => JSON.parse(Module.ccall('pastime_frame_stats', 'string', [], [])));
  await page.evaluate(() => { window.pastimeFrozen = 0; document.addEventListener('freeze', () => window.pastimeFrozen++); });
  await frameStats();
  const beforeFreeze = (await probe('')).time;
  await cdp.send('Page.setWebLifecycleState', { state: 'frozen' });
  await sleep(4000);
  await cdp.send('Page.setWebLifecycleState', { state: 'active' });
  const frozenByBrowser = await page.evaluate(() => window.pastimeFrozen > 0);
  if (!frozenByBrowser) {
    await page.evaluate(() => {
      document.dispatchEvent(new Event('freeze'));
      for (const end = performance.now() + 4000; performance.now() < end;) { /* frozen */ }
      document.dispatchEvent(new Event('resume'));
    });
  }
  await sleep(500);
  const counted = (await frameStats()).longestCountedMs;
  const gameSeconds = (await probe('')).time - beforeFreeze;
  figures.push(`a page frozen for 4 s (${frozenByBrowser ? 'by the browser' : 'its events and a held main thread'}): ` +
               `${gameSeconds.toFixed(2)} s of game time over it, its longest frame ${counted.toFixed(0)} ms`);
  if (counted > 250) throw new Error(`the frozen time counted: a frame of ${counted.toFixed(0)} ms after the freeze`);
  await tap('btnHome', 'mouse');
  await waitScene('Menu', 8000);
  await located('PanelAllGame');

  step = 'settings survive a reload';
  await tap('btnSetting', 'touch');
  await waitText('txtSoundState', 'On');
  await waitText('txtVibrationState', 'On');
  const stored = await page.evaluate(() => Module.pastimeStored);
  // The first write to IndexedDB is held (the page's storage lock is taken) until both changes are
  // made, so the second change is saved while the first is still waiting: both must reach the store.
  await page.evaluate(() => {
    navigator.locks.request('pastime-stored-files', () => new Promise((release) => { window.pastimeReleaseWrites = release; }));
  });
  await tap('toggleSound', 'mouse');
  await waitText('txtSoundState', 'Off');
  await waitFor('the first write under way', () => page.evaluate(async () =>
    (await navigator.locks.query()).pending.some((lock) => lock.name === 'pastime-stored-files')));
  await tap('toggleVibration', 'mouse');
  await waitText('txtVibrationState', 'Off');
  await page.evaluate(() => window.pastimeReleaseWrites());
  await waitFor('both settings written to IndexedDB', () => page.evaluate((n) => Module.pastimeStored > n + 1, stored));
  await loadPage('reload');
  await tap('btnSetting', 'touch');
  await waitText('txtSoundState', 'Off');
  await waitText('txtVibrationState', 'Off');
  if ((await probe('toggleSound')).on !== false) throw new Error('the sound switch is on again after the reload');
  if ((await probe('toggleVibration')).on !== false) throw new Error('the vibration switch is on again after the reload');
  await shot('settings-after-reload.png');

  step = 'offline start';
  await context.setOffline(true);
  await loadPage('offline');
  await tap('allGameButtons0', 'touch');
  await waitScene('FourInARow', 8000);
  await context.setOffline(false);

  step = 'a new build over the offline copy of the old';
  const firstFiles = siteFiles();
  const second = path.join(work, 'second');
  fs.cpSync(path.join(buildFolder, 'opt'), second, { recursive: true });
  fs.appendFileSync(path.join(second, 'pastime.js'), '\n;window.pastimeSecondBuild = true;\n');
  execFileSync('python3', [path.join(root, 'scripts', 'web-package'), second, path.join(buildFolder, 'icons'), site], { stdio: 'ignore' });
  const newBuild = buildOf(site);
  if (newBuild === build) throw new Error('the second build has the name of the first');
  // Only the game's code changed: the packed assets and the module keep their names.
  for (const kept of ['.data', '.wasm']) {
    if (!firstFiles.includes(hashedName(kept))) throw new Error(`the second build renamed its unchanged ${kept} file`);
  }
  const servedBefore = fs.existsSync(serveLog) ? fs.readFileSync(serveLog, 'utf8').length : 0;
  await loadPage('new build');
  const running = await page.evaluate(() => [pastimeBuild, window.pastimeSecondBuild === true]);
  if (running[0] !== newBuild || !running[1]) throw new Error(`the next visit runs ${running}, not the new build ${newBuild}`);
  const replaced = await waitFor('the new offline copy to replace the old', async () => {
    const c = await offlineCopy();
    return Object.keys(c.held).join() === `pastime-${newBuild}` && c;
  }, 20000);
  const newFiles = offlineFiles();
  if (JSON.stringify(replaced.held[`pastime-${newBuild}`]) !== JSON.stringify(newFiles)) {
    throw new Error(`the new offline copy holds ${replaced.held[`pastime-${newBuild}`]}, not ${newFiles}`);
  }
  // The visit and the new offline copy downloaded only what changed: the page, the worker and the script.
  const downloaded = fs.readFileSync(serveLog, 'utf8').slice(servedBefore).split('\n')
    .filter((l) => l.startsWith('200 ')).map((l) => l.slice(4).replace(/^\//, '') || 'pastime.html');
  const needless = [...new Set(downloaded)].filter((f) => firstFiles.includes(f) && !['pastime.html', 'sw.js'].includes(f));
  figures.push(`a new build's visit downloaded: ${[...new Set(downloaded)].sort().join(', ')}`);
  if (needless.length) throw new Error(`the new build's visit downloaded unchanged files again: ${needless.join(', ')}`);
  await context.setOffline(true);
  await loadPage('new build, offline');
  const offlineRun = await page.evaluate(() => [pastimeBuild, window.pastimeSecondBuild === true]);
  if (offlineRun[0] !== newBuild || !offlineRun[1]) throw new Error(`offline, the page runs ${offlineRun}, not the new build`);
  await context.setOffline(false);

  step = 'failures a player understands';
  for (const [what, folder, unfit, line] of [
    ['without its .wasm', 'nowasm', null, /^Pastime could not load\. .*\|pastime\.[0-9a-f]{12}\.wasm answered 404$/],
    ['without its .data', 'nodata', null, /^Pastime could not load\. .*\|pastime\.[0-9a-f]{12}\.data answered 404$/],
    ['with WebAssembly removed', 'whole', () => { delete window.WebAssembly; }, /has no WebAssembly\.\|$/],
    ['without WebGL', 'whole', () => {
      const plain = HTMLCanvasElement.prototype.getContext;
      HTMLCanvasElement.prototype.getContext = function (kind, ...rest) { return /webgl/.test(kind) ? null : plain.call(this, kind, ...rest); };
    }, /WebGL is off or missing\.\|$/],
  ]) {
    step = `a page ${what}`;
    const p = await context.newPage();
    if (unfit) await p.addInitScript(unfit);
    await p.goto(`${brokenOrigin}/${folder}/pastime.html`);
    await p.waitForSelector('#retry', { state: 'visible', timeout: 20000 });
    // The line, and after a bar the detail in its tooltip.
    const shown = await p.evaluate(() => {
      const m = document.getElementById('message');
      return [`${m.textContent}|${m.title}`, document.getElementById('bar').hidden];
    });
    if (!line.test(shown[0]) || !shown[1]) throw new Error(`the page shows "${shown[0]}" (bar hidden: ${shown[1]})`);
    await p.screenshot({ path: path.join(shots, `failure-${what.replace(/\W+/g, '-')}.png`) });
    if (folder === 'nowasm') {
      // The file is back: the retry button starts the game.
      for (const f of fs.readdirSync(path.join(buildFolder, 'site')).filter((n) => /\.wasm/.test(n))) fs.copyFileSync(path.join(buildFolder, 'site', f), path.join(broken, folder, f));
      await p.click('#retry');
      await p.waitForFunction(() => window.Module && Module.pastimeFirstFrameMs, null, { timeout: 20000 });
    }
    await p.close();
  }

  // Last: the attacks leave pages of their own behind them in the browser's history.
  step = 'stored files under attack';
  await storedFileAttacks({ context, origin, cdp, figures });

  // In a browser of its own, after the rest (a second browser starting and closing must not weigh on
  // the timed steps above).
  step = "a game tapped before its module arrives";
  await lateModule();
} catch (error) {
  failed = true;
  console.log(`browser test failed at "${step}": ${error.message}`);
  await page.screenshot({ path: path.join(shots, 'failure.png') }).catch(() => {});
  console.log('page log:\n  ' + consoleLines.slice(-30).join('\n  '));
}
for (const line of figures) console.log(line);
await context.close();
for (const child of servers) child.kill();
fs.rmSync(work, { recursive: true, force: true });
console.log(failed ? 'browser test: FAILED' : `browser test: passed (screenshots in ${shots})`);
process.exit(failed ? 1 : 0);
