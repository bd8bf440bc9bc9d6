// Headless Chromium for the page's tests: Debian's, driven by
// puppeteer-core, with a profile of its own and none of its background
// traffic; each test serves the site itself on a port the system chooses.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';
import { serveSite } from '../../tools/static_server.mjs';
import { siteDir } from './core.mjs';

export const chromium = process.env.ZANDREL_CHROMIUM ?? '/usr/bin/chromium';

export async function launchBrowser() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'zandrel-chromium-'));
  const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', `--user-data-dir=${profile}`, '--force-device-scale-factor=1'];
  // Chromium's sandbox refuses to start as root; users are not root.
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({ executablePath: chromium, headless: true, args, protocolTimeout: 60_000 });
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    fs.rmSync(profile, { recursive: true, force: true });
  };
  return browser;
}

// The site served, a browser, a page opened at `hash` and ready (the map
// drawn and the first search answered); the console's errors are kept.
// With `ready` false, the page is only loaded.
export async function openPage(t, hash = '', { site = siteDir, viewport = { width: 1500, height: 1100 }, ready = true } = {}) {
  const server = await serveSite(site);
  const browser = await launchBrowser();
  t.after(async () => {
    await browser.close();
    await server.close();
  });
  const page = await browser.newPage();
  await page.setViewport(viewport);
  const errors = [];
  page.on('console', (message) => { if (message.type() === 'error') errors.push(message.text()); });
  page.on('pageerror', (error) => errors.push(error.message));
  await page.goto(server.url + 'index.html' + hash);
  if (ready) await page.waitForSelector('body[data-ready="true"]');
  return { page, browser, server, errors };
}
