// The page in headless Chromium, each test with a server and a browser of
// its own: what a learner does with a mouse, held against what
// zandrel-path answers and draws for the same map and request.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import { commandJson, commandPicture } from './support/command.mjs';
import { openPage } from './support/browser.mjs';
import {
  canvasPixels, clickTile, decodePng, dragTiles, pageState, pixelAt, tilePoint,
} from './support/page_driver.mjs';
import { bundledMap, siteDir } from './support/core.mjs';

const kTimeout = { timeout: 120_000 };
const kTile = 16;
const bundled = fs.readFileSync(bundledMap, 'latin1').replace(/[^0-9]/g, '').slice(0, 1200);
const valueAt = ([column, row]) => bundled[row * 40 + column];
const withoutTime = (answer) => {
  const { microseconds, bare, ...rest } = answer;
  return rest;
};

function assertNoConsoleErrors(errors) {
  assert.deepEqual(errors, [], 'the page wrote errors to the console');
}

test('the bundled map opens with its first search answered as zandrel-path answers it', kTimeout, async (t) => {
  const { page, errors } = await openPage(t);
  const state = await pageState(page);
  assert.equal(state.values, bundled);
  assert.deepEqual(state.start, [16, 8]);
  assert.deepEqual(state.destination, [4, 24]);
  assert.deepEqual(withoutTime(state.answers[0]), withoutTime(commandJson(['16,8', '4,24'])));
  assert.equal(state.figures[0].steps, '42');
  assert.equal(state.figures[0].shortest_steps, '16');
  assertNoConsoleErrors(errors);
});

test('two marker drags draw the path that zandrel-path finds', kTimeout, async (t) => {
  const { page, errors } = await openPage(t);
  await page.click('#layer-search');  // the path alone over the tiles
  await dragTiles(page, [16, 8], [3, 6]);
  await dragTiles(page, [4, 24], [12, 9]);
  const state = await pageState(page);
  const expected = commandJson(['3,6', '12,9']);
  assert.deepEqual(withoutTime(state.answers[0]), withoutTime(expected));
  assert.equal(state.messages[0], `Path found: ${expected.steps} steps.`);
  // The line passes through the centre of every tile between the ends,
  // in the path's colour, and leaves the tiles' corners as they were.
  const pixels = await canvasPixels(page);
  for (const [column, row] of expected.path.slice(1, -1)) {
    assert.deepEqual(pixelAt(pixels, column * kTile + 8, row * kTile + 8).map((v) => v < 90), [true, true, true],
      `the path's line at the centre of ${column},${row}`);
  }
  assertNoConsoleErrors(errors);
});

test('a destination put down on a wall is refused in the explorer\'s words, and keeps the start', kTimeout, async (t) => {
  const { page, errors } = await openPage(t);
  const wall = [0, 0];
  assert.notEqual(valueAt(wall), '0');
  const cases = [
    { to: wall, words: 'No search: the destination is on a wall.', refused: 'destination-blocked' },
    { to: [40, 10], words: 'No search: the destination is outside the map.', refused: 'destination-blocked' },
    { to: [16, 8], words: 'No search: start and destination are on the same tile.', refused: 'same-cell' },
  ];
  let from = [4, 24];
  for (const c of cases) {
    await dragTiles(page, from, c.to);
    from = c.to;
    const state = await pageState(page);
    assert.deepEqual(state.start, [16, 8], 'the start stays');
    assert.equal(state.answers[0].refused, c.refused);
    assert.equal(state.messages[0], c.words);
  }
  assertNoConsoleErrors(errors);
});

test('a drag is followed tile by tile, each tile answered as zandrel-path answers it', kTimeout, async (t) => {
  const { page, errors } = await openPage(t);
  const [x0, y0] = await page.$eval('#pane-0 canvas.map', (c) => [c.getBoundingClientRect().left, c.getBoundingClientRect().top]);
  const at = ([column, row]) => [x0 + column * kTile + 8, y0 + row * kTile + 8];
  await page.mouse.move(...at([4, 24]));
  await page.mouse.down();
  for (const tile of [[5, 24], [6, 23], [7, 22], [8, 22]]) {
    await page.mouse.move(...at(tile));
    const state = await pageState(page);
    assert.deepEqual(state.destination, tile);
    assert.deepEqual(withoutTime(state.answers[0]), withoutTime(commandJson(['16,8', tile.join(',')])), `dragged to ${tile}`);
  }
  await page.mouse.up();
  const state = await pageState(page);
  assert.match(state.figures[0].drag, /^\d+ searches, longest \d+\.\d\d ms$/);
  assertNoConsoleErrors(errors);
});

