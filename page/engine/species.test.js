import test from 'node:test';
import assert from 'node:assert/strict';
import { cleanSp, parseGroup, parseSpecies } from './species.js';

const record = (f, counts, charge = 0, state = '') => ({ f, counts, charge, state });
const errorOf = (fn) => {
  try {
    fn();
  } catch (err) {
    return err.message;
  }
  return 'no error';
};

test('normalisation turns typed notations into ASCII caret charges', () => {
  for (const [typed, clean] of [
    ['SO₄²⁻', 'SO4^2-'], ['SO4^²⁻', 'SO4^2-'], ['Fe³⁺', 'Fe^3+'], ['Cu^{2+}', 'Cu^2+'],
    ['CuSO4·5H2O', 'CuSO4.5H2O'], ['CuSO4•5H2O', 'CuSO4.5H2O'], ['CuSO4∙5H2O', 'CuSO4.5H2O'],
    ['CuSO4*5H2O', 'CuSO4.5H2O'], ['X¹²', 'X^12'], ['^ ^', '^'], ['^^^', '^^'], ['a^2^-b', 'a^2-b'],
    ['^{^{2}', '^{2'], ['^{2+', '^{2+'], ['  NH₄⁺ ', 'NH4^+'],
  ]) assert.equal(cleanSp(typed), clean, typed);
});

test('species records from every accepted notation', () => {
  for (const [typed, expected] of [
    ['O2-', record('O', { O: 1 }, -2)],
    ['O2^-', record('O2', { O: 2 }, -1)],
    ['SO42-', record('SO4', { S: 1, O: 4 }, -2)],
    ['NH4+', record('NH4', { N: 1, H: 4 }, 1)],
    ['SO₄²⁻', record('SO4', { S: 1, O: 4 }, -2)],
    ['CuSO4·5H2O', record('CuSO4.5H2O', { Cu: 1, S: 1, O: 9, H: 10 })],
    ['Al2(SO4)3.18H2O', record('Al2(SO4)3.18H2O', { Al: 2, S: 3, O: 30, H: 36 })],
    ['K4[Fe(CN)6]', record('K4[Fe(CN)6]', { K: 4, Fe: 1, C: 6, N: 6 })],
    ['(NH4)2SO4', record('(NH4)2SO4', { N: 2, H: 8, S: 1, O: 4 })],
    ['Ca(OH]2', record('Ca(OH]2', { Ca: 1, O: 2, H: 2 })],
    ['2H2O', record('2H2O', { H: 4, O: 2 })],
    ['Cr2O72-', record('Cr2O7', { Cr: 2, O: 7 }, -2)],
    ['Fe(CN)64-', record('Fe(CN)6', { Fe: 1, C: 6, N: 6 }, -4)],
    ['[Fe(CN)6]4-', record('[Fe(CN)6]4', { Fe: 4, C: 24, N: 24 }, -1)],
    ['[Fe(CN)6]^4-', record('[Fe(CN)6]', { Fe: 1, C: 6, N: 6 }, -4)],
    ['I3-', record('I', { I: 1 }, -3)],
    ['Hg22+', record('Hg2', { Hg: 2 }, 2)],
    ['NO2+', record('NO2', { N: 1, O: 2 }, 1)],
    ['Fe-+', record('Fe', { Fe: 1 }, -2)],
    ['SO4--', record('SO4', { S: 1, O: 4 }, -2)],
    ['SO4 2-', record('SO42', { S: 1, O: 42 }, -1)],
    ['H2O (l)', record('H2O', { H: 2, O: 1 }, 0, 'l')],
    ['Na+(aq)', record('Na', { Na: 1 }, 1, 'aq')],
    ['Na(S)', record('Na', { Na: 1 }, 0, 's')],
    ['SO4^2-(AQ)  ', record('SO4', { S: 1, O: 4 }, -2, 'aq')],
    ['Cl2 (g)', record('Cl2', { Cl: 2 }, 0, 'g')],
    ['H0', record('H0', { H: 0 })],
    ['Fe^0+', record('Fe', { Fe: 1 }, 0)],
    ['Ca(OH)0', record('Ca(OH)0', { Ca: 1, O: 0, H: 0 })],
    ['CuSO4.0H2O', record('CuSO4.0H2O', { Cu: 1, S: 1, O: 4, H: 0 })],
    ['H2O..5', record('H2O..5', { H: 2, O: 1 })],
    ['D2O', record('D2O', { D: 2, O: 1 })],
    ['Co', record('Co', { Co: 1 })],
    ['CO', record('CO', { C: 1, O: 1 })],
    ['C12345678901234567890', record('C12345678901234567890', { C: 12345678901234567890 })],
  ]) assert.deepEqual(parseSpecies(typed), expected, typed);
});

test('every way of writing Fe3+ reads the same', () => {
  for (const typed of ['Fe3+', 'Fe^3+', 'Fe³⁺', 'Fe^{3+}', 'Fe{3+}', 'Fe[3+]', 'Fe+++']) {
    assert.deepEqual(parseSpecies(typed), record('Fe', { Fe: 1 }, 3), typed);
  }
});

test('electron notations give the electron record and drop a state', () => {
  for (const typed of ['e-', 'e', 'E(-)', 'e⁻', 'e^-', 'e^', 'e-(aq)', ' e ^ - ']) {
    assert.deepEqual(parseSpecies(typed), { f: 'e', counts: {}, charge: -1, state: '', e: true }, typed);
  }
  assert.equal(parseSpecies('Fe').e, undefined);
});

test('unreadable formulas fail with the message the user sees', () => {
  for (const [typed, message] of [
    ['SO4^2−', 'Unexpected "^" in SO4^2−'],
    ['SO4^-2', 'Unexpected "^" in SO4^-2'],
    ['co2', 'Unexpected "c" in co2'],
    ['(2H)', 'Unexpected "2" in (2H)'],
    ['CuSO4.5H2O$', 'Unexpected "$" in H2O$'],
    ['H2O( l )', 'Unexpected "l" in H2O(l)'],
    ['H😀', 'Unexpected "😀" in H😀'],
    ['Xx', 'Unknown element "Xx"'],
    ['Fr', 'Unknown element "Fr"'],
    ['Uuo', 'Unknown element "Uu"'],
    ['Hb', 'Unknown element "Hb"'],
    ['H2O)', 'Unbalanced brackets'],
    ['(H2O', 'Unbalanced brackets'],
    ['H2O.(H', 'Unbalanced brackets'],
    ['^2-', 'Empty formula'],
    ['+', 'Empty formula'],
    ['(s)', 'Empty formula'],
    ['   ', 'Empty formula'],
  ]) assert.equal(errorOf(() => parseSpecies(typed)), message, typed);
});

test('the group reader merges bracket groups in order of first appearance', () => {
  assert.deepEqual(parseGroup('K4[Fe(CN)6]'), { K: 4, Fe: 1, C: 6, N: 6 });
  assert.deepEqual(parseGroup('(OH)2Ca(H]3'), { O: 2, H: 5, Ca: 1 });
  assert.deepEqual(parseGroup('((H)2)3'), { H: 6 });
  assert.equal(errorOf(() => parseGroup(')(')), 'Unbalanced brackets');
});
