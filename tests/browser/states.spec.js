import { test, expect, openPage, axeFindings } from './page.js';

const HEADERS = ['Z', 'Element', 'Most common', 'Other known', 'Electronegativity'];

const search = (page) => page.getByRole('textbox', { name: 'Search element' });
const rows = (page) => page.locator('#ostT tbody tr');
// The element cell reads "{symbol} {name}"; rows are matched by name, in order.
const expectNames = (page, expected, message) => expect(page.locator('#ostT tbody td:nth-child(2)'), message)
  .toHaveText(expected.map((name) => new RegExp(`^\\S+ ${name}$`)));

test.describe('states table', () => {
  test.beforeEach(async ({ page }) => {
    await openPage(page, '#states');
  });

  test('lists the 86 elements in order of atomic number at load', async ({ page }) => {
    await expect(search(page)).toHaveAttribute('placeholder', 'Search: Mn, iron, chlorine…');
    await expect(page.locator('#ostT th')).toHaveText(HEADERS, { useInnerText: true });
    await expect(rows(page)).toHaveCount(86);
    const numbers = await page.locator('#ostT tbody td:first-child').allTextContents();
    expect(numbers).toEqual(Array.from({ length: 86 }, (_, i) => String(i + 1)));
  });

  test('search keeps rows whose whole symbol or part of the name matches', async ({ page }) => {
    for (const [query, expected] of [
      ['Mn', ['Manganese']],
      ['mn', ['Manganese']],
      ['fe', ['Iron']],
      ['  CL  ', ['Chlorine']],
      ['iron', ['Iron']],
      ['chlorine', ['Chlorine']],
      ['k', ['Potassium', 'Nickel', 'Krypton']],
      ['ag', ['Magnesium', 'Silver']],
      ['he', ['Helium', 'Ruthenium', 'Rhenium']],
      ['x', ['Oxygen', 'Xenon']],
      ['aluminium', ['Aluminum']],
      ['Caesium', ['Cesium']],
      ['sulph', ['Sulfur']],
      ['wolfram', ['Tungsten']],
      ['plumbum', ['Lead']],
      ['<b>', []],
    ]) {
      await search(page).fill(query);
      await expectNames(page, expected, query);
      await expect(page.locator('#ostT th'), query).toHaveText(HEADERS, { useInnerText: true });
    }
    for (const blank of ['', '   ']) {
      await search(page).fill(blank);
      await expect(rows(page)).toHaveCount(86);
    }
  });

  test('a search that matches nothing says so in a single row, the text shown as typed', async ({ page }) => {
    for (const [typed, shown] of [['xyz', 'xyz'], ['  Iron Oxide ', 'Iron Oxide'], ['<b>x</b>', '<b>x</b>']]) {
      await search(page).fill(typed);
      await expect(rows(page), typed).toHaveText([`No element matches “${shown}”.`]);
      await expect(page.locator('#ostT th'), typed).toHaveText(HEADERS, { useInnerText: true });
    }
    await expect(rows(page).locator('b')).toHaveCount(0);
    await search(page).fill('');
    await expect(rows(page)).toHaveCount(86);
  });

  test('typing narrows the table at every keystroke', async ({ page }) => {
    await search(page).pressSequentially('chl');
    await expectNames(page, ['Chlorine']);
    await search(page).press('Backspace');
    await expectNames(page, ['Chlorine', 'Chromium', 'Technetium']);
  });

  test('rows print states as signed values and fractions, with dashes for none', async ({ page }) => {
    for (const [query, cells] of [
      ['hydrogen', ['1', 'H Hydrogen', '+1, −1', '—', '2.2']],
      ['helium', ['2', 'He Helium', '0', '—', '—']],
      ['carbon', ['6', 'C Carbon', '−4, +2, +4', '−3, −2, −1, 0, +1, +3', '2.55']],
      ['oxygen', ['8', 'O Oxygen', '−2', '−1, −1/2, −1/3, +1, +2', '3.44']],
      ['calcium', ['20', 'Ca Calcium', '+2', '—', '1']],
      ['vanadium', ['23', 'V Vanadium', '+5, +4', '+2, +3', '1.63']],
      ['krypton', ['36', 'Kr Krypton', '0', '+2', '3']],
      ['molybdenum', ['42', 'Mo Molybdenum', '+6', '+4, +2, +3, +5', '2.16']],
    ]) {
      await search(page).fill(query);
      await expect(rows(page).locator('td'), query).toHaveText(cells);
    }
    await expect(rows(page).locator('td b')).toHaveText('Mo');
    await expect(rows(page).locator('td.v')).toHaveText('+6');
    await expect(rows(page).locator('td.muted')).toHaveText('+4, +2, +3, +5');
  });

  test('has no serious accessibility findings', async ({ page }) => {
    expect(await axeFindings(page, '#pane-states')).toEqual([]);
  });
});
