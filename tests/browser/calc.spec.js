// The calculator as a student uses it: typing, example buttons, errors. Values use U+2212 "−";
// the charge at the end of a check line is a plain number with an ASCII "-".
import { test, expect, openPage, axeFindings } from './page.js';

// Typed text, boxes as [symbol, value] in the solver's order, check line.
const TYPED = [
  ['MnO4^-', [['O', '−2'], ['Mn', '+7']], 'Check: 4 × (−2) + (+7) = −1 = charge -1'],
  ['NH4^+', [['H', '+1'], ['N', '−3']], 'Check: 4 × (+1) + (−3) = +1 = charge +1'],
  ['Fe^3+', [['Fe', '+3']], 'Check: (+3) = +3 = charge +3'],
  ['O2', [['O', '0']], 'Check: 2 × (0) = 0 = charge 0'],
  ['Fe3O4', [['O', '−2'], ['Fe', '+8/3']], 'Check: 4 × (−2) + 3 × (+8/3) = 0 = charge 0'],
  ['NH4NO3', [['O', '−2'], ['N', '−3 / +5'], ['H', '+1']], 'Check: 3 × (−2) + 2 × (+1) + 4 × (+1) = 0 = charge 0'],
  ['K4[Fe(CN)6]', [['K', '+1'], ['C', '+2'], ['N', '−3'], ['Fe', '+2']],
    'Check: 4 × (+1) + 6 × (+2) + 6 × (−3) + (+2) = 0 = charge 0'],
  ['CrO5', [['O', '−6/5'], ['Cr', '+6']], 'Check: 5 × (−6/5) + (+6) = 0 = charge 0'],
  ['CO5', [['O', '−2'], ['C', '?']], 'Check: 5 × (−2) = −10 ≠ charge 0'],
  ['NaH2', [['Na', '+1'], ['H', '−1']], 'Check: (+1) + 2 × (−1) = −1 ≠ charge 0'],
  ['CaH', [['Ca', '+2'], ['H', '−1']], 'Check: (+2) + (−1) = +1 ≠ charge 0'],
  ['NaOH^-', [['Na', '+1'], ['O', '−2'], ['H', '+1']], 'Check: (+1) + (−2) + (+1) = 0 ≠ charge -1'],
  ['SO₄²⁻', [['O', '−2'], ['S', '+6']], 'Check: 4 × (−2) + (+6) = −2 = charge -2'],
];

const EXAMPLES = ['K2Cr2O7', 'MnO4^-', 'SO4^2-', 'S2O3^2-', 'H2O2', 'NaH', 'OF2', 'Fe3O4', 'NH4NO3',
  'K4[Fe(CN)6]', 'CrO5', 'CH3COOH'];

// Typed text, the parser's message, the suggestions of the hint beside it.
const ERRORS = [
  ['Xx', 'Unknown element "Xx"', []],
  ['H2O)', 'Unbalanced brackets', []],
  ['co2', 'Unexpected "c" in co2', ['CO2', 'Co2']],
  ['^2-', 'Empty formula', []],
  ['e-', 'Enter a formula or ion.', []],
  ['e^-(aq)', 'Enter a formula or ion.', []],
  ['<img src=x onerror=alert(1)>', 'Unexpected "<" in <imgsrc=xonerror=alert(1)>', []],
];

const MISMATCH_WARNING = 'These numbers do not add up to the charge, so at least one value above is not right for this formula.';

const MINUS = '−';
const SULFATE = 'SO<sub>4</sub><sup>2−</sup>';

const input = (page) => page.getByLabel('Formula');
const output = (page) => page.locator('#cOut');

// Replaces the input's text key by key, as a student would.
async function type(page, text) {
  await input(page).press('Control+A');
  await input(page).press('Delete');
  await input(page).pressSequentially(text);
}

// A check line that does not hold is followed by the warning; one that holds stands alone.
async function expectResult(page, boxes, check) {
  await expect(output(page).locator('.onb .el')).toHaveText(boxes.map(([symbol]) => symbol));
  await expect(output(page).locator('.onb .v')).toHaveText(boxes.map(([, value]) => value));
  await expect(output(page).locator('p.muted.small')).toHaveText(check);
  await expect(output(page).locator('p.warn')).toHaveText(check.includes('≠') ? [MISMATCH_WARNING] : []);
}

