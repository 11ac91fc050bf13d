// Generated equations, seeded so that a failure can be replayed. Answers are checked by recounting
// atoms and charge, never against the balancer's own arithmetic.
import test from 'node:test';
import assert from 'node:assert/strict';
import { nullspace } from './nullspace.js';
import { balance, atomTable } from './balance.js';
import { halfMethod } from './half-reaction.js';
import { parseEquation } from './equation.js';
import { gcd, TOO_LARGE } from './rational.js';
import { seededRandom } from '../../tests/support/seeded-random.js';

const SEED = 5260053;

const random = seededRandom(SEED);
const int = (lo, hi) => lo + Math.floor(random() * (hi - lo + 1));
const pick = (list) => list[int(0, list.length - 1)];
const shuffled = (list) => list.map((x) => [random(), x]).sort((a, b) => a[0] - b[0]).map(([, x]) => x);

const BALANCE_MESSAGES = [
  /^[A-Z][a-z]? appears only on the (left|right) side, so the equation cannot be balanced\. Check the formulas\.$/,
  /^No balanced form exists — check the formulas \(and charges\)\.$/,
  /^This cannot be balanced with all substances on the sides given \(a substance may be on the wrong side, or not take part\)\.$/,
];
const HALF_MESSAGES = [
  'No element changes oxidation number, so this is not a redox reaction. Use the ordinary balancer.',
  'Every change here goes the same way: two or more oxidations, or two or more reductions, and nothing to take or give their electrons.'
    + ' This tool handles one oxidation and one reduction, or one half-reaction on its own. Try the ordinary balancer.',
  'More than two half-reactions: this tool handles one oxidation and one reduction. Try the ordinary balancer.',
  'Could not split this into two simple half-reactions (for example when one compound contains both the oxidised and the reduced element). Use the ordinary balancer.',
  'The oxidation half-reaction balances in charge without any electrons, so it transfers none. Use the ordinary balancer.',
  'The reduction half-reaction balances in charge without any electrons, so it transfers none. Use the ordinary balancer.',
  'The two half-reactions cancel each other out completely, so nothing reacts. Check the equation.',
  'The oxidation half-reaction takes up electrons once balanced, so it is not an oxidation. Use the ordinary balancer.',
  'The reduction half-reaction gives off electrons once balanced, so it is not a reduction. Use the ordinary balancer.',
];

function assertDocumentedFailure(run, messages, label) {
  try {
    run();
  } catch (err) {
    const known = err.message === TOO_LARGE || messages.some((m) => (typeof m === 'string' ? m === err.message : m.test(err.message)));
    if (!known) assert.fail(`${label}: unexpected ${err.stack}`);
    return true;
  }
  return false;
}

// Rank over the integers modulo a large prime: an independent count of the pivot columns.
function rankModPrime(M, ncol) {
  const P = 2147483647n;
  const A = M.map((row) => row.map((x) => ((BigInt(x) % P) + P) % P));
  let rank = 0;
  for (let c = 0; c < ncol && rank < A.length; c++) {
    const p = A.findIndex((row, i) => i >= rank && row[c] !== 0n);
    if (p < 0) continue;
    [A[rank], A[p]] = [A[p], A[rank]];
    let inv = 1n;
    for (let e = P - 2n, b = A[rank][c]; e > 0n; e >>= 1n, b = (b * b) % P) if (e & 1n) inv = (inv * b) % P;
    A.forEach((row, i) => {
      if (i === rank || row[c] === 0n) return;
      const f = (row[c] * inv) % P;
      A[i] = row.map((x, j) => (((x - f * A[rank][j]) % P) + P) % P);
    });
    rank++;
  }
  return rank;
}

