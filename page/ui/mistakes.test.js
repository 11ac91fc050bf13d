import '../engine/index.js';
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { valueMistake, valueDistractors } from './mistakes.js';
import { candidates, valueFacts } from './practice-questions.js';
import { formulasAt } from './practice-list.js';
import { shuf } from './random.js';

const B = globalThis.BAL;

function factsOf(f, symbol) {
  const s = B.parseSpecies(f);
  return valueFacts(s, B.oxNums(s), symbol);
}

test('the common wrong answers are recognised by their slip', () => {
  for (const [f, symbol, typed, id] of [
    ['SO4^2-', 'S', -6, 'sign'], ['Fe3O4', 'Fe', -8 / 3, 'sign'], ['NH3', 'N', 3, 'sign'],
    ['SO4^2-', 'S', -2, 'other-element'], ['KMnO4', 'Mn', 1, 'other-element'], ['SnCl4', 'Sn', -1, 'other-element'],
    ['SnCl4', 'Cl', 4, 'other-element'],
    ['PO4^3-', 'P', -3, 'ion-charge'], ['VO2^+', 'V', 1, 'ion-charge'], ['MnO4^-', 'Mn', -1, 'ion-charge'],
    ['Fe3O4', 'Fe', 3, 'per-atom'], ['Fe3O4', 'Fe', 2, 'per-atom'], ['S4O6^2-', 'S', 0, 'per-atom'],
    ['Pb3O4', 'Pb', 4, 'per-atom'],
    ['KMnO4', 'Mn', 3, null], ['SO4^2-', 'S', 4, null], ['CO', 'C', 0, null],
  ]) assert.equal(valueMistake(typed, factsOf(f, symbol))?.id ?? null, id, `${typed} for ${symbol} in ${f}`);
});

test('a value of single atoms typed where the average is asked', () => {
  // The values of single atoms as the engine would give them for a structure it knows.
  const fe3o4 = { symbol: 'Fe', value: 8 / 3, others: [['O', -2]], atomValues: [2, 3, 3], count: 3, charge: 0 };
  const s4o6 = { symbol: 'S', value: 2.5, others: [['O', -2]], atomValues: [5, 0, 0, 5], count: 4, charge: -2 };
  for (const [facts, typed, id] of [
    [fe3o4, 3, 'per-atom'], [fe3o4, 2, 'per-atom'], [s4o6, 0, 'per-atom'], [s4o6, 5, 'per-atom'],
    [s4o6, -2, 'other-element'], [fe3o4, 4, null],
  ]) assert.equal(valueMistake(typed, facts)?.id ?? null, id, `${typed} for ${facts.symbol}`);
  assert.equal(valueMistake(3, fe3o4).text,
    'That is the value of some of the Fe atoms; the question asks for the average over all 3 of them.');
  assert.deepEqual(valueDistractors(s4o6, (list) => list).filter((v) => [0, 5, 2, 3].includes(v)), []);
});

test('wrong options are students\' slips first, never right, never a single atom\'s value', () => {
  for (const f of formulasAt(0)) {
    const result = B.oxNums(B.parseSpecies(f));
    for (const symbol of candidates(f, result)) {
      const facts = factsOf(f, symbol);
      const wrong = valueDistractors(facts, shuf);
      const where = `${symbol} in ${f}: ${wrong}`;
      assert.equal(wrong.length, 3, where);
      assert.equal(new Set(wrong.map(B.fmtON)).size, 3, where);
      assert.ok(!wrong.map(B.fmtON).includes(B.fmtON(facts.value)), where);
      if (!Number.isInteger(facts.value)) {
        for (const whole of [Math.floor(facts.value), Math.ceil(facts.value)]) assert.ok(!wrong.includes(whole), where);
      }
      // The wrong sign is the most common slip of all, and is always offered.
      if (facts.value !== 0) assert.ok(wrong.includes(-facts.value), where);
    }
  }
});
