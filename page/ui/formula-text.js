// Formulas written back as a student would type them, for the calculator's input.

/** A charge after a caret, size first and sign last: "^2-", "^+". */
export const caretCharge = (size, sign) => `^${size > 1 ? size : ''}${sign}`;

/** The formula as read and its caret charge ("MnO4^-", "Fe^3+"); the state is left out. */
export function formulaText(sp) {
  if (!sp.charge) return sp.f;
  return sp.f + caretCharge(Math.abs(sp.charge), sp.charge > 0 ? '+' : '-');
}
