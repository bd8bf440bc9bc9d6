// The page: one map document, one or two searches on it (compare mode),
// their replays in step, the survey, and the controls, keys and address
// that drive them. The searching is the core's (WebAssembly); this module
// only asks it and shows the answers.
import { kBundledMapText } from './bundled_map.js';
import { costText } from './cost_text.js';
import { loadCore, makeSurveyWorker, tileStripUrl } from './core_link.js';
import { kMapTiles, kTile, indexOf, isOnMap, tileAtPixel, tileCentre } from './geometry.js';
import { kHelpPages } from './help_pages.js';
import { formatLink, parseLink } from './link_state.js';
import { MapDocument, placeMarkersOnFloor } from './map_document.js';
import { MapPicture, MapView, tintSides } from './map_view.js';
import { look } from './look.js';
import { kPageKeys } from './page_keys.js';
import { SearchCatalogue, makeChoice } from './search_choice.js';
import { SearchControls } from './search_controls.js';
import { SearchPane } from './search_pane.js';

const kSpeedStops = [1, 2, 5, 10, 20, 30, 60, 100, 200, 500, 1000, 2000];  // steps a second
const kPanelRefreshMs = 200;  // while a marker is dragged, the panels catch up this often
const kTileNames = ['floor', 'wall 1', 'wall 2', 'wall 3', 'wall 4', 'wall 5', 'wall 6', 'wall 7', 'wall 8', 'wall 9'];
const kFirstStart = [16, 8];
const kFirstDestination = [4, 24];

const $ = (id) => document.getElementById(id);

function fatal(text) {
  const line = $('fatal');
  line.textContent = text;
  line.hidden = false;
}

function loadImage(url) {
  return new Promise((resolve, reject) => {
    const image = new Image();
    image.onload = () => resolve(image);
    image.onerror = () => reject(new Error('the tile strip cannot be loaded'));
    image.src = url;
  });
}

class Page {
  constructor(core, strip) {
    this.core = core;
    this.session = new core.MapSession();
    this.document = new MapDocument((what) => this.onDocumentChanged(what));
    this.picture = new MapPicture(strip);
    this.strip = strip;
    this.catalogue = new SearchCatalogue(JSON.parse(core.MapSession.searches()), JSON.parse(core.MapSession.estimates()));
    this.choices = [makeChoice('zandrel'), makeChoice('astar')];
    this.compare = false;
    this.layers = { search: true, places: false, shortest: false, pathAtEnd: false, survey: false };
    this.zoom = 1;
    this.brush = 1;
    this.position = 0;
    this.playing = null;
    this.answers = [null, null];
    this.states = [null, null];
    this.heat = [null, null];
    this.shortest = [null, null];
    this.everyPair = null;  // the survey of every pair: its summary and heat, for pane 0
    this.worker = null;
    this.dragging = false;
    this.drag = { searches: 0, longest: 0 };
    this.panelsDue = 0;
    this.hovered = null;
    this.fileName = 'map1.txt';
    const second = $('pane-0').cloneNode(true);
    second.id = 'pane-1';
    second.hidden = true;
    $('pane-0').after(second);
    this.panes = [0, 1].map((view) => {
      const pane = new SearchPane($(`pane-${view}`));
      pane.view = new MapView(pane.canvas, this.picture, this.viewHandlers(view));
      return pane;
    });
    // The panels' highlights are the explorer's.
    const root = document.documentElement.style;
    root.setProperty('--last-step-row', look.lastStepRow);
    root.setProperty('--tie-rows', look.tieRows);
    root.setProperty('--different-figure', look.differentFigure);
    this.buildControls();
    this.buildLegend();
  }

  // ---- starting -----------------------------------------------------------

  start() {
    for (const id of ['toolbar', 'replay', 'panes', 'status']) $(id).hidden = false;
    this.applyLink(location.hash);
    // A link pasted into this tab's address opens its view too.
    window.addEventListener('hashchange', () => {
      if (location.hash !== this.writtenLink) this.applyLink(location.hash);
    });
    // Milliseconds from the navigation to the first search drawn, for the benchmarks.
    document.body.dataset.readyAt = performance.now().toFixed(1);
    document.body.dataset.ready = 'true';
  }

