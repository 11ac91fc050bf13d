// Balances a redox skeleton by the half-reaction (ion-electron) method and keeps the working the
// way a student writes it down. Every sum and product goes through `exact`, so a result is either
// right or refused.
import { fHTML, hh, fmtON } from './display.js';
import { redox, changesOf, solveAll, USUAL } from './redox.js';
import { nullspace, toInts } from './nullspace.js';
import { gcd, lcm, exact } from './rational.js';
import { elementsOf } from './balance.js';
import { key } from './species.js';
import { throughIons } from './molecular.js';

const freeze = (sp) => Object.freeze({ ...sp, counts: Object.freeze(sp.counts) });
const W = freeze({ f: 'H2O', counts: { H: 2, O: 1 }, charge: 0, state: '' });
const HP = freeze({ f: 'H', counts: { H: 1 }, charge: 1, state: '' });
const OH = freeze({ f: 'OH', counts: { O: 1, H: 1 }, charge: -1, state: '' });
const EL_ = freeze({ f: 'e', counts: {}, charge: -1, state: '', e: true });

// Species the method adds itself sort after everything typed, in this order.
const ADDED_PLACE = { H: 100, OH: 101, H2O: 102, e: 103 };
// Where H or O at its usual value meets H or O at an unusual one, the usual side is written as
// the water or hydrogen ions of the solution: O₂ + 4H⁺ + 4e⁻ → 2H₂O, 2H₂O → O₂ + 4H⁺ + 4e⁻.
const MEDIUM = { O: W, H: HP };
const TYPE = { oxidised: 'ox', reduced: 'red' };
const VERB = { ox: 'oxidised', red: 'reduced' };
const LABEL = { ox: 'Oxidation', red: 'Reduction' };

const NOT_REDOX = 'No element changes oxidation number, so this is not a redox reaction. Use the ordinary balancer.';
const ONE_SIDED =
  'Every change here goes the same way: two or more oxidations, or two or more reductions, and nothing to take or give their electrons. This tool handles one oxidation and one reduction, or one half-reaction on its own. Try the ordinary balancer.';
const TOO_MANY = 'More than two half-reactions: this tool handles one oxidation and one reduction. Try the ordinary balancer.';
const NO_SPLIT =
  'Could not split this into two simple half-reactions (for example when one compound contains both the oxidised and the reduced element). Use the ordinary balancer.';
const noElectrons = (type) =>
  `The ${LABEL[type].toLowerCase()} half-reaction balances in charge without any electrons, so it transfers none. Use the ordinary balancer.`;
const CANCELLED = 'The two half-reactions cancel each other out completely, so nothing reacts. Check the equation.';
const WRONG_WAY = {
  ox: 'The oxidation half-reaction takes up electrons once balanced, so it is not an oxidation. Use the ordinary balancer.',
  red: 'The reduction half-reaction gives off electrons once balanced, so it is not a reduction. Use the ordinary balancer.',
};

const isHO = (el) => el === 'H' || el === 'O';
const onlyHO = (sp) => Object.keys(sp.counts).every(isHO);

// The usual side of an H or O change becomes the solution's water or hydrogen ions when it is
// missing, is itself water or an ion of water, or takes part in the opposite change (the chlorate
// whose Cl is reduced while its O ends in O₂).
function partners(change, changes, L, R) {
  const reactant = change.from == null ? null : L[change.from];
  const product = change.to == null ? null : R[change.to];
  if (!(change.el in USUAL)) return [reactant, product];
  const busy = (sp) => changes.some((c) => c.role !== change.role && (L[c.from] === sp || R[c.to] === sp));
  const asMedium = (sp, value) =>
    value === USUAL[change.el] && (!sp || onlyHO(sp) || busy(sp)) ? MEDIUM[change.el] : sp;
  return [asMedium(reactant, change.before), asMedium(product, change.after)];
}

// One element going both ways between the same two species (the two nitrogens of NH4NO3 meeting
// in N2O) leaves no species to write on either side of either half.
const bothWays = (changes) => changes.some((a) => changes.some((b) =>
  a.from === b.from && a.to === b.to && a.el === b.el && a.role !== b.role));

