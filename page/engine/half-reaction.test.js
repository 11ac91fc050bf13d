import test from 'node:test';
import assert from 'node:assert/strict';
import { halfMethod } from './half-reaction.js';
import { key } from './species.js';
import { parseEquation } from './equation.js';
import { TOO_LARGE } from './rational.js';

const solve = (eq, medium) => {
  const { L, R } = parseEquation(eq);
  return halfMethod(L, R, medium);
};

// Terms written compactly for comparison: coefficient (when not 1), formula, charge sign.
const charge = (q) => (q === 0 ? '' : `${Math.abs(q) === 1 ? '' : Math.abs(q)}${q > 0 ? '+' : '-'}`);
const term = ([sp, c]) => `${c === 1 ? '' : c}${sp.f}${charge(sp.charge)}`;
const written = (L, R) => `${L.map(term).join(' + ')} -> ${R.map(term).join(' + ')}`;

const cf = (n) => `<b class="cf">${n}</b>`;
const F = {
  Fe2: 'Fe<sup>2+</sup>', Fe3: 'Fe<sup>3+</sup>', MnO4: 'MnO<sub>4</sub><sup>−</sup>', Mn2: 'Mn<sup>2+</sup>',
  H2O: 'H<sub>2</sub>O', H: 'H<sup>+</sup>', e: 'e<sup>−</sup>', OH: 'OH<sup>−</sup>',
  Cl2: 'Cl<sub>2</sub>', Cl: 'Cl<sup>−</sup>', ClO3: 'ClO<sub>3</sub><sup>−</sup>',
};

test('permanganate and iron(II) in acid, step by step', () => {
  const r = solve('MnO4^- + Fe^2+ -> Mn^2+ + Fe^3+');
  assert.deepEqual(r.steps, [
    {
      t: 'Assign oxidation numbers and find what changes',
      h: `${F.Fe2}: Fe +2 · ${F.Fe3}: Fe +3 · ${F.MnO4}: Mn +7 · ${F.Mn2}: Mn +2. Fe is oxidised (+2 → +3); Mn is reduced (+7 → +2).`,
    },
    {
      t: 'Oxidation half-reaction',
      list: [
        `Oxidation half: ${F.Fe2} → ${F.Fe3} (atoms other than O and H balanced)`,
        `Add 1 e⁻ to the right to balance charge: ${F.Fe2} → ${F.Fe3} + ${F.e}`,
      ],
    },
    {
      t: 'Reduction half-reaction',
      list: [
        `Reduction half: ${F.MnO4} → ${F.Mn2} (atoms other than O and H balanced)`,
        `Add 4 H₂O to the right to balance O: ${F.MnO4} → ${F.Mn2} + ${cf(4)}${F.H2O}`,
        `Add 8 H⁺ to the left to balance H: ${F.MnO4} + ${cf(8)}${F.H} → ${F.Mn2} + ${cf(4)}${F.H2O}`,
        `Add 5 e⁻ to the left to balance charge: ${F.MnO4} + ${cf(8)}${F.H} + ${cf(5)}${F.e} → ${F.Mn2} + ${cf(4)}${F.H2O}`,
      ],
    },
    {
      t: 'Make the electrons equal',
      h: 'Electrons lost = electrons gained = 5: multiply the oxidation half by 5 and the reduction half by 1.',
    },
    {
      t: 'Add the half-reactions and cancel',
      h: `Electrons cancel and species on both sides are cancelled: ${cf(5)}${F.Fe2} + ${F.MnO4} + ${cf(8)}${F.H} → ${cf(5)}${F.Fe3} + ${F.Mn2} + ${cf(4)}${F.H2O}`,
    },
  ]);
  assert.equal(written(r.L, r.R), 'MnO4- + 5Fe2+ + 8H+ -> Mn2+ + 5Fe3+ + 4H2O');
  assert.equal(r.ox.type, 'ox');
  assert.equal(r.ox.n, 1);
  assert.equal(written(r.ox.L, r.ox.R), 'Fe2+ -> Fe3+ + e-');
  assert.deepEqual(r.ox.sh, r.steps[1].list);
  assert.equal(r.red.type, 'red');
  assert.equal(r.red.n, 5);
  assert.equal(written(r.red.L, r.red.R), 'MnO4- + 8H+ + 5e- -> Mn2+ + 4H2O');
});

