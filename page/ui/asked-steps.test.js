import '../engine/index.js';
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { askedSteps } from './asked-steps.js';
import { readFormula } from './reader.js';

const B = globalThis.BAL;

const markedFor = (question) => {
  const reading = readFormula(question);
  return askedSteps(B.oxNums(B.parseSpecies(reading.text)), reading.asked);
};

// The steps are those the engine says settle the element, whatever their sentences name: CrO2Cl2's
// metal step names Cl but leaves it to the sum, Fe(CO)5's one step settles Fe without naming it.
test('a question marks the steps that settle the element asked about', () => {
  for (const [question, marked] of [
    ['K in K2Cr2O7', [0]], ['Cr in K2Cr2O7', [2]], ['O in K2Cr2O7', [1]],
    ['Fe in K4[Fe(CN)6]', [2]], ['C in K4[Fe(CN)6]', [1]], ['N in K4[Fe(CN)6]', [1]],
    ['N in NH4NO3', [0, 2, 3]], ['H in NH4NO3', [0]],
    ['O in CrO5', [0, 1]], ['Cl in CrO2Cl2', [2]], ['Fe in Fe(CO)5', [0]],
    ['K2Cr2O7', []],
  ]) assert.deepEqual(markedFor(question), marked, question);
});
