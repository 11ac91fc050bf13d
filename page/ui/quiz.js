// The ten-question quiz: oxidation-number, agent and concept questions, answered once each.
// Every answer key comes from the engine or from the concept table; every wrong option is a
// mistake students make, in the same form as the right one.
import { $, B, F } from './frame.js';
import { el } from './element.js';
import { PR } from './practice-list.js';
import { equationsAt, equationRecord } from './equation-list.js';
import { agentQuestion, askable, valueFacts, AGENTS_OF, OTHER_AGENT } from './practice-questions.js';
import { valueDistractors } from './mistakes.js';
import { CONCEPTS } from './quiz-concepts.js';
import { rnd, shuf } from './random.js';

export { shuf };

const QUIZ_LENGTH = 10;
const Q1_TRIES = 40;
// Half of each list stays at the bottom of a new order: far more than two quizzes in a row draw
// from it, even counting the formulas skipped for offering no question.
const KEPT_APART_SHARE = 0.5;
const Q1_NEVER_ASKED = new Set(['H', 'O', 'K', 'Na', 'F']);
const WRONG_OPTIONS = 3;

let QZ = [];
let qi = 0;
let sc = 0;
// The questions of the running quiz answered wrongly, for the score screen.
let missed = [];

// Deals a list's rows in a shuffled order and shuffles again only once all have been dealt; the
// rows dealt last go to the bottom of the new order, so two quizzes in a row never share a
// formula, equation or concept.
function deck(rows) {
  let left = [];
  const recent = [];
  const keptApart = Math.floor(rows.length * KEPT_APART_SHARE);
  return () => {
    if (!left.length) left = [...shuf(recent), ...shuf(rows.filter((row) => !recent.includes(row)))];
    const row = left.pop();
    recent.push(row);
    if (recent.length > keptApart) recent.shift();
    return row;
  };
}

const nextFormula = deck(PR);
const nextEquation = deck(equationsAt(0));
const nextConcept = deck(CONCEPTS);

export function q1() {
  for (let tryNo = 0; tryNo < Q1_TRIES; tryNo++) {
    const s = B.parseSpecies(nextFormula());
    const r = B.oxNums(s);
    const found = Object.keys(r.on).filter((symbol) => askable(r, symbol, Q1_NEVER_ASKED));
    if (!found.length) continue;
    const symbol = rnd(found);
    const facts = valueFacts(s, r, symbol);
    const a = F(facts.value);
    return {
      q: `Oxidation number of <b>${symbol}</b> in ${B.fHTML(s)}?`,
      o: shuf([a, ...valueDistractors(facts, shuf, WRONG_OPTIONS).map(F)]),
      a,
      why: r.how.join(' '),
    };
  }
  // Forty draws without a candidate are all but impossible; a quiz still needs a question.
  return q3();
}

// The wrong agents students pick, most tempting first: the other agent, what the right agent
// turns into, what the other one turns into, then the rest of the equation.
function agentOptions(eq, redox, agent) {
  const index = redox[AGENTS_OF[agent]][0];
  const otherIndex = redox[AGENTS_OF[OTHER_AGENT[agent]]][0];
  const productOf = (from) => eq.R[redox.changes.find((change) => change.from === from).to];
  const tempting = [eq.L[otherIndex], productOf(index), productOf(otherIndex), ...eq.L, ...eq.R];
  const right = B.fHTML(eq.L[index]);
  const wrong = [...new Set(tempting.map((sp) => B.fHTML(sp)))].filter((markup) => markup !== right);
  return { right, wrong: wrong.slice(0, WRONG_OPTIONS) };
}

export function q2() {
  const eq = equationRecord(nextEquation());
  const redox = B.redox(eq.L, eq.R, eq.cl, eq.cr);
  const agent = Math.random() < 0.5 ? 'oxidising' : 'reducing';
  const { right, wrong } = agentOptions(eq, redox, agent);
  return {
    q: `In ${B.eqHTML(eq.L, eq.R, eq.cl, eq.cr)}, which is the <b>${agent} agent</b>?`,
    o: shuf([right, ...wrong]),
    a: right,
    why: agentQuestion(eq, redox, agent).working,
  };
}

export function q3() {
  const { q, a, wrong, why } = nextConcept();
  return { q, o: shuf([a, ...wrong]), a, why };
}

export const QG = [q1, q1, q2, q3];

// Question k comes from generator k mod 4: six, two and two of the three kinds, then shuffled.
export function makeQuiz() {
  return shuf(Array.from({ length: QUIZ_LENGTH }, (_, k) => QG[k % QG.length]()));
}

function scoreScreen() {
  const again = el('button', { class: 'btn pri', id: 'qAgain' }, 'New quiz');
  again.addEventListener('click', () => {
    newQuiz();
    firstOption()?.focus();
  });
  return [el('h3', {}, `Score: ${sc} / ${QZ.length}`), ...missedList(), again];
}

// Question and right answer are markup from fixed tables and the engine.
function missedList() {
  if (!missed.length) return [];
  const items = missed.map((question) =>
    el('li', {}, el('span', { html: question.q }), ' Right answer: ', el('b', { html: question.a })));
  return [el('p', { class: 'muted' }, 'Answered wrongly:'), el('ul', { class: 'missed' }, ...items)];
}

function firstOption() {
  return $('#quizBody .qo');
}

function answer(question, clicked, options, feedback) {
  const right = question.o[options.indexOf(clicked)] === question.a;
  if (right) sc += 1;
  else missed.push(question);
  options.forEach((option, k) => {
    option.disabled = true;
    if (question.o[k] === question.a) option.classList.add('ok');
  });
  if (!right) clicked.classList.add('bad');
  const last = qi + 1 >= QZ.length;
  const next = el('button', { class: 'btn pri' }, last ? 'See score' : 'Next question →');
  next.addEventListener('click', () => {
    qi += 1;
    showQ();
    // The pressed button is gone; keep a keyboard user inside the quiz.
    (last ? $('#qAgain') : firstOption()).focus();
  });
  feedback.replaceChildren(
    el('p', { class: right ? 'okt' : 'badt' }, el('b', {}, right ? 'Correct.' : 'Not quite.'), ' ', el('span', { html: question.why })),
    next);
  // The clicked option is now disabled and would drop the focus to the page.
  next.focus();
}

function questionScreen(question) {
  // Options, question and explanation are markup from fixed tables and the engine.
  const options = question.o.map((markup) => el('button', { class: 'qo', html: markup }));
  const feedback = el('div', { class: 'qfb' });
  for (const option of options) option.addEventListener('click', () => answer(question, option, options, feedback));
  return [
    el('p', { class: 'muted' }, `Question ${qi + 1} of ${QZ.length} · Score ${sc}`),
    el('h3', { class: 'qq', html: question.q }),
    el('div', { class: 'qopts' }, ...options),
    feedback,
  ];
}

export function showQ() {
  $('#quizBody').replaceChildren(...(qi >= QZ.length ? scoreScreen() : questionScreen(QZ[qi])));
}

export function newQuiz() {
  QZ = makeQuiz();
  qi = 0;
  sc = 0;
  missed = [];
  showQ();
}

export function ensureQuiz() {
  if (!QZ.length) newQuiz();
}

export function initQuiz() {
  $('#quizNew').addEventListener('click', newQuiz);
}
