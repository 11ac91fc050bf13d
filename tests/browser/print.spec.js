// Printing, through Chromium's print to PDF and poppler's pdftotext: the open pane alone, black
// on white, and the practice worksheet with its answer key on pages of its own.
import { execFileSync } from 'node:child_process';
import { test, expect, openPage } from './page.js';

const FRAME_TEXTS = ['The rules', 'Common oxidation states', 'Oxidation & reduction', 'Quiz', 'Download', 'Offline version', 'HVE'];
const QUESTION_START = 'What is the oxidation number of';

// Subscripts and superscripts may come out of the PDF on lines of their own; text is compared
// without white space.
const squeeze = (text) => text.replace(/\s+/g, '');

/** The text of each printed page, as pdftotext reads it. */
async function printedPages(page, testInfo) {
  const path = testInfo.outputPath(`print-${Date.now()}.pdf`);
  await page.pdf({ path, format: 'A4' });
  const text = execFileSync('pdftotext', ['-enc', 'UTF-8', path, '-'], { encoding: 'utf8' });
  return text.split('\f').slice(0, -1);
}

test.describe('print', () => {
  test('a printed pane shows that pane alone, without the tab bar, Download menu or footer mark', async ({ page }, testInfo) => {
    await openPage(page);
    await expect(page.locator('#cOut .onb')).toHaveCount(3);
    const pages = await printedPages(page, testInfo);
    expect(pages).toHaveLength(1);
    expect(pages[0]).toContain('Oxidation number calculator');
    expect(squeeze(pages[0])).toContain(squeeze('Check: 2 × (+1) + 7 × (−2) + 2 × (+6) = 0 = charge 0'));
    for (const text of FRAME_TEXTS) expect(pages[0], text).not.toContain(text);
  });

  test('paper is black on white, also under a dark screen theme', async ({ page }) => {
    await page.emulateMedia({ media: 'print', colorScheme: 'dark' });
    await openPage(page);
    const colours = await page.evaluate(() => ['body', '.sec', '.onb .v', '.sec h2', 'footer'].map((selector) => {
      const style = getComputedStyle(document.querySelector(selector));
      return [selector, style.color, style.backgroundColor];
    }));
    for (const [selector, colour, background] of colours) {
      expect(colour, selector).toBe('rgb(0, 0, 0)');
      expect(['rgb(255, 255, 255)', 'rgba(0, 0, 0, 0)'], selector).toContain(background);
    }
  });

  for (const size of [10, 20, 30]) {
    test(`a worksheet of ${size} questions prints them, then an answer key from a new page`, async ({ page }, testInfo) => {
      await page.addInitScript(() => {
        window.printCalls = 0;
        window.print = () => { window.printCalls += 1; };
      });
      await openPage(page, '#practice');
      await page.getByLabel('Questions on a worksheet').selectOption(String(size));
      await page.getByRole('button', { name: 'Print a worksheet' }).click();
      expect(await page.evaluate(() => window.printCalls)).toBe(1);

      const questions = await page.locator('#pSheet ol.questions > li').allTextContents();
      const answers = await page.locator('#pSheet .key li').allTextContents();
      expect(questions).toHaveLength(size);
      expect(new Set(questions).size).toBe(size);
      expect(answers).toHaveLength(size);
      // Room for the working under every question.
      await expect(page.locator('#pSheet ol.questions > li .work')).toHaveCount(size);

      const pages = await printedPages(page, testInfo);
      const keyFrom = pages.findIndex((text) => text.includes('Answer key'));
      expect(keyFrom).toBeGreaterThan(0);
      const sheet = squeeze(pages.slice(0, keyFrom).join(''));
      const key = squeeze(pages.slice(keyFrom).join(''));
      expect(squeeze(pages[keyFrom]).startsWith('Answerkey')).toBe(true);
      expect(key).not.toContain(squeeze(QUESTION_START));
      for (const question of questions) expect(sheet).toContain(squeeze(question));
      for (const answer of answers) expect(key).toContain(squeeze(answer));
      expect(answers[0]).toMatch(/^\w+ is [+−]?\d+(\/\d+)?\. .+\.$/);
      for (const text of [...FRAME_TEXTS, 'Print a worksheet', 'Check']) expect(pages.join(''), text).not.toContain(text);
    });
  }

  test('versions A and B, chosen by keyboard with a topic and level, share no equation; each starts a page', async ({ page }, testInfo) => {
    await page.addInitScript(() => { window.print = () => {}; });
    await openPage(page, '#practice');
    for (const [label, name] of [['Topic', 'Oxidising and reducing agent'], ['Level', 'Level 3'], ['Versions', 'A and B']]) {
      const select = page.getByLabel(label, { exact: true });
      await select.focus();
      while ((await select.locator('option:checked').textContent()) !== name) await page.keyboard.press('ArrowDown');
    }
    await page.keyboard.press('Tab');
    await expect(page.getByRole('button', { name: 'Print a worksheet' })).toBeFocused();
    await page.keyboard.press('Enter');

    const sheets = page.locator('#pSheet .sheetpage');
    await expect(sheets.locator('h2')).toHaveText(['Worksheet: Oxidising and reducing agent', 'Worksheet: Oxidising and reducing agent']);
    await expect(sheets.locator('h2 + p')).toHaveText(['Version A · Level 3', 'Version B · Level 3']);
    const [a, b] = await Promise.all([0, 1].map((k) => sheets.nth(k).locator('ol.questions > li > span').allTextContents()));
    expect(a.length).toBeGreaterThan(0);
    expect(b).toHaveLength(a.length);
    const equationOf = (text) => text.replace(/^Which species is the \w+ agent in /, '');
    expect(new Set([...a, ...b].map(equationOf)).size).toBe(a.length + b.length);
    await expect(page.locator('#pSheet .key h3')).toHaveText(['Version A', 'Version B']);
    await expect(page.locator('#pSheet .key li')).toHaveCount(a.length + b.length);

    const pages = await printedPages(page, testInfo);
    const startOf = (text) => pages.findIndex((printed) => squeeze(printed).includes(squeeze(text)));
    expect(squeeze(pages[startOf('Version B · Level 3')]).startsWith(squeeze('Worksheet'))).toBe(true);
    expect(startOf('Version B · Level 3')).toBeGreaterThan(startOf('Version A · Level 3'));
    expect(squeeze(pages[startOf('Answer key')]).startsWith('Answerkey')).toBe(true);
    expect(startOf('Answer key')).toBeGreaterThan(startOf('Version B · Level 3'));
  });

  test('once printing is over, the pane prints as itself again', async ({ page }, testInfo) => {
    await page.addInitScript(() => { window.print = () => window.dispatchEvent(new Event('afterprint')); });
    await openPage(page, '#practice');
    await page.getByRole('button', { name: 'Print a worksheet' }).click();
    await expect(page.locator('#pSheet')).toBeEmpty();
    const pages = await printedPages(page, testInfo);
    expect(pages).toHaveLength(1);
    expect(pages[0]).toContain(QUESTION_START);
    expect(pages[0]).not.toContain('Answer key');
  });
});
