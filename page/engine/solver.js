// Oxidation numbers the way a student finds them: fixed rules in order of priority, the usual
// charges of metals, the usual negative values of nonmetals, and the sum rule for the one
// element left. A rule engine, not a structure solver: when the rules run out, it says so.
// Where the general rules are known to mislead, a correction from the table in
// solver-corrections.js takes over with its own step, and only on values that add up.
import { isMetal, electronegativity } from './elements.js';
import { G1, G2 } from './metal-groups.js';
import {
  HAL, LESS_ELECTRONEGATIVE_THAN_H, PEROX, COMMON, XOK, PREF, NEG, NEG_WITH_OXYGEN, MAXON,
} from './solver-tables.js';
import { step } from './solver-steps.js';
import { namedOxygenByCount } from './solver-oxides.js';
import { chargeBesideFamiliarAnion } from './solver-anions.js';
import { isKnownState } from './known-states.js';
import { halogenInOxoanion } from './formula-shape.js';
import { CORRECTIONS } from './solver-corrections.js';

const HALIDE = -1;
const SULFIDE = -2;
const DISULFIDE = -1;
const MAX_MAGNITUDE = 8;
const ABOVE_MAXIMUM = 1e-9;
const SUM_TOLERANCE = 1e-9;
const NOT_IN_PREF = 10;

const newSolve = (sp) => ({ sp, on: {}, how: [], split: {} });

// Value × atoms over the elements that have a value, leaving `skip` out.
function weightedSum(counts, values, skip) {
  let sum = 0;
  for (const symbol of Object.keys(counts)) {
    if (symbol !== skip && values[symbol] != null) sum += values[symbol] * counts[symbol];
  }
  return sum;
}

// A typed count of 0, or numbers beyond what the script holds, leave no finite value: the
// element keeps its place, shown as "?", and the step says why.
function settleUnknowable(solve, symbol) {
  const atoms = solve.sp.counts[symbol];
  solve.on[symbol] = null;
  solve.how.push(atoms === 0 ? step('noAtoms', symbol) : step('tooLarge', symbol));
}

const isKnowable = (value, atoms) => Number.isFinite(value) && Number.isFinite(atoms) && atoms !== 0;

function singleElement(sp, symbol) {
  const solve = newSolve(sp);
  const atoms = sp.counts[symbol];
  const value = sp.charge / atoms;
  if (!isKnowable(value, atoms)) {
    settleUnknowable(solve, symbol);
  } else {
    solve.on[symbol] = value;
    solve.how.push(sp.charge === 0 ? step('elementAlone', symbol)
      : atoms === 1 ? step('monatomicIon', symbol) : step('sharedCharge', symbol, atoms, sp.charge, value));
  }
  return solve;
}

function hydrogenRule(symbols) {
  const hydride = symbols.every((s) => s === 'H' || isMetal(s) || LESS_ELECTRONEGATIVE_THAN_H.has(s));
  if (!hydride) return [1, step('hydrogen')];
  return symbols.some((s) => LESS_ELECTRONEGATIVE_THAN_H.has(s)) ? [-1, step('hydrideOfMetalloid')] : [-1, step('metalHydride')];
}

function oxygenRule(sp, symbols) {
  if (sp.charge === 0 && Object.hasOwn(PEROX, sp.f)) return [PEROX[sp.f], step('oxygenInNamedCompound', PEROX[sp.f])];
  // Fluorine outranks oxygen, so O is left for the later steps (OF2, O2F2, ClO3F).
  if (symbols.includes('F')) return null;
  const named = namedOxygenByCount(sp);
  if (!named) return [-2, step('oxygen')];
  const said = step('oxygenNamedByCount', named, sp.charge);
  if (named.water === 0) return [named.value, said];
  const average = (named.value * named.oxygens - 2 * named.water) / sp.counts.O;
  return [average, said, [named.value, -2]];
}

function fixedRule(sp, symbols, symbol) {
  if (symbol === 'F') return [-1, step('fluorine')];
  if (G1.has(symbol)) return [1, step('group1', symbol)];
  if (G2.has(symbol)) return [2, step('group2', symbol)];
  if (symbol === 'Al') return [3, step('aluminium')];
  if (symbol === 'H') return hydrogenRule(symbols);
  if (symbol === 'O') return oxygenRule(sp, symbols);
  return null;
}

// `environments` lists the values of an element that stands in two places, `value` their average.
function assign(solve, symbol, value, said, environments) {
  solve.on[symbol] = value;
  solve.how.push(said);
  if (environments) solve.split[symbol] = environments;
}

