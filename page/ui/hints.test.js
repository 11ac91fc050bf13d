import '../engine/index.js';
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { hintFor } from './hints.js';
import { PR } from './practice-list.js';
import { WORKED } from '../engine/worked-results.js';

const EXAMPLES = ['K2Cr2O7', 'MnO4^-', 'SO4^2-', 'S2O3^2-', 'H2O2', 'NaH', 'OF2', 'Fe3O4', 'NH4NO3',
  'K4[Fe(CN)6]', 'CrO5', 'CH3COOH'];

// Everyday homework species, written as a textbook writes them for this calculator.
const ORDINARY = [
  'NaCl', 'KCl', 'CaCl2', 'MgO', 'Al2O3', 'Na2O', 'ZnCl2', 'SnCl2', 'HgCl2', 'FeCl3', 'FeCl2', 'AgCl',
  'Na2SO4', 'K2SO4', 'BaSO4', 'FeSO4', 'CuSO4', 'CuSO4·5H2O', 'Al2(SO4)3', 'CaCO3', 'Na2CO3', 'NaHCO3',
  'KNO3', 'AgNO3', 'Cu(NO3)2', 'Pb(NO3)2', 'Na3PO4', 'KClO3', 'NaClO', 'KI', 'KBr', 'NaOH', 'Ca(OH)2',
  'Fe(OH)3', 'K2MnO4', 'Na2S2O3', 'Na2C2O4', 'K2CrO4', '(NH4)2SO4', 'NH4Cl', 'H2SO4', 'HCl', 'H3PO4',
  'H2CO3', 'HClO3', 'H2SO3', 'HBr', 'HI', 'H2O', 'NH3', 'CH4', 'C2H5OH', 'C6H12O6', 'CO2', 'SO2', 'SO3',
  'NO2', 'N2O5', 'P4O10', 'SiO2', 'H2S', 'PH3', 'Cl2O', 'O3', 'Cl2', 'N2', 'P4', 'Fe', 'Cu',
  'HSO4^-', 'HCO3^-', 'H2PO4^-', 'HPO4^2-', 'OH^-', 'CN^-', 'SCN^-', 'NO2^-', 'NO3^-', 'ClO^-',
  'ClO4^-', 'BrO3^-', 'IO4^-', 'CO3^2-', 'SO3^2-', 'PO4^3-', 'CrO4^2-', 'MnO4^2-', 'O2^2-', 'S^2-',
  'K2S2O8', 'Na2S2O8', '(NH4)2S2O8', 'Fe^2+', 'Fe^3+', 'Cu^+', 'Cu^2+', 'Al^3+', 'NH4^+', 'H3O^+', 'SO4^2-(aq)', 'Na+', 'Cl-', 'SO42-',
  '[Fe(CN)6]^4-', '[Fe(CN)6]^3-', '[Cu(NH3)4]^2+', '[Co(NH3)6]^3+', 'K3[Fe(CN)6]', 'SO₄²⁻',
];

// Formulas that read sensibly as typed, however much they look like a slip.
const SENSIBLE = ['CO', 'HF', 'CS2', 'NO', 'C60', 'S8', 'Co', 'SN', 'UO2^2+', 'VO2^+'];

test('no hint for a formula that reads as it should', () => {
  const worked = WORKED.map(([typed]) => typed);
  for (const typed of [...EXAMPLES, ...PR, ...worked, ...ORDINARY, ...SENSIBLE])
    assert.equal(hintFor(typed), null, typed);
});

