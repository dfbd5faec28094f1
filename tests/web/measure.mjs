// Loads a served browser build as a phone would meet it and prints what a player waits for: bytes on
// the wire (as sent and unpacked), milliseconds from navigation to the first drawn frame on a cold
// visit over DevTools' Fast 4G and Slow 4G and on a warm visit, and the longest main-thread task and
// total blocking time up to 5 s after the first frame. A 390 x 844 phone at pixel ratio 3 with touch,
// the processor slowed CPU times (default 4: a mid-range phone); each figure is the median of RUNS loads
// (default 3).
//   node tests/web/measure.mjs URL [RUNS] [CPU]
import { chromium } from 'playwright-core';

const url = process.argv[2];
const runs = Number(process.argv[3] || 3);
const slowdown = Number(process.argv[4] || 4);
if (!url) {
  console.error('usage: node tests/web/measure.mjs URL [RUNS] [CPU]');
  process.exit(2);
}

// DevTools' presets: latency and throughput already carry its adjustment factors.
const networks = {
  'Fast 4G': { latency: 165, downloadThroughput: 1012500, uploadThroughput: 168750 },
  'Slow 4G': { latency: 562.5, downloadThroughput: 180000, uploadThroughput: 84375 },
};

const browser = await chromium.launch({
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
  args: [...(process.getuid && process.getuid() === 0 ? ['--no-sandbox'] : []), '--disable-background-networking',
         '--disable-component-update', '--disable-sync', '--no-first-run'],
});

// Long tasks are only reported to observers that exist when they run: one starts with the page.
const watchLongTasks = () => {
  window.pastimeLongTasks = [];
  new PerformanceObserver((list) => {
    for (const e of list.getEntries()) window.pastimeLongTasks.push([e.startTime, e.duration]);
  }).observe({ type: 'longtask', buffered: true });
};

async function load(page, cdp, network) {
  await cdp.send('Network.emulateNetworkConditions', { offline: false, ...(network || { latency: 0, downloadThroughput: -1, uploadThroughput: -1 }) });
  await page.goto(url, { waitUntil: 'commit', timeout: 120000 });
  await page.waitForFunction(() => window.Module && Module.pastimeFirstFrameMs, null, { timeout: 120000, polling: 50 });
  const first = await page.evaluate(() => Module.pastimeFirstFrameMs);
  await page.waitForTimeout(5000);
  return page.evaluate((firstFrame) => {
    const entries = [performance.getEntriesByType('navigation')[0], ...performance.getEntriesByType('resource')];
    const wire = entries.reduce((s, e) => s + (e.transferSize || 0), 0);
    const raw = entries.reduce((s, e) => s + (e.decodedBodySize || 0), 0);
    const tasks = window.pastimeLongTasks.filter(([start]) => start >= firstFrame && start <= firstFrame + 5000);
    const longest = tasks.reduce((m, [, d]) => Math.max(m, d), 0);
    const blocking = tasks.reduce((s, [, d]) => s + Math.max(0, d - 50), 0);
    return { first: firstFrame, wire, raw, longest, blocking };
  }, first);
}

async function visit(network, warm) {
  const context = await browser.newContext({ viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true });
  await context.addInitScript(watchLongTasks);
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send('Network.enable');
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: slowdown });
  let result = await load(page, cdp, network);
  if (warm) {
    // A new start, not a reload: the old page's teardown is not the new one's wait.
    await page.goto('about:blank');
    result = await load(page, cdp, network);
  }
  await context.close();
  return result;
}

const median = (values) => values.slice().sort((a, b) => a - b)[values.length >> 1];
const kb = (bytes) => `${(bytes / 1024).toFixed(0)} KB`;
const rows = [['cold, Fast 4G', networks['Fast 4G'], false], ['cold, Slow 4G', networks['Slow 4G'], false],
              ['warm, Fast 4G', networks['Fast 4G'], true], ['warm, no throttling', null, true]];
for (const [label, network, warm] of rows) {
  const results = [];
  for (let i = 0; i < runs; i++) results.push(await visit(network, warm));
  const pick = (key) => median(results.map((r) => r[key]));
  console.log(`${label}: first frame ${pick('first').toFixed(0)} ms (runs: ${results.map((r) => r.first.toFixed(0)).join(', ')}); ` +
              `on the wire ${kb(pick('wire'))}, unpacked ${kb(pick('raw'))}; ` +
              `after the first frame: longest task ${pick('longest').toFixed(0)} ms, blocking ${pick('blocking').toFixed(0)} ms`);
}
await browser.close();