const firstMetalWithUsualCharges = (unknowns) => unknowns.find((s) => isMetal(s) && Object.hasOwn(COMMON, s));

// Two unknowns, one a metal: try its usual charges and keep the one that leaves the partner
// at its most plausible value (FeS2, Hg2Cl2, SnCl4).
function pickMetalBesidePartner(solve, unknowns) {
  const { counts, charge } = solve.sp;
  const metal = firstMetalWithUsualCharges(unknowns);
  const partner = unknowns.find((s) => s !== metal);
  if (!metal || !Object.hasOwn(XOK, partner)) return unknowns;
  const known = weightedSum(counts, solve.on);
  const withOxygen = Object.hasOwn(counts, 'O');
  const preferred = (withOxygen ? PREF.withOxygen : PREF.withoutOxygen)[partner] ?? [];
  const candidates = [];
  COMMON[metal].forEach((q, i) => {
    const x = (charge - known - q * counts[metal]) / counts[partner];
    if (!Number.isInteger(x) || !XOK[partner].includes(x)) return;
    const at = preferred.indexOf(x);
    candidates.push({ q, x, at, score: i + (at < 0 ? NOT_IN_PREF : at) });
  });
  if (candidates.length === 0) return unknowns;
  const usual = candidates.reduce((best, c) => (c.score < best.score ? c : best));
  // Read once: the choice and the partner rules both ask about the salt's anion.
  const salt = chargeBesideFamiliarAnion(solve.sp, metal);
  const [chosen, said] = reconsidered(solve.sp, metal, partner, usual, candidates, withOxygen, salt);
  // Where a rule of its own fixes the partner at the chosen value, that comes first and the metal
  // follows by the sum rule, as the rules are applied in order; the values stay the same.
  const partnerRule = PARTNER_RULES.find((rule) => rule.fits(solve.sp, partner, chosen, salt));
  if (partnerRule) {
    assign(solve, partner, chosen.x, partnerRule.say(partner, chosen, salt));
    return [metal];
  }
  assign(solve, metal, chosen.q, said());
  return [partner];
}

// Rules that fix a metal's partner before the metal: the halide, sulfide and disulfide of a binary
// salt, and a familiar oxoanion, which carries its charge with it.
const PARTNER_RULES = [
  {
    fits: (sp, partner, chosen, salt) => salt?.charge === chosen.q,
    say: (partner, chosen, salt) => step('familiarIon', salt.ion, partner, chosen.x),
  },
  {
    fits: (sp, partner, chosen) => HAL.includes(partner) && !Object.hasOwn(sp.counts, 'O') && chosen.x === HALIDE,
    say: (partner) => step('halide', partner),
  },
  {
    fits: (sp, partner, chosen) => partner === 'S' && !Object.hasOwn(sp.counts, 'O') && chosen.x === SULFIDE,
    say: () => step('sulfide'),
  },
  {
    fits: (sp, partner, chosen) => partner === 'S' && !Object.hasOwn(sp.counts, 'O') && chosen.x === DISULFIDE,
    say: () => step('disulfide'),
  },
];

const isOxohalide = (sp, partner) => HAL.includes(partner) && Object.hasOwn(sp.counts, 'O') && !halogenInOxoanion(sp);

// The score favours the metal's most usual charge; where that misleads: a halogen that is a
// halide beside a metal oxide (CrO2Cl2), a familiar anion that the metal's usual charge would
// bend (Cu2SO4 is copper(I) sulfate, not copper(II) with S +4), and, without oxygen, a tie
// that the partner's more usual value settles (SnS2 is tin(IV) sulfide). The metal's step comes
// back unwritten: where a partner rule speaks first, it is never said.
function reconsidered(sp, metal, partner, usual, candidates, withOxygen, salt) {
  const asUsual = [usual, () => step('metalBesidePartner', metal, usual.q)];
  if (candidates.length === 1) return asUsual;
  if (isOxohalide(sp, partner) && usual.x !== HALIDE) {
    const halide = candidates.find((c) => c.x === HALIDE);
    if (halide) return [halide, () => step('metalInOxohalide', metal, halide.q, partner)];
  }
  const familiar = salt && salt.charge !== usual.q && candidates.find((c) => c.q === salt.charge);
  if (familiar) return [familiar, () => step('metalBesideFamiliarAnion', metal, familiar.q, salt.ion, partner, usual.q, usual.x)];
  const better = !withOxygen && candidates.find((c) => c.score === usual.score && c.at >= 0 && c.at < usual.at);
  if (better) return [better, () => step('metalFitsPartner', metal, better.q, partner, better.x, usual.q, usual.x)];
  return asUsual;
}