const hint = (page) => output(page).locator('p.hint');

// Typed text, the numbered rows of the "Each atom" table as [atom, value], the average lines.
const EACH_ATOM = [
  ['CH3COOH', [['C1', '−3'], ['C2', '+3']], ['The two carbons are −3 and +3; their average is 0']],
  ['Fe3O4', [['Fe1', '+2'], ['Fe2', '+3'], ['Fe3', '+3']], ['The three Fe atoms are +2, +3 and +3; their average is +8/3']],
  ['CH4', [['C1', '−4']], []],
];
const suggestions = (page) => hint(page).getByRole('button');

test.describe('calculator', () => {
  test.beforeEach(async ({ page }) => openPage(page));

  test('opens with K2Cr2O7 worked out', async ({ page }) => {
    await expect(input(page)).toHaveValue('K2Cr2O7');
    await expect(output(page).locator('.res')).toHaveJSProperty('innerHTML', 'K<sub>2</sub>Cr<sub>2</sub>O<sub>7</sub>');
    await expectResult(page, [['K', '+1'], ['O', '−2'], ['Cr', '+6']],
      'Check: 2 × (+1) + 7 × (−2) + 2 × (+6) = 0 = charge 0');
  });

  test('every typed formula shows its boxes, steps and check line', async ({ page }) => {
    for (const [typed, boxes, check] of TYPED) {
      await type(page, typed);
      await expectResult(page, boxes, check);
      await expect(output(page).locator('ol.steps li').first()).not.toBeEmpty();
    }
  });

  test('steps are the solver\'s own sentences, in order', async ({ page }) => {
    await type(page, 'SO4^2-');
    const how = await page.evaluate(() => BAL.oxNums(BAL.parseSpecies('SO4^2-')).how);
    await expect(output(page).locator('ol.steps li')).toHaveText(how);
    await expect(output(page).locator('.res')).toHaveJSProperty('innerHTML', SULFATE);
  });

  test('a physical state is read but not shown', async ({ page }) => {
    await type(page, 'SO4^2-(aq)');
    await expect(output(page).locator('.res')).toHaveJSProperty('innerHTML', SULFATE);
    await expect(output(page).locator('p.muted.small')).toHaveText('Check: 4 × (−2) + (+6) = −2 = charge -2');
  });

  test('a formula with no value at all still shows the empty sum', async ({ page }) => {
    await type(page, 'FeCu');
    await expect(output(page).locator('.res')).toHaveText('FeCu');
    await expect(output(page).locator('.onb')).toHaveCount(0);
    await expect(output(page).locator('ol.steps li')).toHaveCount(0);
    await expect(output(page).locator('p.muted.small')).toHaveJSProperty('textContent', 'Check:  = 0 = charge 0');
  });

  test('each example button shows its formula at once, without taking the input\'s focus', async ({ page }) => {
    const buttons = page.locator('.ex button');
    await expect(buttons).toHaveText(EXAMPLES);
    await type(page, 'Xx');
    for (const formula of EXAMPLES) {
      await buttons.filter({ hasText: formula }).first().click();
      await expect(input(page)).toHaveValue(formula);
      await expect(input(page)).not.toBeFocused();
      await expect(output(page).locator('.err')).toHaveCount(0);
      await expect(output(page).locator('p.muted.small')).toHaveText(/^Check: .* = charge /);
    }
  });

  test('an example can be chosen from the keyboard', async ({ page }) => {
    await input(page).focus();
    await page.keyboard.press('Tab');
    await expect(page.getByRole('button', { name: 'Copy link' })).toBeFocused();
    await page.keyboard.press('Tab');
    await page.keyboard.press('Tab');
    await page.keyboard.press('Enter');
    await expect(input(page)).toHaveValue('MnO4^-');
    await expectResult(page, [['O', '−2'], ['Mn', '+7']], 'Check: 4 × (−2) + (+7) = −1 = charge -1');
  });

  test('text that cannot be read shows the parser\'s message in place of the result', async ({ page }) => {
    for (const [typed, message, offered] of ERRORS) {
      await type(page, typed);
      await expect(output(page).locator('p.err')).toHaveText(message);
      await expect(suggestions(page)).toHaveText(offered);
      // Text holding "=" (the markup one) is also offered to the equations pane, under the message.
      await expect(output(page).locator(':scope > :not(:has(button))')).toHaveCount(1);
    }
    await expect(output(page).locator('img')).toHaveCount(0);
    await type(page, 'SO4^2-');
    await expect(output(page).locator('.err')).toHaveCount(0);
    await expect(output(page).locator('.onb')).toHaveCount(2);
  });

  test('blank input empties the output without a message', async ({ page }) => {
    await type(page, '   ');
    await expect(output(page)).toBeEmpty();
    await type(page, ' H2O ');
    await expect(output(page).locator('.onb')).toHaveCount(2);
    await input(page).press('Control+A');
    await input(page).press('Backspace');
    await expect(output(page)).toBeEmpty();
  });

  test('a hint under the formula names the slip, and a suggestion fills the input', async ({ page }) => {
    await type(page, 'NO3');
    await expect(hint(page)).toHaveText("N +6 is above nitrogen's highest oxidation number, +5. "
      + 'Did you leave out the charge? Try NO3^-.');
    await expect(output(page).locator('.res + p.hint')).toHaveCount(1);
    await suggestions(page).click();
    await expect(input(page)).toHaveValue('NO3^-');
    await expect(input(page)).toBeFocused();
    await expect(hint(page)).toHaveCount(0);
    await expectResult(page, [['O', '−2'], ['N', '+5']], 'Check: 3 × (−2) + (+5) = −1 = charge -1');
  });

  test('a charge after a bracket: the check holds, the hint points at the notation', async ({ page }) => {
    await type(page, '[Fe(CN)6]4-');
    await output(page).getByRole('button', { name: 'Use as typed' }).click();
    await expect(hint(page)).toContainText('After a closing bracket');
    await expect(output(page).locator('p.warn')).toHaveCount(0);
    await suggestions(page).click();
    await expect(input(page)).toHaveValue('[Fe(CN)6]^4-');
    await expect(output(page).locator('.onb .el')).toHaveText(['C', 'N', 'Fe']);
    await expect(output(page).locator('.onb .v')).toHaveText(['+2', '−3', '+2']);
  });

  test('a suggestion can be reached and chosen from the keyboard', async ({ page }) => {
    await type(page, 'co2');
    await expect(suggestions(page)).toHaveText(['CO2', 'Co2']);
    await page.locator('.ex button').last().focus();
    await page.keyboard.press('Tab');
    await expect(suggestions(page).first()).toBeFocused();
    await page.keyboard.press('Enter');
    await expect(input(page)).toHaveValue('CO2');
    await expect(input(page)).toBeFocused();
    await expectResult(page, [['O', '−2'], ['C', '+4']], 'Check: 2 × (−2) + (+4) = 0 = charge 0');
  });

  test('the "Each atom" table numbers each carbon or site and is reached by keyboard', async ({ page }) => {
    const region = page.getByRole('region', { name: 'Each atom' });
    for (const [typed, rows, averages] of EACH_ATOM) {
      await type(page, typed);
      await expect(region.getByRole('row')).toHaveCount(rows.length + 1);
      await expect(region.locator('tbody th')).toHaveText(rows.map(([atom]) => atom));
      await expect(region.locator('tbody td.v')).toHaveText(rows.map(([, value]) => value));
      await expect(output(page).locator('p.atomavg')).toHaveText(averages);
    }
    await type(page, 'CH3CH2OH');
    await expect(region.getByRole('row', { name: /C2/ })).toContainText('Its bonds: 1 to C (0), 2 to H (−1 each), 1 to O (+1)');
    await page.locator('.ex button').last().focus();
    await page.keyboard.press('Tab');
    await expect(region).toBeFocused();
    expect(await axeFindings(page, '#cOut')).toEqual([]);
    await type(page, 'C2H6O');
    await expect(region).toHaveCount(0);
    await expect(output(page).locator('.onb')).toHaveCount(3);
  });
});

