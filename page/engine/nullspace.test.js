import test from 'node:test';
import assert from 'node:assert/strict';
import { nullspace, toInts } from './nullspace.js';
import { TOO_LARGE } from './rational.js';

const pairs = (...xs) => xs.map(([n, d = 1n]) => [n, d]);

test('the basis has one vector per free column, with the free entry 1', () => {
  // H2 + O2 -> H2O: rows H and O, free column 2.
  assert.deepEqual(nullspace([[2, 0, -2], [0, 2, -1]], 3), [pairs([1n], [1n, 2n], [1n])]);
  assert.deepEqual(nullspace([[1, 1, -1, -1]], 4), [
    pairs([-1n], [1n], [0n], [0n]),
    pairs([1n], [0n], [1n], [0n]),
    pairs([1n], [0n], [0n], [1n]),
  ]);
  assert.deepEqual(nullspace([[1, 0], [0, 1]], 2), [], 'every column a pivot');
  assert.deepEqual(nullspace([], 2), [pairs([1n], [0n]), pairs([0n], [1n])], 'no rows');
  assert.deepEqual(nullspace([[0, 0, 0], [0, 3, -6]], 3), [pairs([1n], [0n], [0n]), pairs([0n], [2n], [1n])], 'zero column');
});

test('large entries give the same basis as the small matrix they scale', () => {
  // Scaling a row does not change the reduced form, but these products pass 2^53 on the way.
  const small = [[4, 1, 0, -1, 0], [1, 0, 0, 0, -2], [0, 4, 4, -4, -12], [0, 0, 2, -1, 0]];
  const scales = [2 ** 40 + 15, 2 ** 41 - 1, 999999937, 2 ** 45 + 3];
  const large = small.map((row, i) => row.map((x) => x * scales[i]));
  assert.ok(large.flat().every(Number.isSafeInteger));
  assert.deepEqual(nullspace(large, 5), nullspace(small, 5));
  assert.deepEqual(nullspace([[2 ** 52, -(2 ** 52 - 1)]], 2), [pairs([2n ** 52n - 1n, 2n ** 52n], [1n])]);
});

test('entries that are not safe integers are refused', () => {
  for (const bad of [2 ** 53, 1e300, Infinity, NaN]) {
    assert.throws(() => nullspace([[1, bad]], 2), { message: TOO_LARGE }, String(bad));
  }
});

test('toInts scales to the smallest whole numbers with the first nonzero entry positive', () => {
  for (const [v, ints] of [
    [pairs([1n], [1n, 2n], [1n]), [2, 1, 2]],
    [pairs([0n], [-2n, 3n], [-4n, 9n]), [0, 3, 2]],
    [pairs([-6n], [4n], [2n]), [3, -2, -1]],
    [pairs([0n], [0n]), [0, 0]],
    [pairs([2n ** 53n - 1n, 3n], [1n, 3n]), [2 ** 53 - 1, 1]],
  ]) assert.deepEqual(toInts(v), ints);
  assert.throws(() => toInts(pairs([2n ** 53n], [1n])), { message: TOO_LARGE });
});