  // The view a link gives; what it lacks is the bundled map and the first
  // request, and what it gets wrong is said.
  applyLink(hash) {
    const link = parseLink(hash, this.catalogue);
    const notes = [];
    this.stopEveryPair();
    if (this.playing) this.play();
    this.session.loadMap(kBundledMapText);
    let values = this.session.values();
    if (link.digits) values = link.digits;
    else if (link.mapProblem) notes.push(`The link's map was not used, ${link.mapProblem}; this is the bundled map.`);
    if (link.problems.length > 0) notes.push(`The link was read in part: ${link.problems.join('; ')}.`);
    this.document.markers.start = (link.start ?? kFirstStart).map(tileCentre);
    this.document.markers.destination = (link.destination ?? kFirstDestination).map(tileCentre);
    this.document.reset(values);
    if (!link.start && !link.destination) placeMarkersOnFloor(this.document);
    // A search the link names under rules it does not walk by is left out,
    // in the core's words.
    const refused = [];
    for (const key of ['search', 'compare']) {
      const problem = link[key] ? this.describe(link[key]).problem : null;
      if (problem) {
        refused.push(`its ${key} part was not used: ${problem}`);
        delete link[key];
      }
    }
    if (refused.length > 0) notes.push(`The link was read in part: ${refused.join('; ')}.`);
    this.choices[0] = link.search ?? makeChoice('zandrel');
    if (link.compare) this.choices[1] = link.compare;
    this.compare = Boolean(link.compare);
    this.layers.survey = Boolean(link.survey);
    this.syncControls();
    this.updateEditButtons();
    this.setZoom(link.zoom ?? 1);
    this.search();
    if (link.step !== undefined) this.setPosition(link.step);
    this.draw(true);
    this.status(notes.join(' ') || 'Drag the start (green) or the destination (black); paint with the palette.');
  }

  // ---- the searches ---------------------------------------------------------

  views() {
    return this.compare ? [0, 1] : [0];
  }

  // Every active search asked again between the markers, its replay at the end.
  search() {
    const began = performance.now();
    const [sx, sy] = this.document.markers.start;
    const [dx, dy] = this.document.markers.destination;
    for (const view of this.views()) {
      const c = this.choices[view];
      this.answers[view] = JSON.parse(this.session.run(view, c, sx, sy, dx, dy));
      // The search time is the request alone, asked again unwatched: the
      // recorded run pays for its trace, and the page's first run for the
      // map's first tables.
      this.answers[view].bare = JSON.parse(this.session.ask(c, sx, sy, dx, dy)).microseconds;
      // A route of the least cost under the view's own rules.
      this.shortest[view] = this.layers.shortest ? JSON.parse(this.session.shortestRoute(view)) : null;
    }
    if (this.layers.survey) this.surveyFromStart();
    this.position = this.length();
    this.draw(!this.dragging);
    const elapsed = performance.now() - began;
    for (const view of this.views()) this.panes[view].setFigure('frame', `${elapsed.toFixed(2)} ms`);
    if (this.dragging) {
      ++this.drag.searches;
      this.drag.longest = Math.max(this.drag.longest, elapsed);
    }
    this.lastFrameMs = elapsed;
    this.scheduleLink();
  }

  // The survey from the start, on this thread as the explorer does it: a few
  // milliseconds once the map's fewest steps are known.
  surveyFromStart() {
    const start = this.markerTile('start');
    for (const view of this.views()) {
      if (!this.session.surveyBegin(this.choices[view], start)) {
        this.heat[view] = null;
        continue;
      }
      while (this.session.surveyStep(1 << 20) < 1);
      const summary = JSON.parse(this.session.surveySummary());
      this.heat[view] = JSON.parse(this.session.surveyHeat());
      this.heat[view].summary = summary;
    }
  }

  markerTile(which) {
    const [x, y] = this.document.markers[which];
    const column = tileAtPixel(x);
    const row = tileAtPixel(y);
    return isOnMap(column, row) ? indexOf(column, row) : -1;
  }

  // ---- the replay -----------------------------------------------------------

  // One search's steps, or in compare mode its expansions, so that two
  // searches of different lengths replay in step.
  length() {
    if (!this.compare) return this.session.replayLength(0);
    return Math.max(this.session.replayExpansions(0), this.session.replayExpansions(1));
  }

  setPosition(position) {
    this.position = Math.max(0, Math.min(position, this.length()));
    this.draw(true);
    this.scheduleLink();
  }

  play() {
    if (this.playing) {
      clearInterval(this.playing);
      this.playing = null;
      $('play').textContent = 'Play';
      return;
    }
    if (this.position >= this.length()) this.position = 0;
    $('play').textContent = 'Pause';
    const speed = kSpeedStops[Number($('speed').value)];
    // Timers fire at most every few milliseconds: fast speeds take several steps a tick.
    const tick = Math.max(16, 1000 / speed);
    const stepsPerTick = Math.max(1, Math.round((speed * tick) / 1000));
    this.playing = setInterval(() => {
      if (this.position >= this.length()) {
        this.play();
        return;
      }
      this.setPosition(this.position + stepsPerTick);
    }, tick);
  }

