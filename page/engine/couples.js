// The table of standard potentials read into couples: each row's half-equation with its
// coefficients, its electrons and the media it holds in. Which species of a couple turns into which
// is asked of the engine's redox analysis, passed in by the caller, so the table and an equation
// are read by one and the same analysis.
import { ACIDIC, BASIC } from './potentials.js';
import { parseSpecies, key } from './species.js';

const ARROW = ' -> ';
const PLUS = ' + ';
const LEADING_COEFFICIENT = /^(\d*)\s*(.*)$/;

// The table is written in one spaced form, so its own reader is a split and a leading number.
function readSide(text) {
  const terms = text.split(PLUS).map((term) => LEADING_COEFFICIENT.exec(term.trim()));
  return { species: terms.map(([, , formula]) => parseSpecies(formula)), coefs: terms.map(([, n]) => (n ? Number(n) : 1)) };
}

/** A half-equation of the table as its species and coefficients on each side. */
export function readHalfEquation(text) {
  const [left, right] = text.split(ARROW).map(readSide);
  return { L: left.species, R: right.species, cl: left.coefs, cr: right.coefs };
}

export const MINUS = '−';

/** A number's text with a true minus sign in place of the hyphen. */
export const signed = (text) => (text.startsWith('-') ? MINUS + text.slice(1) : text);

/** A potential as shown, in volts to two decimals, with a true minus sign: "1.51", "−0.76". */
export const voltsText = (E) => signed(E.toFixed(2));

const hasSpecies = (side, f, charge) => side.some((sp) => sp.f === f && sp.charge === charge);

// Frozen, since every caller shares the one table.
function coupleOf([text, E], medium) {
  const { L, R, cl, cr } = readHalfEquation(text);
  for (const list of [L, R, cl, cr]) Object.freeze(list);
  return Object.freeze({
    text, E, shownE: voltsText(E), medium, L, R, cl, cr, n: cl[L.findIndex((sp) => sp.e)],
    keys: Object.freeze([L.map(key), R.map(key)]),
    // An acidic-table couple that needs no H⁺ holds in basic solution as well.
    media: Object.freeze(medium === 'acidic' && !hasSpecies(L, 'H', 1) ? ['acidic', 'basic'] : [medium]),
  });
}

// Read once, when first asked for: the page pays nothing for the table until then.
let couples = null;

/** Every couple of the table, acidic ones first, each list from the strongest oxidising agent down. */
export function tableCouples() {
  couples ??= [...ACIDIC.map((row) => coupleOf(row, 'acidic')), ...BASIC.map((row) => coupleOf(row, 'basic'))];
  return couples;
}

/** The couples that hold in a medium. */
export const couplesFor = (all, medium) => all.filter((c) => c.media.includes(medium));

// Which species of a couple is reduced, and into which: asked only of the couples that hold both
// species of a pair, and kept, so a cell analyses a couple or two, never the whole table.
const reducedForms = new Map();
function formsOf(couple, redox) {
  if (!reducedForms.has(couple)) {
    const change = redox(couple.L, couple.R).changes.find((c) => c.role === 'reduced');
    reducedForms.set(couple, [key(couple.L[change.from]), key(couple.R[change.to])]);
  }
  return reducedForms.get(couple);
}

/** The couple whose oxidised form is `ox` and reduced form `red`, as `redox` reads it, or undefined. */
export function coupleFor(all, ox, red, redox) {
  const oxKey = key(ox);
  const redKey = key(red);
  return all.find((c) => {
    if (!c.keys[0].includes(oxKey) || !c.keys[1].includes(redKey)) return false;
    const [reduced, into] = formsOf(c, redox);
    return reduced === oxKey && into === redKey;
  });
}
