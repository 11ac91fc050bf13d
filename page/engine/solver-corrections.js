// Corrections to the general rules, as one table read top to bottom: the first entry whose
// `applies` holds and whose `solve` gives an answer stands; otherwise the general rules' answer
// does. Each entry reads the formula's kept structure (formula-shape.js), never the typed text,
// and a correction stands only on values that add up to the charge and are known states.
//
// Entries and the step ids (solver-steps.js) their answers open with:
//   bleachingPowder  CaOCl2, Ca(OCl)Cl: Cl −1 and +1            bleachingPowder
//   ammoniumSalt     NH4+ as a unit before the anion            ammoniumUnit (… nitrogenInTwoStates)
//   oneElement       Fe, O2, S8, Hg2^2+                         elementAlone, monatomicIon, sharedCharge
//   carbonyl         Fe(CO)5: CO neutral, metal 0               carbonyl
//   cyanideSalt      cyanide as a unit: C +2, N −3              cyanideUnit (… twoSitesBesideCyanide),
//                                                              cyanoGroup in a molecule (HCN)
//   nitrogenOxoCation NO+ or NO2+ before an anion               nitrogenOxoCation
//   onlyUsualValue   BPO4: the element with one usual value     onlyUsualValue
//   then the families of solver-families.js, each writing the step of its own id:
//   carbonylComplex ([Fe(CO)4]2-; carbonylHydride first in HMn(CO)5), azide (Pb(N3)2),
//   nitroGroup (CH3NO2), nitrosylHalide (NOBr), nitrosylLigand (Na2[Fe(CN)5NO]),
//   mixedOxide (FeTiO3; mixedOxideUnfit when no one pair fits),
//   fluoroAnionSalt (O2PtF6: dioxygenyl, XePtF6: xenonCation), triiodide (TlI3),
//   peroxoBelowMaximum (K3CrO8)
// The general rules write the other ids (fluorine, group1, oxygen, metalBesidePartner, sum, …).
// Most formulas are none of these: an `applies` asks the counts first and reads the structure
// only where the atoms it looks for are there at all.
import { CYANIDE, COMMON, NITROGEN_OXO_CATIONS, XOK } from './solver-tables.js';
import { isMetal } from './elements.js';
import { lastRule, step } from './solver-steps.js';
import { FAMILIES } from './solver-families.js';
import { ammoniumUnits, carbonylMetalText, cyanideComplex, nitrogenOxoCationText, restOf, writesCyanide } from './formula-shape.js';

function bleachingPowder({ sp }) {
  return {
    sp,
    on: { Ca: 2, O: -2, Cl: 0 },
    how: [step('bleachingPowder')],
    split: { Cl: [-1, 1] },
  };
}

// Known by its atoms, whatever the charge typed with it, as it always has been.
const isBleachingPowder = ({ sp, symbols }) =>
  sp.counts.Ca === 1 && sp.counts.O === 1 && sp.counts.Cl === 2 && symbols.length === 3;

// N or H found both in the NH4+ unit and in the anion: both values listed, the average shown.
function blend(result, symbol, unitValue, unitAtoms, anionAtoms, allAtoms) {
  const inAnion = result.on[symbol] ?? null;
  result.split[symbol] = [unitValue, inAnion];
  const average = inAnion === null ? null : (unitValue * unitAtoms + inAnion * anionAtoms) / allAtoms;
  result.on[symbol] = Number.isFinite(average) ? average : null;
  if (inAnion !== null && !Number.isFinite(average)) result.how.push(step('tooLarge', symbol));
}

function ammoniumSalt(task) {
  const { sp } = task;
  const { units, skip } = ammoniumUnits(sp);
  const rest = { ...sp.counts, N: sp.counts.N - units, H: sp.counts.H - 4 * units };
  for (const symbol of ['N', 'H']) if (rest[symbol] === 0) delete rest[symbol];
  if (Object.keys(rest).length === 0) return null;
  const anion = task.solveRest(restOf(sp, skip, rest, sp.charge - units));
  const result = { sp, on: { ...anion.on }, how: [step('ammoniumUnit'), ...anion.how], split: { ...anion.split } };
  const nitrogenInAnion = Object.hasOwn(rest, 'N');
  if (nitrogenInAnion) blend(result, 'N', -3, units, rest.N, sp.counts.N);
  else result.on.N = -3;
  if (Object.hasOwn(rest, 'H')) blend(result, 'H', 1, 4 * units, rest.H, sp.counts.H);
  else result.on.H = 1;
  // When the anion's N could not be settled its own step already says so; there is no average.
  // The same value in both (NH4CN) is no second state to explain.
  const anionN = nitrogenInAnion ? result.split.N[1] : null;
  if (anionN !== null && anionN !== -3) result.how.push(step('nitrogenInTwoStates', result.split.N[1], result.on.N));
  return result;
}