  // ---- drawing --------------------------------------------------------------

  draw(withPanels) {
    const length = this.length();
    for (const view of this.views()) {
      const position = this.compare ? this.session.positionAfterExpansions(view, this.position) : this.position;
      this.states[view] = JSON.parse(this.session.stateAt(view, position));
    }
    for (const view of this.views()) {
      const pane = this.panes[view];
      const answer = this.answers[view];
      let heat = null;
      if (this.layers.survey) heat = view === 0 && this.everyPair ? this.everyPair.heat : this.heat[view];
      pane.view.draw({
        values: this.document.values,
        markers: this.document.markers,
        path: answer && answer.found ? answer.path : null,
        state: this.states[view],
        layers: this.layers,
        shortest: this.shortest[view],
        heat,
      });
    }
    $('position').max = String(length);
    $('position').value = String(this.position);
    $('position-text').textContent = this.compare ? `expansion ${this.position} of ${length}` : `step ${this.position} of ${length}`;
    const now = performance.now();
    if (withPanels || now >= this.panelsDue) {
      this.drawPanels();
      this.panelsDue = now + kPanelRefreshMs;
    }
  }

  drawPanels() {
    for (const view of this.views()) {
      const pane = this.panes[view];
      pane.showChoice(this.choices[view], this.catalogue.trait(this.choices[view].search), this.described[view]);
      if (this.answers[view]) pane.showAnswer(this.answers[view], this.document.markers);
      pane.showState(this.states[view]);
      pane.setFigure('drag', this.drag.searches === 0 ? '\u2013'
        : `${this.drag.searches} ${this.drag.searches === 1 ? 'search' : 'searches'}, longest ${this.drag.longest.toFixed(2)} ms`);
      pane.surveyLine.textContent = this.layers.survey ? this.surveyLine(view) : '';
      const heat = this.layers.survey ? (view === 0 && this.everyPair ? this.everyPair.heat : this.heat[view]) : null;
      pane.showHeatScale(heat && heat.top !== undefined ? heat : null, this.core.MapSession.heatColour);
    }
    if (this.compare) {
      this.panes[0].markDifferences(this.panes[1], this.described[1].described);
      this.panes[1].markDifferences(this.panes[0], this.described[0].described);
    } else {
      this.panes[0].markDifferences(null, '');
    }
  }

  // The survey in steps under unit steps, in cost where steps cost more.
  surveyLine(view) {
    if (view === 0 && this.everyPair) {
      const s = this.everyPair.summary;
      const w = surveyWords(s);
      return `Every pair: ${s[w.best]} of ${s.found} paths found ${w.bestWords} (${s.requests} requests, ` +
        `${s.unreachable} unreachable); mean excess${w.unit} ${s[w.mean] ?? 0}, worst +${s[w.max] ?? 0}` +
        `${s.worst ? ` from (${s.worst[0]}, ${s.worst[1]}) to (${s.worst[2]}, ${s.worst[3]})` : ''}. Each start by its mean excess.`;
    }
    const heat = this.heat[view];
    const start = this.markerTile('start');
    const crossed = start >= 0 && this.described[view].tile_costs[Number(this.document.values[start])] > 0;
    if (this.layers.survey && !crossed) return 'No survey: the start is not on a tile the search may cross.';
    if (!heat) return '';
    const s = heat.summary;
    const w = surveyWords(s);
    // No worst: either nothing was reached, or nothing by a detour.
    if (!s.worst && s.found === 0) return `${s[w.best]} of ${s.requests} destinations reached ${w.reached}; none reached at all`;
    if (!s.worst) return `${s[w.best]} of ${s.requests} destinations reached ${w.reached}; no path ${w.longer}.`;
    return `${s[w.best]} of ${s.requests} destinations reached ${w.reached}; worst +${s[w.max]}${w.unit} at ` +
      `(${s.worst[2]}, ${s.worst[3]}). A click on a tile makes it the destination.`;
  }

  setZoom(zoom) {
    this.zoom = Math.max(1, Math.min(4, zoom));
    $('zoom').value = String(this.zoom);
    for (const pane of this.panes) pane.view.setZoom(this.zoom);
    this.scheduleLink();
  }

  // ---- edits and markers ----------------------------------------------------

