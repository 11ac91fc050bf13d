// Reading a typed oxidation number and judging it against the solver's value.
const TOLERANCE = 1e-6;
const FRACTION = /^([+-]?)(\d+)\/(\d+)$/;
const DECIMAL = /^[+-]?\d+(\.\d+)?$/;
const MIXED_NUMBER = /^([+-]?)(\d+)\s+(\d+)\s*\/\s*(\d+)([+-]?)$/;
// A sign written after the number, as charges are written: 7+, 2-, 8/3-.
const SIGN_AFTER = /^([^+-].*)([+-])$/;
// Stock notation, as in iron(III): I to IX, with a sign before or after.
const ROMAN = /^\(?([+-]?)(I|II|III|IV|V|VI|VII|VIII|IX)([+-]?)\)?$/i;
const ROMAN_VALUES = ['I', 'II', 'III', 'IV', 'V', 'VI', 'VII', 'VIII', 'IX'];
// A decimal is right when it is the value rounded to this many places or more (2.67 for 8/3).
const MIN_ROUNDED_PLACES = 2;

/** Two values are the same answer when they differ by rounding noise alone. */
export const sameValue = (a, b) => Math.abs(a - b) < TOLERANCE;

const signOf = (...signs) => (signs.includes('-') ? -1 : 1);
const oneSign = (before, after) => !(before && after);

function mixedNumber(text) {
  const mixed = MIXED_NUMBER.exec(text);
  if (!mixed || !oneSign(mixed[1], mixed[5])) return null;
  return signOf(mixed[1], mixed[5]) * (Number(mixed[2]) + Number(mixed[3]) / Number(mixed[4]));
}

function romanNumeral(text) {
  const roman = ROMAN.exec(text);
  if (!roman || !oneSign(roman[1], roman[3])) return null;
  return signOf(roman[1], roman[3]) * (ROMAN_VALUES.indexOf(roman[2].toUpperCase()) + 1);
}

export function parseAns(text) {
  // Only the first U+2212 becomes a sign, so a doubled minus stays unreadable.
  const spaced = String(text).trim().replace('\u2212', '-');
  const mixed = mixedNumber(spaced);
  if (mixed !== null) return mixed;
  let compact = spaced.replace(/\s/g, '');
  if (!compact) return null;
  const roman = romanNumeral(compact);
  if (roman !== null) return roman;
  const signAfter = SIGN_AFTER.exec(compact);
  if (signAfter) compact = signAfter[2] + signAfter[1];
  const fraction = FRACTION.exec(compact);
  if (fraction) return (fraction[1] === '-' ? -1 : 1) * Number(fraction[2]) / Number(fraction[3]);
  return DECIMAL.test(compact) ? Number(compact) : NaN;
}

function decimalPlaces(text) {
  const decimal = /\.(\d+)[+-]?$/.exec(String(text).trim());
  return decimal ? decimal[1].length : 0;
}

// NaN never compares below the tolerance, and neither does the infinity of a zero denominator.
// A decimal typed to two places or more is also right when it is the value rounded there.
export function judge(text, correct) {
  const answer = parseAns(text);
  if (correct == null || answer == null) return false;
  if (sameValue(answer, correct)) return true;
  const places = decimalPlaces(text);
  return places >= MIN_ROUNDED_PLACES && sameValue(Number(correct.toFixed(places)), answer);
}

