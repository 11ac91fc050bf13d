// Whether a value is one an element is known to take, from the states table: a whole value
// must be listed there, an average must lie within the listed range. A correction to the
// general rules stands only on values that pass; elements the table lacks pass as they are.
import { OST } from './oxidation-states.js';

const KNOWN_STATES = new Map(OST.map(({ s, c, o }) => [s, [...c, ...o]]));

export function isKnownState(symbol, value) {
  const states = KNOWN_STATES.get(symbol);
  if (!states) return true;
  if (Number.isInteger(value)) return states.includes(value);
  return value > Math.min(...states) && value < Math.max(...states);
}

/** The highest state the table lists for an element it holds. */
export const highestKnownState = (symbol) => Math.max(...KNOWN_STATES.get(symbol));
