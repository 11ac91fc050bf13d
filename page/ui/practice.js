// The practice pane: one random question at a time, judged against the solver, with a running
// score that lasts as long as the page.
import { $, B, F } from './frame.js';
import { el } from './element.js';
import { PR } from './practice-list.js';
import { valuesOf } from './result-values.js';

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
const MIXED_NUMBER = /^([+-]?)(\d+)\s+(\d+)\s*\/\s*(\d+)([+-]?)$/;
// A sign written after the number, as charges are written: 7+, 2-, 8/3-.
const SIGN_AFTER = /^([^+-].*)([+-])$/;
// Stock notation, as in iron(III): I to IX, with a sign before or after.
const ROMAN = /^\(?([+-]?)(I|II|III|IV|V|VI|VII|VIII|IX)([+-]?)\)?$/i;
const ROMAN_VALUES = ['I', 'II', 'III', 'IV', 'V', 'VI', 'VII', 'VIII', 'IX'];
// A decimal is right when it is the value rounded to this many places or more (2.67 for 8/3).
const MIN_ROUNDED_PLACES = 2;
const UNREADABLE = 'Type a number such as +6, −2 or 8/3.';

let cur = null;
let ce = null;
let ps = 0;
let pn = 0;
// Set once the current question has been judged: it is scored by that first answer alone.
let answered = false;

export function rnd(list) {
  return list[Math.floor(Math.random() * list.length)];
}

// An element with a single known value that is not on the excluded list: practice and quiz
// ask only about these (practice adds its own exceptions below).
export function askable(result, symbol, excluded) {
  return result.on[symbol] != null && valuesOf(result, symbol).length === 1 && !excluded.has(symbol);
}

// The elements a practice question about this formula may ask for, in the solver's order.
export function candidates(formula, result) {
  return Object.keys(result.on).filter((symbol) =>
    ASKED_ANYWAY[symbol]?.has(formula) || askable(result, symbol, NEVER_ASKED));
}

const signOf = (...signs) => (signs.includes('-') ? -1 : 1);
const oneSign = (before, after) => !(before && after);

function mixedNumber(text) {
  const mixed = MIXED_NUMBER.exec(text);
  if (!mixed || !oneSign(mixed[1], mixed[5])) return null;
  return signOf(mixed[1], mixed[5]) * (Number(mixed[2]) + Number(mixed[3]) / Number(mixed[4]));
}

function romanNumeral(text) {
  const roman = ROMAN.exec(text);
  if (!roman || !oneSign(roman[1], roman[3])) return null;
  return signOf(roman[1], roman[3]) * (ROMAN_VALUES.indexOf(roman[2].toUpperCase()) + 1);
}

export function parseAns(text) {
  // Only the first U+2212 becomes a sign, so a doubled minus stays unreadable.
  const spaced = String(text).trim().replace('\u2212', '-');
  const mixed = mixedNumber(spaced);
  if (mixed !== null) return mixed;
  let compact = spaced.replace(/\s/g, '');
  if (!compact) return null;
  const roman = romanNumeral(compact);
  if (roman !== null) return roman;
  const signAfter = SIGN_AFTER.exec(compact);
  if (signAfter) compact = signAfter[2] + signAfter[1];
  const fraction = FRACTION.exec(compact);
  if (fraction) return (fraction[1] === '-' ? -1 : 1) * Number(fraction[2]) / Number(fraction[3]);
  return DECIMAL.test(compact) ? Number(compact) : NaN;
}

function decimalPlaces(text) {
  const decimal = /\.(\d+)[+-]?$/.exec(String(text).trim());
  return decimal ? decimal[1].length : 0;
}

// NaN never compares below the tolerance, and neither does the infinity of a zero denominator.
// A decimal typed to two places or more is also right when it is the value rounded there.
export function judge(text, correct) {
  const answer = parseAns(text);
  if (correct == null || answer == null) return false;
  if (Math.abs(answer - correct) < TOLERANCE) return true;
  const places = decimalPlaces(text);
  return places >= MIN_ROUNDED_PLACES && Math.abs(Number(correct.toFixed(places)) - answer) < TOLERANCE;
}

/** A question on this formula, { question: { f, s, r }, symbol }, or null when none may be asked. */
export function questionFor(f) {
  const s = B.parseSpecies(f);
  const r = B.oxNums(s);
  const found = candidates(f, r);
  return found.length ? { question: { f, s, r }, symbol: rnd(found) } : null;
}

function drawQuestion() {
  for (let tryNo = 0; tryNo < TRIES; tryNo++) {
    const drawn = questionFor(rnd(PR));
    if (drawn) return drawn;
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
  answered = false;
  $('#pIn').value = '';
  $('#pFb').replaceChildren();
}

export function nextP() {
  showNewQuestion();
  $('#pIn').focus();
}

// Only the first judged answer of a question counts; later checks show the verdict again.
export function checkP() {
  const text = $('#pIn').value;
  const answer = parseAns(text);
  if (answer === null || !cur) return;
  if (Number.isNaN(answer)) {
    $('#pFb').replaceChildren(el('p', { class: 'warn' }, UNREADABLE));
    return;
  }
  const correct = cur.r.on[ce];
  const right = judge(text, correct);
  if (!answered) {
    answered = true;
    pn += 1;
    if (right) ps += 1;
  }
  const verdict = el('p', { class: right ? 'okt' : 'badt' },
    el('b', {}, right ? 'Correct' : 'Not quite'),
    `: ${ce} is ${F(correct)}. ${cur.r.how.join(' ')}`);
  $('#pFb').replaceChildren(verdict, el('p', { class: 'muted small' }, `Score ${ps} / ${pn}`));
}

function onAnswerKey(event) {
  if (event.key !== 'Enter' || event.isComposing) return;
  if (answered) nextP();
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