// A pair of species joins the first half of its direction that holds either of them already. Only
// a pair's first change decides its direction, as in FeS2 → Fe2S3, where Fe rises and S falls.
function findHalves(changes, L, R) {
  if (!changes.length) throw new Error(NOT_REDOX);
  if (bothWays(changes)) throw new Error(NO_SPLIT);
  const halves = [];
  const seen = new Set();
  for (const change of changes) {
    const pair = `${change.from}>${change.to}`;
    if (change.from != null && change.to != null && seen.has(pair)) continue;
    seen.add(pair);
    const [reactant, product] = partners(change, changes, L, R);
    const type = TYPE[change.role];
    let half = halves.find((h) => h.type === type && (h.reactants.includes(reactant) || h.products.includes(product)));
    if (!half) {
      half = { type, reactants: [], products: [], keyEl: change.el, change };
      halves.push(half);
    }
    if (!half.reactants.includes(reactant)) half.reactants.push(reactant);
    if (!half.products.includes(product)) half.products.push(product);
  }
  const ox = halves.filter((h) => h.type === 'ox');
  const red = halves.filter((h) => h.type === 'red');
  if (!ox.length || !red.length) {
    if (halves.length > 1) throw new Error(ONE_SIDED);
    return { ox: ox[0] ?? null, red: red[0] ?? null };
  }
  if (ox.length > 1 || red.length > 1) throw new Error(TOO_MANY);
  return { ox: ox[0], red: red[0] };
}

// H and O values are listed where they matter: in species of H and O only, and in the species of a
// half whose H or O changes (the peroxo O of S₂O₈²⁻).
function valuesText(sp, solved, halves) {
  const changing = halves.filter((half) => isHO(half.keyEl) && [...half.reactants, ...half.products].includes(sp)).map((half) => half.keyEl);
  const values = Object.entries(solved.get(sp).on).filter(([el]) => onlyHO(sp) || !isHO(el) || changing.includes(el));
  return `${fHTML(sp)}: ${values.map(([el, v]) => `${el} ${fmtON(v)}`).join(', ')}`;
}

const changeText = ({ keyEl, type, change }) => `${keyEl} is ${VERB[type]} (${fmtON(change.before)} → ${fmtON(change.after)})`;
const SINGLE = {
  ox: ' Nothing here takes up its electrons, so this is a half-equation on its own: an oxidation, with the electrons on the right.',
  red: ' Nothing here gives the electrons, so this is a half-equation on its own: a reduction, with the electrons on the left.',
};

function oxidationNumbersStep(halves, solved) {
  const [first, second] = halves;
  const shown = [...new Set(halves.flatMap((half) => [...half.reactants, ...half.products]))];
  let h = `${shown.map((sp) => valuesText(sp, solved, halves)).join(' · ')}. ${halves.map(changeText).join('; ')}.`;
  if (!second) h += SINGLE[first.type];
  else if (first.reactants.some((sp) => second.reactants.includes(sp))) {
    h += ' This is disproportionation: the same species is both oxidised and reduced, so it is written in both half-reactions.';
  }
  return { t: 'Assign oxidation numbers and find what changes', h };
}

const amount = (terms, of) => terms.reduce((sum, [sp, c]) => exact(sum + exact(of(sp) * c)), 0);
const atomsOf = (el) => (sp) => sp.counts[el] ?? 0;
const chargeOf = (sp) => sp.charge;

// Coefficients for the half's own species that balance every atom other than O and H.
function atomBalance(half) {
  const species = [...half.reactants, ...half.products];
  const others = elementsOf(species).filter((el) => !isHO(el));
  const els = others.length ? others : [half.keyEl];
  const sign = (k) => (k < half.reactants.length ? 1 : -1);
  const basis = nullspace(
    els.map((el) => species.map((sp, k) => sign(k) * (sp.counts[el] ?? 0))),
    species.length,
  );
  if (basis.length !== 1) throw new Error(NO_SPLIT);
  const coef = toInts(basis[0]);
  if (coef.some((c) => c <= 0)) throw new Error(NO_SPLIT);
  return coef;
}

