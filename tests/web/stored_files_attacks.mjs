// The page's stored files under attack: a stray and a malformed entry, a folder where the settings
// file belongs, storage cleared while the page is open, two pages at once (their settings and their
// statistics), writes that fail. Each
// ends with the progress intact and the notice shown. Called by browser_test.mjs with its browser.
const DIR = '/home/web_user/.local/share/pastime';
const SETTINGS = `${DIR}/settings.json`;
const STATS = `${DIR}/statistics.json`;
const FILE_MODE = 0o100644;
const DIR_MODE = 0o40755;

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
async function waitFor(what, test, timeoutMs = 10000) {
  const end = Date.now() + timeoutMs;
  for (;;) {
    const last = await test();
    if (last) return last;
    if (Date.now() > end) throw new Error(`waited ${timeoutMs} ms for ${what}`);
    await sleep(100);
  }
}

// Reads or replaces the page's stored entries from a page of the same origin that runs no game.
async function storage(helper, entries) {
  return helper.evaluate(async ({ dir, entries }) => {
    const db = await new Promise((resolve, reject) => {
      const r = indexedDB.open(dir, 21);
      r.onupgradeneeded = () => r.result.createObjectStore('FILE_DATA').createIndex('timestamp', 'timestamp', { unique: false });
      r.onsuccess = () => resolve(r.result);
      r.onerror = () => reject(r.error);
    });
    const t = db.transaction(['FILE_DATA'], 'readwrite');
    const store = t.objectStore('FILE_DATA');
    const found = {};
    if (entries) {
      store.clear();
      for (const [key, value] of entries) {
        if (value && value.text !== undefined) value.contents = new TextEncoder().encode(value.text), delete value.text, value.timestamp = new Date();
        store.put(value, key);
      }
    } else {
      const c = store.openCursor();
      c.onsuccess = () => {
        if (!c.result) return;
        const v = c.result.value;
        found[c.result.primaryKey] = v && v.contents ? new TextDecoder().decode(v.contents) : (v && v.mode);
        c.result.continue();
      };
    }
    await new Promise((resolve, reject) => { t.oncomplete = resolve; t.onerror = () => reject(t.error); });
    db.close();
    return found;
  }, { dir: DIR, entries: entries || null });
}

const file = (json) => ({ mode: FILE_MODE, text: JSON.stringify(json) });
const settingsIn = (found) => JSON.parse(found[SETTINGS] || '{}');

