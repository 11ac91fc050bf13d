// What the calculator and the Equations pane agree to work on: a length no real formula or
// equation reaches, so that a pasted page of text or an oversized link answers at once, and
// numbers that stay exact integers, so that a count or charge is never silently rounded.

// The balancer checks every count and charge of an equation itself, those multiplied out of
// brackets included, so only the calculator's numbers are checked here.
const LIMITS = {
  formula: {
    length: 500,
    tooLong: 'This is longer than any formula: the calculator reads up to 500 characters.',
    tooLarge: 'The numbers in this formula are too large to work with exactly (beyond 9007199254740991). Check the formula.',
  },
  equation: {
    length: 2000,
    tooLong: 'This is longer than any equation: the Equations pane reads up to 2,000 characters.',
  },
};
// Subscript and superscript digits count as the digits they stand for.
const DIGIT_OF = Object.fromEntries([
  ...[...'₀₁₂₃₄₅₆₇₈₉'].map((d, i) => [d, String(i)]),
  ...[...'⁰¹²³⁴⁵⁶⁷⁸⁹'].map((d, i) => [d, String(i)]),
]);
// A run of digits of one kind; the digits after a decimal point are a fraction, not a count.
const NUMBER = /(?<![.\d])\d+|[₀-₉]+|[⁰¹²³⁴-⁹]+/g;

const plainDigits = (run) => run.replace(/[^\d]/g, (d) => DIGIT_OF[d]);

const isExact = (run) => Number.isSafeInteger(Number(plainDigits(run)));
const allExact = (text) => [...text.matchAll(NUMBER)].every(([run]) => isExact(run));

/**
 * Why a pane should not work on this text ('formula' for the calculator, 'equation' for the
 * Equations pane), as the message to show; null when it may. The length is checked first, so an
 * oversized text costs nothing more.
 */
export function inputRefusal(text, kind) {
  const limit = LIMITS[kind];
  if (text.length > limit.length) return limit.tooLong;
  if (limit.tooLarge && !allExact(text)) return limit.tooLarge;
  return null;
}
