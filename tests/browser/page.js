// What every browser spec shares: the built page's address, a guard that fails any test on a
// console error, an uncaught page error or a request for anything but the page's own files, and
// small helpers for opening the page and checking accessibility.
import { test as base, expect } from '@playwright/test';
import { createRequire } from 'node:module';
import { readFileSync } from 'node:fs';
import { fileURLToPath, pathToFileURL } from 'node:url';

export const PAGE_PATH = fileURLToPath(new URL('../../build/linux/page/HVE_Oxidation_Numbers.html', import.meta.url));
export const PAGE_URL = pathToFileURL(PAGE_PATH).href;

const AXE_PATH = createRequire(import.meta.url).resolve('axe-core/axe.min.js');

const withoutFragment = (url) => url.split('#')[0];

export const test = base.extend({
  // Specs that open another file (a saved offline copy) register it with pageGuard.allow(url).
  pageGuard: [async ({ context }, use) => {
    const allowed = new Set([PAGE_URL]);
    const faults = [];
    context.on('console', (message) => {
      if (message.type() === 'error') faults.push(`console error: ${message.text()}`);
    });
    context.on('weberror', (webError) => faults.push(`page error: ${webError.error().message}`));
    // Blob URLs are the page's own memory (the offline copy); anything else must be a file the
    // test itself opened.
    context.on('request', (request) => {
      const url = request.url();
      if (!url.startsWith('blob:') && !allowed.has(withoutFragment(url))) faults.push(`request: ${url}`);
    });
    await use({ allow: (url) => allowed.add(withoutFragment(url)) });
    expect(faults, 'console errors, page errors and foreign requests').toEqual([]);
  }, { auto: true }],
});

export { expect };

/** Opens the built page, optionally with an address fragment such as "#quiz". */
export async function openPage(page, fragment = '') {
  await page.goto(PAGE_URL + fragment);
}

/** The pane that is shown and the tab that is marked, as keys (null when there is none). */
export async function shownPane(page) {
  return page.evaluate(() => ({
    pane: [...document.querySelectorAll('.pane')].filter((p) => !p.hidden).map((p) => p.id.slice(5)).join(',') || null,
    tab: [...document.querySelectorAll('.tab.on')].map((t) => t.dataset.tab).join(',') || null,
  }));
}

// A full axe run over the long states table takes many seconds on a busy two-core machine.
const AXE_RUN_ALLOWANCE = 30_000;

/** Serious and critical axe-core findings inside the element matched by selector. */
export async function axeFindings(page, selector) {
  const info = test.info();
  info.setTimeout(info.timeout + AXE_RUN_ALLOWANCE);
  // Evaluated rather than added as a script element, which the page's policy would refuse.
  await page.evaluate(readFileSync(AXE_PATH, 'utf8'));
  const results = await page.evaluate((within) => window.axe.run(within), { include: [selector] });
  return results.violations
    .filter((violation) => violation.impact === 'serious' || violation.impact === 'critical')
    .map((violation) => `${violation.id}: ${violation.nodes.map((node) => node.target.join(' ')).join(', ')}`);
}
