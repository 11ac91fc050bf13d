import test from 'node:test';
import assert from 'node:assert/strict';
import { ACIDIC, BASIC } from './potentials.js';
import { readHalfEquation } from './couples.js';
import { atomTable } from './balance.js';
import { parseEquation } from './equation.js';
import { key } from './species.js';

const TABLES = [['acidic', ACIDIC], ['basic', BASIC]];
const has = (side, f, charge) => side.some((sp) => sp.f === f && sp.charge === charge);

test('every half-equation of the table balances in atoms and charge, read as the equation parser reads it', () => {
  for (const [, rows] of TABLES) {
    for (const [text] of rows) {
      const { L, R, cl, cr } = readHalfEquation(text);
      for (const [name, left, right] of atomTable(L, R, cl, cr)) assert.equal(left, right, `${text}: ${name}`);
      const parsed = parseEquation(text);
      assert.deepEqual([parsed.L.map(key), parsed.R.map(key)], [L.map(key), R.map(key)], text);
    }
  }
});

test('each row is a reduction with its electrons on the left, and the media are kept apart', () => {
  for (const [medium, rows] of TABLES) {
    for (const [text, E] of rows) {
      const { L, R } = readHalfEquation(text);
      assert.ok(L.some((sp) => sp.e) && !R.some((sp) => sp.e), text);
      assert.ok(Number.isFinite(E) && Math.abs(E) < 3.5, text);
      const foreign = medium === 'acidic' ? has(L, 'OH', -1) || has(R, 'OH', -1) : has(L, 'H', 1) || has(R, 'H', 1);
      assert.ok(!foreign, `${text} in the ${medium} table`);
    }
  }
  assert.ok(ACIDIC.length + BASIC.length >= 80);
});

test('each table runs from the strongest oxidising agent down and holds each half-equation once', () => {
  for (const [medium, rows] of TABLES) {
    rows.forEach(([text, E], i) => assert.ok(i === 0 || rows[i - 1][1] >= E, `${medium}: ${text}`));
  }
  const texts = [...ACIDIC, ...BASIC].map(([text]) => text);
  assert.equal(new Set(texts).size, texts.length);
});
