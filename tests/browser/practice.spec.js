// Practice as a student plays it, by keyboard: topic and level chosen, answers in several
// notations, a wrong answer tried again, the working on request or after the third try, and
// the progress line. Right answers are worked out by the engine from the question on screen.
import { test, expect, openPage } from './page.js';

const question = (page) => page.locator('#pQ');
const answerBox = (page) => page.getByLabel('Your answer');
const feedback = (page) => page.locator('#pFb');
const verdict = (page) => feedback(page).locator('p').first();
const progress = (page) => page.locator('#pProgress');
const progressText = (answered, right, streak) => `Answered ${answered} · Right ${right} · Streak ${streak}`;

// The asked value, by the engine, from the formula whose markup the question shows.
function expectedValue(page) {
  return page.evaluate(() => {
    const [, symbol, markup] = /<b>(\w+)<\/b> in (.+)\?$/.exec(document.querySelector('#pQ').innerHTML);
    const formula = window.ON._t.PR.find((f) => BAL.fHTML(BAL.parseSpecies(f)) === markup);
    const result = BAL.oxNums(BAL.parseSpecies(formula));
    return { symbol, formula, value: result.on[symbol], text: BAL.fmtON(result.on[symbol]), how: result.how.join(' ') };
  });
}

// The answer to a role, agent or electron question, by the engine, from the equation shown.
function expectedForEquation(page) {
  return page.evaluate(() => {
    const markup = document.querySelector('#pQ').innerHTML;
    const coefficients = (side) => side.trim().split(' + ').map((term) => Number(/^\d*/.exec(term)[0] || 1));
    const typed = (sp) => {
      const size = Math.abs(sp.charge) === 1 ? '' : Math.abs(sp.charge);
      return sp.f + (sp.charge ? `^${size}${sp.charge > 0 ? '+' : '-'}` : '');
    };
    for (const text of window.ON._t.RX) {
      const { L, R } = BAL.parseEquation(text);
      const [cl, cr] = text.split('->').map(coefficients);
      if (markup.includes(BAL.eqHTML(L, R, cl, cr))) {
        const redox = BAL.redox(L, R, cl, cr);
        const role = /<b>(oxidised|reduced|oxidising agent|reducing agent)<\/b>/.exec(markup)[1];
        if (role === 'oxidised' || role === 'reduced') return redox[role][0];
        return typed(L[redox[role === 'oxidising agent' ? 'oxidisingAgents' : 'reducingAgents'][0]]);
      }
      try {
        const { ox, red } = BAL.halfMethod(L, R, 'acidic');
        for (const half of [ox, red]) {
          const shown = BAL.hh(half.L.filter(([sp]) => !sp.e), half.R.filter(([sp]) => !sp.e));
          if (markup.endsWith(shown)) return String(half.n);
        }
      } catch {
        // This equation has no half-equations to ask about.
      }
    }
    return null;
  });
}

// Chooses an entry of a select from the keyboard, as a student without a mouse does.
async function choose(page, label, name) {
  const select = page.getByLabel(label, { exact: true });
  await select.focus();
  for (let step = 0; step < 6 && (await select.locator('option:checked').textContent()) !== name; step++) {
    await page.keyboard.press('ArrowDown');
  }
  await expect(select.locator('option:checked')).toHaveText(name);
}

async function answer(page, text) {
  await answerBox(page).fill(text);
  await answerBox(page).press('Enter');
}

