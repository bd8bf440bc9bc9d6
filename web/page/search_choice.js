// A search as the page keeps it: the plain object that the core's calls
// take ({search, estimate, weight, moves, corners, diagonal, cost}, every
// member given, in the words of zandrel-path's options), and what each
// search takes of it, as the core tells (MapSession.searches()).

// The window program's rules: eight moves, a diagonal whatever lies beside
// it, every step 1, floor alone.
export const kDefaultRules = Object.freeze({ moves: '8', corners: 'cut', diagonal: '1', cost: '' });
export const kRuleNames = Object.freeze(['moves', 'corners', 'diagonal', 'cost']);

export function makeChoice(search = 'zandrel', more = {}) {
  return { search, estimate: 'chebyshev', weight: 1, ...kDefaultRules, ...more };
}

export function rulesOf(choice) {
  return { moves: choice.moves, corners: choice.corners, diagonal: choice.diagonal, cost: choice.cost };
}

export function sameRules(a, b) {
  return kRuleNames.every((name) => a[name] === b[name]);
}

export class SearchCatalogue {
  // `searches` as MapSession.searches() gives them, `estimates` their names.
  constructor(searches, estimates) {
    this.searches = searches;
    this.estimates = estimates;
    this.byName = new Map(searches.map((search) => [search.name, search]));
  }

  names() {
    return this.searches.map((search) => search.name);
  }

  has(name) {
    return this.byName.has(name);
  }

  // What `name` takes: estimate, weight, rules (true for every search that
  // walks by the rules chosen), frontier, bidirectional, counts_steps and
  // own_rules (zandrel's, which it keeps, or jps's, the only ones it takes).
  trait(name) {
    return this.byName.get(name);
  }

  // The choice with `name` as its search: this program's search keeps its
  // own rules and jump point search starts from its own, as the explorer's
  // choice of search gives them; every other search keeps the rules chosen.
  chosen(choice, name) {
    const own = this.trait(name).own_rules;
    return own ? { ...choice, search: name, ...own } : { ...choice, search: name };
  }
}
