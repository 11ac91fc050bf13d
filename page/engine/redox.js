// What changes in an equation, decided the way the half-reaction method splits it: which reactant
// turns into which product, element by element. The half-reaction method and the Equations pane
// both read this one answer, so the roles on screen never contradict the working beside them.
import { oxNums } from './solver.js';
import { spectatorIons } from './dissociation.js';

// Averages such as +8/3 come out of different sums in different species; within this they are
// the same number.
const SAME = 1e-9;
// The values H and O keep in water, hydrogen ions, hydroxide and oxoanions. Only a species that
// holds one of them at another value (O₂, a peroxide, a superoxide, H₂, a hydride) makes H or O
// take part in the electron transfer.
export const USUAL = { H: 1, O: -2 };
// How directly a change links two species: by an element other than H and O; by H or O held at an
// unusual value on both sides (H₂O₂ → O₂); by H or O at an unusual value on one side only.
const TIER = { other: 1, bothUnusual: 2, oneUnusual: 3 };
const ROLES = ['oxidised', 'reduced'];

const isUnusual = (el, v) => el in USUAL && Math.abs(v - USUAL[el]) > SAME;
const roleOf = (before, after) => (after > before ? 'oxidised' : 'reduced');
const whole = (x) => (Math.abs(x - Math.round(x)) < 1e-6 ? Math.round(x) : x);

function tierOf(el, before, after) {
  if (!(el in USUAL)) return TIER.other;
  const unusual = [before, after].filter((v) => isUnusual(el, v)).length;
  return unusual === 2 ? TIER.bothUnusual : TIER.oneUnusual;
}

// An element's known values in a species: both where it sits in two environments (NH4NO3's N);
// none where the solver found no value.
function valuesIn(result, el) {
  if (!(el in result.on)) return [];
  const list = result.sets?.[el];
  const values = list && list.length > 1 ? list : [result.on[el]];
  return values.filter((v) => v != null);
}

// Every species' values by element, read once for all the comparisons below.
function valueTable(species, solved) {
  return new Map(species.filter((sp) => !sp.e).map((sp) => {
    const result = solved.get(sp);
    return [sp, new Map(Object.keys(sp.counts).map((el) => [el, valuesIn(result, el)]))];
  }));
}

/** Each species of the list that is not an electron, solved once: a Map from record to result. */
export function solveAll(species, solved = new Map()) {
  for (const sp of species) if (!sp.e && !solved.has(sp)) solved.set(sp, oxNums(sp));
  return solved;
}

// Every change between a reactant and a product that share an element, in the order reactant,
// product, element: the candidates the choice below picks from.
function candidatesOf(L, R, known) {
  const found = [];
  L.forEach((left, from) => {
    if (left.e) return;
    R.forEach((right, to) => {
      if (right.e) return;
      for (const [el, befores] of known.get(left)) {
        const afters = known.get(right).get(el);
        if (!afters) continue;
        for (const before of befores) {
          for (const after of afters) {
            if (Math.abs(after - before) <= SAME) continue;
            found.push({ el, role: roleOf(before, after), before, after, from, to, tier: tierOf(el, before, after), order: found.length });
          }
        }
      }
    });
  });
  return found;
}

const involves = (changes, side, index) => changes.some((c) => c[side] === index);

// Among changes that link H or O at an unusual value to a usual one, the closest partner wins: one
// taking part in nothing yet and sharing another element (S₂O₈²⁻ → SO₄²⁻ rather than → MnO₄⁻),
// then one taking part in nothing yet (H₂O → O₂ rather than CO₂ → O₂), then any.
function closest(candidates, chosen, L, R) {
  const rank = (c) => {
    const busy = involves(chosen, 'from', c.from) || involves(chosen, 'to', c.to);
    const shared = Object.keys(L[c.from].counts).some((el) => el !== c.el && el in R[c.to].counts);
    return busy ? 2 : shared ? 0 : 1;
  };
  const best = Math.min(...candidates.map(rank));
  return candidates.filter((c) => rank(c) === best);
}

// A species holding H or O at an unusual value with no partner on the other side: the element goes
// to (or comes from) the water or hydrogen ions the half-reaction method adds.
function toMedium(sp, index, side, known) {
  return Object.keys(USUAL).flatMap((el) => (known.get(sp).get(el) ?? []).filter((v) => isUnusual(el, v)).map((v) => {
    const [before, after] = side === 'from' ? [v, USUAL[el]] : [USUAL[el], v];
    return { el, role: roleOf(before, after), before, after, from: side === 'from' ? index : null,
      to: side === 'to' ? index : null, tier: TIER.oneUnusual, order: Infinity };
  }));
}

// Changes by other elements and between unusual values always count. A species holding H or O at
// an unusual value must take part; then a role still missing is filled from the remaining H and O
// changes (O₂ from water in photosynthesis, O₂ from the chlorate that is also reduced).
function chooseChanges(L, R, known) {
  const stripped = ({ tier, order, ...change }) => change;
  const candidates = candidatesOf(L, R, known);
  const chosen = candidates.filter((c) => c.tier < TIER.oneUnusual);
  const loose = candidates.filter((c) => c.tier === TIER.oneUnusual);
  const take = (list) => {
    if (list.length) chosen.push(...closest(list, chosen, L, R).filter((c) => !chosen.includes(c)));
  };
  for (const [side, list] of [['from', L], ['to', R]]) {
    list.forEach((sp, index) => {
      if (sp.e || involvesUnusual(chosen, side, index)) return;
      const own = loose.filter((c) => c[side] === index && isUnusual(c.el, side === 'from' ? c.before : c.after));
      if (own.length) take(own);
      else chosen.push(...toMedium(sp, index, side, known));
    });
  }
  for (const role of ROLES) if (!chosen.some((c) => c.role === role)) take(loose.filter((c) => c.role === role));
  return chosen.sort((a, b) => a.order - b.order).map(stripped);
}

