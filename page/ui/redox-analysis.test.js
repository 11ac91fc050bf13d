import '../engine/index.js';
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { redoxAnalysis } from './redox-analysis.js';
import { formulaText } from './formula-text.js';

const analyse = (equation) => {
  const { L, R } = BAL.parseEquation(equation);
  return redoxAnalysis(L, R);
};
const names = (species) => species.map(formulaText).join(' ');
// The elements oxidised and reduced, then the oxidising and the reducing agents.
const summary = (a) => [a.oxidised.join(' '), a.reduced.join(' '), names(a.oxidisingAgents), names(a.reducingAgents)].join(' | ');
// Where in the equation each change is marked: "HNO3:N-" for N reduced in HNO3.
const marks = (a) => a.rows.flatMap((row) => row.elements
  .filter((e) => e.oxidised || e.reduced)
  .map((e) => `${formulaText(row.sp)}:${e.symbol}${e.oxidised ? '+' : ''}${e.reduced ? '-' : ''}`)).join(' ');

test('rising and falling oxidation numbers name the elements and the agents', () => {
  for (const [equation, wanted, marked] of [
    ['MnO4^- + Fe^2+ -> Mn^2+ + Fe^3+', 'Fe | Mn | MnO4^- | Fe^2+', 'MnO4^-:Mn- Fe^2+:Fe+ Mn^2+:Mn- Fe^3+:Fe+'],
    // Only the nitrogen that ends in NO is reduced; the nitrate kept in Cu(NO3)2 is not marked.
    ['Cu + HNO3 -> Cu(NO3)2 + NO + H2O', 'Cu | N | HNO3 | Cu', 'Cu:Cu+ HNO3:N- Cu(NO3)2:Cu+ NO:N-'],
    ['KMnO4 + HCl -> KCl + MnCl2 + Cl2 + H2O', 'Cl | Mn | KMnO4 | HCl', 'KMnO4:Mn- HCl:Cl+ MnCl2:Mn- Cl2:Cl+'],
    ['Cl2 -> Cl^- + ClO3^-', 'Cl | Cl | Cl2 | Cl2', 'Cl2:Cl+- Cl^-:Cl- ClO3^-:Cl+'],
    // Both environments of N count, not their average (+1, the same as in N2O).
    ['NH4NO3 -> N2O + H2O', 'N | N | NH4NO3 | NH4NO3', 'NH4NO3:N+- N2O:N+-'],
    ['Fe3O4 + CO -> FeO + CO2', 'C | Fe | Fe3O4 | CO', 'Fe3O4:Fe- CO:C+ FeO:Fe- CO2:C+'],
    ['K4[Fe(CN)6] + KMnO4 + H2SO4 -> KHSO4 + Fe2(SO4)3 + MnSO4 + HNO3 + CO2 + H2O',
      'Fe C N | Mn | KMnO4 | K4[Fe(CN)6]', 'K4[Fe(CN)6]:Fe+ K4[Fe(CN)6]:C+ K4[Fe(CN)6]:N+ KMnO4:Mn- Fe2(SO4)3:Fe+ MnSO4:Mn- HNO3:N+ CO2:C+'],
    // Electrons are not substances: there is no reducing agent among the species.
    ['Cu^2+ + 2e- -> Cu', ' | Cu | Cu^2+ | ', 'Cu^2+:Cu- Cu:Cu-'],
    ['NaCl + AgNO3 -> AgCl + NaNO3', ' |  |  | ', ''],
  ]) {
    const analysis = analyse(equation);
    assert.equal(summary(analysis), wanted, equation);
    assert.equal(marks(analysis), marked, equation);
    assert.deepEqual(analysis.unknown, [], equation);
  }
});

test('values the solver cannot find are reported, not taken as unchanged', () => {
  const analysis = analyse('FeCu + O2 -> FeO + CuO');
  assert.deepEqual(analysis.unknown.map(([symbol, sp]) => `${symbol} in ${sp.f}`), ['Fe in FeCu', 'Cu in FeCu']);
  assert.deepEqual(analysis.rows[0].elements.map((e) => e.values), [[], []]);
});

test('a species written back for the calculator reads as the same formula and charge', () => {
  for (const typed of ['MnO4^-', 'Fe^3+', 'SO4^2-', 'NH4+', 'Hg2^2+', 'K4[Fe(CN)6]', 'CuSO4·5H2O', '[Fe(CN)6]4-', 'SO4 2-', 'H2O(l)']) {
    const sp = BAL.parseSpecies(typed);
    const again = BAL.parseSpecies(formulaText(sp));
    assert.deepEqual([again.f, again.charge, again.counts], [sp.f, sp.charge, sp.counts], typed);
  }
  assert.equal(formulaText(BAL.parseSpecies('Cr2O7^2-')), 'Cr2O7^2-');
});
