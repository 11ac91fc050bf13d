// The calculator pane: every edit of the input re-parses, re-solves and redraws the result.
import { $, $$, B, F } from './frame.js';
import { el } from './element.js';
import { hintFor } from './hints.js';
import { balanceOffer } from './balance-offer.js';
import { valuesOf } from './result-values.js';
import { eachAtomBlocks } from './each-atom.js';

const FIRST_FORMULA = 'K2Cr2O7';
const CHECK_TOLERANCE = 1e-6;
const MISMATCH_WARNING = 'These numbers do not add up to the charge, so at least one value above is not right for this formula.';

// An element found in two environments shows both values; the average stays in the check line.
const boxValue = (result, symbol) => valuesOf(result, symbol).map(F).join(' / ');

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

function resultBlocks(text) {
  const species = B.parseSpecies(text);
  if (species.e) throw new Error('Enter a formula or ion.');
  const result = B.oxNums(species);
  const boxes = Object.keys(result.on).map((symbol) =>
    el('div', { class: 'onb' },
      el('div', { class: 'el' }, symbol),
      el('div', { class: 'v' }, boxValue(result, symbol))));
  return [
    el('div', { class: 'res', html: B.fHTML(species) }),
    ...hintBlock(text, { species, result }),
    el('div', { class: 'onrow' }, ...boxes),
    ...eachAtomBlocks(species),
    el('ol', { class: 'steps' }, ...result.how.map((step) => el('li', {}, step))),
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
  try {
    out.replaceChildren(...resultBlocks(text));
  } catch (err) {
    // The message may echo what was typed, so it goes in as text and is never parsed as markup.
    const message = el('p', { class: 'err' });
    message.textContent = err.message;
    out.replaceChildren(message, ...balanceOffer(text), ...hintBlock(text));
  }
}

export function initCalc() {
  const input = $('#cIn');
  input.addEventListener('input', showCalc);
  for (const button of $$('.ex button')) {
    button.addEventListener('click', () => {
      input.value = button.dataset.f;
      showCalc();
    });
  }
  input.value = FIRST_FORMULA;
  showCalc();
}
