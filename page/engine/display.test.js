import test from 'node:test';
import assert from 'node:assert/strict';
import { fHTML, spHTML, eqHTML, hh, fmtON, plainNumber } from './display.js';
import { parseSpecies } from './species.js';
import { parseEquation } from './equation.js';

test('formula markup puts counts in sub, charges in sup and hydrate dots in the middle', () => {
  for (const [typed, markup] of [
    ['SO4^2-', 'SO<sub>4</sub><sup>2−</sup>'],
    ['NH4+', 'NH<sub>4</sub><sup>+</sup>'],
    ['MnO4-', 'MnO<sub>4</sub><sup>−</sup>'],
    ['Fe3+', 'Fe<sup>3+</sup>'],
    ['CuSO4·5H2O', 'CuSO<sub>4</sub>·5H<sub>2</sub>O'],
    ['Al2(SO4)3.18H2O', 'Al<sub>2</sub>(SO<sub>4</sub>)<sub>3</sub>·18H<sub>2</sub>O'],
    ['K4[Fe(CN)6]', 'K<sub>4</sub>[Fe(CN)<sub>6</sub>]'],
    ['(NH4)2SO4', '(NH<sub>4</sub>)<sub>2</sub>SO<sub>4</sub>'],
    ['2H2O', '2H<sub>2</sub>O'],
    ['e-', 'e<sup>−</sup>'],
    ['CuSO4.5H2O^2+', 'CuSO<sub>4</sub>·5H<sub>2</sub>O<sup>2+</sup>'],
    ['H2O(l)', 'H<sub>2</sub>O'],
  ]) assert.equal(fHTML(parseSpecies(typed)), markup, typed);
});

test('the state follows the formula only when asked for', () => {
  assert.equal(spHTML(parseSpecies('H2O(l)')), 'H<sub>2</sub>O<span class="st">(l)</span>');
  assert.equal(spHTML(parseSpecies('H2O(l)'), false), 'H<sub>2</sub>O');
  assert.equal(spHTML(parseSpecies('H2O')), 'H<sub>2</sub>O');
  assert.equal(fHTML({ f: 'A<b>', counts: {}, charge: 0, state: '' }), 'A&lt;b&gt;');
});

test('equation markup shows coefficients other than 1 and the arrow', () => {
  const redox = parseEquation('2Fe^3+ + 2I^- -> 2Fe^2+ + I2');
  assert.equal(eqHTML(redox.L, redox.R),
    'Fe<sup>3+</sup> + I<sup>−</sup> <span class="arr">→</span> Fe<sup>2+</sup> + I<sub>2</sub>');
  const water = parseEquation('H2 + O2(g) -> H2O');
  assert.equal(eqHTML(water.L, water.R, [2, 1], [2]),
    '<b class="cf">2</b>H<sub>2</sub> + O<sub>2</sub><span class="st">(g)</span> <span class="arr">→</span> <b class="cf">2</b>H<sub>2</sub>O');
  assert.equal(eqHTML(water.L, water.R, null, null, '⇌'),
    'H<sub>2</sub> + O<sub>2</sub><span class="st">(g)</span> <span class="arr">⇌</span> H<sub>2</sub>O');
});

test('half-reaction markup joins [species, coefficient] pairs with a plain arrow and no states', () => {
  const [mn, h, e, mn2, w] = ['MnO4^-', 'H^+(aq)', 'e-', 'Mn^2+', 'H2O'].map(parseSpecies);
  assert.equal(hh([[mn, 1], [h, 8], [e, 5]], [[mn2, 1], [w, 4]]),
    'MnO<sub>4</sub><sup>−</sup> + <b class="cf">8</b>H<sup>+</sup> + <b class="cf">5</b>e<sup>−</sup> → Mn<sup>2+</sup> + <b class="cf">4</b>H<sub>2</sub>O');
});

test('oxidation-number text is the exact fraction with the smallest denominator', () => {
  for (const [value, text] of [
    [null, '?'], [undefined, '?'], [NaN, '?'], [Infinity, '?'], [-Infinity, '?'],
    [0, '0'], [-0, '0'], [1e-10, '0'], [-1e-10, '0'], [6, '+6'], [-2, '−2'],
    [8 / 3, '+8/3'], [-1 / 2, '−1/2'], [-1 / 3, '−1/3'], [5 / 2, '+5/2'], [7 / 6, '+7/6'],
    [1 / 4, '+1/4'], [-1 / 4, '−1/4'], [-9 / 4, '−9/4'], [-12 / 5, '−12/5'], [-6 / 5, '−6/5'],
    [-8 / 5, '−8/5'], [-7 / 4, '−7/4'], [4 * -2 + 3 * (8 / 3), '0'], [0.1 + 0.2, '+3/10'],
    [1 / 9999, '+1/9999'], [1e21, '+1000000000000000000000'],
  ]) assert.equal(fmtON(value), text, String(value));
});

test('values that are no fraction up to 1/10000 fall back to the nearest sixth, halves up', () => {
  for (const [value, text] of [[Math.PI, '+19/6'], [-Math.PI, '−19/6'], [Math.SQRT2, '+4/3'], [1 / 10007, '0']]) {
    assert.equal(fmtON(value), text, String(value));
  }
});

test('plain numbers keep every digit and the ASCII minus', () => {
  for (const [n, text] of [[-2, '-2'], [0, '0'], [2, '2'], [1e21, '1000000000000000000000'], [NaN, '?']]) {
    assert.equal(plainNumber(n), text, String(n));
  }
});
