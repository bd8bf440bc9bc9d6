// The page's state in its address: the map, the markers, the searches, the
// replay's step and the view, so that a link opens exactly what its sender
// saw. Everything read from the address is checked against a strict form
// and used as data only; a part that fails is left out and said why.
import { kColumns, kMapTiles, kRows } from './geometry.js';
import { kDefaultRules, kRuleNames, makeChoice, sameRules } from './search_choice.js';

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

// A search as the link writes it: its name, its estimate and weight where
// it takes them, then each rule that differs from the window program's, in
// a fixed order: "astar:octile:1/moves=4/cost=3=5,4=2". A search with rules
// of its own that is given none walks by those (as zandrel-path --search
// jps does), so a choice of other rules names one even where it is the
// default: "jps/moves=8".
function formatSearch(choice, catalogue) {
  const trait = catalogue.trait(choice.search);
  let text = choice.search;
  if (trait.estimate) text += `:${choice.estimate}`;
  if (trait.weight) text += `:${choice.weight}`;
  if (!trait.rules) return text;
  const parts = kRuleNames.filter((name) => choice[name] !== kDefaultRules[name]).map((name) => `${name}=${choice[name]}`);
  if (parts.length === 0 && trait.own_rules && !sameRules(choice, trait.own_rules)) parts.push(`moves=${choice.moves}`);
  return [text, ...parts].join('/');
}

// Each rule's values as a link may write them; tile costs as the core
// writes them, digits in order, each once.
const kRuleValues = {
  moves: /^(?:4|8)$/,
  corners: /^(?:cut|no-squeeze|no-cut)$/,
  diagonal: /^(?:1|sqrt2)$/,
  cost: /^[1-9]=(?:1000|[1-9][0-9]{0,2})(?:,[1-9]=(?:1000|[1-9][0-9]{0,2}))*$/,
};

// The choice, or why the part is not one (the words follow "its search part").
function parseSearch(text, catalogue) {
  const [head, ...ruleParts] = text.split('/');
  const match = /^([a-z]+(?:-[a-z]+)*)(?::([a-z]+))?(?::([0-9]{1,4}(?:\.[0-9]{1,12})?))?$/.exec(head);
  if (!match || !catalogue.has(match[1])) return { error: 'names no search of zandrel-path --search' };
  const trait = catalogue.trait(match[1]);
  if (match[2] !== undefined && (!trait.estimate || !catalogue.estimates.includes(match[2]))) {
    return { error: 'names no search of zandrel-path --search' };
  }
  if (match[3] !== undefined && !trait.weight) return { error: 'names no search of zandrel-path --search' };
  const weight = match[3] === undefined ? 1 : Number(match[3]);
  if (!(weight >= 0 && weight <= kMaxWeight)) return { error: 'names no search of zandrel-path --search' };
  const choice = makeChoice(match[1], { estimate: match[2] ?? 'chebyshev', weight });
  if (ruleParts.length > 0 && !trait.rules) return { error: `gives rules to ${match[1]}, whose rules are its own` };
  let next = 0;
  for (const part of ruleParts) {
    const equals = part.indexOf('=');
    const name = part.slice(0, equals);
    const value = part.slice(equals + 1);
    const at = kRuleNames.indexOf(name);
    // Each rule once, in the order the page writes them.
    if (equals < 0 || at < next || !kRuleValues[name].test(value)) {
      return { error: 'has rules that are not in the form a link writes' };
    }
    if (name === 'cost') {
      const digits = value.split(',').map((entry) => Number(entry[0]));
      if (digits.some((digit, i) => i > 0 && digit <= digits[i - 1])) {
        return { error: 'has rules that are not in the form a link writes' };
      }
    }
    choice[name] = value;
    next = at + 1;
  }
  if (choice.moves === '4' && (choice.corners !== 'cut' || choice.diagonal !== '1')) {
    return { error: 'gives corners or diagonal costs to four moves, which make no diagonal' };
  }
  if (ruleParts.length === 0 && trait.own_rules) Object.assign(choice, trait.own_rules);
  return { choice };
}

function parseTile(text) {
  const match = /^([0-9]{1,2}),([0-9]{1,2})$/.exec(text);
  if (!match) return null;
  const column = Number(match[1]);
  const row = Number(match[2]);
  // The view reaches one tile beside the map, where markers are refused.
  return column <= kColumns && row <= kRows ? [column, row] : null;
}

// view: { digits, start: [c, r], destination: [c, r], searches: [choice, choice?], step, zoom, survey };
// `catalogue` the searches the core knows (search_choice.js).
export function formatLink(view, catalogue) {
  const parts = [
    `map=${encodeMap(view.digits)}`,
    `start=${view.start.join(',')}`,
    `dest=${view.destination.join(',')}`,
    `search=${formatSearch(view.searches[0], catalogue)}`,
  ];
  if (view.searches[1]) parts.push(`compare=${formatSearch(view.searches[1], catalogue)}`);
  parts.push(`step=${view.step}`, `zoom=${view.zoom}`);
  if (view.survey) parts.push('survey=1');
  return `#${parts.join('&')}`;
}

// What a hash says, part by part; `problems` names the parts left out.
export function parseLink(hash, catalogue) {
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
        const read = parseSearch(value, catalogue);
        if (read.error) result.problems.push(`its ${key} part ${read.error}`);
        else result[key] = read.choice;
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
