// The equations pane as a student uses it: typing equations, choosing a method, the examples, the
// engine's messages, the several-answers case, and the links to and from the calculator.
import { test, expect, openPage, shownPane, axeFindings } from './page.js';

const MINUS = '−';

// Typed text, method, the balanced equation as read, the agents line, and the check table rows.
const BALANCED = [
  ['H2 + O2 -> H2O', 'Balance', '2H2 + O2 → 2H2O', 'Oxidising agent: O2. Reducing agent: H2.', ['H 4 4', 'O 2 2']],
  ['C3H8 + O2 -> CO2 + H2O', 'Balance', 'C3H8 + 5O2 → 3CO2 + 4H2O', 'Oxidising agent: O2. Reducing agent: C3H8.',
    ['C 3 3', 'H 8 8', 'O 10 10']],
  ['Cu + HNO3 -> Cu(NO3)2 + NO + H2O', 'Balance', '3Cu + 8HNO3 → 3Cu(NO3)2 + 2NO + 4H2O',
    'Oxidising agent: HNO3. Reducing agent: Cu.', ['Cu 3 3', 'H 8 8', 'N 8 8', 'O 24 24']],
  ['KMnO4 + HCl -> KCl + MnCl2 + Cl2 + H2O', 'Balance', '2KMnO4 + 16HCl → 2KCl + 2MnCl2 + 5Cl2 + 8H2O',
    'Oxidising agent: KMnO4. Reducing agent: HCl.', ['K 2 2', 'Mn 2 2', 'O 8 8', 'H 16 16', 'Cl 16 16']],
  // Uneven spacing round "+" and "=" is read as if there were none.
  ['Na + H2O=NaOH+H2', 'Balance', '2Na + 2H2O → 2NaOH + H2', 'Oxidising agent: H2O. Reducing agent: Na.',
    ['Na 2 2', 'H 4 4', 'O 2 2']],
  ['NaCl + AgNO3 -> AgCl + NaNO3', 'Balance', 'NaCl + AgNO3 → AgCl + NaNO3',
    'No element changes oxidation number: this is not a redox reaction.', ['Na 1 1', 'Cl 1 1', 'Ag 1 1', 'N 1 1', 'O 3 3']],
  ['MnO4^- + Fe^2+ -> Mn^2+ + Fe^3+', 'Half-reactions (acidic)', `MnO4${MINUS} + 5Fe2+ + 8H+ → Mn2+ + 5Fe3+ + 4H2O`,
    `Oxidising agent: MnO4${MINUS}. Reducing agent: Fe2+.`, ['Mn 1 1', 'O 4 4', 'Fe 5 5', 'H 8 8', 'Charge 17 17']],
  ['Cr2O7^2- + I^- -> Cr^3+ + I2', 'Half-reactions (acidic)', `Cr2O72${MINUS} + 6I${MINUS} + 14H+ → 2Cr3+ + 3I2 + 7H2O`,
    `Oxidising agent: Cr2O72${MINUS}. Reducing agent: I${MINUS}.`, ['Cr 2 2', 'O 7 7', 'I 6 6', 'H 14 14', 'Charge 6 6']],
  ['Cl2 -> Cl^- + ClO3^-', 'Half-reactions (basic)', `3Cl2 + 6OH${MINUS} → 5Cl${MINUS} + ClO3${MINUS} + 3H2O`,
    'Oxidising agent: Cl2. Reducing agent: Cl2.', ['Cl 6 6', 'O 6 6', 'H 6 6', 'Charge -6 -6']],
  ['Zn + NO3^- -> Zn(OH)4^2- + NH3', 'Half-reactions (basic)', `4Zn + NO3${MINUS} + 7OH${MINUS} + 6H2O → 4Zn(OH)42${MINUS} + NH3`,
    `Oxidising agent: NO3${MINUS}. Reducing agent: Zn.`, ['Zn 4 4', 'N 1 1', 'O 16 16', 'H 19 19', 'Charge -8 -8']],
];

