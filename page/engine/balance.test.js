import test from 'node:test';
import assert from 'node:assert/strict';
import { balance, atomTable } from './balance.js';
import { parseEquation } from './equation.js';
import { TOO_LARGE } from './rational.js';

const balanced = (eq) => {
  const { L, R } = parseEquation(eq);
  return balance(L, R);
};

// Recounting atoms and charge with the coefficients found: both sides must agree everywhere.
function assertConserved(eq, coef) {
  const { L, R } = parseEquation(eq);
  for (const [name, left, right] of atomTable(L, R, coef.slice(0, L.length), coef.slice(L.length))) {
    assert.equal(left, right, `${eq}: ${name}`);
  }
}

test('balances equations with the smallest whole coefficients', () => {
  for (const [eq, coef, els] of [
    ['H2 + O2 -> H2O', [2, 1, 2], ['H', 'O']],
    ['Fe + O2 -> Fe2O3', [4, 3, 2], ['Fe', 'O']],
    ['C3H8 + O2 -> CO2 + H2O', [1, 5, 3, 4], ['C', 'H', 'O']],
    ['Cu + HNO3 -> Cu(NO3)2 + NO + H2O', [3, 8, 3, 2, 4], ['Cu', 'H', 'N', 'O']],
    ['KMnO4 + HCl -> KCl + MnCl2 + Cl2 + H2O', [2, 16, 2, 2, 5, 8], ['K', 'Mn', 'O', 'H', 'Cl']],
    ['MnO4- + Fe^2+ + H+ -> Mn^2+ + Fe^3+ + H2O', [1, 5, 8, 1, 5, 4], ['Mn', 'O', 'Fe', 'H']],
    ['Cr2O7^2- + H+ + e- -> Cr^3+ + H2O', [1, 14, 6, 2, 7], ['Cr', 'O', 'H']],
    ['Cu^2+ + e- -> Cu', [1, 2, 1], ['Cu']],
    ['CuSO4.5H2O -> CuSO4 + H2O', [1, 1, 5], ['Cu', 'S', 'O', 'H']],
    ['K4[Fe(CN)6] + KMnO4 + H2SO4 -> KHSO4 + Fe2(SO4)3 + MnSO4 + HNO3 + CO2 + H2O',
      [10, 122, 299, 162, 5, 122, 60, 60, 188], ['K', 'Fe', 'C', 'N', 'Mn', 'O', 'H', 'S']],
  ]) {
    assert.deepEqual(balanced(eq), { coef, els }, eq);
    assertConserved(eq, coef);
  }
});

test('reports a solution space of more than one dimension', () => {
  const shape = ({ multi, dim, els, reactions }) => ({ multi, dim, els, reactions: reactions.length });
  assert.deepEqual(shape(balanced('H2 + O2 -> H2O + H2O2')), { multi: true, dim: 2, els: ['H', 'O'], reactions: 2 });
  assert.deepEqual(shape(balanced('Fe + Cl2 -> FeCl3 + Fe')), { multi: true, dim: 2, els: ['Fe', 'Cl'], reactions: 2 });
});

test('explains why an equation cannot be balanced', () => {
  const noForm = 'No balanced form exists — check the formulas (and charges).';
  const wrongSide =
    'This cannot be balanced with all substances on the sides given (a substance may be on the wrong side, or not take part).';
  for (const [eq, message] of [
    ['H2 -> O2', 'H appears only on the left side, so the equation cannot be balanced. Check the formulas.'],
    ['H2 + O2 -> H2O + He', 'He appears only on the right side, so the equation cannot be balanced. Check the formulas.'],
    ['Na+ -> Na', noForm],
    ['H2O + H2 -> H2O2', wrongSide],
    ['Zn + Cu^2+ -> Zn + Cu', wrongSide],
    // A count written as 0 does not make the element present on that side.
    ['O2 + H0 -> H2O', 'H appears only on the right side, so the equation cannot be balanced. Check the formulas.'],
  ]) assert.throws(() => balanced(eq), { message }, eq);
});

test('coefficients up to 2^53 − 1 are exact and larger ones are refused', () => {
  // 9007199254740991 = 441650591 × 20394401: the lcm of the two counts is exactly the limit.
  assert.deepEqual(balanced('H441650591 + O20394401 -> HO').coef, [20394401, 441650591, 9007199254740991]);
  // Elimination passes 2^53 on the way (2^30 × 2^31), yet the answer is small and exact.
  assert.deepEqual(balanced('H1073741827O + HO2147483647 -> H1073741828O2147483648').coef, [1, 1, 1]);
  // 2^27 × (2^27 + 1) is past the limit, so no rounded answer may come back.
  assert.throws(() => balanced('H134217728 + O134217729 -> HO'), { message: TOO_LARGE });
  assert.throws(() => balanced('H9007199254740993 -> H2'), { message: TOO_LARGE }, 'count already rounded');
  assert.throws(() => balanced(`H${'9'.repeat(400)} -> H2`), { message: TOO_LARGE }, 'count read as Infinity');
});

test('atom table totals each element, and the charge, per side', () => {
  const { L, R } = parseEquation('MnO4- + Fe^2+ + H+ -> Mn^2+ + Fe^3+ + H2O');
  assert.deepEqual(atomTable(L, R), [
    ['Mn', 1, 1], ['O', 4, 1], ['Fe', 1, 1], ['H', 1, 2], ['charge', 2, 5],
  ]);
  assert.deepEqual(atomTable(L, R, [1, 5, 8], [1, 5, 4]), [
    ['Mn', 1, 1], ['O', 4, 4], ['Fe', 5, 5], ['H', 8, 8], ['charge', 17, 17],
  ]);
  const water = parseEquation('H2 + O2 -> H2O');
  assert.deepEqual(atomTable(water.L, water.R, [2, 1]), [['H', 4, 2], ['O', 2, 1]], 'no charge row, one side weighted');
  assert.throws(() => atomTable(water.L, water.R, [2 ** 52, 1], [1]), { message: TOO_LARGE });
});
