// Null space of an integer matrix by Gauss–Jordan elimination, exact at every step. The reduced
// row echelon form is unique, so the basis does not depend on the order of the rows, nor on which
// of the two exact routes below produced it.
import { fr, fsub, fmul, fdiv, gcd, bigGcd, bigLcm, checkWhole, toSafeNumber } from './rational.js';

const isZeroPair = (x) => x[0] === 0n;

// Brings the first pivot-able row at or below r to row r; false when column c has none.
function swapPivotUp(A, r, c, isZero) {
  let p = r;
  while (p < A.length && isZero(A[p][c])) p++;
  if (p === A.length) return false;
  [A[r], A[p]] = [A[p], A[r]];
  return true;
}

// Gauss–Jordan over rational pairs, in place; returns the pivot columns. Exact for any size.
function reduceRational(A, ncol) {
  const pivots = [];
  for (let c = 0, r = 0; c < ncol && r < A.length; c++) {
    if (!swapPivotUp(A, r, c, isZeroPair)) continue;
    const pivot = A[r][c];
    const row = A[r].map((x) => (isZeroPair(x) ? x : fdiv(x, pivot)));
    A[r] = row;
    for (let i = 0; i < A.length; i++) {
      const e = A[i][c];
      if (i === r || isZeroPair(e)) continue;
      // Entries facing a zero in the pivot row keep their value; skipping them is what keeps
      // sparse chemical matrices cheap.
      A[i] = A[i].map((x, j) => (isZeroPair(row[j]) ? x : fsub(x, fmul(e, row[j]))));
    }
    pivots.push(c);
    r++;
  }
  return pivots;
}

function maxAbs(row) {
  let m = 0;
  for (let j = 0; j < row.length; j++) {
    const a = Math.abs(row[j]);
    if (a > m) m = a;
  }
  return m;
}

// p·target − e·pivotRow, divided by its common factor; null when a value could pass 2^53. The
// bound is checked before any entry is computed: under it every product and difference below is
// exact, so none needs its own check.
function eliminate(target, pivotRow, p, e, pivotRowMax) {
  if (!(Math.abs(p) * maxAbs(target) + Math.abs(e) * pivotRowMax <= Number.MAX_SAFE_INTEGER)) return null;
  const next = [];
  let g = 0;
  for (let j = 0; j < target.length; j++) {
    const x = p * target[j] - e * pivotRow[j];
    next.push(x);
    if (g !== 1 && x !== 0) g = gcd(g, x);
  }
  if (g > 1) for (let j = 0; j < next.length; j++) next[j] /= g;
  return next;
}

// The same elimination kept fraction-free: each row stays a whole-number multiple of its reduced
// form, divided by its common factor after every step. With no fractions and no BigInt it is
// several times cheaper. Returns null, rather than round, as soon as a value would pass 2^53.
function reduceWhole(A, ncol) {
  const pivots = [];
  for (let c = 0, r = 0; c < ncol && r < A.length; c++) {
    if (!swapPivotUp(A, r, c, (x) => x === 0)) continue;
    const row = A[r];
    const rowMax = maxAbs(row);
    for (let i = 0; i < A.length; i++) {
      if (i === r || A[i][c] === 0) continue;
      A[i] = eliminate(A[i], row, row[c], A[i][c], rowMax);
      if (!A[i]) return null;
    }
    pivots.push(c);
    r++;
  }
  return pivots;
}

function freeColumns(pivots, ncol) {
  const free = [];
  for (let c = 0; c < ncol; c++) if (!pivots.includes(c)) free.push(c);
  return free;
}

// One basis vector per free column f: 1 at f, minus the reduced row's entry at each pivot column.
function basis(pivots, ncol, minusEntry) {
  return freeColumns(pivots, ncol).map((f) => {
    const v = new Array(ncol).fill(fr(0n));
    v[f] = fr(1n);
    pivots.forEach((c, i) => {
      v[c] = minusEntry(i, c, f);
    });
    return v;
  });
}

function wholeBasis(M, ncol) {
  const A = M.map((row) => row.slice());
  const pivots = reduceWhole(A, ncol);
  return pivots && basis(pivots, ncol, (i, c, f) => fr(BigInt(-A[i][f]), BigInt(A[i][c])));
}

function rationalBasis(M, ncol) {
  const A = M.map((row) => row.map((x) => fr(BigInt(x))));
  const pivots = reduceRational(A, ncol);
  return basis(pivots, ncol, (i, c, f) => fr(-A[i][f][0], A[i][f][1]));
}

/** A basis of the null space of the integer matrix M, as vectors of BigInt rational pairs. */
export function nullspace(M, ncol) {
  M.forEach((row) => row.forEach(checkWhole));
  // Most chemical matrices never leave the safe range, where ordinary numbers do the work.
  return wholeBasis(M, ncol) ?? rationalBasis(M, ncol);
}

/**
 * The smallest whole-number multiple of a rational vector, first nonzero entry positive, as
 * ordinary numbers; refuses rather than rounds when an entry is past 2^53.
 */
export function toInts(v) {
  const m = v.reduce((acc, x) => bigLcm(acc, x[1]), 1n);
  const whole = v.map(([n, d]) => (n * m) / d);
  const g = whole.reduce(bigGcd, 0n) || 1n;
  const ints = whole.map((x) => x / g);
  const lead = ints.find((x) => x !== 0n);
  return (lead < 0n ? ints.map((x) => -x) : ints).map(toSafeNumber);
}