// One trial of the metal at charge q: the others take their usual negative values, most
// electronegative first, and the one left must come out whole and plausible. An element that
// has no usual value ends the taking and counts as 0.
function metalChargeFits(solve, known, metal, q, othersByElectronegativity) {
  const { counts, charge } = solve.sp;
  let sum = known + q * counts[metal];
  let next = 0;
  while (othersByElectronegativity.length - next > 1) {
    const symbol = othersByElectronegativity[next++];
    if (!Object.hasOwn(NEG, symbol)) break;
    sum += NEG[symbol] * counts[symbol];
  }
  if (othersByElectronegativity.length - next !== 1) return false;
  const last = othersByElectronegativity[next];
  const v = (charge - sum) / counts[last];
  return Number.isInteger(v) && (!Object.hasOwn(XOK, last) || XOK[last].includes(v));
}

function pickMetalAmongMany(solve, unknowns) {
  const metal = firstMetalWithUsualCharges(unknowns);
  if (!metal) return unknowns;
  const others = unknowns.filter((s) => s !== metal).sort((a, b) => electronegativity(b) - electronegativity(a));
  const known = weightedSum(solve.sp.counts, solve.on);
  const charges = COMMON[metal];
  const q = charges.find((c) => metalChargeFits(solve, known, metal, c, others)) ?? charges[0];
  // A halide outside any oxygen is −1 by its own rule, whatever the metal's charge: said first.
  const [first] = others;
  const halide = HAL.includes(first) && !Object.hasOwn(solve.sp.counts, 'O') && others.length > 1 && NEG_WITH_OXYGEN[first] === HALIDE;
  if (halide) assign(solve, first, HALIDE, step('halide', first));
  assign(solve, metal, q, step('metalAmongMany', metal, q));
  return unknowns.filter((s) => s !== metal && !(halide && s === first));
}

function mostElectronegative(symbols) {
  let best = symbols[0];
  for (const symbol of symbols) if (electronegativity(symbol) > electronegativity(best)) best = symbol;
  return best;
}

function takeUsualNegatives(solve, unknowns) {
  const left = [...unknowns];
  while (left.length > 1) {
    const symbol = mostElectronegative(left);
    if (!Object.hasOwn(NEG_WITH_OXYGEN, symbol)) break;
    assign(solve, symbol, NEG_WITH_OXYGEN[symbol], step('usualNegative', symbol, NEG_WITH_OXYGEN[symbol]));
    left.splice(left.indexOf(symbol), 1);
  }
  return left;
}

// A sum above the element's maximum is explained by O–O groups when whole pairs of oxygen
// atoms at −1 make up the difference (CrO5, H2SO5, S2O8^2-).
function explainByPeroxo(solve, symbol, x, atoms) {
  const maximum = MAXON[symbol];
  if (maximum === undefined || !(x > maximum + ABOVE_MAXIMUM) || solve.on.O !== -2) return false;
  const pairs = Math.round(((x - maximum) * atoms / 2) * 1e6) / 1e6;
  const oxygens = solve.sp.counts.O;
  if (!Number.isInteger(pairs) || pairs < 1 || 2 * pairs > oxygens) return false;
  const average = (-2 * (oxygens - 2 * pairs) - 2 * pairs) / oxygens;
  solve.how.push(step('peroxo', symbol, x, maximum, pairs, oxygens, average));
  solve.on[symbol] = maximum;
  solve.on.O = average;
  return true;
}

function solveLast(solve, symbol) {
  const { counts, charge } = solve.sp;
  const atoms = counts[symbol];
  const x = (charge - weightedSum(counts, solve.on, symbol)) / atoms;
  if (!isKnowable(x, atoms)) {
    settleUnknowable(solve, symbol);
    return;
  }
  solve.on[symbol] = x;
  if (explainByPeroxo(solve, symbol, x, atoms)) return;
  if (Math.abs(x) > MAX_MAGNITUDE) {
    solve.on[symbol] = null;
    solve.how.push(step('outOfRange', symbol));
    return;
  }
  const others = Object.keys(counts).filter((s) => s !== symbol).map((s) => [counts[s], solve.on[s]]);
  solve.how.push(step('sum', charge, symbol, atoms, others, x));
}