test('chlorine disproportionating in base, step by step', () => {
  const r = solve('Cl2 -> Cl^- + ClO3^-', 'basic');
  const oxLeft = `${F.Cl2} + ${cf(6)}${F.H2O}`;
  assert.deepEqual(r.steps, [
    {
      t: 'Assign oxidation numbers and find what changes',
      h: `${F.Cl2}: Cl 0 · ${F.ClO3}: Cl +5 · ${F.Cl}: Cl −1. Cl is oxidised (0 → +5); Cl is reduced (0 → −1).` +
        ' This is disproportionation: the same species is both oxidised and reduced, so it is written in both half-reactions.',
    },
    {
      t: 'Oxidation half-reaction',
      list: [
        `Oxidation half: ${F.Cl2} → ${cf(2)}${F.ClO3} (atoms other than O and H balanced)`,
        `Add 6 H₂O to the left to balance O: ${oxLeft} → ${cf(2)}${F.ClO3}`,
        `Add 12 H⁺ to the right to balance H: ${oxLeft} → ${cf(2)}${F.ClO3} + ${cf(12)}${F.H}`,
        `Add 10 e⁻ to the right to balance charge: ${oxLeft} → ${cf(2)}${F.ClO3} + ${cf(12)}${F.H} + ${cf(10)}${F.e}`,
        `Add 12 OH⁻ to both sides, where 12 H⁺ + 12 OH⁻ make 12 H₂O: ${F.Cl2} + ${cf(12)}${F.OH} → ${cf(2)}${F.ClO3} + ${cf(6)}${F.H2O} + ${cf(10)}${F.e}`,
      ],
    },
    {
      t: 'Reduction half-reaction',
      list: [
        `Reduction half: ${F.Cl2} → ${cf(2)}${F.Cl} (atoms other than O and H balanced)`,
        `Add 2 e⁻ to the left to balance charge: ${F.Cl2} + ${cf(2)}${F.e} → ${cf(2)}${F.Cl}`,
      ],
    },
    {
      t: 'Make the electrons equal',
      h: 'Electrons lost = electrons gained = 10: multiply the oxidation half by 1 and the reduction half by 5.',
    },
    {
      t: 'Add the half-reactions and cancel',
      h: `Electrons cancel and species on both sides are cancelled: ${cf(6)}${F.Cl2} + ${cf(6)}${F.H2O} → ${cf(2)}${F.ClO3} + ${cf(12)}${F.H} + ${cf(10)}${F.Cl}`,
    },
    {
      t: 'Convert to basic solution',
      h: 'Add 12 OH⁻ to both sides. On the right, 12 H⁺ + 12 OH⁻ combine to 12 H₂O; then cancel water that appears on both sides.',
    },
    { t: 'Simplify', h: 'All coefficients share a factor of 2; divide through by 2.' },
  ]);
  assert.equal(written(r.L, r.R), '3Cl2 + 6OH- -> 5Cl- + ClO3- + 3H2O');
});

