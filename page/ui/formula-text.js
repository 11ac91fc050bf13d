// A species written back as a student would type it, for the calculator's input: the formula as
// read and a caret charge ("MnO4^-", "Fe^3+"). The state is left out; the calculator ignores it.
export function formulaText(sp) {
  if (!sp.charge) return sp.f;
  const size = Math.abs(sp.charge);
  return `${sp.f}^${size === 1 ? '' : size}${sp.charge > 0 ? '+' : '-'}`;
}