// The general rules, with `preset` values given first where a correction knows them: fixed
// rules, the metal pick, usual negative values, and the sum rule for the one element left.
function solveByRules(sp, symbols, preset) {
  const solve = newSolve(sp);
  for (const symbol of symbols) {
    if (preset && Object.hasOwn(preset.values, symbol)) continue;
    const fixed = fixedRule(sp, symbols, symbol);
    if (fixed) assign(solve, symbol, ...fixed);
  }
  if (preset) {
    Object.assign(solve.on, preset.values);
    solve.how.push(preset.step);
  }
  let unknowns = symbols.filter((s) => !Object.hasOwn(solve.on, s));
  if (unknowns.length === 1 && preset?.beforeSum?.(solve, unknowns[0])) return solve;
  if (unknowns.length === 2) unknowns = pickMetalBesidePartner(solve, unknowns);
  else if (unknowns.length > 2) unknowns = pickMetalAmongMany(solve, unknowns);
  unknowns = takeUsualNegatives(solve, unknowns);
  if (unknowns.length === 1) solveLast(solve, unknowns[0]);
  return solve;
}

const isComplete = (result) => Object.keys(result.sp.counts).every((s) => result.on[s] != null);
// Fixed values alone close no sum, so a correction's values must add up to the charge themselves.
const addsUp = ({ sp, on }) => Math.abs(weightedSum(sp.counts, on) - sp.charge) < SUM_TOLERANCE;
// Only a metal may come out as an average here, standing in two states (Fe in KFe[Fe(CN)6]).
const isPlausibleValue = (symbol, value) => isKnownState(symbol, value) && (Number.isInteger(value) || isMetal(symbol));
const isPlausible = (result) =>
  isComplete(result) && addsUp(result) && Object.keys(result.on).every((s) => isPlausibleValue(s, result.on[s]));

// What a correction is given: the record, its elements, the general rules' answer (worked out
// only when asked for), and the solver's own tools.
class Task {
  constructor(sp) {
    this.sp = sp;
    this.symbols = Object.keys(sp.counts);
    this.generalAnswer = null;
  }

  get general() {
    this.generalAnswer ??= solveByRules(this.sp, this.symbols, null);
    return this.generalAnswer;
  }

  singleElement() {
    return singleElement(this.sp, this.symbols[0]);
  }

  byRules(preset) {
    return solveByRules(this.sp, this.symbols, preset);
  }
}

// Complete, adding up, and every value a known state but those of the unit a row names.
const standsBeside = (result, exempt) => isComplete(result) && addsUp(result)
  && Object.keys(result.on).every((s) => (exempt.includes(s) ? Number.isFinite(result.on[s]) : isPlausibleValue(s, result.on[s])));

Object.assign(Task.prototype, {
  solveRest: (rest) => solveSpecies(rest, false), isPlausible, isComplete, weightedSum, assign, standsBeside,
});

// `top` is false for the anion left once a correction has taken a unit off the front.
function solveSpecies(sp, top) {
  const task = new Task(sp);
  for (const correction of CORRECTIONS) {
    if (correction.topOnly && !top) continue;
    if (!correction.applies(task)) continue;
    const result = correction.solve(task);
    if (result) return result;
  }
  return task.general;
}

function singleSets(on, split) {
  const sets = {};
  for (const symbol of Object.keys(on)) sets[symbol] = split[symbol] ?? [on[symbol]];
  return sets;
}

// The sentences for people, and beside each the id of the rule behind it and the elements it
// settles.
function published({ on, how, split }) {
  const texts = [];
  const rules = [];
  const settles = [];
  for (const said of how) {
    texts.push(said.text);
    rules.push(said.id);
    settles.push(said.settles);
  }
  return { on, how: texts, sets: singleSets(on, split), rules, settles };
}

// Records compared field by field keep their documented fields only: the ids and the settled
// elements stand beside them.
function withHiddenSteps(result, how) {
  Object.defineProperty(result, 'rules', { value: how.map((s) => s.id) });
  Object.defineProperty(result, 'settles', { value: how.map((s) => s.settles) });
  return result;
}

/**
 * The rule engine for one species: { on, how } (and rules and settles, as oxNums gives them), or
 * null for the electron.
 */
export function oxCore(sp) {
  if (sp.e) return null;
  const { on, how } = solveSpecies(sp, false);
  return withHiddenSteps({ on, how: how.map((s) => s.text) }, how);
}

/**
 * Oxidation numbers of a species with the reasoning: { on, how, sets, rules, settles }, `rules`
 * holding the id of each step's rule and `settles` the symbols of the elements each step
 * settles. Never throws; an element the rules cannot settle is null, and elements no rule
 * reaches are left out.
 */
export function oxNums(sp) {
  if (sp.e) return withHiddenSteps({ on: {}, how: [], sets: {} }, []);
  return published(solveSpecies(sp, true));
}
