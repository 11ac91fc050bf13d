import test from 'node:test';
import assert from 'node:assert/strict';
import { redox } from './redox.js';
import { parseEquation } from './equation.js';
import { balance } from './balance.js';

const analyse = (equation, withCoefficients = false) => {
  const { L, R } = parseEquation(equation);
  if (!withCoefficients) return { L, R, analysis: redox(L, R) };
  const { coef } = balance(L, R);
  return { L, R, analysis: redox(L, R, coef.slice(0, L.length), coef.slice(L.length)) };
};
const names = (list, indices) => indices.map((i) => list[i].f).join(' ');
// The elements oxidised and reduced, then the oxidising and the reducing agents.
const summary = ({ L, analysis: a }) =>
  [a.oxidised.join(' '), a.reduced.join(' '), names(L, a.oxidisingAgents), names(L, a.reducingAgents)].join(' | ');
// Where each change is marked: "HNO3:N-" for N reduced in HNO3, "ClO3:Cl-O+" for two elements.
const marks = ({ analysis }) => analysis.rows.flatMap((row) => {
  const changed = row.elements.filter((e) => e.oxidised || e.reduced);
  return changed.length ? [`${row.sp.f}:${changed.map((e) => `${e.symbol}${e.oxidised ? '+' : ''}${e.reduced ? '-' : ''}`).join('')}`] : [];
}).join(' ');

test('rising and falling oxidation numbers name the elements and the agents', () => {
  for (const [equation, wanted, marked] of [
    ['MnO4^- + Fe^2+ -> Mn^2+ + Fe^3+', 'Fe | Mn | MnO4 | Fe', 'MnO4:Mn- Fe:Fe+ Mn:Mn- Fe:Fe+'],
    // Only the nitrogen that ends in NO is reduced; the nitrate kept in Cu(NO3)2 is not marked.
    ['Cu + HNO3 -> Cu(NO3)2 + NO + H2O', 'Cu | N | HNO3 | Cu', 'Cu:Cu+ HNO3:N- Cu(NO3)2:Cu+ NO:N-'],
    ['KMnO4 + HCl -> KCl + MnCl2 + Cl2 + H2O', 'Cl | Mn | KMnO4 | HCl', 'KMnO4:Mn- HCl:Cl+ MnCl2:Mn- Cl2:Cl+'],
    ['Cl2 -> Cl^- + ClO3^-', 'Cl | Cl | Cl2 | Cl2', 'Cl2:Cl+- Cl:Cl- ClO3:Cl+'],
    // Both environments of N count, not their average (+1, the same as in N2O).
    ['NH4NO3 -> N2O + H2O', 'N | N | NH4NO3 | NH4NO3', 'NH4NO3:N+- N2O:N+-'],
    ['Fe3O4 + CO -> FeO + CO2', 'C | Fe | Fe3O4 | CO', 'Fe3O4:Fe- CO:C+ FeO:Fe- CO2:C+'],
    ['K4[Fe(CN)6] + KMnO4 + H2SO4 -> KHSO4 + Fe2(SO4)3 + MnSO4 + HNO3 + CO2 + H2O',
      'Fe C N | Mn | KMnO4 | K4[Fe(CN)6]', 'K4[Fe(CN)6]:Fe+C+N+ KMnO4:Mn- Fe2(SO4)3:Fe+ MnSO4:Mn- HNO3:N+ CO2:C+'],
    // Electrons are not substances: there is no reducing agent among the species.
    ['Cu^2+ + 2e- -> Cu', ' | Cu | Cu | ', 'Cu:Cu- Cu:Cu-'],
    ['NaCl + AgNO3 -> AgCl + NaNO3', ' |  |  | ', ''],
  ]) {
    const found = analyse(equation);
    assert.equal(summary(found), wanted, equation);
    assert.equal(marks(found), marked, equation);
    assert.deepEqual(found.analysis.unknown, [], equation);
  }
});

