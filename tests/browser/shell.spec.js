import { readFile } from 'node:fs/promises';
import { pathToFileURL } from 'node:url';
import { test, expect, openPage, shownPane, PAGE_PATH } from './page.js';

const TABS = [
  ['calc', 'Calculator', 'Oxidation number calculator'],
  ['eq', 'Equations', 'Equation balancer'],
  ['rules', 'The rules', 'Rules for assigning oxidation numbers'],
  ['states', 'Common oxidation states', 'Common oxidation states of the elements'],
  ['redox', 'Oxidation & reduction', 'Oxidation, reduction and agents'],
  ['practice', 'Practice', 'Practice'],
  ['quiz', 'Quiz', 'Self-check quiz'],
];

const OFFLINE_NAME = 'HVE_Oxidation_Numbers_Offline.html';

const tabs = (page) => page.getByRole('navigation', { name: 'Sections' });
const tab = (page, caption) => tabs(page).getByRole('button', { name: caption, exact: true });

test.describe('document frame', () => {
  test('head, header, panes and footer are in place, in order', async ({ page }) => {
    await openPage(page);
    await expect(page).toHaveTitle('Torvessa · Oxidation Number Rules | Halvorine Education');
    const frame = await page.evaluate(() => ({
      lang: document.documentElement.lang,
      charset: document.characterSet,
      viewport: document.querySelector('meta[name=viewport]').content,
      description: document.querySelector('meta[name=description]').content,
      styles: document.querySelectorAll('style').length,
      body: [...document.body.children].map((el) => el.tagName.toLowerCase() + (el.className ? `.${el.className}` : '')),
      panes: [...document.querySelectorAll('main > section.pane')].map((p) => p.id),
      h2: [...document.querySelectorAll('.pane > .sec h2')].map((h) => h.textContent),
      footer: [...document.querySelectorAll('footer > span')].map((s) => s.textContent),
    }));
    expect(frame).toEqual({
      lang: 'en',
      charset: 'UTF-8',
      viewport: 'width=device-width, initial-scale=1',
      description: 'Rules for assigning oxidation numbers (oxidation states) with an oxidation-number calculator that shows every step, common oxidation states of the elements, oxidising and reducing agents, practice and quiz.',
      styles: 1,
      body: ['header.top', 'main', 'footer', 'script', 'script'],
      panes: TABS.map(([key]) => `pane-${key}`),
      h2: TABS.map(([, , heading]) => heading),
      footer: ['Oxidation numbers follow IUPAC (2016) definitions; fractional values are averages.', 'HVE Halvorine Education'],
    });
    await expect(page.locator('.hwrap h1')).toHaveText('Torvessa · Oxidation Numbers');
    await expect(tabs(page).getByRole('button')).toHaveText(TABS.map(([, caption]) => caption));
    await expect(page.locator('#dlBtn')).toHaveText('Download ▾');
    await expect(page.locator('#dlOffline')).toHaveText('Offline version (opens in any browser, no internet)');
  });

  test('refers to nothing outside itself', async ({ page }) => {
    await openPage(page);
    // A link to a place in the page itself, such as the skip link's, leads nowhere outside.
    const outside = await page.evaluate(() => [...document.querySelectorAll('[src], [href]:not([href^="#"]), link, img, iframe, object, embed')]
      .map((el) => el.outerHTML.slice(0, 80)));
    expect(outside).toEqual([]);
    expect(await page.evaluate(() => document.querySelector('style').textContent)).not.toMatch(/url\(|@import/);
  });

  test('only ELS, OST, BAL and ON become globals, and __SRC__ holds the initial markup', async ({ page }) => {
    await openPage(page);
    const globals = await page.evaluate(() => ({
      engine: ['ELS', 'OST', 'BAL'].map((name) => typeof window[name]),
      hook: Object.keys(window.ON),
      tools: Object.keys(window.ON._t),
      leaked: ['$', '$$', 'B', 'F', 'openTab', 'fromHash'].filter((name) => name in window),
      capturedCalc: window.__SRC__.includes('<section class="pane" id="pane-calc">'),
    }));
    expect(globals).toEqual({
      engine: ['object', 'object', 'object'],
      hook: ['_t', 'open'],
      tools: ['PR', 'QG', 'RX', 'parseAns'],
      leaked: [],
      capturedCalc: true,
    });
  });
});

test.describe('layout', () => {
  for (const width of [1000, 1280]) {
    test(`at ${width}px the header stays on one line`, async ({ page }) => {
      await page.setViewportSize({ width, height: 800 });
      await openPage(page);
      const tops = await page.evaluate(() => ['.hwrap h1', 'nav.tabs', '#dlBtn']
        .map((sel) => document.querySelector(sel).getBoundingClientRect())
        .map((box) => Math.round(box.top + box.height / 2)));
      expect(new Set(tops).size).toBe(1);
    });
  }

  test('up to 600px the tabs take a scrolling line of their own under the title and Download', async ({ page }) => {
    await page.setViewportSize({ width: 390, height: 800 });
    await openPage(page);
    await expect(page.locator('.hwrap h1 span')).toBeHidden();
    const layout = await page.evaluate(() => {
      const box = (sel) => document.querySelector(sel).getBoundingClientRect();
      const nav = document.querySelector('nav.tabs');
      return {
        tabsBelow: box('nav.tabs').top >= box('#dlBtn').bottom,
        tabsOneRow: new Set([...nav.children].map((t) => Math.round(t.getBoundingClientRect().top))).size,
        scrolls: nav.scrollWidth > nav.clientWidth,
        pageWiderThanScreen: document.documentElement.scrollWidth > window.innerWidth,
      };
    });
    expect(layout).toEqual({ tabsBelow: true, tabsOneRow: 1, scrolls: true, pageWiderThanScreen: false });
  });

  test('at 390px the marked tab is scrolled into the strip, at load and on every change, and the page stays put', async ({ page }) => {
    await page.setViewportSize({ width: 390, height: 400 });
    await openPage(page, '#quiz');
    const tabInStrip = () => page.evaluate(() => {
      const strip = document.querySelector('nav.tabs').getBoundingClientRect();
      const tab = document.querySelector('.tab.on').getBoundingClientRect();
      return tab.left >= strip.left - 0.5 && tab.right <= strip.right + 0.5;
    });
    await expect.poll(tabInStrip, 'Quiz at load').toBe(true);
    await page.evaluate(() => window.ON.open('states'));
    await page.evaluate(() => window.scrollTo(0, 120));
    for (const [key, how] of [['calc', 'hook'], ['practice', 'fragment'], ['redox', 'hook'], ['rules', 'fragment']]) {
      if (how === 'hook') await page.evaluate((k) => window.ON.open(k), key);
      else await page.evaluate((k) => { location.hash = k; }, key);
      await expect(page.locator(`#pane-${key}`)).toBeVisible();
      await expect.poll(tabInStrip, `${key} by ${how}`).toBe(true);
      expect(await page.evaluate(() => window.scrollY), `${key} by ${how}`).toBe(120);
      await page.evaluate(() => window.ON.open('states'));
      await page.evaluate(() => window.scrollTo(0, 120));
    }
  });

  test('the header stays on screen while scrolling, unless the screen is under 500px high', async ({ page }) => {
    await openPage(page, '#states');
    for (const [height, sticks] of [[844, true], [500, true], [499, false], [400, false]]) {
      await page.setViewportSize({ width: 390, height });
      await page.evaluate(() => window.scrollTo(0, 600));
      const top = await page.locator('header.top').evaluate((header) => header.getBoundingClientRect().top);
      expect(top === 0, `${height}px high`).toBe(sticks);
    }
  });

  for (const width of [390, 800, 1000, 1280]) {
    test(`at ${width}px the open Download menu stays on screen`, async ({ page }) => {
      await page.setViewportSize({ width, height: 600 });
      await openPage(page);
      await page.locator('#dlBtn').click();
      const menu = await page.locator('#dlMenu').boundingBox();
      expect(menu.x).toBeGreaterThanOrEqual(0);
      expect(menu.x + menu.width).toBeLessThanOrEqual(width);
    });
  }
});

test.describe('tabs', () => {
  test('each tab shows its pane alone, marks itself and adds an entry with its key', async ({ page }) => {
    await openPage(page);
    expect(await shownPane(page)).toEqual({ pane: 'calc', tab: 'calc' });
    const entries = await page.evaluate(() => history.length);
    for (const [key, caption, heading] of [...TABS.slice(1), TABS[0]]) {
      await tab(page, caption).click();
      expect(await shownPane(page), caption).toEqual({ pane: key, tab: key });
      await expect(page.getByRole('heading', { level: 2, name: heading, exact: true })).toBeVisible();
      await expect(tab(page, caption)).toHaveAttribute('aria-current', 'true');
      expect(new URL(page.url()).hash).toBe(`#${key}`);
    }
    expect(await page.evaluate(() => history.length)).toBe(entries + TABS.length);
    await expect(tabs(page).locator('[aria-current]')).toHaveCount(1);
  });

  test('a reload reopens the pane last chosen', async ({ page }) => {
    await openPage(page);
    await tab(page, 'Common oxidation states').click();
    await page.reload();
    expect(await shownPane(page)).toEqual({ pane: 'states', tab: 'states' });
  });

  test('a tab click scrolls back to the top', async ({ page }) => {
    await page.setViewportSize({ width: 800, height: 400 });
    await openPage(page, '#rules');
    await page.evaluate(() => window.scrollTo(0, document.body.scrollHeight));
    expect(await page.evaluate(() => window.scrollY)).toBeGreaterThan(0);
    await tab(page, 'Oxidation & reduction').click();
    expect(await page.evaluate(() => window.scrollY)).toBe(0);
  });

  test('the quiz is built on first opening and kept on the next', async ({ page }) => {
    await openPage(page);
    await expect(page.locator('#quizBody')).toBeEmpty();
    await tab(page, 'Quiz').click();
    await expect(page.locator('#quizBody')).toContainText('Question 1 of 10 · Score 0');
    const first = await page.locator('#quizBody').innerHTML();
    await tab(page, 'Calculator').click();
    await tab(page, 'Quiz').click();
    expect(await page.locator('#quizBody').innerHTML()).toBe(first);
  });

  test('hidden panes are built when first opened, by the hook or the fragment as by a tab', async ({ page }) => {
    await openPage(page);
    await expect(page.locator('#ostT tr')).toHaveCount(0);
    await expect(page.locator('#pQ')).toBeEmpty();
    await page.evaluate(() => window.ON.open('states'));
    await expect(page.locator('#ostT tbody tr')).toHaveCount(86);
    await page.evaluate(() => { location.hash = 'practice'; });
    await expect(page.locator('#pQ')).toHaveText(/^What is the oxidation number of \w+ in .+\?$/);
    // Opening a pane leaves the focus where the student had it.
    await expect(page.getByLabel('Your answer')).not.toBeFocused();
  });

  test('the hook opens panes by key, and an unknown key hides them all', async ({ page }) => {
    await openPage(page);
    await page.evaluate(() => window.ON.open('redox'));
    expect(await shownPane(page)).toEqual({ pane: 'redox', tab: 'redox' });
    await page.evaluate(() => window.ON.open('nowhere'));
    expect(await shownPane(page)).toEqual({ pane: null, tab: null });
  });
});

test.describe('address fragment', () => {
  const CASES = [
    ['#quiz', 'quiz'],
    ['#states', 'states'],
    ['#%71uiz', 'quiz'],
    ['#Quiz', 'calc'],
    ['#pane-quiz', 'calc'],
    ['#%E0%A4%A', 'calc'],
    ['#%', 'calc'],
    ['#', 'calc'],
    ['#tab', 'calc'],
  ];
  for (const [fragment, key] of CASES) {
    test(`${fragment} at load shows ${key}, and set-up runs to its end`, async ({ page }) => {
      await openPage(page, fragment);
      expect(await shownPane(page)).toEqual({ pane: key, tab: key });
      expect(await page.evaluate(() => typeof window.ON?.open)).toBe('function');
      await page.locator('#dlBtn').click();
      await expect(page.locator('#dlMenu')).toBeVisible();
    });
  }

  test('#quiz at load builds a quiz', async ({ page }) => {
    await openPage(page, '#quiz');
    await expect(page.locator('#quizBody')).toContainText('Question 1 of 10 · Score 0');
  });

  test('a changed fragment switches panes; a bad one or none at all keeps the pane', async ({ page }) => {
    await openPage(page);
    await page.evaluate(() => { location.hash = 'rules'; });
    await expect(page.locator('#pane-rules')).toBeVisible();
    await page.evaluate(() => { location.hash = '%E0%A4%A'; });
    await page.goBack();
    await page.goBack();
    expect(new URL(page.url()).hash).toBe('');
    expect(await shownPane(page)).toEqual({ pane: 'rules', tab: 'rules' });
  });
});

test.describe('Download menu', () => {
  const menu = (page) => page.locator('#dlMenu');

  test('the button opens and closes the menu', async ({ page }) => {
    await openPage(page);
    await expect(menu(page)).toBeHidden();
    await page.locator('#dlBtn').click();
    await expect(menu(page)).toBeVisible();
    await expect(page.locator('#dlBtn')).toHaveAttribute('aria-expanded', 'true');
    await page.locator('#dlBtn').click();
    await expect(menu(page)).toBeHidden();
    await expect(page.locator('#dlBtn')).toHaveAttribute('aria-expanded', 'false');
  });

  test('a click elsewhere or Escape closes the menu', async ({ page }) => {
    await openPage(page);
    await page.locator('#dlBtn').click();
    await page.locator('footer').click();
    await expect(menu(page)).toBeHidden();
    await page.locator('#dlBtn').click();
    await page.keyboard.press('Escape');
    await expect(menu(page)).toBeHidden();
    await expect(page.locator('#dlBtn')).toBeFocused();
  });

  test('the item downloads the offline copy as HTML and closes the menu', async ({ page }) => {
    await openPage(page);
    await page.evaluate(() => {
      const make = URL.createObjectURL;
      window.blobTypes = [];
      URL.createObjectURL = (blob) => { window.blobTypes.push(blob.type); return make(blob); };
    });
    await page.locator('#dlBtn').click();
    const download = page.waitForEvent('download');
    await page.locator('#dlOffline').click();
    expect((await download).suggestedFilename()).toBe(OFFLINE_NAME);
    await expect(menu(page)).toBeHidden();
    expect(await page.evaluate(() => window.blobTypes)).toEqual(['text/html']);
    await expect(page.locator('body > a')).toHaveCount(0);
  });
});

test.describe('offline copy', () => {
  async function saveCopy(page, path) {
    await page.locator('#dlBtn').click();
    const download = page.waitForEvent('download');
    await page.locator('#dlOffline').click();
    await (await download).saveAs(path);
    return readFile(path, 'utf8');
  }

  // Both texts parsed the same way, without running scripts, and serialised again; the parser
  // had not yet read the line break after the last script when the page captured itself.
  const reparsed = (page, html) => page.evaluate((text) => new DOMParser()
    .parseFromString(text, 'text/html').documentElement.outerHTML.replace(/\s*<\/body><\/html>$/, '</body></html>'), html);

  test('is the page as first read, whatever was done before saving, and works on its own', async ({ page, pageGuard }, testInfo) => {
    await openPage(page);
    await page.getByLabel('Formula').fill('SO4^2-');
    await tab(page, 'Equations').click();
    await page.getByLabel('Equation', { exact: true }).fill('Cl2 -> Cl^- + ClO3^-');
    await page.getByLabel('Half-reactions (basic)').check();
    await expect(page.locator('#eqOut .eqres')).toBeVisible();
    await tab(page, 'Practice').click();
    await page.getByLabel('Your answer').fill('+2');
    await page.getByLabel('Your answer').press('Enter');
    await expect(page.locator('#pFb')).not.toBeEmpty();
    await tab(page, 'Quiz').click();
    await page.locator('#quizBody .qo').first().click();
    await tab(page, 'Common oxidation states').click();
    await page.getByLabel('Search element').fill('iron');

    const copy = await saveCopy(page, testInfo.outputPath(OFFLINE_NAME));
    expect(copy.startsWith('<!DOCTYPE html>\n<html lang="en">')).toBe(true);
    expect(await reparsed(page, copy)).toBe(await reparsed(page, await readFile(PAGE_PATH, 'utf8')));

    const initial = await page.evaluate((text) => {
      const doc = new DOMParser().parseFromString(text, 'text/html');
      return {
        shown: [...doc.querySelectorAll('.pane')].filter((p) => !p.hidden).map((p) => p.id),
        marked: [...doc.querySelectorAll('.tab.on')].map((t) => t.dataset.tab),
        calcInput: doc.querySelector('#cIn').value,
        eqInput: doc.querySelector('#eqIn').value,
        method: doc.querySelector('input[name="eqMode"]:checked').value,
        emptied: ['#cOut', '#eqOut', '#ostT tr', '#pQ', '#pFb', '#quizBody'].map((sel) => doc.querySelector(sel)?.innerHTML ?? ''),
        menuHidden: doc.querySelector('#dlMenu').hidden,
      };
    }, copy);
    expect(initial).toEqual({
      shown: ['pane-calc'], marked: ['calc'], calcInput: '', eqInput: '', method: 'balance', emptied: ['', '', '', '', '', ''], menuHidden: true,
    });

    const copyUrl = pathToFileURL(testInfo.outputPath(OFFLINE_NAME)).href;
    pageGuard.allow(copyUrl);
    await page.goto(copyUrl);
    await expect(page.getByLabel('Formula')).toHaveValue('K2Cr2O7');
    await tab(page, 'The rules').click();
    expect(await shownPane(page)).toEqual({ pane: 'rules', tab: 'rules' });
    await tab(page, 'Common oxidation states').click();
    await expect(page.locator('#ostT tbody tr')).toHaveCount(86);
    expect(await saveCopy(page, testInfo.outputPath('copy-of-copy.html'))).toBe(copy);
  });
});
