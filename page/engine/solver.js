// Oxidation numbers the way a student finds them: fixed rules in order of priority, the usual
// charges of metals, the usual negative values of nonmetals, and the sum rule for the one
// element left. A rule engine, not a structure solver: when the rules run out, it says so.
// Where the general rules are known to mislead (cyanide, familiar anions, oxohalides, NO+ salts),
// a correction with its own step takes over, and only on values that add up.
import { isMetal, electronegativity } from './elements.js';
import {
  G1, G2, HAL, LESS_ELECTRONEGATIVE_THAN_H, PEROX, COMMON, XOK, PREF, NEG, NEG_WITH_OXYGEN, MAXON,
  CYANIDE, NITROGEN_OXO_CATIONS,
} from './solver-tables.js';
import { SAY } from './solver-steps.js';
import { namedOxygenByCount } from './solver-oxides.js';
import { chargeBesideFamiliarAnion } from './solver-anions.js';
import { isKnownState } from './known-states.js';

const BLEACHING_POWDER = new Set(['CaOCl2', 'Ca(OCl)Cl', 'CaCl(OCl)']);
const METAL_CARBONYL = /^([A-Z][a-z]?)\d*\(CO\)\d+$/;
// An ammonium salt starts with "(NH4)" and a count, or with "NH4" directly before the anion.
const AMMONIUM_SALT = /^(?:\(NH4\)(\d+)|NH4(?=[A-Z([]))/;
// A halogen written next to its oxygen (ClO4, BrO3, a closing OCl) stands in an oxoanion;
// anywhere else beside a metal and oxygen it is a halide (CrO2Cl2, VOCl3).
const HALOGEN_IN_OXOANION = /(?:Cl|Br|I)O|O(?:Cl|Br|I)(?:$|[).])/;
// Cyanide as typed, not thiocyanate (SCN) or cyanate (OCN).
const CYANIDE_TEXT = /(?<![SO])CN/;
// One complex cyanide anion in brackets, its metal first: Fe4[Fe(CN)6]3.
const CYANIDE_COMPLEX = /^.*\[([A-Z][a-z]?)\(CN\)\d+\](\d*)$/;
const NITROGEN_OXO_CATION = /^(NO2?)(?=[A-Z([])/;
const HALIDE = -1;
const MAX_MAGNITUDE = 8;
const ABOVE_MAXIMUM = 1e-9;
const SUM_TOLERANCE = 1e-9;
const NOT_IN_PREF = 10;

const has = (map, key) => Object.prototype.hasOwnProperty.call(map, key);
const strip = ({ on, how }) => ({ on, how });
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
  solve.how.push(atoms === 0 ? SAY.noAtoms(symbol) : SAY.tooLarge(symbol));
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
    solve.how.push(sp.charge === 0 ? SAY.elementAlone
      : atoms === 1 ? SAY.monatomicIon : SAY.sharedCharge(symbol, atoms, sp.charge, value));
  }
  return solve;
}

function metalCarbonyl(sp) {
  const carbonyl = METAL_CARBONYL.exec(sp.f);
  if (!carbonyl || sp.charge !== 0 || !isMetal(carbonyl[1])) return null;
  return { on: { [carbonyl[1]]: 0, C: 2, O: -2 }, how: [SAY.carbonyl], split: {} };
}

function hydrogenRule(symbols) {
  const hydride = symbols.every((s) => s === 'H' || isMetal(s) || LESS_ELECTRONEGATIVE_THAN_H.has(s));
  if (!hydride) return [1, SAY.hydrogen];
  return symbols.some((s) => LESS_ELECTRONEGATIVE_THAN_H.has(s)) ? [-1, SAY.hydrideOfMetalloid] : [-1, SAY.metalHydride];
}

function oxygenRule(sp, symbols) {
  if (sp.charge === 0 && has(PEROX, sp.f)) return [PEROX[sp.f], SAY.oxygenInNamedCompound(PEROX[sp.f])];
  // Fluorine outranks oxygen, so O is left for the later steps (OF2, O2F2, ClO3F).
  if (symbols.includes('F')) return null;
  const named = namedOxygenByCount(sp);
  if (!named) return [-2, SAY.oxygen];
  const step = SAY.oxygenNamedByCount(named, sp.charge);
  if (named.water === 0) return [named.value, step];
  const average = (named.value * named.oxygens - 2 * named.water) / sp.counts.O;
  return [average, step, [named.value, -2]];
}

function fixedRule(sp, symbols, symbol) {
  if (symbol === 'F') return [-1, SAY.fluorine];
  if (G1.has(symbol)) return [1, SAY.group1(symbol)];
  if (G2.has(symbol)) return [2, SAY.group2(symbol)];
  if (symbol === 'Al') return [3, SAY.aluminium];
  if (symbol === 'H') return hydrogenRule(symbols);
  if (symbol === 'O') return oxygenRule(sp, symbols);
  return null;
}

// `environments` lists the values of an element that stands in two places, `value` their average.
function assign(solve, symbol, value, step, environments) {
  solve.on[symbol] = value;
  solve.how.push(step);
  if (environments) solve.split[symbol] = environments;
}

const firstMetalWithUsualCharges = (unknowns) => unknowns.find((s) => isMetal(s) && has(COMMON, s));

// Two unknowns, one a metal: try its usual charges and keep the one that leaves the partner
// at its most plausible value (FeS2, Hg2Cl2, SnCl4).
function pickMetalBesidePartner(solve, unknowns) {
  const { counts, charge } = solve.sp;
  const metal = firstMetalWithUsualCharges(unknowns);
  const partner = unknowns.find((s) => s !== metal);
  if (!metal || !has(XOK, partner)) return unknowns;
  const known = weightedSum(counts, solve.on);
  const withOxygen = has(counts, 'O');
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
  const [chosen, step] = reconsidered(solve.sp, metal, partner, usual, candidates, withOxygen);
  assign(solve, metal, chosen.q, step);
  return [partner];
}

const isOxohalide = (sp, partner) => HAL.includes(partner) && has(sp.counts, 'O') && !HALOGEN_IN_OXOANION.test(sp.f);

// The score favours the metal's most usual charge; where that misleads: a halogen that is a
// halide beside a metal oxide (CrO2Cl2), a familiar anion that the metal's usual charge would
// bend (Cu2SO4 is copper(I) sulfate, not copper(II) with S +4), and, without oxygen, a tie
// that the partner's more usual value settles (SnS2 is tin(IV) sulfide).
function reconsidered(sp, metal, partner, usual, candidates, withOxygen) {
  if (candidates.length === 1) return [usual, SAY.metalBesidePartner(metal, usual.q)];
  if (isOxohalide(sp, partner) && usual.x !== HALIDE) {
    const halide = candidates.find((c) => c.x === HALIDE);
    if (halide) return [halide, SAY.metalInOxohalide(metal, halide.q, partner)];
  }
  const salt = chargeBesideFamiliarAnion(sp, metal);
  const familiar = salt && salt.charge !== usual.q && candidates.find((c) => c.q === salt.charge);
  if (familiar) return [familiar, SAY.metalBesideFamiliarAnion(metal, familiar.q, salt.ion, partner, usual.q, usual.x)];
  const better = !withOxygen && candidates.find((c) => c.score === usual.score && c.at >= 0 && c.at < usual.at);
  if (better) return [better, SAY.metalFitsPartner(metal, better.q, partner, better.x, usual.q, usual.x)];
  return [usual, SAY.metalBesidePartner(metal, usual.q)];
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
    if (!has(NEG, symbol)) break;
    sum += NEG[symbol] * counts[symbol];
  }
  if (othersByElectronegativity.length - next !== 1) return false;
  const last = othersByElectronegativity[next];
  const v = (charge - sum) / counts[last];
  return Number.isInteger(v) && (!has(XOK, last) || XOK[last].includes(v));
}

