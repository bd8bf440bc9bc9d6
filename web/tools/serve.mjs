// scripts/web --serve: the site on 127.0.0.1, its address on standard
// output, until Ctrl+C.
import { serveSite } from './static_server.mjs';

const [root, port] = process.argv.slice(2);
const wanted = Number(port ?? 0);
if (!Number.isInteger(wanted) || wanted < 0 || wanted > 65535) {
  console.error(`serve: the port must be a whole number from 0 to 65535, not '${port}'`);
  process.exit(64);
}
const { url } = await serveSite(root, wanted);
console.log(`Serving the browser edition at ${url} (Ctrl+C stops it)`);