test.describe('practice', () => {
  test('a level chosen by keyboard; right answers in several notations; Enter moves on; the progress line', async ({ page }) => {
    await openPage(page, '#practice');
    await expect(progress(page)).toHaveText(progressText(0, 0, 0));
    await choose(page, 'Level', 'Level 2');
    await expect(question(page)).toHaveText(/^What is the oxidation number of \w+ in .+\?$/);
    for (let k = 1; k <= 4; k++) {
      const expected = await expectedValue(page);
      const notations = [expected.text, expected.text.replace('\u2212', '-').replace('+', ''),
        expected.value.toFixed(6), ` ${expected.text.replace('\u2212', '\u2212 ')} `];
      await answerBox(page).focus();
      await answer(page, notations[k - 1]);
      await expect(verdict(page)).toHaveClass('okt');
      await expect(verdict(page)).toHaveText(`Correct: ${expected.symbol} is ${expected.text}. ${expected.how}`);
      await expect(progress(page)).toHaveText(progressText(k, k, k));
      await answerBox(page).press('Enter');
      await expect(feedback(page)).toBeEmpty();
      await expect(answerBox(page)).toHaveValue('');
      await expect(answerBox(page)).toBeFocused();
    }

    // Nothing typed counts nothing; something unreadable gets a message and no count.
    await answer(page, '   ');
    await expect(feedback(page)).toBeEmpty();
    await answer(page, 'VIII+2');
    await expect(feedback(page).locator('p')).toHaveText(['Type a number such as +6, −2 or 8/3.']);
    await expect(progress(page)).toHaveText(progressText(4, 4, 4));
  });

  test('a wrong answer names the slip and may be tried again; only the first answer counts', async ({ page }) => {
    // The first question is then S in SO4^2-.
    await page.addInitScript(() => { Math.random = () => 0; });
    await openPage(page, '#practice');
    await expect(question(page)).toHaveJSProperty('innerHTML', 'What is the oxidation number of <b>S</b> in SO<sub>4</sub><sup>2−</sup>?');
    await answerBox(page).focus();
    await answer(page, '-6');
    await expect(verdict(page)).toHaveClass('badt');
    await expect(verdict(page)).toHaveText('Not quite: The size is right but the sign is not.');
    await expect(progress(page)).toHaveText(progressText(1, 0, 0));
    // Enter on the same text judges nothing again; the working is not shown yet.
    await answerBox(page).press('Enter');
    await expect(verdict(page)).toHaveText('Not quite: The size is right but the sign is not.');
    await expect(feedback(page)).not.toContainText('Sum of oxidation numbers');

    // Past Check and Next, the feedback's own buttons.
    for (let k = 0; k < 3; k++) await page.keyboard.press('Tab');
    await expect(page.getByRole('button', { name: 'Try again' })).toBeFocused();
    await page.keyboard.press('Enter');
    await expect(answerBox(page)).toBeFocused();
    await expect(answerBox(page)).toHaveValue('');
    await answer(page, '-2');
    await expect(verdict(page)).toHaveText('Not quite: That is the oxidation number of O in this formula, not of S.');
    await answer(page, '+6');
    await expect(verdict(page)).toHaveClass('okt');
    await expect(verdict(page)).toHaveText('Correct: S is +6. O is −2 (usual). Sum of oxidation numbers = charge (-2): S + 4×(−2) = -2 → S = +6.');
    await expect(progress(page)).toHaveText(progressText(1, 0, 0));

    // Three wrong tries bring the working without being asked.
    await answerBox(page).press('Enter');
    const next = await expectedValue(page);
    for (const [k, wrong] of [String(next.value + 1), String(next.value + 2), String(next.value + 3)].entries()) {
      await answer(page, wrong);
      await expect(verdict(page)).toHaveClass('badt');
      await expect(page.getByRole('button', { name: 'Show working' })).toHaveCount(k < 2 ? 1 : 0);
    }
    await expect(verdict(page)).toHaveText(`Not quite: ${next.symbol} is ${next.text}. ${next.how}`);
    await expect(progress(page)).toHaveText(progressText(2, 0, 0));

    // Or on request, after one wrong try.
    await answerBox(page).press('Enter');
    const third = await expectedValue(page);
    await answer(page, String(third.value + 1));
    for (let k = 0; k < 4; k++) await page.keyboard.press('Tab');
    await expect(page.getByRole('button', { name: 'Show working' })).toBeFocused();
    await page.keyboard.press('Enter');
    await expect(verdict(page)).toHaveText(`Not quite: ${third.symbol} is ${third.text}. ${third.how}`);
    await expect(answerBox(page)).toBeFocused();
    await answerBox(page).press('Enter');
    await expect(feedback(page)).toBeEmpty();
    await expect(progress(page)).toHaveText(progressText(3, 0, 0));
  });

  for (const [topic, asked] of [
    ['Which element is oxidised or reduced', /^Which element is (oxidised|reduced) in .+→.+\?$/],
    ['Oxidising and reducing agent', /^Which species is the (oxidising|reducing) agent in .+→.+\?$/],
    ['Electrons in a half-equation', /^Balance this half-equation: how many electrons\? .+→.+$/],
  ]) {
    test(`topic by keyboard: ${topic}, answered right and wrong`, async ({ page }) => {
      await openPage(page, '#practice');
      await choose(page, 'Topic', topic);
      for (const level of ['Level 1', 'Level 3']) {
        await choose(page, 'Level', level);
        await expect(question(page)).toHaveText(asked);
        const right = await expectedForEquation(page);
        expect(right).not.toBeNull();
        await answerBox(page).focus();
        await answer(page, 'Xe');
        await expect(verdict(page)).toHaveClass(/badt|warn/);
        await answer(page, right);
        await expect(verdict(page)).toHaveClass('okt');
      }
    });
  }

  test('the question, answer and progress stay while other panes are open', async ({ page }) => {
    await openPage(page, '#practice');
    await answerBox(page).focus();
    await answer(page, '99');
    const asked = await question(page).innerHTML();
    await page.getByRole('button', { name: 'Calculator', exact: true }).click();
    await page.getByRole('button', { name: 'Practice', exact: true }).click();
    await expect(question(page)).toHaveJSProperty('innerHTML', asked);
    await expect(answerBox(page)).toHaveValue('99');
    await expect(progress(page)).toHaveText(progressText(1, 0, 0));
  });
});
