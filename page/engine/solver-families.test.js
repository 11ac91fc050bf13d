// The families the general rules get wrong, each with its textbook values and the id of the
// step that explains it.
import test from 'node:test';
import assert from 'node:assert/strict';
import { parseSpecies } from './species.js';
import { oxNums } from './solver.js';

const GREENWOOD = 'Greenwood & Earnshaw, Chemistry of the Elements, 2nd ed.';
const HOUSECROFT = 'Housecroft & Sharpe, Inorganic Chemistry, 5th ed.';
const CLAYDEN = 'Clayden, Greeves & Warren, Organic Chemistry, 2nd ed.';

const TOLERANCE = 1e-9;

const FAMILIES = [
  ['[Fe(CO)4]^2-', { Fe: -2, C: 2, O: -2 }, 'carbonylLigands', GREENWOOD],
  ['Na2[Fe(CO)4]', { Na: 1, Fe: -2, C: 2, O: -2 }, 'carbonylLigands', GREENWOOD],
  ['[Mn(CO)6]^+', { Mn: 1, C: 2, O: -2 }, 'carbonylLigands', HOUSECROFT],
  ['[V(CO)6]^-', { V: -1, C: 2, O: -2 }, 'carbonylLigands', HOUSECROFT],
  ['HMn(CO)5', { H: -1, Mn: 1, C: 2, O: -2 }, 'carbonylHydride', HOUSECROFT],
  ['HCo(CO)4', { H: -1, Co: 1, C: 2, O: -2 }, 'carbonylHydride', HOUSECROFT],
  ['[HFe(CO)4]^-', { H: -1, Fe: 0, C: 2, O: -2 }, 'carbonylHydride', GREENWOOD],
  ['H2Os(CO)4', { H: -1, Os: 2, C: 2, O: -2 }, 'carbonylHydride', GREENWOOD],
  ['Pb(N3)2', { Pb: 2, N: -1 / 3 }, 'azide', GREENWOOD],
  ['AgN3', { Ag: 1, N: -1 / 3 }, 'azide', GREENWOOD],
  ['Cu(N3)2', { Cu: 2, N: -1 / 3 }, 'azide', GREENWOOD],
  ['Na2[Fe(CN)5NO]', { Na: 1, Fe: 2, C: 2, O: -2 }, 'nitrosylLigand', GREENWOOD],
  ['CH3NO2', { C: -2, H: 1, N: 3, O: -2 }, 'nitroGroup', CLAYDEN],
  ['NOBr', { N: 3, O: -2, Br: -1 }, 'nitrosylHalide', GREENWOOD],
  ['NO2Br', { N: 5, O: -2, Br: -1 }, 'nitrosylHalide', GREENWOOD],
  ['FeTiO3', { Fe: 2, Ti: 4, O: -2 }, 'mixedOxide', GREENWOOD],
  ['Fe2TiO4', { Fe: 2, Ti: 4, O: -2 }, 'mixedOxide', GREENWOOD],
  ['O2PtF6', { O: 1 / 2, Pt: 5, F: -1 }, 'dioxygenyl', GREENWOOD],
  ['O2AsF6', { O: 1 / 2, As: 5, F: -1 }, 'dioxygenyl', GREENWOOD],
  ['XePtF6', { Xe: 1, Pt: 5, F: -1 }, 'xenonCation', GREENWOOD],
  ['TlI3', { Tl: 1, I: -1 / 3 }, 'triiodide', GREENWOOD],
  ['K3CrO8', { K: 1, Cr: 5, O: -1 }, 'peroxoBelowMaximum', GREENWOOD],
];

test('each family gets its textbook values and its own step', () => {
  for (const [typed, values, rule, source] of FAMILIES) {
    const result = oxNums(parseSpecies(typed));
    for (const [symbol, value] of Object.entries(values)) {
      assert.ok(Math.abs(result.on[symbol] - value) < TOLERANCE, `${typed} ${symbol} is ${result.on[symbol]}, not ${value} (${source})`);
    }
    assert.ok(result.rules.includes(rule), `${typed}: ${result.rules}`);
  }
});

test('nitroprusside lists its N in cyanide and in NO', () => {
  assert.deepEqual(oxNums(parseSpecies('Na2[Fe(CN)5NO]')).sets.N, [-3, 3]);
});

test('two metals whose common charges fit no one way get a sentence instead of a silent "?"', () => {
  for (const [typed, words] of [
    ['CuFe2O5', 'no pair of their common charges adds up'],
    ['CuCoO2', 'more than one pair of their common charges adds up'],
  ]) {
    const result = oxNums(parseSpecies(typed));
    assert.equal(result.rules.at(-1), 'mixedOxideUnfit', typed);
    assert.ok(result.how.at(-1).includes(words), result.how.at(-1));
    assert.ok(Object.values(result.on).includes(null), typed);
  }
});

test('a family stands only on values that add up and are known states', () => {
  for (const [typed, values] of [
    ['V(CO)6^-', { V: 5, C: 1 }],
    ['NOCl', { N: 3, Cl: -1 }],
    ['NaN3', { Na: 1, N: -1 / 3 }],
    ['CuZn', {}],
  ]) {
    const result = oxNums(parseSpecies(typed));
    for (const [symbol, value] of Object.entries(values)) assert.ok(Math.abs(result.on[symbol] - value) < TOLERANCE, typed);
    assert.ok(!result.rules.some((id) => ['carbonylLigands', 'azide', 'nitrosylHalide', 'mixedOxideUnfit'].includes(id)), typed);
  }
});
