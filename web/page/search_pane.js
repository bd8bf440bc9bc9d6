// One search with everything that shows it: its map view, its message,
// the step in words, its figures and its OPEN list, as the explorer's
// search pane has them.
import { kColumns, kRows, columnOf, rowOf, tileAtPixel } from './geometry.js';
import { costText, distinctCostTexts, exactCostText } from './cost_text.js';
import { describeStep } from './step_text.js';

const kFigureRows = [
  ['steps', 'Path steps', 'Steps of the path this search found; each step, straight or diagonal, counts 1'],
  ['shortest_steps', 'Shortest possible', 'The fewest steps between the two tiles, found by a breadth-first search'],
  ['expanded', 'Nodes expanded', 'Nodes moved from OPEN to CLOSED, the start\u2019s node included'],
  ['inserted', 'Nodes inserted', 'Nodes put on OPEN, the destination\u2019s node included'],
  ['improved', 'Improvements', 'Shorter routes found to a node on OPEN or on CLOSED'],
  ['propagated', 'Propagation steps', 'Successors whose g fell as a shorter route was pushed down'],
  ['open_max', 'Longest OPEN', 'The most nodes OPEN held at any moment'],
  // Shown where a search's steps do not all cost 1, in both panes side by side.
  ['cost', 'Path cost', 'What the path found costs, walked from the start: each step pays for the tile it enters ' +
    '(floor 1), a diagonal \u221a2 times as much where the rules say so'],
  ['least_cost', 'Least possible', 'The least any route between the two tiles costs under the search\u2019s rules, ' +
    'found by Dijkstra\u2019s search'],
  ['microseconds', 'Search time', 'The path request alone, as the window program runs it' +
    (globalThis.crossOriginIsolated ? '' : '; this browser\u2019s clock counts tenths of a millisecond here, unless the host isolates the page (see the README)')],
  ['frame', 'Search + drawing', 'From the start of the search to its picture on the page'],
  ['drag', 'Last drag', 'Searches during the last marker drag, and the longest of them with its drawing'],
];

const kFrontierWords = { list: 'OPEN', queue: 'a first-in first-out queue', heap: 'a binary heap' };

// The OPEN table's header tips, as the explorer gives them for each search:
// `trait` is what the search takes (search_choice.js), `described` what
// the core tells of the choice.
function headerTips(choice, trait, described, name) {
  const list = trait.frontier === 'list';
  const unit = described.unit_steps;
  const measure = unit ? 'steps' : 'cost';
  // Only the textbook estimates, weights and costs give values that are not whole.
  const places = trait.estimate || !unit
    ? ' A cost that is not a whole number shows two places, or more where neighbours would read alike; its tool tip gives it exactly.'
    : '';
  const both = trait.bidirectional ? ' Two frontiers, one from each end, the one that takes next listed first.' : '';
  const place = list ? 'The node\u2019s place on OPEN: the search takes the first one next.'
    : `The node\u2019s place on the frontier of ${name}, ${kFrontierWords[trait.frontier]}: the search takes the first one next.${both}`;
  const backward = trait.bidirectional ? '' : ` Like this program\u2019s search, ${name} runs from the destination to the start.`;
  let g;
  if (list) {
    g = 'g: the steps from the destination to this tile along the node\u2019s route, each step 1, straight or diagonal. The search runs backward, from the destination to the start.';
  } else if (trait.counts_steps) {
    g = `g: the steps from this frontier\u2019s end to this tile along the node\u2019s route, whatever a step costs.${backward}`;
  } else {
    g = `g: the ${measure} from this frontier\u2019s end to this tile along the node\u2019s route${unit ? ', each step 1' : ''}.${places}${backward}`;
  }
  const estimate = trait.own_rules ? 'octile' : choice.estimate;
  const goal = trait.bidirectional ? 'other end' : 'start';
  let h;
  if (list) {
    h = 'h: the estimate of the rest of the way, the squared distance in pixels from this tile\u2019s centre to the start\u2019s (16 pixels a tile). It grows with the square of the distance and a step costs only 1, so h dwarfs g: the search goes almost straight for the start and finds a shortest path only where the map lets it.';
  } else if (!trait.estimate && !trait.own_rules) {
    h = 'h: none; this search orders its frontier by g alone.';
  } else {
    h = `h: the ${estimate} estimate of the ${measure} from this tile to the ${goal}, as the search used it.${places}`;
  }
  let f;
  if (list) {
    f = 'f = g + h, fixed when the node goes on OPEN: OPEN is kept in order of f as it was then, and a node whose f falls later keeps its place.';
  } else if (trait.frontier === 'queue') {
    f = 'f = g: the queue takes its nodes in the order they were queued, which is the order of g.';
  } else if (choice.search === 'greedy') {
    f = `f = h, the node\u2019s priority: its estimate alone.${places}`;
  } else if (!trait.estimate && !trait.own_rules) {
    f = 'f = g, the node\u2019s priority; a shorter route moves the node to the place of its new f.';
  } else {
    const weight = trait.weight ? `${choice.weight} \u00d7 ` : '';
    f = `f = g + ${weight}h, the node\u2019s priority; a shorter route moves the node to the place of its new f.${places}`;
  }
  return {
    place,
    g,
    h,
    f,
    tie: list ? 'Nodes of equal f, bracketed: among equals the newest stands first.'
      : 'Nodes of exactly equal f, bracketed: among equals the one put on first stands first.',
    order: list
      ? 'When the node went on OPEN: 1 for the destination\u2019s node, counting up. Among nodes of equal f the one put on last stands first.'
      : 'When the node went on the frontier: 1 for the destination\u2019s node, counting up; a shorter route puts it on anew. Among nodes of equal f the one put on first stands first.',
    side: 'Whose frontier the node is on: the destination\u2019s or the start\u2019s.',
  };
}

