import '../engine/index.js';
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { q1, q2, q3, shuf, makeQuiz, QG } from './quiz.js';
import { CONCEPTS } from './quiz-concepts.js';
import { equationsAt, equationRecord } from './equation-list.js';
import { PR } from './practice-list.js';
import { seededRandom } from '../../tests/support/seeded-random.js';

const B = globalThis.BAL;
const MINUS = '\u2212';
const ROUNDS = 400;
const SEEDED_QUIZZES = 300;
const VALUE_QUESTION = /^Oxidation number of <b>(\w+)<\/b> in (.+)\?$/;
const AGENT_QUESTION = /^In (.+), which is the <b>(oxidising|reducing) agent<\/b>\?$/;
const NUMBER_OPTION = /^(0|[+\u2212]\d+(\/\d+)?|[+\u2212][½⅓])$/;

function assertWellFormed(question) {
  assert.deepEqual(Object.keys(question), ['q', 'o', 'a', 'why']);
  assert.equal(question.o.length, 4, `not four options: ${question.o}`);
  assert.equal(new Set(question.o).size, question.o.length, `repeated option in ${question.o}`);
  assert.ok(question.o.includes(question.a), `${question.a} missing from ${question.o}`);
  assert.ok(question.why.length > 0);
}

// Nothing in an option's form may single out the right one: all are numbers or all are words,
// a fraction or brackets in the answer appear in a wrong option too, and a worded answer is never
// the one longest wording (a species is as long as its formula is).
function assertFormGivesNothingAway(question, worded) {
  const wrong = question.o.filter((option) => option !== question.a);
  const numbers = question.o.map((option) => NUMBER_OPTION.test(option));
  assert.ok(numbers.every(Boolean) || !numbers.some(Boolean), `numbers among words: ${question.o}`);
  for (const mark of [/[/½⅓]/, /[()]/]) {
    if (mark.test(question.a)) assert.ok(wrong.some((option) => mark.test(option)), `${mark} only in ${question.a}`);
  }
  if (worded && !numbers[0]) {
    assert.ok(wrong.some((option) => option.length >= question.a.length), `${question.a} is the longest option`);
  }
}

// The right option of a generated question worked out again from the engine, from the question
// text alone.
function engineAnswer(question) {
  const value = VALUE_QUESTION.exec(question.q);
  if (value) {
    const formula = PR.find((f) => B.fHTML(B.parseSpecies(f)) === value[2]);
    return B.fmtON(B.oxNums(B.parseSpecies(formula)).on[value[1]]);
  }
  const agent = AGENT_QUESTION.exec(question.q);
  const eq = equationsAt(0).map(equationRecord).find((e) => B.eqHTML(e.L, e.R, e.cl, e.cr) === agent[1]);
  const redox = B.redox(eq.L, eq.R, eq.cl, eq.cr);
  return B.fHTML(eq.L[redox[agent[2] === 'oxidising' ? 'oxidisingAgents' : 'reducingAgents'][0]]);
}

function withSeed(t, seed, run) {
  t.mock.method(Math, 'random', seededRandom(seed));
  try {
    return run();
  } finally {
    t.mock.restoreAll();
  }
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
    const symbol = VALUE_QUESTION.exec(question.q)?.[1];
    assert.ok(symbol, question.q);
    asked.add(symbol);
    for (const option of question.o) assert.match(option, new RegExp(`^(0|[+${MINUS}]\\d+(/\\d+)?)$`));
  }
  for (const never of ['H', 'O', 'K', 'Na', 'F']) assert.ok(!asked.has(never), `q1 asked about ${never}`);
});

test('q1 asks about Li in LiAlH4 with its explanation', () => {
  const result = B.oxNums(B.parseSpecies('LiAlH4'));
  const wanted = `Oxidation number of <b>Li</b> in ${B.fHTML(B.parseSpecies('LiAlH4'))}?`;
  let question;
  for (let round = 0; round < 2000 && question?.q !== wanted; round++) question = q1();
  assert.equal(question.q, wanted);
  assert.equal(question.a, '+1');
  assert.equal(question.why, result.how.join(' '));
});