test('an element in two roles is attributed to the species that turns into the other', () => {
  for (const [equation, wanted, marked] of [
    // O of the permanganate ends in water, unchanged; only the peroxide's O becomes O2.
    ['2MnO4^- + 5H2O2 + 6H^+ -> 2Mn^2+ + 5O2 + 8H2O', 'O | Mn | MnO4 | H2O2', 'MnO4:Mn- H2O2:O+ Mn:Mn- O2:O+'],
    // The O2 of photosynthesis comes from water; CO2 is only reduced.
    ['6CO2 + 6H2O -> C6H12O6 + 6O2', 'O | C | CO2 | H2O', 'CO2:C- H2O:O+ C6H12O6:C- O2:O+'],
    ['H2O2 + 2ClO2 + 2OH^- -> 2ClO2^- + O2 + 2H2O', 'O | Cl | ClO2 | H2O2', 'H2O2:O+ ClO2:Cl- ClO2:Cl- O2:O+'],
    ['2H2O2 -> 2H2O + O2', 'O | O | H2O2 | H2O2', 'H2O2:O+- H2O:O- O2:O+'],
    ['2Fe^2+ + H2O2 + 2H^+ -> 2Fe^3+ + 2H2O', 'Fe | O | H2O2 | Fe', 'Fe:Fe+ H2O2:O- Fe:Fe+ H2O:O-'],
    // The peroxo O of S2O8^2- is reduced into sulfate, not into the permanganate.
    ['2Mn^2+ + 5S2O8^2- + 8H2O -> 2MnO4^- + 10SO4^2- + 16H^+', 'Mn | O | S2O8 | Mn', 'Mn:Mn+ S2O8:O- MnO4:Mn+ SO4:O-'],
    // O2 from an oxoanion whose other element is reduced: the chlorate is both agents.
    ['2ClO3^- -> 2Cl^- + 3O2', 'O | Cl | ClO3 | ClO3', 'ClO3:Cl-O+ Cl:Cl- O2:O+'],
    ['4FeS2 + 11O2 -> 2Fe2O3 + 8SO2', 'Fe S | O | O2 | FeS2', 'FeS2:Fe+S+ O2:O- Fe2O3:Fe+O- SO2:S+O-'],
    ['Cu2S + O2 -> 2Cu + SO2', 'S | Cu O | Cu2S O2 | Cu2S', 'Cu2S:Cu-S+ O2:O- Cu:Cu- SO2:S+O-'],
    ['NaH + H2O -> NaOH + H2', 'H | H | H2O | NaH', 'NaH:H+ H2O:H- H2:H+-'],
    ['2H2 + O2 -> 2H2O', 'H | O | O2 | H2', 'H2:H+ O2:O- H2O:H+O-'],
    // With nothing on the right to hold it, the O of O2 goes to the water the method adds.
    ['Fe^2+ + O2 -> Fe^3+', 'Fe | O | O2 | Fe', 'Fe:Fe+ O2:O- Fe:Fe+'],
  ]) {
    const found = analyse(equation);
    assert.equal(summary(found), wanted, equation);
    assert.equal(marks(found), marked, equation);
  }
});

test('with coefficients, the atoms that change and the electrons they carry', () => {
  for (const [equation, changes, total] of [
    ['Cu + HNO3 -> Cu(NO3)2 + NO + H2O', 'Cu 3 6, N 2 6', 6],
    ['KMnO4 + HCl -> KCl + MnCl2 + Cl2 + H2O', 'Mn 2 10, Cl 10 10', 10],
    ['Fe3O4 + CO -> FeO + CO2', 'Fe 3 2, C 1 2', 2],
    ['Cl2 + OH^- -> Cl^- + ClO3^- + H2O', 'Cl 5 5, Cl 1 5', 5],
    ['IO3^- + I^- + H^+ -> I2 + H2O', 'I 1 5, I 5 5', 5],
    ['NH4NO3 -> N2O + H2O', 'N 1 4, N 1 4', 4],
    ['CO2 + H2O -> C6H12O6 + O2', 'C 6 24, O 12 24', 24],
    ['FeS2 + O2 -> Fe2O3 + SO2', 'Fe 4 4, S 8 40, O 6 12, O 16 32', 44],
    ['As2S3 + NO3^- + H^+ + H2O -> H3AsO4 + SO4^2- + NO', 'As 6 12, S 9 72, N 28 84', 84],
  ]) {
    const { analysis } = analyse(equation, true);
    assert.equal(analysis.changes.map((c) => `${c.el} ${c.atoms} ${c.electrons}`).join(', '), changes, equation);
    assert.equal(analysis.electrons, total, equation);
  }
  const { analysis } = analyse('Cu + HNO3 -> Cu(NO3)2 + NO + H2O');
  assert.deepEqual([analysis.electrons, analysis.changes[0].atoms, analysis.changes[0].electrons], [null, null, null]);
});

test('values the solver cannot find are reported, not taken as unchanged', () => {
  const { analysis } = analyse('FeCu + O2 -> FeO + CuO');
  assert.deepEqual(analysis.unknown.map(([symbol, sp]) => `${symbol} in ${sp.f}`), ['Fe in FeCu', 'Cu in FeCu']);
  assert.deepEqual(analysis.rows[0].elements.map((e) => e.values), [[], []]);
});
