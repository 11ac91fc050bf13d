// A formula read as the ions it gives in water, the way a net ionic equation is written: soluble
// salts and strong acids and bases come apart, everything else stays whole. This is the textbook
// convention for writing redox skeletons (general chemistry texts, "net ionic equations").
import { parseSpecies, key } from './species.js';
import { isMetal } from './elements.js';
import { oxNums } from './solver.js';

// Strong acids: their anions after the hydrogen.
const STRONG_ACID_ANIONS = new Set(['Cl', 'Br', 'I', 'NO3', 'SO4', 'ClO4', 'ClO3']);
// Hydroxides that dissolve and come apart; Fe(OH)3, Cr(OH)3 and their kind stay whole.
const STRONG_BASE_CATIONS = new Set(['Li', 'Na', 'K', 'Rb', 'Cs', 'Ca', 'Sr', 'Ba']);
// Single-element anions written as ions; oxides, peroxides and sulfides stay whole.
const MONATOMIC_ANIONS = new Set(['F', 'Cl', 'Br', 'I', 'H']);
const AMMONIUM = /^(?:\(NH4\)(\d+)|NH4)(.+)$/;
const LEADING_ELEMENT = /^([A-Z][a-z]?)(\d*)(.+)$/;
const GROUP = /^\(([^()]+)\)(\d+)$/;
const BRACKETED = /^\[.+\]$/;
const SINGLE_ELEMENT = /^([A-Z][a-z]?)(\d*)$/;
const PLAIN = /^[A-Za-z0-9]+$/;

const count = (digits) => (digits ? Number(digits) : 1);
const ion = (text, charge) => parseSpecies(`${text}^${Math.abs(charge) === 1 ? '' : Math.abs(charge)}${charge > 0 ? '+' : '-'}`);

// The cation at the front of the formula: its text, how many, and the rest of the formula.
function cationOf(sp, solved) {
  const ammonium = AMMONIUM.exec(sp.f);
  if (ammonium) return { text: 'NH4', n: count(ammonium[1]), charge: 1, rest: ammonium[2] };
  const front = LEADING_ELEMENT.exec(sp.f);
  if (!front || !(isMetal(front[1]) || front[1] === 'H')) return null;
  const charge = (solved?.get(sp) ?? oxNums(sp)).on[front[1]];
  if (!Number.isInteger(charge) || charge <= 0) return null;
  return { text: front[1], n: count(front[2]), charge, rest: front[3] };
}

// The anions after the cation: their text and how many.
function anionsOf(rest) {
  const group = GROUP.exec(rest);
  if (group) return { text: group[1], m: Number(group[2]) };
  const single = SINGLE_ELEMENT.exec(rest);
  if (single) return MONATOMIC_ANIONS.has(single[1]) ? { text: single[1], m: count(single[2]) } : null;
  return BRACKETED.test(rest) || PLAIN.test(rest) ? { text: rest, m: 1 } : null;
}

function stays(cation, anions) {
  if (cation.text === 'H') return !STRONG_ACID_ANIONS.has(anions.text);
  return anions.text === 'OH' && !STRONG_BASE_CATIONS.has(cation.text);
}

/**
 * The ions a neutral formula gives in water, as [ion record, count] pairs; null when it stays
 * whole. `solved` may hold the formula's oxidation result already.
 */
function ionsOf(sp, solved = null) {
  if (sp.e || sp.charge !== 0 || sp.f.includes('·')) return null;
  const cation = cationOf(sp, solved);
  const anions = cation && anionsOf(cation.rest);
  if (!anions || stays(cation, anions)) return null;
  const anionCharge = -(cation.charge * cation.n) / anions.m;
  if (!Number.isInteger(anionCharge) || anionCharge === 0) return null;
  try {
    return [[ion(cation.text, cation.charge), cation.n], [ion(anions.text, anionCharge), anions.m]];
  } catch {
    return null;
  }
}

/** What a species brings into solution: its ions, or itself whole. Electrons bring nothing. */
export const partsOf = (sp, solved = null) => (sp.e ? [] : ionsOf(sp, solved) ?? [[sp, 1]]);

function ionTotals(side, coefs, solved) {
  const totals = new Map();
  side.forEach((sp, i) => {
    for (const [part, n] of partsOf(sp, solved)) {
      if (part.charge === 0) continue;
      const entry = totals.get(key(part)) ?? { ion: part, count: 0, holders: [] };
      entry.count += n * coefs[i];
      entry.holders.push(i);
      totals.set(key(part), entry);
    }
  });
  return totals;
}

/**
 * The ions found unchanged on both sides of L → R with coefficients cl, cr: each as {ion, count,
 * supplied, holders}: as many as stand on each side, as many as the left supplies in all, and the
 * indices in L of the species that supply them.
 */
export function spectatorIons(L, R, cl, cr, solved = null) {
  const left = ionTotals(L, cl, solved);
  const right = ionTotals(R, cr, solved);
  return [...left.entries()].flatMap(([k, entry]) => {
    const n = Math.min(entry.count, right.get(k)?.count ?? 0);
    return n > 0 ? [{ ion: entry.ion, count: n, supplied: entry.count, holders: entry.holders }] : [];
  });
}