test('painting, undo and redo change the map, its pixels and the search', kTimeout, async (t) => {
  const { page, errors } = await openPage(t);
  const tile = [10, 7];
  assert.equal(valueAt(tile), '0');
  const before = await canvasPixels(page);
  await page.keyboard.press('4');
  await clickTile(page, tile);
  let state = await pageState(page);
  const index = tile[1] * 40 + tile[0];
  assert.equal(state.values[index], '4');
  const painted = await canvasPixels(page);
  // A red wall tile (4) where floor was: its middle is the strip's red.
  assert.deepEqual(pixelAt(painted, tile[0] * kTile + 3, tile[1] * kTile + 3), [255, 0, 0]);
  // A right-button drag paints floor.
  await dragTiles(page, [0, 0], [2, 0], { button: 'right' });
  state = await pageState(page);
  assert.equal(state.values.slice(0, 3), '000');
  await page.click('#undo');
  state = await pageState(page);
  assert.equal(state.values.slice(0, 3), bundled.slice(0, 3), 'the drag is one edit');
  await page.click('#undo');
  state = await pageState(page);
  assert.equal(state.values, bundled);
  const undone = await canvasPixels(page);
  assert.deepEqual(pixelAt(undone, tile[0] * kTile + 3, tile[1] * kTile + 3), pixelAt(before, tile[0] * kTile + 3, tile[1] * kTile + 3));
  await page.keyboard.down('Control');
  await page.keyboard.down('Shift');
  await page.keyboard.press('Z');
  await page.keyboard.up('Shift');
  await page.keyboard.up('Control');
  state = await pageState(page);
  assert.equal(state.values[index], '4', 'redone');
  const mapFile = `${process.env.TMPDIR ?? '/tmp'}/zandrel-painted-${process.pid}.txt`;
  fs.writeFileSync(mapFile, await page.evaluate(() => window.zandrelPage.session.mapText()));
  try {
    assert.deepEqual(withoutTime(state.answers[0]), withoutTime(commandJson(['16,8', '4,24'], mapFile)));
  } finally {
    fs.rmSync(mapFile, { force: true });
  }
  assertNoConsoleErrors(errors);
});

test('the map\'s pixels are zandrel-path --png\'s outside the path and the markers', kTimeout, async (t) => {
  const { page, errors } = await openPage(t);
  await page.click('#layer-search');
  const pixels = await canvasPixels(page);
  const picture = await decodePng(page, commandPicture(['16,8', '4,24']));
  const answer = commandJson(['16,8', '4,24']);
  const near = new Set();
  for (const [column, row] of answer.path) {
    for (let dc = -1; dc <= 1; ++dc) for (let dr = -1; dr <= 1; ++dr) near.add(`${column + dc},${row + dr}`);
  }
  let compared = 0;
  for (let row = 0; row < 30; ++row) {
    for (let column = 0; column < 40; ++column) {
      if (near.has(`${column},${row}`)) continue;
      for (let y = row * kTile; y < (row + 1) * kTile; ++y) {
        for (let x = column * kTile; x < (column + 1) * kTile; ++x) {
          const ours = pixelAt(pixels, x, y);
          const theirs = pixelAt(picture, x, y);
          if (ours[0] !== theirs[0] || ours[1] !== theirs[1] || ours[2] !== theirs[2]) {
            assert.fail(`pixel ${x},${y}: the page has ${ours}, zandrel-path ${theirs}`);
          }
          ++compared;
        }
      }
    }
  }
  assert.ok(compared > 200_000);
  assertNoConsoleErrors(errors);
});

