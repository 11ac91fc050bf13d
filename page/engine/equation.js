// Reads an equation into its reactant and product species. Typed coefficients are kept aside, so
// the student's own can be checked; the balancer works them out again.
import { parseSpecies, key } from './species.js';

const ARROW_MARK = '⇒';
// Alternatives are tried in this order at each position, so "<=>" and "=>" win over "=".
const FIRST_ARROW = /<=>|⇌|⟶|→|->|=>|=/;
// Without spaces a "+" starts a new term only before a formula; elsewhere it is a charge sign.
const TERM_PLUS_UNSPACED = /\+(?=\d*[A-Z([])/;
// With spaces a "+" starts a new term only after a space (or at the very start of a side).
const TERM_PLUS_SPACED = /^\+|(?<=\s)\+(?=[\sA-Z([\de])/;
const COEFFICIENT = /^\d+\s*(?=[A-Z([e])/;
const WHITESPACE = /\s/g;

const fail = (message) => {
  throw new Error(message);
};

function readSide(side, termPlus) {
  const terms = side.split(termPlus).map((term) => term.trim()).filter((term) => term !== '');
  const coefficients = terms.map((term) => COEFFICIENT.exec(term)?.[0].trim());
  return {
    species: terms.map((term) => parseSpecies(term.replace(COEFFICIENT, ''))),
    coefficients: coefficients.some(Boolean) ? coefficients.map((c) => (c ? Number(c) : 1)) : null,
  };
}

const speciesKeys = (side) => side.map(key).sort();

function sameSubstances(L, R) {
  if (L.length !== R.length) return false;
  const left = speciesKeys(L);
  const right = speciesKeys(R);
  return left.every((key, i) => key === right[i]);
}

function readEquation(typed) {
  const text = typed.replace(FIRST_ARROW, ARROW_MARK);
  const sides = text.split(ARROW_MARK);
  if (sides.length !== 2) fail('Use an arrow (->) between reactants and products.');
  const termPlus = /\s/.test(text.trim()) ? TERM_PLUS_SPACED : TERM_PLUS_UNSPACED;
  const left = readSide(sides[0], termPlus);
  const right = readSide(sides[1], termPlus);
  const [L, R] = [left.species, right.species];
  if (L.length === 0 || R.length === 0) fail('Both sides need at least one substance.');
  if (sameSubstances(L, R)) fail('The same substances are on both sides — nothing reacts.');
  const coefficients = left.coefficients || right.coefficients
    ? { cl: left.coefficients ?? L.map(() => 1), cr: right.coefficients ?? R.map(() => 1) } : null;
  return { L, R, typed: coefficients };
}

/**
 * Reads "reactants -> products" into {L, R, typed}, `typed` holding the coefficients as typed
 * ({cl, cr}, 1 where none was written) or null when none was; throws an Error whose message is meant for the user. Spacing
 * typed unevenly round "+" or "=" (as in "Mg+ O2= MgO") defeats the spaced reading, so text that
 * fails it is read once more with every space taken out; only when that fails too does the
 * spaced reading's error stand.
 */
export function parseEquation(eq) {
  const typed = String(eq);
  try {
    return readEquation(typed);
  } catch (spacedError) {
    const unspaced = typed.replace(WHITESPACE, '');
    if (unspaced === typed.trim()) throw spacedError;
    try {
      return readEquation(unspaced);
    } catch {
      throw spacedError;
    }
  }
}
