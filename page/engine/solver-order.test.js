import test from 'node:test';
import assert from 'node:assert/strict';
import { parseSpecies } from './species.js';
import { oxNums } from './solver.js';

// As the rules pane orders them: what a rule fixes (a halide, a sulfide, oxide, a familiar ion,
// cyanide as a unit) is said first and the metal follows by the sum rule; a metal's usual charge
// is the reason only where no rule fixes its partner.
test('explanations fix the partner by its rule first and find the metal by the sum rule', () => {
  for (const [typed, partnerRule, metal] of [
    ['SnCl4', 'halide', 'Sn'], ['MnCl2', 'halide', 'Mn'], ['AgCl', 'halide', 'Ag'], ['Hg2Cl2', 'halide', 'Hg'],
    ['K2[PtCl6]', 'halide', 'Pt'], ['FeCl3', 'halide', 'Fe'], ['FeBr3', 'halide', 'Fe'], ['CuI', 'halide', 'Cu'],
    ['PtCl4', 'halide', 'Pt'], ['CuS', 'sulfide', 'Cu'], ['ZnS', 'sulfide', 'Zn'], ['Ag2S', 'sulfide', 'Ag'],
    ['Bi2S3', 'sulfide', 'Bi'], ['SnS2', 'sulfide', 'Sn'], ['FeS2', 'disulfide', 'Fe'], ['FeSO4', 'familiarIon', 'Fe'],
    ['Fe2(SO4)3', 'familiarIon', 'Fe'], ['Cu2SO4', 'familiarIon', 'Cu'], ['Cu(NO3)2', 'familiarIon', 'Cu'],
    ['CoCO3', 'familiarIon', 'Co'], ['PbO2', 'oxygen', 'Pb'], ['Fe2O3', 'oxygen', 'Fe'],
    ['K3[Fe(CN)6]', 'cyanideUnit', 'Fe'], ['K4[Fe(CN)6]', 'cyanideUnit', 'Fe'], ['[Fe(CN)6]^3-', 'cyanideUnit', 'Fe'],
  ]) {
    const result = oxNums(parseSpecies(typed));
    assert.deepEqual(result.rules.slice(-2), [partnerRule, 'sum'], typed);
    assert.equal(Object.keys(result.on).at(-1), metal, `${typed}: the metal is not found last`);
    assert.doesNotMatch(result.how.join(' '), /usual charge/, typed);
  }
});

test('a metal\'s usual charge stays the reason where nothing else is fixed, after any halide', () => {
  for (const [typed, rules] of [
    ['CuSO4.5H2O', ['oxygen', 'hydrogen', 'metalBesidePartner', 'sum']],
    ['[Co(NH3)6]Cl3', ['hydrogen', 'halide', 'metalAmongMany', 'sum']],
  ]) assert.deepEqual(oxNums(parseSpecies(typed)).rules, rules, typed);
});
