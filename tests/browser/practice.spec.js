// A practice round as a student plays it: answers in several notations, wrong answers, Enter in
// both states, and the score line.
import { test, expect, openPage } from './page.js';

const question = (page) => page.locator('#pQ');
const answerBox = (page) => page.getByLabel('Your answer');
const feedback = (page) => page.locator('#pFb');
const verdict = (page) => feedback(page).locator('p').first();
const scoreLine = (page) => feedback(page).locator('p.muted.small');

// Works out the asked value from the question on screen, by the same engine the page uses.
function expectedAnswer(page) {
  return page.evaluate(() => {
    const [, symbol, markup] = /<b>(\w+)<\/b> in (.+)\?$/.exec(document.querySelector('#pQ').innerHTML);
    const formula = window.ON._t.PR.find((f) => BAL.fHTML(BAL.parseSpecies(f)) === markup);
    const result = BAL.oxNums(BAL.parseSpecies(formula));
    return { symbol, formula, value: result.on[symbol], text: BAL.fmtON(result.on[symbol]), how: result.how.join(' ') };
  });
}

// The same value written the ways a student might type it.
function notations({ value, text }) {
  return [text, text.replace('\u2212', '-').replace('+', ''), value.toFixed(6), ` ${text.replace('\u2212', '\u2212 ')} `];
}

async function answer(page, text, key = 'Enter') {
  await answerBox(page).fill(text);
  if (key === 'Enter') await answerBox(page).press('Enter');
  else await page.getByRole('button', { name: 'Check' }).click();
}

test.describe('practice', () => {
  test('a full round: right in several notations, wrong, re-checked, skipped', async ({ page }) => {
    await openPage(page, '#practice');
    await expect(question(page)).toHaveText(/^What is the oxidation number of \w+ in .+\?$/);
    await expect(feedback(page)).toBeEmpty();

    let judged = 0;
    let right = 0;
    for (const [index, key] of ['Enter', 'Check', 'Enter', 'Check'].entries()) {
      const expected = await expectedAnswer(page);
      await answer(page, notations(expected)[index], key);
      judged += 1;
      right += 1;
      await expect(verdict(page)).toHaveClass('okt');
      await expect(verdict(page)).toHaveText(`Correct: ${expected.symbol} is ${expected.text}. ${expected.how}`);
      await expect(verdict(page).locator('b')).toHaveText('Correct');
      await expect(scoreLine(page)).toHaveText(`Score ${right} / ${judged}`);
      // Enter once answered moves on to a fresh, empty question.
      await answerBox(page).press('Enter');
      await expect(feedback(page)).toBeEmpty();
      await expect(answerBox(page)).toHaveValue('');
      await expect(answerBox(page)).toBeFocused();
    }

    for (const wrong of ['wrong value', '5/0']) {
      const expected = await expectedAnswer(page);
      await answer(page, wrong === 'wrong value' ? String(expected.value + 1) : wrong, 'Check');
      judged += 1;
      await expect(verdict(page)).toHaveClass('badt');
      await expect(verdict(page)).toHaveText(`Not quite: ${expected.symbol} is ${expected.text}. ${expected.how}`);
      await expect(scoreLine(page)).toHaveText(`Score ${right} / ${judged}`);
      await page.getByRole('button', { name: 'Next →' }).click();
      await expect(answerBox(page)).toBeFocused();
    }

    // Nothing typed: neither Check nor Enter counts anything.
    await answerBox(page).fill('   ');
    await answerBox(page).press('Enter');
    await page.getByRole('button', { name: 'Check' }).click();
    await expect(feedback(page)).toBeEmpty();

    // Something that is not a number: a message, no count, and Enter still judges the next try.
    const expected = await expectedAnswer(page);
    await answer(page, 'VIII+2');
    await expect(feedback(page).locator('p')).toHaveText(['Type a number such as +6, −2 or 8/3.']);
    await answer(page, expected.text);
    await expect(scoreLine(page)).toHaveText(`Score ${right + 1} / ${judged + 1}`);
  });

  test('KMnO4 for Mn: the explanation, re-checking and a wrong answer', async ({ page }) => {
    // The first draw then lands on KMnO4, whose only candidate is Mn.
    await page.addInitScript(() => { Math.random = () => 0; });
    await openPage(page, '#practice');
    await expect(question(page)).toHaveJSProperty('innerHTML', 'What is the oxidation number of <b>Mn</b> in KMnO<sub>4</sub>?');
    await answer(page, '+7', 'Check');
    await expect(verdict(page)).toHaveText('Correct: Mn is +7. K (group 1) is +1. O is −2 (usual). '
      + 'Sum of oxidation numbers = charge (0): Mn + (+1) + 4×(−2) = 0 → Mn = +7.');
    await expect(scoreLine(page)).toHaveText('Score 1 / 1');
    // The question is scored once: checking again, or another answer, counts nothing more.
    await page.getByRole('button', { name: 'Check' }).click();
    await page.getByRole('button', { name: 'Check' }).click();
    await expect(scoreLine(page)).toHaveText('Score 1 / 1');
    await answer(page, '7.1', 'Check');
    await expect(verdict(page)).toHaveClass('badt');
    await expect(scoreLine(page)).toHaveText('Score 1 / 1');
  });

  test('a right answer typed after the explanation was shown scores nothing', async ({ page }) => {
    await page.addInitScript(() => { Math.random = () => 0; });
    await openPage(page, '#practice');
    await answer(page, '7+', 'Check');
    await expect(verdict(page)).toHaveClass('okt');
    await page.getByRole('button', { name: 'Next →' }).click();
    await answer(page, '+6', 'Check');
    await expect(verdict(page)).toHaveClass('badt');
    await expect(scoreLine(page)).toHaveText('Score 1 / 2');
    await answer(page, 'VII', 'Check');
    await expect(verdict(page)).toHaveClass('okt');
    await expect(scoreLine(page)).toHaveText('Score 1 / 2');
  });

  test('the question, answer and score stay while other panes are open', async ({ page }) => {
    await openPage(page, '#practice');
    await answer(page, '99');
    const asked = await question(page).innerHTML();
    await page.getByRole('button', { name: 'Calculator', exact: true }).click();
    await page.getByRole('button', { name: 'Practice', exact: true }).click();
    await expect(question(page)).toHaveJSProperty('innerHTML', asked);
    await expect(answerBox(page)).toHaveValue('99');
    await expect(scoreLine(page)).toHaveText('Score 0 / 1');
  });
});
