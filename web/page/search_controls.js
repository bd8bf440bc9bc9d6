// The controls of one search in the bar: the search, its estimate and
// weight, and the rules it walks by, with a line that says what the choice
// means under those rules (the explorer's Choose Search dialog in a row).
// A choice the core would refuse is said there and not taken: the search
// keeps the last one that was.

// What a choice means under its rules, in the words of the explorer's
// dialog; `described` is what the core tells of it (MapSession.describe).
export function verdictOf(choice, described, trait) {
  if (described.problem) return described.problem;
  if (!trait.rules) {
    return 'This program\u2019s search walks by its own rules: eight moves, a diagonal whatever lies beside it, every ' +
      'step 1, floor alone.';
  }
  if (trait.own_rules) {
    return 'Jump point search walks only by the rules it was built for: eight moves, no diagonal past a blocked tile, ' +
      '\u221a2 diagonals, floor alone. Its octile estimate is exact over open floor: it finds the least cost.';
  }
  if (trait.estimate) {
    return described.admissible
      ? `${choice.estimate} never overestimates under these rules: at weight 1 or less the search finds the least cost.`
      : `${choice.estimate} can overestimate under these rules: the search may find a dearer path than the least.`;
  }
  if (trait.counts_steps && !described.unit_steps) {
    return 'It counts steps, not costs: its path has the fewest steps, not always the least cost.';
  }
  return '';
}

export class SearchControls {
  // `element` holds the controls (search_controls in index.html);
  // `catalogue` the searches the core knows; `describe(choice)` the core's
  // description; `changed(choice)` hears every choice taken.
  constructor(element, catalogue, describe, changed) {
    this.element = element;
    this.catalogue = catalogue;
    this.describe = describe;
    this.changed = changed;
    const get = (name) => element.querySelector(`.${name}`);
    this.search = get('search');
    this.estimate = get('estimate');
    this.weight = get('weight');
    this.moves = get('moves');
    this.corners = get('corners');
    this.diagonal = get('diagonal');
    this.cost = get('cost');
    this.verdict = get('verdict');
    for (const name of catalogue.names()) this.search.append(new Option(name, name));
    for (const name of catalogue.estimates) this.estimate.append(new Option(name, name));
    // What the estimate control shows for a search that takes none, or one
    // of its own (bfs, dijkstra; zandrel's and jps's): never another's name.
    this.noEstimate = new Option('\u2014', '');
    this.noEstimate.hidden = true;
    this.estimate.append(this.noEstimate);
    for (const control of [this.search, this.estimate, this.weight, this.moves, this.corners, this.diagonal, this.cost]) {
      control.addEventListener('change', () => this.onChange(control));
    }
    this.choice = null;
  }

  // The choice as the controls have it now; a search chosen anew brings
  // its own rules where it has them.
  read(changedControl) {
    const weight = Number(this.weight.value);
    const choice = {
      ...this.choice,
      estimate: this.estimate.disabled ? this.choice.estimate : this.estimate.value,
      weight: this.weight.value.trim() !== '' && Number.isFinite(weight) ? weight : Number.NaN,
      moves: this.moves.value,
      corners: this.moves.value === '4' ? 'cut' : this.corners.value,
      diagonal: this.moves.value === '4' ? '1' : this.diagonal.value,
      cost: this.cost.value.replace(/\s+/g, ''),
    };
    if (changedControl === this.search) return this.catalogue.chosen(choice, this.search.value);
    return choice;
  }

  onChange(control) {
    const choice = this.read(control);
    const described = this.describe(choice);
    if (described.problem) {
      // Not taken: the controls say why, and the search keeps its choice.
      this.verdict.textContent = `${described.problem}; the search keeps ${this.describe(this.choice).described}.`;
      this.verdict.classList.add('problem');
      control.setAttribute('aria-invalid', 'true');
      return;
    }
    control.removeAttribute('aria-invalid');
    // The tile costs as the core writes them, digits in order.
    this.changed({ ...choice, cost: described.chosen.cost });
  }

  // Shows `choice`, which the page has taken.
  show(choice) {
    this.choice = choice;
    const trait = this.catalogue.trait(choice.search);
    const described = this.describe(choice);
    this.search.value = choice.search;
    this.estimate.value = trait.estimate ? choice.estimate : '';
    this.weight.value = String(choice.weight);
    this.moves.value = choice.moves;
    this.corners.value = choice.corners;
    this.diagonal.value = choice.diagonal;
    this.cost.value = choice.cost;
    this.estimate.disabled = !trait.estimate;
    this.weight.disabled = !trait.weight;
    // This program's rules and jump point search's are fixed.
    const fixed = !trait.rules || Boolean(trait.own_rules);
    this.moves.disabled = fixed;
    this.corners.disabled = fixed || choice.moves === '4';
    this.diagonal.disabled = fixed || choice.moves === '4';
    this.cost.disabled = fixed;
    for (const control of this.element.querySelectorAll('[aria-invalid]')) control.removeAttribute('aria-invalid');
    this.verdict.textContent = verdictOf(choice, described, trait);
    this.verdict.classList.toggle('problem', Boolean(described.problem));
  }
}