/** Only the changes of L → R, as `redox` finds them, for a caller that needs nothing else. */
export function changesOf(L, R, solved) {
  return chooseChanges(L, R, valueTable([...L, ...R], solveAll([...L, ...R], solved)));
}

function involvesUnusual(chosen, side, index) {
  return chosen.some((c) => c[side] === index && c.el in USUAL);
}

// Atoms of the element a species holds in the environment that changes: all of them, or an equal
// share where it holds the element in two (NH4NO3's N).
function atomsHeld(sp, el, solved) {
  return sp.counts[el] / (solved.get(sp).sets?.[el]?.length || 1);
}

// Atoms of the element that change: all those in the product when nothing else turns into it,
// else all those in the reactant when it turns into nothing else, else as many as both hold.
function atomsChanging(change, changes, L, R, cl, cr, solved) {
  const same = changes.filter((c) => c.el === change.el);
  const fromSide = change.from == null ? Infinity : cl[change.from] * atomsHeld(L[change.from], change.el, solved);
  const toSide = change.to == null ? Infinity : cr[change.to] * atomsHeld(R[change.to], change.el, solved);
  if (same.filter((c) => c.to === change.to).length === 1 && change.to != null) return toSide;
  if (same.filter((c) => c.from === change.from).length === 1 && change.from != null) return fromSide;
  return Math.min(fromSide, toSide);
}

function withElectrons(changes, L, R, cl, cr, solved) {
  return changes.map((c) => {
    const step = Math.abs(c.after - c.before);
    const perUnit = c.from == null ? null : whole(step * atomsHeld(L[c.from], c.el, solved));
    if (!cl || !cr) return { ...c, perUnit, atoms: null, electrons: null };
    const atoms = whole(atomsChanging(c, changes, L, R, cl, cr, solved));
    return { ...c, perUnit, atoms, electrons: whole(step * atoms) };
  });
}

function rowsOf(L, R, changes, known) {
  const rowsFor = (list, side) => list.map((sp, index) => (sp.e ? null : {
    side, index, sp, elements: [...known.get(sp)].map(([symbol, values]) => ({ symbol, values, oxidised: false, reduced: false })),
  }));
  const left = rowsFor(L, 'left');
  const right = rowsFor(R, 'right');
  const mark = (row, change) => {
    if (row) row.elements.find((e) => e.symbol === change.el)[change.role] = true;
  };
  for (const change of changes) {
    if (change.from != null) mark(left[change.from], change);
    if (change.to != null) mark(right[change.to], change);
  }
  return [...left, ...right].filter(Boolean);
}

const symbolsMarked = (rows, role) => [...new Set(rows.flatMap((row) => row.elements.filter((e) => e[role]).map((e) => e.symbol)))];
const agents = (changes, role) => [...new Set(changes.filter((c) => c.role === role && c.from != null).map((c) => c.from))].sort((a, b) => a - b);

function totalElectrons(changes) {
  if (!changes.length || changes.some((c) => c.electrons == null)) return null;
  const sum = (role) => whole(changes.filter((c) => c.role === role).reduce((s, c) => s + c.electrons, 0));
  const lost = sum('oxidised');
  return lost === sum('reduced') ? lost : null;
}

/**
 * The changes of L → R: each element that changes between a reactant and the product it turns
 * into, with its values, the species' places (`from` in L, `to` in R; null where the element goes
 * to or comes from the water or hydrogen ions the half-reaction method adds), `perUnit`, the
 * electrons per formula unit of the reactant, and, given the coefficients, the atoms and electrons
 * involved; the elements `oxidised` and `reduced`; the
 * indices in L of the `oxidisingAgents` and `reducingAgents`; `electrons`, lost = gained;
 * `spectators`, given the coefficients, the ions found unchanged on both sides; `rows`,
 * every species with each element's values and marks; `unknown`, the [symbol, species] pairs the
 * solver found no value for, where a change could hide. `solved` shares the solver's results with
 * a caller that has them already, so no species is solved twice.
 */
export function redox(L, R, cl = null, cr = null, solved = new Map()) {
  const known = valueTable([...L, ...R], solveAll([...L, ...R], solved));
  const changes = withElectrons(chooseChanges(L, R, known), L, R, cl, cr, solved);
  const rows = rowsOf(L, R, changes, known);
  return {
    redox: changes.length > 0,
    changes,
    oxidised: symbolsMarked(rows, 'oxidised'),
    reduced: symbolsMarked(rows, 'reduced'),
    oxidisingAgents: agents(changes, 'reduced'),
    reducingAgents: agents(changes, 'oxidised'),
    electrons: totalElectrons(changes),
    spectators: cl && cr ? spectatorIons(L, R, cl, cr, solved) : [],
    rows,
    unknown: rows.flatMap((row) => row.elements.filter((e) => e.values.length === 0).map((e) => [e.symbol, row.sp])),
  };
}