// Every message the parser, the balancer and the half-reaction method can give, with a text
// that brings it out.
const MESSAGES = [
  ['(s) -> H2', 'Balance', 'Empty formula'],
  ['H2O) -> H2', 'Balance', 'Unbalanced brackets'],
  ['Xx -> H2', 'Balance', 'Unknown element "Xx"'],
  ['co2 -> CO', 'Balance', 'Unexpected "c" in co2'],
  ['<img src onerror> -> H2', 'Balance', 'Unexpected "<" in <imgsrconerror>'],
  ['H2 + O2', 'Balance', 'Use an arrow (->) between reactants and products.'],
  ['H2 + O2 ->', 'Balance', 'Both sides need at least one substance.'],
  ['H2O(l) -> H2O(g)', 'Balance', 'The same substances are on both sides — nothing reacts.'],
  ['H2 -> O2', 'Balance', 'H appears only on the left side, so the equation cannot be balanced. Check the formulas.'],
  ['Na+ -> Na', 'Balance', 'No balanced form exists — check the formulas (and charges).'],
  ['H2O + H2 -> H2O2', 'Balance',
    'This cannot be balanced with all substances on the sides given (a substance may be on the wrong side, or not take part).'],
  ['H9007199254740993 -> H2', 'Balance',
    'The numbers in this equation are too large to work with exactly (beyond 9007199254740991). Check the formulas.'],
  ['NaCl + AgNO3 -> AgCl + NaNO3', 'Half-reactions (acidic)',
    'No element changes oxidation number, so this is not a redox reaction. Use the ordinary balancer.'],
  ['Fe^2+ + Sn^2+ -> Fe^3+ + Sn^4+', 'Half-reactions (basic)',
    'Every change here goes the same way: two or more oxidations, or two or more reductions, and nothing to take or give their electrons.'
    + ' This tool handles one oxidation and one reduction, or one half-reaction on its own. Try the ordinary balancer.'],
  ['Fe^2+ + Sn^2+ + MnO4^- -> Fe^3+ + Sn^4+ + Mn^2+', 'Half-reactions (acidic)',
    'More than two half-reactions: this tool handles one oxidation and one reduction. Try the ordinary balancer.'],
  ['FeCu + O2 -> FeO + CuO', 'Half-reactions (acidic)',
    'Could not split this into two simple half-reactions (for example when one compound contains both the oxidised and the reduced element). Use the ordinary balancer.'],
];

const EXAMPLES = [
  'H2 + O2 -> H2O', 'C3H8 + O2 -> CO2 + H2O', 'Cu + HNO3 -> Cu(NO3)2 + NO + H2O', 'KMnO4 + HCl -> KCl + MnCl2 + Cl2 + H2O',
  'K4[Fe(CN)6] + KMnO4 + H2SO4 -> KHSO4 + Fe2(SO4)3 + MnSO4 + HNO3 + CO2 + H2O',
  'MnO4^- + Fe^2+ -> Mn^2+ + Fe^3+ (acidic)', 'Cr2O7^2- + I^- -> Cr^3+ + I2 (acidic)',
  'MnO4^- + SO3^2- -> MnO2 + SO4^2- (basic)', 'Cl2 -> Cl^- + ClO3^- (basic)',
];

const input = (page) => page.getByLabel('Equation', { exact: true });
const output = (page) => page.locator('#eqOut');
const method = (page, name) => page.getByRole('radio', { name, exact: true });

// Replaces the input's text key by key, as a student would.
async function type(page, text) {
  await input(page).press('Control+A');
  await input(page).press('Delete');
  await input(page).pressSequentially(text);
}

async function openEquations(page) {
  await openPage(page);
  await page.getByRole('navigation', { name: 'Sections' }).getByRole('button', { name: 'Equations' }).click();
}

async function expectBalanced(page, equation, agents, check) {
  await expect(output(page).locator('.eqres')).toHaveText(equation);
  await expect(output(page).locator('.agents, p:text-is("No element changes oxidation number: this is not a redox reaction.")'))
    .toHaveText(agents);
  await expect(output(page).locator('.eqcheck tbody tr')).toHaveText(check.map((row) => `${row} equal`.replace(/ /g, '')));
}

