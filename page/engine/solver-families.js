// Rows of the corrections table for families the general rules get wrong: carbonyl complexes
// in any writing, azides, nitro and nitrosyl groups, mixed-metal oxides, dioxygenyl and xenon
// salts, triiodides and peroxo complexes below their metal's maximum. Each stands only where
// its values add up to the charge and, apart from the unit it names, are known states.
import { isMetal } from './elements.js';
import { OST } from './oxidation-states.js';
import { MAXON } from './solver-tables.js';
import { lastRule, step } from './solver-steps.js';
import { isAtom, itemsOf, listsOf } from './formula-shape.js';
import { isKnownState } from './known-states.js';

const HALOGENS = new Set(['F', 'Cl', 'Br', 'I']);
// Metals whose +3 state oxidises iodide, so their iodide MI3 is M⁺ beside I₃⁻ (TlI3).
const TRIIODIDE_METALS = new Set(['Tl', 'Au']);
// Carbonyl metals reach low and negative states ([Fe(CO)4]2-, [V(CO)6]-, [Mn(CO)6]+) that the
// states table does not list: from −4 up to +1.
const LOWEST_CARBONYL_STATE = -4;
const HIGHEST_CARBONYL_STATE = 1;
const CARBONYL_HYDRIDE = -1;
const AZIDE = -1 / 3;
const TRIIODIDE = -1 / 3;
const DIOXYGENYL = 1 / 2;
const NITRO = 3;
const NITROSYL = { N: 3, O: -2 };
const SUM_TOLERANCE = 1e-9;
const MAX_EXTRA_PAIRS = 4;
const COMMON_STATES = new Map(OST.map(({ s, c }) => [s, c]));

// Every list of items in a formula written as one part, the top level and each bracket's.
const lists = (sp) => {
  const items = itemsOf(sp);
  return items ? listsOf(items) : [];
};

const someList = (sp, test) => lists(sp).some(test);
const metalsOf = (symbols) => symbols.filter(isMetal);
const absent = (task) => task.symbols.filter((s) => task.general.on[s] == null);

const isCarbonylGroup = (item) => item?.open === '(' && item.items.length === 2
  && isAtom(item.items[0], 'C', 1) && isAtom(item.items[1], 'O', 1);

// The metal written before a (CO)n group inside square brackets or beside other atoms:
// [Fe(CO)4]2-, Na[Co(CO)4], HMn(CO)5. M(CO)n on its own with a charge keeps the general rules.
function carbonylMetal(sp) {
  if (!(sp.counts.C > 0) || sp.counts.C !== sp.counts.O) return null;
  const top = itemsOf(sp);
  for (const list of lists(sp)) {
    const inSalt = list !== top || list.length > 2;
    const at = inSalt ? list.findIndex((item, i) => item.el && isMetal(item.el) && isCarbonylGroup(list[i + 1])) : -1;
    if (at >= 0 && (list !== top || !list.some((item) => item.open === '['))) return list[at].el;
  }
  return null;
}

// With the C and O all in CO ligands, H beside only metals has nowhere to sit but on a metal:
// a hydride ligand, H⁻ (HMn(CO)5 is manganese(I), H2Fe(CO)4 iron(II)).
const isCarbonylHydride = ({ sp, symbols }) =>
  sp.counts.H > 0 && symbols.every((s) => s === 'H' || s === 'C' || s === 'O' || isMetal(s));

function carbonylComplex(task) {
  const metal = carbonylMetal(task.sp);
  const ligands = step('carbonylLigands', metal);
  const hydride = isCarbonylHydride(task);
  const values = hydride ? { C: 2, O: -2, H: CARBONYL_HYDRIDE } : { C: 2, O: -2 };
  const result = task.byRules({ values, step: ligands });
  if (hydride) result.how.splice(result.how.indexOf(ligands), 0, step('carbonylHydride', metal));
  // Each hydride ligand lifts the metal one state above the range of the plain carbonyls (H2Os(CO)4).
  const highest = HIGHEST_CARBONYL_STATE + (hydride ? task.sp.counts.H / task.sp.counts[metal] : 0);
  const value = result.on[metal];
  const lowButKnown = value != null && Number.isInteger(value) && value >= LOWEST_CARBONYL_STATE && value <= highest;
  return task.standsBeside(result, lowButKnown ? [metal, 'C'] : ['C']) ? result : null;
}

