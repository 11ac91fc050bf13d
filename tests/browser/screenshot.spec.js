// The picture of the page in the README, taken at desktop width with the calculator open.
import { fileURLToPath } from 'node:url';
import { test, expect, openPage } from './page.js';

const SHOT = fileURLToPath(new URL('../../docs/screenshot.png', import.meta.url));

test('calculator at desktop width', async ({ page }) => {
  await page.setViewportSize({ width: 1280, height: 800 });
  await openPage(page);
  await expect(page.locator('#cOut .onb')).not.toHaveCount(0);
  await page.screenshot({ path: SHOT });
});
