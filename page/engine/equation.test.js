import test from 'node:test';
import assert from 'node:assert/strict';
import { parseEquation } from './equation.js';

// A side as "formula charge" items, the electron as "e".
const side = (list) => list.map((sp) => (sp.e ? 'e' : sp.charge ? `${sp.f} ${sp.charge}` : sp.f)).join(', ');
const read = (eq) => {
  try {
    const { L, R } = parseEquation(eq);
    return `${side(L)} => ${side(R)}`;
  } catch (err) {
    return `error: ${err.message}`;
  }
};

test('equations split into reactants and products in either spacing mode', () => {
  for (const [typed, result] of [
    ['Zn + Cu^2+ -> Zn^2+ + Cu', 'Zn, Cu 2 => Zn 2, Cu'],
    ['2Fe^3+ + 2I^- -> 2Fe^2+ + I2', 'Fe 3, I -1 => Fe 2, I2'],
    ['H2+O2=H2O', 'H2, O2 => H2O'],
    ['Cu^2++Zn->Cu+Zn^2+', 'Cu 2, Zn => Cu, Zn 2'],
    ['2e-+Cu2+->Cu', 'e, Cu 2 => Cu'],
    ['Cu^2+ + 2e- -> Cu', 'Cu 2, e => Cu'],
    ['Na+ +Cl- -> NaCl', 'Na 1, Cl -1 => NaCl'],
    ['H2 + O2 --> H2O', 'H2, O2 -1 => H2O'],
    ['H2+O2-->H2O', 'H2, O -2 => H2O'],
    ['H2 ->+H2O', 'H2 => H2O'],
    ['  3 H2 +  N2 -> 2 NH3 ', 'H2, N2 => NH3'],
    ['Fe(s) + 2(NH4)Cl -> X', 'error: Unknown element "X"'],
  ]) assert.equal(read(typed), result, typed);
});

test('every arrow form is accepted and the leftmost one wins', () => {
  for (const arrow of ['->', '<=>', '⇌', '⟶', '→', '=>', '=', '⇒']) {
    assert.equal(read(`H2 + O2 ${arrow} H2O`), 'H2, O2 => H2O', arrow);
  }
});

test('equations that cannot be read fail with the message the user sees', () => {
  for (const [typed, message] of [
    ['Cu^2++2e-->Cu', 'Unexpected "^" in Cu^2++2e'],
    ['H2 + O2 -> H2O -> H2O2', 'Unexpected "-" in H2O->H2O2'],
    ['H2 + O2', 'Use an arrow (->) between reactants and products.'],
    ['H2 ⇒ O2 -> H2O', 'Use an arrow (->) between reactants and products.'],
    ['H2 + O2 ->', 'Both sides need at least one substance.'],
    [' -> Xx', 'Unknown element "Xx"'],
    ['+ -> H2', 'Both sides need at least one substance.'],
    ['H2O(l) -> H2O(g)', 'The same substances are on both sides — nothing reacts.'],
    ['A -> B', 'Unknown element "A"'],
  ]) assert.equal(read(typed), `error: ${message}`, typed);
});

test('the same formulas with different charges or counts do react', () => {
  assert.equal(read('Fe^2+ -> Fe^3+'), 'Fe 2 => Fe 3');
  assert.equal(read('H2O + H2O -> H2O'), 'H2O, H2O => H2O');
});

test('uneven spacing round "+" or "=" is read without the spaces; text read today reads the same', () => {
  for (const [typed, result] of [
    // Refused by the spaced reading alone, read now as if typed without spaces.
    ['2H2+ O2 -> 2H2O', 'H2, O2 => H2O'],
    ['Na + H2O=NaOH+H2', 'Na, H2O => NaOH, H2'],
    ['Mg+ O2= MgO', 'Mg, O2 => MgO'],
    ['NO(g)+O2(g) =NO2(g)', 'NO, O2 => NO2'],
    ['CH4 + 2O2 -> CO2+2H2O', 'CH4, O2 => CO2, H2O'],
    ['Cu^2++ Zn -> Cu + Zn^2+', 'Cu 2, Zn => Cu, Zn 2'],
    // Read by the spaced reading, which still decides: without spaces these would read otherwise.
    ['H2 + O2 --> H2O', 'H2, O2 -1 => H2O'],
    ['Na+ +Cl- -> NaCl', 'Na 1, Cl -1 => NaCl'],
    ['SO4 2- + Ba^2+ -> BaSO4', 'SO42 -1, Ba 2 => BaSO4'],
    // Refused both ways: the spaced reading's message stands, not the second one's.
    ['Mg+ Q2 -> MgO', 'error: Unexpected "+" in Mg+Q2'],
    ['Mg+ O2 -> ', 'error: Unexpected "+" in Mg+O2'],
    ['H2+ O2 → H2O2 → H2O', 'error: Unexpected "+" in H2+O2'],
    ['H2 + O2 -> H2O -> H2O2', 'error: Unexpected "-" in H2O->H2O2'],
    ['H2O(l) -> H2O(g)', 'error: The same substances are on both sides — nothing reacts.'],
  ]) assert.equal(read(typed), result, typed);
});

test('coefficients as typed are kept aside, 1 where none was written, null when none was', () => {
  for (const [typed, coefficients] of [
    ['3H2 + O2 -> H2O', { cl: [3, 1], cr: [1] }],
    ['  3 H2 +  N2 -> 2 NH3 ', { cl: [3, 1], cr: [2] }],
    ['H2+O2=2H2O', { cl: [1, 1], cr: [2] }],
    ['Cu^2+ + 2e- -> Cu', { cl: [1, 2], cr: [1] }],
    ['H2 + O2 -> H2O', null],
  ]) assert.deepEqual(parseEquation(typed).typed, coefficients, typed);
});
