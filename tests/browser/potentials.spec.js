// Standard potentials as a student meets them, by keyboard: the cell under a balanced redox
// equation in the Equations pane, and the searchable table of couples in the Redox pane.
import { test, expect, openPage, axeFindings } from './page.js';

const MINUS = '−';

const equationInput = (page) => page.getByLabel('Equation', { exact: true });
const cellRow = (page, label) => page.locator('#eqOut .cellt tr', { has: page.getByRole('rowheader', { name: label, exact: true }) });
const potentialSearch = (page) => page.getByRole('textbox', { name: 'Search potentials' });
const potentialRows = (page) => page.locator('#potT tbody tr');

async function typeEquation(page, text) {
  await equationInput(page).focus();
  await page.keyboard.press('Control+A');
  await page.keyboard.type(text);
}

test.describe('standard cell in the equations pane', () => {
  test.beforeEach(async ({ page }) => {
    await openPage(page, '#eq');
  });

  test('a balanced redox equation shows its cell, in the medium of the method chosen by keyboard', async ({ page }) => {
    await typeEquation(page, 'MnO4^- + Fe^2+ -> Mn^2+ + Fe^3+');
    // From the input the Tab key reaches the link button, then the method radios.
    await page.keyboard.press('Tab');
    await page.keyboard.press('Tab');
    await expect(page.getByRole('radio', { name: 'Balance' })).toBeFocused();
    await page.keyboard.press('ArrowDown');
    await expect(page.getByRole('radio', { name: 'Half-reactions (acidic)' })).toBeChecked();
    await expect(page.getByRole('heading', { name: 'Standard cell' })).toBeVisible();
    await expect(page.locator('#eqOut .cellv')).toHaveText('This reaction runs as written under standard conditions.');
    await expect(cellRow(page, 'E°cell')).toContainText('= 1.51 V − 0.77 V = 0.74 V');
    await expect(cellRow(page, 'Electrons moved')).toContainText('n = 5');
    await expect(cellRow(page, 'ΔG°')).toContainText(`${MINUS}357 kJ/mol`);
    await expect(cellRow(page, 'K')).toContainText('3.5 × 1062');
    await expect(cellRow(page, 'Cell')).toContainText(`Pt | Fe2+, Fe3+ || MnO4${MINUS}, H+, Mn2+ | Pt`);

    await page.keyboard.press('ArrowDown');
    await expect(page.getByRole('radio', { name: 'Half-reactions (basic)' })).toBeChecked();
    await typeEquation(page, 'MnO4^- + SO3^2- -> MnO2 + SO4^2-');
    await expect(cellRow(page, 'E°cell')).toContainText(`= 0.59 V − (${MINUS}0.93 V) = 1.52 V`);
    expect(await axeFindings(page, '#pane-eq')).toEqual([]);
  });

  test('Balance uses the acidic couples, the basic ones once OH⁻ appears; no couple and no redox say so or stay silent', async ({ page }) => {
    for (const [typed, verdict, E] of [
      ['Cu + Zn^2+ -> Cu^2+ + Zn', 'This reaction runs the other way.', `${MINUS}1.10 V`],
      ['MnO4^- + SO3^2- + H2O -> MnO2 + SO4^2- + OH^-', 'This reaction runs as written under standard conditions.', '1.52 V'],
    ]) {
      await typeEquation(page, typed);
      await expect(page.locator('#eqOut .cellv'), typed).toHaveText(verdict);
      await expect(cellRow(page, 'E°cell'), typed).toContainText(E);
    }
    for (const [typed, line] of [
      ['KMnO4 + HCl -> KCl + MnCl2 + Cl2 + H2O',
        'KMnO4/MnCl2 and Cl2/HCl: not in the table of standard potentials (acidic solution), so no cell is worked out.'],
      ['Zn + HgO -> ZnO + Hg', 'HgO/Hg and ZnO/Zn: not in the table of standard potentials (acidic solution), so no cell is worked out.'],
    ]) {
      await typeEquation(page, typed);
      await expect(page.getByRole('heading', { name: 'Standard cell' }), typed).toBeVisible();
      await expect(page.locator('#eqOut h3 + p.small').last(), typed).toHaveText(line);
      await expect(page.locator('#eqOut .cellt'), typed).toHaveCount(0);
    }
    await typeEquation(page, 'NaCl + AgNO3 -> AgCl + NaNO3');
    await expect(page.locator('#eqOut .eqcheck')).toBeVisible();
    await expect(page.getByRole('heading', { name: 'Standard cell' })).toHaveCount(0);
  });
});

test.describe('table of standard potentials in the redox pane', () => {
  test.beforeEach(async ({ page }) => {
    await openPage(page, '#redox');
  });

  test('lists every couple from the strongest oxidising agent down, and finds couples by species or element', async ({ page }) => {
    await expect(page.getByText('Stronger oxidising agents stand at the top')).toBeVisible();
    const values = (await page.locator('#potT tbody td:nth-child(2)').allTextContents()).map((v) => Number(v.replace(MINUS, '-')));
    expect(values.length).toBeGreaterThanOrEqual(80);
    expect(values).toEqual([...values].sort((a, b) => b - a));

    await potentialSearch(page).focus();
    for (const [query, firstCells] of [
      ['MnO4-', [`MnO4${MINUS} + 4H+ + 3e${MINUS}  →  MnO2(s) + 2H2O(l)`, `MnO4${MINUS} + 8H+ + 5e${MINUS}  →  Mn2+ + 4H2O(l)`]],
      ['Fe3+', [`Fe3+ + e${MINUS}  →  Fe2+`, `Fe3+ + 3e${MINUS}  →  Fe(s)`]],
      ['silver', [`Ag+ + e${MINUS}  →  Ag(s)`, `Ag2O(s) + H2O(l) + 2e${MINUS}  →  2Ag(s) + 2OH${MINUS}`, `AgCl(s) + e${MINUS}  →  Ag(s) + Cl${MINUS}`]],
    ]) {
      await page.keyboard.press('Control+A');
      await page.keyboard.type(query);
      await expect(potentialRows(page).locator('td:first-child'), query).toContainText(firstCells.map((t) => t.replace(/\s+/g, ' ')));
    }
    await page.keyboard.press('Control+A');
    await page.keyboard.type('<b>x');
    await expect(potentialRows(page)).toHaveText(['No couple matches “<b>x”.']);
    await page.keyboard.press('Control+A');
    await page.keyboard.press('Backspace');
    await expect(potentialRows(page)).toHaveCount(values.length);
    expect(await axeFindings(page, '#pane-redox')).toEqual([]);
  });
});
