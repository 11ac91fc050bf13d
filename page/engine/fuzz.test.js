// Random typing, seeded so a failure can be replayed: the parser either reads the text or fails
// with one of its own messages, and the solver answers every record it makes, in shape.
import test from 'node:test';
import assert from 'node:assert/strict';
import { parseSpecies } from './species.js';
import { parseEquation } from './equation.js';
import { oxNums } from './solver.js';
import { fHTML, fmtON } from './display.js';
import { ELX } from './elements.js';
import { seededRandom } from '../../tests/support/seeded-random.js';

const SEED = 20261216;
const SPECIES_CASES = 30000;
const EQUATION_CASES = 10000;

const SPECIES_MESSAGES = [
  /^Empty formula$/,
  /^Unbalanced brackets$/,
  /^Unknown element "[A-Z][a-z]?"$/,
  /^Unexpected "[^]" in [^]*$/u,
];
const EQUATION_MESSAGES = [
  ...SPECIES_MESSAGES,
  /^Use an arrow \(->\) between reactants and products\.$/,
  /^Both sides need at least one substance\.$/,
  /^The same substances are on both sides — nothing reacts\.$/,
];
const STATES = new Set(['', 's', 'l', 'g', 'aq']);
const PARSED_FORMULA = /^[A-Za-z0-9()[\].]+$/;

// Element symbols weigh in often so that a good share of the strings parse and reach the solver.
const TOKENS = [
  'H', 'O', 'C', 'N', 'S', 'P', 'F', 'Cl', 'Br', 'I', 'Fe', 'Cu', 'Na', 'K', 'Ca', 'Mg', 'Al', 'Mn',
  'Cr', 'Hg', 'Sn', 'Pb', 'B', 'Si', 'Ge', 'Xe', 'Ce', 'V', 'U', 'D', 'Li', 'Zn', 'Ni', 'Co', 'Ar',
  'H', 'O', 'O', 'N', 'C', '(NH4)', 'NH4', '(CO)', 'OCl', '(aq)', '(s)', '(l)', '(G)',
  '1', '2', '3', '4', '5', '6', '7', '8', '0', '12', '2', '3', '4',
  '(', ')', '[', ']', '{', '}', '+', '-', '+', '-', '^', '^', '.', '·', '•', '∙', '*', ' ', ' ',
  '₀', '₂', '₃', '₄', '²', '³', '¹', '⁰', '⁺', '⁻', 'e', 'a', 'q', 'x', 'Qq', '−', '$', '😀', '\t',
];
const ARROWS = ['->', '=', '=>', '<=>', '→', '⟶', '⇌', '⇒', '-->', ''];

const random = seededRandom(SEED);
const pick = (list) => list[Math.floor(random() * list.length)];
const randomText = (maxTokens) => Array.from({ length: 1 + Math.floor(random() * maxTokens) }, () => pick(TOKENS)).join('');
// Mostly well-formed terms, so that many equations get past the species parser.
const SYMBOLS = ['H', 'O', 'C', 'N', 'S', 'Cl', 'Fe', 'Cu', 'Mn', 'Zn', 'I', 'K', 'Na', 'Cr'];
const COUNTS = ['', '', '2', '3', '4', '0'];
const CHARGES = ['', '', '', '^2+', '^3+', '^-', '^2-', '+', '-', '2+', '3-', '⁺', '²⁻'];
const SUFFIXES = ['', '', '', '(aq)', '(s)', ' (g)'];
const randomTerm = () => {
  if (random() < 0.1) return randomText(6);
  const body = Array.from({ length: 1 + Math.floor(random() * 3) }, () => pick(SYMBOLS) + pick(COUNTS)).join('');
  return `${pick(['', '', '2', '3 '])}${random() < 0.05 ? 'e-' : body + pick(CHARGES)}${pick(SUFFIXES)}`;
};
const randomEquation = () => {
  const side = () => Array.from({ length: 1 + Math.floor(random() * 3) }, randomTerm).join(pick([' + ', ' + ', '+', ' +']));
  return `${side()}${pick(['', ' '])}${pick(ARROWS)}${pick(['', ' '])}${side()}`;
};

function attempt(fn) {
  try {
    return { value: fn() };
  } catch (error) {
    return { error };
  }
}

function assertDocumentedError(error, messages, input) {
  assert.ok(error instanceof Error, `non-Error thrown for ${JSON.stringify(input)}`);
  assert.ok(messages.some((m) => m.test(error.message)), `undocumented message "${error.message}" for ${JSON.stringify(input)}`);
}