function metalCarbonyl({ sp }) {
  const metal = carbonylMetalText(sp);
  if (!metal || sp.charge !== 0 || !isMetal(metal)) return null;
  return { sp, on: { [metal]: 0, C: 2, O: -2 }, how: [step('carbonyl', metal)], split: {} };
}

// The same metal outside the brackets and inside a cyanide complex: when only one pair of its
// usual charges adds up, both are shown (Prussian blue, Fe4[Fe(CN)6]3: +3 outside, +2 inside).
const splitBesideCyanide = (task) => (solve, metal) => {
  const { counts, charge } = solve.sp;
  const complex = cyanideComplex(solve.sp);
  if (!complex || complex.metal !== metal || !Object.hasOwn(COMMON, metal)) return false;
  const outer = counts[metal] - complex.inner;
  if (!(outer > 0)) return false;
  const total = charge - task.weightedSum(counts, solve.on, metal);
  const fits = COMMON[metal].flatMap((x) => COMMON[metal].filter((y) => x * outer + y * complex.inner === total).map((y) => [x, y]));
  if (fits.length !== 1 || fits[0][0] === fits[0][1]) return false;
  const [outside, inside] = fits[0];
  task.assign(solve, metal, total / counts[metal],
    step('twoSitesBesideCyanide', metal, outer, complex.inner, outside, inside, charge), fits[0]);
  return true;
};

// Cyanide is C +2, N −3 in every cyanide salt and complex, said first as the unit it is; the
// metal takes what is left (K[Au(CN)2] is gold(I), CuCN copper(I)). A neutral formula with no
// metal is a molecule (HCN), where C≡N is a bonded cyano group rather than an ion.
function cyanideSalt(task) {
  const isMolecule = task.sp.charge === 0 && !task.symbols.some(isMetal);
  const said = step(isMolecule ? 'cyanoGroup' : 'cyanideUnit');
  const result = task.byRules({ values: CYANIDE, step: said, beforeSum: splitBesideCyanide(task) });
  return task.isPlausible(result) ? result : null;
}

// NO+ and NO2+ before an oxoanion or a fluoro anion (NOClO4, NO2BF4), where the rules for the
// whole formula give up.
function nitrogenOxoCationSalt(task) {
  const { sp } = task;
  const cation = nitrogenOxoCationText(sp);
  if (task.isComplete(task.general)) return null;
  const { N, O, name } = NITROGEN_OXO_CATIONS[cation];
  if (sp.counts.N !== 1 || !(sp.counts.O >= O)) return null;
  const rest = { ...sp.counts, O: sp.counts.O - O };
  delete rest.N;
  if (rest.O === 0) delete rest.O;
  if (Object.keys(rest).length < 2) return null;
  const anion = task.solveRest(restOf(sp, 2, rest, sp.charge - 1));
  if (!task.isPlausible(anion) || (Object.hasOwn(anion.on, 'O') && anion.on.O !== -2)) return null;
  // O keeps its place from the anion, or follows N when only the cation has oxygen (NOBF4).
  const on = { ...anion.on, N };
  on.O = -2;
  return { sp, on, how: [step('nitrogenOxoCation', name, N), ...anion.how], split: anion.split };
}

// B in BPO4: the usual negative value of its partner left it beyond its range, but it has one
// usual value only.
function onlyUsualValue(task) {
  const { general, symbols } = task;
  const symbol = symbols.find((s) => general.on[s] === null);
  if (!Object.hasOwn(XOK, symbol) || XOK[symbol].length !== 1) return null;
  const value = XOK[symbol][0];
  const result = task.byRules({ values: { [symbol]: value }, step: step('onlyUsualValue', symbol, value) });
  return task.isPlausible(result) ? result : null;
}

export const CORRECTIONS = [
  { id: 'bleachingPowder', topOnly: true, applies: isBleachingPowder, solve: bleachingPowder },
  { id: 'ammoniumSalt', topOnly: true, applies: ({ sp }) => sp.counts.H >= 4 && ammoniumUnits(sp) !== null, solve: ammoniumSalt },
  { id: 'oneElement', applies: ({ symbols }) => symbols.length === 1, solve: (task) => task.singleElement() },
  { id: 'carbonyl', applies: ({ sp }) => sp.counts.C > 0 && carbonylMetalText(sp) !== null, solve: metalCarbonyl },
  {
    id: 'cyanideSalt',
    applies: ({ sp }) => sp.counts.C !== undefined && sp.counts.C === sp.counts.N && writesCyanide(sp),
    solve: cyanideSalt,
  },
  { id: 'nitrogenOxoCation', applies: ({ sp }) => sp.counts.O > 0 && nitrogenOxoCationText(sp) !== null, solve: nitrogenOxoCationSalt },
  { id: 'onlyUsualValue', applies: ({ general }) => lastRule(general) === 'outOfRange', solve: onlyUsualValue },
  ...FAMILIES,
];