export async function storedFileAttacks({ context, origin, cdp, figures }) {
  const helper = await context.newPage();
  await helper.goto(`${origin}/manifest.webmanifest`);
  const pages = [];
  async function openGame() {
    const p = await context.newPage();
    pages.push(p);
    await p.goto(`${origin}/pastime.html`);
    await p.waitForFunction(() => window.Module && Module.pastimeFirstFrameMs, null, { timeout: 30000 });
    await waitFor('the menu after the loading bar', async () => (await probe(p, 'PanelAllGame')).found && !(await probe(p, 'PanelLoadingBar')).found, 30000);
    await sleep(300);
    return p;
  }
  const probe = (p, name) => p.evaluate((n) => JSON.parse(Module.ccall('pastime_probe', 'string', ['string'], [n])), name);
  async function tap(p, name) {
    const at = await waitFor(name, async () => { const a = await probe(p, name); return a.found && a; });
    await p.mouse.move(at.x, at.y);
    await p.mouse.down();
    await sleep(80);
    await p.mouse.up();
    await sleep(100);
  }
  const stored = (p) => p.evaluate(() => Module.pastimeStored);
  const notices = (p) => p.evaluate(() => Module.pastimeNotices.slice());
  async function expectNotice(p, pattern) {
    await waitFor(`a notice like ${pattern}`, async () => (await notices(p)).some((l) => pattern.test(l)));
    const shown = await p.evaluate(() => { const bar = document.getElementById('pastime-notice'); return bar ? `${bar.style.display}|${bar.textContent}` : 'none'; });
    if (!/^block\|/.test(shown)) throw new Error(`the notice is not on the page (${shown}; ${await notices(p)})`);
  }
  async function toggleSound(p) {
    const before = await stored(p);
    await tap(p, 'btnSetting');
    await sleep(600);
    await tap(p, 'toggleSound');
    await waitFor('the change stored', async () => (await stored(p)) > before);
  }
  async function mazeCard(p) {
    return waitFor('the maze card', async () => { const a = await probe(p, 'txtProgress'); return a.found && a.text; });
  }
  async function closeAll() { for (const p of pages.splice(0)) await p.close(); }
  // The paint maze's first level cleared by the arrow keys in its five rolls, and its record stored.
  async function clearFirstLevel(p) {
    const before = await stored(p);
    await p.bringToFront();
    await tap(p, 'allGameButtons3');
    await waitFor('the paint maze', async () => (await probe(p, '')).scene === 'PaintMaze', 10000);
    await sleep(1500);
    await tap(p, 'TapToPlay');
    for (const key of ['ArrowRight', 'ArrowUp', 'ArrowLeft', 'ArrowDown', 'ArrowRight']) {
      await p.keyboard.press(key);
      await sleep(1000);
    }
    await waitFor('the cleared level', async () => (await probe(p, 'LevelComplete')).found);
    await waitFor('the record stored', async () => (await stored(p)) > before);
  }

  try {
    // A stray entry outside the folder and a malformed one: the rest is read, the two set aside once.
    await storage(helper, [[SETTINGS, file({ level: 41, BestScore: 500, SoundStatus: 0 })],
      ['/elsewhere/stray', file({ x: 1 })], [`${DIR}/junk`, 'not a file entry']]);
    let p = await openGame();
    if ((await mazeCard(p)) !== 'Level 42') throw new Error(`the maze card shows ${await mazeCard(p)} over stray entries`);
    await expectNotice(p, /could not be used/);
    await toggleSound(p);
    let found = await storage(helper);
    const kept = settingsIn(found);
    if (kept.level !== 41 || kept.BestScore !== 500 || kept.SoundStatus !== 1) throw new Error(`stored after a stray entry: ${JSON.stringify(kept)}`);
    if (Object.keys(found).filter((k) => k.startsWith(`${DIR}.set-aside/`)).length !== 2) throw new Error(`set aside: ${Object.keys(found)}`);
    await closeAll();
    p = await openGame();
    if ((await notices(p)).length) throw new Error(`set-aside entries reported again: ${await notices(p)}`);
    await closeAll();

    // A folder where the settings file belongs is moved aside, and saving goes on.
    await storage(helper, [[SETTINGS, { mode: DIR_MODE, timestamp: new Date() }], [`${SETTINGS}/inside`, file({ level: 3 })]]);
    p = await openGame();
    await expectNotice(p, /is a folder/);
    await toggleSound(p);
    found = await storage(helper);
    if (settingsIn(found).SoundStatus !== 0 || !found[`${SETTINGS}.corrupt/inside`]) throw new Error(`after a folder at the settings path: ${JSON.stringify(found)}`);
    await closeAll();

    // Storage cleared under the open page: the next change writes the whole current state.
    await storage(helper, [[SETTINGS, file({ level: 41, SoundStatus: 1 })]]);
    p = await openGame();
    await cdp.send('Storage.clearDataForOrigin', { origin, storageTypes: 'indexeddb' });
    await sleep(500);
    await toggleSound(p);
    found = await waitFor('the state written anew', async () => { const f = await storage(helper); return f[SETTINGS] && f; });
    if (settingsIn(found).level !== 41 || settingsIn(found).SoundStatus !== 0) throw new Error(`after clearing: ${found[SETTINGS]}`);
    await closeAll();

    // Two pages at once: one skips a maze level, the other switches the sound off; both stay.
    await storage(helper, [[SETTINGS, file({ level: 5, SoundStatus: 1 })]]);
    const a = await openGame();
    const b = await openGame();
    const before = await stored(a);
    await tap(a, 'allGameButtons3');
    await waitFor('the paint maze', async () => (await probe(a, '')).scene === 'PaintMaze', 10000);
    await sleep(1500);
    await tap(a, 'btnSkip');
    await waitFor('the skip stored', async () => (await stored(a)) > before);
    await toggleSound(b);
    await closeAll();
    p = await openGame();
    if ((await mazeCard(p)) !== 'Level 7') throw new Error(`two pages: the maze card shows ${await mazeCard(p)}`);
    if (settingsIn(await storage(helper)).SoundStatus !== 0) throw new Error('two pages: the sound switch went back on');
    await closeAll();

    // Two pages at once each clear a level: the statistics count the games of both.
    await storage(helper, [[SETTINGS, file({ level: 0 })],
      [STATS, file({ 'PaintMaze.played': 3, 'PaintMaze.cleared': 3, 'PaintMaze.level.1.cleared': 3 })]]);
    const one = await openGame();
    const two = await openGame();
    await clearFirstLevel(one);
    await clearFirstLevel(two);
    await closeAll();
    const record = JSON.parse((await storage(helper))[STATS] || '{}');
    if (record['PaintMaze.played'] !== 5 || record['PaintMaze.cleared'] !== 5 || record['PaintMaze.level.1.cleared'] !== 5)
      throw new Error(`two pages: the statistics lost a game: ${JSON.stringify(record)}`);

    // Writes that fail (a full quota) are said on the page and tried again until one is stored.
    await storage(helper, [[SETTINGS, file({ level: 9, SoundStatus: 1 })]]);
    p = await openGame();
    await p.evaluate(() => {
      const put = IDBObjectStore.prototype.put;
      window.pastimeFailWrites = true;
      IDBObjectStore.prototype.put = function (...args) {
        if (window.pastimeFailWrites) throw new DOMException('the quota is used up', 'QuotaExceededError');
        return put.apply(this, args);
      };
    });
    await tap(p, 'btnSetting');
    await sleep(600);
    await tap(p, 'toggleSound');
    await expectNotice(p, /could not be stored \(QuotaExceededError/);
    if (settingsIn(await storage(helper)).SoundStatus !== 1) throw new Error('a failed write changed the stored file');
    await p.evaluate(() => { window.pastimeFailWrites = false; });
    await waitFor('the retried write', async () => settingsIn(await storage(helper)).SoundStatus === 0, 20000);
    const kept9 = settingsIn(await storage(helper));
    if (kept9.level !== 9) throw new Error(`the retried write lost the level: ${JSON.stringify(kept9)}`);
    await closeAll();
    figures.push('stored files: stray entries, a folder, cleared storage, two pages (settings and statistics) and failed writes kept the progress');
  } finally {
    await closeAll();
    await storage(helper, []);
    await helper.close();
  }
}
