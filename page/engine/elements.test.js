import test from 'node:test';
import assert from 'node:assert/strict';
import { ELS, ELX, isMetal, electronegativity } from './elements.js';

test('ELS holds elements 1 to 86 in order with the published class totals', () => {
  assert.deepEqual(ELS.map((e) => e.Z), Array.from({ length: 86 }, (_, i) => i + 1));
  const byClass = (m) => ELS.filter((e) => e.m === m).map((e) => e.s);
  assert.equal(byClass('Metal').length, 62);
  assert.equal(byClass('Nonmetal').length, 18);
  assert.deepEqual(byClass('Metalloid'), ['B', 'Si', 'Ge', 'As', 'Sb', 'Te']);
  assert.deepEqual(ELS.filter((e) => e.en === null).map((e) => e.s), ['He', 'Ne', 'Ar']);
  assert.deepEqual(Object.keys(ELS[0]), ['s', 'n', 'm', 'Z', 'en']);
  for (const [s, n] of [['Al', 'Aluminum'], ['Cs', 'Cesium'], ['S', 'Sulfur'], ['Rn', 'Radon']]) {
    assert.equal(ELX.get(s).n, n, s);
  }
});

test('ELX adds heavy metals and hydrogen isotopes to the very same ELS records', () => {
  assert.equal(ELX.size, 96);
  for (const element of ELS) assert.equal(ELX.get(element.s), element, element.s);
  for (const [s, Z, en] of [['Ra', 88, 0.9], ['U', 92, 1.38], ['Np', 93, 1.36], ['Pu', 94, 1.28], ['Am', 95, 1.3]]) {
    assert.deepEqual({ ...ELX.get(s) }, { s, n: s, m: 'Metal', Z, en }, s);
  }
  assert.deepEqual({ ...ELX.get('D') }, { s: 'D', n: 'Deuterium', m: 'Nonmetal', Z: 1, en: 2.2 });
  assert.deepEqual({ ...ELX.get('T') }, { s: 'T', n: 'Tritium', m: 'Nonmetal', Z: 1, en: 2.2 });
  for (const absent of ['Fr', 'co', 'CO', 'h']) assert.equal(ELX.has(absent), false, absent);
});

test('the solver reads metal class and electronegativity, a missing value ranking as 0', () => {
  for (const [s, metal, en] of [['Fe', true, 1.83], ['B', false, 2.04], ['Si', false, 1.9], ['Ar', false, 0], ['U', true, 1.38], ['Xx', false, 0]]) {
    assert.deepEqual([isMetal(s), electronegativity(s)], [metal, en], s);
  }
});
