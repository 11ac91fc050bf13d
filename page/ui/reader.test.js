import '../engine/index.js';
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readEquation, readFormula } from './reader.js';
import { PR } from './practice-list.js';
import { WORKED } from '../engine/worked-results.js';

const CALCULATOR_EXAMPLES = ['K2Cr2O7', 'MnO4^-', 'SO4^2-', 'S2O3^2-', 'H2O2', 'NaH', 'OF2', 'Fe3O4', 'NH4NO3',
  'K4[Fe(CN)6]', 'CrO5', 'CH3COOH'];
const EQUATION_EXAMPLES = ['H2 + O2 -> H2O', 'C3H8 + O2 -> CO2 + H2O', 'Cu + HNO3 -> Cu(NO3)2 + NO + H2O',
  'KMnO4 + HCl -> KCl + MnCl2 + Cl2 + H2O',
  'K4[Fe(CN)6] + KMnO4 + H2SO4 -> KHSO4 + Fe2(SO4)3 + MnSO4 + HNO3 + CO2 + H2O',
  'MnO4^- + Fe^2+ -> Mn^2+ + Fe^3+', 'Cr2O7^2- + I^- -> Cr^3+ + I2', 'MnO4^- + SO3^2- -> MnO2 + SO4^2-',
  'Cl2 -> Cl^- + ClO3^-'];

// Formulas whose reading by the parser is already the one meant, however they are written; the
// odd-looking ones are the parser's documented readings.
const AS_TYPED = [
  'NaCl', 'CO', 'Co', 'HF', 'Hf', 'CS2', 'NO', 'C60', 'S8', 'NO3', 'SO4', 'H2SO4', 'Ca(OH)2', '(NH4)2SO4',
  'CuSO4.5H2O', 'CuSO4·5H2O', 'Al2(SO4)3.18H2O', 'CaCl2.6NH3', 'Ca(OH]2', '2H2O', 'H0', 'NaH2', 'CO5', 'FeCu',
  'O2-', 'O2^-', 'SO42-', 'NH4+', 'Cr2O72-', 'Fe(CN)64-', 'I3-', 'Hg22+', 'NO2+', 'Fe-+', 'SO4--', 'Fe+++',
  'Fe3+', 'Fe^3+', 'Fe³⁺', 'Fe^{3+}', 'Fe{3+}', 'Fe[3+]', 'SO₄²⁻', 'SO4^2-(aq)', 'H2O (l)', 'Na+(aq)', 'Na(S)',
  'e-', 'E(-)', 'Xx', 'Uuo', 'H2O)', 'co2', '<b>', 'Cu(NO3)2', 'Fe(IO3)3', 'Ni(CO)4', 'NH4^-',
];

test('formulas, examples and documented readings stay as they are', () => {
  const worked = WORKED.map(([typed]) => typed);
  for (const typed of [...PR, ...CALCULATOR_EXAMPLES, ...worked, ...AS_TYPED]) {
    const read = readFormula(typed);
    assert.deepEqual([read.changed, read.asked, read.error], [false, null, null], typed);
  }
});

test('equations and documented readings stay as they are', () => {
  for (const typed of [...EQUATION_EXAMPLES,
    'Zn + Cu^2+ -> Zn^2+ + Cu', '2Fe^3+ + 2I^- -> 2Fe^2+ + I2', 'H2+O2=H2O', 'Cu^2++Zn->Cu+Zn^2+', '2e-+Cu2+->Cu',
    'Cu^2+ + 2e- -> Cu', 'Na+ +Cl- -> NaCl', 'H2 + O2 <=> H2O', 'H2 + O2 ⇌ H2O', 'H2 + O2 ⟶ H2O', 'H2 + O2 → H2O',
    'H2 + O2 => H2O', 'H2 + O2 = H2O', 'Cu^2++2e-->Cu', '2H2+ O2 -> 2H2O', 'H2 + O2', 'H2 + O2 ->',
    'H2O(l) -> H2O(g)', 'Zn(s) + Cu^2+(aq) -> Zn^2+(aq) + Cu(s)']) {
    const read = readEquation(typed);
    assert.deepEqual([read.changed, read.error], [false, null], typed);
  }
});

