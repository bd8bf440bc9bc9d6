// The replay's step in words, as the explorer says it.
import { costText } from './cost_text.js';
import { tileName } from './geometry.js';

function pushDownText(push) {
  if (!push || push.children.length === 0) return '; none of its successors gets a shorter route from it.';
  const names = push.children.map(tileName).join(', ');
  if (push.children.length === 1) {
    return `; it is pushed down and lowers the g of 1 successor, marked on the map: ${names}.`;
  }
  return `; it is pushed down and lowers the g of ${push.children.length} successors, marked on the map: ${names}.`;
}

function nodeOf(state, tile) {
  return state.open.find((node) => node[0] === tile) ?? state.closed.find((node) => node[0] === tile);
}

export function describeStep(state) {
  if (!state || state.length === 0) return 'No search to replay.';
  const step = state.last;
  if (!step) return 'Before the first step: OPEN and CLOSED are empty.';
  const at = `Step ${state.position} of ${state.length}: `;
  const atEnd = state.position === state.length;
  if (atEnd && !state.found) return at + 'OPEN is empty: the destination cannot reach the start.';
  const node = nodeOf(state, step.tile) ?? [step.tile, step.g, step.f - step.g, step.f, 0, step.f];
  const costs = `g ${node[1]}, h ${costText(node[2])}, f ${costText(node[5])}`;
  // Only this program's list keeps a node's place and pushes routes down;
  // the textbook searches' frontiers move a node to its new priority.
  const reorders = state.frontier !== 'list';
  const tile = tileName(step.tile);
  const parent = step.parent >= 0 ? tileName(step.parent) : '';
  switch (step.step) {
    case 'opened':
      if (step.parent < 0) return at + `the destination's node ${tile} goes on OPEN, ${costs}.`;
      if (step.put_back) return at + `${tile} goes back on OPEN from ${parent}, ${costs}.`;
      return at + `${tile} goes on OPEN from ${parent}, ${costs}.`;
    case 'expanded':
      if (atEnd && state.found) return at + `the start's node ${tile} is taken from OPEN: the search ends.`;
      return at + `${tile} is taken from OPEN to CLOSED; its neighbours are tried.`;
    case 'improved-open':
      if (reorders) return at + `${tile} on OPEN gets a shorter route through ${parent}, ${costs}; it moves to the place of its new f.`;
      return at + `${tile} on OPEN gets a shorter route through ${parent}, ${costs}; it keeps its place` +
        (state.push ? pushDownText(state.push) : '.');
    case 'improved-closed':
      if (reorders) return at + `${tile} on CLOSED gets a shorter route through ${parent}, ${costs}; it goes back on OPEN.`;
      return at + `${tile} on CLOSED gets a shorter route through ${parent}, ${costs}` + pushDownText(state.push);
    case 'propagated':
      return at + `pushed down from ${tileName(state.push.from)}, successor ${state.push.done} of ` +
        `${state.push.children.length}: ${tile} now goes through ${parent}, ${costs}.`;
    default:
      return at;
  }
}
