// Writes the bundled map as a module of the page, so that the page opens
// it without asking the host (or the file system) for it.
import fs from 'node:fs';

const [mapFile, moduleFile] = process.argv.slice(2);
const text = fs.readFileSync(mapFile, 'latin1');
fs.writeFileSync(moduleFile, `// data/map1.txt, the map that comes with the program.\nexport const kBundledMapText = ${JSON.stringify(text)};\n`);