function pickMetalAmongMany(solve, unknowns) {
  const metal = firstMetalWithUsualCharges(unknowns);
  if (!metal) return unknowns;
  const others = unknowns.filter((s) => s !== metal).sort((a, b) => electronegativity(b) - electronegativity(a));
  const known = weightedSum(solve.sp.counts, solve.on);
  const charges = COMMON[metal];
  const q = charges.find((c) => metalChargeFits(solve, known, metal, c, others)) ?? charges[0];
  assign(solve, metal, q, SAY.metalAmongMany(metal, q));
  return unknowns.filter((s) => s !== metal);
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
    if (!has(NEG_WITH_OXYGEN, symbol)) break;
    assign(solve, symbol, NEG_WITH_OXYGEN[symbol], SAY.usualNegative(symbol, NEG_WITH_OXYGEN[symbol]));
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
  solve.how.push(SAY.peroxo(symbol, x, maximum, pairs, oxygens, average));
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
    solve.how.push(SAY.outOfRange);
    return;
  }
  const others = Object.keys(counts).filter((s) => s !== symbol).map((s) => [counts[s], solve.on[s]]);
  solve.how.push(SAY.sum(charge, symbol, atoms, others, x));
}

// The general rules, with `preset` values given first where a correction knows them: fixed
// rules, the metal pick, usual negative values, and the sum rule for the one element left.
function solveByRules(sp, symbols, preset) {
  const solve = newSolve(sp);
  for (const symbol of symbols) {
    if (preset && has(preset.values, symbol)) continue;
    const fixed = fixedRule(sp, symbols, symbol);
    if (fixed) assign(solve, symbol, ...fixed);
  }
  if (preset) {
    Object.assign(solve.on, preset.values);
    solve.how.push(preset.step);
  }
  let unknowns = symbols.filter((s) => !has(solve.on, s));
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

// The same metal outside the brackets and inside a cyanide complex: when only one pair of its
// usual charges adds up, both are shown (Prussian blue, Fe4[Fe(CN)6]3: +3 outside, +2 inside).
function splitBesideCyanide(solve, metal) {
  const { counts, charge, f } = solve.sp;
  const complex = CYANIDE_COMPLEX.exec(f);
  if (!complex || complex[1] !== metal || !has(COMMON, metal)) return false;
  const inner = complex[2] === '' ? 1 : Number(complex[2]);
  const outer = counts[metal] - inner;
  if (!(outer > 0)) return false;
  const total = charge - weightedSum(counts, solve.on, metal);
  const fits = COMMON[metal].flatMap((x) => COMMON[metal].filter((y) => x * outer + y * inner === total).map((y) => [x, y]));
  if (fits.length !== 1 || fits[0][0] === fits[0][1]) return false;
  const [outside, inside] = fits[0];
  assign(solve, metal, total / counts[metal], SAY.twoSitesBesideCyanide(metal, outer, inner, outside, inside, charge), fits[0]);
  return true;
}

// Cyanide is C +2, N −3 in every cyanide salt and complex; the metal takes what is left
// (K[Au(CN)2] is gold(I), CuCN copper(I)).
function cyanideSalt(sp, symbols, general) {
  if (sp.counts.C === undefined || sp.counts.C !== sp.counts.N || !CYANIDE_TEXT.test(sp.f)) return null;
  if (general.on.C === CYANIDE.C && general.on.N === CYANIDE.N) return null;
  const result = solveByRules(sp, symbols, { values: CYANIDE, step: SAY.cyanideUnit, beforeSum: splitBesideCyanide });
  return isPlausible(result) ? result : null;
}

// NO+ and NO2+ before an oxoanion or a fluoro anion (NOClO4, NO2BF4), where the rules for the
// whole formula give up.
function nitrogenOxoCationSalt(sp, general) {
  const cation = NITROGEN_OXO_CATION.exec(sp.f);
  if (!cation || isComplete(general)) return null;
  const { N, O, name } = NITROGEN_OXO_CATIONS[cation[1]];
  if (sp.counts.N !== 1 || !(sp.counts.O >= O)) return null;
  const rest = { ...sp.counts, O: sp.counts.O - O };
  delete rest.N;
  if (rest.O === 0) delete rest.O;
  if (Object.keys(rest).length < 2) return null;
  const anion = solveSpecies({ f: sp.f.slice(cation[1].length), counts: rest, charge: sp.charge - 1, state: '' });
  if (!isPlausible(anion) || (has(anion.on, 'O') && anion.on.O !== -2)) return null;
  // O keeps its place from the anion, or follows N when only the cation has oxygen (NOBF4).
  const on = { ...anion.on, N };
  on.O = -2;
  return { sp, on, how: [SAY.nitrogenOxoCation(name, N), ...anion.how], split: anion.split };
}

// B in BPO4: the usual negative value of its partner left it beyond its range, but it has one
// usual value only.
function onlyUsualValue(sp, symbols, general) {
  if (general.how.at(-1) !== SAY.outOfRange) return null;
  const symbol = symbols.find((s) => general.on[s] === null);
  if (!has(XOK, symbol) || XOK[symbol].length !== 1) return null;
  const value = XOK[symbol][0];
  const result = solveByRules(sp, symbols, { values: { [symbol]: value }, step: SAY.onlyUsualValue(symbol, value) });
  return isPlausible(result) ? result : null;
}

function solveSpecies(sp) {
  const symbols = Object.keys(sp.counts);
  if (symbols.length === 1) return singleElement(sp, symbols[0]);
  const carbonyl = metalCarbonyl(sp);
  if (carbonyl) return carbonyl;
  const general = solveByRules(sp, symbols, null);
  return cyanideSalt(sp, symbols, general) ?? nitrogenOxoCationSalt(sp, general)
    ?? onlyUsualValue(sp, symbols, general) ?? general;
}

/** The rule engine for one species: { on, how }, or null for the electron. */
export function oxCore(sp) {
  if (sp.e) return null;
  return strip(solveSpecies(sp));
}

function singleSets(on, split = {}) {
  const sets = {};
  for (const symbol of Object.keys(on)) sets[symbol] = split[symbol] ?? [on[symbol]];
  return sets;
}

function bleachingPowder() {
  return {
    on: { Ca: 2, O: -2, Cl: 0 },
    how: [SAY.bleachingPowder],
    sets: { Ca: [2], O: [-2], Cl: [-1, 1] },
  };
}

// N or H found both in the NH4+ unit and in the anion: both values listed, the average shown.
function blend(result, symbol, unitValue, unitAtoms, anionAtoms, allAtoms) {
  const inAnion = result.on[symbol] ?? null;
  result.sets[symbol] = [unitValue, inAnion];
  const average = inAnion === null ? null : (unitValue * unitAtoms + inAnion * anionAtoms) / allAtoms;
  result.on[symbol] = Number.isFinite(average) ? average : null;
  if (inAnion !== null && !Number.isFinite(average)) result.how.push(SAY.tooLarge(symbol));
}

function ammoniumSalt(sp) {
  const salt = AMMONIUM_SALT.exec(sp.f);
  if (!salt) return null;
  const units = salt[1] === undefined ? 1 : Number(salt[1]);
  const rest = { ...sp.counts, N: sp.counts.N - units, H: sp.counts.H - 4 * units };
  for (const symbol of ['N', 'H']) if (rest[symbol] === 0) delete rest[symbol];
  if (Object.keys(rest).length === 0) return null;
  const anion = solveSpecies({ f: sp.f.slice(salt[0].length), counts: rest, charge: sp.charge - units, state: '' });
  const result = { on: { ...anion.on }, how: [SAY.ammoniumUnit, ...anion.how], sets: singleSets(anion.on, anion.split) };
  const nitrogenInAnion = has(rest, 'N');
  if (nitrogenInAnion) {
    blend(result, 'N', -3, units, rest.N, sp.counts.N);
  } else {
    result.on.N = -3;
    result.sets.N = [-3];
  }
  if (has(rest, 'H')) {
    blend(result, 'H', 1, 4 * units, rest.H, sp.counts.H);
  } else {
    result.on.H = 1;
    result.sets.H = [1];
  }
  // When the anion's N could not be settled its own step already says so; there is no average.
  if (nitrogenInAnion && result.sets.N[1] !== null) result.how.push(SAY.nitrogenInTwoStates(result.sets.N[1], result.on.N));
  return result;
}

/**
 * Oxidation numbers of a species with the reasoning: { on, how, sets }. Never throws; an
 * element the rules cannot settle is null, and elements no rule reaches are left out.
 */
export function oxNums(sp) {
  if (BLEACHING_POWDER.has(sp.f)) return bleachingPowder();
  const salt = ammoniumSalt(sp);
  if (salt) return salt;
  if (sp.e) return { on: {}, how: [], sets: {} };
  const whole = solveSpecies(sp);
  return { on: whole.on, how: whole.how, sets: singleSets(whole.on, whole.split) };
}