test('further results: electron factors, basic conversion and the final equation', () => {
  for (const [eq, medium, electrons, basic, result] of [
    ['H2O2 -> H2O + O2', 'acidic', [2, 1, 1], null, '2H2O2 -> 2H2O + O2'],
    ['Cu + NO3^- -> Cu^2+ + NO', 'acidic', [6, 3, 2], null, '3Cu + 2NO3- + 8H+ -> 3Cu2+ + 2NO + 4H2O'],
    ['I2 + S2O3^2- -> I^- + S4O6^2-', 'acidic', [2, 1, 1], null, 'I2 + 2S2O32- -> 2I- + S4O62-'],
    ['As2S3 + NO3^- -> H3AsO4 + SO4^2- + NO', 'acidic', [84, 3, 28], null,
      '3As2S3 + 28NO3- + 10H+ + 4H2O -> 6H3AsO4 + 9SO42- + 28NO'],
    ['MnO4^- + I^- -> MnO2 + I2', 'basic', [6, 3, 2], [8, 'left'], '2MnO4- + 6I- + 4H2O -> 2MnO2 + 3I2 + 8OH-'],
    ['Cr(OH)3 + ClO3^- -> CrO4^2- + Cl^-', 'basic', [6, 2, 1], [4, 'right'],
      '2Cr(OH)3 + ClO3- + 4OH- -> 2CrO42- + Cl- + 5H2O'],
    ['Zn + NO3^- -> Zn(OH)4^2- + NH3', 'basic', [8, 4, 1], [7, 'right'], '4Zn + NO3- + 7OH- + 6H2O -> 4Zn(OH)42- + NH3'],
  ]) {
    const r = solve(eq, medium);
    const step = (title) => r.steps.find((s) => s.t === title)?.h ?? null;
    const [m, oxFactor, redFactor] = electrons;
    assert.equal(step('Make the electrons equal'),
      `Electrons lost = electrons gained = ${m}: multiply the oxidation half by ${oxFactor} and the reduction half by ${redFactor}.`, eq);
    assert.equal(step('Convert to basic solution'), basic &&
      `Add ${basic[0]} OH⁻ to both sides. On the ${basic[1]}, ${basic[0]} H⁺ + ${basic[0]} OH⁻ combine to ${basic[0]} H₂O; then cancel water that appears on both sides.`, eq);
    assert.equal(written(r.L, r.R), result, eq);
  }
});

test('one reactant oxidised in two elements is one half, named by its first element', () => {
  const r = solve('As2S3 + NO3^- -> H3AsO4 + SO4^2- + NO');
  assert.match(r.steps[0].h, /\. As is oxidised \(\+3 → \+5\); N is reduced \(\+5 → \+2\)\.$/);
  assert.equal(r.ox.sh[0],
    'Oxidation half: As<sub>2</sub>S<sub>3</sub> → <b class="cf">2</b>H<sub>3</sub>AsO<sub>4</sub> + <b class="cf">3</b>SO<sub>4</sub><sup>2−</sup> (atoms other than O and H balanced)');
  assert.equal(r.ox.n, 28);
});

test('species of H and O only are compared, listed and balanced by all their elements', () => {
  const r = solve('H2O2 -> H2O + O2');
  assert.equal(r.steps[0].h,
    'H<sub>2</sub>O<sub>2</sub>: H +1, O −1 · O<sub>2</sub>: O 0 · H<sub>2</sub>O: H +1, O −2. O is oxidised (−1 → 0); O is reduced (−1 → −2).' +
    ' This is disproportionation: the same species is both oxidised and reduced, so it is written in both half-reactions.');
  assert.equal(written(r.ox.L, r.ox.R), 'H2O2 -> O2 + 2H+ + 2e-');
  assert.equal(written(r.red.L, r.red.R), 'H2O2 + 2H+ + 2e- -> 2H2O');
});

