import { test, expect, openPage, axeFindings } from './page.js';

const RULE_EXAMPLES = [
  'Na, Fe, O₂, O₃, H₂, Cl₂, P₄, S₈ → 0',
  'Na⁺ +1, Fe³⁺ +3, Cl⁻ −1, O²⁻ −2',
  'H₂SO₄: 2(+1) + S + 4(−2) = 0 → S = +6; SO₄²⁻: S + 4(−2) = −2 → S = +6',
  'HF, OF₂, SF₆',
  'NaCl, MgO, Al₂O₃',
  'HCl, H₂O, NH₃ (+1); NaH, CaH₂, LiAlH₄, NaBH₄ (−1)',
  'H₂O₂, Na₂O₂, BaO₂ (−1); KO₂ (−½); OF₂ (+2); O₂F₂ (+1)',
  'NaCl (−1); ClO₃⁻ (+5); ICl (I +1)',
  'NH₃: N −3; PCl₅: P +5; Fe₃O₄: Fe +8/3 (average)',
];

const RULE_BOLD = [['0'], ['charge'], ['0', 'charge'], ['Fluorine'], ['Group 1', 'group 2', 'aluminium'],
  ['Hydrogen'], ['Oxygen'], ['Halogens'], []];

test.describe('rules pane', () => {
  test.beforeEach(async ({ page }) => {
    await openPage(page, '#rules');
  });

  test('holds the nine rules in order with their examples and key words', async ({ page }) => {
    const pane = page.locator('#pane-rules');
    await expect(pane.getByRole('heading', { level: 2 })).toHaveText('Rules for assigning oxidation numbers');
    await expect(pane.locator('table.kvt th')).toHaveText(['#', 'Rule', 'Examples']);
    const ruleRows = pane.locator('table.kvt tr:has(td)');
    await expect(ruleRows.locator('td:nth-child(1)')).toHaveText(RULE_EXAMPLES.map((_, i) => String(i + 1)));
    await expect(ruleRows.locator('td:nth-child(3)')).toHaveText(RULE_EXAMPLES);
    for (const [i, bold] of RULE_BOLD.entries()) {
      await expect(ruleRows.nth(i).locator('b'), `rule ${i + 1}`).toHaveText(bold);
    }
    await expect(pane.getByRole('heading', { level: 3 })).toHaveText('Useful facts');
    await expect(pane.locator('ul > li')).toHaveCount(6);
    await expect(pane.locator('ul b')).toHaveText(['group number', 'fractional', 'average']);
  });

  test('has no ids and no serious accessibility findings', async ({ page }) => {
    await expect(page.locator('#pane-rules [id]')).toHaveCount(0);
    expect(await axeFindings(page, '#pane-rules')).toEqual([]);
  });
});

test.describe('redox pane', () => {
  test.beforeEach(async ({ page }) => {
    await openPage(page, '#redox');
  });

  test('holds the four cards, the agents table and the closing note', async ({ page }) => {
    const pane = page.locator('#pane-redox .sec').first();
    await expect(pane.getByRole('heading', { level: 2 })).toHaveText('Oxidation, reduction and agents');
    await expect(pane.locator('.grid2 > .rule h3')).toHaveText(['Definitions', 'Agents', 'Older definitions', 'Spotting a redox reaction']);
    await expect(pane.locator('.rule').nth(0).locator('br')).toHaveCount(2);
    await expect(pane.locator('.rule').nth(0).locator('b'))
      .toHaveText(['Oxidation', 'increase', 'Reduction', 'decrease', 'OIL RIG', 'LEO says GER']);
    await expect(pane.locator('.rule').nth(1).locator('b')).toHaveText(['oxidising agent', 'reduced', 'reducing agent', 'oxidised']);
    await expect(pane.locator('.rule').nth(1)).toContainText('Zn + Cu²⁺ → Zn²⁺ + Cu');
    await expect(pane.locator('.rule').nth(2)).toContainText('2Na + Cl₂ → 2NaCl');
    await expect(pane.locator(':scope > h3')).toHaveText('Typical oxidising and reducing agents');
    await expect(pane.locator('table.kvt th')).toHaveText(['Strong oxidising agents', 'Strong reducing agents']);
    await expect(pane.locator('table.kvt td')).toHaveText([
      'F₂, Cl₂, O₂, O₃, H₂O₂, KMnO₄ / MnO₄⁻, K₂Cr₂O₇ / Cr₂O₇²⁻, HNO₃, conc. H₂SO₄, ClO⁻ (bleach), PbO₂',
      'Group 1 and 2 metals, Al, Zn, Fe, H₂, C, CO, H₂S, SO₂ / SO₃²⁻, I⁻, Fe²⁺, Sn²⁺, S₂O₃²⁻, C₂O₄²⁻, NaBH₄, LiAlH₄',
    ]);
    await expect(pane.locator('p.muted.small')).toContainText('H₂O₂ and SO₂');
  });

  test('has no ids in its reference part and no serious accessibility findings', async ({ page }) => {
    await expect(page.locator('#pane-redox .sec').first().locator('[id]')).toHaveCount(0);
    expect(await axeFindings(page, '#pane-redox')).toEqual([]);
  });
});
