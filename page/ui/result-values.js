// An element's values in an oxidation result: both where the species holds it in two
// environments (NH4NO3's N), else its one entry, which may be missing.
export function valuesOf(result, symbol) {
  const list = result.sets?.[symbol];
  return list && list.length > 1 ? list : [result.on[symbol]];
}
