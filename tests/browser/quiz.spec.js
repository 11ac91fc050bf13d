// Whole quizzes played to the score screen, by mouse and by keyboard.
import { test, expect, openPage } from './page.js';

// Each concept question with its right answer, as the textbook has it; values use U+2212 "−".
const CONCEPT_ANSWERS = Object.fromEntries([
  ['Oxidation is…', 'loss of electrons'],
  ['Reduction is…', 'gain of electrons'],
  ['When an atom is oxidised, its oxidation number…', 'rises'],
  ['When an atom is reduced, its oxidation number…', 'falls'],
  ['The oxidising agent in a reaction is itself…', 'reduced'],
  ['The reducing agent in a reaction is itself…', 'oxidised'],
  ['The oxidation number of any free element (Fe, O₂, S₈) is…', '0'],
  ['The sum of oxidation numbers in a polyatomic ion equals…', 'the charge of the ion'],
  ['The sum of oxidation numbers in a neutral compound is…', 'zero'],
  ['In a monatomic ion such as Fe³⁺, the oxidation number equals…', 'the charge of the ion'],
  ['In a peroxide such as H₂O₂, oxygen is…', '−1'],
  ['In a superoxide such as KO₂, oxygen is…', '−½'],
  ['In an ozonide such as KO₃, oxygen is…', '−⅓'],
  ['In metal hydrides such as NaH, hydrogen is…', '−1'],
  ['In NaBH₄, hydrogen is…', '−1'],
  ['Hydrogen bonded to a nonmetal, as in HCl or NH₃, is…', '+1'],
  ['Fluorine in compounds is always…', '−1'],
  ['In OF₂, oxygen is…', '+2'],
  ['In O₂F₂, oxygen is…', '+1'],
  ['Group 1 metals such as Na and K in their compounds are…', '+1'],
  ['Group 2 metals such as Mg and Ca in their compounds are…', '+2'],
  ['Aluminium in its compounds is…', '+3'],
  ['Chlorine in NaCl is…', '−1'],
  ['Chlorine in ClO₃⁻ is…', '+5'],
  ['In ICl, iodine is…', '+1'],
  ['When two rules for oxidation numbers conflict, the one that wins is…', 'the earlier one'],
  ['A fractional oxidation number such as +8/3 for Fe in Fe₃O₄ means…', 'an average over unlike atoms'],
  ['The highest oxidation number of sulfur is…', '+6'],
  ['The lowest oxidation number of nitrogen is…', '−3'],
  ['The highest oxidation number of chlorine is…', '+7'],
  ['In CrO₅, chromium is…', '+6'],
  ['In NH₄NO₃, the two nitrogen atoms are…', '−3 and +5'],
  ['In CH₄, carbon is…', '−4'],
  ['In CH₃OH, carbon is…', '−2'],
  ['In methanal, HCHO, carbon is…', '0'],
  ['Iron(III) chloride holds iron in the oxidation state…', '+3'],
  ['A reaction is a redox reaction when…', 'some element changes its oxidation number'],
  ['Which of these is not a redox reaction?', 'NaOH + HCl → NaCl + H₂O'],
  ['Under the older definitions, oxidation was…', 'gain of oxygen or loss of hydrogen'],
  ['In 2Na + Cl₂ → 2NaCl, sodium is…', 'oxidised'],
  ['In Zn + Cu²⁺ → Zn²⁺ + Cu, the oxidising agent is…', 'Cu²⁺'],
  ['H₂O₂ and SO₂ can act as oxidising or as reducing agents because…', 'the element is in an intermediate state'],
  ['In a balanced redox equation, the electrons lost in oxidation…', 'equal those gained in reduction'],
  ['In a reduction half-equation, the electrons are written on…', 'the left side'],
  ['Which of these is a typical strong oxidising agent?', 'MnO₄⁻'],
  ['Which of these is a typical strong reducing agent?', 'Zn'],
]);

const body = (page) => page.locator('#quizBody');
const status = (page) => body(page).locator('p.muted');
const options = (page) => body(page).locator('.qopts button.qo');
const nextButton = (page) => body(page).locator('.qfb button');

// Reads the question on screen and works out its kind and right option independently of the
// quiz: values and agents by the engine, concepts from the fixed answers above.
function currentQuestion(page) {
  return page.evaluate((concepts) => {
    const markup = document.querySelector('#quizBody h3.qq').innerHTML;
    const asText = (html) => Object.assign(document.createElement('span'), { innerHTML: html }).textContent;
    const value = /^Oxidation number of <b>(\w+)<\/b> in (.+)\?$/.exec(markup);
    if (value) {
      const formula = window.ON._t.PR.find((f) => BAL.fHTML(BAL.parseSpecies(f)) === value[2]);
      return { kind: 'value', right: BAL.fmtON(BAL.oxNums(BAL.parseSpecies(formula)).on[value[1]]) };
    }
    const agent = /^In (.+), which is the <b>(oxidising|reducing) agent<\/b>\?$/.exec(markup);
    if (agent) {
      const coefficients = (side) => side.trim().split(' + ').map((term) => Number(/^\d*/.exec(term)[0] || 1));
      for (const text of window.ON._t.RX) {
        const { L, R } = BAL.parseEquation(text);
        const [cl, cr] = text.split('->').map(coefficients);
        if (BAL.eqHTML(L, R, cl, cr) !== agent[1]) continue;
        const redox = BAL.redox(L, R, cl, cr);
        const index = redox[agent[2] === 'oxidising' ? 'oxidisingAgents' : 'reducingAgents'][0];
        return { kind: 'agent', right: asText(BAL.fHTML(L[index])) };
      }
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
    expect(texts.length).toBe(4);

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
    await expect(body(page).locator('ul.missed li').first()).toHaveText(/^.+[?…] Right answer: \S+/);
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