// g exactly, where it has √2s in it: "2 + 3√2".
function exactG(units, roots) {
  const root = roots === 1 ? '\u221a2' : `${roots}\u221a2`;
  return units === 0 ? root : `${units} + ${root}`;
}

// Why a request was refused, in the explorer's words.
export function refusalWords(answer, markers) {
  const blocked = (which, pixel) => {
    const column = tileAtPixel(pixel[0]);
    const row = tileAtPixel(pixel[1]);
    return column < kColumns && row < kRows ? `the ${which} is on a wall` : `the ${which} is outside the map`;
  };
  switch (answer.refused) {
    case 'destination-blocked':
      return blocked('destination', markers.destination);
    case 'start-blocked':
      return blocked('start', markers.start);
    case 'same-cell':
      return 'start and destination are on the same tile';
    default:
      return '';
  }
}

function formatTime(microseconds) {
  return microseconds < 1000 ? `${microseconds.toFixed(1)} µs` : `${(microseconds / 1000).toFixed(2)} ms`;
}

export class SearchPane {
  constructor(element) {
    this.element = element;
    this.title = element.querySelector('.pane-title');
    this.canvas = element.querySelector('canvas.map');
    this.message = element.querySelector('.message');
    this.stepText = element.querySelector('.step-text');
    this.surveyLine = element.querySelector('.survey-line');
    this.openTitle = element.querySelector('.open-title');
    this.openBody = element.querySelector('.open-list tbody');
    this.figures = new Map();
    const body = element.querySelector('.figures tbody');
    for (const [key, name, tip] of kFigureRows) {
      const row = document.createElement('tr');
      row.dataset.figure = key;
      const label = document.createElement('td');
      label.textContent = name;
      label.title = tip;
      const value = document.createElement('td');
      value.className = 'value';
      row.append(label, value);
      body.append(row);
      this.figures.set(key, { row, value, tip, text: '' });
    }
  }

  // The survey's colour scale under the map, as the path command's picture
  // has it: 0 at the left, the scale's top at the right, a number at every
  // step. `colourOf(value, top)` is the survey's own colour.
  showHeatScale(heat, colourOf) {
    const canvas = this.element.querySelector('canvas.heat-scale');
    canvas.hidden = !heat;
    if (!heat || (this.heatTop === heat.top && this.heatStep === heat.step)) return;
    this.heatTop = heat.top;
    this.heatStep = heat.step;
    const c = canvas.getContext('2d');
    const margin = 8;
    const width = canvas.width - 2 * margin;
    c.fillStyle = 'rgb(255, 255, 255)';
    c.fillRect(0, 0, canvas.width, canvas.height);
    for (let x = 0; x < width; ++x) {
      c.fillStyle = colourOf((heat.top * x) / (width - 1), heat.top);
      c.fillRect(margin + x, 2, 1, 10);
    }
    const decimals = heat.step >= 1 ? 0 : Math.ceil(-Math.log10(heat.step) - 1e-9);
    const ticks = Math.round(heat.top / heat.step);
    c.fillStyle = 'rgb(0, 0, 0)';
    c.font = '11px system-ui, sans-serif';
    c.textBaseline = 'top';
    for (let i = 0; i <= ticks; ++i) {
      const x = margin + Math.round(((width - 1) * i) / ticks);
      c.fillRect(x, 12, 1, 3);
      const label = (i * heat.step).toFixed(decimals);
      c.textAlign = i === 0 ? 'left' : i === ticks ? 'right' : 'center';
      c.fillText(label, x, 16);
    }
  }

  // `described` is what the core tells of the choice (MapSession.describe):
  // the title names the search with its rules, as the programs do.
  showChoice(choice, trait, described) {
    const name = described.search ?? choice.search;
    this.title.textContent = described.described ?? name;
    this.openTitle.textContent = trait.frontier === 'list'
      ? `OPEN of ${name}, first node first (hover over the headers):`
      : `The ${trait.bidirectional ? 'two frontiers' : 'frontier'} of ${name}, ${kFrontierWords[trait.frontier]}` +
        `${trait.bidirectional ? ' each' : ''}, first node first (hover over the headers):`;
    const tips = headerTips(choice, trait, described, name);
    const head = this.element.querySelector('.open-list thead');
    head.querySelector('th').title = tips.place;
    head.querySelector('.g-head').title = tips.g;
    head.querySelector('.h-head').title = tips.h;
    head.querySelector('.f-head').title = tips.f;
    head.querySelector('.tie-head').title = tips.tie;
    head.querySelector('.order-head').title = tips.order;
    head.querySelector('.side-head').title = tips.side;
  }

