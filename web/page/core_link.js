// Where the page finds its WebAssembly core and its survey worker: beside
// it on a web host. The single-file page replaces this module with one
// that carries both inside it.
export async function loadCore() {
  const { default: createZandrelCore } = await import('./zandrel-core.mjs');
  return createZandrelCore();
}

export function makeSurveyWorker() {
  return new Worker(new URL('./survey_worker.js', import.meta.url), { type: 'module' });
}

export function tileStripUrl() {
  return new URL('./tiles.bmp', import.meta.url).href;
}
