// The id beside each step: what the hints and later panes read to know which rule fired.
import test from 'node:test';
import assert from 'node:assert/strict';
import { parseSpecies } from './species.js';
import { oxNums } from './solver.js';
import { WORKED } from './worked-results.js';
import { SAY, SETTLES } from './solver-steps.js';

const rulesOf = (typed) => oxNums(parseSpecies(typed)).rules;

test('every sentence of a rule says which elements its step settles', () => {
  assert.deepEqual(Object.keys(SETTLES).sort(), Object.keys(SAY).sort());
});

test('every step carries the id of its rule', () => {
  for (const [typed] of WORKED) {
    const result = oxNums(parseSpecies(typed));
    assert.equal(result.rules.length, result.how.length, typed);
    assert.ok(result.rules.every((id) => typeof id === 'string' && id !== ''), typed);
  }
});

// What the calculator marks for a question ("Cr in K2Cr2O7"): a step naming an element it does
// not hold, or an element no step settles, would mark the wrong step or none.
test('every step settles elements of its species, and every element is settled by a step', () => {
  for (const [typed] of WORKED) {
    const result = oxNums(parseSpecies(typed));
    const symbols = Object.keys(result.on);
    assert.equal(result.settles.length, result.how.length, typed);
    for (const settled of result.settles) assert.ok(settled.every((s) => symbols.includes(s)), `${typed}: ${settled}`);
    for (const symbol of symbols) assert.ok(result.settles.some((settled) => settled.includes(symbol)), `${typed}: ${symbol}`);
  }
});

test('each correction names its own rule', () => {
  for (const [typed, rules] of [
    ['K2Cr2O7', ['group1', 'oxygen', 'sum']],
    ['CrO5', ['oxygen', 'peroxo']],
    ['CaOCl2', ['bleachingPowder']],
    ['(NH4)2SO4', ['ammoniumUnit', 'oxygen', 'sum']],
    ['NH4NO3', ['ammoniumUnit', 'oxygen', 'sum', 'nitrogenInTwoStates']],
    ['Fe', ['elementAlone']],
    ['Hg2^2+', ['sharedCharge']],
    ['Ni(CO)4', ['carbonyl']],
    ['K[Au(CN)2]', ['group1', 'cyanideUnit', 'sum']],
    ['HCN', ['hydrogen', 'cyanoGroup']],
    ['ClCN', ['cyanoGroup', 'sum']],
    ['Fe4[Fe(CN)6]3', ['cyanideUnit', 'twoSitesBesideCyanide']],
    ['NOClO4', ['nitrogenOxoCation', 'oxygen', 'sum']],
    ['BPO4', ['oxygen', 'onlyUsualValue', 'sum']],
    ['CrO2Cl2', ['oxygen', 'metalInOxohalide', 'sum']],
  ]) assert.deepEqual(rulesOf(typed), rules, typed);
});

