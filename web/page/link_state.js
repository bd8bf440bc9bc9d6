// The page's state in its address: the map, the markers, the searches, the
// replay's step and the view, so that a link opens exactly what its sender
// saw. Everything read from the address is checked against a strict form
// and used as data only; a part that fails is left out and said why.
import { kColumns, kMapTiles, kRows } from './geometry.js';

export const kSearchNames = ['zandrel', 'bfs', 'dijkstra', 'astar', 'greedy'];
export const kEstimateNames = ['chebyshev', 'octile', 'euclidean', 'manhattan', 'squared'];
const kMaxWeight = 1000;
const kMaxStep = 999999;
const kZooms = [1, 2, 3, 4];

// FNV-1a over the digits: a damaged or hand-edited map part shows.
function check(digits) {
  let hash = 0x811c9dc5;
  for (let i = 0; i < digits.length; ++i) {
    hash ^= digits.charCodeAt(i);
    hash = Math.imul(hash, 0x01000193) >>> 0;
  }
  return hash.toString(16).padStart(8, '0');
}

// Runs of one tile value: a letter for the value (a for 0 … j for 9), then
// the run's length when it is more than 1.
export function encodeMap(digits) {
  let text = '';
  for (let i = 0; i < digits.length;) {
    let j = i + 1;
    while (j < digits.length && digits[j] === digits[i]) ++j;
    text += String.fromCharCode(97 + Number(digits[i])) + (j - i > 1 ? String(j - i) : '');
    i = j;
  }
  return `${text}.${check(digits)}`;
}

// The digits, or a reason why the part is not a map.
export function decodeMap(text) {
  const match = /^((?:[a-j](?:[1-9][0-9]{0,3})?)+)\.([0-9a-f]{8})$/.exec(text);
  if (!match) return { error: 'its map part is not in the form a link writes' };
  let digits = '';
  for (const run of match[1].matchAll(/([a-j])([0-9]*)/g)) {
    const count = run[2] === '' ? 1 : Number(run[2]);
    if (digits.length + count > kMapTiles) return { error: `its map part holds more than ${kMapTiles} tiles` };
    digits += String(run[1].charCodeAt(0) - 97).repeat(count);
  }
  if (digits.length !== kMapTiles) return { error: `its map part holds ${digits.length} of ${kMapTiles} tiles` };
  if (check(digits) !== match[2]) return { error: 'its map part is damaged: the check does not match the tiles' };
  return { digits };
}

function formatSearch(choice) {
  let text = choice.search;
  if (choice.search === 'astar' || choice.search === 'greedy') text += `:${choice.estimate}`;
  if (choice.search === 'astar') text += `:${choice.weight}`;
  return text;
}

function parseSearch(text) {
  const match = /^([a-z]+)(?::([a-z]+))?(?::([0-9]{1,4}(?:\.[0-9]{1,12})?))?$/.exec(text);
  if (!match || !kSearchNames.includes(match[1])) return null;
  if (match[2] !== undefined && !kEstimateNames.includes(match[2])) return null;
  const weight = match[3] === undefined ? 1 : Number(match[3]);
  if (!(weight >= 0 && weight <= kMaxWeight)) return null;
  return { search: match[1], estimate: match[2] ?? 'chebyshev', weight };
}

function parseTile(text) {
  const match = /^([0-9]{1,2}),([0-9]{1,2})$/.exec(text);
  if (!match) return null;
  const column = Number(match[1]);
  const row = Number(match[2]);
  // The view reaches one tile beside the map, where markers are refused.
  return column <= kColumns && row <= kRows ? [column, row] : null;
}

// view: { digits, start: [c, r], destination: [c, r], searches: [choice, choice?], step, zoom, survey }
export function formatLink(view) {
  const parts = [
    `map=${encodeMap(view.digits)}`,
    `start=${view.start.join(',')}`,
    `dest=${view.destination.join(',')}`,
    `search=${formatSearch(view.searches[0])}`,
  ];
  if (view.searches[1]) parts.push(`compare=${formatSearch(view.searches[1])}`);
  parts.push(`step=${view.step}`, `zoom=${view.zoom}`);
  if (view.survey) parts.push('survey=1');
  return `#${parts.join('&')}`;
}

// What a hash says, part by part; `problems` names the parts left out.
export function parseLink(hash) {
  const result = { problems: [] };
  if (!hash || hash === '#') return result;
  const text = hash.startsWith('#') ? hash.slice(1) : hash;
  if (text.length > 20000) {
    result.problems.push('the link is too long to be one of this page\'s');
    return result;
  }
  const seen = new Set();
  for (const part of text.split('&')) {
    const equals = part.indexOf('=');
    const key = equals < 0 ? part : part.slice(0, equals);
    const value = equals < 0 ? '' : part.slice(equals + 1);
    if (seen.has(key)) {
      result.problems.push(`its part "${key}" comes twice`);
      continue;
    }
    seen.add(key);
    switch (key) {
      case 'map': {
        const map = decodeMap(value);
        if (map.error) result.mapProblem = map.error;
        else result.digits = map.digits;
        break;
      }
      case 'start':
      case 'dest': {
        const tile = parseTile(value);
        if (!tile) result.problems.push(`its ${key === 'start' ? 'start' : 'destination'} is no tile of the view`);
        else result[key === 'start' ? 'start' : 'destination'] = tile;
        break;
      }
      case 'search':
      case 'compare': {
        const choice = parseSearch(value);
        if (!choice) result.problems.push(`its ${key} part names no search of zandrel-path --search`);
        else result[key] = choice;
        break;
      }
      case 'step':
        if (/^[0-9]{1,6}$/.test(value) && Number(value) <= kMaxStep) result.step = Number(value);
        else result.problems.push('its step is no whole number');
        break;
      case 'zoom':
        if (/^[1-4]$/.test(value) && kZooms.includes(Number(value))) result.zoom = Number(value);
        else result.problems.push('its zoom is none of 1 to 4');
        break;
      case 'survey':
        if (value === '1' || value === '0') result.survey = value === '1';
        else result.problems.push('its survey part is neither 0 nor 1');
        break;
      default:
        result.problems.push('it has parts this page does not know');
    }
  }
  return result;
}
