// Exact arithmetic for the balancer. Rationals are [numerator, denominator] pairs of BigInts, so
// nothing ever rounds; ordinary numbers serve only where every step is checked to stay exact.

export const TOO_LARGE =
  'The numbers in this equation are too large to work with exactly (beyond 9007199254740991). Check the formulas.';

const MAX = Number.MAX_SAFE_INTEGER;
const BIG_MAX = BigInt(MAX);

/** Greatest common divisor of the magnitudes of two whole numbers; never negative. */
export function gcd(a, b) {
  a = Math.abs(a);
  b = Math.abs(b);
  while (b) [a, b] = [b, a % b];
  return a;
}

/** Least common multiple of two positive whole numbers. */
export function lcm(a, b) {
  return (a / gcd(a, b)) * b;
}

/** An ordinary-number result, refused once it can no longer be trusted to be exact. */
export function exact(x) {
  if (!(Math.abs(x) <= MAX)) throw new Error(TOO_LARGE);
  return x;
}

/** A whole number from a formula; counts beyond 2^53 were already rounded when they were read. */
export function checkWhole(x) {
  if (!Number.isSafeInteger(x)) throw new Error(TOO_LARGE);
  return x;
}

/** A BigInt answer as an ordinary number, refused when the number could not hold it exactly. */
export function toSafeNumber(x) {
  if (x > BIG_MAX || x < -BIG_MAX) throw new Error(TOO_LARGE);
  return Number(x);
}

export function bigGcd(a, b) {
  if (a < 0n) a = -a;
  if (b < 0n) b = -b;
  while (b !== 0n) {
    const r = a % b;
    a = b;
    b = r;
  }
  return a;
}

export function bigLcm(a, b) {
  return (a / bigGcd(a, b)) * b;
}

/** A normalised rational pair of BigInts: positive denominator, lowest terms, zero as [0, 1]. */
export function fr(n, d = 1n) {
  if (d === 1n) return [n, d];
  if (d < 0n) {
    n = -n;
    d = -d;
  }
  const g = bigGcd(n, d) || 1n;
  return [n / g, d / g];
}

export const fsub = (a, b) => fr(a[0] * b[1] - b[0] * a[1], a[1] * b[1]);
export const fmul = (a, b) => fr(a[0] * b[0], a[1] * b[1]);
export const fdiv = (a, b) => fr(a[0] * b[1], a[1] * b[0]);
