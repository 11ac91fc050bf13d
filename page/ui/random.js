// The page's random choices, on the browser's uniform random numbers; nothing is seeded.

/** A uniform pick from a list. */
export function rnd(list) {
  return list[Math.floor(Math.random() * list.length)];
}

/** A shuffled copy of a list; the list itself is left alone. */
export function shuf(list) {
  const copy = list.slice();
  for (let k = copy.length - 1; k > 0; k--) {
    const j = Math.floor(Math.random() * (k + 1));
    [copy[k], copy[j]] = [copy[j], copy[k]];
  }
  return copy;
}
