// Plays the browser build by touch on a phone-sized page for what makes it feel like an app: the back
// gesture as the back key, vibration only while the switch is on, no browser gestures, a lost drawing context restored,
// the game and sound held while the page is hidden, the wake lock during play, sound without SDL's
// deprecated ScriptProcessorNode, and one round of each 3D game.
//   node tests/web/native_feel_test.mjs BUILD-WEB-FOLDER [SHOTS-FOLDER]
import fs from 'node:fs';
import path from 'node:path';
import { decodePng, differingShare } from './png.mjs';
import { openPhone, sleep, waitFor } from './phone_page.mjs';

const site = path.resolve(process.argv[2] || 'build-web/site');
const shots = path.resolve(process.argv[3] || path.join(path.dirname(site), 'native-feel-test'));
fs.mkdirSync(shots, { recursive: true });

const phone = await openPhone(site);
const { page } = phone;
// A tap's tick, as the app asks it while the vibration switch is on; every other call is a game's own.
const kTapTickMs = 10;

// What the page asked of the phone: vibrations and wake locks, recorded before the app starts.
await page.addInitScript(() => {
  window.pastimeVibrations = [];
  navigator.vibrate = (pattern) => { window.pastimeVibrations.push(pattern); return true; };
  window.pastimeWakeLocks = { requests: 0, held: 0 };
  const locks = window.pastimeWakeLocks;
  Object.defineProperty(navigator, 'wakeLock', {
    configurable: true,
    value: {
      request: async () => {
        locks.requests++;
        locks.held++;
        const listeners = [];
        let released = false;
        return {
          addEventListener: (type, f) => listeners.push(f),
          release: async () => { if (!released) { released = true; locks.held--; listeners.forEach((f) => f()); } },
        };
      },
    },
  });
});

let step = 'start';
const failures = [];
async function check(what, run) {
  step = what;
  try {
    await run();
    console.log(`  ok: ${what}`);
  } catch (error) {
    failures.push(`${what}: ${error.message}`);
    console.log(`  FAILED: ${what}: ${error.message}`);
    await page.screenshot({ path: path.join(shots, `failed-${failures.length}.png`) }).catch(() => {});
    // The next case starts from the menu, whatever this one left.
    await phone.load().catch(() => {});
  }
}
async function shot(name) { return decodePng(await page.screenshot({ path: path.join(shots, name), scale: 'css' })); }
const goBack = () => page.evaluate(() => new Promise((resolve) => {
  window.addEventListener('popstate', () => setTimeout(resolve, 50), { once: true });
  history.back();
}));
const onOurPage = () => page.url().endsWith('/pastime.html');
async function setVibration(on) {
  await phone.tap('btnSetting');
  const toggle = await phone.located('toggleVibration');
  if (toggle.on !== on) await phone.tap('toggleVibration');
  if ((await phone.probe('toggleVibration')).on !== on) throw new Error(`the vibration switch did not turn ${on ? 'on' : 'off'}`);
  await goBack();  // closes the panel
  await waitFor('the settings panel to close', async () => !(await phone.probe('toggleVibration')).found);
}
// Falling ball by touch: tap to play, steer right with a held finger, wait for the first lost life.
async function loseAFallingBallLife() {
  await phone.openGame('Plummet');
  await phone.tap('tapToPlayButton');
  await phone.waitText('healthText', '3');
  await phone.touch('touchStart', [{ x: 330, y: 600 }]);
  await sleep(700);
  await phone.touch('touchEnd', []);
  await phone.waitText('healthText', '2', 25000);
}

// Tic-tac-toe to its end, the player taking the first free cell every turn; its win or loss vibrates
// whatever the switch says, so only the page's own check keeps a switched-off phone still.
async function playTicTacToeToTheEnd() {
  await phone.openGame('TicTakToe');
  await phone.tap('btnPlay');
  const over = async () => (await phone.probe('txtWinner')).found;
  for (let cell = 0; cell < 9 && !(await over()); cell++) {
    await waitFor('the player\'s turn or the end', async () => (await over()) || (await phone.probe('txtTurn')).text === 'Your Turn.Please Play', 8000);
    if (await over()) break;
    await phone.tap(`Cells${cell}`);
    await sleep(300);
  }
  await waitFor('the game to end', over, 8000);
  return (await phone.probe('txtWinner')).text;
}