test.describe('equations pane', () => {
  test.beforeEach(async ({ page }) => openEquations(page));

  test('holds its heading, the labelled input, the three methods and the examples', async ({ page }) => {
    await expect(page.getByRole('heading', { level: 2, name: 'Equation balancer' })).toBeVisible();
    await expect(input(page)).toHaveAttribute('autocomplete', 'off');
    await expect(input(page)).toHaveAttribute('spellcheck', 'false');
    await expect(page.getByRole('group', { name: 'Method' }).getByRole('radio')).toHaveCount(3);
    await expect(method(page, 'Balance')).toBeChecked();
    await expect(page.locator('#pane-eq .eqex button')).toHaveText(EXAMPLES);
    await expect(output(page)).toHaveAttribute('aria-live', 'polite');
    await expect(output(page)).toBeEmpty();
    expect(await shownPane(page)).toEqual({ pane: 'eq', tab: 'eq' });
  });

  test('every typed equation is balanced with its agents and an even check', async ({ page }) => {
    // Key by key through a long table: every keystroke re-renders and rewrites the address.
    test.slow();
    for (const [typed, choice, equation, agents, check] of BALANCED) {
      await method(page, choice).click();
      await type(page, typed);
      await expectBalanced(page, equation, agents, check);
    }
  });

  test('the balanced line is the engine\'s equation markup, each species a button, each term held whole', async ({ page }) => {
    await type(page, 'MnO4^- + Fe^2+ + H^+ -> Mn^2+ + Fe^3+ + H2O(l)');
    const shown = await output(page).locator('.eqres').evaluate((line) => {
      const copy = line.cloneNode(true);
      for (const wrapper of copy.querySelectorAll('.term, button')) wrapper.replaceWith(...wrapper.childNodes);
      return copy.innerHTML;
    });
    const markup = await page.evaluate(() => {
      const { L, R } = BAL.parseEquation('MnO4^- + Fe^2+ + H^+ -> Mn^2+ + Fe^3+ + H2O(l)');
      const { coef } = BAL.balance(L, R);
      return BAL.eqHTML(L, R, coef.slice(0, 3), coef.slice(3));
    });
    expect(shown).toBe(markup);
    await expect(output(page).locator('.eqres button')).toHaveCount(6);
    await expect(output(page).locator('.eqres .term')).toHaveText([`MnO4${MINUS}`, '+ 5Fe2+', '+ 8H+', '→ Mn2+', '+ 5Fe3+', '+ 4H2O(l)']);
  });

  test('what changes marks each element where it is oxidised or reduced', async ({ page }) => {
    await type(page, 'Cu + HNO3 -> Cu(NO3)2 + NO + H2O');
    await expect(output(page).locator('table.eqchg tbody tr')).toHaveText([
      'reactantCuCu 0 oxidised',
      'reactantHNO3H +1, N +5 reduced, O −2',
      'productCu(NO3)2Cu +2 oxidised, N +5, O −2',
      'productNON +2 reduced, O −2',
      'productH2OH +1, O −2',
    ]);
  });

  test('a half-reaction method shows its steps in order, each with its sub-steps, and both halves', async ({ page }) => {
    await method(page, 'Half-reactions (acidic)').click();
    await type(page, 'MnO4^- + Fe^2+ -> Mn^2+ + Fe^3+');
    const steps = output(page).locator('ol.steps > li');
    await expect(steps.locator(':scope > b:first-child')).toHaveText(['Assign oxidation numbers and find what changes',
      'Oxidation half-reaction', 'Reduction half-reaction', 'Make the electrons equal', 'Add the half-reactions and cancel']);
    await expect(steps.nth(0)).toContainText(`Fe is oxidised (+2 → +3); Mn is reduced (+7 → +2).`);
    await expect(steps.nth(1).locator('li')).toHaveText(['Oxidation half: Fe2+ → Fe3+ (atoms other than O and H balanced)',
      `Add 1 e⁻ to the right to balance charge: Fe2+ → Fe3+ + e${MINUS}`]);
    await expect(steps.nth(2).locator('li')).toHaveCount(4);
    await expect(output(page).getByText(/^(Oxidation|Reduction): /)).toHaveText([
      `Oxidation: Fe2+ → Fe3+ + e${MINUS} (1 e⁻ lost)`,
      `Reduction: MnO4${MINUS} + 8H+ + 5e${MINUS} → Mn2+ + 4H2O (5 e⁻ gained)`,
    ]);
  });

  test('each example fills the input, chooses its method and shows the result at once', async ({ page }) => {
    await method(page, 'Half-reactions (basic)').click();
    await page.locator('.eqex button', { hasText: 'K4[Fe(CN)6]' }).click();
    await expect(method(page, 'Balance')).toBeChecked();
    await expect(output(page).locator('.eqres b.cf')).toHaveText(['10', '122', '299', '162', '5', '122', '60', '60', '188']);
    await page.locator('.eqex button', { hasText: 'MnO4^- + SO3^2-' }).click();
    await expect(input(page)).toHaveValue('MnO4^- + SO3^2- -> MnO2 + SO4^2-');
    await expect(method(page, 'Half-reactions (basic)')).toBeChecked();
    await expect(output(page).locator('.eqres')).toHaveText(`2MnO4${MINUS} + 3SO32${MINUS} + H2O → 2MnO2 + 3SO42${MINUS} + 2OH${MINUS}`);
    for (const caption of EXAMPLES) {
      await page.locator('.eqex button', { hasText: caption }).click();
      await expect(output(page).locator('.err')).toHaveCount(0);
      await expect(output(page).locator('.eqcheck td.okt').first()).toBeVisible();
    }
  });

  test('the method can be chosen from the keyboard', async ({ page }) => {
    await type(page, 'Cl2 -> Cl^- + ClO3^-');
    await method(page, 'Balance').focus();
    await page.keyboard.press('ArrowRight');
    await page.keyboard.press('ArrowRight');
    await expect(method(page, 'Half-reactions (basic)')).toBeChecked();
    await expect(output(page).locator('.eqres')).toHaveText(`3Cl2 + 6OH${MINUS} → 5Cl${MINUS} + ClO3${MINUS} + 3H2O`);
  });

  test('every engine message shows as plain text in place of the result', async ({ page }) => {
    // Key by key through a long table: every keystroke re-renders and rewrites the address.
    test.slow();
    for (const [typed, choice, message] of MESSAGES) {
      await method(page, choice).click();
      await type(page, typed);
      await expect(output(page).locator('p.err')).toHaveText(message);
      await expect(output(page).locator('.eqres')).toHaveCount(0);
    }
    await expect(page.locator('#pane-eq img')).toHaveCount(0);
  });

  test('arrows, charges and names are read species by species, under the line that says so', async ({ page }) => {
    for (const [typed, reading, balanced] of [
      ['H2 + O2 --> H2O', 'Read as H2 + O2 → H2O', '2H2 + O2 → 2H2O'],
      ['Fe 3+ + Sn 2+ <-> Fe 2+ + Sn 4+', 'Read as Fe3+ + Sn2+ → Fe2+ + Sn4+', '2Fe3+ + Sn2+ → 2Fe2+ + Sn4+'],
      ['sodium + chlorine == sodium chloride', 'Read as Na + Cl2 → NaCl', '2Na + Cl2 → 2NaCl'],
    ]) {
      await type(page, typed);
      await expect(output(page).locator('p.readas')).toHaveText(reading);
      await expect(output(page).locator('.eqres')).toHaveText(balanced);
    }
    await type(page, 'H2 + O2 -> H2O');
    await expect(output(page).locator('p.readas')).toHaveCount(0);
  });

  test('a half-reaction refusal offers the plain balancer in one click', async ({ page }) => {
    await method(page, 'Half-reactions (acidic)').click();
    await type(page, 'FeCu + O2 -> FeO + CuO');
    await expect(output(page).locator('p.err')).toContainText('Could not split this into two simple half-reactions');
    await output(page).getByRole('button', { name: 'Use “Balance” instead' }).click();
    await expect(method(page, 'Balance')).toBeChecked();
    await expect(output(page).locator('.eqres')).toHaveText('FeCu + O2 → FeO + CuO');
    // The address is written once per frame, so it is waited for rather than read at once.
    await expect.poll(() => new URL(page.url()).hash).toBe('#eq/FeCu%20+%20O2%20-%3E%20FeO%20+%20CuO/balance');
  });

  test('an equation with several balanced forms is explained with the reactions it is made of', async ({ page }) => {
    await type(page, 'H2 + O2 -> H2O + H2O2');
    await expect(output(page).locator('p.err')).toHaveText('This equation can be balanced in more than one independent way: '
      + 'it is made of 2 reactions that can take place side by side in any proportion, so no single set of coefficients is the answer.');
    await expect(output(page).locator('ul.eqparts li')).toHaveText(['2H2 + O2 → 2H2O', 'H2 + O2 → H2O2']);
    await output(page).getByRole('button', { name: 'Try half-reactions (basic)' }).click();
    await expect(method(page, 'Half-reactions (basic)')).toBeChecked();
    // H2 gives its electrons to O2, which keeps its O–O bond as the peroxide.
    await expect(output(page).locator('.eqres')).toHaveText('H2 + O2 → H2O2');

    // Without any change of oxidation number there is nothing to point to.
    await method(page, 'Balance').click();
    await type(page, 'H2O + CO2 -> H2CO3 + H2O');
    await expect(output(page).locator('ul.eqparts li')).toHaveText(['H2O + CO2 → H2CO3', 'H2O → H2O']);
    await expect(output(page).getByRole('button')).toHaveCount(0);
  });

  test('a species of the balanced equation opens the calculator with its formula', async ({ page }) => {
    await page.locator('.eqex button', { hasText: 'Cr2O7^2-' }).click();
    await output(page).locator('.eqres').getByRole('button', { name: `Cr2O72${MINUS}` }).click();
    expect(await shownPane(page)).toEqual({ pane: 'calc', tab: 'calc' });
    await expect(page.getByLabel('Formula')).toHaveValue('Cr2O7^2-');
    await expect(page.getByLabel('Formula')).toBeFocused();
    await expect(page.locator('#cOut .onb .el')).toHaveText(['O', 'Cr']);
    expect(new URL(page.url()).hash).toBe('#calc/Cr2O7%5E2-');

    // By keyboard, from the equations pane again: the pane kept its equation.
    await page.getByRole('navigation', { name: 'Sections' }).getByRole('button', { name: 'Equations' }).click();
    await output(page).locator('.eqres').getByRole('button', { name: 'I2' }).focus();
    await page.keyboard.press('Enter');
    await expect(page.getByLabel('Formula')).toHaveValue('I2');
    await expect(page.locator('#cOut .onb .v')).toHaveText(['0']);
  });

  test('an equation typed into the calculator is offered to the equations pane', async ({ page }) => {
    await page.getByRole('navigation', { name: 'Sections' }).getByRole('button', { name: 'Calculator' }).click();
    const formula = page.getByLabel('Formula');
    await formula.fill('SO4^2-x');
    await expect(page.locator('#cOut .err')).toBeVisible();
    await expect(page.getByRole('button', { name: 'Balance this equation' })).toHaveCount(0);
    for (const typed of ['Cu + HNO3 -> Cu(NO3)2 + NO + H2O', 'H2+O2=H2O', 'Fe + O2 → Fe2O3']) {
      await formula.fill(typed);
      await expect(page.locator('#cOut p.err')).toBeVisible();
      await expect(page.getByRole('button', { name: 'Balance this equation' })).toBeVisible();
    }
    await page.locator('#pane-eq input[value="basic"]').evaluate((radio) => { radio.checked = true; });
    await page.getByRole('button', { name: 'Balance this equation' }).click();
    expect(await shownPane(page)).toEqual({ pane: 'eq', tab: 'eq' });
    await expect(input(page)).toHaveValue('Fe + O2 → Fe2O3');
    await expect(input(page)).toBeFocused();
    await expect(method(page, 'Balance')).toBeChecked();
    await expect(output(page).locator('.eqres')).toHaveText('4Fe + 3O2 → 2Fe2O3');
  });

  test('text, method and output stay as they were across tab switches', async ({ page }) => {
    await method(page, 'Half-reactions (basic)').click();
    await type(page, 'MnO4^- + I^- -> MnO2 + I2');
    await expect(output(page).locator('.eqres')).toBeVisible();
    const before = await output(page).innerHTML();
    for (const caption of ['The rules', 'Quiz', 'Calculator', 'Equations']) {
      await page.getByRole('navigation', { name: 'Sections' }).getByRole('button', { name: caption, exact: true }).click();
    }
    await expect(input(page)).toHaveValue('MnO4^- + I^- -> MnO2 + I2');
    await expect(method(page, 'Half-reactions (basic)')).toBeChecked();
    expect(await output(page).innerHTML()).toBe(before);
  });

  test('blank input empties the output without a message', async ({ page }) => {
    await type(page, 'H2 + O2 -> H2O');
    await expect(output(page).locator('.eqres')).toBeVisible();
    await type(page, '   ');
    await expect(output(page)).toBeEmpty();
  });
});