  onDocumentChanged(what) {
    if (what === 'values') {
      this.session.setValues(this.document.values);
      this.stopEveryPair();
    }
  }

  viewHandlers(view) {
    return {
      markerAt: (pixel) => {
        const tile = (p) => [tileAtPixel(p[0]), tileAtPixel(p[1])].join();
        const here = tile(pixel);
        // The destination is drawn on top, so a press where both stand takes it.
        if (tile(this.document.markers.destination) === here) return 'destination';
        if (tile(this.document.markers.start) === here) return 'start';
        return null;
      },
      markerDragged: (which, pixel, dropped) => {
        this.dragging = !dropped;
        if (!dropped && this.drag.fresh) this.drag = { searches: 0, longest: 0 };
        if (dropped) this.drag.fresh = true;
        if (this.document.setMarker(which, pixel) || dropped) {
          if (which === 'start') this.everyPair = this.everyPair && this.layers.survey ? null : this.everyPair;
          this.search();
          if (dropped) this.draw(true);
        }
      },
      paint: (pixel, kind, first) => {
        const column = tileAtPixel(pixel[0]);
        const row = tileAtPixel(pixel[1]);
        if (!isOnMap(column, row)) return;
        if (first && this.layers.survey && kind === 'brush') {
          // On the survey's heat a click chooses the destination.
          this.document.setMarker('destination', pixel);
          this.search();
          return;
        }
        if (first) this.document.beginStroke();
        if (this.document.paint(indexOf(column, row), kind === 'floor' ? 0 : this.brush)) this.search();
      },
      paintEnded: () => {
        this.document.endStroke();
        this.updateEditButtons();
        this.draw(true);
      },
      hover: (pixel) => {
        this.hovered = pixel;
        this.showPointer(view);
      },
    };
  }

  showPointer(view) {
    if (!this.hovered) return;
    const column = tileAtPixel(this.hovered[0]);
    const row = tileAtPixel(this.hovered[1]);
    if (!isOnMap(column, row)) {
      this.status(`(${column}, ${row}) beside the map`);
      return;
    }
    const index = indexOf(column, row);
    const digit = Number(this.document.values[index]);
    let text = `(${column}, ${row}) ${kTileNames[digit]}`;
    const cost = this.described[view].tile_costs[digit];
    if (digit !== 0 && cost > 0) text += `, passable at cost ${cost} a step under ${this.choices[view].search}'s rules`;
    const state = this.states[view];
    if (state) {
      const open = state.open.find((node) => node[0] === index);
      const closed = state.closed.find((node) => node[0] === index);
      const node = open ?? closed;
      const list = state.sides === 2 ? `${node && node[6] === 1 ? 'the start\'s' : 'the destination\'s'} ` : '';
      if (node) text += `, ${list}${open ? 'OPEN' : 'CLOSED'}: g ${costText(node[1])}, h ${costText(node[2])}, f ${costText(node[5])}`;
    }
    this.status(text);
  }

  status(text) {
    $('status').textContent = text;
  }

  newMap(values, label) {
    if (this.document.replace(values, label)) {
      placeMarkersOnFloor(this.document);
      this.updateEditButtons();
      this.search();
      this.draw(true);
    }
  }

  openBytes(bytes, name) {
    const report = JSON.parse(this.session.loadMap(bytes));
    const values = this.session.values();
    this.fileName = name;
    this.document.replace(values, `Open ${name}`);
    this.session.setValues(this.document.values);
    placeMarkersOnFloor(this.document);
    this.updateEditButtons();
    this.search();
    this.draw(true);
    this.status(describeReading(report, name) || `Opened ${name}.`);
  }