test('null space vectors solve the matrix exactly and span all of it', () => {
  for (let n = 0; n < 400; n++) {
    const rows = int(0, 6);
    const ncol = int(1, 8);
    // Every fourth matrix has entries large enough to push the work past 2^53.
    const size = n % 4 === 0 ? 2 ** 40 : 6;
    const M = Array.from({ length: rows }, () =>
      Array.from({ length: ncol }, () => (random() < 0.4 ? 0 : int(-size, size))));
    const basis = nullspace(M, ncol);
    assert.equal(basis.length, ncol - rankModPrime(M, ncol), JSON.stringify(M));
    for (const v of basis) {
      for (const row of M) {
        // Σ row[j]·n_j/d_j = 0, checked over the common denominator in BigInt.
        const den = v.reduce((acc, [, d]) => acc * d, 1n);
        const sum = row.reduce((acc, x, j) => acc + BigInt(x) * v[j][0] * (den / v[j][1]), 0n);
        assert.equal(sum, 0n, JSON.stringify(M));
      }
    }
  }
});

const ELEMENTS = ['H', 'O', 'C', 'N', 'S', 'Fe', 'Cu', 'Cl', 'K', 'Mn'];

function randomSpecies() {
  const counts = {};
  for (let k = int(1, 3); k > 0; k--) counts[pick(ELEMENTS)] = int(1, 6);
  return { f: Object.entries(counts).map(([el, c]) => el + c).join(''), counts, charge: random() < 0.3 ? int(-3, 3) : 0, state: '' };
}

// Right-hand species made by sharing out the atoms of a weighted left side: always balanceable.
function balanceableEquation() {
  const L = Array.from({ length: int(1, 4) }, randomSpecies);
  const pool = {};
  let charge = 0;
  for (const sp of L) {
    const c = int(1, 4);
    for (const [el, k] of Object.entries(sp.counts)) pool[el] = (pool[el] ?? 0) + c * k;
    charge += c * sp.charge;
  }
  const parts = int(1, 4);
  const R = Array.from({ length: parts }, () => ({ counts: {}, charge: 0, state: '' }));
  for (const [el, total] of Object.entries(pool)) {
    let left = total;
    shuffled(R).forEach((sp, i) => {
      const share = i === parts - 1 ? left : int(0, left);
      if (share > 0) sp.counts[el] = share;
      left -= share;
    });
  }
  R.forEach((sp) => {
    sp.f = Object.entries(sp.counts).map(([el, c]) => el + c).join('');
  });
  const products = R.filter((sp) => sp.f);
  products[0].charge = charge;
  return { L, R: products };
}

function assertBalanced(L, R, coef, label) {
  assert.ok(coef.every((c) => Number.isSafeInteger(c) && c > 0), `${label}: ${coef}`);
  assert.equal(coef.reduce(gcd, 0), 1, `${label}: ${coef} share a factor`);
  for (const [name, left, right] of atomTable(L, R, coef.slice(0, L.length), coef.slice(L.length))) {
    assert.equal(left, right, `${label}: ${name} with ${coef}`);
  }
}

test('every balance found conserves each element and the charge, in coprime positive integers', () => {
  let found = 0;
  for (let n = 0; n < 1500; n++) {
    const { L, R } = n % 2 ? balanceableEquation() : {
      L: Array.from({ length: int(1, 4) }, randomSpecies),
      R: Array.from({ length: int(1, 4) }, randomSpecies),
    };
    const label = `${L.map((s) => s.f).join(' + ')} -> ${R.map((s) => s.f).join(' + ')}`;
    let result;
    if (assertDocumentedFailure(() => (result = balance(L, R)), BALANCE_MESSAGES, label)) continue;
    if (result.multi) {
      assert.ok(result.dim >= 2, label);
      continue;
    }
    found++;
    assertBalanced(L, R, result.coef, label);
  }
  assert.ok(found > 300, `only ${found} equations balanced; the generator has drifted`);
});