test('#eq at load and the hook\'s open("eq") show the equations pane', async ({ page }) => {
  await openPage(page, '#eq');
  expect(await shownPane(page)).toEqual({ pane: 'eq', tab: 'eq' });
  await page.evaluate(() => window.ON.open('calc'));
  await page.evaluate(() => window.ON.open('eq'));
  expect(await shownPane(page)).toEqual({ pane: 'eq', tab: 'eq' });
  await expect(input(page)).toBeVisible();
});

test.describe('equations pane layout', () => {
  for (const width of [390, 800, 1000, 1280]) {
    test(`at ${width}px the seven tabs, the input row and the result fit the screen`, async ({ page }) => {
      await page.setViewportSize({ width, height: 800 });
      await openPage(page, '#eq');
      await input(page).fill(EXAMPLES[4]);
      await expect(output(page).locator('.eqres')).toBeVisible();
      const layout = await page.evaluate(() => {
        const box = (el) => el.getBoundingClientRect();
        const nav = document.querySelector('nav.tabs');
        const middle = (el) => Math.round(box(el).top + box(el).height / 2);
        return {
          tabs: nav.children.length,
          tabsOneRow: new Set([...nav.children].map((tab) => Math.round(box(tab).top))).size,
          headerOneLine: new Set(['.hwrap h1', 'nav.tabs', '#dlBtn'].map((sel) => middle(document.querySelector(sel)))).size === 1,
          downloadOnScreen: box(document.querySelector('#dlBtn')).right <= window.innerWidth,
          inputBesideCopy: middle(document.querySelector('#eqIn')) === middle(document.querySelector('#eqLink')),
          pageWiderThanScreen: document.documentElement.scrollWidth > window.innerWidth,
          resultWraps: document.querySelector('.eqres').scrollWidth <= document.querySelector('.eqres').clientWidth,
        };
      });
      expect(layout).toEqual({
        tabs: 7,
        tabsOneRow: 1,
        headerOneLine: width >= 1000,
        downloadOnScreen: true,
        inputBesideCopy: true,
        pageWiderThanScreen: false,
        resultWraps: true,
      });
    });
  }
});