test('a charge left off: the smallest charge that brings every value into range', () => {
  for (const [typed, suggestion, why] of [
    ['NO3', 'NO3^-', 'N +6 is above nitrogen\'s highest oxidation number, +5. Did you leave out the charge?'],
    ['MnO4', 'MnO4^-', 'Mn +8 is above manganese\'s highest oxidation number, +7. Did you leave out the charge?'],
    ['PO4', 'PO4^3-', 'P +8 is above phosphorus\'s highest oxidation number, +5. Did you leave out the charge?'],
    ['NH4', 'NH4^+', 'N −4 is below nitrogen\'s lowest oxidation number, −3. Did you leave out the charge?'],
    ['SO4', 'SO4^2-', 'Without a charge this formula adds up only with a peroxo (O–O) group, as the steps assume. Did you leave out the charge?'],
    ['CO3', 'CO3^2-', null],
    ['Cr2O7', 'Cr2O7^2-', null],
    ['SiO4', 'SiO4^4-', null],
    ['HPO4', 'HPO4^2-', null],
    ['NO3(aq)', 'NO3^-(aq)', null],
  ]) {
    const hint = hintFor(typed);
    assert.deepEqual(hint?.suggestions, [suggestion], typed);
    if (why) assert.equal(hint.why, why, typed);
  }
});

test('a charge written the way the parser reads otherwise or refuses', () => {
  const BRACKET = 'After a closing bracket a number is read as a count, so a charge there needs a ^ before it.';
  const NOTATION = 'A charge goes after a ^, the number first and the sign last, as in SO4^2-.';
  for (const [typed, suggestion, why] of [
    ['[Fe(CN)6]4-', '[Fe(CN)6]^4-', BRACKET],
    ['[Cu(NH3)4]2+', '[Cu(NH3)4]^2+', BRACKET],
    ['SO4 2-', 'SO4^2-', NOTATION],
    ['SO4^-2', 'SO4^2-', NOTATION],
    ['Fe+3', 'Fe^3+', NOTATION],
    ['SO4(2-)', 'SO4^2-', NOTATION],
    ['SO4(-2)', 'SO4^2-', NOTATION],
    ['SO4 -2', 'SO4^2-', NOTATION],
    ['NO3^-1', 'NO3^-', NOTATION],
    ['Fe 3+', 'Fe^3+', NOTATION],
    ['SO4^2\u2212', 'SO4^2-', NOTATION],
    // Offered as the formula it reads as, never with the notation that was typed around it.
    ['MnO4^(-)', 'MnO4^-', NOTATION],
  ]) assert.deepEqual(hintFor(typed), { why, suggestions: [suggestion] }, typed);
});

test('letter case and a zero for an O', () => {
  const CAPITALS = 'Element symbols are one capital letter, or a capital and a small letter: Na, Cl, Cu.';
  for (const [typed, suggestions, why] of [
    ['nacl', ['NaCl'], CAPITALS],
    ['NaCL', ['NaCl'], CAPITALS],
    ['HCL', ['HCl'], CAPITALS],
    ['FECL3', ['FeCl3'], CAPITALS],
    ['kmno4', ['KMnO4'], CAPITALS],
    ['co2', ['CO2', 'Co2'], CAPITALS],
    ['CUSO4', ['CuSO4'], `This reads as C, U, S and O. ${CAPITALS}`],
    ['H20', ['H2O'], 'The digit 0 stands where the letter O (oxygen) belongs.'],
    ['C02', ['CO2'], 'The digit 0 stands where the letter O (oxygen) belongs.'],
  ]) assert.deepEqual(hintFor(typed), { why, suggestions }, typed);
});

test('a value out of range with a charge typed is named, with nothing to suggest', () => {
  assert.deepEqual(hintFor('NH4^-'), { why: 'N −5 is below nitrogen\'s lowest oxidation number, −3.', suggestions: [] });
});

test('text that no rewrite can mend, or that is too long to try, gets no hint', () => {
  // The run of letters splits into symbols a great many ways up to the last letter, which fits none.
  for (const typed of ['Xx', 'Cr in K2Cr2O7', '<img src=x onerror=alert(1)>', '^2-', 'e-', 'H2O)', 'C'.repeat(200), '', `${'co'.repeat(29)}x`])
    assert.equal(hintFor(typed), null, typed);
});
