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
  ]) assert.deepEqual(solve(typed).sets, sets, typed);
});

test('averages are held exactly as the division gives them', () => {
  for (const [typed, symbol, value] of [
    ['CrO5', 'O', -6 / 5], ['H2SO5', 'O', -8 / 5], ['S2O8^2-', 'O', -7 / 4], ['Fe3O4', 'Fe', 8 / 3],
    ['NH4NO3', 'N', 1], ['C8H18', 'C', -9 / 4],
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
