import test from 'node:test';
import assert from 'node:assert/strict';
import { BAL } from './bal.js';
import { coupleFor, couplesFor } from './couples.js';

const FORWARD = 'runs as written under standard conditions';
const BACKWARD = 'runs the other way';
const cellOf = (text, medium) => {
  const { L, R } = BAL.parseEquation(text);
  return BAL.cell(L, R, medium);
};
const plain = (html) => html.replace(/<[^>]+>/g, '');

// E°cell, n and the verdict as textbooks give them for these cells.
const TEXTBOOK_CELLS = [
  ['Daniell cell', 'Zn + Cu^2+ -> Zn^2+ + Cu', 'acidic', 1.10, 2, FORWARD],
  ['permanganate and iron(II)', 'MnO4^- + Fe^2+ -> Mn^2+ + Fe^3+', 'acidic', 0.74, 5, FORWARD],
  ['dichromate and iodide', 'Cr2O7^2- + I^- -> Cr^3+ + I2', 'acidic', 0.79, 6, FORWARD],
  ['silver ions and copper', 'Ag^+ + Cu -> Ag + Cu^2+', 'acidic', 0.46, 2, FORWARD],
  ['chlorine and bromide', 'Cl2 + Br^- -> Cl^- + Br2', 'acidic', 0.29, 2, FORWARD],
  ['lead–acid cell', 'Pb + PbO2 + SO4^2- + H^+ -> PbSO4 + H2O', 'acidic', 2.05, 2, FORWARD],
  ['lead–acid cell, molecular', '2H2SO4 + Pb + PbO2 -> 2PbSO4 + 2H2O', 'acidic', 2.05, 2, FORWARD],
  ['zinc in acid', 'Zn + H^+ -> Zn^2+ + H2', 'acidic', 0.76, 2, FORWARD],
  ['iron(III) and tin(II)', 'Fe^3+ + Sn^2+ -> Fe^2+ + Sn^4+', 'acidic', 0.62, 2, FORWARD],
  ['copper in nitric acid', 'Cu + NO3^- -> Cu^2+ + NO', 'acidic', 0.62, 6, FORWARD],
  ['hydrogen peroxide and iron(II)', 'H2O2 + Fe^2+ -> Fe^3+ + H2O', 'acidic', 1.01, 2, FORWARD],
  ['iodine and thiosulfate', 'I2 + S2O3^2- -> I^- + S4O6^2-', 'acidic', 0.46, 2, FORWARD],
  ['magnesium and silver ions', 'Mg + Ag^+ -> Mg^2+ + Ag', 'acidic', 3.17, 2, FORWARD],
  ['aluminium and copper ions', 'Al + Cu^2+ -> Al^3+ + Cu', 'acidic', 2.00, 6, FORWARD],
  ['iron and copper ions', 'Fe + Cu^2+ -> Fe^2+ + Cu', 'acidic', 0.78, 2, FORWARD],
  ['permanganate and sulfite, basic', 'MnO4^- + SO3^2- -> MnO2 + SO4^2-', 'basic', 1.52, 6, FORWARD],
  ['mercury cell, basic', 'Zn + HgO -> ZnO + Hg', 'basic', 1.36, 2, FORWARD],
  ['nickel–cadmium cell, basic', 'Cd + NiO2 + H2O -> Cd(OH)2 + Ni(OH)2', 'basic', 1.30, 2, FORWARD],
  ['silver oxide cell, basic', 'Zn + Ag2O -> ZnO + Ag', 'basic', 1.60, 2, FORWARD],
  ['copper and zinc ions', 'Cu + Zn^2+ -> Cu^2+ + Zn', 'acidic', -1.10, 2, BACKWARD],
  ['bromine and chloride', 'Br2 + Cl^- -> Br^- + Cl2', 'acidic', -0.29, 2, BACKWARD],
  ['copper in acid', 'Cu + H^+ -> Cu^2+ + H2', 'acidic', -0.34, 2, BACKWARD],
];

test('textbook cells: E°cell, electrons and which way they run', () => {
  for (const [name, text, medium, E, n, verdict] of TEXTBOOK_CELLS) {
    const cell = cellOf(text, medium);
    assert.equal(cell.why, undefined, `${name}: ${cell.html}`);
    assert.ok(Math.abs(cell.E - E) < 0.015, `${name}: E°cell ${cell.E}`);
    assert.deepEqual([cell.n, cell.verdict], [n, verdict], name);
  }
});

test('ΔG° and K follow from E°cell and n, K written beyond the range of a number', () => {
  for (const [text, medium, dG, K] of [
    ['Zn + Cu^2+ -> Zn^2+ + Cu', 'acidic', '−212 kJ/mol', '1.5 × 10<sup>37</sup>'],
    ['Cu + Zn^2+ -> Cu^2+ + Zn', 'acidic', '212 kJ/mol', '6.5 × 10<sup>−38</sup>'],
    ['Cl2 + Br^- -> Cl^- + Br2', 'acidic', '−56.0 kJ/mol', '6.4 × 10<sup>9</sup>'],
    ['F2 + Li -> F^- + Li^+', 'acidic', '−1140 kJ/mol', '6.3 × 10<sup>199</sup>'],
    ['MnO4^- + Fe^2+ -> Mn^2+ + Fe^3+', 'acidic', '−357 kJ/mol', '3.5 × 10<sup>62</sup>'],
  ]) {
    const cell = cellOf(text, medium);
    assert.ok(Math.abs(cell.dG + (cell.n * 96.485 * cell.E)) < 0.01, text);
    assert.ok(Math.abs(cell.log10K * Math.LN10 / ((cell.n * 96485.33 * cell.E) / (8.31446 * 298.15)) - 1) < 1e-6, text);
    assert.deepEqual([cell.html.dG, cell.html.K], [dG, K], text);
  }
  const beyond = cellOf('F2 + Al -> F^- + Al^3+', 'acidic');
  assert.deepEqual([beyond.K, beyond.html.K], [Infinity, '2.7 × 10<sup>459</sup>']);
});

