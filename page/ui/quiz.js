// The ten-question quiz: oxidation-number, agent and concept questions, answered once each.
import { $, B, F } from './frame.js';
import { el } from './element.js';
import { PR } from './practice-list.js';
import { askable, rnd } from './practice.js';

const QUIZ_LENGTH = 10;
const Q1_TRIES = 40;
// Draws per place in a quiz before a repeated question is let through; with the tables below a
// fresh one is always found long before.
const FRESH_TRIES = 50;
const Q1_NEVER_ASKED = new Set(['H', 'O', 'K', 'Na', 'F']);

// Wrong options for oxidation-number questions; every answer the practice list can give is here
// too, so the right one is simply left out before drawing.
const DISTRACTORS = [
  '\u22124', '\u22123', '\u22122', '\u22121', '0', '+1', '+2', '+3', '+4', '+5', '+6', '+7', '+8/3', '+5/2',
];

// Equation, reducing agent, oxidising agent.
export const RX = [
  ['Zn + Cu^2+ -> Zn^2+ + Cu', 'Zn', 'Cu²⁺'],
  ['2Fe^3+ + 2I^- -> 2Fe^2+ + I2', 'I⁻', 'Fe³⁺'],
  ['Cl2 + 2Br^- -> 2Cl^- + Br2', 'Br⁻', 'Cl₂'],
  ['CuO + H2 -> Cu + H2O', 'H₂', 'CuO'],
  ['Fe2O3 + 3CO -> 2Fe + 3CO2', 'CO', 'Fe₂O₃'],
  ['2Mg + O2 -> 2MgO', 'Mg', 'O₂'],
  ['MnO2 + 4HCl -> MnCl2 + Cl2 + 2H2O', 'HCl', 'MnO₂'],
  ['H2S + Cl2 -> S + 2HCl', 'H₂S', 'Cl₂'],
  ['2Na + Cl2 -> 2NaCl', 'Na', 'Cl₂'],
  ['SO2 + 2H2S -> 3S + 2H2O', 'H₂S', 'SO₂'],
];

// Each concept with the one sentence that says why its answer is right.
export const CONCEPTS = [
  { q: 'Oxidation is…', a: 'loss of electrons (oxidation number increases)',
    wrong: ['gain of electrons', 'loss of protons', 'gain of oxygen only'],
    why: 'An atom that gives electrons away is left more positive, so its oxidation number rises; gaining oxygen is only one way this happens.' },
  { q: 'Reduction is…', a: 'gain of electrons (oxidation number decreases)',
    wrong: ['loss of electrons', 'gain of protons', 'loss of hydrogen only'],
    why: 'Each electron an atom gains makes it more negative, so its oxidation number falls; losing hydrogen is only one way this happens.' },
  { q: 'The oxidation number of any free element (Fe, O₂, S₈) is…', a: '0',
    wrong: ['+1', 'equal to its group number', 'its usual ionic charge'],
    why: 'In a free element each atom is bonded only to atoms of its own kind, so no electrons are shifted and each atom is 0.' },
  { q: 'The sum of oxidation numbers in a polyatomic ion equals…', a: 'the charge of the ion',
    wrong: ['zero', 'the number of atoms', 'the charge of the central atom'],
    why: 'Oxidation numbers share out the charge among the atoms, so together they add up to the charge of the whole ion (to zero only in a neutral compound).' },
  { q: 'In a peroxide such as H₂O₂, oxygen is…', a: '\u22121', wrong: ['\u22122', '0', '\u2212½'],
    why: 'The two O atoms of the O–O bond share it equally, so each takes an electron from one other partner only and is −1.' },
  { q: 'In metal hydrides such as NaH, hydrogen is…', a: '\u22121', wrong: ['+1', '0', '\u22122'],
    why: 'Hydrogen is more electronegative than the metal, so it takes the metal\'s electron and is −1.' },
  { q: 'Fluorine in compounds is always…', a: '\u22121', wrong: ['+1', '\u22121 or +1', '0'],
    why: 'Fluorine is the most electronegative element, so it takes the electron in every bond it forms and is −1 in all its compounds.' },
  { q: 'In OF₂, oxygen is…', a: '+2', wrong: ['\u22122', '\u22121', '0'],
    why: 'Fluorine outranks oxygen, so each F is −1 and O must be +2 for OF₂ to add up to zero.' },
];

let QZ = [];
let qi = 0;
let sc = 0;
// The questions of the running quiz answered wrongly, for the score screen.
let missed = [];

