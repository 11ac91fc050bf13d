// Whole quizzes played to the score screen, by mouse and by keyboard.
import { test, expect, openPage } from './page.js';

// Each concept question with its right answer; values use U+2212 "−".
const CONCEPT_ANSWERS = {
  'Oxidation is…': 'loss of electrons (oxidation number increases)',
  'Reduction is…': 'gain of electrons (oxidation number decreases)',
  'The oxidation number of any free element (Fe, O₂, S₈) is…': '0',
  'The sum of oxidation numbers in a polyatomic ion equals…': 'the charge of the ion',
  'In a peroxide such as H₂O₂, oxygen is…': '−1',
  'In metal hydrides such as NaH, hydrogen is…': '−1',
  'Fluorine in compounds is always…': '−1',
  'In OF₂, oxygen is…': '+2',
};

const body = (page) => page.locator('#quizBody');
const status = (page) => body(page).locator('p.muted');
const options = (page) => body(page).locator('.qopts button.qo');
const nextButton = (page) => body(page).locator('.qfb button');

// Reads the question on screen and works out its kind and right option independently of the quiz.
function currentQuestion(page) {
  return page.evaluate((concepts) => {
    const markup = document.querySelector('#quizBody h3.qq').innerHTML;
    const value = /^Oxidation number of <b>(\w+)<\/b> in (.+)\?$/.exec(markup);
    if (value) {
      const formula = window.ON._t.PR.find((f) => BAL.fHTML(BAL.parseSpecies(f)) === value[2]);
      return { kind: 'value', symbol: value[1], right: BAL.fmtON(BAL.oxNums(BAL.parseSpecies(formula)).on[value[1]]) };
    }
    const agent = /^In (.+), which is the <b>(oxidising|reducing) agent<\/b>\?$/.exec(markup);
    if (agent) {
      // The equation is shown balanced, with the coefficients written in the table's text.
      const coefficients = (side) => side.trim().split(' + ').map((term) => Number(/^\d*/.exec(term)[0] || 1));
      const row = window.ON._t.RX.find(([equation]) => {
        const { L, R } = BAL.parseEquation(equation);
        const [left, right] = equation.split('->').map(coefficients);
        return BAL.eqHTML(L, R, left, right) === agent[1];
      });
      return { kind: 'agent', right: agent[2] === 'oxidising' ? row[2] : row[1], offered: [row[1], row[2]] };
    }
    return { kind: 'concept', right: concepts[markup] };
  }, CONCEPT_ANSWERS);
}

// Plays the whole quiz, answering right where chooseRight(k) says so; returns the kinds met
// and the right answers of the questions answered wrongly.
async function playQuiz(page, chooseRight) {
  const kinds = { value: 0, agent: 0, concept: 0 };
  const missed = [];
  let score = 0;
  for (let k = 1; k <= 10; k++) {
    await expect(status(page)).toHaveText(`Question ${k} of 10 · Score ${score}`);
    const shown = await currentQuestion(page);
    kinds[shown.kind] += 1;
    const texts = await options(page).allTextContents();
    expect(texts).toContain(shown.right);
    expect(new Set(texts).size).toBe(texts.length);
    expect(texts.length).toBe(shown.kind === 'agent' ? 2 : 4);
    if (shown.kind === 'agent') expect([...texts].sort()).toEqual([...shown.offered].sort());

    const right = chooseRight(k);
    const clicked = options(page).nth(texts.findIndex((text) => (text === shown.right) === right));
    await clicked.click();
    if (right) score += 1;
    else missed.push(shown.right);

    for (const option of await options(page).all()) await expect(option).toBeDisabled();
    await expect(options(page).and(page.locator('.ok'))).toHaveText([shown.right]);
    await expect(options(page).and(page.locator('.bad'))).toHaveCount(right ? 0 : 1);
    if (!right) await expect(clicked).toHaveClass('qo bad');
    const said = body(page).locator('.qfb p');
    await expect(said).toHaveClass(right ? 'okt' : 'badt');
    await expect(said).toHaveText(new RegExp(`^${right ? 'Correct\\.' : 'Not quite\\.'} \\S`));
    await expect(nextButton(page)).toHaveText(k < 10 ? 'Next question →' : 'See score');
    await expect(nextButton(page)).toBeFocused();
    await nextButton(page).click();
  }
  await expect(body(page).locator('h3')).toHaveText(`Score: ${score} / 10`);
  await expect(body(page).locator('ul.missed > li > b')).toHaveText(missed);
  return kinds;
}

test.describe('quiz', () => {
  test('opening the pane builds a quiz; one played right to the end scores 10 / 10', async ({ page }) => {
    await openPage(page);
    await expect(body(page)).toBeEmpty();
    await page.getByRole('button', { name: 'Quiz', exact: true }).click();
    const kinds = await playQuiz(page, () => true);
    expect(kinds).toEqual({ value: 6, agent: 2, concept: 2 });
  });

  test('wrong answers mark the choice red and score nothing; New quiz starts over', async ({ page }) => {
    await openPage(page, '#quiz');
    expect(await playQuiz(page, () => false)).toEqual({ value: 6, agent: 2, concept: 2 });
    await expect(body(page).locator('h3')).toHaveText('Score: 0 / 10');
    await expect(body(page).getByText('Answered wrongly:')).toBeVisible();
    await expect(body(page).locator('ul.missed li')).toHaveCount(10);
    await expect(body(page).locator('ul.missed li').first()).toHaveText(/^(Oxidation number of|In|.+…).* Right answer: \S+/);
    const again = page.locator('#qAgain');
    await expect(again).toHaveText('New quiz');
    await expect(again).toHaveClass('btn pri');
    await again.click();
    await expect(options(page).first()).toBeFocused();
    await playQuiz(page, (k) => k % 3 === 0);
    await page.locator('#quizNew').click();
    await expect(status(page)).toHaveText('Question 1 of 10 · Score 0');
  });

  test('a quiz can be played from the keyboard alone', async ({ page }) => {
    await openPage(page, '#quiz');
    await page.locator('#quizNew').focus();
    await page.keyboard.press('Tab');
    for (let k = 1; k <= 10; k++) {
      await expect(options(page).first()).toBeFocused();
      await page.keyboard.press('Enter');
      await expect(nextButton(page)).toBeFocused();
      await page.keyboard.press('Enter');
    }
    await expect(page.locator('#qAgain')).toBeFocused();
    await page.keyboard.press('Enter');
    await expect(status(page)).toHaveText('Question 1 of 10 · Score 0');
    await expect(options(page).first()).toBeFocused();
  });

  test('the running quiz is kept while other panes are open', async ({ page }) => {
    await openPage(page, '#quiz');
    await options(page).first().click();
    await nextButton(page).click();
    await options(page).first().click();
    const before = await body(page).innerHTML();
    await page.getByRole('button', { name: 'Practice', exact: true }).click();
    await page.getByRole('button', { name: 'Quiz', exact: true }).click();
    await expect(body(page)).toHaveJSProperty('innerHTML', before);
    await expect(nextButton(page)).toBeVisible();
    await expect(status(page)).toHaveText(/^Question 2 of 10 · Score [0-2]$/);
  });
});
