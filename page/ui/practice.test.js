import '../engine/index.js';
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { parseAns, judge } from './answer-reading.js';
import { candidates } from './practice-questions.js';
import { formulasAt, PR } from './practice-list.js';

const B = globalThis.BAL;
const solved = (f) => B.oxNums(B.parseSpecies(f));

test('parseAns reads signs, decimals and fractions', () => {
  for (const [typed, value] of [
    ['+6', 6], ['6', 6], ['6.0', 6], [' 6 ', 6],
    ['-2', -2], ['\u22122', -2], [' \u2212 2 ', -2], ['- 2', -2],
    ['8/3', 8 / 3], ['+8/3', 8 / 3], ['16/6', 8 / 3],
    ['\u22121/2', -0.5], ['-1/2', -0.5], ['-0.5', -0.5],
    ['2.5', 2.5], ['5/2', 2.5], ['0', 0],
    // A sign after the number, a mixed number, Stock notation.
    ['7+', 7], ['2-', -2], ['8/3-', -8 / 3], ['2.5+', 2.5], ['1 -', -1],
    ['2 2/3', 8 / 3], ['-2 2/3', -8 / 3], ['\u22122 1/2', -2.5], ['2 2/3+', 8 / 3],
    ['VI', 6], ['vi', 6], ['+VII', 7], ['-II', -2], ['II-', -2], ['(III)', 3], ['IV', 4], ['IX', 9], ['I', 1],
  ]) assert.equal(parseAns(typed), value, JSON.stringify(typed));
});

test('parseAns gives null for no answer and NaN for anything else', () => {
  for (const blank of ['', '   ', '\t\n']) assert.equal(parseAns(blank), null, JSON.stringify(blank));
  for (const typed of ['.5', '5.', '½', '1e3', '+-2', '2/', '/2', 'abc', '\u2212\u22122', '٣', '2 /', '0x10',
    '-2-', '+2+', '2+-', 'X', 'IIII', 'VX', '-VI+', '2 2/'])
    assert.ok(Number.isNaN(parseAns(typed)), JSON.stringify(typed));
});

test('judging allows rounding noise, and a decimal rounded to two places or more', () => {
  for (const [typed, correct, right] of [
    ['8/3', 8 / 3, true], ['16/6', 8 / 3, true], ['2.6666667', 8 / 3, true], ['2 2/3', 8 / 3, true],
    ['2.67', 8 / 3, true], ['2.667', 8 / 3, true], ['2.6667', 8 / 3, true], ['-0.33', -1 / 3, true],
    ['0.33-', -1 / 3, true], ['-1.17', -7 / 6, true], ['2.50', 2.5, true],
    ['2.7', 8 / 3, false], ['2.66', 8 / 3, false], ['2.666', 8 / 3, false], ['2.670', 8 / 3, false],
    ['-0.3', -1 / 3, false], ['0.33', -1 / 3, false], ['3', 8 / 3, false],
    ['-0.5', -0.5, true], ['VI', 6, true], ['7+', 7, true], ['5/0', 5, false], ['abc', 0, false], ['0', null, false],
  ]) assert.equal(judge(typed, correct), right, `${typed} against ${correct}`);
});

test('every practice formula offers a question, and fixed-rule elements only where they are the point', () => {
  const O_FORMULAS = ['H2O2', 'Na2O2', 'KO2', 'OF2', 'BaO2'];
  const H_FORMULAS = ['NaH', 'CaH2', 'LiAlH4', 'NaBH4', 'SiH4'];
  for (const f of formulasAt(0)) {
    const found = candidates(f, solved(f));
    assert.ok(found.length > 0, `${f} has no candidate`);
    assert.equal(found.includes('O'), O_FORMULAS.includes(f), `O in ${f}`);
    assert.equal(found.includes('H'), H_FORMULAS.includes(f), `H in ${f}`);
    for (const never of ['K', 'Na', 'Li', 'F']) assert.ok(!found.includes(never), `${never} asked in ${f}`);
  }
});

test('formulas with a choice of element ask about exactly these', () => {
  const several = Object.fromEntries(PR
    .map((f) => [f, candidates(f, solved(f)).sort()])
    .filter(([, found]) => found.length > 1));
  assert.deepEqual(several, {
    CaH2: ['Ca', 'H'], LiAlH4: ['Al', 'H'], NaBH4: ['B', 'H'], SiH4: ['H', 'Si'], SnCl4: ['Cl', 'Sn'],
    FeS2: ['Fe', 'S'], Hg2Cl2: ['Cl', 'Hg'], 'K4[Fe(CN)6]': ['C', 'Fe', 'N'], 'K3[Fe(CN)6]': ['C', 'Fe', 'N'],
  });
});

test('an element with two environments is never asked', () => {
  const result = { on: { N: 1, H: 1, O: -2 }, sets: { N: [-3, 5], H: [1], O: [-2] } };
  assert.deepEqual(candidates('NH4NO3', result), []);
  assert.deepEqual(candidates('X', { on: { C: null, S: 6 }, sets: { C: [null], S: [6] } }), ['S']);
});

test('the levels are graded lists: each formula in one level, the upper level the longest', () => {
  const all = formulasAt(0);
  assert.equal(new Set(all).size, all.length, 'a formula stands in two levels');
  assert.ok(formulasAt(3).length > Math.max(formulasAt(1).length, formulasAt(2).length));
  // Exceptions to the fixed rules belong to the upper level.
  for (const f of ['H2O2', 'KO2', 'OF2', 'NaH', 'Fe3O4', 'K4[Fe(CN)6]', 'Pb3O4']) assert.ok(formulasAt(3).includes(f), f);
});
