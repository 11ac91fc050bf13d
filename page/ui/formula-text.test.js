import '../engine/index.js';
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { formulaText } from './formula-text.js';

test('a species written back for the calculator reads as the same formula and charge', () => {
  for (const typed of ['MnO4^-', 'Fe^3+', 'SO4^2-', 'NH4+', 'Hg2^2+', 'K4[Fe(CN)6]', 'CuSO4·5H2O', '[Fe(CN)6]4-', 'SO4 2-', 'H2O(l)']) {
    const sp = BAL.parseSpecies(typed);
    const again = BAL.parseSpecies(formulaText(sp));
    assert.deepEqual([again.f, again.charge, again.counts], [sp.f, sp.charge, sp.counts], typed);
  }
  assert.equal(formulaText(BAL.parseSpecies('Cr2O7^2-')), 'Cr2O7^2-');
});
