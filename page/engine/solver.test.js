import test from 'node:test';
import assert from 'node:assert/strict';
import { parseSpecies } from './species.js';
import { fmtON } from './display.js';
import { oxNums, oxCore } from './solver.js';
import { WORKED } from './worked-results.js';

const solve = (typed) => oxNums(parseSpecies(typed));
// Values in the order the solver assigned them, as students read them.
const shown = (result) => Object.entries(result.on).map(([s, v]) => `${s} ${fmtON(v)}`).join(', ');

test('worked results: values in the order assigned and every step word for word', () => {
  for (const [typed, values, steps] of WORKED) {
    const result = solve(typed);
    assert.equal(shown(result), values, typed);
    assert.deepEqual(result.how, steps, typed);
  }
});

// Where the general rules gave textbook compounds wrong values, a correction with its own step;
// beside them, formulas the corrections look at but leave with the steps they always had.
const CORRECTED = [
  ['Cu2SO4', 'O −2, S +6, Cu +1', [
    'O is −2 (usual).',
    'The rest of the formula is the familiar ion SO₄²⁻, with its charge; in it S is +6.',
    'Sum of oxidation numbers = charge (0): 2 × Cu + (+6) + 4×(−2) = 0 → Cu = +1.']],
  ['CrO2Cl2', 'O −2, Cr +6, Cl −1', [
    'O is −2 (usual).',
    'Cr takes its charge +6 here: in an oxohalide Cl is bound to the metal as a halide, so it is −1.',
    'Sum of oxidation numbers = charge (0): 2 × Cl + (+6) + 2×(−2) = 0 → Cl = −1.']],
  ['SnS2', 'S −2, Sn +4', [
    'S is −2 here: bonded to a metal and to no oxygen, it is a sulfide, its usual negative value (rule 9).',
    'Sum of oxidation numbers = charge (0): Sn + 2×(−2) = 0 → Sn = +4.']],
  ['K[Au(CN)2]', 'K +1, C +2, N −3, Au +1', [
    'K (group 1) is +1.', 'CN⁻ (cyanide) counts as a unit: C +2, N −3.',
    'Sum of oxidation numbers = charge (0): Au + (+1) + 2×(+2) + 2×(−3) = 0 → Au = +1.']],
  ['Fe4[Fe(CN)6]3', 'C +2, N −3, Fe +18/7', [
    'CN⁻ (cyanide) counts as a unit: C +2, N −3.',
    'Fe stands both outside the brackets (4 Fe atoms) and inside them (3 Fe atoms); of its usual charges only +3 outside and +2 inside add up to the charge (0), so this compound has Fe in two states.']],
  // Two pairs of usual charges fit, so the average stands.
  ['KFe[Fe(CN)6]', 'K +1, C +2, N −3, Fe +5/2', [
    'K (group 1) is +1.', 'CN⁻ (cyanide) counts as a unit: C +2, N −3.',
    'Sum of oxidation numbers = charge (0): 2 × Fe + (+1) + 6×(+2) + 6×(−3) = 0 → Fe = +5/2 (an average value).']],
  ['ZnO2', 'O −1, Zn +2', [
    'O is −2 (usual).',
    'Sum of oxidation numbers = charge would give Zn +4, above its maximum of +2. So the ion contains 1 peroxo (O–O) group: Zn is +2, 2 O atoms are −1 and the other 0 are −2 (average O −1).']],
  ['NaO3', 'Na +1, O −1/3', [
    'Na (group 1) is +1.',
    'O cannot be −2 here: the other elements add up to +1, so with the charge 0 the 3 O atoms share −1: this is an ozonide, with O −⅓.']],
  ['HO2^-', 'H +1, O −1', [
    'H is +1 with nonmetals.',
    'O cannot be −2 here: the other elements add up to +1, so with the charge -1 the 2 O atoms share −2: this is a hydroperoxide, with O −1.']],
  ['BaO2·8H2O', 'Ba +2, O −9/5, H +1', [
    'Ba (group 2) is +2.',
    "O cannot be −2 here: outside the 8 H₂O of crystallisation the other elements add up to +2, so with the charge 0 the 2 O atoms share −2: this is a peroxide, with O −1, while the water's O stays −2.",
    'H is +1 with nonmetals.']],
  ['NOClO4', 'O −2, Cl +7, N +3', [
    'NO⁺ (nitrosyl) is treated as a unit: N +3, O −2.', 'O is −2 (usual).',
    'Sum of oxidation numbers = charge (-1): Cl + 4×(−2) = -1 → Cl = +7.']],
  ['BPO4', 'O −2, B +3, P +5', [
    'O is −2 (usual).', 'B takes its only usual value +3 here: the usual negative values would leave B out of range.',
    'Sum of oxidation numbers = charge (0): P + (+3) + 4×(−2) = 0 → P = +5.']],
  ['VOCl3', 'O −2, V +5, Cl −1', [
    'O is −2 (usual).', 'V takes its usual charge +5 here (the rest of the formula is a familiar ion).',
    'Sum of oxidation numbers = charge (0): 3 × Cl + (+5) + (−2) = 0 → Cl = −1.']],
  ['Cr(IO4)2', 'O −2, I +7, Cr +2', [
    'O is −2 (usual).',
    'The rest of the formula is the familiar ion IO₄⁻, with its charge; in it I is +7.',
    'Sum of oxidation numbers = charge (0): Cr + 2×(+7) + 8×(−2) = 0 → Cr = +2.']],
  ['NOCl', 'O −2, Cl −1, N +3', [
    'O is −2 (usual).',
    'Cl is the most electronegative of the remaining elements, so it takes its usual negative value −1.',
    'Sum of oxidation numbers = charge (0): N + (−2) + (−1) = 0 → N = +3.']],
];

