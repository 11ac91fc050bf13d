// The table of standard potentials read into couples: each row's half-equation with its
// coefficients, the species that is reduced and what it turns into, and the medium it holds in.
// Which species turns into which is asked of the engine's redox analysis, passed in by the caller,
// so the table and an equation are read by one and the same analysis.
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

const MINUS = '−';

/** A potential as shown, in volts to two decimals, with a true minus sign: "1.51", "−0.76". */
export const voltsText = (E) => (E < 0 ? MINUS + (-E).toFixed(2) : E.toFixed(2));

const hasSpecies = (side, f, charge) => side.some((sp) => sp.f === f && sp.charge === charge);

function coupleOf([text, E], medium, redox) {
  const { L, R, cl, cr } = readHalfEquation(text);
  const change = redox(L, R, cl, cr).changes.find((c) => c.role === 'reduced');
  const electrons = L.findIndex((sp) => sp.e);
  return {
    text, E, shownE: voltsText(E), medium, L, R, cl, cr,
    el: change.el, ox: L[change.from], red: R[change.to], n: cl[electrons],
    // An acidic-table couple that needs no H⁺ holds in basic solution as well.
    media: medium === 'acidic' && !hasSpecies(L, 'H', 1) ? ['acidic', 'basic'] : [medium],
  };
}

// Read once, when first asked for: the page pays nothing for the table until then.
let couples = null;

/** Every couple of the table, acidic ones first, each list from the strongest oxidising agent down. */
export function tableCouples(redox) {
  couples ??= [...ACIDIC.map((row) => coupleOf(row, 'acidic', redox)), ...BASIC.map((row) => coupleOf(row, 'basic', redox))];
  return couples;
}

/** The couples that hold in a medium. */
export const couplesFor = (all, medium) => all.filter((c) => c.media.includes(medium));

/** The couple whose oxidised form is `ox` and reduced form `red`, or undefined. */
export function coupleFor(couples, ox, red) {
  const oxKey = key(ox);
  const redKey = key(red);
  return couples.find((c) => key(c.ox) === oxKey && key(c.red) === redKey);
}
