// The calculator pane: every edit of the input re-parses, re-solves and redraws the result.
import { $, $$, B, F } from './frame.js';
import { el } from './element.js';
import { hintFor, inRange } from './hints.js';
import { balanceOffer } from './balance-offer.js';
import { valuesOf } from './result-values.js';
import { inputRefusal } from './input-bounds.js';
import { errorLine } from './echo-text.js';
import { numberLines } from './number-lines.js';
import { readFormula } from './reader.js';
import { readAsLine } from './read-as.js';
import { eachAtomBlocks } from './each-atom.js';
import { askedSteps } from './asked-steps.js';

const FIRST_FORMULA = 'K2Cr2O7';
const CHECK_TOLERANCE = 1e-6;
const MISMATCH_WARNING = 'These numbers do not add up to the charge, so at least one value above is not right for this formula.';

// "Use as typed" reads the text as the parser does, until the next edit.
let asTyped = false;

// An element found in two environments shows both values; the average stays in the check line.
// A value outside the element's range is no answer to show large: the hint names it.
const boxValue = (result, symbol) => valuesOf(result, symbol).map((v) => (inRange(symbol, v) ? F(v) : '?')).join(' / ');

// The element a question asked about ("Cr in K2Cr2O7"): its card and the steps that settle it
// are marked, for the eye and for a screen reader.
const ASKED_CARD = { class: 'onb asked', 'aria-current': 'true' };
const ASKED_STEP = { class: 'asked', 'aria-current': 'true' };
// A marked step is also set in bold, so it stands out without a style of its own.
const stepItem = (step, marked) => (marked ? el('li', ASKED_STEP, el('strong', {}, step)) : el('li', {}, step));

// The charge is printed as a plain number (ASCII minus), unlike the values beside it.
function chargeText(charge) {
  return charge > 0 ? `+${charge}` : String(charge);
}

// The check line, and below it a warning when the sum and the charge differ.
function checkBlocks(species, result) {
  const terms = [];
  let sum = 0;
  for (const [symbol, value] of Object.entries(result.on)) {
    const count = species.counts[symbol];
    sum += (value ?? 0) * count;
    if (value == null) continue;
    terms.push(`${count > 1 ? `${count} × ` : ''}(${F(value)})`);
  }
  const holds = Math.abs(sum - species.charge) < CHECK_TOLERANCE;
  const line = `Check: ${terms.join(' + ')} = ${F(sum)} ${holds ? '=' : '≠'} charge ${chargeText(species.charge)}`;
  const blocks = [el('p', { class: 'muted small' }, line)];
  if (!holds) blocks.push(el('p', { class: 'warn' }, MISMATCH_WARNING));
  return blocks;
}

// Each suggestion fills the input and shows its result; the pressed button goes away with the
// old output, so the focus returns to the input.
function hintBlock(text, reading) {
  const hint = hintFor(text, reading);
  if (!hint) return [];
  const buttons = hint.suggestions.map((suggestion) => {
    const button = el('button', { class: 'sug', type: 'button' }, suggestion);
    button.addEventListener('click', () => {
      const input = $('#cIn');
      input.value = suggestion;
      showCalc();
      input.focus();
    });
    return button;
  });
  const lead = buttons.length ? [' Try ', ...buttons.flatMap((b, i) => (i ? [' or ', b] : [b])), '.'] : [];
  return [el('p', { class: 'hint' }, hint.why, ...lead)];
}

// A question about an element the formula does not hold ("Cr in CH3COOH") is answered with the
// formula's values, and says that the one asked for is not among them.
function absentAsked(species, asked) {
  if (!asked || asked in species.counts) return [];
  return [el('p', { class: 'badt' }, `There is no ${asked} in this formula; its other elements are shown.`)];
}

function resultBlocks(text, asked) {
  const species = B.parseSpecies(text);
  if (species.e) throw new Error('Enter a formula or ion.');
  const result = B.oxNums(species);
  const atoms = B.atomOx(species);
  const marked = askedSteps(result, asked);
  const boxes = Object.keys(result.on).map((symbol) =>
    el('div', symbol === asked ? ASKED_CARD : { class: 'onb' },
      el('div', { class: 'el' }, symbol),
      el('div', { class: 'v' }, boxValue(result, symbol))));
  return [
    el('div', { class: 'res', html: B.fHTML(species) }),
    ...hintBlock(text, { species, result }),
    ...absentAsked(species, asked),
    el('div', { class: 'onrow' }, ...boxes),
    ...eachAtomBlocks(atoms),
    numberLines(result, atoms),
    el('ol', { class: 'steps' }, ...result.how.map((step, index) => stepItem(step, marked.includes(index)))),
    ...checkBlocks(species, result),
  ];
}

export function showCalc() {
  const out = $('#cOut');
  const text = $('#cIn').value.trim();
  if (!text) {
    out.replaceChildren();
    return;
  }
  const refusal = inputRefusal(text, 'formula');
  if (refusal) {
    out.replaceChildren(errorLine(refusal));
    return;
  }
  const reading = asTyped ? { text, changed: false, asked: null, error: null } : readFormula(text);
  try {
    if (reading.error) throw new Error(reading.error);
    const readAs = reading.changed ? [readAsLine(B.fHTML(B.parseSpecies(reading.text)), useAsTyped)] : [];
    out.replaceChildren(...readAs, ...resultBlocks(reading.text, reading.asked));
  } catch (err) {
    out.replaceChildren(errorLine(err.message), ...balanceOffer(text), ...hintBlock(text));
  }
}

// The button goes away with the output it stood in, so the keyboard carries on from the input.
function useAsTyped() {
  asTyped = true;
  showCalc();
  $('#cIn').focus();
}

// A new text is read as meant again.
function showEdited() {
  asTyped = false;
  showCalc();
}

export function initCalc() {
  const input = $('#cIn');
  input.addEventListener('input', showEdited);
  for (const button of $$('.ex button')) {
    button.addEventListener('click', () => {
      input.value = button.dataset.f;
      showEdited();
    });
  }
  input.value = FIRST_FORMULA;
  showCalc();
}