const writesAzide = ({ sp, symbols }) => sp.counts.N >= 3 && metalsOf(symbols).length === 1
  && someList(sp, (list) => list.some((item) => isAtom(item, 'N', 3) || (item.items?.length === 1 && isAtom(item.items[0], 'N', 3))));

function azide(task) {
  const [metal] = metalsOf(task.symbols);
  const result = task.byRules({ values: { N: AZIDE }, step: step('azide', metal) });
  return task.standsBeside(result, ['N']) ? result : null;
}

// NO2 closing a list that also holds carbon: CH3NO2, C6H5NO2.
const writesNitroGroup = ({ sp }) => sp.counts.C > 0 && sp.counts.N === 1 && sp.counts.O >= 2 && someList(sp, (list) => list.some((item, i) =>
  isAtom(item, 'N', 1) && isAtom(list[i + 1], 'O', 2) && i + 2 === list.length && list.some((other) => isAtom(other, 'C'))));

function nitroGroup(task) {
  if (task.sp.counts.N !== 1) return null;
  const result = task.byRules({ values: { N: NITRO }, step: step('nitroGroup') });
  return task.standsBeside(result, []) ? result : null;
}

// NOBr, NO2Cl: N, one or two O, one halogen atom, nothing else.
function nitrosylHalide(task) {
  const items = itemsOf(task.sp);
  if (!items || items.length !== 3 || !isAtom(items[0], 'N', 1) || !isAtom(items[1], 'O') || items[1].n > 2) return null;
  const halogen = items[2].el;
  if (!HALOGENS.has(halogen) || items[2].n !== 1 || task.sp.charge !== 0 || task.general.on[halogen] === -1) return null;
  const nitrogen = 2 * items[1].n + 1;
  const result = task.byRules({ values: { [halogen]: -1, N: nitrogen }, step: step('nitrosylHalide', halogen, nitrogen) });
  return task.standsBeside(result, []) ? result : null;
}

// NO written inside a metal's brackets as a ligand, beside cyanide or alone: Na2[Fe(CN)5NO].
const writesNitrosylLigand = ({ sp, symbols }) => sp.counts.N > 0 && sp.counts.O > 0 && symbols.some(isMetal)
  && someList(sp, (list) => list.some((item) => item.el && isMetal(item.el))
  && list.some((item, i) => isAtom(item, 'N', 1) && isAtom(list[i + 1], 'O', 1) && i + 2 === list.length));

function nitrosylLigand(task) {
  const { sp } = task;
  const cyanide = sp.counts.C ?? 0;
  const nitrosyl = sp.counts.N - cyanide;
  if (!(nitrosyl > 0) || sp.counts.O !== nitrosyl) return null;
  const nitrogen = (-3 * cyanide + NITROSYL.N * nitrosyl) / sp.counts.N;
  const result = task.byRules({ values: { C: 2, N: nitrogen, O: NITROSYL.O }, step: step('nitrosylLigand') });
  if (cyanide > 0) {
    result.how.splice(result.how.length - 1, 0, step('cyanideUnit'));
    result.split = { ...result.split, N: [-3, NITROSYL.N] };
  }
  return task.standsBeside(result, ['N']) ? result : null;
}

// Two metals the general rules left without values in an oxide.
const twoMetalsLeft = (task) => {
  if (!Object.hasOwn(task.sp.counts, 'O')) return false;
  const left = absent(task);
  return left.length === 2 && left.every((s) => isMetal(s) && COMMON_STATES.has(s));
};

function mixedOxide(task) {
  const { sp, general } = task;
  const [first, second] = absent(task);
  const left = sp.charge - task.weightedSum(sp.counts, general.on);
  const fits = [];
  for (const a of COMMON_STATES.get(first)) {
    for (const b of COMMON_STATES.get(second)) if (a * sp.counts[first] + b * sp.counts[second] === left) fits.push([a, b]);
  }
  if (fits.length !== 1) {
    return { sp, on: { ...general.on, [first]: null, [second]: null }, how: [...general.how, step('mixedOxideUnfit', first, second, left, fits.length)], split: {} };
  }
  const [[a, b]] = fits;
  return { sp, on: { ...general.on, [first]: a, [second]: b }, how: [...general.how, step('mixedOxide', first, second, a, b)], split: {} };
}

