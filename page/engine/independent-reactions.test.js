import './index.js';
import { test } from 'node:test';
import assert from 'node:assert/strict';

const charge = (q) => (q ? `^${Math.abs(q) > 1 ? Math.abs(q) : ''}${q > 0 ? '+' : '-'}` : '');
const side = (terms) => terms.map(([sp, n]) => `${n === 1 ? '' : n}${sp.e ? 'e-' : sp.f + charge(sp.charge)}`).join(' + ');

test('an equation balanced in several ways splits into whole-number reactions, each balanced', () => {
  for (const [equation, reactions] of [
    ['H2 + O2 -> H2O + H2O2', ['2H2 + O2 -> 2H2O', 'H2 + O2 -> H2O2']],
    ['Fe + Cl2 -> FeCl3 + Fe', ['2Fe + 3Cl2 -> 2FeCl3', 'Fe -> Fe']],
    // A negative entry moves a species across: H2 was typed as a product.
    ['H2O2 -> H2O + O2 + H2', ['2H2O2 -> 2H2O + O2', 'H2O2 + H2 -> 2H2O']],
    ['C + O2 -> CO + CO2', ['2C + O2 -> 2CO', 'C + O2 -> CO2']],
    ['Fe^2+ + Fe^3+ + e- -> Fe', ['Fe^2+ -> Fe^3+ + e-', '3Fe^2+ -> 2Fe^3+ + Fe']],
  ]) {
    const { L, R } = BAL.parseEquation(equation);
    const { dim, reactions: found } = BAL.balance(L, R);
    assert.equal(dim, reactions.length, equation);
    assert.deepEqual(found.map(([left, right]) => `${side(left)} -> ${side(right)}`), reactions, equation);
    for (const [left, right] of found) {
      const table = BAL.atomTable(left.map(([sp]) => sp), right.map(([sp]) => sp), left.map(([, n]) => n), right.map(([, n]) => n));
      for (const [name, before, after] of table) assert.equal(before, after, `${equation}: ${name}`);
    }
  }
});
