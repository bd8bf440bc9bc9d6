// The browser edition's speed, in headless Chromium beside the native
// release build, in one run (scripts/web --bench):
//   - a marker drag's frame (search, OPEN list, figures and drawing) on the
//     bundled map, alone and in compare mode: median and worst;
//   - 10 000 random floor-to-floor requests on the bundled map answered in
//     the page (the path command's JSON) against the release build's batch
//     of the same requests on one job: the ratio of the times;
//   - the page ready (map drawn, first search answered) after navigation;
//   - the sizes of what the page loads.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { launchBrowser } from '../tests/support/browser.mjs';
import { seeded } from '../tests/support/core.mjs';
import { serveSite } from '../tools/static_server.mjs';

const [siteDir, nativeCommand, singlePage] = process.argv.slice(2);
const bundledMap = path.resolve('data/map1.txt');
const kRequests = 10_000;
const kRounds = 3;
const kLoads = 7;

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// The same random floor-to-floor requests for both, as pixels of tile centres.
const digits = fs.readFileSync(bundledMap, 'latin1').replace(/[^0-9]/g, '').slice(0, 1200);
const floor = [...digits].flatMap((d, i) => (d === '0' ? [i] : []));
const random = seeded(10_000);
const centre = (tile) => [(tile % 40) * 16 + 8, Math.floor(tile / 40) * 16 + 8];
const requests = [];
while (requests.length < kRequests) {
  const a = floor[Math.floor(random() * floor.length)];
  const b = floor[Math.floor(random() * floor.length)];
  if (a !== b) requests.push([...centre(a), ...centre(b)]);
}

function nativeSeconds() {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'zandrel-bench-'));
  const input = path.join(folder, 'requests');
  fs.writeFileSync(input, requests.map((r) => r.join(' ')).join('\n') + '\n');
  const empty = path.join(folder, 'none');
  fs.writeFileSync(empty, '');
  const run = (file) => {
    const began = process.hrtime.bigint();
    execFileSync(nativeCommand, ['--map', bundledMap, '--pixels', '--json', '--batch', '--jobs', '1'],
      { input: fs.readFileSync(file), stdio: ['pipe', 'pipe', 'ignore'], maxBuffer: 1 << 28 });
    return Number(process.hrtime.bigint() - began) / 1e9;
  };
  // The process's start and the map's reading, timed on an empty batch, are not the requests'.
  const startUp = Math.min(...Array.from({ length: kRounds }, () => run(empty)));
  const whole = Math.min(...Array.from({ length: kRounds }, () => run(input)));
  fs.rmSync(folder, { recursive: true, force: true });
  return Math.max(whole - startUp, 1e-9);
}

const server = await serveSite(siteDir);
const browser = await launchBrowser();
try {
  const page = await browser.newPage();
  await page.setViewport({ width: 1500, height: 1100 });

  const loads = [];
  for (let i = 0; i < kLoads; ++i) {
    await page.goto(`${server.url}index.html`);
    await page.waitForSelector('body[data-ready="true"]');
    loads.push(Number(await page.$eval('body', (b) => b.dataset.readyAt)));
  }

  const pageSeconds = await page.evaluate((list, rounds) => {
    const session = window.zandrelPage.session;
    const choice = window.zandrelPage.choices[0];
    let best = Infinity;
    for (let round = 0; round < rounds; ++round) {
      const began = performance.now();
      for (const r of list) session.ask(choice, r[0], r[1], r[2], r[3]);
      best = Math.min(best, performance.now() - began);
    }
    return best / 1000;
  }, requests, kRounds);
  const native = nativeSeconds();

  // A scripted drag: the destination along a row of the map and back, each
  // frame the whole of what a drag asks (search, lists, figures, drawing).
  const frames = (compare) => page.evaluate((inCompare) => {
    const p = window.zandrelPage;
    p.setCompare(inCompare);
    const times = [];
    const route = [];
    for (let column = 2; column < 38; ++column) route.push([column * 16 + 8, 20 * 16 + 8]);
    for (const pixel of [...route, ...route.reverse()]) {
      const began = performance.now();
      p.document.setMarker('destination', pixel);
      p.search();
      p.drawPanels();
      times.push(performance.now() - began);
    }
    p.setCompare(false);
    return times;
  }, compare);
  const alone = await frames(false);
  const compared = await frames(true);

  const size = (file) => fs.statSync(path.join(siteDir, file)).size;
  const scripts = fs.readdirSync(siteDir).filter((f) => f.endsWith('.js')).reduce((sum, f) => sum + size(f), 0);
  const report = {
    drag_frame_ms: { median: median(alone), worst: Math.max(...alone), frames: alone.length },
    drag_frame_compare_ms: { median: median(compared), worst: Math.max(...compared), frames: compared.length },
    requests: kRequests,
    page_microseconds_per_request: (pageSeconds / kRequests) * 1e6,
    native_microseconds_per_request: (native / kRequests) * 1e6,
    page_to_native: pageSeconds / native,
    ready_ms: { median: median(loads), worst: Math.max(...loads), loads: loads.length },
    bytes: {
      wasm: size('zandrel-core.wasm'),
      core_js: size('zandrel-core.mjs'),
      page_js: scripts,
      single_file: singlePage && fs.existsSync(singlePage) ? fs.statSync(singlePage).size : null,
    },
  };
  const f = (v) => v.toFixed(2);
  console.log(`drag frame, one search:   median ${f(report.drag_frame_ms.median)} ms, worst ${f(report.drag_frame_ms.worst)} ms (goal: 16 ms)`);
  console.log(`drag frame, compare mode: median ${f(report.drag_frame_compare_ms.median)} ms, worst ${f(report.drag_frame_compare_ms.worst)} ms`);
  console.log(`${kRequests} requests: page ${f(report.page_microseconds_per_request)} µs each, native ${f(report.native_microseconds_per_request)} µs each: ${f(report.page_to_native)} times (goal: 2.5)`);
  console.log(`page ready: median ${f(report.ready_ms.median)} ms, worst ${f(report.ready_ms.worst)} ms after navigation (goal: 200 ms)`);
  console.log(`sizes: zandrel-core.wasm ${report.bytes.wasm} B, zandrel-core.mjs ${report.bytes.core_js} B, ` +
    `the page's modules ${report.bytes.page_js} B, single file ${report.bytes.single_file} B`);
  console.log(JSON.stringify(report));
  if (process.env.ZANDREL_BENCH_FRAMES) console.log(JSON.stringify({ alone, compared }));
} finally {
  await browser.close();
  await server.close();
}
