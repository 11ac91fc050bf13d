import '../engine/index.js';
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { drawWorksheet } from './worksheet-questions.js';
import { candidates } from './practice.js';
import { PR } from './practice-list.js';
import { seededRandom } from '../../tests/support/seeded-random.js';

const B = globalThis.BAL;

function withRandom(seed, run) {
  const original = Math.random;
  Math.random = seededRandom(seed);
  try {
    return run();
  } finally {
    Math.random = original;
  }
}

test('a sheet holds the chosen number of questions, no formula twice, each answered by the solver', () => {
  for (const size of [10, 20, 30]) {
    for (const seed of [1, 2, 3]) {
      const items = withRandom(seed, () => drawWorksheet(size));
      assert.equal(items.length, size);
      assert.equal(new Set(items.map((item) => item.f)).size, size, `repeats in ${items.map((item) => item.f)}`);
      for (const { f, symbol, markup, value, how } of items) {
        const species = B.parseSpecies(f);
        const result = B.oxNums(species);
        assert.ok(candidates(f, result).includes(symbol), `${symbol} is not asked in ${f}`);
        assert.equal(markup, B.fHTML(species));
        assert.equal(value, B.fmtON(result.on[symbol]), `${symbol} in ${f}`);
        assert.deepEqual(how, result.how);
      }
    }
  }
});

test('formulas and asked elements are drawn at random, as practice draws them', () => {
  const drawn = new Set();
  const askedInCyanide = new Set();
  withRandom(7, () => {
    for (let sheet = 0; sheet < 100; sheet++) {
      for (const { f, symbol } of drawWorksheet(30)) {
        drawn.add(f);
        if (f === 'K4[Fe(CN)6]') askedInCyanide.add(symbol);
      }
    }
  });
  assert.equal(drawn.size, PR.length);
  assert.deepEqual([...askedInCyanide].sort(), ['C', 'Fe', 'N']);
});

test('a sheet longer than the practice list holds each formula once', () => {
  const items = withRandom(4, () => drawWorksheet(PR.length + 5));
  assert.deepEqual(items.map((item) => item.f).sort(), PR.slice().sort());
});
