import '../engine/index.js';
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { q1, q2, q3, shuf, makeQuiz, QG, RX, CONCEPTS } from './quiz.js';
import { PR } from './practice-list.js';

const MINUS = '\u2212';
const ROUNDS = 400;

// Plays back fixed random numbers, so a random choice can be pointed at one row.
function playRandom(t, values) {
  let next = 0;
  t.mock.method(Math, 'random', () => values[next++ % values.length]);
}

function assertWellFormed(question) {
  assert.deepEqual(Object.keys(question), ['q', 'o', 'a', 'why']);
  assert.equal(new Set(question.o).size, question.o.length, `repeated option in ${question.o}`);
  assert.ok(question.o.includes(question.a), `${question.a} missing from ${question.o}`);
  assert.ok(question.why.length > 0);
}

test('shuf returns a shuffled copy and leaves its input alone', () => {
  const input = ['a', 'b', 'c'];
  const seen = new Set();
  for (let round = 0; round < ROUNDS; round++) {
    const out = shuf(input);
    assert.deepEqual(input, ['a', 'b', 'c']);
    assert.notEqual(out, input);
    assert.deepEqual([...out].sort(), input);
    seen.add(out.join(''));
  }
  // All six orders, the unchanged one included, must be reachable.
  assert.equal(seen.size, 6);
});

test('q1 asks for a worked-out value among four distinct options', () => {
  const asked = new Set();
  for (let round = 0; round < ROUNDS; round++) {
    const question = q1();
    assertWellFormed(question);
    assert.equal(question.o.length, 4);
    const symbol = /^Oxidation number of <b>(\w+)<\/b> in .+\?$/.exec(question.q)?.[1];
    assert.ok(symbol, question.q);
    asked.add(symbol);
    for (const option of question.o) assert.match(option, new RegExp(`^(0|[+${MINUS}]\\d+(/\\d+)?)$`));
  }
  for (const never of ['H', 'O', 'K', 'Na', 'F']) assert.ok(!asked.has(never), `q1 asked about ${never}`);
});

test('q1 asks about Li in LiAlH4 with its explanation', (t) => {
  const at = (list, item) => (list.indexOf(item) + 0.5) / list.length;
  const species = BAL.parseSpecies('LiAlH4');
  const result = BAL.oxNums(species);
  const candidates = Object.keys(result.on).filter((s) => !['H', 'O', 'K', 'Na', 'F'].includes(s));
  playRandom(t, [at(PR, 'LiAlH4'), at(candidates, 'Li'), 0.5]);
  const question = q1();
  assert.equal(question.q, `Oxidation number of <b>Li</b> in ${BAL.fHTML(species)}?`);
  assert.equal(question.a, '+1');
  assert.equal(question.why, result.how.join(' '));
});

test('q2 shows the equation without coefficients and offers the reducing agent first', (t) => {
  for (const [coin, asked, answer] of [[0.2, 'oxidising agent', 'Fe³⁺'], [0.7, 'reducing agent', 'I⁻']]) {
    playRandom(t, [0.15, coin]);
    const question = q2();
    assertWellFormed(question);
    const { L, R } = BAL.parseEquation('Fe^3+ + I^- -> Fe^2+ + I2');
    assert.equal(question.q, `In ${BAL.eqHTML(L, R)}, which is the <b>${asked}</b>?`);
    assert.doesNotMatch(question.q, /class="cf"/);
    assert.deepEqual(question.o, ['I⁻', 'Fe³⁺']);
    assert.equal(question.a, answer);
    assert.equal(question.why, 'I⁻ is oxidised (its oxidation number rises), so it is the reducing agent; '
      + 'Fe³⁺ is reduced (its oxidation number falls), so it is the oxidising agent.');
  }
});

test('every redox equation parses and names two different agents', () => {
  assert.equal(RX.length, 10);
  for (const [equation, reducer, oxidiser] of RX) {
    assert.doesNotThrow(() => BAL.parseEquation(equation), equation);
    assert.notEqual(reducer, oxidiser);
  }
});

test('q3 explains with its correct answer as a sentence', (t) => {
  for (const [row, why] of [
    [0, 'Loss of electrons (oxidation number increases).'], [2, '0.'], [3, 'The charge of the ion.'],
    [4, `${MINUS}1.`], [7, '+2.'],
  ]) {
    playRandom(t, [(row + 0.5) / CONCEPTS.length, 0.3]);
    const question = q3();
    assertWellFormed(question);
    assert.equal(question.q, CONCEPTS[row].q);
    assert.equal(question.o.length, 4);
    assert.equal(question.why, why);
  }
});

test('a quiz holds six value, two agent and two concept questions', () => {
  assert.deepEqual(QG, [q1, q1, q2, q3]);
  const concepts = new Set(CONCEPTS.map((row) => row.q));
  for (let round = 0; round < 50; round++) {
    const quiz = makeQuiz();
    assert.equal(quiz.length, 10);
    const kinds = { value: 0, agent: 0, concept: 0 };
    for (const question of quiz) {
      assertWellFormed(question);
      if (concepts.has(question.q)) kinds.concept += 1;
      else if (question.o.length === 2) kinds.agent += 1;
      else kinds.value += 1;
    }
    assert.deepEqual(kinds, { value: 6, agent: 2, concept: 2 });
  }
});
