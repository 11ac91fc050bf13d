// Balances an equation exactly: one matrix row per element (and one for charge), one column per
// species, and the coefficients as the single basis vector of the matrix's null space.
import { nullspace, toInts } from './nullspace.js';
import { exact } from './rational.js';
import { independentReactions } from './independent-reactions.js';

const NO_SOLUTION = 'No balanced form exists — check the formulas (and charges).';
const WRONG_SIDE =
  'This cannot be balanced with all substances on the sides given (a substance may be on the wrong side, or not take part).';
const oneSided = (el, side) =>
  `${el} appears only on the ${side} side, so the equation cannot be balanced. Check the formulas.`;

/** Distinct element symbols, species by species, each in the order of its counts. */
export function elementsOf(species) {
  const els = new Set();
  for (const sp of species) for (const el of Object.keys(sp.counts)) els.add(el);
  return [...els];
}

const countOf = (sp, el) => sp.counts[el] ?? 0;
const hasElement = (side, el) => side.some((sp) => countOf(sp, el) !== 0);
const isCharged = (species) => species.some((sp) => sp.charge !== 0);

function checkBothSides(els, L, R) {
  for (const el of els) {
    const left = hasElement(L, el);
    if (left !== hasElement(R, el)) throw new Error(oneSided(el, left ? 'left' : 'right'));
  }
}

/**
 * The equation as a matrix: one row per element of `els` (and one for charge when any species is
 * charged), one column per species of L then R, products negated; its null space holds every
 * balanced form.
 */
export function equationMatrix(L, R) {
  const species = [...L, ...R];
  const sign = (k) => (k < L.length ? 1 : -1);
  const els = elementsOf(species);
  const rows = els.map((el) => species.map((sp, k) => sign(k) * countOf(sp, el)));
  if (isCharged(species)) rows.push(species.map((sp, k) => sign(k) * sp.charge));
  return { rows, els };
}

/**
 * Smallest positive whole coefficients for L → R, or, when they are not unique, {multi, dim} and
 * the independent `reactions` the equation is made of.
 */
export function balance(L, R) {
  const species = [...L, ...R];
  const { rows, els } = equationMatrix(L, R);
  checkBothSides(els, L, R);

  const basis = nullspace(rows, species.length);
  if (basis.length === 0) throw new Error(NO_SOLUTION);
  if (basis.length > 1) return { multi: true, dim: basis.length, els, reactions: independentReactions(basis, L, R) };
  const coef = toInts(basis[0]);
  if (coef.some((c) => c <= 0)) throw new Error(WRONG_SIDE);
  return { coef, els };
}

function sideTotal(side, coefs, amountOf) {
  return side.reduce((sum, sp, i) => exact(sum + exact(amountOf(sp) * (coefs ? coefs[i] : 1))), 0);
}

/** Per element, and for charge when any species is charged: [name, left total, right total]. */
export function atomTable(L, R, cl, cr) {
  const species = [...L, ...R];
  const row = (name, amountOf) => [name, sideTotal(L, cl, amountOf), sideTotal(R, cr, amountOf)];
  const table = elementsOf(species).map((el) => row(el, (sp) => countOf(sp, el)));
  if (isCharged(species)) table.push(row('charge', (sp) => sp.charge));
  return table;
}