test('the cell is written anode first, with platinum where a couple has no metal, and its Nernst expression', () => {
  for (const [text, medium, notation, nernst] of [
    ['Zn + Cu^2+ -> Zn^2+ + Cu', 'acidic', 'Zn(s) | Zn2+ || Cu2+ | Cu(s)', 'E = 1.10 V − (0.0592 V / 2) log ([Zn2+] / [Cu2+])'],
    ['MnO4^- + Fe^2+ -> Mn^2+ + Fe^3+', 'acidic', 'Pt | Fe2+, Fe3+ || MnO4−, H+, Mn2+ | Pt',
      'E = 0.74 V − (0.0592 V / 5) log ([Mn2+][Fe3+]5 / ([MnO4−][Fe2+]5[H+]8))'],
    ['Cl2 + Br^- -> Cl^- + Br2', 'acidic', 'Pt | Br−, Br2(l) || Cl2(g), Cl− | Pt',
      'E = 0.29 V − (0.0592 V / 2) log ([Cl−]2 / (p(Cl2)[Br−]2))'],
    ['Zn + HgO -> ZnO + Hg', 'basic', 'Zn(s) | OH−, ZnO(s) || HgO(s), OH− | Hg(l)', 'E = 1.36 V − (0.0592 V / 2) log (1)'],
  ]) {
    const cell = cellOf(text, medium);
    assert.deepEqual([plain(cell.html.notation), plain(cell.html.nernst)], [notation, nernst], text);
  }
});

test('without a couple in the table, or without one oxidation and one reduction, there is no cell and a line says why', () => {
  for (const [text, medium, why, line] of [
    ['KMnO4 + HCl -> KCl + MnCl2 + Cl2 + H2O', 'acidic', 'not-in-table',
      'KMnO4/MnCl2 and Cl2/HCl: not in the table of standard potentials (acidic solution), so no cell is worked out.'],
    ['H2 + O2 -> H2O', 'acidic', 'not-in-table', 'H2O/H2: not in the table of standard potentials (acidic solution), so no cell is worked out.'],
    ['MnO4^- + C2O4^2- -> MnO2 + CO3^2-', 'basic', 'not-in-table',
      'CO32−/C2O42−: not in the table of standard potentials (basic solution), so no cell is worked out.'],
    ['Ag^+ + Cu -> Ag + Cu^2+', 'acidic', undefined, undefined],
    ['NaOH + HCl -> NaCl + H2O', 'acidic', 'not-redox', 'No element changes oxidation number, so there is no cell to work out.'],
    ['Fe^2+ -> Fe^3+ + e^-', 'acidic', 'one-sided',
      'A cell needs both an oxidation and a reduction between species of the equation; this equation has only one of them.'],
    ['As2S3 + NO3^- -> H3AsO4 + SO4^2- + NO', 'acidic', 'several',
      'More than one oxidation or more than one reduction takes place, so no single cell fits this equation.'],
    ['Zn + Cu^2+ -> Zn^2+ + Cu', 'neutral', 'medium', 'Choose the medium: "acidic" or "basic".'],
    ['Fe + O2 -> Fe2O3 + FeO', 'acidic', 'unbalanced', null],
  ]) {
    const cell = cellOf(text, medium);
    assert.equal(cell.why, why, text);
    if (line) assert.equal(plain(cell.html), line, text);
  }
});

test('every couple of the table is found by its own pair of species, in each medium it holds in', () => {
  const all = BAL.potentials();
  for (const couple of all) {
    const reduced = BAL.redox(couple.L, couple.R).changes.filter((c) => c.role === 'reduced');
    assert.equal(reduced.length, 1, couple.text);
    const [{ from, to }] = reduced;
    for (const medium of couple.media) {
      assert.equal(coupleFor(couplesFor(all, medium), couple.L[from], couple.R[to], BAL.redox), couple, `${couple.text} (${medium})`);
    }
  }
});

test('a balanced form and its analysis from the caller give the same cell as the equation alone', () => {
  for (const [text, medium] of [['MnO4^- + Fe^2+ -> Mn^2+ + Fe^3+', 'acidic'], ['Zn + HgO -> ZnO + Hg', 'basic']]) {
    const { L, R } = BAL.parseEquation(text);
    const half = BAL.halfMethod(L, R, medium);
    const [hL, hR] = [half.L, half.R].map((side) => side.map(([sp]) => sp));
    const [cl, cr] = [half.L, half.R].map((side) => side.map(([, n]) => n));
    const given = BAL.cell(hL, hR, medium, cl, cr, half.redox);
    const alone = BAL.cell(L, R, medium);
    assert.deepEqual([given.E, given.n, given.html], [alone.E, alone.n, alone.html], text);
  }
});
