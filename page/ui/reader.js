// Reads what a student typed or pasted as the formula or equation meant, before the engine's
// parser sees it: charges written as books print them, the page's own minus sign, names of
// compounds and ions, Stock numbers, the question "Cr in K2Cr2O7", the arrows of textbooks, and
// the slips the hints know. What the parser already reads as meant passes through untouched.
import { B } from './frame.js';
import { formulaForName } from './name-reader.js';
import { slipFor } from './hints.js';
import { caretCharge } from './formula-text.js';

// Text longer than this is pasted matter, not a formula or an equation: it goes to the parser as
// it is, so no pattern here ever works through a wall of text.
const MAX_TEXT = 400;
// When a slip is read as meant: in the calculator always, in an equation only where a term does
// not read at all (a term that reads is left as it is: a long count there is no zero for an O).
const SLIPS_ALWAYS = 'always';
const SLIPS_WHERE_UNREAD = 'where unread';
// Hyphens, dashes and minus signs of every kind, and the full-width and small plus signs.
const DASHES = /[\u2010-\u2015\u2212\uFE58\uFE63\uFF0D]/g;
const PLUSES = /[\uFE62\uFF0B]/g;
const SUBSCRIPT = '₀₁₂₃₄₅₆₇₈₉';
const SUPERSCRIPT = { '⁰': '0', '¹': '1', '²': '2', '³': '3', '⁴': '4', '⁵': '5', '⁶': '6', '⁷': '7', '⁸': '8', '⁹': '9', '⁺': '+', '⁻': '-' };
const SUBSCRIPT_DIGIT = /[₀-₉]/g;
const SUPERSCRIPT_RUN = /\^?[⁰¹²³⁴-⁹⁺⁻]+/g;
const STATE = /\s*\(\s*(s|l|g|aq)\s*\)\s*$/i;
const NAME = /^[A-Za-z][A-Za-z ,'()-]*$/;
const ROMAN = { I: 1, II: 2, III: 3, IV: 4, V: 5, VI: 6, VII: 7, VIII: 8 };
const STOCK_NUMBER = /([A-Z][a-z]?)\s*\(\s*(VIII|VII|VI|IV|V|III|II|I)\s*\)/g;
const STOCK_NUMBER_ALONE = /^([A-Z][a-z]?)\s*\(\s*(VIII|VII|VI|IV|V|III|II|I)\s*\)$/;
const QUESTION = /^(?:(?:what\s+is\s+)?(?:the\s+)?oxidation\s+(?:number|state)\s+of\s+)?([A-Za-z]+)\s+(?:in|of|for)\s+(.+?)\s*\??$/i;
// A dot between digits: "4.5" in CuSO4.5H2O, "0.95" in Fe0.95O.
const DIGITS_DOT_DIGITS = /(\d+)\.(\d+)([^.]*)/g;
// What may follow the count after a hydrate dot: the molecules of crystallisation of textbooks.
const CRYSTALLISATION = new Set(['H2O', 'D2O', 'NH3', 'H2O2', 'CH3OH', 'C2H5OH', 'C6H6', 'CHCl3', 'CH2Cl2', 'CH3CN', 'HCl']);

// Charges written after the formula, each read into body, size and sign; "sign first" shapes
// write the sign before the size. Tried in order; the first that matches is taken.
const CHARGE_SHAPES = [
  { shape: /^(.*?)\s*\^\s*[({[]\s*(\d*)\s*([+-])\s*[)}\]]$/ }, // SO4^(2-), SO4^{2-}
  { shape: /^(.*?)\s*\^\s*[({[]\s*([+-])\s*(\d*)\s*[)}\]]$/, signFirst: true }, // SO4^(-2), MnO4^(-)
  { shape: /^(.*?)\s*\^\s*(\d*)\s*([+-])$/ }, // SO4^2-, SO4 ^ 2-
  { shape: /^(.*?)\s*\^\s*([+-])\s*(\d+)$/, signFirst: true }, // SO4^-2, Fe^+3
  { shape: /^(.*\S)\s*[({]\s*(\d*)\s*([+-])\s*[)}]$/ }, // SO4(2-), Fe{3+}
  { shape: /^(.*\S)\s*[({]\s*([+-])\s*(\d*)\s*[)}]$/, signFirst: true }, // SO4(-2), NO3(-)
  { shape: /^([[(].*[\])])\s*(\d*)\s*([+-])$/, whole: true }, // [Fe(CN)6]4-
  { shape: /^(.*\S)\s+(\d*)\s*([+-])$/ }, // SO4 2-, Fe 3+, NO3 -
  { shape: /^(.*?[A-Za-z)\]\d])\s*([+-])(\d+)$/, signFirst: true }, // Fe+3, SO4-2, MnO4-1
];

