// Costs as the explorer writes them: a whole number as it is, any other
// with two places, or more where neighbours in a list would read alike, and
// exactly (the shortest text that reads back) where asked.
const kCostDecimals = 2;
// Past this, two different doubles may still read alike in fixed places;
// the exact text tells them apart.
const kMostDecimals = 17;

const isWhole = (cost) => Number.isFinite(cost) && cost === Math.floor(cost);

export function costText(cost, decimals = kCostDecimals) {
  return isWhole(cost) ? cost.toFixed(0) : cost.toFixed(Math.min(decimals, 100));
}

export function exactCostText(cost) {
  return String(cost);
}

// The texts of a list of costs, each with the places that tell it from its
// neighbours; equal costs side by side read alike.
export function distinctCostTexts(costs) {
  const placesApart = (a, b) => {
    if (a === b) return kCostDecimals;
    for (let places = kCostDecimals; places <= kMostDecimals; ++places) {
      if (costText(a, places) !== costText(b, places)) return places;
    }
    return kMostDecimals + 1;
  };
  const places = costs.map(() => kCostDecimals);
  for (let row = 0; row + 1 < costs.length; ++row) {
    const apart = placesApart(costs[row], costs[row + 1]);
    places[row] = Math.max(places[row], apart);
    places[row + 1] = Math.max(places[row + 1], apart);
  }
  for (let first = 0; first < costs.length;) {
    let end = first + 1;
    while (end < costs.length && costs[end] === costs[first]) ++end;
    const most = Math.max(...places.slice(first, end));
    for (let i = first; i < end; ++i) places[i] = most;
    first = end;
  }
  return costs.map((cost, row) => (places[row] > kMostDecimals ? exactCostText(cost) : costText(cost, places[row])));
}
