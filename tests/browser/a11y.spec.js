// axe-core over every pane as it is shown, including the states the panes reach after use, in
// the light theme and in the dark one that follows the system's setting.
import { test, expect, openPage, axeFindings } from './page.js';

const PANES = ['calc', 'eq', 'rules', 'states', 'redox', 'practice', 'quiz'];

for (const colorScheme of ['light', 'dark']) {
  test.describe(`accessibility, ${colorScheme} theme`, () => {
    test.use({ colorScheme });
    const findings = axeFindings;

    for (const key of PANES) {
      test(`${key} pane has no serious or critical axe finding`, async ({ page }) => {
        await openPage(page, `#${key}`);
        await expect(page.locator(`#pane-${key}`)).toBeVisible();
        expect(await findings(page, `#pane-${key}`)).toEqual([]);
      });
    }

    test('the page frame around the panes has no serious or critical axe finding', async ({ page }) => {
      await openPage(page);
      expect(await findings(page, 'body')).toEqual([]);
    });

    test('equations pane after use: a balanced result, the half-reaction working, several forms, an error', async ({ page }) => {
      await openPage(page, '#eq');
      await page.locator('.eqex button', { hasText: 'Cl2 -> Cl^- + ClO3^-' }).click();
      await expect(page.locator('#eqOut ol.steps')).toBeVisible();
      expect(await findings(page, '#pane-eq')).toEqual([]);
      await page.getByLabel('Equation', { exact: true }).fill('H2 + O2 -> H2O + H2O2');
      await page.getByRole('radio', { name: 'Balance' }).check();
      await expect(page.locator('#eqOut ul.eqparts')).toBeVisible();
      expect(await findings(page, '#pane-eq')).toEqual([]);
      await page.getByRole('radio', { name: 'Half-reactions (acidic)' }).check();
      await page.getByLabel('Equation', { exact: true }).fill('Fe^2+ + Sn^2+ -> Fe^3+ + Sn^4+');
      await expect(page.locator('#eqOut .err')).toBeVisible();
      await page.getByRole('button', { name: 'Copy link' }).click();
      await expect(page.locator('#eqLinkNote')).not.toBeEmpty();
      expect(await findings(page, '#pane-eq')).toEqual([]);
    });

    test('panes after use: an error, a hint, a warning, a wrong answer and its working, an answered question, the score', async ({ page }) => {
      await openPage(page);
      await page.getByLabel('Formula').fill('Xx');
      await expect(page.locator('#cOut .err')).toBeVisible();
      expect(await findings(page, '#pane-calc')).toEqual([]);
      await page.getByLabel('Formula').fill('co2');
      await expect(page.locator('#cOut .hint button').first()).toBeVisible();
      expect(await findings(page, '#pane-calc')).toEqual([]);
      await page.getByLabel('Formula').fill('Cr in K2Cr2O7');
      await expect(page.locator('#cOut .readas button')).toBeVisible();
      await expect(page.locator('#cOut .onb[aria-current]')).toBeVisible();
      expect(await findings(page, '#pane-calc')).toEqual([]);
      await page.getByLabel('Formula').fill('NaH2');
      await expect(page.locator('#cOut .warn')).toBeVisible();
      expect(await findings(page, '#pane-calc')).toEqual([]);

      await page.getByRole('button', { name: 'Practice', exact: true }).click();
      await page.getByLabel('Topic').selectOption({ label: 'Oxidising and reducing agent' });
      await page.getByLabel('Your answer').fill('Xe');
      await page.getByLabel('Your answer').press('Enter');
      await expect(page.getByRole('button', { name: 'Show working' })).toBeVisible();
      expect(await findings(page, '#pane-practice')).toEqual([]);
      await page.getByRole('button', { name: 'Show working' }).click();
      await expect(page.locator('#pFb .badt')).toContainText('agent');
      expect(await findings(page, '#pane-practice')).toEqual([]);

      await page.getByRole('button', { name: 'Quiz', exact: true }).click();
      for (let k = 1; k <= 10; k++) {
        await page.locator('#quizBody .qo').first().click();
        if (k === 1) expect(await findings(page, '#pane-quiz')).toEqual([]);
        await page.locator('#quizBody .qfb button').click();
      }
      await expect(page.locator('#qAgain')).toBeVisible();
      expect(await findings(page, '#pane-quiz')).toEqual([]);
    });
  });
}