test.describe('equations pane: electrons, the student\'s coefficients, half-equations and molecular equations', () => {
  test.beforeEach(async ({ page }) => openEquations(page));

  test('Balance accounts for the electrons and names the ions that only look on', async ({ page }) => {
    await type(page, 'Cu + HNO3 -> Cu(NO3)2 + NO + H2O');
    await expect(output(page).getByRole('heading', { name: 'Electrons' })).toBeVisible();
    await expect(output(page).locator('ul.eqelectrons li')).toHaveText([
      'Cu 0 → +2 in Cu: 2 e⁻ lost per formula unit; 3 Cu × 2 e⁻ = 6 e⁻ lost',
      'N +5 → +2 in HNO3: 3 e⁻ gained per formula unit; 2 N × 3 e⁻ = 6 e⁻ gained',
      'Electrons lost = electrons gained = 6.',
      `Spectator ions, the same on both sides and no part of the transfer: 6 of the 8 NO3${MINUS} from HNO3.`,
    ]);
    expect(await axeFindings(page, '#pane-eq')).toEqual([]);
  });

  test('typed coefficients are checked before the answer', async ({ page }) => {
    await type(page, '3H2 + O2 -> H2O');
    await expect(output(page).locator('.typedchk')).toHaveText('Your coefficients do not balance:');
    await expect(output(page).locator('ul.typeduneven li')).toHaveText(['H: 6 on the left, 2 on the right', 'O: 2 on the left, 1 on the right']);
    await expect(output(page).locator('.eqres')).toHaveText('2H2 + O2 → 2H2O');
    expect(await axeFindings(page, '#pane-eq')).toEqual([]);
    await type(page, '2H2 + O2 -> 2H2O');
    await expect(output(page).locator('.typedchk')).toHaveText('Your coefficients balance.');
    await expect(output(page).locator('ul.typeduneven')).toHaveCount(0);
  });

  test('Balance refusing a skeleton for its O or H offers the half-reaction method in one key press', async ({ page }) => {
    await type(page, 'MnO4^- + Fe^2+ -> Mn^2+ + Fe^3+');
    await expect(output(page).locator('p.err')).toHaveText('O appears only on the left side, so the equation cannot be balanced. Check the formulas.');
    expect(await axeFindings(page, '#pane-eq')).toEqual([]);
    await output(page).getByRole('button', { name: 'Try half-reactions (acidic)' }).press('Enter');
    await expect(method(page, 'Half-reactions (acidic)')).toBeChecked();
    await expect(output(page).locator('.eqres')).toHaveText(`MnO4${MINUS} + 5Fe2+ + 8H+ → Mn2+ + 5Fe3+ + 4H2O`);
  });

  test('half-reactions by keyboard: a single half, O that changes, a molecular equation, a basic answer', async ({ page }) => {
    // Key by key through four equations: every keystroke re-renders and rewrites the address.
    test.slow();
    await method(page, 'Balance').focus();
    await page.keyboard.press('ArrowRight');
    await expect(method(page, 'Half-reactions (acidic)')).toBeChecked();
    await type(page, 'MnO4^- -> Mn^2+');
    await expect(output(page).locator('.eqres')).toHaveText(`MnO4${MINUS} + 8H+ + 5e${MINUS} → Mn2+ + 4H2O`);
    await expect(output(page).getByRole('heading', { name: 'The half-reaction' })).toBeVisible();
    await expect(output(page).getByText(/^Reduction: /)).toHaveText(`Reduction: MnO4${MINUS} + 8H+ + 5e${MINUS} → Mn2+ + 4H2O (5 e⁻ gained)`);
    expect(await axeFindings(page, '#pane-eq')).toEqual([]);

    // O in the peroxide is oxidised, O in the permanganate ends in water unchanged.
    await type(page, 'MnO4^- + H2O2 -> Mn^2+ + O2');
    await expect(output(page).locator('.eqres')).toHaveText(`2MnO4${MINUS} + 5H2O2 + 6H+ → 2Mn2+ + 5O2 + 8H2O`);
    await expect(output(page).locator('.agents')).toHaveText(`Oxidising agent: MnO4${MINUS}. Reducing agent: H2O2.`);

    await type(page, 'KMnO4 + HCl -> KCl + MnCl2 + Cl2 + H2O');
    await expect(output(page).locator('.eqres')).toHaveText('2KMnO4 + 16HCl → 2KCl + 2MnCl2 + 5Cl2 + 8H2O');
    await expect(output(page).getByText(/^Ionic equation: /)).toHaveText(
      `Ionic equation: 2MnO4${MINUS} + 16H+ + 10Cl${MINUS} → 2Mn2+ + 5Cl2 + 8H2O`);
    await expect(output(page).locator('ul.eqelectrons li').last()).toHaveText('Spectator ions, the same on both sides and no part of the transfer: '
      + `the 2 K+ from KMnO4; 6 of the 16 Cl${MINUS} from HCl.`);
    expect(await axeFindings(page, '#pane-eq')).toEqual([]);

    await method(page, 'Half-reactions (acidic)').focus();
    await page.keyboard.press('ArrowRight');
    await expect(method(page, 'Half-reactions (basic)')).toBeChecked();
    await type(page, 'Al -> Al(OH)4^-');
    await expect(output(page).locator('.eqres')).toHaveText(`Al + 4OH${MINUS} → Al(OH)4${MINUS} + 3e${MINUS}`);
    await expect(output(page).getByText(/^Oxidation: /)).toHaveText(`Oxidation: Al + 4OH${MINUS} → Al(OH)4${MINUS} + 3e${MINUS} (3 e⁻ lost)`);
  });
});
