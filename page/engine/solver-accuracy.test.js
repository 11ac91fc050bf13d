// Textbook answers the solver must reproduce: each row gives a formula, the value of every one of
// its elements (a list where the compound holds an element in two states; a fraction where the
// textbook gives the average), and the book the answer is taken from.
import test from 'node:test';
import assert from 'node:assert/strict';
import { parseSpecies } from './species.js';
import { oxNums } from './solver.js';

const GREENWOOD = 'Greenwood & Earnshaw, Chemistry of the Elements, 2nd ed.';
const HOUSECROFT = 'Housecroft & Sharpe, Inorganic Chemistry, 5th ed.';
const ZUMDAHL = 'Zumdahl & Zumdahl, Chemistry, 9th ed.';

const TOLERANCE = 1e-9;

const TEXTBOOK = [
  // Salts of the lower charge of copper and mercury beside a familiar oxoanion.
  ['Cu2SO4', { Cu: 1, S: 6, O: -2 }, GREENWOOD],
  ['Hg2SO4', { Hg: 1, S: 6, O: -2 }, GREENWOOD],
  ['Tl2SO4', { Tl: 1, S: 6, O: -2 }, GREENWOOD],
  ['Hg2Cl2', { Hg: 1, Cl: -1 }, ZUMDAHL],
  ['Cu2O', { Cu: 1, O: -2 }, ZUMDAHL],
  ['CuCl', { Cu: 1, Cl: -1 }, HOUSECROFT],
  // Oxohalides: the halogen is a halide on the metal.
  ['CrO2Cl2', { Cr: 6, O: -2, Cl: -1 }, GREENWOOD],
  ['VOCl3', { V: 5, O: -2, Cl: -1 }, GREENWOOD],
  ['MoO2Cl2', { Mo: 6, O: -2, Cl: -1 }, GREENWOOD],
  ['SOCl2', { S: 4, O: -2, Cl: -1 }, HOUSECROFT],
  ['SO2Cl2', { S: 6, O: -2, Cl: -1 }, HOUSECROFT],
  ['POCl3', { P: 5, O: -2, Cl: -1 }, HOUSECROFT],
  // Cyanide as a unit, C +2 and N −3, the metal taking the rest.
  ['K[Au(CN)2]', { K: 1, Au: 1, C: 2, N: -3 }, GREENWOOD],
  ['Fe4[Fe(CN)6]3', { Fe: [3, 2], C: 2, N: -3 }, GREENWOOD],
  ['K4[Fe(CN)6]', { K: 1, Fe: 2, C: 2, N: -3 }, HOUSECROFT],
  ['K3[Fe(CN)6]', { K: 1, Fe: 3, C: 2, N: -3 }, HOUSECROFT],
  ['CuCN', { Cu: 1, C: 2, N: -3 }, GREENWOOD],
  ['KCN', { K: 1, C: 2, N: -3 }, HOUSECROFT],
  ['HCN', { H: 1, C: 2, N: -3 }, HOUSECROFT],
  // Peroxides, superoxides and ozonides.
  ['ZnO2', { Zn: 2, O: -1 }, GREENWOOD],
  ['NaO3', { Na: 1, O: -1 / 3 }, GREENWOOD],
  ['LiO3', { Li: 1, O: -1 / 3 }, GREENWOOD],
  ['KO3', { K: 1, O: -1 / 3 }, GREENWOOD],
  ['Ba(O3)2', { Ba: 2, O: -1 / 3 }, GREENWOOD],
  ['KO2', { K: 1, O: -1 / 2 }, HOUSECROFT],
  ['Na2O2', { Na: 1, O: -1 }, HOUSECROFT],
  ['BaO2', { Ba: 2, O: -1 }, HOUSECROFT],
  ['BaO2·8H2O', { Ba: 2, O: [-1, -2], H: 1 }, GREENWOOD],
  ['HO2^-', { H: 1, O: -1 }, GREENWOOD],
  ['H2O2', { H: 1, O: -1 }, ZUMDAHL],
  // Nitrosyl and nitronium salts.
  ['NOClO4', { N: 3, O: -2, Cl: 7 }, GREENWOOD],
  ['NO2ClO4', { N: 5, O: -2, Cl: 7 }, GREENWOOD],
  ['NOBF4', { N: 3, O: -2, B: 3, F: -1 }, GREENWOOD],
  ['NO2BF4', { N: 5, O: -2, B: 3, F: -1 }, GREENWOOD],
  ['NOHSO4', { N: 3, O: -2, H: 1, S: 6 }, GREENWOOD],
  ['NOCl', { N: 3, O: -2, Cl: -1 }, GREENWOOD],
  ['BPO4', { B: 3, P: 5, O: -2 }, GREENWOOD],
  // Peroxo groups found by the maximum of the central atom; O is the average over all its atoms.
  ['CrO5', { Cr: 6, O: -6 / 5 }, HOUSECROFT],
  ['H2SO5', { H: 1, S: 6, O: -8 / 5 }, HOUSECROFT],
  ['K2S2O8', { K: 1, S: 6, O: -7 / 4 }, HOUSECROFT],
  // Ordinary cases.
  ['K2Cr2O7', { K: 1, Cr: 6, O: -2 }, ZUMDAHL],
  ['KMnO4', { K: 1, Mn: 7, O: -2 }, ZUMDAHL],
  ['H2SO4', { H: 1, S: 6, O: -2 }, ZUMDAHL],
  ['HNO3', { H: 1, N: 5, O: -2 }, ZUMDAHL],
  ['NH3', { H: 1, N: -3 }, ZUMDAHL],
  ['N2H4', { H: 1, N: -2 }, HOUSECROFT],
  ['NaN3', { Na: 1, N: -1 / 3 }, HOUSECROFT],
  ['CaC2', { Ca: 2, C: -1 }, HOUSECROFT],
  ['OF2', { O: 2, F: -1 }, HOUSECROFT],
  ['NaH', { Na: 1, H: -1 }, ZUMDAHL],
  ['LiAlH4', { Li: 1, Al: 3, H: -1 }, HOUSECROFT],
  ['B2H6', { B: 3, H: -1 }, HOUSECROFT],
  ['Fe3O4', { Fe: 8 / 3, O: -2 }, ZUMDAHL],
  ['Pb3O4', { Pb: 8 / 3, O: -2 }, HOUSECROFT],
  ['Na2S2O3', { Na: 1, S: 2, O: -2 }, ZUMDAHL],
  ['Na2S4O6', { Na: 1, S: 5 / 2, O: -2 }, HOUSECROFT],
  ['KClO3', { K: 1, Cl: 5, O: -2 }, ZUMDAHL],
  ['HClO4', { H: 1, Cl: 7, O: -2 }, ZUMDAHL],
  ['Cl2O7', { Cl: 7, O: -2 }, HOUSECROFT],
  ['OsO4', { Os: 8, O: -2 }, GREENWOOD],
  ['Mn2O7', { Mn: 7, O: -2 }, HOUSECROFT],
  ['V2O5', { V: 5, O: -2 }, HOUSECROFT],
  ['FeS2', { Fe: 2, S: -1 }, GREENWOOD],
  ['SnS2', { Sn: 4, S: -2 }, GREENWOOD],
  ['SnCl4', { Sn: 4, Cl: -1 }, ZUMDAHL],
  ['Fe2(SO4)3', { Fe: 3, S: 6, O: -2 }, ZUMDAHL],
  ['CuSO4·5H2O', { Cu: 2, S: 6, O: -2, H: 1 }, ZUMDAHL],
  ['NH4NO3', { N: [-3, 5], H: 1, O: -2 }, ZUMDAHL],
  ['CaOCl2', { Ca: 2, O: -2, Cl: [-1, 1] }, HOUSECROFT],
  ['UO2^2+', { U: 6, O: -2 }, HOUSECROFT],
  ['XeF4', { Xe: 4, F: -1 }, HOUSECROFT],
  ['Ni(CO)4', { Ni: 0, C: 2, O: -2 }, HOUSECROFT],
];

test('textbook compounds get their textbook values, with every element accounted for', () => {
  for (const [typed, expected, source] of TEXTBOOK) {
    const where = `${typed} (${source})`;
    const species = parseSpecies(typed);
    const { on, sets } = oxNums(species);
    assert.deepEqual(Object.keys(expected).sort(), Object.keys(species.counts).sort(), `${where}: the row names every element`);
    for (const [symbol, value] of Object.entries(expected)) {
      if (Array.isArray(value)) {
        assert.deepEqual(sets[symbol], value, `${where}: ${symbol}`);
      } else {
        assert.ok(Math.abs(on[symbol] - value) < TOLERANCE, `${where}: ${symbol} is ${on[symbol]}, not ${value}`);
      }
    }
  }
});