function balanceHalf(half) {
  const label = LABEL[half.type];
  const coef = atomBalance(half);
  const L = half.reactants.map((sp, i) => [sp, coef[i]]);
  const R = half.products.map((sp, j) => [sp, coef[half.reactants.length + j]]);
  const sh = [`${label} half: ${hh(L, R)} (atoms other than O and H balanced)`];

  // Adds |diff| of sp to the left when diff > 0, to the right when diff < 0, and says so.
  const add = (diff, sp, name, purpose) => {
    const side = diff > 0 ? 'left' : 'right';
    (diff > 0 ? L : R).push([sp, Math.abs(diff)]);
    sh.push(`Add ${Math.abs(diff)} ${name} to the ${side} to balance ${purpose}: ${hh(L, R)}`);
  };
  const dO = exact(amount(R, atomsOf('O')) - amount(L, atomsOf('O')));
  if (dO !== 0) add(dO, W, 'H₂O', 'O');
  const dH = exact(amount(R, atomsOf('H')) - amount(L, atomsOf('H')));
  if (dH !== 0) add(dH, HP, 'H⁺', 'H');
  const dq = exact(amount(L, chargeOf) - amount(R, chargeOf));
  if (dq === 0) throw new Error(noElectrons(half.type));
  // An oxidation must end with its electrons on the right and a reduction with them on the
  // left, or they could not cancel when the halves are added.
  if ((dq > 0) !== (half.type === 'red')) throw new Error(WRONG_WAY[half.type]);
  add(dq, EL_, 'e⁻', 'charge');
  return { type: half.type, L, R, n: Math.abs(dq), sh };
}

// Signed coefficients by species key, in order of first entry; positive totals are reactants.
class Tally {
  constructor() {
    this.entries = new Map();
  }
  add(sp, c) {
    const entry = this.entries.get(key(sp));
    if (entry) entry.total = exact(entry.total + c);
    else this.entries.set(key(sp), { sp, total: c });
  }
  entryFor(sp) {
    if (!this.entries.has(key(sp))) this.add(sp, 0);
    return this.entries.get(key(sp));
  }
  totalOf(sp) {
    return this.entries.get(key(sp))?.total ?? 0;
  }
  sides() {
    const all = [...this.entries.values()];
    return {
      L: all.filter((e) => e.total > 0).map((e) => [e.sp, e.total]),
      R: all.filter((e) => e.total < 0).map((e) => [e.sp, -e.total]),
    };
  }
}

function addHalves(ox, red, oxFactor, redFactor) {
  const tally = new Tally();
  const enter = (terms, factor, sign) => terms.forEach(([sp, c]) => tally.add(sp, exact(sign * c * factor)));
  enter(ox.L, oxFactor, 1);
  enter(red.L, redFactor, 1);
  enter(ox.R, oxFactor, -1);
  enter(red.R, redFactor, -1);
  return tally;
}

function toBasic(tally) {
  // c H⁺ on the left (c > 0) meet c OH⁻ as c H₂O there, leaving c OH⁻ on the right; and the
  // mirror image when c < 0. In signed totals both cases are the same two additions.
  const c = tally.totalOf(HP);
  const k = Math.abs(c);
  const water = tally.entryFor(W);
  const hydroxide = tally.entryFor(OH);
  water.total = exact(water.total + c);
  hydroxide.total = exact(hydroxide.total - c);
  tally.entryFor(HP).total = 0;
  const side = c > 0 ? 'left' : 'right';
  return {
    t: 'Convert to basic solution',
    h: `Add ${k} OH⁻ to both sides. On the ${side}, ${k} H⁺ + ${k} OH⁻ combine to ${k} H₂O; then cancel water that appears on both sides.`,
  };
}

function simplify(tally) {
  const g = [...tally.entries.values()].reduce((acc, e) => (e.total ? gcd(acc, e.total) : acc), 0);
  if (g <= 1) return null;
  for (const e of tally.entries.values()) e.total /= g;
  return { t: 'Simplify', h: `All coefficients share a factor of ${g}; divide through by ${g}.` };
}

// Index of the first record with each key, counting every typed record, electrons included.
function firstPlaces(list) {
  const places = new Map();
  list.forEach((sp, i) => {
    if (!places.has(key(sp))) places.set(key(sp), i);
  });
  return places;
}

// The typed equation sets the final order; species the method added follow it.
function inInputOrder(terms, L, R) {
  const left = firstPlaces(L);
  const right = firstPlaces(R);
  const place = ([sp]) => left.get(key(sp)) ?? right.get(key(sp)) ?? ADDED_PLACE[sp.f];
  return terms.map((term) => [place(term), term]).sort((a, b) => a[0] - b[0]).map(([, term]) => term);
}

const ADDED_KEYS = new Set([W, HP, OH, EL_].map(key));
// A side reads its own species first, then what the method added, in the order of ADDED_PLACE.
const addedLast = (terms) => terms.map((term, i) => [ADDED_KEYS.has(key(term[0])) ? ADDED_PLACE[term[0].f] : 0, i, term])
  .sort((a, b) => a[0] - b[0] || a[1] - b[1]).map(([, , term]) => term);

