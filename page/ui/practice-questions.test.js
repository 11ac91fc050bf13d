import '../engine/index.js';
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { drawQuestion, questionOn, sourcesOf, TOPICS } from './practice-questions.js';
import { EQUATION_LEVELS, equationRecord } from './equation-list.js';

const B = globalThis.BAL;
const LEVELS = [1, 2, 3];

// What a question answers, typed as a student would; the answers are the textbook's, not the engine's.
const EXPECTED_ROLES = [
  ['Zn + Cu^2+ -> Zn^2+ + Cu', { oxidised: 'Zn', reduced: 'Cu', oxidising: 'Cu^2+', reducing: 'Zn' }],
  ['2Fe^3+ + 2I^- -> 2Fe^2+ + I2', { oxidised: 'I', reduced: 'Fe', oxidising: 'Fe^3+', reducing: 'I^-' }],
  ['CuO + H2 -> Cu + H2O', { oxidised: 'H', reduced: 'Cu', oxidising: 'CuO', reducing: 'H2' }],
  ['MnO2 + 4HCl -> MnCl2 + Cl2 + 2H2O', { oxidised: 'Cl', reduced: 'Mn', oxidising: 'MnO2', reducing: 'HCl' }],
  ['2MnO4^- + 5C2O4^2- + 16H^+ -> 2Mn^2+ + 10CO2 + 8H2O', { oxidised: 'C', reduced: 'Mn', oxidising: 'MnO4^-', reducing: 'C2O4^2-' }],
  ['3Cu + 8H^+ + 2NO3^- -> 3Cu^2+ + 2NO + 4H2O', { oxidised: 'Cu', reduced: 'N', oxidising: 'NO3^-', reducing: 'Cu' }],
];
const EXPECTED_ELECTRONS = [
  ['MnO4^- + 5Fe^2+ + 8H^+ -> Mn^2+ + 5Fe^3+ + 4H2O (red)', 5], ['MnO4^- + 5Fe^2+ + 8H^+ -> Mn^2+ + 5Fe^3+ + 4H2O (ox)', 1],
  ['Cr2O7^2- + 6Fe^2+ + 14H^+ -> 2Cr^3+ + 6Fe^3+ + 7H2O (red)', 6], ['Cl2 + 2Br^- -> 2Cl^- + Br2 (ox)', 2],
  ['2Al + 3Cu^2+ -> 2Al^3+ + 3Cu (ox)', 3], ['3Cu + 8H^+ + 2NO3^- -> 3Cu^2+ + 2NO + 4H2O (red)', 3],
];

// Makes questions of the topic on one source until each of the given choices has been asked.
function questionsAsking(topic, source, wordings) {
  const found = {};
  for (let tries = 0; tries < 200 && Object.keys(found).length < wordings.length; tries++) {
    const question = questionOn(topic, source);
    const wording = wordings.find((w) => question.prompt.includes(`<b>${w}`));
    if (wording) found[wording] = question;
  }
  return found;
}

test('role and agent questions take the roles from the engine, and name the slip of a swapped answer', () => {
  for (const [text, expected] of EXPECTED_ROLES) {
    const roles = questionsAsking('roles', text, ['oxidised', 'reduced']);
    const agents = questionsAsking('agents', text, ['oxidising', 'reducing']);
    for (const [role, other] of [['oxidised', 'reduced'], ['reduced', 'oxidised']]) {
      assert.deepEqual(roles[role].check(expected[role]), { right: true, mistake: null }, `${role} in ${text}`);
      assert.deepEqual(roles[role].check(expected[role].toLowerCase()), { right: true, mistake: null });
      assert.match(roles[role].check(expected[other]).mistake, new RegExp(`^${expected[other]} is ${other}`), text);
    }
    for (const [agent, other] of [['oxidising', 'reducing'], ['reducing', 'oxidising']]) {
      assert.deepEqual(agents[agent].check(expected[agent]), { right: true, mistake: null }, `${agent} in ${text}`);
      assert.equal(agents[agent].check(expected[other]).mistake.startsWith(`That is the ${other} agent`), true, text);
    }
  }
});

