// The browser build served from a folder and opened in headless Chromium as a phone with touch, with
// the moves a player makes and the questions the page's probe answers.
import { chromium } from 'playwright-core';
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';

const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.json': 'application/json' };

export const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

export async function waitFor(what, test, timeoutMs = 8000) {
  const end = Date.now() + timeoutMs;
  for (;;) {
    const value = await test().catch(() => false);
    if (value) return value;
    if (Date.now() > end) throw new Error(`waited ${timeoutMs} ms for ${what}`);
    await sleep(100);
  }
}

// Serves SITE on 127.0.0.1 (an extra page, /before.html, stands for the site a player came from) and
// opens a phone: 390 x 844 points at this pixel ratio, touch, Chromium's own flags for a quiet run.
export async function openPhone(site, { pixelRatio = 2 } = {}) {
  const root = path.resolve(site);
  const server = http.createServer((req, res) => {
    const name = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    if (name === '/before.html') return res.writeHead(200, { 'Content-Type': 'text/html' }).end('<title>before</title>');
    const file = path.join(root, name);
    if (!file.startsWith(root) || !fs.existsSync(file) || !fs.statSync(file).isFile()) return res.writeHead(404).end();
    res.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream', 'Cache-Control': 'no-store' });
    fs.createReadStream(file).pipe(res);
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  const origin = `http://127.0.0.1:${server.address().port}`;
  const browser = await chromium.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    args: ['--no-sandbox', '--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run'],
  });
  const context = await browser.newContext({ viewport: { width: 390, height: 844 }, deviceScaleFactor: pixelRatio, hasTouch: true, isMobile: true });
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  const log = [];
  page.on('console', (m) => log.push(m.text()));
  page.on('pageerror', (e) => log.push('page error: ' + e.message));
  const phone = new Phone(page, cdp, origin, log);
  phone.close = async () => { await browser.close(); server.close(); };
  return phone;
}

class Phone {
  constructor(page, cdp, origin, log) {
    Object.assign(this, { page, cdp, origin, log, url: `${origin}/pastime.html` });
  }
  probe(name = '') {
    return this.page.evaluate((n) => JSON.parse(Module.ccall('pastime_probe', 'string', ['string'], [n])), name);
  }
  async scene() { return (await this.probe()).scene; }
  async load() {
    await this.page.goto(this.url);
    const first = await waitFor('the first frame', () => this.page.evaluate(() => window.Module && Module.pastimeFirstFrameMs), 120000);
    await this.waitMenu(120000);
    await sleep(300);
    return first;
  }
  waitMenu(timeoutMs = 8000) {
    return waitFor('the game menu', async () => (await this.scene()) === 'Menu' && (await this.probe('PanelAllGame')).found &&
                    !(await this.probe('PanelLoadingBar')).found, timeoutMs);
  }
  waitScene(scene, timeoutMs = 8000) { return waitFor(`scene ${scene}`, async () => (await this.scene()) === scene, timeoutMs); }
  waitText(name, text, timeoutMs = 8000) { return waitFor(`${name} to read "${text}"`, async () => (await this.probe(name)).text === text, timeoutMs); }
  located(name, timeoutMs = 8000) {
    return waitFor(`an active ${name}`, async () => { const q = await this.probe(name); return q.found && q; }, timeoutMs);
  }
  async touch(type, points) { await this.cdp.send('Input.dispatchTouchEvent', { type, touchPoints: points }); }
  // A finger's press held this long at a point (CSS pixels).
  async holdAt(x, y, ms = 80) {
    await this.touch('touchStart', [{ x, y }]);
    await sleep(ms);
    await this.touch('touchEnd', []);
  }
  async tap(name) {
    const { x, y } = await this.located(name);
    await this.holdAt(x, y);
    await sleep(100);
  }
  async swipe(from, to, ms = 160) {
    await this.touch('touchStart', [from]);
    const steps = 8;
    for (let i = 1; i <= steps; i++) {
      await sleep(ms / steps);
      const t = i / steps;
      await this.touch('touchMove', [{ x: from.x + (to.x - from.x) * t, y: from.y + (to.y - from.y) * t }]);
    }
    await this.touch('touchEnd', []);
  }
  async games() { return this.page.evaluate(() => JSON.parse(Module.ccall('pastime_games', 'string', [], []))); }
  async openGame(scene) {
    const game = (await this.games()).find((g) => g.scene === scene);
    if (!game) throw new Error(`no game ${scene} in the catalogue`);
    await this.tap(`allGameButtons${game.number - 1}`);
    await this.waitScene(scene);
    await this.dismissAd();
  }
  async goHome() {
    await this.tap('btnHome');
    await this.dismissAd();
    await this.waitMenu();
  }
  // An interstitial may come at a scene change: its cross, once it shows.
  async dismissAd() {
    await sleep(600);
    if ((await this.probe('adPanel')).found) {
      await waitFor('the advertisement to close', async () => {
        const cross = await this.probe('btnCloseAd');
        if (cross.found) await this.holdAt(cross.x, cross.y);
        return !(await this.probe('adPanel')).found;
      }, 15000);
    }
  }
}
