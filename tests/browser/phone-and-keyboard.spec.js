// The page on a phone and by keyboard, at a phone's width and a desktop's, in both themes: the
// examples' control, equations that break only between whole terms, the tab strip's faded edges,
// the states table's width, the colours of the change tags, the skip link, and axe over them all.
import { test, expect, openPage, axeFindings } from './page.js';

const SCREENS = [[390, 'light'], [390, 'dark'], [1280, 'light'], [1280, 'dark']];
const PHONE_WIDTH = 600;

// Pane, its examples' buttons, how many there are, and what shows a chosen example's answer.
const EXAMPLE_PANES = [
  ['calc', '.ex button', 12, '#cOut .res'],
  ['eq', '.eqex button', 9, '#eqOut .eqres'],
];

// Where the skip link takes the keyboard on each pane: its input, or the heading of a pane
// with nothing to type into.
const SKIP_TARGETS = [
  ['', (page) => page.getByLabel('Formula')],
  ['#eq', (page) => page.getByLabel('Equation', { exact: true })],
  ['#states', (page) => page.getByLabel('Search element')],
  ['#practice', (page) => page.getByLabel('Your answer')],
  ['#rules', (page) => page.getByRole('heading', { level: 2, name: 'Rules for assigning oxidation numbers' })],
];

const strip = (page) => page.getByRole('navigation', { name: 'Sections' });
const examplesControl = (page, key) => page.locator(`#pane-${key}`).getByText('Examples', { exact: true });

// WCAG contrast ratio of two computed colours, "rgb(r, g, b)".
function contrast(foreground, background) {
  const luminance = (colour) => {
    const [r, g, b] = colour.match(/\d+(\.\d+)?/g).slice(0, 3).map((c) => Number(c) / 255)
      .map((c) => (c <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4));
    return 0.2126 * r + 0.7152 * g + 0.0722 * b;
  };
  const [light, dark] = [luminance(foreground), luminance(background)].sort((a, b) => b - a);
  return (light + 0.05) / (dark + 0.05);
}

// Chooses a method and types an equation, as the example buttons would.
async function showEquation(page, equation, method) {
  await page.locator(`#pane-eq input[name="eqMode"][value="${method}"]`).check();
  await page.getByLabel('Equation', { exact: true }).fill(equation);
  await expect(page.locator('#eqOut .eqres')).toBeVisible();
}