test('agent questions offer the other agent and the products as wrong options, with the engine\'s working', (t) => {
  const seen = new Set();
  withSeed(t, 5, () => {
    for (let round = 0; round < ROUNDS; round++) {
      const question = q2();
      assertWellFormed(question);
      const [, equation, agent] = AGENT_QUESTION.exec(question.q);
      if (!equation.startsWith('Zn + Cu<sup>2+</sup>')) continue;
      seen.add(agent);
      assert.deepEqual([...question.o].sort(), ['Cu', 'Cu<sup>2+</sup>', 'Zn', 'Zn<sup>2+</sup>']);
      assert.equal(question.a, agent === 'oxidising' ? 'Cu<sup>2+</sup>' : 'Zn');
      assert.match(question.why, /^(Cu<sup>2\+<\/sup>|Zn) holds the element that is (reduced|oxidised)/);
    }
  });
  assert.deepEqual([...seen].sort(), ['oxidising', 'reducing']);
});

test('q3 asks a concept with its sentence of why', () => {
  const asked = new Map();
  for (let round = 0; round < ROUNDS; round++) {
    const question = q3();
    assertWellFormed(question);
    asked.set(question.q, question);
  }
  const reduction = asked.get('Reduction is…');
  assert.equal(reduction.a, 'gain of electrons');
  assert.doesNotMatch(reduction.why, /losing hydrogen/);
  assert.equal(asked.get('In OF₂, oxygen is…').why, 'Fluorine outranks oxygen, so each F is −1 and O must be +2 for OF₂ to add up to zero.');
  for (const { why } of CONCEPTS) assert.match(why, /^[A-Z].*\.$/, why);
});

test('the concept questions cover both reference panes', () => {
  const asked = CONCEPTS.map((row) => row.q).join(' ');
  for (const topic of ['Oxidation is', 'Reduction is', 'oxidising agent', 'reducing agent', 'free element',
    'polyatomic ion', 'monatomic ion', 'peroxide', 'superoxide', 'hydrides', 'Fluorine', 'OF₂', 'Group 1',
    'Group 2', 'Aluminium', 'rules', 'fractional', 'highest oxidation number', 'NH₄NO₃', 'older definitions',
    'redox reaction', 'half-equation', 'Iron(III)']) assert.ok(asked.includes(topic), topic);
  assert.ok(CONCEPTS.length >= 40, 'fewer than forty concept questions');
  for (const { q, a, wrong } of CONCEPTS) assertFormGivesNothingAway({ q, o: [a, ...wrong], a }, true);
});

test('over many seeded quizzes: six, two and two, four options, nothing given away by form, keys from the engine', (t) => {
  assert.deepEqual(QG, [q1, q1, q2, q3]);
  const concepts = new Map(CONCEPTS.map((row) => [row.q, row.a]));
  let previous = new Set();
  for (let seed = 1; seed <= SEEDED_QUIZZES; seed++) {
    const quiz = withSeed(t, seed, makeQuiz);
    const kinds = { value: 0, agent: 0, concept: 0 };
    for (const question of quiz) {
      assertWellFormed(question);
      assertFormGivesNothingAway(question, concepts.has(question.q));
      if (concepts.has(question.q)) {
        kinds.concept += 1;
        assert.equal(question.a, concepts.get(question.q));
        continue;
      }
      kinds[VALUE_QUESTION.test(question.q) ? 'value' : 'agent'] += 1;
      assert.equal(question.a, engineAnswer(question), question.q);
    }
    assert.deepEqual(kinds, { value: 6, agent: 2, concept: 2 }, `seed ${seed}`);
    const asked = new Set(quiz.map((question) => question.q));
    assert.equal(asked.size, quiz.length, `a question repeats (seed ${seed})`);
    assert.deepEqual([...asked].filter((q) => previous.has(q)), [], `the quiz before shared a question (seed ${seed})`);
    previous = asked;
  }
});
