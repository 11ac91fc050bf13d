// Formula markup and oxidation-number text: the exact characters every pane shows.
const MINUS = '−';
const MAX_DENOMINATOR = 10000;
const TOLERANCE = 1e-9;
const HTML_SPECIAL = /[&<>"]/g;
const HTML_ENTITY = { '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;' };
const DOT = /\./g;
const SUBSCRIPT_RUN = /([A-Za-z)\]])(\d+)/g;

/**
 * A count, charge or coefficient as a plain decimal: ASCII "-" when negative, no "+", and all
 * digits even past 1e21 where the script would switch to exponent notation.
 */
export function plainNumber(n) {
  if (!Number.isFinite(n)) return '?';
  return Number.isInteger(n) && Math.abs(n) >= 1e21 ? BigInt(n).toString() : String(n);
}

// Where no small fraction fits (a value that is not a ratio of small whole numbers), the
// nearest sixth, with halves going up.
function nearestSixth(v) {
  const k = Math.round(6 * v);
  const q = k % 6 === 0 ? 1 : k % 3 === 0 ? 2 : k % 2 === 0 ? 3 : 6;
  return [k / (6 / q), q];
}

function simplestFraction(v) {
  for (let q = 1; q <= MAX_DENOMINATOR; q++) {
    const p = Math.round(v * q);
    if (Math.abs(v - p / q) <= TOLERANCE) return [p, q];
  }
  return nearestSixth(v);
}

/** An oxidation number as shown: "+6", "−2", "0", "+8/3", "−6/5"; "?" when there is none. */
export function fmtON(v) {
  if (v == null || !Number.isFinite(v)) return '?';
  const [p, q] = simplestFraction(v);
  const sign = p > 0 ? '+' : p < 0 ? MINUS : '';
  return sign + plainNumber(Math.abs(p)) + (q > 1 ? `/${q}` : '');
}

// Records from the parser hold only letters, digits, brackets and dots; escaping keeps
// hand-built records from other callers harmless too.
const escapeHTML = (text) => text.replace(HTML_SPECIAL, (c) => HTML_ENTITY[c]);

function chargeMarkup(charge) {
  if (!charge) return '';
  const size = Math.abs(charge);
  return `<sup>${size === 1 ? '' : plainNumber(size)}${charge > 0 ? '+' : MINUS}</sup>`;
}

const coefficientMarkup = (c) => (c == null || c === 1 ? '' : `<b class="cf">${plainNumber(c)}</b>`);

/** Formula markup of a species, without its state. */
export function fHTML(sp) {
  if (sp.e) return `e<sup>${MINUS}</sup>`;
  const formula = escapeHTML(sp.f).replace(DOT, '·').replace(SUBSCRIPT_RUN, '$1<sub>$2</sub>');
  return formula + chargeMarkup(sp.charge);
}

/** Formula markup followed, when wanted and known, by the physical state. */
export function spHTML(sp, st = true) {
  const state = st && sp.state ? `<span class="st">(${escapeHTML(sp.state)})</span>` : '';
  return fHTML(sp) + state;
}

/** An equation; coefficient lists are optional and a coefficient of 1 is never written. */
export function eqHTML(L, R, cl, cr, arrow = '→') {
  const side = (list, coefficients) =>
    list.map((sp, i) => coefficientMarkup(coefficients?.[i]) + spHTML(sp)).join(' + ');
  return `${side(L, cl)} <span class="arr">${arrow}</span> ${side(R, cr)}`;
}

/** A half-reaction from two lists of [species, coefficient] pairs, for step texts. */
export function hh(A, B) {
  const side = (pairs) => pairs.map(([sp, c]) => coefficientMarkup(c) + fHTML(sp)).join(' + ');
  return `${side(A)} → ${side(B)}`;
}
