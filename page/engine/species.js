// Reads one formula or ion as typed (ASCII, carets, Unicode sub/superscripts, hydrate dots,
// state suffixes) into a species record. Every pass is linear in the length of the text, so a
// pasted wall of characters cannot stall the page.
import { ELX } from './elements.js';

export const SUB = '₀₁₂₃₄₅₆₇₈₉';
export const SUP = '⁰¹²³⁴⁵⁶⁷⁸⁹';
const SUB_DIGIT = /[₀-₉]/g;
const SUP_DIGIT_RUN = /[⁰¹²³⁴⁵⁶⁷⁸⁹]+/g;
const SUP_PLUS = /⁺/g;
const SUP_MINUS = /⁻/g;
const NON_ASCII = /[\u0080-\uffff]/;
const CARET_PAIR = /\^\s*\^/g;
const CARET_DIGITS_CARET = /\^(\d+)\^([+-])/g;
const HYDRATE_DOTS = /[·•∙*]/g;
const ELECTRON_FORMS = new Set(['e', 'e^', 'e-', 'e^-', 'e(-)']);
const STATE_SUFFIX = /\((s|l|g|aq)\)\s*$/i;
const MONATOMIC_ION = /^([A-Z][a-z]?)(\d)([+-])$/;
const WHITESPACE = /\s+/g;

const isDigit = (c) => c >= '0' && c <= '9';
const isSign = (c) => c === '+' || c === '-';
const isUpper = (c) => c >= 'A' && c <= 'Z';
const isLower = (c) => c >= 'a' && c <= 'z';

const digitRunStart = (text, end) => {
  let start = end;
  while (start > 0 && isDigit(text[start - 1])) start--;
  return start;
};

const digitRunEnd = (text, start) => {
  let end = start;
  while (end < text.length && isDigit(text[end])) end++;
  return end;
};

const supDigitsToCaret = (run) => `^${Array.from(run, (c) => SUP.indexOf(c)).join('')}`;

// "^{...}" loses its braces. A text full of "^{" with no "}" is scanned once, not once per "^{".
function unbraceCarets(text) {
  let out = '';
  let from = 0;
  for (let open = text.indexOf('^{'); open >= 0; open = text.indexOf('^{', from)) {
    const close = text.indexOf('}', open + 2);
    if (close < 0) break;
    out += `${text.slice(from, open)}^${text.slice(open + 2, close)}`;
    from = close + 1;
  }
  return out + text.slice(from);
}

/** Normalises the notations a user may type into plain ASCII with caret charges. */
export function cleanSp(s) {
  let text = String(s);
  // Each pass runs only when its characters can be present: typing must feel instant.
  const unicode = NON_ASCII.test(text);
  if (unicode) text = text.replace(SUB_DIGIT, (c) => String(SUB.indexOf(c))).replace(SUP_DIGIT_RUN, supDigitsToCaret);
  if (text.includes('^{')) text = unbraceCarets(text);
  if (unicode) text = text.replace(SUP_PLUS, '^+').replace(SUP_MINUS, '^-');
  if (text.indexOf('^') !== text.lastIndexOf('^')) text = text.replace(CARET_PAIR, '^').replace(CARET_DIGITS_CARET, '^$1$2');
  if (unicode || text.includes('*')) text = text.replace(HYDRATE_DOTS, '.');
  return text.trim();
}

const magnitude = (digits) => (digits === '' ? 1 : Number(digits));
const signed = (sign, size) => (size === 0 ? 0 : sign === '+' ? size : -size);

// "^2-", "{2-}" and "[2-]" at the very end: the sign sits just before `signAt`, the digits
// before it, and `opener` just before the digits.
function enclosedCharge(text, opener, signAt) {
  if (signAt < 1 || !isSign(text[signAt])) return null;
  const digitsAt = digitRunStart(text, signAt);
  if (text[digitsAt - 1] !== opener) return null;
  return { text: text.slice(0, digitsAt - 1), charge: signed(text[signAt], magnitude(text.slice(digitsAt, signAt))) };
}

const CHARGE_RULES = [
  (t) => enclosedCharge(t, '^', t.length - 1),
  (t) => (t.endsWith('}') ? enclosedCharge(t, '{', t.length - 2) : null),
  (t) => (t.endsWith(']') ? enclosedCharge(t, '[', t.length - 2) : null),
  (t) => {
    const ion = MONATOMIC_ION.exec(t);
    return ion && { text: ion[1], charge: signed(ion[3], Number(ion[2])) };
  },
  // SO42- is SO4 with 2-: of two trailing digits only the second is the charge.
  (t) => {
    const n = t.length;
    if (n < 3 || t.includes('^') || !isSign(t[n - 1]) || !isDigit(t[n - 2]) || !isDigit(t[n - 3])) return null;
    return { text: t.slice(0, n - 2), charge: signed(t[n - 1], Number(t[n - 2])) };
  },
  // NH4+ or SO4--: the run's length is the size, its first sign the direction.
  (t) => {
    let start = t.length;
    while (start > 0 && isSign(t[start - 1])) start--;
    if (start === t.length) return null;
    return { text: t.slice(0, start), charge: signed(t[start], t.length - start) };
  },
];

function readCharge(text) {
  for (const rule of CHARGE_RULES) {
    const found = rule(text);
    if (found) return found;
  }
  return { text, charge: 0 };
}