// In basic solution a half is finished with hydroxide: as many OH⁻ as it has H⁺ go on both sides,
// where they make water with the H⁺ and cancel against any water across the arrow.
function inBasicSolution(half) {
  const tally = new Tally();
  half.L.forEach(([sp, c]) => tally.add(sp, c));
  half.R.forEach(([sp, c]) => tally.add(sp, -c));
  const k = Math.abs(tally.totalOf(HP));
  if (k === 0) return half;
  toBasic(tally);
  const { L, R } = tally.sides();
  const basic = { ...half, L: addedLast(L), R: addedLast(R) };
  basic.sh = [...half.sh, `Add ${k} OH⁻ to both sides, where ${k} H⁺ + ${k} OH⁻ make ${k} H₂O: ${hh(basic.L, basic.R)}`];
  return basic;
}

const halfStep = (half) => ({ t: `${LABEL[half.type]} half-reaction`, list: half.sh });

// One half on its own keeps its electrons: it is the answer, in the medium asked for.
function singleHalf(half, steps, medium) {
  const finished = medium === 'basic' ? inBasicSolution(half) : half;
  steps.push(halfStep(finished));
  return { L: finished.L, R: finished.R, steps, ox: half.type === 'ox' ? finished : null, red: half.type === 'red' ? finished : null };
}

function bothHalves(ox, red, steps, medium) {
  const [oxShown, redShown] = [ox, red].map((half) => (medium === 'basic' ? inBasicSolution(half) : half));
  steps.push(halfStep(oxShown), halfStep(redShown));
  const m = exact(lcm(ox.n, red.n));
  const oxFactor = m / ox.n;
  const redFactor = m / red.n;
  steps.push({
    t: 'Make the electrons equal',
    h: `Electrons lost = electrons gained = ${m}: multiply the oxidation half by ${oxFactor} and the reduction half by ${redFactor}.`,
  });

  const tally = addHalves(ox, red, oxFactor, redFactor);
  const combined = tally.sides();
  steps.push({
    t: 'Add the half-reactions and cancel',
    h: `Electrons cancel and species on both sides are cancelled: ${hh(combined.L, combined.R)}`,
  });
  if (medium === 'basic' && tally.totalOf(HP) !== 0) steps.push(toBasic(tally));
  const simplified = simplify(tally);
  if (simplified) steps.push(simplified);

  const result = tally.sides();
  // A couple written both ways (NO2 + NO3⁻ → NO3⁻ + NO2) adds up to nothing at all.
  if (!result.L.length || !result.R.length) throw new Error(CANCELLED);
  return { L: result.L, R: result.R, steps, ox: oxShown, red: redShown };
}

const speciesOf = (terms) => terms.map(([sp]) => sp);
const countsOf = (terms) => terms.map(([, c]) => c);
const analysisOf = ({ L, R }, solved) => redox(speciesOf(L), speciesOf(R), countsOf(L), countsOf(R), solved);

/**
 * Balances an ionic skeleton L → R in acidic solution, or in basic when medium is "basic", with
 * every step shown: one oxidation and one reduction, or a single half-equation on its own.
 */
function skeletonMethod(L, R, medium, solved) {
  solveAll([W, HP, OH], solved);
  const { ox, red } = findHalves(changesOf(L, R, solved), L, R);
  const halves = [ox, red].filter(Boolean);
  const steps = [oxidationNumbersStep(halves, solved)];
  const balanced = halves.map(balanceHalf);
  const found = balanced.length === 1 ? singleHalf(balanced[0], steps, medium) : bothHalves(...balanced, steps, medium);
  return { ...found, L: inInputOrder(found.L, L, R), R: inInputOrder(found.R, L, R) };
}

/**
 * Balances L → R by half-reactions in acidic solution, or in basic when medium is "basic". A
 * molecular equation the method cannot split as typed is worked through its ions and carried back
 * (the result then also holds `ionic`, the balanced ionic equation). The result carries `redox`,
 * the analysis of the balanced equation, made from the same solutions; an ionic equation on the
 * way to a molecular one is never analysed, since only the molecular answer is shown.
 */
export function halfMethod(L, R, medium) {
  const solved = new Map();
  let found;
  try {
    found = skeletonMethod(L, R, medium, solved);
  } catch (asTyped) {
    found = throughIons(L, R, medium, skeletonMethod, solved);
    if (!found) throw asTyped;
  }
  return { ...found, redox: analysisOf(found, solved) };
}
