// Writes the page's look.js from the one home of every mark's colour
// (render/layer_style.h) and the heat's (searches/heat_scale.h), so that the
// page's marks are those of the explorer and of zandrel-path's pictures,
// changed in one place. Each QColor kName(r, g, b[, a]) becomes look.name,
// a CSS colour; each int constant a number; an alias its colour.
import fs from 'node:fs';

const [styleHeader, heatHeader, moduleFile] = process.argv.slice(2);
const look = {};
const name = (k) => k[1].toLowerCase() + k.slice(2);
const colour = (parts) => {
  const [r, g, b, a] = parts.map(Number);
  return a === undefined ? `rgb(${r}, ${g}, ${b})` : `rgba(${r}, ${g}, ${b}, ${(a / 255).toFixed(4)})`;
};
for (const header of [styleHeader, heatHeader]) {
  const text = fs.readFileSync(header, 'utf8');
  for (const m of text.matchAll(/inline const QColor (k\w+)\((\d+), (\d+), (\d+)(?:, (\d+))?\);/g)) {
    look[name(m[1])] = colour(m.slice(2).filter((v) => v !== undefined));
  }
  for (const m of text.matchAll(/inline const QColor (k\w+) = (k\w+);/g)) look[name(m[1])] = look[name(m[2])];
  for (const m of text.matchAll(/inline constexpr HeatRgb (k\w+)Rgb\{(\d+), (\d+), (\d+)\};/g)) {
    look[name(m[1])] = colour(m.slice(2));
  }
  for (const m of text.matchAll(/inline constexpr int (k\w+) = (\d+);/g)) look[name(m[1])] = Number(m[2]);
}
for (const wanted of ['closedTint', 'openTint', 'startSideClosedTint', 'startSideOpenTint', 'propagatedFrame', 'path', 'startFill', 'destinationFill', 'markerEdge',
  'expandingFill', 'opened', 'improved', 'pushedDown', 'route', 'shortest', 'placeNumber', 'heatUnreachable',
  'heatInset', 'lastStepRow', 'tieRows', 'differentFigure', 'scannedTint', 'costBox']) {
  if (!(wanted in look)) throw new Error(`${wanted} is missing from ${styleHeader} and ${heatHeader}`);
}
fs.writeFileSync(moduleFile, `// Written from render/layer_style.h and searches/heat_scale.h: every mark's
// look, as the explorer and zandrel-path's pictures have it.
export const look = ${JSON.stringify(look, null, 2)};
`);