test('the replay\'s last step is the search\'s last expansion, and stepping walks the events', kTimeout, async (t) => {
  const { page, errors } = await openPage(t);
  let state = await pageState(page);
  assert.equal(state.position, state.length);
  assert.equal(state.states[0].counts.expanded, state.answers[0].expanded);
  assert.equal(state.states[0].last.step, 'expanded');
  assert.match(state.stepText, /the start's node \(16, 8\) is taken from OPEN: the search ends\.$/);
  await page.keyboard.press('Home');
  state = await pageState(page);
  assert.equal(state.position, 0);
  assert.equal(state.stepText, 'Before the first step: OPEN and CLOSED are empty.');
  await page.keyboard.press('ArrowRight');
  state = await pageState(page);
  assert.equal(state.stepText, 'Step 1 of ' + state.length + ': the destination\'s node (4, 24) goes on OPEN, g 0, h 102400, f 102400.');
  assert.equal(await page.$$eval('#pane-0 .open-list tbody tr', (rows) => rows.length), 1);
  await page.keyboard.press('End');
  state = await pageState(page);
  assert.equal(state.position, state.length);
  assertNoConsoleErrors(errors);
});

test('compare mode\'s two sets of figures are zandrel-path --compare\'s, replayed in step', kTimeout, async (t) => {
  const { page, errors } = await openPage(t);
  await page.select('#controls-1 .search', 'bfs');
  await page.keyboard.down('Control');
  await page.keyboard.press('k');
  await page.keyboard.up('Control');
  let state = await pageState(page);
  assert.equal(state.compare, true);
  const expected = commandJson(['--compare', '16,8', '4,24']).searches;
  const rows = { zandrel: expected.find((e) => e.search === 'zandrel'), bfs: expected.find((e) => e.search === 'bfs') };
  for (const [view, row] of [[0, rows.zandrel], [1, rows.bfs]]) {
    const { search, ...answer } = row;
    assert.deepEqual(withoutTime(state.answers[view]), withoutTime(answer), search);
    assert.equal(state.figures[view].expanded, String(row.expanded));
    assert.equal(state.figures[view].steps, String(row.steps));
  }
  // In step by expansions: the position counts the longer search's.
  assert.equal(state.length, Math.max(rows.zandrel.expanded, rows.bfs.expanded));
  // The figures that differ are marked, with the other's value to hover.
  const marked = await page.$$eval('#pane-0 .figures tr.differs', (r) => r.map((row) => row.dataset.figure));
  assert.ok(marked.includes('steps') && marked.includes('expanded') && !marked.includes('shortest_steps'), marked.join());
  await page.keyboard.press('Home');
  for (let i = 0; i < 30; ++i) await page.keyboard.press('ArrowRight');
  state = await pageState(page);
  assert.equal(state.states[0].counts.expanded, 30);
  assert.equal(state.states[1].counts.expanded, 30);
  assertNoConsoleErrors(errors);
});

test('the survey layer\'s colours are zandrel-path --survey --png\'s, and a click there picks the destination', kTimeout, async (t) => {
  const { page, errors } = await openPage(t);
  await page.click('#layer-survey');
  const pixels = await canvasPixels(page);
  const picture = await decodePng(page, commandPicture(['--survey', '--from', '16,8']));
  let coloured = 0;
  for (let row = 0; row < 30; ++row) {
    for (let column = 0; column < 40; ++column) {
      if ((column === 16 && row === 8) || (column === 4 && row === 24)) continue;  // the markers
      // Off the lines that a path can draw through the tile.
      const x = column * kTile + 2;
      const y = row * kTile + 5;
      assert.deepEqual(pixelAt(pixels, x, y), pixelAt(picture, x, y), `tile ${column},${row}`);
      if (bundled[row * 40 + column] === '0') ++coloured;
    }
  }
  assert.ok(coloured > 500);
  const state = await pageState(page);
  assert.match(await page.$eval('#pane-0 .survey-line', (e) => e.textContent), /^616 of 754 destinations reached by a shortest path; worst \+26 at \(4, 24\)/);
  // The scale: 0 to 30 in steps of 10, its ends the survey's palest and darkest colours.
  const scale = await page.$eval('#pane-0 canvas.heat-scale', (canvas) => {
    const c = canvas.getContext('2d');
    const at = (x) => Array.from(c.getImageData(x, 6, 1, 1).data.slice(0, 3));
    return { hidden: canvas.hidden, left: at(8), right: at(canvas.width - 9) };
  });
  assert.equal(scale.hidden, false);
  assert.deepEqual(scale.left, [254, 235, 226]);
  assert.deepEqual(scale.right, [122, 1, 119]);
  await clickTile(page, [20, 20]);
  assert.deepEqual((await pageState(page)).destination, [20, 20]);
  assert.equal(state.survey, true);
  assertNoConsoleErrors(errors);
});

test('the survey of every pair runs in a worker, with its progress, and is zandrel-path\'s', kTimeout, async (t) => {
  const { page, errors } = await openPage(t);
  await page.click('#survey-all');
  await page.waitForFunction(() => window.zandrelPage.everyPair !== null, { timeout: 100_000 });
  const summary = await page.evaluate(() => window.zandrelPage.everyPair.summary);
  const expected = commandJson(['--survey']);
  delete expected.seconds;
  delete summary.seconds;
  assert.deepEqual(summary, expected);
  assert.equal(await page.$eval('#survey-progress', (p) => p.hidden), true);
  assertNoConsoleErrors(errors);
});

test('a link reproduces the view, and a damaged one opens the bundled map and says why', kTimeout, async (t) => {
  const first = await openPage(t);
  await first.page.keyboard.press('2');
  await clickTile(first.page, [10, 7]);
  await dragTiles(first.page, [4, 24], [12, 9]);
  await first.page.select('#controls-1 .search', 'astar');
  await first.page.select('#controls-1 .estimate', 'octile');
  await first.page.click('#compare');
  await first.page.select('#zoom', '2');
  await first.page.keyboard.press('Home');
  for (let i = 0; i < 5; ++i) await first.page.keyboard.press('ArrowRight');
  const sent = await pageState(first.page);
  await first.page.waitForFunction((h) => location.hash === h, {}, await first.page.evaluate(() => window.zandrelPage.link()));
  const hash = (await pageState(first.page)).hash;
  const second = await openPage(t, hash);
  const got = await pageState(second.page);
  for (const key of ['values', 'start', 'destination', 'compare', 'choices', 'position', 'zoom', 'answers']) {
    const strip = (v) => (key === 'answers' ? v.map((a) => a && withoutTime(a)) : v);
    assert.deepEqual(strip(got[key]), strip(sent[key]), key);
  }
  assert.equal(got.stepText, sent.stepText);
  // A map part edited by hand: its check no longer matches.
  const damaged = hash.replace(/map=([a-j])/, (m, letter) => `map=${letter === 'a' ? 'b' : 'a'}`);
  const third = await openPage(t, damaged);
  const opened = await pageState(third.page);
  assert.equal(opened.values, bundled);
  assert.match(opened.status, /The link's map was not used, its map part (is damaged|holds)/);
  assertNoConsoleErrors([...first.errors, ...second.errors, ...third.errors]);
});

test('nothing in the address is run: script in any part is read as a bad part', kTimeout, async (t) => {
  const { page, errors } = await openPage(t, '#map=<img src=x onerror=alert(1)>&start=1,1&search=zandrel<script>&x=%3Cscript%3E');
  const state = await pageState(page);
  assert.equal(state.values, bundled);
  assert.equal(await page.$$eval('img', (images) => images.length), 0);
  assert.match(state.status, /not in the form a link writes/);
  assert.match(state.status, /names no search/);
  assertNoConsoleErrors(errors);
});

test('a map file opened and saved comes back byte for byte', kTimeout, async (t) => {
  const { page, errors } = await openPage(t);
  const folder = fs.mkdtempSync(`${process.env.TMPDIR ?? '/tmp'}/zandrel-files-`);
  t.after(() => fs.rmSync(folder, { recursive: true, force: true }));
  let text = '';
  for (let row = 0; row < 30; ++row) {
    for (let column = 0; column < 40; ++column) text += String((row * 7 + column * 3) % 10 < 3 ? 1 + ((row + column) % 9) : 0);
    text += '\n';
  }
  fs.writeFileSync(`${folder}/mine.txt`, text);
  const input = await page.$('#open-file');
  await input.uploadFile(`${folder}/mine.txt`);
  await page.waitForFunction(() => document.getElementById('status').textContent.startsWith('Opened mine.txt'));
  const session = await page.target().createCDPSession();
  await session.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: folder, eventsEnabled: true });
  const done = new Promise((resolve) => session.on('Browser.downloadProgress', (e) => { if (e.state === 'completed') resolve(); }));
  await page.click('#save');
  await done;
  assert.equal(fs.readFileSync(`${folder}/mine.txt`, 'latin1'), text);
  // A file read only in part says so, as the explorer does.
  fs.writeFileSync(`${folder}/short.txt`, '0120\u00ff99', 'latin1');
  await input.uploadFile(`${folder}/short.txt`);
  await page.waitForFunction(() => document.getElementById('status').textContent.startsWith('short.txt'));
  assert.equal((await pageState(page)).status,
    'short.txt: read 4 of 1200 digits: a byte above 0x7F at offset 4 ended the reading; the other 1196 cells are floor; 3 bytes after offset 4 were not read.');
  assertNoConsoleErrors(errors);
});

