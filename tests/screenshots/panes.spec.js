// Pictures of every pane for review: each at desktop width, the calculator also in the dark theme,
// the calculator and the equations pane also at phone width.
import { fileURLToPath } from 'node:url';
import { test, expect, openPage } from '../browser/page.js';

const SHOTS = fileURLToPath(new URL('../../docs/screenshots/', import.meta.url));

async function showHalfReactions(page) {
  await page.getByRole('radio', { name: 'Half-reactions (acidic)' }).check();
  await page.getByLabel('Equation', { exact: true }).fill('MnO4^- + Fe^2+ -> Mn^2+ + Fe^3+');
  await expect(page.locator('#eqOut ol.steps')).toBeVisible();
}

// How each pane is brought into a state worth looking at.
const PANES = {
  calc: async (page) => expect(page.locator('#cOut .onb')).toHaveCount(3),
  eq: showHalfReactions,
  rules: async () => {},
  states: async (page) => expect(page.locator('#ostT tr')).not.toHaveCount(0),
  redox: async () => {},
  practice: async (page) => {
    await page.getByLabel('Your answer').fill('+2');
    await page.getByLabel('Your answer').press('Enter');
    await expect(page.locator('#pFb p').first()).toBeVisible();
  },
  quiz: async (page) => {
    await page.locator('#quizBody .qo').first().click();
    await expect(page.locator('#quizBody .qfb p')).toBeVisible();
  },
};

test.describe('screenshots', () => {
  for (const [key, prepare] of Object.entries(PANES)) {
    test(`${key} at desktop width`, async ({ page }) => {
      await page.setViewportSize({ width: 1280, height: 800 });
      await openPage(page, `#${key}`);
      await prepare(page);
      await page.screenshot({ path: `${SHOTS}${key}-desktop.png`, fullPage: true });
    });
  }

  test('calculator in the dark theme', async ({ page }) => {
    await page.emulateMedia({ colorScheme: 'dark' });
    await page.setViewportSize({ width: 1280, height: 800 });
    await openPage(page);
    await PANES.calc(page);
    await page.screenshot({ path: `${SHOTS}calc-dark-desktop.png`, fullPage: true });
  });

  test('calculator at 390 px', async ({ page }) => {
    await page.setViewportSize({ width: 390, height: 844 });
    await openPage(page);
    await page.getByLabel('Formula').fill('K4[Fe(CN)6]');
    await expect(page.locator('#cOut .onb')).toHaveCount(4);
    await page.screenshot({ path: `${SHOTS}calc-390.png`, fullPage: true });
  });

  test('equations pane at 390 px', async ({ page }) => {
    await page.setViewportSize({ width: 390, height: 844 });
    await openPage(page, '#eq');
    await showHalfReactions(page);
    await page.screenshot({ path: `${SHOTS}eq-390.png`, fullPage: true });
  });
});
