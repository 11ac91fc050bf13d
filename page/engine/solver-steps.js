// The sentences the solver writes, one per step, in the words students see. Each step also
// carries its rule's id, the key of its sentence here, and the symbols of the elements it
// settles: code that needs to know which rule fired, or which element a step is about, reads
// those, so rewording a sentence never changes behaviour.
import { fmtON, plainNumber } from './display.js';

const OXYGEN_IN_NAMED_COMPOUND = new Map([
  [-1, 'O in a peroxide is −1.'],
  [-1 / 2, 'O in a superoxide is −½.'],
  [-1 / 3, 'O in an ozonide is −⅓.'],
]);

const OXYGEN_GLYPH = new Map([[-1, '−1'], [-1 / 2, '−½'], [-1 / 3, '−⅓']]);

const atomsOf = (count, symbol) => `${plainNumber(count)} ${symbol} atom${count === 1 ? '' : 's'}`;

const term = (count, value) => `+ ${count > 1 ? `${plainNumber(count)}×` : ''}(${fmtON(value)})`;

export const SAY = {
  elementAlone: 'An element on its own has oxidation number 0.',
  monatomicIon: 'For a monatomic ion the oxidation number equals the charge.',
  sharedCharge: (symbol, atoms, charge, value) =>
    `The ion's charge is shared equally by its ${plainNumber(atoms)} ${symbol} atoms, so each has ` +
    `${plainNumber(charge)} ÷ ${plainNumber(atoms)} = ${fmtON(value)}.`,
  noAtoms: (symbol) => `The formula has 0 ${symbol} atoms, so ${symbol} has no oxidation number to work out.`,
  tooLarge: (symbol) => `The numbers in this formula are too large to work out the oxidation number of ${symbol}.`,
  carbonyl: 'In a metal carbonyl the CO ligands are neutral molecules (C +2, O −2), so the metal is 0.',
  fluorine: 'F is always −1.',
  group1: (symbol) => `${symbol} (group 1) is +1.`,
  group2: (symbol) => `${symbol} (group 2) is +2.`,
  aluminium: 'Al is +3.',
  hydrideOfMetalloid: 'H is −1 here: B, Si and Ge are less electronegative than H.',
  metalHydride: 'H with a metal (metal hydride) is −1.',
  hydrogen: 'H is +1 with nonmetals.',
  oxygenInNamedCompound: (value) => OXYGEN_IN_NAMED_COMPOUND.get(value),
  oxygen: 'O is −2 (usual).',
  /** `named` is what namedOxygenByCount found. */
  oxygenNamedByCount: ({ value, kind, others, oxygens, water }, charge) => {
    const where = water > 0 ? `outside the ${plainNumber(water)} H₂O of crystallisation ` : '';
    const share = `${atomsOf(oxygens, 'O')} share${oxygens === 1 ? 's' : ''} ${fmtON(charge - others)}`;
    const tail = water > 0 ? ", while the water's O stays −2" : '';
    return `O cannot be −2 here: ${where}the other elements add up to ${fmtON(others)}, so with the charge ` +
      `${plainNumber(charge)} the ${share}: this is ${kind}, with O ${OXYGEN_GLYPH.get(value)}${tail}.`;
  },
  metalBesidePartner: (metal, charge) =>
    `${metal} takes its usual charge +${plainNumber(charge)} here (the rest of the formula is a familiar ion).`,
  metalFitsPartner: (metal, charge, partner, value, usualCharge, usualValue) =>
    `${metal} takes its charge +${plainNumber(charge)} here: that leaves ${partner} at ${fmtON(value)}, a more usual ` +
    `value for ${partner} than the ${fmtON(usualValue)} that ${metal} +${plainNumber(usualCharge)} would leave.`,
  metalBesideFamiliarAnion: (metal, charge, ion, partner, usualCharge, usualValue) =>
    `${metal} takes its charge +${plainNumber(charge)} here: the rest of the formula is the familiar ion ${ion}, ` +
    `while ${metal} +${plainNumber(usualCharge)} would leave ${partner} at ${fmtON(usualValue)}.`,
  metalInOxohalide: (metal, charge, halogen) =>
    `${metal} takes its charge +${plainNumber(charge)} here: in an oxohalide ${halogen} is bound to the metal as a halide, so it is −1.`,
  halide: (halogen) =>
    `${halogen} is −1 here: bonded to a metal and to no oxygen, it is a halide (rule 8).`,
  sulfide: 'S is −2 here: bonded to a metal and to no oxygen, it is a sulfide, its usual negative value (rule 9).',
  disulfide: 'S is −1 here: bonded to a metal and to no oxygen, its atoms pair as the disulfide ion S₂²⁻ (as in pyrite, FeS₂).',
  familiarIon: (ion, partner, value) =>
    `The rest of the formula is the familiar ion ${ion}, with its charge; in it ${partner} is ${fmtON(value)}.`,
  metalAmongMany: (metal, charge) => `${metal} takes its usual charge +${plainNumber(charge)} here.`,
  usualNegative: (symbol, value) =>
    `${symbol} is the most electronegative of the remaining elements, so it takes its usual negative value ${fmtON(value)}.`,
  peroxo: (symbol, value, maximum, pairs, oxygens, average) =>
    `Sum of oxidation numbers = charge would give ${symbol} ${fmtON(value)}, above its maximum of +${plainNumber(maximum)}. ` +
    `So the ion contains ${plainNumber(pairs)} peroxo (O–O) group${pairs > 1 ? 's' : ''}: ${symbol} is +${plainNumber(maximum)}, ` +
    `${plainNumber(2 * pairs)} O atoms are −1 and the other ${plainNumber(oxygens - 2 * pairs)} are −2 (average O ${fmtON(average)}).`,
  onlyUsualValue: (symbol, value) =>
    `${symbol} takes its only usual value ${fmtON(value)} here: the usual negative values would leave ${symbol} out of range.`,
  cyanideUnit: 'CN⁻ (cyanide) counts as a unit: C +2, N −3.',
  cyanoGroup: 'C≡N is a cyano group in this molecule, bonded through its C, and counted as in cyanide: C +2, N −3.',
  twoSitesBesideCyanide: (metal, outerAtoms, innerAtoms, outer, inner, charge) =>
    `${metal} stands both outside the brackets (${atomsOf(outerAtoms, metal)}) and inside them ` +
    `(${atomsOf(innerAtoms, metal)}); of its usual charges only ${fmtON(outer)} outside and ${fmtON(inner)} inside ` +
    `add up to the charge (${plainNumber(charge)}), so this compound has ${metal} in two states.`,
  nitrogenOxoCation: (name, nitrogen) => `${name} is treated as a unit: N ${fmtON(nitrogen)}, O −2.`,
  carbonylHydride: (metal) => `H bound to ${metal} in a metal carbonyl hydride is a hydride ligand (H⁻), so H is −1.`,
  carbonylLigands: (metal) =>
    `The CO ligands are neutral molecules (C +2, O −2), so ${metal} takes the charge the rest of the formula leaves it.`,
  azide: (metal) => `N₃⁻ (azide) counts as a unit: its three N atoms share −1, so each is −⅓, and ${metal} takes what is left.`,
  nitroGroup: 'NO₂ bound to carbon is a nitro group: N +3, O −2.',
  nitrosylHalide: (halogen, nitrogen) =>
    `In a nitrosyl or nitryl halide the N is bound to the halogen, so ${halogen} is −1 and N is ${fmtON(nitrogen)}.`,
  nitrosylLigand: 'NO bound to a metal counts as NO⁺ (nitrosyl): N +3, O −2.',
  mixedOxide: (first, second, a, b) =>
    `Of their common charges only ${first} ${fmtON(a)} and ${second} ${fmtON(b)} add up with the rest of the formula, ` +
    'so each metal takes that usual value.',
  mixedOxideUnfit: (first, second, left, fits) =>
    `${first} and ${second} must share ${fmtON(left)}, and ` +
    (fits === 0 ? 'no pair of their common charges adds up to it' : 'more than one pair of their common charges adds up to it') +
    ', so the formula alone does not tell their oxidation numbers.',
  dioxygenyl: 'O₂⁺ (dioxygenyl) is the cation: its two O atoms share +1, so each is +½.',
  xenonCation: 'Xe⁺ is the cation here (as in Bartlett\'s XePtF₆): Xe +1.',
  triiodide: (metal) => `I₃⁻ (triiodide) is the anion: its three I atoms share −1, so each is −⅓, and ${metal} is +1.`,
  peroxoBelowMaximum: (symbol, value, maximum, pairs, oxygens, result, average) =>
    `Sum of oxidation numbers = charge would give ${symbol} ${fmtON(value)}, above its maximum of +${plainNumber(maximum)}. ` +
    `Only ${plainNumber(pairs)} peroxo (O–O) groups bring it within range: ${symbol} is ${fmtON(result)}, ` +
    `${plainNumber(2 * pairs)} O atoms are −1 and the other ${plainNumber(oxygens - 2 * pairs)} are −2 (average O ${fmtON(average)}).`,
  outOfRange: 'The oxidation numbers here cannot be found from the simple rules alone (the compound needs its structure).',
  /** `others` lists [count, value] of every other element in formula order. */
  sum: (charge, symbol, atoms, others, value) => {
    const own = atoms > 1 ? `${plainNumber(atoms)} × ${symbol}` : symbol;
    const terms = [own, ...others.map(([count, v]) => term(count, v))].join(' ');
    const tail = Number.isInteger(value) ? '' : ' (an average value)';
    const q = plainNumber(charge);
    return `Sum of oxidation numbers = charge (${q}): ${terms} = ${q} → ${symbol} = ${fmtON(value)}${tail}.`;
  },
  bleachingPowder:
    'Bleaching powder is Ca²⁺ with one Cl⁻ and one OCl⁻ (hypochlorite) ion, so its two Cl atoms differ: ' +
    '−1 in Cl⁻ and +1 in OCl⁻ (0 is only the average).',
  ammoniumUnit: 'NH₄⁺ is treated as a unit: N −3, H +1.',
  nitrogenInTwoStates: (inAnion, average) =>
    `So this compound has N in two states: −3 (in NH₄⁺) and ${fmtON(inAnion)} (in the anion); ${fmtON(average)} is only the average.`,
};