test('the page without its WebAssembly says so in one line', kTimeout, async (t) => {
  const folder = fs.mkdtempSync(`${process.env.TMPDIR ?? '/tmp'}/zandrel-site-`);
  t.after(() => fs.rmSync(folder, { recursive: true, force: true }));
  fs.cpSync(siteDir, folder, { recursive: true });
  fs.rmSync(`${folder}/zandrel-core.wasm`);
  const { page } = await openPage(t, '', { site: folder, ready: false });
  await page.waitForSelector('#fatal:not([hidden])');
  const line = await page.$eval('#fatal', (e) => e.textContent);
  assert.match(line, /^The page's search core \(zandrel-core\.wasm\) could not be loaded/);
  assert.equal(await page.$eval('#panes', (e) => e.hidden), true);
});

test('a finger drags a marker as the mouse does', kTimeout, async (t) => {
  const { page, errors } = await openPage(t);
  const [x0, y0] = await page.$eval('#pane-0 canvas.map', (c) => [c.getBoundingClientRect().left, c.getBoundingClientRect().top]);
  const at = ([column, row]) => [x0 + column * kTile + 8, y0 + row * kTile + 8];
  await page.touchscreen.touchStart(...at([4, 24]));
  for (const tile of [[5, 23], [6, 22], [7, 22]]) await page.touchscreen.touchMove(...at(tile));
  await page.touchscreen.touchEnd();
  const state = await pageState(page);
  assert.deepEqual(state.destination, [7, 22]);
  assert.deepEqual(withoutTime(state.answers[0]), withoutTime(commandJson(['16,8', '7,22'])));
  assertNoConsoleErrors(errors);
});

test('at every zoom each map pixel is a whole square of screen pixels', kTimeout, async (t) => {
  const { page, errors } = await openPage(t);
  const one = await canvasPixels(page);
  for (const zoom of ['2', '3', '4']) {
    await page.select('#zoom', zoom);
    const z = Number(zoom);
    const big = await canvasPixels(page);
    assert.equal(big.width, one.width * z);
    // A tile far from the path and the markers: every pixel of it.
    for (let y = 2 * kTile; y < 3 * kTile; ++y) {
      for (let x = 35 * kTile; x < 36 * kTile; ++x) {
        const expected = pixelAt(one, x, y);
        for (let dy = 0; dy < z; ++dy) {
          for (let dx = 0; dx < z; ++dx) {
            const got = pixelAt(big, x * z + dx, y * z + dy);
            if (got.join() !== expected.join()) assert.fail(`zoom ${z}: map pixel ${x},${y} is ${expected}, screen pixel ${x * z + dx},${y * z + dy} ${got}`);
          }
        }
      }
    }
  }
  assertNoConsoleErrors(errors);
});

test('How this search works opens the explorer\'s five rules, and a page for each search and rule', kTimeout, async (t) => {
  const { page, errors } = await openPage(t);
  await page.click('#rules');
  assert.equal(await page.$eval('#rules-page', (d) => d.open), true);
  const rules = await page.$$eval('#rules-text li b', (items) => items.map((b) => b.textContent));
  assert.deepEqual(rules, ['It runs backward.', 'Every step costs 1.', 'The estimate is the squared distance.',
    'OPEN is kept in order of f = g + h, the newest first among equals.',
    'A shorter route found to a node on CLOSED is pushed down.']);
  const topics = await page.$$eval('#rules-topics button', (buttons) => buttons.map((b) => b.textContent));
  for (const name of ['zandrel', 'bfs', 'dijkstra', 'astar', 'greedy', 'jps']) {
    assert.ok(topics.some((topic) => topic.includes(`(${name})`)), `a page for ${name}: ${topics.join('; ')}`);
  }
  for (const rule of ['moves and corners', 'what a diagonal costs', 'tile costs', 'never overestimate']) {
    assert.ok(topics.some((topic) => topic.includes(rule)), `a page for ${rule}`);
  }
  await page.keyboard.press('Escape');
  assert.equal(await page.$eval('#rules-page', (d) => d.open), false);
  // The button opens the page of the search chosen, in the page's words.
  await page.select('#controls-0 .search', 'bidirectional-bfs');
  await page.click('#rules');
  const text = await page.$eval('#rules-text', (e) => e.textContent);
  assert.match(text, /^Bidirectional search \(bidirectional-bfs, bidirectional-astar\)/);
  assert.doesNotMatch(text, /Figures panel|Choose Search|status bar|\u25b8/);
  assert.match(text, /Keys: Space plays and pauses/);
  assertNoConsoleErrors(errors);
});

// Types `text` into a control of search `view`'s row and lets go of it.
async function enterRule(page, view, name, text) {
  const field = await page.$(`#controls-${view} .${name}`);
  await field.click({ clickCount: 3 });
  await page.keyboard.press('Backspace');
  await page.keyboard.type(text);
  await page.keyboard.press('Enter');
}

test('jump point search beside A* under its rules: the command\'s answers, its scans on the map, both fixed rules', kTimeout, async (t) => {
  const { page, errors } = await openPage(t);
  await page.click('#layer-places');
  await page.select('#controls-0 .search', 'astar');
  await page.select('#controls-0 .estimate', 'octile');
  await page.select('#controls-0 .corners', 'no-cut');
  await page.select('#controls-0 .diagonal', 'sqrt2');
  await page.click('#compare');
  await page.select('#controls-1 .search', 'jps');
  const state = await pageState(page);
  const rules = ['--corners', 'no-cut', '--diagonal', 'sqrt2'];
  assert.deepEqual(withoutTime(state.answers[0]), withoutTime(commandJson(['--search', 'astar', '--estimate', 'octile', ...rules, '16,8', '4,24'])));
  assert.deepEqual(withoutTime(state.answers[1]), withoutTime(commandJson(['--search', 'jps', '16,8', '4,24'])));
  assert.equal(state.choices[1].corners, 'no-cut', 'jps takes its own rules');
  const fixed = await page.$$eval('#controls-1 select, #controls-1 input', (c) => c.filter((e) => e.disabled).map((e) => e.className));
  assert.deepEqual(fixed.sort(), ['corners', 'cost', 'diagonal', 'estimate', 'moves', 'weight']);
  // Its estimate is its own: the control names no other search's.
  assert.equal(await page.$eval('#controls-1 .estimate', (e) => e.selectedOptions[0].textContent), '\u2014');
  assert.match(await page.$eval('#controls-1 .verdict', (e) => e.textContent), /^Jump point search walks only by the rules it was built for/);
  assert.match(await page.$eval('#controls-0 .verdict', (e) => e.textContent), /^octile never overestimates under these rules/);
  // Costs with √2 in them: the path's and the least, in both panes.
  assert.equal(state.figures[0].cost, state.figures[1].cost);
  assert.equal(state.figures[1].cost, commandJson(['--search', 'jps', '16,8', '4,24']).cost.toFixed(2));
  assert.equal(state.messages[1], `Path found: ${state.answers[1].steps} steps, cost ${state.figures[1].cost}.`);
  // Halfway: the tiles jps scanned without making them nodes wear the
  // scanned tint over their floor; its OPEN has fewer nodes than A*'s.
  await page.keyboard.press('Home');
  for (let i = 0; i < 6; ++i) await page.keyboard.press('ArrowRight');
  const halfway = await pageState(page);
  const scanned = halfway.states[1].marks.filter(([, mark]) => mark === 2).map(([tile]) => tile);
  assert.ok(scanned.length > 10, `${scanned.length} tiles scanned`);
  const pixels = await canvasPixels(page, 1);
  const floor = await page.evaluate(() => {
    const c = document.createElement('canvas');
    c.width = 16;
    c.height = 16;
    c.getContext('2d').drawImage(window.zandrelPage.strip, 0, 0, 16, 16, 0, 0, 16, 16);
    return Array.from(c.getContext('2d').getImageData(5, 5, 1, 1).data.slice(0, 3));
  });
  // The scanned tint: grey 120 at 70 / 255 over the floor.
  const tinted = floor.map((v) => v + ((120 - v) * 70) / 255);
  const far = scanned.filter((tile) => !state.answers[1].path.some(([c, r]) => Math.abs(c - (tile % 40)) <= 1 && Math.abs(r - Math.floor(tile / 40)) <= 1));
  assert.ok(far.length > 0);
  for (const tile of far) {
    const got = pixelAt(pixels, (tile % 40) * kTile + 5, Math.floor(tile / 40) * kTile + 5);
    assert.ok(got.every((v, i) => Math.abs(v - tinted[i]) <= 1), `tile ${tile % 40},${Math.floor(tile / 40)}: ${got} for ${tinted}`);
  }
  // A* again, with an estimate of its own, and through jps back: the
  // estimate chosen before jps comes back.
  await page.select('#controls-1 .search', 'astar');
  await page.select('#controls-1 .estimate', 'manhattan');
  await page.select('#controls-1 .search', 'jps');
  await page.select('#controls-1 .search', 'astar');
  assert.equal((await pageState(page)).choices[1].estimate, 'manhattan', 'the estimate chosen before comes back');
  assert.equal(await page.$eval('#controls-1 .estimate', (e) => e.value), 'manhattan');
  assertNoConsoleErrors(errors);
});

test('a tile cost makes its tiles passable: the palette, the legend, the figures and the pointer say what a step costs', kTimeout, async (t) => {
  const { page, errors } = await openPage(t);
  await page.select('#controls-0 .search', 'dijkstra');
  // The destination on a wall of 3, passable once 3 costs 4.
  const three = [...bundled].findIndex((v) => v === '3');
  const tile = [three % 40, Math.floor(three / 40)];
  await dragTiles(page, [4, 24], tile);
  let state = await pageState(page);
  assert.equal(state.answers[0].refused, 'destination-blocked');
  await enterRule(page, 0, 'cost', '3=4');
  state = await pageState(page);
  assert.equal(state.choices[0].cost, '3=4');
  const expected = commandJson(['--search', 'dijkstra', '--cost', '3=4', '16,8', tile.join(',')]);
  assert.deepEqual(withoutTime(state.answers[0]), withoutTime(expected));
  assert.equal(state.figures[0].cost, String(expected.cost));
  assert.equal(state.figures[0].least_cost, String(expected.least_cost));
  assert.equal(state.messages[0], `Path found: ${expected.steps} steps, cost ${expected.cost}.`);
  const badges = await page.$$eval('#palette button', (buttons) => buttons.map((b) => {
    const badge = b.querySelector('.cost');
    return badge.hidden ? '' : badge.textContent;
  }));
  assert.deepEqual(badges, ['', '', '', '4', '', '', '', '', '', '']);
  assert.equal(await page.$eval('#tile-costs', (e) => e.textContent),
    'Passable under dijkstra\'s rules, a step onto each: 3 costs 4; floor 1, the other walls blocked.');
  const [x, y] = await tilePoint(page, tile);
  await page.mouse.move(x, y);
  assert.match((await pageState(page)).status, /^\(\d+, \d+\) wall 3, passable at cost 4 a step under dijkstra's rules/);
  // A cost the rules refuse is said beside the controls and not taken.
  for (const bad of ['3=0', '3=1001', '0=2', '3=x']) {
    await enterRule(page, 0, 'cost', bad);
    state = await pageState(page);
    assert.equal(state.choices[0].cost, '3=4', `${bad} is not taken`);
    const verdict = await page.$eval('#controls-0 .verdict', (e) => e.textContent);
    assert.match(verdict, /^tile costs '.*': .*; the search keeps dijkstra under cost 3=4\.$/, bad);
    assert.equal(await page.$eval('#controls-0 .cost', (e) => e.getAttribute('aria-invalid')), 'true');
  }
  assertNoConsoleErrors(errors);
});

test('the rules go into the link and come back; a link\'s bad rules are left out and said why', kTimeout, async (t) => {
  const first = await openPage(t);
  await first.page.select('#controls-0 .search', 'bidirectional-astar');
  await first.page.select('#controls-0 .moves', '4');
  await enterRule(first.page, 0, 'cost', '4=7,2=3');
  await first.page.click('#compare');
  await first.page.select('#controls-1 .search', 'bfs');
  await first.page.select('#controls-1 .corners', 'no-squeeze');
  const sent = await pageState(first.page);
  assert.equal(sent.choices[0].cost, '2=3,4=7', 'the costs as the core writes them');
  await first.page.waitForFunction((h) => location.hash === h, {}, await first.page.evaluate(() => window.zandrelPage.link()));
  const hash = (await pageState(first.page)).hash;
  assert.match(hash, /search=bidirectional-astar:chebyshev\/moves=4\/cost=2=3,4=7&compare=bfs\/corners=no-squeeze/);
  // Both frontiers in the OPEN table, each saying whose.
  const sides = await first.page.$$eval('#pane-0 .open-list tbody tr', (rows) => [...new Set(rows.map((r) => r.lastChild.textContent))]);
  assert.deepEqual(sides.sort(), ['destination', 'start']);
  const second = await openPage(t, hash);
  const got = await pageState(second.page);
  assert.deepEqual(got.choices, sent.choices);
  assert.deepEqual(got.answers.map((a) => a && withoutTime(a)), sent.answers.map((a) => a && withoutTime(a)));
  const cases = [
    { part: 'search=jps/moves=4', says: /its search part was not used: jps walks only by the rules it was built for/ },
    { part: 'search=astar:octile:1/moves=6', says: /its search part has rules that are not in the form a link writes/ },
    { part: 'search=astar:octile:1/cost=3=0', says: /its search part has rules that are not in the form a link writes/ },
    { part: 'search=zandrel/moves=4', says: /its search part gives rules to zandrel, whose rules are its own/ },
    { part: 'search=bfs/moves=4/corners=no-cut', says: /gives corners or diagonal costs to four moves/ },
  ];
  for (const c of cases) {
    const opened = await openPage(t, `#${c.part}`);
    const state = await pageState(opened.page);
    assert.match(state.status, c.says, c.part);
    assert.equal(state.choices[0].search, 'zandrel', `${c.part}: the page's first search instead`);
    assertNoConsoleErrors(opened.errors);
  }
  assertNoConsoleErrors([...first.errors, ...second.errors]);
});

test('the step text says what jump point search scanned and whose frontier a bidirectional step is on', kTimeout, async (t) => {
  const cases = [
    { hash: '#start=16,8&dest=4,24&search=jps&step=2', text: /^Step 2 of \d+: \(4, 24\) is taken from OPEN to CLOSED; the scans from it step on (\d+) tiles, marked on the map/ },
    { hash: '#start=16,8&dest=4,24&search=bidirectional-bfs&step=2', text: /^Step 2 of \d+: the start's node \(16, 8\) goes on the start's OPEN, g 0, h 0, f 0: the search grows from both ends, taking turns\.$/ },
    { hash: '#start=16,8&dest=4,24&search=bidirectional-bfs&step=4', text: /on the destination's OPEN from \(4, 24\)/ },
  ];
  for (const c of cases) {
    const { page, errors } = await openPage(t, c.hash);
    const state = await pageState(page);
    const match = c.text.exec(state.stepText);
    assert.ok(match, `${c.hash}: ${state.stepText}`);
    // The count is the scan's own: the tiles the core says it stepped on.
    if (match[1] !== undefined) assert.equal(Number(match[1]), state.states[0].scan.length);
    assertNoConsoleErrors(errors);
  }
});

test('the survey under tile costs is told in cost, as zandrel-path --survey tells it', kTimeout, async (t) => {
  const cases = [
    { search: 'dijkstra', args: ['--search', 'dijkstra'], line: /^(\d+) of (\d+) destinations reached at the least cost; no path dearer\.$/ },
    { search: 'greedy:octile', args: ['--search', 'greedy', '--estimate', 'octile'], line: /^(\d+) of (\d+) destinations reached at the least cost; worst \+[0-9.]+ cost at \(\d+, \d+\)/ },
  ];
  for (const c of cases) {
    const { page, errors } = await openPage(t, `#start=16,8&dest=4,24&search=${c.search}/diagonal=sqrt2/cost=3=5&survey=1`);
    const line = await page.$eval('#pane-0 .survey-line', (e) => e.textContent);
    const match = c.line.exec(line);
    assert.ok(match, `${c.search}: ${line}`);
    const expected = commandJson([...c.args, '--diagonal', 'sqrt2', '--cost', '3=5', '--survey', '--from', '16,8']);
    assert.equal(Number(match[1]), expected.least, c.search);
    assert.equal(Number(match[2]), expected.requests, c.search);
    assertNoConsoleErrors(errors);
  }
});

test('a bidirectional search\'s two frontiers each wear their own tints on the map and in the legend', kTimeout, async (t) => {
  // The tints of render/layer_style.h, over the floor: the destination's
  // side in CLOSED's blue and OPEN's orange, the start's in teal and rose.
  const kTints = {
    destination: [[30, 100, 235, 120], [255, 150, 0, 160]],
    start: [[0, 160, 140, 130], [230, 60, 150, 150]],
  };
  const over = (floor, [r, g, b, a]) => floor.map((v, i) => v + (([r, g, b][i] - v) * a) / 255);
  const near = (got, want) => got.every((v, i) => Math.abs(v - want[i]) <= 1);
  // A pixel of each half of a tile, two or more pixels clear of a path or
  // a step's line through its centre row, column or diagonals, of the
  // last step's ring about its centre and of its frame.
  const kLeft = [1, 4];
  const kRight = [12, 1];
  // Part way and at the end; breadth-first's sides meet on a floor tile.
  const cases = [
    { search: 'bidirectional-astar', step: 40 },
    { search: 'bidirectional-astar', step: null },
    { search: 'bidirectional-bfs', step: null, met: true },
  ];
  for (const { search: name, step, met } of cases) {
    const hash = `#start=16,8&dest=4,24&search=${name}${step === null ? '' : `&step=${step}`}`;
    const { page, errors } = await openPage(t, hash);
    const state = await pageState(page);
    const search = state.states[0];
    assert.equal(search.sides, 2);
    const floor = await page.evaluate(([left, right]) => {
      const c = document.createElement('canvas');
      c.width = 16;
      c.height = 16;
      c.getContext('2d').drawImage(window.zandrelPage.strip, 0, 0, 16, 16, 0, 0, 16, 16);
      const at = ([x, y]) => Array.from(c.getContext('2d').getImageData(x, y, 1, 1).data.slice(0, 3));
      return [at(left), at(right)];
    }, [kLeft, kRight]);
    const pixels = await canvasPixels(page, 0);
    // Each tile's lists by side, from the core's own OPEN and CLOSED.
    const lists = new Map();
    for (const [nodes, list] of [[search.closed, 0], [search.open, 1]]) {
      for (const node of nodes) {
        if (!lists.has(node[0])) lists.set(node[0], [null, null]);
        lists.get(node[0])[node[6]] = list;
      }
    }
    // Passed over: the markers' tiles and the one being expanded, framed.
    const at = (tile) => [tile % 40, Math.floor(tile / 40)];
    const seen = { destination: 0, start: 0, both: 0 };
    for (const [tile, [destinationSide, startSide]] of lists) {
      if (valueAt(at(tile)) !== '0') continue;
      if ((at(tile)[0] === 16 && at(tile)[1] === 8) || (at(tile)[0] === 4 && at(tile)[1] === 24)) continue;
      if (tile === search.expanding) continue;
      const [left, right] = destinationSide === null
        ? [kTints.start[startSide], kTints.start[startSide]]
        : startSide === null ? [kTints.destination[destinationSide], kTints.destination[destinationSide]]
          : [kTints.destination[destinationSide], kTints.start[startSide]];
      ++seen[destinationSide === null ? 'start' : startSide === null ? 'destination' : 'both'];
      for (const [offset, tint, i] of [[kLeft, left, 0], [kRight, right, 1]]) {
        const got = pixelAt(pixels, at(tile)[0] * kTile + offset[0], at(tile)[1] * kTile + offset[1]);
        const want = over(floor[i], tint);
        assert.ok(near(got, want), `${name} step ${step}, tile ${at(tile)}, sides ${destinationSide}/${startSide}, ${i ? 'right' : 'left'}: ${got} for ${want}`);
      }
    }
    assert.ok(seen.destination > 0 && seen.start > 0, `${name} step ${step}: ${JSON.stringify(seen)}`);
    if (met) assert.ok(seen.both > 0, `the sides met on no tile looked at: ${JSON.stringify(seen)}`);
    // The legend's samples of the start's side and of a tile both reached.
    const samples = await page.$$eval('#legend div', (rows, [left, right]) => rows.map((row) => {
      const c = row.querySelector('canvas');
      const pixel = (x, y) => Array.from(c.getContext('2d').getImageData(x, y, 1, 1).data.slice(0, 3));
      return { text: row.textContent, left: pixel(...left), right: pixel(...right) };
    }), [kLeft, kRight]);
    const sample = (text) => samples.find((s) => s.text.startsWith(text));
    for (const [text, left, right] of [
      ['on CLOSED from the start\'s end', kTints.start[0], kTints.start[0]],
      ['on OPEN from the start\'s end', kTints.start[1], kTints.start[1]],
      ['reached from both ends', kTints.destination[0], kTints.start[1]],
    ]) {
      const s = sample(text);
      assert.ok(s, `a legend entry "${text}"`);
      assert.ok(near(s.left, over(floor[0], left)) && near(s.right, over(floor[1], right)), `${text}: ${s.left} ${s.right}`);
    }
    assertNoConsoleErrors(errors);
  }
});