// Typed text, the reading shown after "Read as", and the boxes of that reading.
const READ_AS = [
  ['SO4 2-', `SO42${MINUS}`, [['O', '−2'], ['S', '+6']]],
  ['Fe 3+', 'Fe3+', [['Fe', '+3']]],
  ['[Fe(CN)6]4-', `[Fe(CN)6]4${MINUS}`, [['C', '+2'], ['N', '−3'], ['Fe', '+2']]],
  ['NO3−', `NO3${MINUS}`, [['O', '−2'], ['N', '+5']]],
  ['MnO4^(-)', `MnO4${MINUS}`, [['O', '−2'], ['Mn', '+7']]],
  ['potassium permanganate', 'KMnO4', [['K', '+1'], ['O', '−2'], ['Mn', '+7']]],
  ['iron(III) oxide', 'Fe2O3', [['O', '−2'], ['Fe', '+3']]],
  ['S04^2-', `SO42${MINUS}`, [['O', '−2'], ['S', '+6']]],
  ['SO4^-2', `SO42${MINUS}`, [['O', '−2'], ['S', '+6']]],
];

test.describe('reading what was typed', () => {
  test.beforeEach(async ({ page }) => openPage(page));
  const readAs = (page) => output(page).locator('p.readas');

  test('a notation, a name or a slip is answered as meant, under the line that says so', async ({ page }) => {
    for (const [typed, reading, boxes] of READ_AS) {
      await type(page, typed);
      await expect(readAs(page)).toHaveText(`Read as ${reading} Use as typed`);
      await expect(output(page).locator('.onb .el')).toHaveText(boxes.map(([symbol]) => symbol));
      await expect(output(page).locator('.onb .v')).toHaveText(boxes.map(([, value]) => value));
    }
    await type(page, 'SO4^2-');
    await expect(readAs(page)).toHaveCount(0);
  });

  test('"Use as typed" is reached by keyboard and shows the literal reading, never a value out of range', async ({ page }) => {
    await type(page, 'SO4 2-');
    await page.locator('.ex button').last().focus();
    await page.keyboard.press('Tab');
    await expect(output(page).getByRole('button', { name: 'Use as typed' })).toBeFocused();
    await page.keyboard.press('Enter');
    await expect(input(page)).toBeFocused();
    await expect(readAs(page)).toHaveCount(0);
    await expect(output(page).locator('.res')).toHaveText(`SO42${MINUS}`);
    await expect(output(page).locator('.onb .v')).toHaveText(['−2', '?']);
    await expect(hint(page)).toContainText('A charge goes after a ^');
    // The next edit is read as meant again.
    await input(page).press('End');
    await input(page).press('Space');
    await expect(readAs(page)).toHaveText(`Read as SO42${MINUS} Use as typed`);
  });

  test('the question form marks the element asked about, its card and its steps', async ({ page }) => {
    await type(page, 'Cr in K2Cr2O7');
    await expect(readAs(page)).toHaveText('Read as K2Cr2O7 Use as typed');
    await expect(output(page).locator('.onb[aria-current="true"]')).toHaveText(['Cr+6']);
    await expect(output(page).locator('.onb.asked .el')).toHaveText(['Cr']);
    // Seen as well as announced: a heavier border in the primary colour than the other cards.
    await expect(output(page).locator('.onb.asked')).toHaveCSS('border-top-width', '2px');
    await expect(output(page).locator('.onb.asked')).toHaveCSS('border-top-color', 'rgb(31, 79, 209)');
    await expect(output(page).locator('.onb:not(.asked)').first()).toHaveCSS('border-top-width', '1px');
    await expect(output(page).locator('.steps li[aria-current="true"]')).toHaveText([/→ Cr = \+6\.$/]);
    await type(page, 'oxidation number of S in sodium thiosulfate');
    await expect(output(page).locator('.onb[aria-current="true"] .el')).toHaveText(['S']);
    await expect(output(page).locator('.onb[aria-current="true"] .v')).toHaveText(['+2']);
    await expect(output(page).locator('p.badt')).toHaveCount(0);
    await type(page, 'Cr in CH3COOH');
    await expect(output(page).locator('p.badt')).toHaveText('There is no Cr in this formula; its other elements are shown.');
    await expect(output(page).locator('.onb[aria-current="true"]')).toHaveCount(0);
  });

  test('a decimal count is refused with a message, a hydrate dot is read as today', async ({ page }) => {
    await type(page, 'Fe0.95O');
    await expect(output(page).locator('p.err')).toHaveText(/^Subscripts must be whole numbers: 0\.95 is not a count of atoms\./);
    await expect(output(page).locator('.onb')).toHaveCount(0);
    await type(page, 'CuSO4.5H2O');
    await expect(output(page).locator('.res')).toHaveText('CuSO4·5H2O');
    await expect(readAs(page)).toHaveCount(0);
  });
});
