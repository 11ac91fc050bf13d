// The practice pane: one random question at a time, judged against the solver, with a running
// score that lasts as long as the page.
import { $, B, F } from './frame.js';
import { el } from './element.js';
import { PR } from './practice-list.js';

const TRIES = 30;
const TOLERANCE = 1e-6;
// Elements whose value is a fixed rule rather than something to work out...
const NEVER_ASKED = new Set(['H', 'O', 'K', 'Na', 'Li', 'F']);
// ...except in the species where that rule is the very point of the question.
const ASKED_ANYWAY = {
  O: new Set(['H2O2', 'Na2O2', 'KO2', 'OF2']),
  H: new Set(['NaH', 'CaH2', 'LiAlH4', 'NaBH4', 'SiH4']),
};
const FRACTION = /^([+-]?)(\d+)\/(\d+)$/;
const DECIMAL = /^[+-]?\d+(\.\d+)?$/;

let cur = null;
let ce = null;
let ps = 0;
let pn = 0;

export function rnd(list) {
  return list[Math.floor(Math.random() * list.length)];
}

// An element with a single known value that is not on the excluded list: practice and quiz
// ask only about these (practice adds its own exceptions below).
export function askable(result, symbol, excluded) {
  const list = (result.sets || {})[symbol];
  return result.on[symbol] != null && !(list && list.length > 1) && !excluded.has(symbol);
}

// The elements a practice question about this formula may ask for, in the solver's order.
export function candidates(formula, result) {
  return Object.keys(result.on).filter((symbol) =>
    ASKED_ANYWAY[symbol]?.has(formula) || askable(result, symbol, NEVER_ASKED));
}

export function parseAns(text) {
  // Only the first U+2212 becomes a sign, so a doubled minus stays unreadable.
  const compact = String(text).trim().replace('\u2212', '-').replace(/\s/g, '');
  if (!compact) return null;
  const fraction = FRACTION.exec(compact);
  if (fraction) return (fraction[1] === '-' ? -1 : 1) * Number(fraction[2]) / Number(fraction[3]);
  return DECIMAL.test(compact) ? Number(compact) : NaN;
}

// NaN never compares below the tolerance, and neither does the infinity of a zero denominator.
export function judge(answer, correct) {
  return correct != null && Math.abs(answer - correct) < TOLERANCE;
}

function drawQuestion() {
  for (let tryNo = 0; tryNo < TRIES; tryNo++) {
    const f = rnd(PR);
    const s = B.parseSpecies(f);
    const r = B.oxNums(s);
    const found = candidates(f, r);
    if (found.length) return { question: { f, s, r }, symbol: rnd(found) };
  }
  return null;
}

function showNewQuestion() {
  const drawn = drawQuestion();
  if (drawn) {
    cur = drawn.question;
    ce = drawn.symbol;
  }
  if (cur) $('#pQ').innerHTML = `What is the oxidation number of <b>${ce}</b> in ${B.fHTML(cur.s)}?`;
  $('#pIn').value = '';
  $('#pFb').replaceChildren();
}

export function nextP() {
  showNewQuestion();
  $('#pIn').focus();
}

export function checkP() {
  const answer = parseAns($('#pIn').value);
  if (answer === null || !cur) return;
  const correct = cur.r.on[ce];
  const right = judge(answer, correct);
  pn += 1;
  if (right) ps += 1;
  const verdict = el('p', { class: right ? 'okt' : 'badt' },
    el('b', {}, right ? 'Correct' : 'Not quite'),
    `: ${ce} is ${F(correct)}. ${cur.r.how.join(' ')}`);
  $('#pFb').replaceChildren(verdict, el('p', { class: 'muted small' }, `Score ${ps} / ${pn}`));
}

function onAnswerKey(event) {
  if (event.key !== 'Enter' || event.isComposing) return;
  if ($('#pFb').hasChildNodes()) nextP();
  else checkP();
}

export function initPractice() {
  $('#pCheck').addEventListener('click', checkP);
  $('#pNext').addEventListener('click', nextP);
  $('#pIn').addEventListener('keydown', onAnswerKey);
  // The first question is drawn as the pane opens; taking the focus then would pull it away
  // from the tab the student just chose.
  showNewQuestion();
}
