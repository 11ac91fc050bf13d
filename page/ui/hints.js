// Hints for the slips students make while typing a formula: a charge left off or written the
// way books print it, a capital too many or too few, a zero for an O. Every suggestion is
// checked by the engine itself before it is offered: it must read differently from what was
// typed and give each element a value within that element's known range.
import { B, F } from './frame.js';
import { caretCharge, formulaText } from './formula-text.js';
import { valuesOf } from './result-values.js';
import { PEROXIDE_METALS } from '../engine/metal-groups.js';

const MAX_SUGGESTIONS = 2;
// Hints are worked out on every keystroke; a pasted wall of text gets none.
const MAX_TEXT = 60;
const TOLERANCE = 1e-9;
// The charges tried on a formula typed without one: smallest size first, negative first.
const CHARGES_TO_TRY = [-1, 1, -2, 2, -3, 3, -4, 4];
// Neutral compounds that really do hold O–O groups: for these the peroxo reading is the right
// one, not a sign of a charge left off. Keyed by element counts, so CrO(O2)2 counts as CrO5.
const PEROXO_COMPOUNDS = new Set(['Cr1O5', 'H2O5S1', 'H2O8S2', 'H3O5P1', 'H4O8P2', 'H1N1O4']);
// Single-letter symbols that an all-capitals slip produces (CUSO4 is C, U, S, O) and that
// homework seldom means.
const SELDOM_MET = new Set(['U', 'V', 'W', 'Y']);
const CAPITALS_RUN = /[A-Z]{2}/;
const LETTER_RUN = /[A-Za-z]+/g;
const MAX_RECASINGS = 32;
// H20 and C02 are slips for H2O and CO2; C60 and S8 are molecules and stay as they are. A zero
// is suspect when it opens a count (02) or makes a long chain of an element that forms pairs.
const PAIR_FORMING = new Set(['H', 'N', 'O', 'F', 'Cl', 'Br', 'I']);
const LEADING_ZERO = /(^|[^\d])0\d/;

// Charges written the ways books print them, each read into body, size and sign.
const BRACKET_CHARGE = /^(.*[)\]])(\d+)([+-])$/;
const CHARGE_SHAPES = [
  /^(.*\S)\s+\^?(\d*)([+-])$/, // SO4 2-
  /^(.*\S)\s*\(\s*(\d*)([+-])\s*\)$/, // SO4(2-)
  /^(.*\S)\s*\(\s*([+-])(\d+)\s*\)$/, // SO4(-2)
  /^(.*?[A-Za-z)\]\d])\s*\^?([+-])(\d+)$/, // SO4^-2, Fe+3, SO4 -2
];
const signComesFirst = (match) => /^[+-]$/.test(match[2]);

const CAPITALS = 'Element symbols are one capital letter, or a capital and a small letter: Na, Cl, Cu.';
const SAY = {
  bracket: 'After a closing bracket a number is read as a count, so a charge there needs a ^ before it.',
  notation: 'A charge goes after a ^, the number first and the sign last, as in SO4^2-.',
  capitals: CAPITALS,
  seldom: (symbols) => `This reads as ${listed(symbols)}. ${CAPITALS}`,
  zero: 'The digit 0 stands where the letter O (oxygen) belongs.',
  above: (symbol, value, name, limit) => `${symbol} ${F(value)} is above ${name}'s highest oxidation number, ${F(limit)}.`,
  below: (symbol, value, name, limit) => `${symbol} ${F(value)} is below ${name}'s lowest oxidation number, ${F(limit)}.`,
  peroxo: 'Without a charge this formula adds up only with a peroxo (O–O) group, as the steps assume.',
  chargeLeftOut: 'Did you leave out the charge?',
};

function listed(items) {
  return items.length < 2 ? items.join('') : `${items.slice(0, -1).join(', ')} and ${items[items.length - 1]}`;
}

let rangesCache = null;
// Lowest and highest oxidation number of each element from the states table; every element is
// 0 on its own. The solver's maxima are the same numbers, so one table serves both.
function ranges() {
  if (rangesCache) return rangesCache;
  rangesCache = new Map(globalThis.OST.map(({ s, n, c, o }) => {
    const all = [0, ...c, ...o];
    return [s, { name: n.toLowerCase(), low: Math.min(...all), high: Math.max(...all) }];
  }));
  return rangesCache;
}

let symbolsCache = null;
function symbolsByLowerCase() {
  if (!symbolsCache) symbolsCache = new Map(globalThis.OST.map(({ s }) => [s.toLowerCase(), s]));
  return symbolsCache;
}

