import '../engine/index.js';
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { q1, q2, q3, shuf, makeQuiz, rxEquation, QG, RX, CONCEPTS } from './quiz.js';
import { PR } from './practice-list.js';
import { seededRandom } from '../../tests/support/seeded-random.js';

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

test('q2 shows the balanced equation and offers the two agents in shuffled order', (t) => {
  for (const [coin, order, asked, answer, offered] of [
    [0.2, 0.9, 'oxidising agent', 'Fe³⁺', ['I⁻', 'Fe³⁺']], [0.7, 0.1, 'reducing agent', 'I⁻', ['Fe³⁺', 'I⁻']],
  ]) {
    playRandom(t, [0.15, coin, order]);
    const question = q2();
    assertWellFormed(question);
    const { L, R } = BAL.parseEquation('Fe^3+ + I^- -> Fe^2+ + I2');
    assert.equal(question.q, `In ${BAL.eqHTML(L, R, [2, 2], [2, 1])}, which is the <b>${asked}</b>?`);
    assert.deepEqual(question.o, offered);
    assert.equal(question.a, answer);
    assert.equal(question.why, 'I⁻ is oxidised (its oxidation number rises), so it is the reducing agent; '
      + 'Fe³⁺ is reduced (its oxidation number falls), so it is the oxidising agent.');
  }
});

test('every redox equation is shown balanced: atoms and charge recount equal', () => {
  assert.equal(RX.length, 10);
  for (const [equation, reducer, oxidiser] of RX) {
    const { L, R, cl, cr } = rxEquation(equation);
    assert.equal(cl.length, L.length, equation);
    assert.equal(cr.length, R.length, equation);
    for (const [what, left, right] of BAL.atomTable(L, R, cl, cr)) assert.equal(left, right, `${what} in ${equation}`);
    assert.notEqual(reducer, oxidiser);
  }
  const { L, R } = BAL.parseEquation('MnO2 + 4HCl -> MnCl2 + Cl2 + 2H2O');
  assert.deepEqual(rxEquation('MnO2 + 4HCl -> MnCl2 + Cl2 + 2H2O'), { L, R, cl: [1, 4], cr: [1, 1, 2] });
});

test('q3 says in one sentence why its answer is right', (t) => {
  for (const [row, why] of [
    [0, 'An atom that gives electrons away is left more positive, so its oxidation number rises; gaining oxygen is only one way this happens.'],
    [7, 'Fluorine outranks oxygen, so each F is −1 and O must be +2 for OF₂ to add up to zero.'],
  ]) {
    playRandom(t, [(row + 0.5) / CONCEPTS.length, 0.3]);
    const question = q3();
    assertWellFormed(question);
    assert.equal(question.q, CONCEPTS[row].q);
    assert.equal(question.o.length, 4);
    assert.equal(question.why, why);
  }
  for (const { why } of CONCEPTS) assert.match(why, /^[A-Z][^.]*\.$/, why);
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

test('over many seeded quizzes: no repeats, agent options in both orders, no whole neighbours of an average', (t) => {
  const agentOrders = new Set();
  let averages = 0;
  for (let seed = 1; seed <= 200; seed++) {
    t.mock.method(Math, 'random', seededRandom(seed));
    const quiz = makeQuiz();
    assert.equal(new Set(quiz.map((question) => question.q)).size, quiz.length, `a question repeats (seed ${seed})`);
    for (const question of quiz) {
      if (question.o.length === 2) agentOrders.add(question.o.indexOf(question.a));
      const average = /^[+\u2212](\d+)\/(\d+)$/.exec(question.a);
      if (!average || CONCEPTS.some((row) => row.q === question.q)) continue;
      averages += 1;
      const value = Number(average[1]) / Number(average[2]);
      for (const whole of [Math.floor(value), Math.ceil(value)])
        assert.ok(!question.o.includes(`+${whole}`), `+${whole} offered beside ${question.a} (seed ${seed})`);
    }
    t.mock.restoreAll();
  }
  assert.deepEqual([...agentOrders].sort(), [0, 1]);
  assert.ok(averages > 0, 'no average value was asked');
});