for (const [width, colorScheme] of SCREENS) {
  const phone = width <= PHONE_WIDTH;

  test.describe(`at ${width}px, ${colorScheme} theme`, () => {
    test.use({ viewport: { width, height: 800 }, colorScheme });

    test(phone ? 'examples sit in one "Examples" control, and a chosen one shows its answer on the first screen'
      : 'examples are a row of buttons, as on any wide screen', async ({ page }) => {
      for (const [key, buttons, count, answer] of EXAMPLE_PANES) {
        await openPage(page, `#${key}`);
        const examples = page.locator(`#pane-${key} ${buttons}`);
        if (!phone) {
          await expect(examplesControl(page, key), key).toBeHidden();
          await expect(examples.filter({ visible: true }), key).toHaveCount(count);
          continue;
        }
        await expect(examples.first(), key).toBeHidden();
        const closed = await examplesControl(page, key).evaluate((summary) => ({
          height: summary.parentElement.getBoundingClientRect().height,
          twoLines: 2 * parseFloat(getComputedStyle(summary.parentElement).lineHeight),
        }));
        expect(closed.height, key).toBeLessThanOrEqual(closed.twoLines);
        // By keyboard: open it, move to the second example and choose it.
        const chosen = await examples.nth(1).evaluate((button) => button.dataset.f ?? button.dataset.eq);
        await examplesControl(page, key).focus();
        await page.keyboard.press('Enter');
        await expect(examples.filter({ visible: true }), key).toHaveCount(count);
        await page.keyboard.press('Tab');
        await page.keyboard.press('Tab');
        await page.keyboard.press('Enter');
        await expect(page.locator(`#pane-${key} .inrow input`), key).toHaveValue(chosen);
        await expect(examples.first(), key).toBeHidden();
        await expect(examplesControl(page, key), key).toBeFocused();
        const top = await page.locator(answer).evaluate((shown) => shown.getBoundingClientRect().top);
        expect(top, key).toBeLessThan(800);
      }
    });

    test('no term of an example equation is split across lines; lines break before "+" or the arrow', async ({ page }) => {
      await openPage(page, '#eq');
      const examples = await page.locator('.eqex button').evaluateAll((buttons) => buttons
        .map((button) => [button.dataset.eq, button.dataset.method]));
      let wrapped = 0;
      for (const [equation, method] of examples) {
        await showEquation(page, equation, method);
        const line = await page.locator('#eqOut .eqres').evaluate((shown) => {
          const terms = [...shown.querySelectorAll('.term')];
          const tops = terms.map((term) => Math.round(term.getBoundingClientRect().top));
          return {
            split: terms.filter((term) => term.getClientRects().length > 1).map((term) => term.textContent),
            speciesOutsideTerms: shown.querySelectorAll('button:not(.term button)').length,
            lineStarts: terms.filter((term, i) => i > 0 && tops[i] > tops[i - 1]).map((term) => term.textContent[0]),
          };
        });
        expect(line.split, equation).toEqual([]);
        expect(line.speciesOutsideTerms, equation).toBe(0);
        for (const start of line.lineStarts) expect(['+', '→'], equation).toContain(start);
        wrapped += line.lineStarts.length;
      }
      // On a phone the long examples do run over several lines, so the rule above was put to use.
      if (phone) expect(wrapped).toBeGreaterThan(0);
    });

    test('the tab strip fades at an edge where tabs are cut off, and the marked tab stays in view clear of it', async ({ page }) => {
      await openPage(page);
      const cue = () => strip(page).evaluate((nav) => {
        const marked = nav.querySelector('.tab.on').getBoundingClientRect();
        const view = nav.getBoundingClientRect();
        const fade = parseFloat(getComputedStyle(nav).scrollPaddingLeft);
        const cut = nav.dataset.cut ?? '';
        return {
          cut,
          faded: getComputedStyle(nav).maskImage !== 'none',
          markedClear: (!cut.includes('start') || marked.left >= view.left + fade - 0.5)
            && (!cut.includes('end') || marked.right <= view.right - fade + 0.5),
        };
      });
      // A wide screen may still be a few pixels short of the whole strip: the cue follows the strip.
      const scrolls = await strip(page).evaluate((nav) => nav.scrollWidth > nav.clientWidth + 1);
      if (phone) expect(scrolls).toBe(true);
      const steps = [['Calculator', 'end'], ['Quiz', 'start'], ...(phone ? [['Common oxidation states', 'start end']] : [])];
      for (const [caption, cut] of steps) {
        await strip(page).getByRole('button', { name: caption, exact: true }).click();
        await expect.poll(cue, caption).toEqual({ cut: scrolls ? cut : '', faded: scrolls, markedClear: true });
      }
    });

    test('the states table fits the screen, its last heading read out in full', async ({ page }) => {
      await openPage(page, '#states');
      await expect(page.locator('#ostT tbody tr')).toHaveCount(86);
      const fit = await page.locator('#ostT').evaluate((table) => ({
        scrollsSideways: table.parentElement.scrollWidth > table.parentElement.clientWidth,
        pageWiderThanScreen: document.documentElement.scrollWidth > window.innerWidth,
      }));
      expect(fit).toEqual({ scrollsSideways: false, pageWiderThanScreen: false });
      const last = page.getByRole('columnheader').last();
      await expect(last).toHaveAccessibleName('Electronegativity');
      const abbreviation = last.getByTitle('Electronegativity');
      if (phone) await expect(abbreviation).toHaveText('EN', { useInnerText: true });
      else await expect(abbreviation).toBeHidden();
    });

    test('"oxidised" and "reduced" tags differ in colour and word, each at 4.5:1 or more', async ({ page }) => {
      await openPage(page, '#eq');
      await showEquation(page, 'Cu + HNO3 -> Cu(NO3)2 + NO + H2O', 'balance');
      const tags = await page.locator('#eqOut .tag').evaluateAll((found) => Object.fromEntries(found.map((tag) => {
        const style = getComputedStyle(tag);
        return [tag.textContent, [style.color, style.backgroundColor]];
      })));
      expect(Object.keys(tags).sort()).toEqual(['oxidised', 'reduced']);
      for (const [word, [colour, background]] of Object.entries(tags)) {
        expect(contrast(colour, background), word).toBeGreaterThanOrEqual(4.5);
      }
      expect(tags.oxidised[0]).not.toBe(tags.reduced[0]);
      expect(tags.oxidised[1]).not.toBe(tags.reduced[1]);
    });

    test('the skip link is the first tab stop and takes the focus to the open pane\'s input', async ({ page }) => {
      for (const [fragment, target] of SKIP_TARGETS) {
        // A fresh load each time: a changed fragment alone would keep the focus where it was.
        await openPage(page, fragment);
        await page.reload();
        await page.keyboard.press('Tab');
        const skip = page.getByRole('link', { name: 'Skip to the input' });
        await expect(skip, fragment).toBeFocused();
        await expect(skip, fragment).toBeInViewport();
        await page.keyboard.press('Enter');
        await expect(target(page), fragment).toBeFocused();
        expect(new URL(page.url()).hash, fragment).toBe(fragment);
      }
    });

    test('axe finds nothing serious or critical, with no part of the page exempt', async ({ page }) => {
      await openPage(page, '#eq');
      if (phone) await examplesControl(page, 'eq').click();
      await page.locator('.eqex button', { hasText: 'Cl2 -> Cl^- + ClO3^-' }).click();
      await expect(page.locator('#eqOut .tag.oxidised').first()).toBeVisible();
      await page.getByRole('link', { name: 'Skip to the input' }).focus();
      expect(await axeFindings(page, 'body')).toEqual([]);
      await page.getByRole('navigation', { name: 'Sections' }).getByRole('button', { name: 'Common oxidation states' }).click();
      await expect(page.locator('#ostT tbody tr')).toHaveCount(86);
      expect(await axeFindings(page, 'body')).toEqual([]);
    });
  });
}