test('corrections: values in the order assigned and every step word for word', () => {
  for (const [typed, values, steps] of CORRECTED) {
    const result = solve(typed);
    assert.equal(shown(result), values, typed);
    assert.deepEqual(result.how, steps, typed);
  }
});

// The practice formulas not among the worked results, and the remaining edge cases.
test('values in key order for the other practice formulas and the edge cases', () => {
  for (const [typed, values] of [
    ['KMnO4', 'K +1, O −2, Mn +7'], ['Cr2O7^2-', 'O −2, Cr +6'], ['SO3^2-', 'O −2, S +4'],
    ['H2S', 'H +1, S −2'], ['HNO3', 'H +1, O −2, N +5'], ['HNO2', 'H +1, O −2, N +3'],
    ['NO2', 'O −2, N +4'], ['N2O', 'O −2, N +1'], ['NO', 'O −2, N +2'], ['NH3', 'H +1, N −3'],
    ['N2H4', 'H +1, N −2'], ['HClO', 'H +1, O −2, Cl +1'], ['HClO4', 'H +1, O −2, Cl +7'],
    ['ClO3^-', 'O −2, Cl +5'], ['ClO2', 'O −2, Cl +4'], ['Cl2O7', 'O −2, Cl +7'],
    ['IO3^-', 'O −2, I +5'], ['H3PO4', 'H +1, O −2, P +5'], ['PO4^3-', 'O −2, P +5'],
    ['HPO3^2-', 'H +1, O −2, P +3'], ['CO', 'O −2, C +2'], ['CO2', 'O −2, C +4'],
    ['CH4', 'H +1, C −4'], ['HCOOH', 'H +1, O −2, C +2'], ['C2O4^2-', 'O −2, C +3'],
    ['Na2O2', 'Na +1, O −1'], ['CaH2', 'Ca +2, H −1'], ['Fe2O3', 'O −2, Fe +3'],
    ['CuO', 'O −2, Cu +2'], ['Cu2O', 'O −2, Cu +1'], ['PbO2', 'O −2, Pb +4'],
    ['MnO2', 'O −2, Mn +4'], ['CrO4^2-', 'O −2, Cr +6'], ['XeO3', 'O −2, Xe +6'],
    ['Ca(OCl)Cl', 'Ca +2, O −2, Cl 0'], ['CaCl(OCl)', 'Ca +2, O −2, Cl 0'], ['CaOCl2^2-', 'Ca +2, O −2, Cl 0'],
    ['Ca(ClO)Cl', 'Ca +2, O −2, Cl 0'], ['O2', 'O 0'], ['Hg2^2+', 'Hg +1'], ['O2^2-', 'O −1'],
    ['O2^-', 'O −1/2'], ['H2O', 'H +1, O −2'], ['NaH2', 'Na +1, H −1'], ['HOOH', 'H +1, O −2'],
    ['KO3^-', 'K +1, O −2'], ['Na2O2^2-', 'Na +1, O −2'], ['(NH4)2', 'H +1, N −4'],
    ['Fe2(CO)9', 'Fe 0, C +2, O −2'], ['Mn2(CO)10', 'Mn 0, C +2, O −2'],
    ['V(CO)6^-', 'O −2, V +5, C +1'], ['Ni(CO)', 'O −2, Ni +2, C 0'], ['CO5', 'O −2, C ?'],
    ['FeCr2O4', 'O −2, Fe +2, Cr +3'], ['SCN^-', 'N −3, S −2, C +4'], ['ClO3F', 'F −1, O −2, Cl +7'],
    ['O2F2', 'F −1, O +1'], ['D2O', 'O −2, D +1'], ['B2H6', 'H −1, B +3'], ['C5H12', 'H +1, C −12/5'],
    ['FeCu', ''], ['CuSO4.5H2O', 'O −2, H +1, Cu +2, S +6'],
  ]) assert.equal(shown(solve(typed)), values, typed);
});

