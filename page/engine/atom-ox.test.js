import test from 'node:test';
import assert from 'node:assert/strict';
import { parseSpecies } from './species.js';
import { atomOx } from './atom-ox.js';

const CLAYDEN = 'Clayden, Greeves & Warren, Organic Chemistry, 2nd ed.';
const ZUMDAHL = 'Zumdahl & Zumdahl, Chemistry, 9th ed.';
const GREENWOOD = 'Greenwood & Earnshaw, Chemistry of the Elements, 2nd ed.';
const HOUSECROFT = 'Housecroft & Sharpe, Inorganic Chemistry, 5th ed.';

const valuesOf = (atoms, el) => atoms.filter((atom) => atom.el === el).map((atom) => atom.value);

// Each carbon in the order written, from the bond method as the books work it.
const ORGANIC = [
  ['CH3CH2OH', [-3, -1], ZUMDAHL],
  ['CH3COOH', [-3, 3], ZUMDAHL],
  ['CH3CO2H', [-3, 3], CLAYDEN],
  ['CH3CHO', [-3, 1], ZUMDAHL],
  ['(CH3)2CO', [-3, -3, 2], CLAYDEN],
  ['CH3COOCH3', [-3, 3, -2], CLAYDEN],
  ['HCOOH', [2], ZUMDAHL],
  ['CH2O', [0], ZUMDAHL],
  ['CH3CN', [-3, 3], CLAYDEN],
  ['HC#CH', [-1, -1], CLAYDEN],
  ['CH2=CHCH3', [-2, -1, -3], CLAYDEN],
  ['C6H5COOH', [0, -1, -1, -1, -1, -1, 3], CLAYDEN],
  ['C6H5OH', [1, -1, -1, -1, -1, -1], CLAYDEN],
  ['CH3NH2', [-2], CLAYDEN],
  ['CCl3COOH', [3, 3], CLAYDEN],
  ['CH3CH(OH)CH3', [-3, 0, -3], CLAYDEN],
  ['(CH3)3COH', [-3, -3, -3, 1], CLAYDEN],
  ['CH3(CH2)2CH3', [-3, -2, -2, -3], CLAYDEN],
  ['H2NCH2COOH', [-1, 3], CLAYDEN],
  ['CH4', [-4], ZUMDAHL],
  // The ethyl group as written: CH3CH2 opening a formula, CH2CH3 after its partner.
  ['C2H5OH', [-3, -1], ZUMDAHL],
  ['C2H5Cl', [-3, -1], CLAYDEN],
  ['C2H5COOH', [-3, -2, 3], CLAYDEN],
  ['(C2H5)2O', [-3, -1, -3, -1], CLAYDEN],
  ['C2H5NH2', [-3, -1], CLAYDEN],
  ['CH3COOC2H5', [-3, 3, -1, -3], CLAYDEN],
];

test('each carbon of a condensed structural formula by the bond method', () => {
  for (const [formula, carbons, source] of ORGANIC) {
    const atoms = atomOx(parseSpecies(formula));
    assert.deepEqual(valuesOf(atoms, 'C'), carbons, `${formula} (${source})`);
    const sum = atoms.reduce((total, atom) => total + atom.value, 0);
    assert.equal(sum, 0, `${formula}: the atoms add up to the charge`);
  }
});

test('every atom in written order, numbered per element, with a reason', () => {
  const atoms = atomOx(parseSpecies('CH3CHO'));
  assert.deepEqual(atoms.map(({ el, site }) => `${el}${site}`), ['C1', 'H1', 'H2', 'H3', 'C2', 'H4', 'O1']);
  assert.equal(atoms[4].reason,
    "Its bonds: 1 to C (0), 1 to H (−1), 2 to O (+1 each); the more electronegative atom takes a bond's electrons, so +1.");
});

// Per-site values of the compounds textbooks use to show one element in two states.
const SITE_VALUES = [
  ['Fe3O4', { Fe: [2, 3, 3], O: [-2, -2, -2, -2] }, GREENWOOD],
  ['Pb3O4', { Pb: [2, 2, 4] }, GREENWOOD],
  ['Mn3O4', { Mn: [2, 3, 3] }, GREENWOOD],
  ['Co3O4', { Co: [2, 3, 3] }, GREENWOOD],
  ['S4O6^2-', { S: [5, 0, 0, 5] }, HOUSECROFT],
  ['H2SO5', { S: [6], O: [-1, -1, -2, -2, -2] }, HOUSECROFT],
  ['CrO5', { Cr: [6], O: [-2, -1, -1, -1, -1] }, GREENWOOD],
  ['S2O8^2-', { S: [6, 6], O: [-1, -1, -2, -2, -2, -2, -2, -2] }, HOUSECROFT],
  ['NH4NO3', { N: [-3, 5] }, ZUMDAHL],
  ['CaOCl2', { Cl: [-1, 1] }, GREENWOOD],
  ['Fe4[Fe(CN)6]3', { Fe: [3, 3, 3, 3, 2, 2, 2] }, GREENWOOD],
  ['KFe[Fe(CN)6]', { Fe: [3, 2] }, GREENWOOD],
];

test('each site of the textbook compounds with one element in two states', () => {
  for (const [formula, expected, source] of SITE_VALUES) {
    const sp = parseSpecies(formula);
    const atoms = atomOx(sp);
    for (const [el, values] of Object.entries(expected)) assert.deepEqual(valuesOf(atoms, el), values, `${formula} ${el} (${source})`);
    const sum = atoms.reduce((total, atom) => total + atom.value, 0);
    assert.equal(sum, sp.charge, `${formula}: the sites add up to the charge`);
    assert.ok(atoms.every((atom) => atom.reason), formula);
  }
});

test('no per-atom answer where the formula names no structure', () => {
  for (const formula of [
    'C2H6O', 'C3H8O', 'C2H4O2', 'C3H7OH', 'C6H6', 'CH4O', 'C6H5', 'C2H5', 'CH3NO2', 'CH3OOH', 'KMnO4', 'SO4^2-', 'CH3COO-',
    'CuSO4.5H2O', 'e-',
  ]) assert.equal(atomOx(parseSpecies(formula)), null, formula);
});

test('bond marks are read beside the atoms and count nothing', () => {
  assert.deepEqual(parseSpecies('CH2=CH2').counts, { C: 2, H: 4 });
  assert.deepEqual(parseSpecies('HC#CH').counts, { H: 2, C: 2 });
  assert.throws(() => parseSpecies('=CH2'), /Unexpected "="/);
});
