// The README's pictures of the browser edition, made in headless Chromium:
// compare mode part-way through its replay, the survey layer, and two
// comparisons under the rules: A* beside jump point search under its rules,
// corner to corner, and this search beside Dijkstra's over a ford.
//   node web/tools/screenshot.mjs SITE COMPARE.png SURVEY.png EXPANSIONS [JPS.png FORD.png]
import { launchBrowser } from '../tests/support/browser.mjs';
import { serveSite } from './static_server.mjs';

const [site, compareFile, surveyFile, expansions, jpsFile, fordFile] = process.argv.slice(2);
const server = await serveSite(site);
const browser = await launchBrowser();
try {
  const page = await browser.newPage();
  await page.setViewport({ width: 1440, height: 1000 });
  const shoot = async (hash, file) => {
    await page.goto(`${server.url}index.html${hash}`);
    await page.waitForSelector('body[data-ready="true"]');
    await page.evaluate(() => window.scrollTo(0, 0));
    await page.screenshot({ path: file, fullPage: true });
  };
  // The markers and searches as a link writes them: the page reads its view
  // from there as a learner's link gives it.
  await shoot(`#start=16,8&dest=4,24&search=zandrel&compare=astar:chebyshev:1&step=${expansions}&zoom=1`, compareFile);
  await shoot('#start=16,8&dest=4,24&search=zandrel&step=293&zoom=1&survey=1', surveyFile);
  // The first floor tile and the last; the river's tiles made a ford, the
  // markers on either bank.
  if (jpsFile) await shoot('#start=10,0&dest=39,29&search=astar:octile:1/corners=no-cut/diagonal=sqrt2&compare=jps&zoom=1', jpsFile);
  if (fordFile) await shoot('#start=12,1&dest=30,1&search=zandrel&compare=dijkstra/cost=2=2,8=3,9=4&zoom=1', fordFile);
} finally {
  await browser.close();
  await server.close();
}