// O2 or Xe opening the formula before a fluoro anion: O2PtF6, O2AsF6, XePtF6.
const cationBeforeFluoroAnion = ({ sp }) => {
  const items = itemsOf(sp);
  if (!items || items.length !== 3 || sp.charge !== 0 || !isAtom(items[2], 'F', 6)) return null;
  if (isAtom(items[0], 'O', 2)) return { symbol: 'O', value: DIOXYGENYL, said: step('dioxygenyl') };
  if (isAtom(items[0], 'Xe', 1)) return { symbol: 'Xe', value: 1, said: step('xenonCation') };
  return null;
};

function fluoroAnionSalt(task) {
  const cation = cationBeforeFluoroAnion(task);
  const result = task.byRules({ values: { [cation.symbol]: cation.value }, step: cation.said });
  return task.standsBeside(result, [cation.symbol]) ? result : null;
}

function triiodide(task) {
  const items = itemsOf(task.sp);
  if (!items || items.length !== 2 || task.sp.charge !== 0 || !isAtom(items[1], 'I', 3)) return null;
  const metal = items[0].el;
  if (!TRIIODIDE_METALS.has(metal) || items[0].n !== 1) return null;
  const result = { sp: task.sp, on: { [metal]: 1, I: TRIIODIDE }, how: [step('triiodide', metal)], split: {} };
  return task.standsBeside(result, ['I']) ? result : null;
}

// K3CrO8: the O–O groups that would lift the metal to its maximum are not whole, but fewer
// metal, more groups bring it to a known state below it (tetraperoxochromate(V)).
function peroxoBelowMaximum(task) {
  const { sp, general } = task;
  const symbol = task.symbols.find((s) => general.on[s] === null);
  const oxygens = sp.counts.O;
  if (!Object.hasOwn(MAXON, symbol) || general.on.O !== -2 || !(oxygens >= 2)) return null;
  const atoms = sp.counts[symbol];
  const x = (sp.charge - task.weightedSum(sp.counts, general.on, symbol)) / atoms;
  // The fewest groups that bring it to its maximum or below, and a few more: never a count of
  // trials that grows with the numbers typed.
  const fewest = Math.max(1, Math.ceil(((x - MAXON[symbol]) * atoms) / 2 - SUM_TOLERANCE));
  for (let pairs = fewest; pairs < fewest + MAX_EXTRA_PAIRS && 2 * pairs <= oxygens; pairs++) {
    const value = x - (2 * pairs) / atoms;
    if (value > MAXON[symbol] || !Number.isInteger(value) || !isKnownState(symbol, value)) continue;
    const average = (-2 * (oxygens - 2 * pairs) - 2 * pairs) / oxygens;
    const on = { ...general.on, [symbol]: value, O: average };
    const how = [...general.how.slice(0, -1), step('peroxoBelowMaximum', symbol, x, MAXON[symbol], pairs, oxygens, value, average)];
    return { sp, on, how, split: {} };
  }
  return null;
}

export const FAMILIES = [
  { id: 'carbonylComplex', applies: ({ sp }) => carbonylMetal(sp) !== null, solve: carbonylComplex },
  { id: 'azide', applies: (task) => writesAzide(task) && absent(task).length > 0, solve: azide },
  { id: 'nitroGroup', applies: writesNitroGroup, solve: nitroGroup },
  { id: 'nitrosylHalide', applies: ({ sp }) => sp.counts.N === 1, solve: nitrosylHalide },
  { id: 'nitrosylLigand', applies: writesNitrosylLigand, solve: nitrosylLigand },
  { id: 'mixedOxide', applies: twoMetalsLeft, solve: mixedOxide },
  { id: 'fluoroAnionSalt', applies: (task) => task.sp.counts.F === 6 && cationBeforeFluoroAnion(task) !== null, solve: fluoroAnionSalt },
  { id: 'triiodide', applies: ({ sp }) => sp.counts.I === 3, solve: triiodide },
  { id: 'peroxoBelowMaximum', applies: ({ general }) => lastRule(general) === 'outOfRange', solve: peroxoBelowMaximum },
];
