// The wrong oxidation numbers students commonly give, recognised so that feedback can name the
// slip, and offered as the wrong options of a multiple-choice question. Works on plain facts
// about one asked element: { symbol, value, others: [[symbol, value]], atomValues, count, charge },
// where atomValues are the values of its single atoms where the engine knows them.
import { sameValue } from './answer-reading.js';

const unlikeAtoms = (facts) => new Set(facts.atomValues).size > 1;

// Tried in order; the first that fits names the mistake.
const VALUE_MISTAKES = [
  {
    id: 'sign',
    fits: (answer, facts) => facts.value !== 0 && sameValue(answer, -facts.value),
    say: () => 'The size is right but the sign is not.',
  },
  {
    id: 'per-atom',
    fits: (answer, facts) => unlikeAtoms(facts) && facts.atomValues.some((v) => sameValue(answer, v)),
    say: (answer, facts) =>
      `That is the value of some of the ${facts.symbol} atoms; the question asks for the average over all ${facts.count} of them.`,
  },
  {
    id: 'other-element',
    fits: (answer, facts) => facts.others.some(([, v]) => sameValue(answer, v)),
    say: (answer, facts) => {
      const [other] = facts.others.find(([, v]) => sameValue(answer, v));
      return `That is the oxidation number of ${other} in this formula, not of ${facts.symbol}.`;
    },
  },
  {
    id: 'ion-charge',
    fits: (answer, facts) => facts.charge !== 0 && sameValue(answer, facts.charge),
    say: () => 'That is the charge of the whole ion; the oxidation numbers of all its atoms add up to it.',
  },
];

// Wrong values a student reaches by a slip in the working: the total of all the element's atoms
// left undivided, and the sum rule worked as if the ion had no charge.
const SLIPS = [
  (facts) => facts.value * facts.count,
  (facts) => (facts.value * facts.count - facts.charge) / facts.count,
];
// Beyond the named slips, values near the right one, as an arithmetic slip gives them.
const NEAR = [1, -1, 2, -2, 3, -3];
const HIGHEST = 8;

/** The recognised mistake behind a wrong answer, { id, text }, or null when none fits. */
export function valueMistake(answer, facts) {
  const mistake = VALUE_MISTAKES.find((row) => row.fits(answer, facts));
  return mistake ? { id: mistake.id, text: mistake.say(answer, facts) } : null;
}

function usable(v, facts) {
  if (!Number.isFinite(v) || Math.abs(v) > HIGHEST || sameValue(v, facts.value)) return false;
  // Beside an average the values of single atoms are true of some atoms, so never wrong options.
  const wholeNeighbours = Number.isInteger(facts.value) ? [] : [Math.floor(facts.value), Math.ceil(facts.value)];
  return ![...facts.atomValues, ...wholeNeighbours].some((atom) => sameValue(v, atom));
}

/**
 * Wrong values for a multiple-choice question: the wrong sign, the commonest slip, then the other
 * mistakes in the order given by shuffle, then values near the right one; distinct, and never a
 * value some atom really has.
 */
export function valueDistractors(facts, shuffle, wanted = 3) {
  const mistakes = [...facts.others.map(([, v]) => v), facts.charge, ...SLIPS.map((slip) => slip(facts))];
  const near = NEAR.map((step) => facts.value + step);
  const picked = [];
  for (const v of [-facts.value, ...shuffle(mistakes), ...near]) {
    if (picked.length === wanted) break;
    if (usable(v, facts) && !picked.some((p) => sameValue(p, v))) picked.push(v);
  }
  return picked;
}