function assertSpeciesShape(sp, input) {
  const where = JSON.stringify(input);
  if (sp.e) {
    assert.deepEqual(sp, { f: 'e', counts: {}, charge: -1, state: '', e: true }, where);
    return;
  }
  assert.deepEqual(Object.keys(sp), ['f', 'counts', 'charge', 'state'], where);
  assert.match(sp.f, PARSED_FORMULA, where);
  assert.ok(STATES.has(sp.state), where);
  assert.equal(typeof sp.charge, 'number', where);
  for (const [symbol, count] of Object.entries(sp.counts)) {
    assert.ok(ELX.has(symbol), where);
    assert.ok(count >= 0, where);
  }
}

// Whenever the sum rule (or the peroxo rule, which keeps the sum) closed the result and every
// element has a value, the values must add up to the charge.
function assertChargeBalances(sp, result, where) {
  const closedBySum = result.how.some((step) => step.startsWith('Sum of oxidation numbers = charge'));
  const symbols = Object.keys(sp.counts);
  if (!closedBySum || symbols.some((s) => result.on[s] == null)) return;
  const total = symbols.reduce((sum, s) => sum + result.on[s] * sp.counts[s], 0);
  const scale = Math.max(1, ...symbols.map((s) => Math.abs(sp.counts[s])), Math.abs(sp.charge));
  assert.ok(Math.abs(total - sp.charge) <= 1e-9 * scale, `sum ${total} vs charge ${sp.charge} for ${where}`);
}

function assertResultShape(sp, result, input) {
  const where = JSON.stringify(input);
  const keys = Object.keys(result.on);
  assert.deepEqual(Object.keys(result.sets), keys, where);
  for (const symbol of keys) {
    assert.ok(Object.hasOwn(sp.counts, symbol), where);
    const value = result.on[symbol];
    assert.ok(value === null || Number.isFinite(value), `${symbol} = ${value} for ${where}`);
    const list = result.sets[symbol];
    assert.ok(list.length === 1 || list.length === 2, where);
    for (const v of list) assert.ok(v === null || Number.isFinite(v), where);
    if (list.length === 1) assert.equal(list[0], value, where);
  }
  for (const step of result.how) {
    assert.equal(typeof step, 'string', where);
    assert.ok(step.endsWith('.'), `step without full stop for ${where}: ${step}`);
    assert.doesNotMatch(step, /NaN|Infinity|undefined|null|e\+\d/, where);
  }
  assertChargeBalances(sp, result, where);
}

test('random species text parses into well-formed records or fails with a documented message', () => {
  let solved = 0;
  for (let i = 0; i < SPECIES_CASES; i++) {
    const input = randomText(14);
    const parsed = attempt(() => parseSpecies(input));
    if (parsed.error) {
      assertDocumentedError(parsed.error, SPECIES_MESSAGES, input);
      continue;
    }
    const sp = parsed.value;
    assertSpeciesShape(sp, input);
    assert.deepEqual(parseSpecies(input), sp, 'the same text gives the same record');
    const markup = fHTML(sp);
    if (sp.charge) assert.match(markup, /<sup>\d*[+−]<\/sup>$/, input);
    else assert.doesNotMatch(markup, /<sup>/, input);
    if (sp.e) continue;
    const result = attempt(() => oxNums(sp));
    assert.equal(result.error, undefined, `oxNums threw for ${JSON.stringify(input)}: ${result.error?.message}`);
    assertResultShape(sp, result.value, input);
    for (const value of Object.values(result.value.on)) assert.match(fmtON(value), /^(\?|0|[+−]\d+(\/\d+)?)$/);
    solved++;
  }
  // Guard against a generator that stops reaching the solver.
  assert.ok(solved > SPECIES_CASES / 10, `only ${solved} of ${SPECIES_CASES} strings reached the solver`);
});

test('random equations split into two non-empty sides or fail with a documented message', () => {
  let read = 0;
  for (let i = 0; i < EQUATION_CASES; i++) {
    const input = randomEquation();
    const parsed = attempt(() => parseEquation(input));
    if (parsed.error) {
      assertDocumentedError(parsed.error, EQUATION_MESSAGES, input);
      continue;
    }
    const { L, R } = parsed.value;
    assert.ok(L.length > 0 && R.length > 0, JSON.stringify(input));
    for (const sp of [...L, ...R]) assertSpeciesShape(sp, input);
    read++;
  }
  assert.ok(read > EQUATION_CASES / 20, `only ${read} of ${EQUATION_CASES} equations were read`);
});
