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
  ['microseconds', 'Search time', 'The path request alone, as the window program runs it' +
    (globalThis.crossOriginIsolated ? '' : '; this browser\u2019s clock counts tenths of a millisecond here, unless the host isolates the page (see the README)')],
  ['frame', 'Search + drawing', 'From the start of the search to its picture on the page'],
  ['drag', 'Last drag', 'Searches during the last marker drag, and the longest of them with its drawing'],
];

// The OPEN table's header tips, as the explorer gives them for each search.
function headerTips(choice, name) {
  const list = choice.search === 'zandrel';
  const estimated = choice.search === 'astar' || choice.search === 'greedy';
  // Only the textbook estimates and weights give costs that are not whole.
  const places = estimated
    ? ' A cost that is not a whole number shows two places, or more where neighbours would read alike; its tool tip gives it exactly.'
    : '';
  const place = list ? 'The node\u2019s place on OPEN: the search takes the first one next.'
    : choice.search === 'bfs'
      ? `The node\u2019s place on the frontier of ${name}, a first-in first-out queue: the search takes the first one next.`
      : `The node\u2019s place on the frontier of ${name}, a binary heap: the search takes the first one next.`;
  const g = list
    ? 'g: the steps from the destination to this tile along the node\u2019s route, each step 1, straight or diagonal. The search runs backward, from the destination to the start.'
    : `g: the steps from the destination to this tile along the node\u2019s route, each step 1. Like this program\u2019s search, ${name} runs from the destination to the start.`;
  const h = list
    ? 'h: the estimate of the rest of the way, the squared distance in pixels from this tile\u2019s centre to the start\u2019s (16 pixels a tile). It grows with the square of the distance and a step costs only 1, so h dwarfs g: the search goes almost straight for the start and finds a shortest path only where the map lets it.'
    : !estimated ? 'h: none; this search orders its frontier by g alone.'
      : `h: the ${choice.estimate} estimate of the steps from this tile to the start, as the search used it.${places}`;
  const f = {
    zandrel: 'f = g + h, fixed when the node goes on OPEN: OPEN is kept in order of f as it was then, and a node whose f falls later keeps its place.',
    bfs: 'f = g: the queue takes its nodes in the order they were queued, which is the order of g.',
    dijkstra: 'f = g, the node\u2019s priority; a shorter route moves the node to the place of its new f.',
    astar: `f = g + ${choice.weight} \u00d7 h, the node\u2019s priority; a shorter route moves the node to the place of its new f.${places}`,
    greedy: `f = h, the node\u2019s priority: its estimate alone.${places}`,
  }[choice.search];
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
  };
}

// The search as the programs name it: "astar (octile, weight 2)".
export function describeSearch(choice) {
  if (choice.search === 'astar') return `astar (${choice.estimate}, weight ${choice.weight})`;
  if (choice.search === 'greedy') return `greedy (${choice.estimate})`;
  return choice.search;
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

  showChoice(choice) {
    const name = describeSearch(choice);
    this.title.textContent = name;
    this.openTitle.textContent = choice.search === 'zandrel'
      ? `OPEN of ${name}, first node first (hover over the headers):`
      : `The frontier of ${name}, ${choice.search === 'bfs' ? 'a first-in first-out queue' : 'a binary heap'}, first node first (hover over the headers):`;
    const tips = headerTips(choice, name);
    const head = this.element.querySelector('.open-list thead');
    head.querySelector('th').title = tips.place;
    head.querySelector('.g-head').title = tips.g;
    head.querySelector('.h-head').title = tips.h;
    head.querySelector('.f-head').title = tips.f;
    head.querySelector('.tie-head').title = tips.tie;
    head.querySelector('.order-head').title = tips.order;
  }

  showAnswer(answer, markers) {
    if (answer.error) {
      this.message.textContent = answer.error;
      return;
    }
    if (answer.found) {
      this.message.textContent = answer.steps === 1 ? 'Path found: 1 step.' : `Path found: ${answer.steps} steps.`;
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
    this.setFigure('microseconds', formatTime(answer.bare ?? answer.microseconds));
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
    for (let i = 0; i < open.length; ++i) {
      const [tile, g, h, , order, priority] = open[i];
      const above = i > 0 && priorities[i - 1] === priority;
      const below = i + 1 < open.length && priorities[i + 1] === priority;
      const tie = above && below ? '\u2502' : above ? '\u2518' : below ? '\u2510' : '';
      const row = document.createElement('tr');
      if (tile === lastTile) row.className = 'last-step';
      const cells = [String(i + 1), `${columnOf(tile)}, ${rowOf(tile)}`, String(g), costText(h), fTexts[i], tie, String(order)];
      cells.forEach((text, column) => {
        const cell = document.createElement('td');
        cell.textContent = text;
        if (column === 5) cell.className = 'tie';
        if (tie && column >= 4) cell.classList.add('in-tie');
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