// The species alone, without solving it: enough to tell whether a rewrite reads differently.
function parse(text) {
  try {
    const species = B.parseSpecies(text);
    return species.e ? { error: true } : { species };
  } catch {
    return { error: true };
  }
}

function read(text) {
  const parsed = parse(text);
  return parsed.error ? parsed : { ...parsed, result: B.oxNums(parsed.species) };
}

const countsKey = (counts) => Object.keys(counts).sort().map((s) => `${s}${counts[s]}`).join('');
const readingKey = ({ species }) => `${countsKey(species.counts)}|${species.charge}`;

function assumesPeroxo({ species, result }) {
  return result.rules.includes('peroxo') && !PEROXO_COMPOUNDS.has(countsKey(species.counts));
}

// The first value, in the solver's order, that lies outside its element's known range.
function outOfRange({ result }) {
  for (const symbol of Object.keys(result.on)) {
    const range = ranges().get(symbol);
    const values = valuesOf(result, symbol);
    for (const value of values) {
      if (value == null || !Number.isFinite(value) || !range) continue;
      if (value > range.high + TOLERANCE) return SAY.above(symbol, value, range.name, range.high);
      if (value < range.low - TOLERANCE) return SAY.below(symbol, value, range.name, range.low);
    }
  }
  return null;
}

// A reading the page can stand behind: every element has a value, each within its range, and
// no O–O group is assumed that the formula does not really hold.
function sound(reading) {
  if (reading.error) return false;
  const { species, result } = reading;
  const symbols = Object.keys(species.counts);
  return symbols.length > 0
    && symbols.every((s) => result.on[s] != null && Number.isFinite(result.on[s]))
    && !outOfRange(reading) && !assumesPeroxo(reading);
}

function withCharge(species, charge) {
  const state = species.state ? `(${species.state})` : '';
  return `${formulaText({ f: species.f, charge })}${state}`;
}

function chargeRewrites(text) {
  const plain = text.replace('\u2212', '-');
  const found = [];
  const bracket = BRACKET_CHARGE.exec(plain);
  if (bracket) found.push({ text: `${bracket[1]}${caretCharge(Number(bracket[2]), bracket[3])}`, why: SAY.bracket });
  for (const shape of CHARGE_SHAPES) {
    const match = shape.exec(plain);
    if (!match) continue;
    const [size, sign] = signComesFirst(match) ? [match[3], match[2]] : [match[2], match[3]];
    found.push({ text: `${match[1].trim()}${caretCharge(size === '' ? 1 : Number(size), sign)}`, why: SAY.notation });
  }
  if (plain !== text) found.push({ text: plain, why: SAY.notation });
  return found;
}

// Every way to split a run of letters into element symbols, whatever the case typed. The walk
// only steps where the rest of the run can still be split, so a run with no way through costs
// one pass, not one per dead end.
function splitIntoSymbols(run) {
  const symbols = symbolsByLowerCase();
  const symbolAt = (at, size) => (at + size <= run.length ? symbols.get(run.slice(at, at + size).toLowerCase()) : undefined);
  const finishes = Array(run.length + 1).fill(false);
  finishes[run.length] = true;
  for (let at = run.length - 1; at >= 0; at--)
    finishes[at] = [1, 2].some((size) => symbolAt(at, size) && finishes[at + size]);
  if (!finishes[0]) return [run];
  const ways = [];
  const walk = (at, built) => {
    if (ways.length >= MAX_RECASINGS) return;
    if (at === run.length) {
      ways.push(built);
      return;
    }
    for (const size of [1, 2]) {
      const symbol = symbolAt(at, size);
      if (symbol && finishes[at + size]) walk(at + size, built + symbol);
    }
  };
  walk(0, '');
  return ways;
}

function recasings(text) {
  let texts = [''];
  let from = 0;
  for (const match of text.matchAll(LETTER_RUN)) {
    const between = text.slice(from, match.index);
    const ways = splitIntoSymbols(match[0]);
    texts = texts.flatMap((start) => ways.map((way) => start + between + way)).slice(0, MAX_RECASINGS);
    from = match.index + match[0].length;
  }
  return texts.map((start) => start + text.slice(from)).filter((t) => t !== text);
}

const usesSeldomMet = ({ species }) => Object.keys(species.counts).some((s) => SELDOM_MET.has(s));

// Words between formulas ("Cr in K2Cr2O7") are no symbols run together: recasing them would
// offer text that reads only as nonsense.
const HAS_INNER_SPACE = /\S\s+\S/;

