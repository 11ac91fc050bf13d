// A molecular equation by the half-reaction method: the salts, strong acids and bases come apart
// into ions, the ions that change are balanced by halves, and the ionic result is carried back to
// the formulas as typed, the spectator ions completing them.
import { hh, fHTML } from './display.js';
import { equationMatrix } from './balance.js';
import { nullspace, toInts } from './nullspace.js';
import { partsOf } from './dissociation.js';
import { key, SUB, SUP } from './species.js';

// Water and its ions come and go with the solution, so they fix no proportion of the formulas.
const SOLUTION_KEYS = new Set(['H|1', 'OH|-1', 'H2O|0']);
const CARRIED_BUT = 'The ionic equation balances by half-reactions, but the formulas as typed cannot carry it back';
const STRANDED = (ion, side) => `${CARRIED_BUT}: ${ion} appears only on the ${side} side. Check the formulas, or use the ordinary balancer.`;
const OPEN = `${CARRIED_BUT}: they can supply its spectator ions in more than one proportion. Use the ordinary balancer.`;
const NO_FIT = `${CARRIED_BUT}: no positive coefficients fit both. Use the ordinary balancer.`;

// Messages are plain text: the formula with Unicode sub- and superscripts, as in "K⁺".
function formulaName(sp) {
  const formula = sp.f.replace(/\d/g, (d) => SUB[d]);
  const size = Math.abs(sp.charge);
  const charge = sp.charge ? `${size > 1 ? String(size).replace(/\d/g, (d) => SUP[d]) : ''}${sp.charge > 0 ? '⁺' : '⁻'}` : '';
  return formula + charge;
}

function uniqueParts(list, parts) {
  const seen = new Map();
  for (const sp of list) for (const [part] of parts.get(sp)) if (!seen.has(key(part))) seen.set(key(part), part);
  return [...seen.values()];
}

// The molecular coefficients: those that balance every element and the charge, and in which the
// ions that change stand in the proportions of the ionic result. Ions found on both sides (the
// Cl⁻ that is oxidised and also ends in KCl) cannot be held to a proportion and are left free.
function carryBack(L, R, ionic, parts) {
  const species = [...L, ...R];
  // How many of each ion (or whole species) one formula unit brings, by key.
  const contents = species.map((sp) => new Map(parts.get(sp).map(([part, n]) => [key(part), n])));
  const onLeft = (k) => contents.slice(0, L.length).some((c) => c.has(k));
  const onRight = (k) => contents.slice(L.length).some((c) => c.has(k));
  const fixed = [...ionic.L, ...ionic.R]
    .filter(([sp]) => !SOLUTION_KEYS.has(key(sp)) && onLeft(key(sp)) !== onRight(key(sp)));
  const [reference, ...others] = fixed;
  const { rows } = equationMatrix(L, R);
  for (const [sp, c] of others) {
    rows.push(contents.map((content) => reference[1] * (content.get(key(sp)) ?? 0) - c * (content.get(key(reference[0])) ?? 0)));
  }
  const stranded = [...new Set(contents.flatMap((content) => [...content.keys()]))]
    .find((k) => onLeft(k) !== onRight(k) && !fixed.some(([sp]) => key(sp) === k) && !SOLUTION_KEYS.has(k));
  if (stranded) {
    const [part] = species.flatMap((sp) => parts.get(sp)).find(([sp]) => key(sp) === stranded);
    throw new Error(STRANDED(formulaName(part), onLeft(stranded) ? 'left' : 'right'));
  }
  const basis = nullspace(rows, species.length);
  if (basis.length !== 1) throw new Error(basis.length ? OPEN : NO_FIT);
  const coef = toInts(basis[0]);
  if (coef.some((c) => c <= 0)) throw new Error(NO_FIT);
  return coef;
}

const dissolves = (sp, parts) => parts.get(sp)[0]?.[0] !== sp;

function dissolvingText(species, parts) {
  return species.filter((sp) => dissolves(sp, parts)).map((sp) => hh([[sp, 1]], parts.get(sp))).join(' · ');
}

const both = (ionL, ionR) => ionL.filter((sp) => ionR.some((other) => key(other) === key(sp)) && sp.charge !== 0);

/**
 * Balances a molecular equation through its ionic skeleton with `solveSkeleton`, the
 * half-reaction method for ions; null when no formula of it comes apart into ions or the ions do
 * not split either. `solved` holds
 * the oxidation results already worked out.
 */
export function throughIons(L, R, medium, solveSkeleton, solved) {
  const species = [...L, ...R];
  const parts = new Map(species.map((sp) => [sp, partsOf(sp, solved)]));
  if (!species.some((sp) => !sp.e && dissolves(sp, parts))) return null;
  const ionL = uniqueParts(L, parts);
  const ionR = uniqueParts(R, parts);
  // Where the ions split no better than the formulas did, the refusal of the formulas stands.
  let ionic;
  try {
    ionic = solveSkeleton(ionL, ionR, medium, solved);
  } catch {
    return null;
  }
  const spectators = both(ionL, ionR);
  const coef = carryBack(L, R, ionic, parts);
  const molecular = {
    L: L.map((sp, i) => [sp, coef[i]]),
    R: R.map((sp, j) => [sp, coef[L.length + j]]),
  };
  const firstStep = {
    t: 'Write the ions',
    h: `In solution: ${dissolvingText(species, parts)}.`
      + (spectators.length ? ` On both sides: ${spectators.map(fHTML).join(', ')}; as many of them as stay unchanged are spectator ions.` : '')
      + ' The half-reactions take the ions that change.',
  };
  const lastStep = {
    t: 'Carry the result back to the formulas',
    h: `The ionic equation ${hh(ionic.L, ionic.R)} needs these formulas as typed, the spectator ions completing them: ${hh(molecular.L, molecular.R)}`,
  };
  return { ...ionic, ...molecular, ionic: { L: ionic.L, R: ionic.R }, steps: [firstStep, ...ionic.steps, lastStep] };
}
