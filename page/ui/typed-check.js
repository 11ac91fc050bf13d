// The student's own coefficients, checked before the answer replaces them.
import { B } from './frame.js';
import { el } from './element.js';

const rowName = (name) => (name === 'charge' ? 'Charge' : name);

/** Nothing when no coefficient was typed, else whether they balance and, if not, where they differ. */
export function typedCheck(L, R, typed) {
  if (!typed) return [];
  const uneven = B.atomTable(L, R, typed.cl, typed.cr).filter(([, left, right]) => left !== right);
  if (!uneven.length) return [el('p', { class: 'okt typedchk' }, 'Your coefficients balance.')];
  return [
    el('p', { class: 'badt typedchk' }, 'Your coefficients do not balance:'),
    el('ul', { class: 'typeduneven' },
      ...uneven.map(([name, left, right]) => el('li', {}, `${rowName(name)}: ${left} on the left, ${right} on the right`))),
  ];
}
