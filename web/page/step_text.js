// The replay's step in words, as the explorer says it.
import { costText } from './cost_text.js';
import { tileName } from './geometry.js';

const kUnreachable = 'the destination cannot reach the start';
const kBothEnds = ' The search ends: no route left beats the best meeting of the two frontiers.';

function pushDownText(push) {
  if (!push || push.children.length === 0) return '; none of its successors gets a shorter route from it.';
  const names = push.children.map(tileName).join(', ');
  if (push.children.length === 1) {
    return `; it is pushed down and lowers the g of 1 successor, marked on the map: ${names}.`;
  }
  return `; it is pushed down and lowers the g of ${push.children.length} successors, marked on the map: ${names}.`;
}

// The node of `tile` on frontier `side`, as the state lists it.
export function nodeOn(state, tile, side = 0) {
  const same = (node) => node[0] === tile && node[6] === side;
  return state.open.find(same) ?? state.closed.find(same);
}

export function describeStep(state) {
  if (!state || state.length === 0) return 'No search to replay.';
  const step = state.last;
  if (!step) return 'Before the first step: OPEN and CLOSED are empty.';
  const at = `Step ${state.position} of ${state.length}: `;
  const atEnd = state.position === state.length;
  if (atEnd && !state.found) return at + `OPEN is empty: ${kUnreachable}.`;
  const twoSides = state.sides === 2;
  const node = nodeOn(state, step.tile, step.side) ?? [step.tile, step.g, step.f - step.g, step.f, 0, step.f, step.side];
  const costs = `g ${costText(node[1])}, h ${costText(node[2])}, f ${costText(node[5])}`;
  // A bidirectional search's steps say whose frontier they are on.
  const open = !twoSides ? 'OPEN' : step.side === 0 ? "the destination's OPEN" : "the start's OPEN";
  const closed = !twoSides ? 'CLOSED' : step.side === 0 ? "the destination's CLOSED" : "the start's CLOSED";
  // Only this program's list keeps a node's place and pushes routes down;
  // the textbook searches' frontiers move a node to its new priority.
  const reorders = state.frontier !== 'list';
  const tile = tileName(step.tile);
  const parent = step.parent >= 0 ? tileName(step.parent) : '';
  switch (step.step) {
    case 'opened':
      if (step.parent < 0 && twoSides && step.side === 1) {
        return at + `the start's node ${tile} goes on the start's OPEN, ${costs}: the search grows from both ends, taking turns.`;
      }
      if (step.parent < 0) return at + `the destination's node ${tile} goes on ${open}, ${costs}.`;
      if (step.put_back) return at + `${tile} goes back on ${open} from ${parent}, ${costs}.`;
      return at + `${tile} goes on ${open} from ${parent}, ${costs}.` + (twoSides && atEnd ? kBothEnds : '');
    case 'expanded':
      if (twoSides) return at + `${tile} is taken from ${open} to its CLOSED; its neighbours are tried.` + (atEnd ? kBothEnds : '');
      if (atEnd && state.found) return at + `the start's node ${tile} is taken from OPEN: the search ends.`;
      if (state.search === 'jps') {
        return at + `${tile} is taken from OPEN to CLOSED; the scans from it step on ${state.scan.length} tiles, ` +
          'marked on the map, for the jump points it reaches.';
      }
      return at + `${tile} is taken from OPEN to CLOSED; its neighbours are tried.`;
    case 'improved-open':
      if (reorders) return at + `${tile} on ${open} gets a shorter route through ${parent}, ${costs}; it moves to the place of its new f.`;
      return at + `${tile} on OPEN gets a shorter route through ${parent}, ${costs}; it keeps its place` +
        (state.push ? pushDownText(state.push) : '.');
    case 'improved-closed':
      if (reorders) return at + `${tile} on ${closed} gets a shorter route through ${parent}, ${costs}; it goes back on ${open}.`;
      return at + `${tile} on CLOSED gets a shorter route through ${parent}, ${costs}` + pushDownText(state.push);
    case 'propagated':
      return at + `pushed down from ${tileName(state.push.from)}, successor ${state.push.done} of ` +
        `${state.push.children.length}: ${tile} now goes through ${parent}, ${costs}.`;
    default:
      return at;
  }
}
