// The page's answers are the path command's: every search and estimate on
// seeded random maps, request by request, byte for byte but for the times,
// under the window program's rules and under each rule set a learner may
// choose; the comparison and the survey likewise.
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

// Rule sets as the page's choice holds them; what differs from the window
// program's is given to the command as its options.
const kDefaultRules = { moves: '8', corners: 'cut', diagonal: '1', cost: '' };
const kJumpPointRules = { moves: '8', corners: 'no-cut', diagonal: 'sqrt2', cost: '' };
const ruleSets = [
  { name: 'four moves', moves: '4' },
  { name: 'no squeezing', corners: 'no-squeeze' },
  { name: 'jump point search\'s', ...kJumpPointRules },
  { name: 'diagonals of sqrt2, corners cut', diagonal: 'sqrt2' },
  { name: 'terrain', cost: '3=5,4=2,9=1000' },
  { name: 'four moves on terrain', moves: '4', cost: '1=1,2=7' },
  { name: 'everything', corners: 'no-squeeze', diagonal: 'sqrt2', cost: '5=3,6=999' },
].map((set) => ({ ...kDefaultRules, ...set }));
// The searches each rule set is tried with: every one that walks by it.
const ruleSearches = [
  { search: 'bfs' }, { search: 'dijkstra' },
  { search: 'astar', estimate: 'octile', weight: 1 }, { search: 'astar', estimate: 'manhattan', weight: 1 },
  { search: 'astar', estimate: 'euclidean', weight: 2.5 }, { search: 'greedy', estimate: 'chebyshev' },
  { search: 'bidirectional-bfs' }, { search: 'bidirectional-astar', estimate: 'octile' },
  { search: 'bidirectional-astar', estimate: 'squared' }, { search: 'jps' },
];
const walksBy = (setting, rules) => setting.search !== 'jps' || kRuleKeys.every((k) => rules[k] === kJumpPointRules[k]);
const kRuleKeys = ['moves', 'corners', 'diagonal', 'cost'];

// The page's choice for a setting of the tests.
function choiceOf(setting, rules = kDefaultRules) {
  const given = Object.fromEntries(Object.entries(setting).filter(([, value]) => value !== undefined));
  return { search: 'zandrel', estimate: 'chebyshev', weight: 1, ...rules, ...given };
}

const core = await loadCore();
const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'zandrel-web-'));
process.on('exit', () => fs.rmSync(scratch, { recursive: true, force: true }));

function commandArgs(setting, rules = kDefaultRules) {
  const args = setting.search ? ['--search', setting.search] : [];
  if (setting.estimate) args.push('--estimate', setting.estimate);
  if (setting.weight !== undefined) args.push('--weight', String(setting.weight));
  for (const key of kRuleKeys) if (rules[key] !== kDefaultRules[key]) args.push(`--${key}`, rules[key]);
  return args;
}

// The command's answer on standard output, whatever its exit code says of
// the request (refused, unreachable).
function commandOutput(args) {
  try {
    return execFileSync(pathCommand, args, { encoding: 'utf8', stdio: 'pipe' });
  } catch (refusedOrUnreachable) {
    return refusedOrUnreachable.stdout;
  }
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
        const got = session.ask(choiceOf(setting), ...r);
        assert.equal(withoutTimes(got), withoutTimes(expected[i]),
          `map ${m} (${density} %), ${JSON.stringify(setting)}, request ${r.join(' ')}`);
      });
      // A recorded search answers as the plain request does.
      const [sx, sy, dx, dy] = requests[1];
      assert.equal(withoutTimes(session.run(0, choiceOf(setting), sx, sy, dx, dy)), withoutTimes(expected[1]));
    }
  }
});

