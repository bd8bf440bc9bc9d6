// The page's answers are the path command's: every search and estimate on
// seeded random maps, request by request, byte for byte but for the times;
// the comparison and the survey likewise.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { bundledMap, loadCore, pathCommand, seeded, withoutTimes } from './support/core.mjs';

const kTile = 16;
const kColumns = 40;
const kRows = 30;
const estimates = ['chebyshev', 'octile', 'euclidean', 'manhattan', 'squared'];
const settings = [
  { search: 'zandrel' }, { search: 'bfs' }, { search: 'dijkstra' },
  ...estimates.map((estimate) => ({ search: 'astar', estimate, weight: 1 })),
  { search: 'astar', estimate: 'octile', weight: 2.5 },
  { search: 'astar', estimate: 'squared', weight: 0.00390625 },
  ...estimates.map((estimate) => ({ search: 'greedy', estimate })),
];

const core = await loadCore();
const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'zandrel-web-'));
process.on('exit', () => fs.rmSync(scratch, { recursive: true, force: true }));

function commandArgs(setting) {
  const args = ['--search', setting.search];
  if (setting.estimate) args.push('--estimate', setting.estimate);
  if (setting.weight !== undefined) args.push('--weight', String(setting.weight));
  return args;
}

// Pixels of the map view: mostly tile centres on the map, some anywhere,
// the band beside the map and beyond it included.
function drawRequests(random, count) {
  const requests = [];
  const centre = () => [Math.floor(random() * kColumns) * kTile + 8, Math.floor(random() * kRows) * kTile + 8];
  const anywhere = () => [Math.floor(random() * (kColumns + 2) * kTile) - 8, Math.floor(random() * (kRows + 2) * kTile) - 8];
  for (let i = 0; i < count; ++i) {
    const start = random() < 0.9 ? centre() : anywhere();
    const destination = i % 25 === 0 ? start : random() < 0.9 ? centre() : anywhere();
    requests.push([...start, ...destination]);
  }
  return requests;
}

test('every search answers each request as zandrel-path --batch --pixels --json does', { timeout: 600_000 }, () => {
  const random = seeded(20270104);
  const session = new core.MapSession();
  for (let m = 0; m < 6; ++m) {
    const density = [0, 20, 30, 40, 45, 55][m];
    const values = core.MapSession.randomValues(density, Math.floor(random() * 1e9), 0, -1, -1);
    assert.ok(session.setValues(values));
    const mapFile = path.join(scratch, `map${m}.txt`);
    fs.writeFileSync(mapFile, session.mapText());
    const requests = drawRequests(random, 300);
    const batch = requests.map((r) => r.join(' ')).join('\n') + '\n';
    for (const setting of settings) {
      const expected = execFileSync(pathCommand, ['--map', mapFile, '--pixels', '--json', '--batch', '--jobs', '1',
        ...commandArgs(setting)], { input: batch, encoding: 'utf8', maxBuffer: 1 << 26, stdio: 'pipe' }).trim().split('\n');
      assert.equal(expected.length, requests.length);
      requests.forEach((r, i) => {
        const got = session.ask(setting.search, setting.estimate ?? 'chebyshev', setting.weight ?? 1, ...r);
        assert.equal(withoutTimes(got), withoutTimes(expected[i]),
          `map ${m} (${density} %), ${JSON.stringify(setting)}, request ${r.join(' ')}`);
      });
      // A recorded search answers as the plain request does.
      const [sx, sy, dx, dy] = requests[1];
      assert.equal(withoutTimes(session.run(0, setting.search, setting.estimate ?? 'chebyshev', setting.weight ?? 1,
        sx, sy, dx, dy)), withoutTimes(expected[1]));
    }
  }
});

test('the comparison is zandrel-path --compare --json', { timeout: 120_000 }, () => {
  const session = new core.MapSession();
  session.loadMap(fs.readFileSync(bundledMap));
  const random = seeded(7);
  for (const [estimate, weight] of [['chebyshev', 1], ['octile', 2], ['squared', 0.5]]) {
    for (let i = 0; i < 8; ++i) {
      const tiles = [0, 0, 0, 0].map((_, k) => Math.floor(random() * (k % 2 ? kRows : kColumns)));
      let expected;
      try {
        expected = execFileSync(pathCommand, ['--map', bundledMap, '--json', '--compare', '--estimate', estimate,
          '--weight', String(weight), `${tiles[0]},${tiles[1]}`, `${tiles[2]},${tiles[3]}`], { encoding: 'utf8', stdio: 'pipe' });
      } catch (refusedOrUnreachable) {
        expected = refusedOrUnreachable.stdout;
      }
      const pixels = tiles.map((t) => t * kTile + 8);
      assert.equal(withoutTimes(session.compare(estimate, weight, ...pixels)), withoutTimes(expected.trim()),
        `${estimate} ${weight} ${tiles.join(' ')}`);
    }
  }
});

