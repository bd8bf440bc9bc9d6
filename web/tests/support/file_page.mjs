// A page opened from the file system as a user opens a download, held to
// answering, surveying and asking nothing of any host.
import assert from 'node:assert/strict';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { launchBrowser } from './browser.mjs';
import { commandJson } from './command.mjs';

export const singlePage = process.env.ZANDREL_WEB_SINGLE ?? path.resolve('build/web/single/zandrel.html');

export async function checkPageFromFile(t, file) {
  const browser = await launchBrowser();
  t.after(() => browser.close());
  const page = await browser.newPage();
  const errors = [];
  const requests = [];
  page.on('console', (message) => { if (message.type() === 'error') errors.push(message.text()); });
  page.on('pageerror', (error) => errors.push(error.message));
  t.diagnostic?.('opening ' + file);
  page.on('request', (request) => requests.push(request.url()));
  await page.goto(pathToFileURL(file).href);
  await page.waitForSelector('body[data-ready="true"]', { timeout: 60_000 });
  const answer = await page.evaluate(() => window.zandrelPage.answers[0]);
  const expected = commandJson(['16,8', '4,24']);
  delete answer.microseconds;
  delete answer.bare;
  delete expected.microseconds;
  assert.deepEqual(answer, expected);
  await page.click('#survey-all');
  await page.waitForFunction(() => window.zandrelPage.everyPair !== null, { timeout: 100_000 });
  const summary = await page.evaluate(() => window.zandrelPage.everyPair.summary);
  assert.equal(summary.requests, commandJson(['--survey']).requests);
  assert.deepEqual(errors, []);
  // Nothing but the file itself and what it carries.
  const outside = requests.filter((url) => !url.startsWith('file:') && !url.startsWith('data:') && !url.startsWith('blob:'));
  assert.deepEqual(outside, []);
}