test('under every rule set each search that walks by it answers as zandrel-path does', { timeout: 600_000 }, () => {
  const random = seeded(29);
  const session = new core.MapSession();
  for (let m = 0; m < 2; ++m) {
    // Every digit on the map, so that tile costs matter.
    const values = core.MapSession.randomValues([30, 45][m], Math.floor(random() * 1e9), 0, -1, -1);
    assert.ok(session.setValues(values));
    const mapFile = path.join(scratch, `rules${m}.txt`);
    fs.writeFileSync(mapFile, session.mapText());
    const requests = drawRequests(random, 120);
    const batch = requests.map((r) => r.join(' ')).join('\n') + '\n';
    for (const rules of ruleSets) {
      for (const setting of ruleSearches.filter((s) => walksBy(s, rules))) {
        const expected = execFileSync(pathCommand, ['--map', mapFile, '--pixels', '--json', '--batch', '--jobs', '1',
          ...commandArgs(setting, rules)], { input: batch, encoding: 'utf8', maxBuffer: 1 << 26, stdio: 'pipe' })
          .trim().split('\n');
        assert.equal(expected.length, requests.length);
        const choice = choiceOf(setting, rules);
        requests.forEach((r, i) => {
          assert.equal(withoutTimes(session.ask(choice, ...r)), withoutTimes(expected[i]),
            `map ${m}, ${rules.name}, ${JSON.stringify(setting)}, request ${r.join(' ')}`);
        });
        const [sx, sy, dx, dy] = requests[2];
        assert.equal(withoutTimes(session.run(1, choice, sx, sy, dx, dy)), withoutTimes(expected[2]),
          `recorded: ${rules.name}, ${JSON.stringify(setting)}`);
      }
    }
  }
});

test('a choice the command refuses is refused in the same words, and leaves nothing to replay', { timeout: 60_000 }, () => {
  const session = new core.MapSession();
  session.loadMap(fs.readFileSync(bundledMap));
  const request = [16 * 16 + 8, 8 * 16 + 8, 4 * 16 + 8, 24 * 16 + 8];
  assert.ok(session.run(0, choiceOf({ search: 'astar' }), ...request).includes('"found":true'));
  const jps = /^jps walks only by the rules it was built for: eight moves, no diagonal past a blocked tile/;
  const zandrel = /^zandrel's rules are its own and fixed/;
  const cases = [
    { name: 'jps under four moves', choice: choiceOf({ search: 'jps' }, { ...kDefaultRules, moves: '4' }), error: jps },
    { name: 'jps with corners cut', choice: choiceOf({ search: 'jps' }, { ...kJumpPointRules, corners: 'cut' }), error: jps },
    { name: 'jps on terrain', choice: choiceOf({ search: 'jps' }, { ...kJumpPointRules, cost: '3=2' }), error: jps },
    { name: 'zandrel under other rules', choice: choiceOf({ search: 'zandrel' }, { ...kDefaultRules, moves: '4' }), error: zandrel },
    { name: 'a cost of 0', choice: choiceOf({ search: 'astar' }, { ...kDefaultRules, cost: '3=0' }), error: /^tile costs '3=0': the cost '0' of digit 3 is not a whole number from 1 to 1000$/ },
    { name: 'a cost above 1000', choice: choiceOf({ search: 'astar' }, { ...kDefaultRules, cost: '3=1001' }), error: /^tile costs '3=1001': /},
    { name: 'floor given a cost', choice: choiceOf({ search: 'astar' }, { ...kDefaultRules, cost: '0=2' }), error: /^tile costs '0=2': digit 0 is floor/ },
    { name: 'an unknown move set', choice: choiceOf({ search: 'bfs' }, { ...kDefaultRules, moves: '6' }), error: /^moves '6' is not 4 or 8$/ },
    { name: 'an unknown corner rule', choice: choiceOf({ search: 'bfs' }, { ...kDefaultRules, corners: 'round' }), error: /^corners 'round' is not cut, no-squeeze or no-cut$/ },
    { name: 'corners for four moves', choice: choiceOf({ search: 'bfs' }, { ...kDefaultRules, moves: '4', corners: 'no-cut' }), error: /^corners apply to eight moves/ },
  ];
  for (const c of cases) {
    const answer = JSON.parse(session.run(0, c.choice, ...request));
    assert.match(answer.error ?? '', c.error, c.name);
    assert.match(JSON.parse(core.MapSession.describe(c.choice)).problem ?? '', c.error, `${c.name}, described`);
    assert.equal(session.replayLength(0), 0, `${c.name}: the last replay is gone`);
    assert.deepEqual(JSON.parse(session.shortestRoute(0)), [], c.name);
    assert.equal(session.surveyBegin(c.choice, 0), false, c.name);
  }
  // The command's own message for jps under other rules is the same, with its options.
  let refused;
  try {
    execFileSync(pathCommand, ['--map', bundledMap, '--search', 'jps', '--moves', '4', '16,8', '4,24'], { stdio: 'pipe' });
  } catch (error) {
    refused = error;
  }
  assert.equal(refused?.status, 64);
  assert.ok(refused.stderr.toString().includes(JSON.parse(core.MapSession.describe(cases[0].choice)).problem));
});

