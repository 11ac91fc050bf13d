import { test } from 'node:test';
import assert from 'node:assert/strict';
import { OST } from './oxidation-states.js';
import { ELS } from './elements.js';

test('one record per element 1 to 86, in order, with its fields in order', () => {
  assert.equal(OST.length, 86);
  OST.forEach((record, i) => {
    assert.equal(record.Z, i + 1);
    assert.deepEqual(Object.keys(record), ['s', 'n', 'Z', 'c', 'o', 'en'], record.s);
  });
});

test('symbols, names, atomic numbers and electronegativities agree with the element table', () => {
  const pick = ({ s, n, Z, en }) => ({ s, n, Z, en });
  assert.deepEqual(OST.map(pick), ELS.slice(0, 86).map(pick));
});

test('states are whole numbers, save the peroxide-family fractions of oxygen, and never repeat', () => {
  for (const { s, c, o } of OST) {
    const all = [...c, ...o];
    assert.equal(new Set(all).size, all.length, s);
    const fractions = all.filter((value) => !Number.isInteger(value));
    assert.deepEqual(fractions, s === 'O' ? [-0.5, -1 / 3] : [], s);
    for (const value of all) assert.ok(value >= -4 && value <= 8, `${s} ${value}`);
  }
});