test('typed species outside both halves only lend their places to the result', () => {
  for (const [eq, result] of [
    ['MnO4^- + Fe^2+ + K^+ -> Mn^2+ + Fe^3+ + K^+', 'MnO4- + 5Fe2+ + 8H+ -> Mn2+ + 5Fe3+ + 4H2O'],
    ['MnO4^- + Fe^2+ + H^+ -> Mn^2+ + Fe^3+ + H2O', 'MnO4- + 5Fe2+ + 8H+ -> Mn2+ + 5Fe3+ + 4H2O'],
    ['H^+ + Fe^2+ + MnO4^- -> H2O + Fe^3+ + Mn^2+', '8H+ + 5Fe2+ + MnO4- -> 4H2O + 5Fe3+ + Mn2+'],
    ['Fe^2+ + MnO4^- + e- -> Mn^2+ + Fe^3+', '5Fe2+ + MnO4- + 8H+ -> Mn2+ + 5Fe3+ + 4H2O'],
  ]) {
    const r = solve(eq);
    assert.equal(written(r.L, r.R), result, eq);
    assert.ok(r.L.concat(r.R).every(([sp]) => sp.f !== 'K'), eq);
  }
});

test('the combined equation keeps table order; only the result is sorted', () => {
  const r = solve('Cr(OH)3 + ClO3^- -> CrO4^2- + Cl^-', 'basic');
  assert.equal(r.steps.find((s) => s.t === 'Add the half-reactions and cancel').h,
    'Electrons cancel and species on both sides are cancelled: <b class="cf">2</b>Cr(OH)<sub>3</sub> + ClO<sub>3</sub><sup>−</sup> → ' +
    'H<sub>2</sub>O + <b class="cf">4</b>H<sup>+</sup> + <b class="cf">2</b>CrO<sub>4</sub><sup>2−</sup> + Cl<sup>−</sup>');
});

test('only the exact word "basic" asks for basic solution', () => {
  const titles = (eq, medium) => solve(eq, medium).steps.map((s) => s.t);
  for (const medium of ['Basic', 'BASIC', 'acidic', '', undefined]) {
    assert.ok(!titles('MnO4^- + I^- -> MnO2 + I2', medium).includes('Convert to basic solution'), String(medium));
  }
  // In basic solution with no hydrogen ions left after adding, there is nothing to convert.
  const r = solve('I2 + S2O3^2- -> I^- + S4O6^2-', 'basic');
  assert.ok(!r.steps.some((s) => s.t === 'Convert to basic solution'));
  assert.equal(written(r.L, r.R), 'I2 + 2S2O32- -> 2I- + S4O62-');
});

test('refuses what it cannot split into one oxidation and one reduction', () => {
  const notRedox = 'No element changes oxidation number, so this is not a redox reaction. Use the ordinary balancer.';
  const oneWay = 'Every change here goes the same way: two or more oxidations, or two or more reductions, and nothing to take or give their electrons.'
    + ' This tool handles one oxidation and one reduction, or one half-reaction on its own. Try the ordinary balancer.';
  const tooMany = 'More than two half-reactions: this tool handles one oxidation and one reduction. Try the ordinary balancer.';
  const noSplit =
    'Could not split this into two simple half-reactions (for example when one compound contains both the oxidised and the reduced element). Use the ordinary balancer.';
  for (const [eq, message] of [
    ['NaCl + AgNO3 -> AgCl + NaNO3', notRedox],
    // The two nitrogens of NH4NO3 meet in N2O: one species on both sides of both halves.
    ['NH4NO3 -> N2O + H2O', noSplit],
    ['Fe^2+ + Sn^2+ -> Fe^3+ + Sn^4+', oneWay],
    ['Fe^2+ + Sn^2+ + MnO4^- -> Fe^3+ + Sn^4+ + Mn^2+', tooMany],
    ['KMnO4 + HCl -> KCl + MnCl2 + Cl2 + H2O', noSplit],
    ['Cu + HNO3 -> Cu(NO3)2 + NO + H2O', noSplit],
    // Pyrite to Fe2S3 and S: Fe rises and S falls inside one half, which then needs no electrons.
    ['FeS2 + O2 -> Fe2S3 + S + H2O',
      'The oxidation half-reaction balances in charge without any electrons, so it transfers none. Use the ordinary balancer.'],
    ['Fe2S3 + S + Fe^2+ -> FeS2 + Fe^3+',
      'The reduction half-reaction balances in charge without any electrons, so it transfers none. Use the ordinary balancer.'],
    // In chromium(II) hypochlorite Cr goes +2 → +3, but Cl falls further (+1 → −1): the
    // balanced "oxidation" takes up 9 electrons, which could never cancel against the reduction's.
    ['Cr(OCl)2 + MnO4^- -> CrCl3 + Cr^3+ + Mn^2+',
      'The oxidation half-reaction takes up electrons once balanced, so it is not an oxidation. Use the ordinary balancer.'],
    ['CrCl3 + Cr^3+ + Fe^2+ -> Cr(OCl)2 + Fe^3+',
      'The reduction half-reaction gives off electrons once balanced, so it is not a reduction. Use the ordinary balancer.'],
    ['NO2 + NO3^- -> NO3^- + NO2 + H2O',
      'The two half-reactions cancel each other out completely, so nothing reacts. Check the equation.'],
  ]) assert.throws(() => solve(eq), { message }, eq);
});

