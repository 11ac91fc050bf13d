// An equation with more than one balanced form is a mixture of simpler reactions that can run in
// any proportion. Each basis vector of the equation matrix's null space is one of them, written
// here as whole numbers: a positive entry keeps the species on the side it was typed on, a
// negative one moves it across, and a zero leaves it out.
import { toInts } from './nullspace.js';

function asReaction(coefficients, L, R) {
  const left = [];
  const right = [];
  [...L, ...R].forEach((sp, k) => {
    const signed = k < L.length ? coefficients[k] : -coefficients[k];
    if (signed > 0) left.push([sp, signed]);
    if (signed < 0) right.push([sp, -signed]);
  });
  return [left, right];
}

/** The reactions of L → R that a null-space basis stands for, each as [left terms, right terms] of [species, count]. */
export function independentReactions(basis, L, R) {
  return basis.map((vector) => asReaction(toInts(vector), L, R));
}
