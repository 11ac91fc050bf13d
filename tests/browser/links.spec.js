// Links that carry the calculator's formula or the equations pane's equation in the address
// fragment: written in place as the student types, read at load and whenever the fragment
// changes, copied by "Copy link". Text from the fragment is only ever input.
import { test, expect, openPage, shownPane, PAGE_URL } from './page.js';

const MINUS = '−';
const FIRST_FORMULA = 'K2Cr2O7';

// Fragment at load, the pane it opens, the input's text, the method chosen, and what is shown.
const OPENED = [
  ['#calc/SO4%5E2-', 'calc', 'SO4^2-', null, '#cOut .onb .el', ['O', 'S']],
  ['#%63alc/Fe%5E3+', 'calc', 'Fe^3+', null, '#cOut .onb .v', ['+3']],
  ['#calc/', 'calc', '', null, '#cOut > *', []],
  ['#eq/Cl2%20-%3E%20Cl%5E-%20+%20ClO3%5E-/basic', 'eq', 'Cl2 -> Cl^- + ClO3^-', 'basic',
    '#eqOut .eqres', [`3Cl2 + 6OH${MINUS} → 5Cl${MINUS} + ClO3${MINUS} + 3H2O`]],
  // Typed by hand into the address bar: bare spaces, and no method means the plain balancer.
  ['#eq/H2 + O2 = H2O', 'eq', 'H2 + O2 = H2O', 'balance', '#eqOut .eqres', ['2H2 + O2 → 2H2O']],
  // Hostile text stays text: the parser's message echoes it literally and no element is made.
  ['#calc/%3Cimg%20src%3Dx%20onerror%3Dalert(1)%3E', 'calc', '<img src=x onerror=alert(1)>', null,
    '#cOut p.err', ['Unexpected "<" in <imgsrc=xonerror=alert(1)>']],
  ['#eq/%3Cb%3Ebold%3C%2Fb%3E%20-%3E%20H2/acidic', 'eq', '<b>bold</b> -> H2', 'acidic',
    '#eqOut p.err', ['Unexpected "<" in <b>bold</b>']],
  ['#eq/%22%3E%3Cscript%3Ewindow.hit%3D1%3C%2Fscript%3E/balance', 'eq', '"><script>window.hit=1</script>', 'balance',
    '#eqOut p.err', ['Unexpected """ in "><script>window']],
];

// Fragments that cannot be read leave the calculator as it opens.
const IGNORED = ['#calc/%E0%A4%A', '#eq/H2%/balance', '#eq/H2%20-%3E%20H2O/Basic', '#eq/H2%20-%3E%20H2O/', '#rules/x', '#quiz/1'];

const tabs = (page) => page.getByRole('navigation', { name: 'Sections' });
const hash = (page) => page.evaluate(() => location.hash);
const field = (page, key) => (key === 'calc' ? page.getByLabel('Formula') : page.getByLabel('Equation', { exact: true }));
const chosenMethod = (page) => page.evaluate(() => document.querySelector('input[name="eqMode"]:checked').value);

async function retype(locator, text) {
  await locator.press('Control+A');
  await locator.press('Delete');
  await locator.pressSequentially(text);
}