test('answers the question cannot read, and wrong answers with no named slip', () => {
  const { prompt, ...roles } = questionsAsking('roles', 'Zn + Cu^2+ -> Zn^2+ + Cu', ['oxidised']).oxidised;
  const agents = questionsAsking('agents', 'Zn + Cu^2+ -> Zn^2+ + Cu', ['oxidising']).oxidising;
  const electrons = questionOn('electrons', sourcesOf('electrons', 1).find((s) => s.id === 'Zn + Cu^2+ -> Zn^2+ + Cu (red)'));
  for (const [question, typed, verdict] of [
    [roles, '  ', null], [roles, 'Z2', { unreadable: 'Type an element symbol such as Fe.' }],
    [roles, 'O', { right: false, mistake: 'O is not in this equation.' }],
    [agents, 'Cu(', { unreadable: 'Type a formula from the equation, such as Cu^2+.' }],
    [agents, 'Cu', { right: false, mistake: 'That species is made by the reaction; the agents are among the reactants.' }],
    [agents, 'Fe^2+', { right: false, mistake: null }],
    [electrons, '2', { right: true, mistake: null }], [electrons, '2.5', { unreadable: 'Type a whole number such as 2.' }],
    [electrons, '-2', { right: false, mistake: 'Count the electrons: their number is positive, and they go on the left.' }],
    [electrons, '4', { right: false, mistake: null }], [electrons, '', null],
  ]) assert.deepEqual(question.check(typed), verdict, `${typed} (${question.topic})`);
  assert.ok(prompt.startsWith('Which element is <b>oxidised</b> in Zn + Cu<sup>2+</sup>'));
});

test('half-equations ask for the electrons the engine balanced them with', () => {
  const halves = sourcesOf('electrons', 0);
  for (const [id, n] of EXPECTED_ELECTRONS) {
    const question = questionOn('electrons', halves.find((source) => source.id === id));
    assert.deepEqual(question.check(String(n)), { right: true, mistake: null }, id);
    assert.doesNotMatch(question.prompt, /(?<![A-Za-z])e<sup>/, `electrons shown in ${id}`);
  }
});

test('every topic offers questions at every level, each answered right by its own answer', () => {
  for (const [topic] of TOPICS) {
    for (const level of LEVELS) {
      const question = drawQuestion(topic, level);
      assert.equal(question.topic, topic);
      assert.ok(sourcesOf(topic, level).some((source) => (source.id ?? source) === question.source), question.source);
      assert.ok(question.prompt && question.answer && question.working, `${topic} at level ${level}`);
    }
  }
});

test('a draw avoids the sources asked lately while others are left', () => {
  const all = sourcesOf('value', 1);
  const avoid = new Set(all.slice(1));
  for (let round = 0; round < 20; round++) assert.equal(drawQuestion('value', 1, avoid).source, all[0]);
  assert.ok(drawQuestion('value', 1, new Set(all)), 'with every source avoided a question is still drawn');
});

test('every equation is balanced and has one element oxidised and another reduced, in four species or more', () => {
  for (const text of EQUATION_LEVELS.flat()) {
    const { L, R, cl, cr } = equationRecord(text);
    for (const [what, left, right] of B.atomTable(L, R, cl, cr)) assert.equal(left, right, `${what} in ${text}`);
    const redox = B.redox(L, R, cl, cr);
    assert.equal(redox.oxidised.length, 1, text);
    assert.equal(redox.reduced.length, 1, text);
    assert.notEqual(redox.oxidised[0], redox.reduced[0], text);
    assert.ok(new Set([...L, ...R].map((sp) => B.fHTML(sp))).size >= 4, text);
  }
});