  save() {
    const blob = new Blob([this.session.mapText()], { type: 'text/plain' });
    const link = document.createElement('a');
    link.href = URL.createObjectURL(blob);
    link.download = this.fileName;
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 0);
    this.status(`Saved the map as ${this.fileName}: 30 lines of 40 digits.`);
  }

  updateEditButtons() {
    $('undo').disabled = this.document.undoStack.length === 0;
    $('redo').disabled = this.document.redoStack.length === 0;
    $('undo').title = this.document.undoStack.length ? `Undo ${this.document.undoStack.at(-1).label} (Ctrl+Z)` : 'Nothing to undo';
    $('redo').title = this.document.redoStack.length ? `Redo ${this.document.redoStack.at(-1).label} (Ctrl+Shift+Z)` : 'Nothing to redo';
  }

  undoOrRedo(redo) {
    const label = redo ? this.document.redo() : this.document.undo();
    if (label === null) return;
    this.updateEditButtons();
    this.search();
    this.draw(true);
    this.status(`${redo ? 'Redone' : 'Undone'}: ${label}.`);
  }

  // ---- the survey of every pair ---------------------------------------------

  surveyEveryPair() {
    this.stopEveryPair();
    const c = this.choices[0];
    const progress = $('survey-progress');
    progress.hidden = false;
    progress.value = 0;
    let worker;
    try {
      worker = makeSurveyWorker();
    } catch (error) {
      this.status(`The survey of every pair cannot run here: ${error.message}.`);
      progress.hidden = true;
      return;
    }
    this.worker = worker;
    worker.onmessage = (event) => {
      progress.value = event.data.progress;
      if (!event.data.summary) return;
      this.everyPair = { summary: JSON.parse(event.data.summary), heat: JSON.parse(event.data.heat) };
      this.stopEveryPair(true);
      this.layers.survey = true;
      $('layer-survey').checked = true;
      this.draw(true);
      this.status('The survey of every pair is done: each start coloured by its mean excess.');
    };
    worker.onerror = (event) => {
      this.status(`The survey of every pair stopped: ${event.message}.`);
      this.stopEveryPair();
    };
    worker.postMessage({ values: this.document.values, choice: c });
    this.status(`Surveying every pair with ${this.described[0].described} in the background\u2026`);
  }

  stopEveryPair(keep = false) {
    if (this.worker) this.worker.terminate();
    this.worker = null;
    $('survey-progress').hidden = true;
    if (!keep) this.everyPair = null;
  }

  // ---- the address ----------------------------------------------------------

  scheduleLink() {
    if (this.linkDue) return;
    this.linkDue = requestAnimationFrame(() => {
      this.linkDue = 0;
      this.writtenLink = this.link();
      history.replaceState(null, '', this.writtenLink);
    });
  }

  link() {
    const tileOf = ([x, y]) => [tileAtPixel(x), tileAtPixel(y)];
    return formatLink({
      digits: this.document.values,
      start: tileOf(this.document.markers.start),
      destination: tileOf(this.document.markers.destination),
      searches: this.compare ? this.choices : [this.choices[0]],
      step: this.position,
      zoom: this.zoom,
      survey: this.layers.survey,
    }, this.catalogue);
  }

  // ---- controls -------------------------------------------------------------

  buildControls() {
    const second = $('controls-0').cloneNode(true);
    second.id = 'controls-1';
    second.setAttribute('aria-label', 'Compared search');
    second.querySelector('.compare-switch').replaceChildren('beside it');
    $('controls-0').after(second);
    this.controls = [0, 1].map((view) => new SearchControls($(`controls-${view}`), this.catalogue,
      (choice) => this.describe(choice), (choice) => {
        this.choices[view] = choice;
        this.syncControls();
        this.stopEveryPair();
        this.search();
        this.draw(true);
      }));
    const palette = $('palette');
    for (let value = 0; value <= 9; ++value) {
      const button = document.createElement('button');
      button.title = `${kTileNames[value]} (key ${value})`;
      button.dataset.tile = String(value);
      const swatch = document.createElement('canvas');
      swatch.width = kTile;
      swatch.height = kTile;
      swatch.getContext('2d').drawImage(this.strip, value * kTile, 0, kTile, kTile, 0, 0, kTile, kTile);
      const digit = document.createElement('span');
      digit.textContent = String(value);
      // A passable digit's cost, in the explorer's cost box.
      const cost = document.createElement('span');
      cost.className = 'cost';
      cost.style.background = look.costBox;
      cost.hidden = true;
      button.append(swatch, digit, cost);
      button.addEventListener('click', () => this.setBrush(value));
      palette.append(button);
    }
    this.setBrush(this.brush);
    $('open').addEventListener('click', () => $('open-file').click());
    $('open-file').addEventListener('change', async (event) => {
      const file = event.target.files[0];
      if (file) this.openBytes(new Uint8Array(await file.arrayBuffer()), file.name);
      event.target.value = '';
    });
    $('save').addEventListener('click', () => this.save());
    $('example').addEventListener('click', () => {
      this.session.loadMap(kBundledMapText);
      this.fileName = 'map1.txt';
      this.newMap(this.session.values(), 'Open Example');
      this.session.setValues(this.document.values);
    });
    $('undo').addEventListener('click', () => this.undoOrRedo(false));
    $('redo').addEventListener('click', () => this.undoOrRedo(true));
    $('clear').addEventListener('click', () => {
      if (this.document.values === '0'.repeat(kMapTiles)) this.status('The map is all floor already.');
      else this.newMap('0'.repeat(kMapTiles), 'Clear Map');
    });
    $('random').addEventListener('click', () => {
      const density = Math.max(0, Math.min(100, Math.round(Number($('density').value) || 0)));
      const seed = Math.max(0, Math.min(4294967295, Math.round(Number($('seed').value) || 0)));
      const wall = this.brush === 0 ? 1 : this.brush;
      const values = this.core.MapSession.randomValues(density, seed, wall, this.markerTile('start'), this.markerTile('destination'));
      this.newMap(values, `Random Map (${density} %, seed ${seed})`);
      // The next map is another one, unless the seed is chosen again.
      $('seed').value = String((seed + 1) % 4294967296);
    });
    $('compare').addEventListener('change', (event) => this.setCompare(event.target.checked));
    $('zoom').addEventListener('change', (event) => this.setZoom(Number(event.target.value)));
    const layer = (id, key, research) => $(id).addEventListener('change', (event) => {
      this.layers[key] = event.target.checked;
      if (research) this.search();
      this.draw(true);
      this.scheduleLink();
    });
    layer('layer-search', 'search', false);
    layer('layer-places', 'places', false);
    layer('layer-shortest', 'shortest', true);
    layer('layer-path-at-end', 'pathAtEnd', false);
    layer('layer-survey', 'survey', true);
    $('survey-all').addEventListener('click', () => this.surveyEveryPair());
    $('rules').addEventListener('click', () => this.showHelp(this.helpPageFor(this.choices[0].search)));
    kHelpPages.forEach((page, at) => {
      const button = document.createElement('button');
      button.textContent = page.title;
      button.addEventListener('click', () => this.showHelp(at));
      $('rules-topics').append(button);
    });
    $('copy-link').addEventListener('click', async () => {
      const address = location.href.split('#')[0] + this.link();
      try {
        await navigator.clipboard.writeText(address);
        this.status('The link to this view is on the clipboard.');
      } catch {
        this.status(`The link to this view: ${address}`);
      }
    });
    $('to-start').addEventListener('click', () => this.setPosition(0));
    $('step-back').addEventListener('click', () => this.setPosition(this.position - 1));
    $('play').addEventListener('click', () => this.play());
    $('step-forward').addEventListener('click', () => this.setPosition(this.position + 1));
    $('to-end').addEventListener('click', () => this.setPosition(this.length()));
    $('position').addEventListener('input', (event) => this.setPosition(Number(event.target.value)));
    const speed = $('speed');
    const showSpeed = () => { $('speed-text').textContent = `${kSpeedStops[Number(speed.value)]} steps a second`; };
    speed.addEventListener('input', () => {
      showSpeed();
      if (this.playing) {
        this.play();
        this.play();
      }
    });
    showSpeed();
    document.addEventListener('keydown', (event) => this.onKey(event));
    for (const pane of this.panes) {
      pane.canvas.addEventListener('dragover', (event) => event.preventDefault());
      pane.canvas.addEventListener('drop', async (event) => {
        event.preventDefault();
        const file = event.dataTransfer.files[0];
        if (file) this.openBytes(new Uint8Array(await file.arrayBuffer()), file.name);
      });
    }
    this.updateEditButtons();
  }

  // The tile costs of the searches shown, in the palette (the first that
  // has any) and the legend (each), as the explorer shows them.
  showTileCosts() {
    const lines = [];
    let shown = null;
    for (const view of this.views()) {
      const described = this.described[view];
      const costs = described.tile_costs.map((cost, digit) => ({ cost, digit })).filter((t) => t.digit > 0 && t.cost > 0);
      if (costs.length === 0) continue;
      const name = this.choices[view].search;
      shown ??= { costs: described.tile_costs, name };
      lines.push(`Passable under ${name}'s rules, a step onto each: ` +
        `${costs.map((t) => `${t.digit} costs ${t.cost}`).join(', ')}; floor 1, the other walls blocked.`);
    }
    for (const button of $('palette').children) {
      const value = Number(button.dataset.tile);
      const cost = shown && value > 0 ? shown.costs[value] : 0;
      const badge = button.querySelector('.cost');
      badge.hidden = cost === 0;
      badge.textContent = cost === 0 ? '' : String(cost);
      button.title = cost === 0 ? `${kTileNames[value]} (key ${value})`
        : `${kTileNames[value]} (key ${value}), passable at cost ${cost} a step under ${shown.name}'s rules`;
    }
    const legend = $('tile-costs');
    legend.textContent = lines.join(' ');
    legend.hidden = lines.length === 0;
  }

  // The help page of a search (this program's for a search without one).
  helpPageFor(search) {
    const at = kHelpPages.findIndex((page) => page.searches.includes(search));
    return at < 0 ? 0 : at;
  }

  showHelp(at) {
    // The page's own fixed text, written from the explorer's at the build.
    $('rules-text').innerHTML = kHelpPages[at].text + kPageKeys;
    [...$('rules-topics').children].forEach((button, i) => button.classList.toggle('chosen', i === at));
    if (!$('rules-page').open) $('rules-page').showModal();
  }

  setBrush(value) {
    this.brush = value;
    for (const button of $('palette').children) button.classList.toggle('chosen', Number(button.dataset.tile) === value);
  }

  setCompare(on) {
    this.compare = on;
    $('compare').checked = on;
    this.syncControls();
    this.stopEveryPair();
    this.search();
    this.draw(true);
  }

  // What the core tells of a choice: its names, rules, tile costs and
  // whether its estimate may overestimate (MapSession.describe).
  describe(choice) {
    return JSON.parse(this.core.MapSession.describe(choice));
  }

  syncControls() {
    this.described = this.choices.map((choice) => this.describe(choice));
    for (const view of [0, 1]) this.controls[view].show(this.choices[view]);
    $('controls-1').hidden = !this.compare;
    $('compare').checked = this.compare;
    this.showTileCosts();
    $('pane-1').hidden = !this.compare;
    $('layer-survey').checked = this.layers.survey;
  }

  onKey(event) {
    const target = event.target;
    if (target instanceof HTMLInputElement && target.type !== 'checkbox' && target.type !== 'range') return;
    if (target instanceof HTMLSelectElement) return;
    const control = event.ctrlKey || event.metaKey;
    const key = event.key;
    let handled = true;
    if (control && (key === 'z' || key === 'Z')) this.undoOrRedo(event.shiftKey);
    else if (control && (key === 'y' || key === 'Y')) this.undoOrRedo(true);
    else if (control && (key === 'k' || key === 'K')) this.setCompare(!this.compare);
    else if (control && (key === 'u' || key === 'U')) {
      this.layers.survey = !this.layers.survey;
      this.syncControls();
      this.search();
      this.draw(true);
    } else if (control) handled = false;
    else if (key === ' ') this.play();
    else if (key === 'ArrowRight') this.setPosition(this.position + 1);
    else if (key === 'ArrowLeft') this.setPosition(this.position - 1);
    else if (key === 'Home') this.setPosition(0);
    else if (key === 'End') this.setPosition(this.length());
    else if (/^[0-9]$/.test(key)) this.setBrush(Number(key));
    else if (key === '+' || key === '=') this.setZoom(this.zoom + 1);
    else if (key === '-') this.setZoom(this.zoom - 1);
    else handled = false;
    if (handled) event.preventDefault();
  }

  buildLegend() {
    const legend = $('legend');
    const heading = (text) => {
      const h = document.createElement('h3');
      h.textContent = text;
      legend.append(h);
    };
    const entry = (paint, text) => {
      const row = document.createElement('div');
      const sample = document.createElement('canvas');
      sample.width = kTile;
      sample.height = kTile;
      paint(sample.getContext('2d'));
      const label = document.createElement('span');
      label.textContent = text;
      row.append(sample, label);
      legend.append(row);
    };
    const tile = (value) => (c) => c.drawImage(this.strip, value * kTile, 0, kTile, kTile, 0, 0, kTile, kTile);
    heading('Tiles (keys 0 to 9)');
    entry(tile(0), '0: floor, where paths run');
    for (const value of [1, 2, 3, 4]) entry(tile(value), `${value}: wall`);
    entry(tile(5), '5, 6, 7: walls that look alike on the map');
    entry(tile(8), '8, 9: walls that look alike on the map');
    const costs = document.createElement('p');
    costs.id = 'tile-costs';
    costs.hidden = true;
    legend.append(costs);
    heading('The search');
    const tinted = (colour) => (c) => { tile(0)(c); c.fillStyle = colour; c.fillRect(0, 0, kTile, kTile); };
    entry(tinted(look.closedTint), 'on CLOSED: taken from OPEN');
    entry(tinted(look.openTint), 'on OPEN: still to be tried');
    // A two-ended search's side grown from the start, and a tile both sides
    // reached, as the map tints them.
    const sides = (destinationSide, startSide) => (c) => { tile(0)(c); tintSides(c, 0, 0, destinationSide, startSide); };
    entry(sides(null, 0), 'on CLOSED from the start\'s end (two-ended searches)');
    entry(sides(null, 1), 'on OPEN from the start\'s end (two-ended searches)');
    entry(sides(0, 1), 'reached from both ends: the destination\'s lists left, the start\'s right');
    entry(tinted(look.scannedTint), 'scanned by jump point search, no node');
    const inset = look.propagatedInset;
    entry((c) => {
      tile(0)(c);
      c.strokeStyle = look.propagatedFrame;
      c.lineWidth = look.propagatedWidth;
      c.strokeRect(inset + 1, inset + 1, kTile - 2 * inset - 2, kTile - 2 * inset - 2);
    }, 'g lowered by a push-down');
    entry((c) => {
      tile(0)(c);
      c.strokeStyle = look.expandingEdge;
      c.lineWidth = 3;
      c.strokeRect(1, 1, kTile - 2, kTile - 2);
      c.strokeStyle = look.expandingFill;
      c.lineWidth = 1.5;
      c.strokeRect(1, 1, kTile - 2, kTile - 2);
    }, 'being expanded');
    const ring = (colour, dotted) => (c) => {
      tile(0)(c);
      c.strokeStyle = colour;
      c.lineWidth = dotted ? 1.5 : 2;
      c.setLineDash(dotted ? [1.5, 1.5] : []);
      c.beginPath();
      c.arc(kTile / 2, kTile / 2, kTile * (dotted ? 0.42 : 0.3), 0, 2 * Math.PI);
      c.stroke();
    };
    entry(ring(look.opened), 'last step: put on OPEN');
    entry(ring(look.improved), 'last step: a shorter route');
    entry(ring(look.propagated), 'last step: a shorter route pushed down');
    entry(ring(look.pushedDown, true), 'a successor the push-down under way lowers');
    heading('The survey');
    const heat = (colour) => (c) => {
      tile(0)(c);
      c.fillStyle = colour;
      c.fillRect(look.heatInset, look.heatInset, kTile - 2 * look.heatInset, kTile - 2 * look.heatInset);
    };
    entry(heat(this.core.MapSession.heatColour(0, 1)), 'destination reached without a detour');
    entry(heat(this.core.MapSession.heatColour(1, 1)), 'the longest detour of the scale');
    entry(heat(look.heatUnreachable), 'no route joins it');
  }
}