test('electron counts past 2^53 are refused, those up to it are exact', () => {
  // Cu(a) → a Cu²⁺ loses 2a electrons and b Ag⁺ → Ag(b) gains b, so with b odd and coprime to a
  // the electrons meet at 2ab, which is also the largest coefficient.
  const [a, b] = [201326595, 22369621]; // 2ab = 2^53 − 2
  const r = solve(`Cu${a} + Ag^+ -> Cu^2+ + Ag${b}`);
  assert.equal(written(r.L, r.R), `${b}Cu${a} + ${2 * a * b}Ag+ -> ${a * b}Cu2+ + ${2 * a}Ag${b}`);
  assert.equal(2 * a * b, 2 ** 53 - 2);
  assert.throws(() => solve('Cu134217728 + Ag^+ -> Cu^2+ + Ag134217729'), { message: TOO_LARGE });
});

test('the species key joins formula and charge', () => {
  for (const [typed, k] of [['MnO4^-', 'MnO4|-1'], ['H^+', 'H|1'], ['H2O', 'H2O|0'], ['e-', 'e|-1'], ['SO4^2-', 'SO4|-2']]) {
    assert.equal(key(parseEquation(`${typed} -> O2`).L[0]), k, typed);
  }
});

// Checks a result by recounting: every element and the charge agree across the arrow.
function assertConserved(L, R, label) {
  const total = (terms, of) => terms.reduce((sum, [sp, c]) => sum + of(sp) * c, 0);
  const els = new Set([...L, ...R].flatMap(([sp]) => Object.keys(sp.counts)));
  for (const el of els) assert.equal(total(L, (sp) => sp.counts[el] ?? 0), total(R, (sp) => sp.counts[el] ?? 0), `${label}: ${el}`);
  assert.equal(total(L, (sp) => sp.charge), total(R, (sp) => sp.charge), `${label}: charge`);
}

