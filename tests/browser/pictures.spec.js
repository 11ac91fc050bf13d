// The pictures: the electron bridge round a balanced equation and the calculator's number lines,
// checked against the engine's answers and the states table, in both themes and on paper.
import { test, expect, openPage, axeFindings } from './page.js';

const MINUS = '−';

// Typed equation, method, each change as [label, species before, species after], electrons in all.
const BRIDGES = [
  ['ordinary', `MnO4^- + Fe^2+ -> Mn^2+ + Fe^3+`, 'Half-reactions (acidic)', [
    ['Fe +2 → +3, loses 1 e⁻ × 5', 'Fe2+', 'Fe3+'],
    ['Mn +7 → +2, gains 5 e⁻', `MnO4${MINUS}`, 'Mn2+'],
  ], 5],
  // O is in the oxidising agent and in the reducing agent; only the peroxide's changes.
  ['two-role', 'MnO4^- + H2O2 -> Mn^2+ + O2', 'Half-reactions (acidic)', [
    [`O ${MINUS}1 → 0, loses 1 e⁻ × 10`, 'H2O2', 'O2'],
    ['Mn +7 → +2, gains 5 e⁻ × 2', `MnO4${MINUS}`, 'Mn2+'],
  ], 10],
  ['disproportionation', 'Cl2 -> Cl^- + ClO3^-', 'Half-reactions (basic)', [
    ['Cl 0 → +5, loses 5 e⁻', 'Cl2', `ClO3${MINUS}`],
    [`Cl 0 → ${MINUS}1, gains 1 e⁻ × 5`, 'Cl2', `Cl${MINUS}`],
  ], 5],
  ['molecular', 'Cu + HNO3 -> Cu(NO3)2 + NO + H2O', 'Balance', [
    ['Cu 0 → +2, loses 2 e⁻ × 3', 'Cu', 'Cu(NO3)2'],
    ['N +5 → +2, gains 3 e⁻ × 2', 'HNO3', 'NO'],
  ], 6],
];

// Formula, element, the values marked on its line, and the line in words.
const LINES = [
  ['KMnO4', 'Mn', [7], 'Mn: +2 to +7; here +7, its highest'],
  ['Fe3O4', 'Fe', [2, 3], 'Fe: +2 to +6; here +2 (its lowest) and +3 (one of its most common)'],
  ['NH4NO3', 'N', [-3, 5], `N: ${MINUS}3 to +5; here ${MINUS}3 (its lowest) and +5 (its highest)`],
  ['KO2', 'O', [-0.5], `O: ${MINUS}2 to +2; here ${MINUS}1/2, one of its other known`],
  ['Na2S4O6', 'S', [2.5], `S: ${MINUS}2 to +6; here +5/2, an average between +2 and +4`],
  ['Fe', 'Fe', [0], 'Fe: +2 to +6; here 0, below its lowest known'],
];

async function showEquation(page, text, method) {
  await page.getByRole('radio', { name: method }).check();
  await page.getByLabel('Equation', { exact: true }).fill(text);
}

// Each arc's label, role and ends across the page, and its label's box.
function arcsOnPage() {
  const svg = document.querySelector('#eqOut .bridgepic');
  const left = svg.getBoundingClientRect().left;
  return [...svg.querySelectorAll('path.arc')].map((path) => {
    const label = svg.querySelector(`text[data-change="${path.dataset.change}"]`);
    return {
      label: label.textContent,
      role: path.classList.contains('oxidised') ? 'oxidised' : 'reduced',
      start: left + path.getPointAtLength(0).x,
      end: left + path.getPointAtLength(path.getTotalLength()).x,
      box: label.getBoundingClientRect().toJSON(),
    };
  });
}

const within = (x, box) => x > box.x && x < box.x + box.width;
const apart = (a, b) => a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y || b.y + b.height <= a.y;