export function shuf(list) {
  const copy = list.slice();
  for (let k = copy.length - 1; k > 0; k--) {
    const j = Math.floor(Math.random() * (k + 1));
    [copy[k], copy[j]] = [copy[j], copy[k]];
  }
  return copy;
}

// Beside an average such as +8/3 the whole numbers next to it (+2 and +3 in Fe3O4) are the real
// values of single atoms, so they cannot stand as wrong options.
function misleading(option, value) {
  return !Number.isInteger(value) && (option === F(Math.floor(value)) || option === F(Math.ceil(value)));
}

const coefficient = (term) => Number(/^\d*/.exec(term)[0] || 1);

/** A row's equation as the parser reads it, with the coefficients of the row's text. */
export function rxEquation(equation) {
  const { L, R } = B.parseEquation(equation);
  const [left, right] = equation.split('->').map((side) => side.trim().split(' + ').map(coefficient));
  return { L, R, cl: left, cr: right };
}

export function q1() {
  for (let tryNo = 0; tryNo < Q1_TRIES; tryNo++) {
    const s = B.parseSpecies(rnd(PR));
    const r = B.oxNums(s);
    const found = Object.keys(r.on).filter((symbol) => askable(r, symbol, Q1_NEVER_ASKED));
    if (!found.length) continue;
    const symbol = rnd(found);
    const value = r.on[symbol];
    const a = F(value);
    const wrong = shuf(DISTRACTORS.filter((option) => option !== a && !misleading(option, value))).slice(0, 3);
    return {
      q: `Oxidation number of <b>${symbol}</b> in ${B.fHTML(s)}?`,
      o: shuf([a, ...wrong]),
      a,
      why: r.how.join(' '),
    };
  }
  // Forty draws without a candidate are all but impossible; a quiz still needs a question.
  return q3();
}

export function q2() {
  const [equation, reducer, oxidiser] = rnd(RX);
  const { L, R, cl, cr } = rxEquation(equation);
  const asksOxidiser = Math.random() < 0.5;
  return {
    q: `In ${B.eqHTML(L, R, cl, cr)}, which is the <b>${asksOxidiser ? 'oxidising agent' : 'reducing agent'}</b>?`,
    o: shuf([reducer, oxidiser]),
    a: asksOxidiser ? oxidiser : reducer,
    why: `${reducer} is oxidised (its oxidation number rises), so it is the reducing agent; `
      + `${oxidiser} is reduced (its oxidation number falls), so it is the oxidising agent.`,
  };
}

export function q3() {
  const { q, a, wrong, why } = rnd(CONCEPTS);
  return { q, o: shuf([a, ...wrong]), a, why };
}

export const QG = [q1, q1, q2, q3];

// A question is the same as another when it reads the same: same species and element, same
// equation and agent, or same concept.
function freshQuestion(generator, asked) {
  let question = generator();
  for (let tryNo = 1; asked.has(question.q) && tryNo < FRESH_TRIES; tryNo++) question = generator();
  asked.add(question.q);
  return question;
}

// Question k comes from generator k mod 4: six, two and two of the three kinds, then shuffled.
export function makeQuiz() {
  const asked = new Set();
  return shuf(Array.from({ length: QUIZ_LENGTH }, (_, k) => freshQuestion(QG[k % QG.length], asked)));
}

function scoreScreen() {
  const again = el('button', { class: 'btn pri', id: 'qAgain' }, 'New quiz');
  again.addEventListener('click', () => {
    newQuiz();
    firstOption()?.focus();
  });
  return [el('h3', {}, `Score: ${sc} / ${QZ.length}`), ...missedList(), again];
}

// The engine's markup for the question; the right answer as text.
function missedList() {
  if (!missed.length) return [];
  const items = missed.map((question) =>
    el('li', {}, el('span', { html: question.q }), ' Right answer: ', el('b', {}, question.a)));
  return [el('p', { class: 'muted' }, 'Answered wrongly:'), el('ul', { class: 'missed' }, ...items)];
}

function firstOption() {
  return $('#quizBody .qo');
}

function answer(question, clicked, options, feedback) {
  const right = clicked.textContent === question.a;
  if (right) sc += 1;
  else missed.push(question);
  for (const option of options) {
    option.disabled = true;
    if (option.textContent === question.a) option.classList.add('ok');
  }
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
    el('p', { class: right ? 'okt' : 'badt' }, el('b', {}, right ? 'Correct.' : 'Not quite.'), ` ${question.why}`),
    next);
  // The clicked option is now disabled and would drop the focus to the page.
  next.focus();
}

function questionScreen(question) {
  const options = question.o.map((text) => el('button', { class: 'qo' }, text));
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
