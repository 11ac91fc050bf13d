import '../engine/index.js';
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { drawWorksheet } from './worksheet-questions.js';
import { candidates, sourcesOf, TOPICS } from './practice-questions.js';
import { formulasAt } from './practice-list.js';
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

const sourcesOfSheets = (sheets) => sheets.flatMap((sheet) => sheet.items.map((item) => item.source));

test('versions A and B ask the same kind of question on different sources, none twice', () => {
  for (const [topic] of TOPICS) {
    for (const level of [0, 1, 2, 3]) {
      for (const seed of [1, 2]) {
        const sheets = withRandom(seed, () => drawWorksheet({ topic, level, size: 10, versions: 2 }));
        assert.deepEqual(sheets.map((sheet) => sheet.version), ['A', 'B']);
        const sources = sourcesOfSheets(sheets);
        assert.equal(new Set(sources).size, sources.length, `repeats on ${topic} at level ${level}: ${sources}`);
        for (const { items } of sheets) {
          assert.ok(items.length > 0, `${topic} at level ${level}`);
          assert.equal(items.length, sheets[0].items.length, 'the versions differ in length');
          for (const item of items) assert.equal(item.topic, topic);
        }
      }
    }
  }
});

test('a single sheet holds the chosen number of questions where the level has enough, each answered by the solver', () => {
  for (const size of [10, 20, 30]) {
    const [sheet] = withRandom(size, () => drawWorksheet({ topic: 'value', level: 0, size }));
    assert.equal(sheet.version, null);
    assert.equal(sheet.items.length, size);
    assert.equal(new Set(sheet.items.map((item) => item.source)).size, size);
    for (const { source, prompt, answer, working } of sheet.items) {
      const symbol = /<b>(\w+)<\/b>/.exec(prompt)[1];
      const result = B.oxNums(B.parseSpecies(source));
      assert.ok(candidates(source, result).includes(symbol), `${symbol} is not asked in ${source}`);
      assert.equal(answer, `${symbol} is ${B.fmtON(result.on[symbol])}.`);
      assert.equal(working, result.how.join(' '));
    }
  }
});

test('a level with too few sources gives each version an equal share of them', () => {
  const sheets = withRandom(3, () => drawWorksheet({ topic: 'value', level: 1, size: 30, versions: 2 }));
  const sources = sourcesOfSheets(sheets);
  assert.deepEqual([...sources].sort(), [...formulasAt(1)].sort());
  assert.equal(sheets[0].items.length, sheets[1].items.length);
  const [single] = withRandom(3, () => drawWorksheet({ topic: 'roles', level: 2, size: 30 }));
  assert.equal(single.items.length, sourcesOf('roles', 2).length);
});

test('formulas and asked elements are drawn at random', () => {
  const drawn = new Set();
  const askedInCyanide = new Set();
  withRandom(7, () => {
    for (let sheet = 0; sheet < 100; sheet++) {
      for (const { items } of drawWorksheet({ topic: 'value', level: 3, size: 10, versions: 2 })) {
        for (const { source, prompt } of items) {
          drawn.add(source);
          if (source === 'K4[Fe(CN)6]') askedInCyanide.add(/<b>(\w+)<\/b>/.exec(prompt)[1]);
        }
      }
    }
  });
  assert.deepEqual([...drawn].sort(), [...formulasAt(3)].sort());
  assert.deepEqual([...askedInCyanide].sort(), ['C', 'Fe', 'N']);
});