test.describe('electron bridge', () => {
  test.use({ viewport: { width: 1280, height: 800 } });

  for (const [kind, text, method, changes, electrons] of BRIDGES) {
    test(`${kind}: one arc per change of the engine, from its species to the one it becomes, clear of the equation`, async ({ page }) => {
      await openPage(page, '#eq');
      await showEquation(page, text, method);
      const picture = page.getByRole('img', { name: /^Electron transfer\./ });
      await expect(picture).toBeVisible();
      await expect(page.locator('#eqOut .bridgesum')).toHaveText(`${electrons} e⁻ lost, ${electrons} e⁻ gained.`);
      const arcs = await page.evaluate(arcsOnPage);
      expect(arcs.map((arc) => arc.label).sort()).toEqual(changes.map(([label]) => label).sort());
      const line = await page.locator('#eqOut .eqres').boundingBox();
      for (const [label, before, after] of changes) {
        const arc = arcs.find((candidate) => candidate.label === label);
        const from = await page.getByRole('button', { name: before, exact: true }).boundingBox();
        const to = await page.getByRole('button', { name: after, exact: true }).boundingBox();
        expect(within(arc.start, from) && within(arc.end, to), `${label}: from ${before} to ${after}`).toBe(true);
        expect(apart(arc.box, line), `${label} clear of the equation`).toBe(true);
        if (arc.role === 'oxidised') expect(arc.box.y + arc.box.height).toBeLessThanOrEqual(line.y);
        else expect(arc.box.y).toBeGreaterThanOrEqual(line.y + line.height);
        await expect(picture).toHaveAccessibleName(new RegExp(`${arc.role === 'oxidised' ? 'Oxidised' : 'Reduced'}: ${label.split(' ')[0]}, `));
      }
      await expect(picture).toHaveAccessibleName(new RegExp(`In all ${electrons} electrons lost and ${electrons} gained\\.$`));
      await expect(page.locator('#eqOut .bridgelist')).toBeHidden();
    });
  }

  test('on a narrow screen the changes are a short list, and the arcs come back on a wide one', async ({ page }) => {
    await openPage(page, '#eq');
    await showEquation(page, BRIDGES[0][1], BRIDGES[0][2]);
    await expect(page.getByRole('img', { name: /^Electron transfer\./ })).toBeVisible();
    await page.setViewportSize({ width: 390, height: 844 });
    const items = page.locator('#eqOut .bridgelist li');
    await expect(items).toHaveText([`MnO4${MINUS} → Mn2+: ${BRIDGES[0][3][1][0]}`, `Fe2+ → Fe3+: ${BRIDGES[0][3][0][0]}`]);
    await expect(page.locator('#eqOut .bridgepic')).toHaveCount(0);
    await page.setViewportSize({ width: 1280, height: 800 });
    await expect(page.getByRole('img', { name: /^Electron transfer\./ })).toBeVisible();
    await expect(items.first()).toBeHidden();
  });

  test('no bridge where nothing changes', async ({ page }) => {
    await openPage(page, '#eq');
    await showEquation(page, 'NaCl + AgNO3 -> AgCl + NaNO3', 'Balance');
    await expect(page.locator('#eqOut .eqres')).toBeVisible();
    await expect(page.locator('#eqOut .bridge, #eqOut .bridgelist, #eqOut .bridgesum')).toHaveCount(0);
  });
});

test.describe('oxidation-number lines', () => {
  for (const [formula, symbol, values, words] of LINES) {
    test(`${formula}: the ${symbol} line's ticks are the states table's and its marks sit at the values`, async ({ page }) => {
      await openPage(page);
      await page.getByLabel('Formula').fill(formula);
      const picture = page.getByRole('img', { name: words, exact: true });
      await expect(picture).toBeVisible();
      const drawn = await picture.evaluate((svg) => {
        const centre = (node) => { const box = node.getBoundingClientRect(); return box.x + box.width / 2; };
        return {
          ticks: [...svg.querySelectorAll('line.tick')].map((tick) => [Number(tick.dataset.v), tick.classList.contains('common'), centre(tick)]),
          marks: [...svg.querySelectorAll('path.mark')].map((mark) => [Number(mark.dataset.v), centre(mark)]),
        };
      });
      const { c, o } = await page.evaluate((s) => window.OST.find((record) => record.s === s), symbol);
      expect(drawn.ticks.map(([value]) => value)).toEqual([...c, ...o].sort((a, b) => a - b));
      expect(drawn.ticks.filter(([, common]) => common).map(([value]) => value).sort((a, b) => a - b)).toEqual([...c].sort((a, b) => a - b));
      expect(drawn.marks.map(([value]) => value)).toEqual(values);
      for (const [value, x] of drawn.marks) {
        const tick = drawn.ticks.find(([state]) => state === value);
        const below = drawn.ticks.filter(([state]) => state < value).at(-1);
        const above = drawn.ticks.find(([state]) => state > value);
        if (tick) expect(Math.abs(x - tick[2]), `${value} on its tick`).toBeLessThan(1);
        if (below) expect(x, `${value} right of ${below[0]}`).toBeGreaterThan(below[2]);
        if (above) expect(x, `${value} left of ${above[0]}`).toBeLessThan(above[2]);
      }
    });
  }
});

