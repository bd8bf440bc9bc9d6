// The browser edition's core under node, loaded as the page loads it, and
// what the tests are given: the built site and the path command.
import { createRequire } from 'node:module';
import path from 'node:path';

export const siteDir = process.env.ZANDREL_WEB_SITE ?? path.resolve('build/web/site');
export const pathCommand = process.env.ZANDREL_PATH ?? path.resolve('build/default/cli/zandrel-path');
export const bundledMap = process.env.ZANDREL_BUNDLED_MAP ?? path.resolve('data/map1.txt');

// Emscripten's ES module looks for node's CommonJS names when it runs
// under node; the page never needs them.
export async function loadCore() {
  globalThis.require ??= createRequire(import.meta.url);
  globalThis.__dirname ??= siteDir;
  const { default: createZandrelCore } = await import(path.join(siteDir, 'zandrel-core.mjs'));
  return createZandrelCore({ locateFile: (name) => path.join(siteDir, name) });
}

// The figures that differ from run to run, taken out of an answer.
export function withoutTimes(json) {
  return json.replace(/,"microseconds":[0-9.]+/g, '').replace(/,"seconds":[0-9.]+/g, '');
}

// A small generator with a seed of its own, so that every run draws the
// same maps and requests.
export function seeded(seed) {
  let state = seed >>> 0;
  return () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}