test.describe('links', () => {
  for (const [fragment, key, text, method, shown, texts] of OPENED) {
    test(`${fragment} at load opens ${key} with its input filled and shown`, async ({ page }) => {
      await openPage(page, fragment);
      expect(await shownPane(page)).toEqual({ pane: key, tab: key });
      await expect(field(page, key)).toHaveValue(text);
      if (method) expect(await chosenMethod(page)).toBe(method);
      await expect(page.locator(shown)).toHaveText(texts);
      expect(await page.evaluate(() => ({
        made: document.querySelectorAll('main img, main script, main [onerror], .err *').length,
        hit: window.hit ?? null,
        hook: typeof window.ON?.open,
      }))).toEqual({ made: 0, hit: null, hook: 'function' });
    });
  }

  for (const fragment of IGNORED) {
    test(`${fragment} at load is ignored and set-up runs to its end`, async ({ page }) => {
      await openPage(page, fragment);
      expect(await shownPane(page)).toEqual({ pane: 'calc', tab: 'calc' });
      await expect(page.getByLabel('Formula')).toHaveValue(FIRST_FORMULA);
      await expect(page.locator('#cOut .onb')).toHaveCount(3);
      expect(await page.evaluate(() => typeof window.ON?.open)).toBe('function');
    });
  }

  test('typing rewrites the link in place, a tab click adds an entry, and a reload brings the text back', async ({ page }) => {
    await openPage(page);
    const entries = await page.evaluate(() => history.length);
    await retype(page.getByLabel('Formula'), 'MnO4^-');
    await expect.poll(() => hash(page)).toBe('#calc/MnO4%5E-');
    await page.locator('#pane-calc .ex button', { hasText: 'NH4NO3' }).click();
    await expect.poll(() => hash(page)).toBe('#calc/NH4NO3');
    expect(await page.evaluate(() => history.length)).toBe(entries);

    await tabs(page).getByRole('button', { name: 'Equations' }).click();
    await expect.poll(() => hash(page)).toBe('#eq');
    await retype(field(page, 'eq'), 'Cu + HNO3 = Cu(NO3)2 + NO + H2O');
    await page.getByRole('radio', { name: 'Half-reactions (acidic)' }).check();
    await expect.poll(() => hash(page)).toBe('#eq/Cu%20+%20HNO3%20=%20Cu(NO3)2%20+%20NO%20+%20H2O/acidic');
    expect(await page.evaluate(() => history.length)).toBe(entries + 1);

    // A tab click names the pane, with its text once that was changed.
    await tabs(page).getByRole('button', { name: 'The rules' }).click();
    await expect.poll(() => hash(page)).toBe('#rules');
    await tabs(page).getByRole('button', { name: 'Calculator' }).click();
    await expect.poll(() => hash(page)).toBe('#calc/NH4NO3');
    await tabs(page).getByRole('button', { name: 'Equations' }).click();
    await page.reload();
    expect(await shownPane(page)).toEqual({ pane: 'eq', tab: 'eq' });
    await expect(field(page, 'eq')).toHaveValue('Cu + HNO3 = Cu(NO3)2 + NO + H2O');
    expect(await chosenMethod(page)).toBe('acidic');
    await expect(page.locator('#eqOut .eqres')).toHaveText('3Cu + 8HNO3 → 3Cu(NO3)2 + 2NO + 4H2O');
    expect(await page.evaluate(() => history.length)).toBe(entries + 4);
  });

  test('Back returns to the pane and text before a tab click, a species link and "Balance this equation"', async ({ page }) => {
    await openPage(page);
    await retype(field(page, 'calc'), 'MnO4^-');
    await tabs(page).getByRole('button', { name: 'Equations' }).press('Enter');
    await retype(field(page, 'eq'), 'Zn + Cu^2+ -> Zn^2+ + Cu');
    await page.locator('#eqOut .eqsp', { hasText: 'Cu2+' }).press('Enter');
    await expect(field(page, 'calc')).toHaveValue('Cu^2+');

    await page.goBack();
    expect(await shownPane(page)).toEqual({ pane: 'eq', tab: 'eq' });
    await expect(field(page, 'eq')).toHaveValue('Zn + Cu^2+ -> Zn^2+ + Cu');
    await page.goBack();
    expect(await shownPane(page)).toEqual({ pane: 'calc', tab: 'calc' });
    await expect(field(page, 'calc')).toHaveValue('MnO4^-');
    await page.goForward();
    expect(await shownPane(page)).toEqual({ pane: 'eq', tab: 'eq' });

    await tabs(page).getByRole('button', { name: 'Calculator' }).press('Enter');
    await retype(field(page, 'calc'), 'H2 + O2 -> H2O');
    await page.getByRole('button', { name: 'Balance this equation' }).press('Enter');
    await expect(page.locator('#eqOut .eqres')).toHaveText('2H2 + O2 → 2H2O');
    await page.goBack();
    expect(await shownPane(page)).toEqual({ pane: 'calc', tab: 'calc' });
    await expect(field(page, 'calc')).toHaveValue('H2 + O2 -> H2O');
  });

  test('a changed fragment opens its pane filled; going back reopens the one before', async ({ page }) => {
    await openPage(page);
    await page.evaluate(() => { location.hash = 'eq/MnO4%5E-%20+%20I%5E-%20-%3E%20MnO2%20+%20I2/basic'; });
    await expect(page.locator('#eqOut .eqres')).toHaveText(`2MnO4${MINUS} + 6I${MINUS} + 4H2O → 2MnO2 + 3I2 + 8OH${MINUS}`);
    expect(await shownPane(page)).toEqual({ pane: 'eq', tab: 'eq' });
    await page.evaluate(() => { location.hash = 'calc/NH4%5E+'; });
    await expect(page.getByLabel('Formula')).toHaveValue('NH4^+');
    await expect(page.locator('#cOut .onb .v')).toHaveText(['+1', `${MINUS}3`]);
    await page.goBack();
    expect(await shownPane(page)).toEqual({ pane: 'eq', tab: 'eq' });
    await expect(field(page, 'eq')).toHaveValue('MnO4^- + I^- -> MnO2 + I2');
  });
});