// Arrows of every kind, the longest first at any one place.
const ARROW = /<-+>|<=+>|-+>|=+>|={1,2}|[→⟶↔⇌⇄⟷⇒⟹]/;
const SPACED_PLUS = /\s+\+\s+/;
// The engine's own split of an equation written without spaces.
const UNSPACED_PLUS = /\+(?=\d*[A-Z([])/;
const COEFFICIENT = /^(\d+)\s*(?=[A-Za-z([])/;

// Whether the bracket that opens the text closes at its very end, so it holds the whole species.
function bracketsWhole(text) {
  let depth = 0;
  for (let at = 0; at < text.length; at++) {
    if ('([{'.includes(text[at])) depth++;
    else if (')]}'.includes(text[at])) depth--;
    if (depth === 0 && at < text.length - 1) return false;
  }
  return depth === 0;
}

function chargeWritten(body) {
  for (const { shape, signFirst, whole } of CHARGE_SHAPES) {
    const match = shape.exec(body);
    if (!match || (whole && !bracketsWhole(match[1]))) continue;
    const [size, sign] = signFirst ? [match[3], match[2]] : [match[2], match[3]];
    const magnitude = size === '' ? 1 : Number(size);
    return match[1].trim() + (magnitude ? caretCharge(magnitude, sign) : '');
  }
  return body;
}

const superscriptRun = (run) => `^${[...run.replace('^', '')].map((c) => SUPERSCRIPT[c]).join('')}`;

function metal(symbol) {
  return globalThis.ELS.some(({ s, m }) => s === symbol && m === 'Metal');
}

// A Roman numeral in brackets after a metal is its Stock number: left out of a formula that
// goes on (Fe(III)Cl3), and the ion's charge where it stands alone (Fe(III)).
function stockNumbers(text) {
  const alone = STOCK_NUMBER_ALONE.exec(text);
  if (alone && metal(alone[1])) return alone[1] + caretCharge(ROMAN[alone[2]], '+');
  return text.replace(STOCK_NUMBER, (whole, symbol) => (metal(symbol) ? symbol : whole));
}

// A count is a whole number: a dot between digits is a hydrate dot only before a molecule of
// crystallisation.
function refuseDecimalCounts(text) {
  for (const [, whole, fraction, after] of text.matchAll(DIGITS_DOT_DIGITS)) {
    if (CRYSTALLISATION.has(after.replace(STATE, ''))) continue;
    throw new Error(`Subscripts must be whole numbers: ${whole}.${fraction} is not a count of atoms. `
      + 'A dot between digits reads as a hydrate dot only before a molecule such as H2O, as in CuSO4.5H2O.');
  }
}

// One species as meant, in the calculator's notation; throws a message for a decimal count.
function speciesText(typed, slips = SLIPS_ALWAYS) {
  let text = typed.trim().replace(DASHES, '-').replace(PLUSES, '+');
  if (NAME.test(text)) text = formulaForName(text) ?? text;
  text = stockNumbers(text.replace(SUBSCRIPT_DIGIT, (c) => String(SUBSCRIPT.indexOf(c))).replace(SUPERSCRIPT_RUN, superscriptRun));
  refuseDecimalCounts(text);
  const state = STATE.exec(text);
  const body = state ? text.slice(0, state.index) : text;
  const meant = chargeWritten(body.trim()) + (state ? `(${state[1].toLowerCase()})` : '');
  if (slips === SLIPS_WHERE_UNREAD && parsed(meant, B.parseSpecies)) return meant;
  // Slips are read only where their reading is the one sensible one.
  const slip = slipFor(meant);
  return slip?.suggestions.length === 1 ? slip.suggestions[0] : meant;
}

function symbolOf(word) {
  const found = globalThis.ELS.find(({ s, n }) => s === word || n.toLowerCase() === word.toLowerCase());
  return found?.s ?? globalThis.ELS.find(({ s }) => s.toLowerCase() === word.toLowerCase())?.s ?? null;
}

function parsed(text, parse) {
  try {
    return parse(text);
  } catch {
    return null;
  }
}

const speciesKey = (sp) => `${sp.f}|${sp.charge}|${sp.state ?? ''}|${JSON.stringify(sp.counts)}`;
const equationKey = ({ L, R }) => `${L.map(speciesKey).join(',')}>${R.map(speciesKey).join(',')}`;

// The text meant where it reads (else the text as typed, whose own message then shows), and
// whether the text as typed reads otherwise or not at all.
function settle(typed, meant, parse, key) {
  if (typed === meant) return { text: typed, changed: false };
  const reading = parsed(meant, parse);
  if (!reading) return { text: typed, changed: false };
  const literal = parsed(typed, parse);
  return { text: meant, changed: !literal || key(literal) !== key(reading) };
}

/**
 * The formula meant by a calculator text: { text, changed, asked, error }. `text` is for the
 * engine's parser; `changed` says the text as typed reads otherwise or not at all; `asked` is the
 * symbol of the element a question named; `error` is a message for text refused outright.
 */
export function readFormula(typed) {
  const trimmed = typed.trim();
  if (trimmed.length > MAX_TEXT) return { text: trimmed, changed: false, asked: null, error: null };
  const question = QUESTION.exec(trimmed);
  const asked = question && symbolOf(question[1]);
  try {
    const meant = speciesText(asked ? question[2] : trimmed);
    return { ...settle(trimmed, meant, B.parseSpecies, speciesKey), asked: asked ?? null, error: null };
  } catch (err) {
    return { text: trimmed, changed: false, asked: null, error: err.message };
  }
}

function sideTerms(side, spaced) {
  return side.split(spaced ? SPACED_PLUS : UNSPACED_PLUS).map((term) => term.trim()).filter(Boolean).map((term) => {
    const coefficient = COEFFICIENT.exec(term);
    const rest = coefficient ? term.slice(coefficient[0].length) : term;
    return (coefficient ? coefficient[1] : '') + speciesText(rest, SLIPS_WHERE_UNREAD);
  });
}

/**
 * The equation meant by an equations-pane text: { text, changed, error }, as for a formula. Each
 * species is read as the calculator reads it, and any arrow or equals sign is the arrow.
 */
export function readEquation(typed) {
  const trimmed = typed.trim();
  const text = trimmed.replace(DASHES, '-');
  const arrow = trimmed.length <= MAX_TEXT && ARROW.exec(text);
  if (!arrow) return { text: trimmed, changed: false, error: null };
  const spaced = /\s/.test(text);
  try {
    const [left, right] = [text.slice(0, arrow.index), text.slice(arrow.index + arrow[0].length)]
      .map((side) => sideTerms(side, spaced).join(' + '));
    return { ...settle(trimmed, `${left} -> ${right}`, B.parseEquation, equationKey), error: null };
  } catch (err) {
    return { text: trimmed, changed: false, error: err.message };
  }
}