// The survey summary's keys and words: in steps, or in cost where the
// rules' steps do not all cost 1 (the command's keys then).
function surveyWords(summary) {
  return 'least' in summary
    ? { best: 'least', mean: 'mean_excess_cost', max: 'max_excess_cost', bestWords: 'cost the least',
      reached: 'at the least cost', longer: 'dearer', unit: ' cost' }
    : { best: 'shortest', mean: 'mean_excess', max: 'max_excess', bestWords: 'are shortest',
      reached: 'by a shortest path', longer: 'longer', unit: '' };
}

// What a map file's reading left out, as the explorer tells it.
function describeReading(report, name) {
  const notes = [];
  if (report.digits < kMapTiles) {
    const ended = report.end === 'zero-byte' ? `a zero byte at offset ${report.end_offset} ended the reading`
      : report.end === 'high-byte' ? `a byte above 0x7F at offset ${report.end_offset} ended the reading`
        : 'the file ended';
    const missing = kMapTiles - report.digits;
    notes.push(ended, missing === 1 ? 'the last cell is floor' : `the other ${missing} cells are floor`);
  }
  if (report.ignored > 0) {
    notes.push(report.ignored === 1 ? '1 byte that is no digit was skipped' : `${report.ignored} bytes that are no digits were skipped`);
  }
  if (report.unread > 0) {
    notes.push(report.unread === 1 ? `1 byte after offset ${report.end_offset} was not read`
      : `${report.unread} bytes after offset ${report.end_offset} were not read`);
  }
  if (notes.length === 0) return '';
  return `${name}: read ${report.digits} of ${kMapTiles} digits: ${notes.join('; ')}.`;
}

async function boot() {
  if (typeof WebAssembly !== 'object') {
    fatal('This page needs WebAssembly, and this browser does not run it.');
    return;
  }
  let core;
  let strip;
  try {
    [core, strip] = await Promise.all([loadCore(), loadImage(tileStripUrl())]);
  } catch (error) {
    fatal(`The page's search core (zandrel-core.wasm) could not be loaded: ${error && error.message ? error.message : error}.`);
    return;
  }
  const page = new Page(core, strip);
  window.zandrelPage = page;  // for the page's tests and benchmarks
  page.start();
}

boot();