test('the survey is zandrel-path --survey --json', { timeout: 300_000 }, () => {
  const session = new core.MapSession();
  session.loadMap(fs.readFileSync(bundledMap));
  const floor = [...session.values()].flatMap((v, i) => (v === '0' ? [[i % kColumns, Math.floor(i / kColumns)]] : []));
  const cases = [
    { search: 'zandrel', from: [16, 8] }, { search: 'astar', estimate: 'squared', from: floor[100] },
    { search: 'greedy', estimate: 'manhattan', from: floor[400] }, { search: 'bfs', from: floor[0] },
    { search: 'dijkstra', from: [0, 0] },  // a wall: nothing to survey
  ];
  for (const c of cases) {
    const args = ['--map', bundledMap, '--json', '--survey', '--from', c.from.join(','), ...commandArgs(c)];
    let expected;
    try {
      expected = execFileSync(pathCommand, args, { encoding: 'utf8', stdio: 'pipe' });
    } catch (refused) {
      expected = refused.stdout;
    }
    assert.ok(session.surveyBegin(c.search, c.estimate ?? 'chebyshev', 1, c.from[1] * kColumns + c.from[0]));
    while (session.surveyStep(7) < 1);
    assert.equal(withoutTimes(session.surveySummary()), withoutTimes(expected.trim()), JSON.stringify(c));
  }
});

test('a map read from bytes says what the reading found, as the reader does', { timeout: 60_000 }, () => {
  const session = new core.MapSession();
  const cases = [
    { bytes: fs.readFileSync(bundledMap), digits: 1200, end: 'full', unread: 0 },
    { bytes: Buffer.from('12\u00003', 'latin1'), digits: 2, end: 'zero-byte', unread: 2 },
    { bytes: Buffer.from([0xef, 0xbb, 0xbf, 0x31, 0x32]), digits: 2, end: 'end-of-file', unread: 0, mark: true },
    { bytes: Buffer.from([0x37, 0x20, 0xc3, 0xa9]), digits: 1, end: 'high-byte', unread: 2 },
    { bytes: Buffer.from('1'.repeat(1200) + '\n\n'), digits: 1200, end: 'full', unread: 0 },
    { bytes: Buffer.from('1'.repeat(1200) + '\n9'), digits: 1200, end: 'full', unread: 2 },
  ];
  for (const c of cases) {
    const report = JSON.parse(session.loadMap(c.bytes));
    assert.equal(report.digits, c.digits);
    assert.equal(report.end, c.end);
    assert.equal(report.unread, c.unread);
    assert.equal(report.byte_order_mark, Boolean(c.mark));
    // The tiles beyond the digits read are floor.
    assert.equal(session.values().slice(c.digits), '0'.repeat(1200 - c.digits));
  }
  // Saved as the explorer saves: 30 lines of 40 digits.
  session.loadMap(fs.readFileSync(bundledMap));
  const text = session.mapText();
  assert.equal(text.split('\n').length, kRows + 1);
  assert.ok(text.split('\n').slice(0, kRows).every((line) => /^[0-9]{40}$/.test(line)));
  assert.equal(session.setValues('12'), false, 'a short list of digits is refused');
  assert.equal(session.setValues('x'.repeat(1200)), false, 'anything but digits is refused');
});

test('a weight the command refuses is refused here too, and named', { timeout: 60_000 }, () => {
  const session = new core.MapSession();
  session.loadMap(fs.readFileSync(bundledMap));
  const request = [16 * 16 + 8, 8 * 16 + 8, 4 * 16 + 8, 24 * 16 + 8];
  for (const weight of [1000.5, 1e308, Infinity, -1, NaN]) {
    const answer = JSON.parse(session.ask('astar', 'octile', weight, ...request));
    assert.match(answer.error ?? '', /^weight .* is not a number from 0 to 1000$/, `weight ${weight}`);
  }
  for (const weight of [0, 1000]) {
    const answer = JSON.parse(session.ask('astar', 'octile', weight, ...request));
    assert.equal(answer.found, true, `weight ${weight}`);
  }
  assert.match(JSON.parse(session.ask('astar', 'no-such', 1, ...request)).error, /^no search/);
});