// Redox couples as [reduced form, oxidised form]; a skeleton joins two of them, one each way.
const COUPLES = [
  ['Fe^2+', 'Fe^3+'], ['Mn^2+', 'MnO4^-'], ['MnO2', 'MnO4^-'], ['Cr^3+', 'Cr2O7^2-'], ['Cr(OH)3', 'CrO4^2-'],
  ['Cu', 'Cu^2+'], ['Zn', 'Zn^2+'], ['NO', 'NO3^-'], ['NO2', 'NO3^-'], ['NH3', 'NO3^-'], ['I^-', 'I2'],
  ['I2', 'IO3^-'], ['Cl^-', 'Cl2'], ['Cl^-', 'ClO3^-'], ['Br^-', 'BrO3^-'], ['SO3^2-', 'SO4^2-'], ['H2S', 'S'],
  ['S2O3^2-', 'S4O6^2-'], ['H2O2', 'O2'], ['H2O', 'H2O2'], ['Sn^2+', 'Sn^4+'], ['C2O4^2-', 'CO2'], ['As2S3', 'H3AsO4'],
  ['Ag', 'Ag^+'], ['Hg2^2+', 'Hg^2+'], ['Pb^2+', 'PbO2'], ['H2', 'H^+'], ['N2H4', 'N2'], ['CH3OH', 'HCHO'],
];
const EXTRAS = ['K^+', 'Na^+', 'H^+', 'H2O', 'OH^-', 'e-'];

function redoxSkeleton() {
  const [a, b] = [pick(COUPLES), pick(COUPLES)];
  const L = [a[0], b[1]];
  const R = [a[1], b[0]];
  for (let k = int(0, 2); k > 0; k--) (random() < 0.5 ? L : R).push(pick(EXTRAS));
  return `${shuffled(L).join(' + ')} -> ${shuffled(R).join(' + ')}`;
}

test('every half-reaction result balances atoms and charge, and its electrons cancel', () => {
  let found = 0;
  for (let n = 0; n < 600; n++) {
    const eq = redoxSkeleton();
    const medium = pick(['acidic', 'basic', 'Basic']);
    const label = `${eq} (${medium})`;
    let parsed;
    try {
      parsed = parseEquation(eq);
    } catch {
      continue; // the same couple both ways: nothing reacts
    }
    let r;
    if (assertDocumentedFailure(() => (r = halfMethod(parsed.L, parsed.R, medium)), HALF_MESSAGES, label)) continue;
    found++;
    const sides = [r.L, r.R];
    assert.ok(sides.flat().every(([sp]) => !sp.e), `${label}: electrons left over`);
    assertBalanced(sides[0].map(([sp]) => sp), sides[1].map(([sp]) => sp), sides.flat().map(([, c]) => c), label);
    for (const half of [r.ox, r.red]) {
      const electrons = (terms) => terms.filter(([sp]) => sp.e).reduce((n, [, c]) => n + c, 0);
      assert.equal(electrons(half.type === 'ox' ? half.R : half.L), half.n, `${label}: ${half.type} electrons`);
      const table = atomTable(half.L.map(([sp]) => sp), half.R.map(([sp]) => sp), half.L.map(([, c]) => c), half.R.map(([, c]) => c));
      for (const [name, left, right] of table) assert.equal(left, right, `${label}: ${half.type} half, ${name}`);
    }
  }
  assert.ok(found > 300, `only ${found} skeletons balanced; the generator has drifted`);
});

test('random typing reaches the balancers only as answers or their own messages', () => {
  const TOKENS = ['H', 'O', 'Fe', 'Mn', 'Cl', 'N', 'S', 'Cu', 'e', '2', '3', '4', '12', '0', '99999999999999999',
    '^2+', '^-', '+', '-', '(', ')', '[', ']', ' + ', ' + ', ' -> ', '.', '5H2O'];
  for (let n = 0; n < 2000; n++) {
    const text = Array.from({ length: int(2, 14) }, () => pick(TOKENS)).join('');
    let parsed;
    try {
      parsed = parseEquation(text);
    } catch {
      continue;
    }
    let result;
    if (!assertDocumentedFailure(() => (result = balance(parsed.L, parsed.R)), BALANCE_MESSAGES, text) && !result.multi) {
      assertBalanced(parsed.L, parsed.R, result.coef, text);
    }
    assertDocumentedFailure(() => halfMethod(parsed.L, parsed.R, pick(['basic', 'acidic'])), HALF_MESSAGES, text);
  }
});