function addCounts(into, from, times) {
  for (const symbol of Object.keys(from)) into[symbol] = (into[symbol] ?? 0) + from[symbol] * times;
}

// Bond marks between atoms of a condensed structural formula (CH2=CH2, HC#CH): kept in the
// structure, counted as nothing.
const BOND_ORDER = { '=': 2, '#': 3 };

// One dot-separated part read into counts in order of first appearance and, beside them, the
// items as written: atoms { el, n }, bonds { bond }, bracket groups { open, items, n }.
function readGroup(s) {
  const stack = [{ counts: {}, items: [] }];
  let i = 0;
  while (i < s.length) {
    const c = s[i];
    if (c === '(' || c === '[') {
      stack.push({ counts: {}, items: [], open: c });
      i++;
    } else if (c === ')' || c === ']') {
      const end = digitRunEnd(s, i + 1);
      const group = stack.pop();
      if (stack.length === 0) throw new Error('Unbalanced brackets');
      const top = stack[stack.length - 1];
      const n = magnitude(s.slice(i + 1, end));
      addCounts(top.counts, group.counts, n);
      top.items.push({ open: group.open, items: group.items, n });
      i = end;
    } else if (isUpper(c)) {
      const symbolEnd = isLower(s[i + 1]) ? i + 2 : i + 1;
      const symbol = s.slice(i, symbolEnd);
      if (!ELX.has(symbol)) throw new Error(`Unknown element "${symbol}"`);
      const end = digitRunEnd(s, symbolEnd);
      const top = stack[stack.length - 1];
      const n = magnitude(s.slice(symbolEnd, end));
      top.counts[symbol] = (top.counts[symbol] ?? 0) + n;
      top.items.push({ el: symbol, n });
      i = end;
    } else if (BOND_ORDER[c] && i > 0 && isUpper(s[i + 1] ?? '')) {
      stack[stack.length - 1].items.push({ bond: BOND_ORDER[c] });
      i++;
    } else {
      // Whole code point, so an emoji or other astral character is named intact.
      throw new Error(`Unexpected "${String.fromCodePoint(s.codePointAt(i))}" in ${s}`);
    }
  }
  if (stack.length > 1) throw new Error('Unbalanced brackets');
  return stack[0];
}

/** Reads one dot-separated part (multiplier removed) into element counts in order of appearance. */
export const parseGroup = (s) => readGroup(s).counts;

// Counts of the whole formula and its parts as written: { times, items } per dot-separated part.
function readFormula(formula) {
  if (!formula.includes('.') && !isDigit(formula[0])) {
    const group = readGroup(formula);
    return { counts: group.counts, parts: [{ times: 1, items: group.items }] };
  }
  const counts = {};
  const parts = [];
  for (const part of formula.split('.')) {
    const groupAt = digitRunEnd(part, 0);
    if (groupAt === part.length) continue;
    const group = readGroup(part.slice(groupAt));
    const times = magnitude(part.slice(0, groupAt));
    addCounts(counts, group.counts, times);
    parts.push({ times, items: group.items });
  }
  return { counts, parts };
}

// The parts as written ride on the record in a private field: invisible to field-by-field
// comparisons, copies and JSON, so the documented fields stay exactly as they were, and
// stamped for next to nothing (a hidden property would cost more than the rest of the parse).
class Record {
  constructor(record) {
    return record;
  }
}

class KeptParts extends Record {
  #parts;

  constructor(record, parts) {
    super(record);
    this.#parts = parts;
  }

  static of(record) {
    return #parts in record ? record.#parts : null;
  }
}

// Records made by hand or copied (the constant water of the half-reactions) are asked about
// again and again while one formula is solved: each is read once per formula it holds.
const reread = new WeakMap();

function readParts(sp) {
  const kept = reread.get(sp);
  if (kept?.f === sp.f) return kept.parts;
  let parts;
  try {
    parts = readFormula(sp.f).parts;
  } catch {
    parts = null;
  }
  reread.set(sp, { f: sp.f, parts });
  return parts;
}

/**
 * The parts of a formula as written: [{ times, items }], where items are atoms { el, n },
 * bond marks { bond } and bracket groups { open, items, n }. A record copied field by field
 * or made by hand has its formula read on first asking; one that does not read has none ([]).
 */
export function partsOf(sp) {
  if (sp == null || typeof sp !== 'object') return [];
  return KeptParts.of(sp) ?? (typeof sp.f === 'string' && !sp.e ? readParts(sp) : null) ?? [];
}

/** Identity of a species wherever equal formulas count as one: formula and charge, e.g. MnO4|-1. */
export const key = (sp) => `${sp.f}|${sp.charge}`;

const electron = () => ({ f: 'e', counts: {}, charge: -1, state: '', e: true });

/** Reads a formula or ion; throws an Error whose message is meant for the user. */
export function parseSpecies(raw) {
  let text = cleanSp(raw);
  let state = '';
  const suffix = STATE_SUFFIX.exec(text);
  if (suffix) {
    state = suffix[1].toLowerCase();
    text = text.slice(0, suffix.index).trim();
  }
  if (/^e/i.test(text) && ELECTRON_FORMS.has(text.replace(WHITESPACE, '').toLowerCase())) return electron();
  const read = readCharge(text);
  const f = read.text.replace(WHITESPACE, '');
  if (!f) throw new Error('Empty formula');
  const { counts, parts } = readFormula(f);
  const sp = { f, counts, charge: read.charge, state };
  new KeptParts(sp, parts);
  return sp;
}