test.describe('Copy link', () => {
  // Stands in for the clipboard, which a page from a file may or may not be given.
  function clipboard(page, accepts) {
    return page.addInitScript((ok) => {
      window.copied = [];
      const writeText = async (text) => {
        if (!ok) throw new DOMException('Write permission denied.', 'NotAllowedError');
        window.copied.push(text);
      };
      Object.defineProperty(navigator, 'clipboard', { configurable: true, value: { writeText } });
    }, accepts);
  }

  test('copies each pane\'s link, which opens the same result elsewhere', async ({ page, context }) => {
    await clipboard(page, true);
    await openPage(page, '#eq');
    await page.locator('.eqex button', { hasText: 'Cr2O7^2-' }).click();
    await page.locator('#pane-eq').getByRole('button', { name: 'Copy link' }).click();
    await expect(page.locator('#eqLinkNote')).toHaveText('Link copied.');
    const [link] = await page.evaluate(() => window.copied);
    expect(link).toBe(`${PAGE_URL}#eq/Cr2O7%5E2-%20+%20I%5E-%20-%3E%20Cr%5E3+%20+%20I2/acidic`);
    const result = await page.locator('#eqOut').innerHTML();

    const other = await context.newPage();
    await other.goto(link);
    await expect(other.locator('#eqOut')).not.toBeEmpty();
    expect(await other.locator('#eqOut').innerHTML()).toBe(result);

    await tabs(page).getByRole('button', { name: 'Calculator' }).click();
    await page.locator('#pane-calc').getByRole('button', { name: 'Copy link' }).click();
    expect(await page.evaluate(() => window.copied[1])).toBe(`${PAGE_URL}#calc/${FIRST_FORMULA}`);
    // The note goes with the next edit, so it never speaks of a link that no longer matches.
    await retype(page.getByLabel('Formula'), 'H2O');
    await expect(page.locator('#cLinkNote')).toBeEmpty();
  });

  test('where the clipboard is refused, the link is shown selected to copy by hand', async ({ page }) => {
    await clipboard(page, false);
    await openPage(page, '#calc/SO4%5E2-');
    await page.locator('#pane-calc').getByRole('button', { name: 'Copy link' }).click();
    const offered = page.locator('#cLinkNote').getByRole('textbox', { name: 'Link' });
    await expect(offered).toHaveValue(`${PAGE_URL}#calc/SO4%5E2-`);
    await expect(offered).toBeFocused();
    await expect(offered).toHaveAttribute('readonly', '');
    await expect(page.locator('#cLinkNote')).toContainText('Copy the link from here');
    expect(await offered.evaluate((input) => input.value.slice(input.selectionStart, input.selectionEnd)))
      .toBe(`${PAGE_URL}#calc/SO4%5E2-`);
  });

  test('with no clipboard at all the link is offered the same way', async ({ page }) => {
    await page.addInitScript(() => Object.defineProperty(navigator, 'clipboard', { configurable: true, value: undefined }));
    await openPage(page, '#eq');
    await page.locator('#pane-eq').getByRole('button', { name: 'Copy link' }).click();
    await expect(page.locator('#eqLinkNote').getByRole('textbox', { name: 'Link' })).toHaveValue(`${PAGE_URL}#eq//balance`);
  });
});
