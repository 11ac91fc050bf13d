import { test } from 'node:test';
import assert from 'node:assert/strict';
import { inputRefusal } from './input-bounds.js';

const FORMULA_TOO_LONG = 'This is longer than any formula: the calculator reads up to 500 characters.';
const EQUATION_TOO_LONG = 'This is longer than any equation: the Equations pane reads up to 2,000 characters.';
const TOO_LARGE = 'The numbers in this formula are too large to work with exactly (beyond 9007199254740991). Check the formula.';

test('oversized and odd input is refused with its message, everyday input is not', () => {
  for (const [text, kind, wanted] of [
    ['K2Cr2O7', 'formula', null],
    ['C2952H4664N812O832S8', 'formula', null],
    ['CuSO4·5H2O', 'formula', null],
    ['SO₄²⁻', 'formula', null],
    ['Fe0.95O', 'formula', null],
    ['H'.repeat(500), 'formula', null],
    ['H'.repeat(501), 'formula', FORMULA_TOO_LONG],
    ['x'.repeat(100_000), 'formula', FORMULA_TOO_LONG],
    ['H2 + O2 -> H2O '.repeat(133), 'equation', null],
    ['H2 + O2 -> H2O '.repeat(134), 'equation', EQUATION_TOO_LONG],
    ['H'.repeat(501), 'equation', null],
    // The largest exact integer passes; one more does not.
    ['C9007199254740991', 'formula', null],
    ['C9007199254740992', 'formula', TOO_LARGE],
    ['C000000000000000000001H4', 'formula', null],
    ['SO4^99999999999999999-', 'formula', TOO_LARGE],
    ['C₉₀₀₇₁₉₉₂₅₄₇₄₀₉₉₃', 'formula', TOO_LARGE],
    ['Fe⁹⁹⁹⁹⁹⁹⁹⁹⁹⁹⁹⁹⁹⁹⁹⁹⁹⁺', 'formula', TOO_LARGE],
    ['H0.99999999999999999999', 'formula', null],
    // The balancer answers for the numbers of an equation.
    ['99999999999999999 H2 + O2 -> H2O', 'equation', null],
    ['9'.repeat(600), 'formula', FORMULA_TOO_LONG],
  ]) assert.equal(inputRefusal(text, kind), wanted, `${kind}: ${text.slice(0, 40)}`);
});