test('sets list both environments where an element has two, one value elsewhere', () => {
  for (const [typed, sets] of [
    ['CaOCl2', { Ca: [2], O: [-2], Cl: [-1, 1] }],
    ['NH4NO3', { O: [-2], N: [-3, 5], H: [1] }],
    ['NH4HCO3', { H: [1, 1], O: [-2], C: [4], N: [-3] }],
    ['(NH4)2Ce(NO3)6', { O: [-2], Ce: [4], N: [-3, 5], H: [1] }],
    ['NH4Cl', { Cl: [-1], N: [-3], H: [1] }],
    ['Fe(C5H5)2', { H: [1], C: [-4], Fe: [null] }],
    ['K2Cr2O7', { K: [1], O: [-2], Cr: [6] }],
    ['Fe4[Fe(CN)6]3', { C: [2], N: [-3], Fe: [3, 2] }],
    ['Fe3[Fe(CN)6]2', { C: [2], N: [-3], Fe: [2, 3] }],
    ['BaO2·8H2O', { Ba: [2], O: [-1, -2], H: [1] }],
  ]) assert.deepEqual(solve(typed).sets, sets, typed);
});

test('averages are held exactly as the division gives them', () => {
  for (const [typed, symbol, value] of [
    ['CrO5', 'O', -6 / 5], ['H2SO5', 'O', -8 / 5], ['S2O8^2-', 'O', -7 / 4], ['Fe3O4', 'Fe', 8 / 3],
    ['NH4NO3', 'N', 1], ['C8H18', 'C', -9 / 4], ['Fe4[Fe(CN)6]3', 'Fe', 18 / 7], ['BaO2·8H2O', 'O', -9 / 5],
  ]) assert.equal(solve(typed).on[symbol], value, typed);
});

test('the anion of an ammonium salt that the rules cannot settle leaves N unknown, not averaged with 0', () => {
  const result = solve('NH4NO9');
  assert.equal(shown(result), 'O −2, N ?, H +1');
  assert.deepEqual(result.sets.N, [-3, null]);
  assert.equal(result.how.at(-1), 'The oxidation numbers here cannot be found from the simple rules alone (the compound needs its structure).');
});

test('numbers too large to hold leave a "?" with a reason, never NaN or Infinity', () => {
  const huge = '9'.repeat(400);
  for (const [typed, values, lastStep] of [
    [`H${huge}`, 'H ?', 'The numbers in this formula are too large to work out the oxidation number of H.'],
    [`C${huge}O2`, 'O −2, C ?', 'The numbers in this formula are too large to work out the oxidation number of C.'],
    [`Fe^${huge}+`, 'Fe ?', 'The numbers in this formula are too large to work out the oxidation number of Fe.'],
    ['C1000000000000000000000H4000000000000000000000', 'H +1, C −4',
      'Sum of oxidation numbers = charge (0): 1000000000000000000000 × C + 4000000000000000000000×(+1) = 0 → C = −4.'],
  ]) {
    const result = solve(typed);
    assert.equal(shown(result), values, typed);
    assert.equal(result.how.at(-1), lastStep, typed);
  }
});

test('the electron has no oxidation result', () => {
  const electron = parseSpecies('e-');
  assert.equal(oxCore(electron), null);
  assert.deepEqual(oxNums(electron), { on: {}, how: [], sets: {} });
  assert.deepEqual(Object.keys(oxCore(parseSpecies('NH4NO3'))), ['on', 'how']);
});
