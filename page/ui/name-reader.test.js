import '../engine/index.js';
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { ANIONS, CATIONS, COMPLEX_CATIONS, COMPOUNDS } from './compound-names.js';
import { inRange } from './hints.js';
import { readFormula } from './reader.js';

const B = globalThis.BAL;

// The problem with a formula's values, or null when every element has one within its range.
function valueProblem(formula) {
  const result = B.oxNums(B.parseSpecies(formula));
  for (const [symbol, values] of Object.entries(result.sets ?? {})) {
    for (const value of values) {
      if (value == null || !Number.isFinite(value)) return `${symbol} has no value`;
      if (!inRange(symbol, value)) return `${symbol} ${B.fmtON(value)} is out of range`;
    }
  }
  return Object.keys(result.on).length ? null : 'no values';
}

test('every name of the tables reads to a formula whose values are all in range', () => {
  const names = [
    ...COMPOUNDS.map(([name]) => name),
    ...[...CATIONS, ...ANIONS, ...COMPLEX_CATIONS].map(([name]) => `${name} ion`),
  ];
  for (const name of names) {
    const read = readFormula(name);
    assert.equal(read.changed, true, name);
    assert.equal(valueProblem(read.text), null, `${name} → ${read.text}`);
  }
});

test('a cation and an anion make the neutral salt, its values all in range', () => {
  for (const [name, formula] of [
    ['sodium chloride', 'NaCl'], ['calcium phosphate', 'Ca3(PO4)2'], ['aluminum oxide', 'Al2O3'],
    ['iron(III) sulfate', 'Fe2(SO4)3'], ['iron(II) sulfate', 'FeSO4'], ['ferric chloride', 'FeCl3'],
    ['copper(I) oxide', 'Cu2O'], ['cupric nitrate', 'Cu(NO3)2'], ['tin(IV) chloride', 'SnCl4'],
    ['lead(II) nitrate', 'Pb(NO3)2'], ['mercury(I) chloride', 'Hg2Cl2'], ['mercury(I) sulfate', 'Hg2SO4'],
    ['ammonium sulfate', '(NH4)2SO4'], ['ammonium phosphate', '(NH4)3PO4'], ['barium peroxide', 'BaO2'],
    ['sodium peroxide', 'Na2O2'], ['potassium superoxide', 'KO2'], ['magnesium nitride', 'Mg3N2'],
    ['sodium thiosulfate', 'Na2S2O3'], ['potassium hexacyanoferrate(II)', 'K4[Fe(CN)6]'],
    ['iron(III) hexacyanoferrate(II)', 'Fe4[Fe(CN)6]3'], ['tetraamminecopper(II) sulfate', '[Cu(NH3)4]SO4'],
    ['sodium hydrogen carbonate', 'NaHCO3'], ['potassium dihydrogen phosphate', 'KH2PO4'],
    ['lithium aluminium hydride', 'LiAlH4'], ['chromium(III) hydroxide', 'Cr(OH)3'],
    ['manganese(II) chloride', 'MnCl2'], ['silver dichromate', 'Ag2Cr2O7'],
  ]) {
    assert.equal(readFormula(name).text, formula, name);
    assert.equal(valueProblem(formula), null, name);
  }
});

test('British spellings, capitals and spacing read as the American name', () => {
  for (const [typed, formula] of [
    ['Aluminium sulphate', 'Al2(SO4)3'], ['caesium sulphide', 'Cs2S'], ['IRON (II) SULPHITE', 'FeSO3'],
    ['copper(II)sulfate', 'CuSO4'], ['  potassium   nitrate ', 'KNO3'], ['sulphuric acid', 'H2SO4'],
    ['thiosulphate ions', 'S2O3^2-'], ['haematite', 'Fe2O3'],
  ]) assert.equal(readFormula(typed).text, formula, typed);
});

test('a name the tables do not hold is left to the parser', () => {
  for (const typed of ['iron ion', 'sodium water', 'unobtainium', 'water ion'])
    assert.equal(readFormula(typed).changed, false, typed);
});
