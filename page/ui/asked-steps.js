// The steps a question ("Cr in K2Cr2O7") marks: those the engine says settle the element asked
// about. A step that settles no element is never marked.

/** Indices into result.how of the steps that settle `asked`; none when nothing was asked. */
export function askedSteps(result, asked) {
  if (!asked) return [];
  return result.settles.flatMap((symbols, index) => (symbols.includes(asked) ? [index] : []));
}