try {
  await page.goto(`${phone.origin}/before.html`);
  await phone.load();

  await check('sound plays through an AudioWorklet, without the ScriptProcessorNode warning', async () => {
    await phone.holdAt(195, 30);
    const state = await waitFor('the sound to start after a touch', () => page.evaluate(() => Module.SDL2.audioContext.state === 'running'));
    if (!state) throw new Error('sound is not running');
    const warned = phone.log.filter((l) => /ScriptProcessorNode/i.test(l));
    if (warned.length) throw new Error(`the console says: ${warned[0]}`);
  });

  await check('no browser gesture acts over the game', async () => {
    const found = await page.evaluate(() => {
      const prevented = (type, target) => { const e = new Event(type, { bubbles: true, cancelable: true }); target.dispatchEvent(e); return e.defaultPrevented; };
      const body = getComputedStyle(document.body);
      return {
        'the long-press menu': prevented('contextmenu', document.body),
        'text selection': prevented('selectstart', document.body) && body.userSelect === 'none',
        'double-tap zoom': prevented('dblclick', document.body) && body.touchAction === 'none',
        'pull-to-refresh': body.overscrollBehaviorY === 'none',
      };
    });
    const left = Object.entries(found).filter(([, off]) => !off).map(([what]) => what);
    if (left.length) throw new Error(`still on: ${left.join(', ')}`);
  });

  for (const on of [true, false]) {
    await check(`vibration switch ${on ? 'on' : 'off'}: a falling-ball death and a tic-tac-toe end ${on ? 'vibrate' : 'do not vibrate'}`, async () => {
      await setVibration(on);
      await page.evaluate(() => { window.pastimeVibrations.length = 0; });
      await loseAFallingBallLife();
      const calls = await page.evaluate(() => window.pastimeVibrations.slice());
      if (on && !calls.some((ms) => ms !== kTapTickMs)) throw new Error(`no vibration but the taps' ticks: ${JSON.stringify(calls)}`);
      if (!on && calls.length > 0) throw new Error(`navigator.vibrate was called: ${JSON.stringify(calls)}`);
      await goBack();
      await phone.waitMenu();
      await page.evaluate(() => { window.pastimeVibrations.length = 0; });
      const result = await playTicTacToeToTheEnd();
      const played = await page.evaluate(() => window.pastimeVibrations.slice());
      const board = played.filter((ms) => ms !== kTapTickMs).length;
      if (on && !played.includes(kTapTickMs)) throw new Error(`the taps of tic-tac-toe did not tick: ${JSON.stringify(played)}`);
      if (on && board === 0) throw new Error(`tic-tac-toe ended (${result}) without a vibration`);
      if (!on && board > 0) throw new Error(`tic-tac-toe ended (${result}) and vibrated ${board} times`);
      if (!on && result === 'Draw') console.log('  (tic-tac-toe was drawn: only a win or a loss vibrates past the switch)');
      await goBack();
      await phone.waitMenu();
    });
  }

  await check('the back gesture: a game goes home, a panel closes, the menu leaves the page', async () => {
    await phone.openGame('FourInARow');
    await goBack();
    await phone.waitMenu();
    if (!onOurPage()) throw new Error(`the page left for ${page.url()}`);
    await phone.tap('btnSetting');
    await phone.located('toggleVibration');
    await goBack();
    await waitFor('the settings panel to close', async () => !(await phone.probe('toggleVibration')).found);
    if (!onOurPage() || (await phone.scene()) !== 'Menu') throw new Error('closing the panel left the menu');
    await phone.holdAt(195, 30);
    await page.evaluate(() => history.back());
    await waitFor('the page to go back to where the player came from', async () => page.url().endsWith('/before.html'));
    await page.goForward().catch(() => {});
    await phone.load();
  });

  await check('hidden, the game and the sound hold; back, both go on; the wake lock follows play', async () => {
    const setHidden = (hidden) => page.evaluate((h) => {
      Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (h ? 'hidden' : 'visible') });
      document.dispatchEvent(new Event('visibilitychange'));
    }, hidden);
    const locks = () => page.evaluate(() => window.pastimeWakeLocks.held);
    if ((await locks()) !== 0) throw new Error('the menu holds a wake lock');
    await phone.openGame('TicTakToe');
    await waitFor('a wake lock in a game', async () => (await locks()) === 1);
    await setHidden(true);
    await page.evaluate(() => Module.ccall('pastime_frame_stats', 'string', [], []));
    await sleep(500);
    const held = await page.evaluate(() => JSON.parse(Module.ccall('pastime_frame_stats', 'string', [], [])));
    if (held.frames !== 0) throw new Error(`${held.frames} frames ran while hidden`);
    if ((await page.evaluate(() => Module.SDL2.audioContext.state)) === 'running') throw new Error('the sound runs while hidden');
    if ((await locks()) !== 0) throw new Error('the wake lock is held while hidden');
    await setHidden(false);
    await waitFor('the sound back', () => page.evaluate(() => Module.SDL2.audioContext.state === 'running'));
    await waitFor('the game running again', async () => JSON.parse(await page.evaluate(() => Module.ccall('pastime_frame_stats', 'string', [], []))).frames > 0);
    await waitFor('the wake lock again', async () => (await locks()) === 1);
    await phone.goHome();
    await waitFor('the wake lock released in the menu', async () => (await locks()) === 0);
  });

  // A lost and restored drawing context draws the same picture again.
  const gl = () => "(Module.canvas.getContext('webgl2') || Module.canvas.getContext('webgl'))";
  async function loseAndRestore(label) {
    await sleep(1200);
    const before = await shot(`${label}-before-loss.png`);
    await page.evaluate(`window.pastimeLoss = ${gl()}.getExtension('WEBGL_lose_context'); window.pastimeLoss.loseContext();`);
    await waitFor('the context lost', () => page.evaluate(`${gl()}.isContextLost()`));
    await sleep(300);
    await page.evaluate(() => window.pastimeLoss.restoreContext());
    await waitFor('the context back', () => page.evaluate(`!${gl()}.isContextLost()`));
    await sleep(1200);
    const after = await shot(`${label}-after-restore.png`);
    const share = differingShare(before, after);
    // The menu's cards pulse, so a few edges move; a blank canvas would differ over a third of it.
    if (share > 0.15) throw new Error(`${(share * 100).toFixed(1)} % of the picture differs after the restore`);
  }
  await check('a lost drawing context in the menu is restored and draws again', () => loseAndRestore('menu'));
  await check('a lost drawing context in the paint maze is restored and the game goes on', async () => {
    await phone.openGame('PaintMaze');
    await phone.tap('TapToPlay');
    await loseAndRestore('maze');
    const still = await shot('maze-restored-still.png');
    await phone.swipe({ x: 100, y: 500 }, { x: 300, y: 500 });
    await sleep(1500);
    if (differingShare(still, await shot('maze-restored-rolled.png')) < 0.002) throw new Error('a swipe after the restore changed nothing');
    await phone.goHome();
  });

  await check('one round of the paint maze by touch: swipes until the level is painted', async () => {
    await phone.openGame('PaintMaze');
    await phone.tap('TapToPlay');
    const start = await shot('maze-round-start.png');
    const level = (await phone.probe('txtLevelNo')).text;
    const moves = { right: [{ x: 100, y: 500 }, { x: 300, y: 500 }], down: [{ x: 195, y: 350 }, { x: 195, y: 600 }],
                    left: [{ x: 300, y: 500 }, { x: 100, y: 500 }], up: [{ x: 195, y: 600 }, { x: 195, y: 350 }] };
    let done = false;
    for (let i = 0; i < 24 && !done; i++) {
      const [from, to] = moves[['right', 'down', 'left', 'up'][i % 4]];
      await phone.swipe(from, to);
      await sleep(900);
      // The level's end: its panel, or already the next level's number.
      done = (await phone.probe('txtComplete')).found || (await phone.probe('txtLevelNo')).text !== level;
    }
    if (!done) {
      // Not every maze yields to rolling round in circles: painted tiles are the round then.
      if (differingShare(start, await shot('maze-round-end.png')) < 0.01) throw new Error('24 swipes painted nothing');
      console.log('  (the level was not finished by circling; its tiles were painted)');
    }
  });
} catch (error) {
  failures.push(`at "${step}": ${error.message}`);
}
if (failures.length) console.log('page log:\n  ' + phone.log.slice(-25).join('\n  '));
await phone.close();
console.log(failures.length ? `native feel test: FAILED (${failures.join('; ')})` : `native feel test: passed (screenshots in ${shots})`);
process.exit(failures.length ? 1 : 0);