// The elements each step settles, from the same arguments as its sentence. A sentence that does
// not name its element (elementAlone, monatomicIon, carbonyl, outOfRange) is still given it, for
// this. An element a step mentions but leaves to a later step (the metal after carbonylLigands
// or azide, the halogen after metalInOxohalide) is not settled by it.
export const SETTLES = {
  elementAlone: (symbol) => [symbol],
  monatomicIon: (symbol) => [symbol],
  sharedCharge: (symbol) => [symbol],
  noAtoms: (symbol) => [symbol],
  tooLarge: (symbol) => [symbol],
  carbonyl: (metal) => [metal, 'C', 'O'],
  fluorine: () => ['F'],
  group1: (symbol) => [symbol],
  group2: (symbol) => [symbol],
  aluminium: () => ['Al'],
  hydrideOfMetalloid: () => ['H'],
  metalHydride: () => ['H'],
  hydrogen: () => ['H'],
  oxygenInNamedCompound: () => ['O'],
  oxygen: () => ['O'],
  oxygenNamedByCount: () => ['O'],
  metalBesidePartner: (metal) => [metal],
  metalFitsPartner: (metal) => [metal],
  metalBesideFamiliarAnion: (metal) => [metal],
  metalInOxohalide: (metal) => [metal],
  halide: (halogen) => [halogen],
  sulfide: () => ['S'],
  disulfide: () => ['S'],
  familiarIon: (ion, partner) => [partner],
  metalAmongMany: (metal) => [metal],
  usualNegative: (symbol) => [symbol],
  peroxo: (symbol) => [symbol, 'O'],
  onlyUsualValue: (symbol) => [symbol],
  cyanideUnit: () => ['C', 'N'],
  cyanoGroup: () => ['C', 'N'],
  twoSitesBesideCyanide: (metal) => [metal],
  nitrogenOxoCation: () => ['N', 'O'],
  carbonylHydride: () => ['H'],
  carbonylLigands: () => ['C', 'O'],
  azide: () => ['N'],
  nitroGroup: () => ['N'],
  nitrosylHalide: (halogen) => [halogen, 'N'],
  nitrosylLigand: () => ['N', 'O'],
  mixedOxide: (first, second) => [first, second],
  mixedOxideUnfit: (first, second) => [first, second],
  dioxygenyl: () => ['O'],
  xenonCation: () => ['Xe'],
  triiodide: (metal) => [metal, 'I'],
  peroxoBelowMaximum: (symbol) => [symbol, 'O'],
  outOfRange: (symbol) => [symbol],
  sum: (charge, symbol) => [symbol],
  bleachingPowder: () => ['Ca', 'Cl', 'O'],
  ammoniumUnit: () => ['N', 'H'],
  nitrogenInTwoStates: () => ['N'],
};

// Sentence and settled elements side by side, so that writing a step looks its rule up once.
const RULES = new Map(Object.keys(SAY).map((id) => [id, { say: SAY[id], settles: SETTLES[id] }]));

/** One step: the id of its rule, its sentence and the elements it settles, e.g. step('group1', 'K'). */
export function step(id, ...args) {
  const { say, settles } = RULES.get(id);
  return { id, text: typeof say === 'function' ? say(...args) : say, settles: settles(...args) };
}

/** The id of the rule behind a result's last step, if it has one. */
export const lastRule = (result) => result.how[result.how.length - 1]?.id;
