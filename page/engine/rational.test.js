import test from 'node:test';
import assert from 'node:assert/strict';
import { gcd, lcm, fr, fsub, fmul, fdiv, exact, toSafeNumber, TOO_LARGE } from './rational.js';

test('gcd works on magnitudes and lcm on positive whole numbers', () => {
  for (const [a, b, g] of [[12, 18, 6], [-12, 18, 6], [12, -18, 6], [0, 5, 5], [5, 0, 5], [0, 0, 0], [17, 5, 1]]) {
    assert.equal(gcd(a, b), g, `gcd(${a}, ${b})`);
  }
  for (const [a, b, m] of [[4, 6, 12], [5, 1, 5], [1, 1, 1], [84, 6, 84]]) assert.equal(lcm(a, b), m, `lcm(${a}, ${b})`);
});

test('rational pairs are kept normalised', () => {
  for (const [n, d, pair] of [
    [6n, 4n, [3n, 2n]], [3n, -6n, [-1n, 2n]], [-3n, -6n, [1n, 2n]], [0n, -7n, [0n, 1n]], [5n, undefined, [5n, 1n]],
  ]) assert.deepEqual(fr(n, d), pair, `${n}/${d}`);
  const half = fr(1n, 2n);
  const third = fr(1n, 3n);
  assert.deepEqual(fsub(half, third), [1n, 6n]);
  assert.deepEqual(fsub(third, half), [-1n, 6n]);
  assert.deepEqual(fmul(fr(-2n, 3n), fr(3n, 4n)), [-1n, 2n]);
  assert.deepEqual(fdiv(half, fr(-1n, 4n)), [-2n, 1n]);
});

test('rational arithmetic stays exact far beyond 2^53', () => {
  const big = fr(2n ** 80n + 1n, 3n);
  assert.deepEqual(fmul(big, fr(3n)), [2n ** 80n + 1n, 1n]);
  assert.deepEqual(fsub(big, big), [0n, 1n]);
});

test('numbers leave exact arithmetic only while they are safe integers', () => {
  assert.equal(toSafeNumber(2n ** 53n - 1n), Number.MAX_SAFE_INTEGER);
  assert.equal(toSafeNumber(-(2n ** 53n - 1n)), -Number.MAX_SAFE_INTEGER);
  assert.throws(() => toSafeNumber(2n ** 53n), { message: TOO_LARGE });
  assert.equal(exact(2 ** 53 - 1), 2 ** 53 - 1);
  for (const x of [2 ** 53, -(2 ** 53), Infinity, NaN]) assert.throws(() => exact(x), { message: TOO_LARGE }, String(x));
});