test('each estimate is said to overestimate or not under each rule set, as the command notes it', { timeout: 60_000 }, () => {
  // (estimate, rules): whether it never overestimates, by what a diagonal
  // costs against the estimate's own idea of one.
  const cases = [
    ['chebyshev', {}, true], ['octile', {}, false], ['octile', { diagonal: 'sqrt2' }, true],
    ['octile', { moves: '4' }, true], ['euclidean', { diagonal: 'sqrt2', cost: '3=4' }, true],
    ['manhattan', { moves: '4' }, true], ['manhattan', { diagonal: 'sqrt2' }, false], ['squared', { moves: '4' }, false],
  ];
  for (const [estimate, rules, admissible] of cases) {
    const choice = choiceOf({ search: 'astar', estimate }, { ...kDefaultRules, ...rules });
    const described = JSON.parse(core.MapSession.describe(choice));
    assert.equal(described.admissible, admissible, `${estimate} ${JSON.stringify(rules)}`);
    const text = execFileSync(pathCommand, ['--map', bundledMap, ...commandArgs({ search: 'astar', estimate }, choice),
      '16,8', '4,24'], { encoding: 'utf8', stdio: 'pipe' });
    const note = text.split('\n').find((line) => line.startsWith('note:')) ?? '';
    assert.equal(described.note, note, `${estimate} ${JSON.stringify(rules)}: the command's note`);
  }
  assert.equal(JSON.parse(core.MapSession.describe(choiceOf({ search: 'dijkstra' }))).admissible, null);
});

test('the comparison is zandrel-path --compare --json', { timeout: 120_000 }, () => {
  const session = new core.MapSession();
  session.loadMap(fs.readFileSync(bundledMap));
  const random = seeded(7);
  for (const [estimate, weight] of [['chebyshev', 1], ['octile', 2], ['squared', 0.5]]) {
    for (let i = 0; i < 8; ++i) {
      const tiles = [0, 0, 0, 0].map((_, k) => Math.floor(random() * (k % 2 ? kRows : kColumns)));
      const expected = commandOutput(['--map', bundledMap, '--json', '--compare', '--estimate', estimate,
        '--weight', String(weight), `${tiles[0]},${tiles[1]}`, `${tiles[2]},${tiles[3]}`]);
      const pixels = tiles.map((t) => t * kTile + 8);
      assert.equal(withoutTimes(session.compare(choiceOf({ estimate, weight }), ...pixels)), withoutTimes(expected.trim()),
        `${estimate} ${weight} ${tiles.join(' ')}`);
    }
  }
  // Under other rules every search that walks by them, jps only under its own.
  for (const rules of ruleSets) {
    const tiles = [16, 8, 4, 24];
    const expected = commandOutput(['--map', bundledMap, '--json', '--compare', ...commandArgs({ estimate: 'octile' }, rules),
      `${tiles[0]},${tiles[1]}`, `${tiles[2]},${tiles[3]}`]);
    const pixels = tiles.map((t) => t * kTile + 8);
    assert.equal(withoutTimes(session.compare(choiceOf({ estimate: 'octile' }, rules), ...pixels)), withoutTimes(expected.trim()),
      rules.name);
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
    { search: 'dijkstra', from: [0, 0], rules: ruleSets[4] },  // ... and a wall made passable
    { search: 'astar', estimate: 'octile', from: floor[100], rules: ruleSets[3] },
    { search: 'bidirectional-bfs', from: floor[200], rules: ruleSets[0] },
    { search: 'jps', from: floor[300], rules: ruleSets[2] },
  ];
  for (const c of cases) {
    const setting = { search: c.search, estimate: c.estimate };
    const args = ['--map', bundledMap, '--json', '--survey', '--from', c.from.join(','), ...commandArgs(setting, c.rules)];
    const expected = commandOutput(args);
    assert.ok(session.surveyBegin(choiceOf(setting, c.rules), c.from[1] * kColumns + c.from[0]));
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
    const answer = JSON.parse(session.ask(choiceOf({ search: 'astar', estimate: 'octile', weight }), ...request));
    assert.match(answer.error ?? '', /^weight .* is not a number from 0 to 1000$/, `weight ${weight}`);
  }
  for (const weight of [0, 1000]) {
    const answer = JSON.parse(session.ask(choiceOf({ search: 'astar', estimate: 'octile', weight }), ...request));
    assert.equal(answer.found, true, `weight ${weight}`);
  }
  assert.match(JSON.parse(session.ask(choiceOf({ search: 'astar', estimate: 'no-such' }), ...request)).error, /^no search/);
});
