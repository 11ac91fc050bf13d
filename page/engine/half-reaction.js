// Balances a redox skeleton by the half-reaction (ion-electron) method and keeps the working the
// way a student writes it down. Every sum and product goes through `exact`, so a result is either
// right or refused.
import { oxNums } from './solver.js';
import { fHTML, hh, fmtON } from './display.js';
import { nullspace, toInts } from './nullspace.js';
import { gcd, lcm, exact } from './rational.js';
import { elementsOf } from './balance.js';
import { key } from './species.js';

const freeze = (sp) => Object.freeze({ ...sp, counts: Object.freeze(sp.counts) });
const W = freeze({ f: 'H2O', counts: { H: 2, O: 1 }, charge: 0, state: '' });
const HP = freeze({ f: 'H', counts: { H: 1 }, charge: 1, state: '' });
const OH = freeze({ f: 'OH', counts: { O: 1, H: 1 }, charge: -1, state: '' });
const EL_ = freeze({ f: 'e', counts: {}, charge: -1, state: '', e: true });

// Species the method adds itself sort after everything typed, in this order.
const ADDED_PLACE = { H: 100, OH: 101, H2O: 102 };
const LABEL = { ox: 'Oxidation', red: 'Reduction' };

const NOT_REDOX = 'No element changes oxidation number, so this is not a redox reaction. Use the ordinary balancer.';
const ONE_SIDED =
  'Could not find both an oxidation and a reduction in an ionic skeleton. For molecular reactions such as Fe + O₂ → Fe₂O₃ use the ordinary balancer.';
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

const CHANGE_TOLERANCE = 1e-9;
const isHO = (el) => el === 'H' || el === 'O';
const onlyHO = (sp) => Object.keys(sp.counts).every(isHO);

function elementsOfInterest(sp) {
  const els = Object.keys(sp.counts);
  return onlyHO(sp) ? els : els.filter((el) => !isHO(el));
}

// The first shared element whose value changes between reactant and product, with the change.
function changeBetween(reactant, product, on) {
  const before = on.get(reactant);
  const after = on.get(product);
  const theirs = elementsOfInterest(product);
  for (const el of elementsOfInterest(reactant)) {
    if (!theirs.includes(el) || !(el in before) || !(el in after)) continue;
    const d = (after[el] ?? 0) - (before[el] ?? 0);
    if (Math.abs(d) > CHANGE_TOLERANCE) return { el, d };
  }
  return null;
}

function findHalves(reactants, products, on) {
  const halves = [];
  for (const r of reactants) {
    for (const p of products) {
      const change = changeBetween(r, p, on);
      if (!change) continue;
      const type = change.d > 0 ? 'ox' : 'red';
      let half = halves.find((h) => h.type === type && (h.reactants.includes(r) || h.products.includes(p)));
      if (!half) {
        half = { type, reactants: [], products: [], keyEl: change.el };
        halves.push(half);
      }
      if (!half.reactants.includes(r)) half.reactants.push(r);
      if (!half.products.includes(p)) half.products.push(p);
    }
  }
  if (!halves.length) throw new Error(NOT_REDOX);
  const ox = halves.filter((h) => h.type === 'ox');
  const red = halves.filter((h) => h.type === 'red');
  if (!ox.length || !red.length) throw new Error(ONE_SIDED);
  if (ox.length > 1 || red.length > 1) throw new Error(TOO_MANY);
  return { ox: ox[0], red: red[0] };
}

function valuesText(sp, on) {
  const values = Object.entries(on.get(sp)).filter(([el]) => onlyHO(sp) || !isHO(el));
  return `${fHTML(sp)}: ${values.map(([el, v]) => `${el} ${fmtON(v)}`).join(', ')}`;
}

function changeText(half, on) {
  const value = (sp) => fmtON(on.get(sp)[half.keyEl]);
  return `(${value(half.reactants[0])} → ${value(half.products[0])})`;
}

function oxidationNumbersStep(ox, red, on) {
  const shown = [...new Set([...ox.reactants, ...ox.products, ...red.reactants, ...red.products])];
  let h =
    shown.map((sp) => valuesText(sp, on)).join(' · ') +
    `. ${ox.keyEl} is oxidised ${changeText(ox, on)}; ${red.keyEl} is reduced ${changeText(red, on)}.`;
  if (ox.reactants.some((sp) => red.reactants.includes(sp))) {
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

/** Balances L → R in acidic solution, or in basic when medium is "basic", with every step shown. */
export function halfMethod(L, R, medium) {
  const reactants = L.filter((sp) => !sp.e);
  const products = R.filter((sp) => !sp.e);
  const on = new Map([...reactants, ...products].map((sp) => [sp, oxNums(sp).on]));
  const halves = findHalves(reactants, products, on);
  const steps = [oxidationNumbersStep(halves.ox, halves.red, on)];

  const ox = balanceHalf(halves.ox);
  const red = balanceHalf(halves.red);
  for (const half of [ox, red]) steps.push({ t: `${LABEL[half.type]} half-reaction`, list: half.sh });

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
  return { L: inInputOrder(result.L, L, R), R: inInputOrder(result.R, L, R), steps, ox, red };
}
