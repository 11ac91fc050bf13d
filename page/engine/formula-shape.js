// Questions the solver's corrections ask of a formula's kept structure (the parser's parts and
// items) instead of re-reading the typed text.
import { partsOf } from './species.js';
import { HAL } from './solver-tables.js';

const HALOGENS = new Set(HAL);

/** Whether an item is the atom `el`, with `n` atoms where a count is asked for. */
export const isAtom = (item, el, n) => item?.el === el && (n === undefined || item.n === n);

export { partsOf };

/** The items of a formula written as one part, else null. */
export function itemsOf(sp) {
  const parts = partsOf(sp);
  return parts.length === 1 && parts[0].times === 1 ? parts[0].items : null;
}

/** Items written back as text: the formula of a piece of the structure. */
export function itemsText(items) {
  return items.map((item) => {
    const n = item.n === 1 ? '' : item.n;
    if (item.bond) return item.bond === 2 ? '=' : '#';
    if (item.el) return `${item.el}${n}`;
    return `${item.open}${itemsText(item.items)}${item.open === '(' ? ')' : ']'}${n}`;
  }).join('');
}

/** A record for the rest of a formula after its first `skip` items, with the counts given. */
export function restOf(sp, skip, counts, charge) {
  return { f: itemsText(itemsOf(sp).slice(skip)), counts, charge, state: '' };
}

/** Every list of items under `items`: the list itself and each bracket's, outermost first. */
export function listsOf(items, out = []) {
  out.push(items);
  for (const item of items) if (item.items) listsOf(item.items, out);
  return out;
}

const someList = (sp, test) => partsOf(sp).some((part) => listsOf(part.items).some(test));

/** CN written as a unit, not the end of thiocyanate (SCN) or cyanate (OCN). */
export const writesCyanide = (sp) => someList(sp, (items) => items.some((item, i) =>
  isAtom(item, 'C', 1) && isAtom(items[i + 1], 'N', 1) && !isAtom(items[i - 1], 'S') && !isAtom(items[i - 1], 'O')));

// A halogen written next to its oxygen (ClO4, BrO3, a closing OCl) stands in an oxoanion;
// anywhere else beside a metal and oxygen it is a halide (CrO2Cl2, VOCl3).
export const halogenInOxoanion = (sp) => someList(sp, (items) => items.some((item, i) =>
  (HALOGENS.has(item.el) && item.n === 1 && isAtom(items[i + 1], 'O'))
  || (isAtom(item, 'O', 1) && HALOGENS.has(items[i + 1]?.el) && items[i + 1].n === 1 && i + 2 === items.length)));

/** { metal, inner } of one cyanide complex in square brackets ending the formula: Fe4[Fe(CN)6]3. */
export function cyanideComplex(sp) {
  const items = itemsOf(sp);
  const last = items?.[items.length - 1];
  if (!last?.items || last.open !== '[') return null;
  const [metal, ligand] = last.items;
  if (last.items.length !== 2 || !metal.el || !ligand.items || itemsText(ligand.items) !== 'CN') return null;
  return { metal: metal.el, inner: last.n };
}

/** { units, skip } when the formula opens with NH4, alone or in brackets with a count. */
export function ammoniumUnits(sp) {
  const items = itemsOf(sp);
  if (!items) return null;
  const [first, second, third] = items;
  // "(NH4)" without a count is read by the general rules, as it always has been.
  if (first?.open === '(' && first.n > 1 && itemsText(first.items) === 'NH4') return { units: first.n, skip: 1 };
  if (isAtom(first, 'N', 1) && isAtom(second, 'H', 4) && third && (third.el || third.items)) return { units: 1, skip: 2 };
  return null;
}

/** 'NO' or 'NO2' when the formula opens with that cation before more atoms or a bracket. */
export function nitrogenOxoCationText(sp) {
  const items = itemsOf(sp);
  if (!items || !isAtom(items[0], 'N', 1) || !isAtom(items[1], 'O') || items[1].n > 2 || !items[2]) return null;
  return items[2].bond ? null : itemsText(items.slice(0, 2));
}

/** The metal of M(CO)n as written, else null. */
export function carbonylMetalText(sp) {
  const items = itemsOf(sp);
  if (!items || items.length !== 2 || !items[0].el || !items[1].items) return null;
  return itemsText(items[1].items) === 'CO' && items[1].open === '(' && items[1].n > 1 ? items[0].el : null;
}