test('what was typed, read as the formula meant', () => {
  for (const [typed, meant, asked = null] of [
    ['NO3−', 'NO3-'], ['NO3^−', 'NO3^-'], ['SO4^2\u2212', 'SO4^2-'], ['SO4^2–', 'SO4^2-'], ['Fe+3', 'Fe^3+'],
    ['SO4-2', 'SO4^2-'], ['MnO4-1', 'MnO4^-'], ['SO4 2-', 'SO4^2-'], ['Fe 3+', 'Fe^3+'], ['SO4 -2', 'SO4^2-'],
    ['SO4^-2', 'SO4^2-'], ['NO3^-1', 'NO3^-'], ['[Fe(CN)6]4-', '[Fe(CN)6]^4-'], ['[Cu(H2O)6]2+', '[Cu(H2O)6]^2+'],
    ['SO4(2-)', 'SO4^2-'], ['SO4(-2)', 'SO4^2-'], ['MnO4^(-)', 'MnO4^-'], ['SO4^(2-)', 'SO4^2-'],
    ['Fe⁺³', 'Fe^3+'], ['SO4 2-(aq)', 'SO4^2-(aq)'], ['Fe(III)', 'Fe^3+'], ['Fe(III)Cl3', 'FeCl3'],
    ['Pb(IV)O2', 'PbO2'], ['Cu(I)', 'Cu^+'],
    ['sodium chloride', 'NaCl'], ['potassium permanganate', 'KMnO4'], ['sulfate ion', 'SO4^2-'],
    ['sulphate', 'SO4^2-'], ['iron(III) oxide', 'Fe2O3'], ['Iron (III) sulphate', 'Fe2(SO4)3'],
    ['aluminium sulfate', 'Al2(SO4)3'], ['ammonium dichromate', '(NH4)2Cr2O7'], ['mercury(I) chloride', 'Hg2Cl2'],
    ['sodium ion', 'Na^+'], ['ammonium', 'NH4^+'], ['sodium', 'Na'], ['chlorine', 'Cl2'], ['water', 'H2O'],
    ['hydrogen sulfide', 'H2S'], ['hydrogen sulfide ion', 'HS^-'], ['potassium hexacyanoferrate(III)', 'K3[Fe(CN)6]'],
    ['Cr in K2Cr2O7', 'K2Cr2O7', 'Cr'], ['S of H2SO4', 'H2SO4', 'S'], ['N for NH4+', 'NH4+', 'N'],
    ['oxidation number of Mn in KMnO4', 'KMnO4', 'Mn'], ['What is the oxidation state of S in SO4 2-?', 'SO4^2-', 'S'],
    ['chromium in potassium dichromate', 'K2Cr2O7', 'Cr'], ['cr in k2cr2o7', 'K2Cr2O7', 'Cr'],
    ['S04^2-', 'SO4^2-'], ['H20', 'H2O'], ['CUSO4', 'CuSO4'], ['nacl', 'NaCl'], ['kmno4', 'KMnO4'],
  ]) {
    const read = readFormula(typed);
    assert.deepEqual({ text: read.text, changed: read.changed, asked: read.asked }, { text: meant, changed: true, asked }, typed);
  }
});

test('a decimal count is refused; a dot before a molecule of crystallisation is a hydrate dot', () => {
  for (const [typed, number] of [['Fe0.95O', '0.95'], ['Cu1.5S', '1.5'], ['Na3.99Fe(CN)6', '3.99'], ['Fe0.95O in Fe', '0.95']]) {
    assert.match(readFormula(typed).error ?? '', new RegExp(`^Subscripts must be whole numbers: ${number.replace('.', '\\.')} `), typed);
  }
  assert.equal(readEquation('Fe0.95O + O2 -> Fe2O3').error.startsWith('Subscripts must be whole numbers'), true);
});

test('what was typed, read as the equation meant, species by species', () => {
  for (const [typed, meant] of [
    ['H2 + O2 --> H2O', 'H2 + O2 -> H2O'], ['H2 + O2 <-> H2O', 'H2 + O2 -> H2O'], ['H2 + O2 ↔ H2O', 'H2 + O2 -> H2O'],
    ['H2 + O2 == H2O', 'H2 + O2 -> H2O'], ['H2+O2-->H2O', 'H2 + O2 -> H2O'],
    ['Fe 3+ + e- -> Fe 2+', 'Fe^3+ + e- -> Fe^2+'], ['MnO4− + Fe2+ → Mn2+ + Fe3+', 'MnO4- + Fe2+ -> Mn2+ + Fe3+'],
    ['2 Fe+3 + Sn+2 -> 2 Fe+2 + Sn+4', '2Fe^3+ + Sn^2+ -> 2Fe^2+ + Sn^4+'],
    ['sodium + chlorine -> sodium chloride', 'Na + Cl2 -> NaCl'],
  ]) assert.deepEqual(readEquation(typed), { text: meant, changed: true, error: null }, typed);
});
