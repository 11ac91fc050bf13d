// Oversized and odd input in the calculator and the Equations pane: each answers at once with
// one clear message, and nothing a script or a link puts in an input makes the page throw.
import { test, expect, openPage } from './page.js';

const FORMULA_TOO_LONG = 'This is longer than any formula: the calculator reads up to 500 characters.';
const EQUATION_TOO_LONG = 'This is longer than any equation: the Equations pane reads up to 2,000 characters.';
const TOO_LARGE = 'The numbers in this formula are too large to work with exactly (beyond 9007199254740991). Check the formula.';
const EQUATION_TOO_LARGE =
  'The numbers in this equation are too large to work with exactly (beyond 9007199254740991). Check the formulas.';
const PASTE = 'K2Cr2O7 '.repeat(12_800);
const REFUSALS = new Set([FORMULA_TOO_LONG, EQUATION_TOO_LONG, TOO_LARGE, EQUATION_TOO_LARGE]);

const formula = (page) => page.getByLabel('Formula');
const equation = (page) => page.getByLabel('Equation', { exact: true });
const tab = (page, name) => page.getByRole('button', { name, exact: true });

test.describe('calculator and Equations pane', () => {
  // Pane, typed text, the one message shown, and the words of it set apart for bidi.
  const CASES = [
    ['calc', PASTE, FORMULA_TOO_LONG, []],
    ['calc', 'C99999999999999999H4', TOO_LARGE, []],
    ['calc', 'SO4^99999999999999999-', TOO_LARGE, []],
    ['calc', 'Fe\u202Ex', 'Unexpected "\u202E" in Fe\u202Ex', ['"\u202E"', 'Fe\u202Ex']],
    ['calc', '\u05D0\u05D1', 'Unexpected "\u05D0" in \u05D0\u05D1', ['"\u05D0"', '\u05D0\u05D1']],
    ['eq', PASTE, EQUATION_TOO_LONG, []],
    ['eq', 'H2 + O2 -> H99999999999999999O', EQUATION_TOO_LARGE, []],
  ];

  for (const [pane, text, message, isolated] of CASES) {
    test(`${pane}: ${text.slice(0, 30)} (${text.length} characters)`, async ({ page }) => {
      await openPage(page);
      if (pane === 'eq') await tab(page, 'Equations').click();
      const input = pane === 'eq' ? equation(page) : formula(page);
      const out = page.locator(pane === 'eq' ? '#eqOut' : '#cOut');
      await input.fill(text);
      await expect(out.locator('p.err')).toHaveText(message);
      await expect(out.locator('p.err bdi')).toHaveText(isolated);
      // A refusal stands alone: no hint or offer is worked out from the text refused.
      if (REFUSALS.has(message)) await expect(out.locator('> *')).toHaveCount(1);
    });
  }

  test('a link with a 100 KB formula opens the calculator with the message', async ({ page }) => {
    await openPage(page, `#calc/${'H'.repeat(100_000)}`);
    await expect(formula(page)).toHaveValue('H'.repeat(100_000));
    await expect(page.locator('#cOut p.err')).toHaveText(FORMULA_TOO_LONG);
  });

  test('a lone surrogate put in by a script still gets a link', async ({ page }) => {
    await openPage(page);
    await page.evaluate(() => {
      const input = document.querySelector('#cIn');
      input.value = 'H\uD8002O';
      input.dispatchEvent(new Event('input'));
    });
    await expect(page).toHaveURL(/#calc\/H%EF%BF%BD2O$/);
  });
});

test('the page runs under a policy that allows only its own script and style', async ({ page }) => {
  await openPage(page);
  const policy = await page.locator('meta[http-equiv="Content-Security-Policy"]').getAttribute('content');
  expect(policy).toMatch(/^default-src 'none'; script-src 'sha256-[^']+' 'sha256-[^']+'; style-src 'sha256-[^']+';/);
  // Set-up ran and the stylesheet applies: the page is shown and styled.
  await expect(page.locator('html.ready')).toHaveCount(1);
  await expect(page.locator('.tab.on')).toHaveCSS('font-weight', '600');
});
