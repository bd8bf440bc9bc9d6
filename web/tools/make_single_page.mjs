// Writes the page as one file that opens from the file system: the style,
// the modules in the order they need each other, the tile strip and the
// core (its WebAssembly inside it) all inline. The modules are plain enough
// for this: their imports are named and relative, their exports are
// declarations, and no two of them declare the same name.
import fs from 'node:fs';
import path from 'node:path';

const [siteDir, singleCore, output] = process.argv.slice(2);
const read = (name) => fs.readFileSync(path.join(siteDir, name), 'utf8');

const importPattern = /^import\s+(?:[\s\S]*?)\s+from\s+'\.\/([^']+)';\s*$/gm;
const order = [];
const visit = (name) => {
  if (order.includes(name)) return;
  if (name === 'zandrel-core.mjs') return;
  const text = read(name);
  for (const match of text.matchAll(importPattern)) visit(match[1]);
  order.push(name);
};
visit('main.js');

const strip = fs.readFileSync(path.join(siteDir, 'tiles.bmp')).toString('base64');
const core = fs.readFileSync(singleCore, 'utf8');
const worker = read('survey_worker.js').replace(importPattern, '');
// The core and the worker come from blobs: the page's own text, no request.
const coreLink = `
const kCoreSource = ${JSON.stringify(core)};
const kWorkerSource = ${JSON.stringify(worker)};
function blobUrl(text) { return URL.createObjectURL(new Blob([text], { type: 'text/javascript' })); }
async function loadCore() {
  const { default: createZandrelCore } = await import(blobUrl(kCoreSource));
  return createZandrelCore();
}
// A classic worker: a page opened from a file may not start a module one.
function makeSurveyWorker() {
  const source = kCoreSource.replace('import.meta.url', 'self.location.href')
    .replace(/export\\s+default\\s+createZandrelCore;?\\s*$/, '') + '\\n' + kWorkerSource;
  return new Worker(blobUrl(source));
}
function tileStripUrl() { return 'data:image/bmp;base64,${strip}'; }
`;

let bundle = '';
for (const name of order) {
  if (name === 'core_link.js') {
    bundle += `// ${name}, inline\n${coreLink}\n`;
    continue;
  }
  const text = read(name)
    .replace(importPattern, '')
    .replace(/^export\s+(const|let|function|async function|class)\s/gm, '$1 ')
    .replace(/^export\s*\{[^}]*\};\s*$/gm, '');
  bundle += `// ${name}\n${text}\n`;
}
bundle = bundle.replace(/<\/script/gi, '<\\/script');

let html = read('index.html');
const style = read('style.css');
html = html.replace('<link rel="stylesheet" href="style.css">', () => `<style>\n${style}</style>`);
html = html.replace('<script type="module" src="main.js"></script>', () => `<script type="module">\n${bundle}</script>`);
if (html.includes('src="main.js"') || html.includes('href="style.css"')) throw new Error('index.html no longer has the lines this script replaces');
fs.mkdirSync(path.dirname(output), { recursive: true });
fs.writeFileSync(output, html);