test.describe('pictures in the dark theme and on paper', () => {
  test('on paper the arcs, labels and marks are black whatever the screen theme', async ({ page }) => {
    await openPage(page);
    await page.getByRole('button', { name: 'Equations', exact: true }).click();
    await showEquation(page, BRIDGES[0][1], BRIDGES[0][2]);
    await expect(page.locator('#eqOut .bridgepic')).toBeVisible();
    await page.emulateMedia({ media: 'print', colorScheme: 'dark' });
    const colours = await page.evaluate(() => ['.bridgepic .arc.oxidised', '.bridgepic .arc.reduced', '.bridgepic text.reduced']
      .map((selector) => { const style = getComputedStyle(document.querySelector(selector)); return [style.stroke, style.fill]; }));
    expect(colours).toEqual([['rgb(0, 0, 0)', 'none'], ['rgb(0, 0, 0)', 'none'], ['none', 'rgb(0, 0, 0)']]);
    await expect(page.locator('#cOut .onl .mark').first()).toHaveCSS('fill', 'rgb(0, 0, 0)');
  });

  // Paper is narrower than most screens: a line that might wrap there prints the list instead.
  test('on paper a line wider than the page gives the list, a narrower one keeps its arcs', async ({ page }) => {
    const picture = page.getByRole('img', { name: /^Electron transfer\./ });
    const items = page.locator('#eqOut .bridgelist li');
    await openPage(page, '#eq');
    await showEquation(page, 'As2S3 + NO3^- -> H3AsO4 + SO4^2- + NO', 'Half-reactions (basic)');
    await expect(picture).toBeVisible();
    await page.emulateMedia({ media: 'print' });
    await expect(picture).toBeHidden();
    await expect(items).toHaveText([
      'As2S3 → H3AsO4: As +3 → +5, loses 2 e⁻ × 6',
      `As2S3 → SO42${MINUS}: S ${MINUS}2 → +6, loses 8 e⁻ × 9`,
      `NO3${MINUS} → NO: N +5 → +2, gains 3 e⁻ × 28`,
    ]);
    await page.emulateMedia({ media: 'screen' });
    await showEquation(page, BRIDGES[0][1], BRIDGES[0][2]);
    await expect(picture).toBeVisible();
    await page.emulateMedia({ media: 'print' });
    await expect(picture).toBeVisible();
    await expect(items.first()).toBeHidden();
  });

  for (const colorScheme of ['light', 'dark']) {
    test(`${colorScheme} theme: both pictures, drawn and as a list, have no serious or critical axe finding`, async ({ page }) => {
      await page.emulateMedia({ colorScheme });
      await openPage(page);
      await expect(page.getByRole('img', { name: /^Cr: / })).toBeVisible();
      expect(await axeFindings(page, '#pane-calc')).toEqual([]);
      await page.getByRole('button', { name: 'Equations', exact: true }).click();
      await showEquation(page, BRIDGES[2][1], BRIDGES[2][2]);
      await expect(page.getByRole('img', { name: /^Electron transfer\./ })).toBeVisible();
      expect(await axeFindings(page, '#pane-eq')).toEqual([]);
      await page.setViewportSize({ width: 390, height: 844 });
      await expect(page.locator('#eqOut .bridgelist')).toBeVisible();
      expect(await axeFindings(page, '#pane-eq')).toEqual([]);
    });
  }
});