  showAnswer(answer, markers) {
    if (answer.error) {
      this.message.textContent = answer.error;
      return;
    }
    // The costs where the answer tells them: its steps do not all cost 1.
    this.ownCosts = answer.cost !== undefined;
    if (answer.found) {
      const steps = answer.steps === 1 ? '1 step' : `${answer.steps} steps`;
      this.message.textContent = this.ownCosts ? `Path found: ${steps}, cost ${costText(answer.cost)}.` : `Path found: ${steps}.`;
    } else if (answer.refused) {
      this.message.textContent = `No search: ${refusalWords(answer, markers)}.`;
    } else {
      this.message.textContent = (answer.expanded === 1
        ? 'The destination cannot reach the start: OPEN ran empty after 1 node was expanded.'
        : `The destination cannot reach the start: OPEN ran empty after ${answer.expanded} nodes were expanded.`) +
        ' The window program shows its error box here and quits.';
    }
    this.setFigure('steps', answer.found ? String(answer.steps) : '\u2013');
    this.setFigure('shortest_steps', answer.shortest_steps === null ? 'no route' : String(answer.shortest_steps));
    for (const key of ['expanded', 'inserted', 'improved', 'propagated', 'open_max']) this.setFigure(key, String(answer[key]));
    this.setFigure('cost', this.ownCosts && answer.found ? costText(answer.cost) : '\u2013');
    this.setFigure('least_cost', this.ownCosts && answer.least_cost !== null && !answer.refused
      ? costText(answer.least_cost) : '\u2013');
    this.showCosts(this.ownCosts);
    this.setFigure('microseconds', formatTime(answer.bare ?? answer.microseconds));
  }

  showCosts(shown) {
    for (const key of ['cost', 'least_cost']) this.figures.get(key).row.hidden = !shown;
  }

  setFigure(key, text) {
    const figure = this.figures.get(key);
    figure.text = text;
    figure.value.textContent = text;
  }

  figureText(key) {
    return this.figures.get(key).text;
  }

  // The figures that differ from the other pane's, marked, with the other
  // value in the tip.
  markDifferences(other, otherName) {
    // Side by side the rows stay level: the costs show in both where either
    // search tells them.
    this.showCosts(Boolean(this.ownCosts || (other && other.ownCosts)));
    for (const [key, figure] of this.figures) {
      if (key === 'microseconds' || key === 'frame' || key === 'drag') continue;
      const theirs = other ? other.figureText(key) : figure.text;
      const differs = other !== null && theirs !== figure.text;
      figure.row.classList.toggle('differs', differs);
      figure.value.title = differs ? `${otherName}: ${theirs}` : '';
    }
  }

  showState(state) {
    this.stepText.textContent = describeStep(state);
    const open = state ? state.open : [];
    const lastTile = state && state.last ? state.last.tile : -1;
    const rows = [];
    // Ties are exact: a textbook search compares its unrounded priorities,
    // and two that round alike are no tie.
    const priorities = open.map((node) => node[5]);
    const fTexts = distinctCostTexts(priorities);
    const twoSides = state !== null && state.sides === 2;
    this.element.querySelector('.side-head').hidden = !twoSides;
    for (let i = 0; i < open.length; ++i) {
      const [tile, g, h, , order, priority, side, units, roots] = open[i];
      // Ties are within a frontier: two frontiers never share a place.
      const sameSide = (j) => j >= 0 && j < open.length && open[j][6] === side && priorities[j] === priority;
      const above = sameSide(i - 1);
      const below = sameSide(i + 1);
      const tie = above && below ? '\u2502' : above ? '\u2518' : below ? '\u2510' : '';
      const row = document.createElement('tr');
      if (tile === lastTile) row.className = 'last-step';
      const cells = [String(i + 1), `${columnOf(tile)}, ${rowOf(tile)}`, costText(g), costText(h), fTexts[i], tie, String(order)];
      if (twoSides) cells.push(side === 0 ? 'destination' : 'start');
      cells.forEach((text, column) => {
        const cell = document.createElement('td');
        cell.textContent = text;
        if (column === 5) cell.className = 'tie';
        if (tie && column >= 4) cell.classList.add('in-tie');
        if (column === 2 && roots !== 0) cell.title = `g exactly: ${exactG(units, roots)}`;
        if (column === 3 && costText(h) !== exactCostText(h)) cell.title = `h exactly: ${exactCostText(h)}`;
        if (column === 4 && costText(priority) !== exactCostText(priority)) cell.title = `f exactly: ${exactCostText(priority)}`;
        row.append(cell);
      });
      if (tie) {
        row.title = state.frontier === 'list'
          ? 'Equal f: of these nodes the one put on OPEN last stands first, as its order shows.'
          : 'Equal f: of these nodes the one put on OPEN first stands first, as its order shows.';
      }
      rows.push(row);
    }
    this.openBody.replaceChildren(...rows);
  }
}
