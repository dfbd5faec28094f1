// Runs Lighthouse's mobile audit (its default: a phone, simulated Slow 4G, 4x slower processor) with
// Debian's chromium against a served page, RUNS times, and prints the four scores of each run and
// their medians, with the failed audits of the last run.
//   node tests/web/lighthouse/run.mjs URL [RUNS] [REPORT.json]
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import lighthouse from 'lighthouse';
import * as chromeLauncher from 'chrome-launcher';

const url = process.argv[2];
const runs = Number(process.argv[3] || 3);
const reportPath = process.argv[4];
if (!url) {
  console.error('usage: node tests/web/lighthouse/run.mjs URL [RUNS] [REPORT.json]');
  process.exit(2);
}

const gpuFlags = ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist'];
const categories = ['performance', 'accessibility', 'best-practices', 'seo'];
const scores = Object.fromEntries(categories.map((c) => [c, []]));
let last;
for (let i = 0; i < runs; i++) {
  // A fresh profile each run: a cold visit, as the audit means it.
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'pastime-lighthouse-'));
  const flags = ['--headless=new', '--disable-background-networking', '--disable-component-update', '--disable-sync',
                 '--no-first-run', '--disable-gpu-sandbox'];
  if (process.getuid && process.getuid() === 0) flags.push('--no-sandbox');
  // PASTIME_GPU=1: the pages are put together on the (software) GPU as a phone's are, rather than
  // read back from it into software compositing every frame, a cost of this machine, not of a phone.
  if (process.env.PASTIME_GPU === '1') flags.push(...gpuFlags);
  const chrome = await chromeLauncher.launch({ chromePath: process.env.CHROMIUM || '/usr/bin/chromium', chromeFlags: flags, userDataDir: profile });
  try {
    const result = await lighthouse(url, { port: chrome.port, output: 'json', logLevel: 'error', onlyCategories: categories });
    last = result.lhr;
    const line = categories.map((c) => {
      const score = Math.round(100 * last.categories[c].score);
      scores[c].push(score);
      return `${c} ${score}`;
    });
    console.log(`run ${i + 1}: ${line.join(', ')}`);
  } finally {
    await chrome.kill();
    fs.rmSync(profile, { recursive: true, force: true });
  }
}
const median = (v) => v.slice().sort((a, b) => a - b)[v.length >> 1];
console.log(`median: ${categories.map((c) => `${c} ${median(scores[c])}`).join(', ')}`);
const metrics = ['first-contentful-paint', 'largest-contentful-paint', 'speed-index', 'total-blocking-time', 'cumulative-layout-shift'];
console.log(`last run: ${metrics.map((m) => `${m} ${last.audits[m].displayValue}`).join(', ')}`);
for (const c of categories) {
  for (const ref of last.categories[c].auditRefs) {
    const audit = last.audits[ref.id];
    if (ref.weight > 0 && audit.score !== null && audit.score < 1) console.log(`  ${c}: ${audit.id} (${audit.title}) ${audit.displayValue || ''}`);
  }
}
if (reportPath) fs.writeFileSync(reportPath, JSON.stringify(last, null, 1));