test('oxygen and hydrogen that change: O2, peroxides, peroxo O, O2 from an oxoanion, H2 and hydride', () => {
  for (const [eq, medium, result, oxidation, reduction] of [
    ['Mn^2+ + S2O8^2- -> MnO4^- + SO4^2-', 'acidic', '2Mn2+ + 5S2O82- + 8H2O -> 2MnO4- + 10SO42- + 16H+',
      'Mn2+ + 4H2O -> MnO4- + 8H+ + 5e-', 'S2O82- + 2e- -> 2SO42-'],
    ['ClO3^- -> Cl^- + O2', 'acidic', '2ClO3- -> 2Cl- + 3O2', '2H2O -> O2 + 4H+ + 4e-', 'ClO3- + 6H+ + 6e- -> Cl- + 3H2O'],
    ['Fe^2+ + O2 -> Fe^3+', 'acidic', '4Fe2+ + O2 + 4H+ -> 4Fe3+ + 2H2O', 'Fe2+ -> Fe3+ + e-', 'O2 + 4H+ + 4e- -> 2H2O'],
    ['Fe(OH)2 + O2 -> Fe(OH)3', 'basic', '4Fe(OH)2 + O2 + 2H2O -> 4Fe(OH)3', 'Fe(OH)2 + OH- -> Fe(OH)3 + e-', 'O2 + 2H2O + 4e- -> 4OH-'],
    ['HBrO -> Br^- + O2', 'acidic', '2HBrO -> 2Br- + O2 + 2H+', '2H2O -> O2 + 4H+ + 4e-', 'HBrO + H+ + 2e- -> Br- + H2O'],
    ['FeS2 + O2 -> Fe2O3 + SO2', 'acidic', '4FeS2 + 11O2 -> 2Fe2O3 + 8SO2',
      '2FeS2 + 11H2O -> Fe2O3 + 4SO2 + 22H+ + 22e-', 'O2 + 4H+ + 4e- -> 2H2O'],
    ['Fe + O2 -> Fe2O3', 'acidic', '4Fe + 3O2 -> 2Fe2O3', '2Fe + 3H2O -> Fe2O3 + 6H+ + 6e-', 'O2 + 4H+ + 4e- -> 2H2O'],
    ['MnO4^- + H2O2 -> Mn^2+ + O2', 'acidic', '2MnO4- + 5H2O2 + 6H+ -> 2Mn2+ + 5O2 + 8H2O',
      'H2O2 -> O2 + 2H+ + 2e-', 'MnO4- + 8H+ + 5e- -> Mn2+ + 4H2O'],
    ['MnO4^- + H2O2 -> MnO2 + O2', 'basic', '2MnO4- + 3H2O2 -> 2MnO2 + 3O2 + 2OH- + 2H2O',
      'H2O2 + 2OH- -> O2 + 2H2O + 2e-', 'MnO4- + 2H2O + 3e- -> MnO2 + 4OH-'],
    ['H2O2 + ClO2 -> ClO2^- + O2', 'basic', 'H2O2 + 2ClO2 + 2OH- -> 2ClO2- + O2 + 2H2O', 'H2O2 + 2OH- -> O2 + 2H2O + 2e-', 'ClO2 + e- -> ClO2-'],
    ['Fe^2+ + H2O2 -> Fe^3+', 'acidic', '2Fe2+ + H2O2 + 2H+ -> 2Fe3+ + 2H2O', 'Fe2+ -> Fe3+ + e-', 'H2O2 + 2H+ + 2e- -> 2H2O'],
    ['CO2 + H2O -> C6H12O6 + O2', 'acidic', '6CO2 + 6H2O -> C6H12O6 + 6O2', '2H2O -> O2 + 4H+ + 4e-', '6CO2 + 24H+ + 24e- -> C6H12O6 + 6H2O'],
    ['Zn + H^+ -> Zn^2+ + H2', 'acidic', 'Zn + 2H+ -> Zn2+ + H2', 'Zn -> Zn2+ + 2e-', '2H+ + 2e- -> H2'],
    ['Cu^2+ + H2 -> Cu', 'acidic', 'Cu2+ + H2 -> Cu + 2H+', 'H2 -> 2H+ + 2e-', 'Cu2+ + 2e- -> Cu'],
    ['H^- + H2O -> H2 + OH^-', 'basic', 'H- + H2O -> H2 + OH-', '2H- -> H2 + 2e-', '2H2O + 2e- -> H2 + 2OH-'],
  ]) {
    const r = solve(eq, medium);
    assert.equal(written(r.L, r.R), result, eq);
    assert.equal(written(r.ox.L, r.ox.R), oxidation, eq);
    assert.equal(written(r.red.L, r.red.R), reduction, eq);
    assertConserved(r.L, r.R, eq);
  }
});