function caseRewrites(text, typed) {
  if (HAS_INNER_SPACE.test(text)) return [];
  const slipped = typed.error || (CAPITALS_RUN.test(text) && usesSeldomMet(typed));
  if (!slipped) return [];
  const why = typed.error ? SAY.capitals : SAY.seldom(Object.keys(typed.species.counts));
  return recasings(text).map((t) => ({ text: t, why, familiar: true }));
}

function longChainOfPairFormer({ species }) {
  const symbols = Object.keys(species.counts);
  return symbols.length === 1 && PAIR_FORMING.has(symbols[0]) && species.counts[symbols[0]] > 2;
}

function zeroRewrites(text, typed) {
  if (!text.includes('0')) return [];
  const suspect = LEADING_ZERO.test(text) || typed.error || longChainOfPairFormer(typed);
  return suspect ? [{ text: text.replace(/0/g, 'O'), why: SAY.zero }] : [];
}

function chargeSuggestion(typed) {
  for (const charge of CHARGES_TO_TRY) {
    const text = withCharge(typed.species, charge);
    if (sound(read(text))) return text;
  }
  return null;
}

// SO4, CO3 or HPO4 typed without a charge look like an ion's formula: oxygen, perhaps hydrogen,
// and the element the sum was solved for (the solver's last). A salt such as K2S2O8 carries
// its own cations, and its O–O group is real; so is that of a metal peroxide.
function looksLikeBareIon({ species, result }) {
  const solvedFor = Object.keys(result.on).pop();
  return !PEROXIDE_METALS.has(solvedFor)
    && Object.keys(species.counts).every((s) => s === 'O' || s === 'H' || s === solvedFor);
}

function rangeHint(typed) {
  const outside = outOfRange(typed);
  const peroxo = !outside && typed.species.charge === 0 && assumesPeroxo(typed) && looksLikeBareIon(typed);
  if (!outside && !peroxo) return null;
  const suggestion = typed.species.charge === 0 ? chargeSuggestion(typed) : null;
  if (peroxo && !suggestion) return null;
  const why = [outside || SAY.peroxo, ...(suggestion ? [SAY.chargeLeftOut] : [])].join(' ');
  return { why, suggestions: suggestion ? [suggestion] : [] };
}

// The reader and the calculator ask about the same text in one input event, and a slip's
// rewrites are the dearest part of a hint: the last answer is kept.
let lastSlip = { text: null, slip: null };

/**
 * A slip in the text typed: { why, suggestions } when a charge written the way books print it, a
 * zero for an O or the letter case makes the text read oddly or not at all, else null. Each
 * suggestion reads soundly and differently from the text. `reading`, the { species } (or
 * { error }) already made of the text, spares parsing it twice.
 */
export function slipFor(rawText, reading) {
  const text = String(rawText).trim();
  if (!text || text.length > MAX_TEXT) return null;
  if (text === lastSlip.text) return lastSlip.slip;
  const slip = slipAmong(text, reading ?? parse(text));
  lastSlip = { text, slip };
  return slip;
}

function slipAmong(text, typed) {
  const typedKey = typed.error ? null : readingKey(typed);
  const rewrites = [...chargeRewrites(text), ...caseRewrites(text, typed), ...zeroRewrites(text, typed)];
  const offered = [];
  let why = null;
  for (const rewrite of rewrites) {
    const reading = read(rewrite.text);
    if (!sound(reading) || readingKey(reading) === typedKey) continue;
    if (rewrite.familiar && usesSeldomMet(reading)) continue;
    // Offered as the formula it reads as, so a suggestion never carries a notation of its own.
    const suggestion = withCharge(reading.species, reading.species.charge);
    if (offered.includes(suggestion)) continue;
    offered.push(suggestion);
    why ??= rewrite.why;
  }
  return offered.length ? { why, suggestions: offered.slice(0, MAX_SUGGESTIONS) } : null;
}

/** Whether a value lies within its element's known range (an unknown element passes). */
export function inRange(symbol, value) {
  const range = ranges().get(symbol);
  return !range || value == null || (value <= range.high + TOLERANCE && value >= range.low - TOLERANCE);
}

/**
 * A hint for the text typed in the calculator: { why, suggestions } with at most two
 * suggestions, or null when the text reads as it should. `reading`, the { species, result }
 * the calculator has already made of the text, spares reading it twice.
 */
export function hintFor(rawText, reading) {
  const text = String(rawText).trim();
  if (!text || text.length > MAX_TEXT) return null;
  const typed = reading ?? read(text);
  return slipFor(text, typed) ?? (typed.error ? null : rangeHint(typed));
}