test('the working names an O or H change and lists the peroxo O it comes from', () => {
  const r = solve('Mn^2+ + S2O8^2- -> MnO4^- + SO4^2-');
  assert.equal(r.steps[0].h, 'Mn<sup>2+</sup>: Mn +2 · MnO<sub>4</sub><sup>−</sup>: Mn +7 · S<sub>2</sub>O<sub>8</sub><sup>2−</sup>: O −7/4, S +6 · '
    + 'SO<sub>4</sub><sup>2−</sup>: O −2, S +6. Mn is oxidised (+2 → +7); O is reduced (−7/4 → −2).');
  assert.match(solve('Fe^2+ + O2 -> Fe^3+').steps[0].h, /O is reduced \(0 → −2\)\.$/);
});

test('a single half-equation is balanced with its electrons and named oxidation or reduction', () => {
  for (const [eq, medium, result, type] of [
    ['MnO4^- -> Mn^2+', 'acidic', 'MnO4- + 8H+ + 5e- -> Mn2+ + 4H2O', 'red'],
    ['MnO4^- -> MnO2', 'basic', 'MnO4- + 2H2O + 3e- -> MnO2 + 4OH-', 'red'],
    ['Cr2O7^2- -> Cr^3+', 'acidic', 'Cr2O72- + 14H+ + 6e- -> 2Cr3+ + 7H2O', 'red'],
    ['Al -> Al(OH)4^-', 'basic', 'Al + 4OH- -> Al(OH)4- + 3e-', 'ox'],
    ['H2O2 -> O2', 'acidic', 'H2O2 -> O2 + 2H+ + 2e-', 'ox'],
    ['H2O2 -> O2', 'basic', 'H2O2 + 2OH- -> O2 + 2H2O + 2e-', 'ox'],
    ['O2 -> H2O2', 'acidic', 'O2 + 2H+ + 2e- -> H2O2', 'red'],
    ['NO2^- -> NO3^-', 'acidic', 'NO2- + H2O -> NO3- + 2H+ + 2e-', 'ox'],
    // A typed electron keeps its place in the answer.
    ['Fe^3+ + e^- -> Fe^2+', 'acidic', 'Fe3+ + e- -> Fe2+', 'red'],
  ]) {
    const r = solve(eq, medium);
    assert.equal(written(r.L, r.R), result, eq);
    assert.equal(r[type === 'ox' ? 'red' : 'ox'], null, eq);
    assert.deepEqual(r.steps.map((s) => s.t), ['Assign oxidation numbers and find what changes', `${type === 'ox' ? 'Oxidation' : 'Reduction'} half-reaction`], eq);
    assert.match(r.steps[0].h, type === 'ox' ? /an oxidation, with the electrons on the right\.$/ : /a reduction, with the electrons on the left\.$/, eq);
    assertConserved(r.L, r.R, eq);
  }
});

test('in basic solution the halves and the result hold OH⁻, never H⁺', () => {
  for (const eq of ['Cl2 -> Cl^- + ClO3^-', 'MnO4^- + I^- -> MnO2 + I2', 'Cr(OH)3 + ClO3^- -> CrO4^2- + Cl^-', 'Al -> Al(OH)4^-',
    'Zn + NO3^- -> Zn(OH)4^2- + NH3', 'Fe(OH)2 + O2 -> Fe(OH)3']) {
    const r = solve(eq, 'basic');
    const shown = [r.L, r.R, ...[r.ox, r.red].filter(Boolean).flatMap((half) => [half.L, half.R])];
    assert.ok(shown.every((terms) => terms.every(([sp]) => key(sp) !== 'H|1')), eq);
  }
});

test('the result carries the analysis of its own balanced equation', () => {
  const { redox } = solve('MnO4^- + H2O2 -> Mn^2+ + O2');
  assert.deepEqual([redox.oxidised, redox.reduced, redox.electrons], [['O'], ['Mn'], 10]);
  assert.deepEqual([redox.oxidisingAgents, redox.reducingAgents], [[0], [1]]);
});
