// The oxidation number of each atom, where the formula says which atom is which: condensed
// structural formulas of organic molecules, and the textbook compounds whose atoms of one
// element sit in different states. Elsewhere the per-element answer is all there is.
import { SITES } from './atom-sites.js';
import { organicAtoms } from './organic-bonds.js';

// Atoms in a bigger formula than this are not worth numbering one by one.
const MAX_ATOMS = 200;

const sitesKey = (sp) =>
  `${Object.keys(sp.counts).sort().map((el) => `${el}${sp.counts[el]}`).join('')}|${sp.charge}`;

// The element symbols in written order, every count and bracket multiplier spelt out.
function writtenAtoms(items, times, out) {
  for (let copy = 0; copy < times; copy++) {
    for (const item of items) {
      if (out.length > MAX_ATOMS) return out;
      if (item.items) writtenAtoms(item.items, item.n, out);
      else if (item.el) for (let i = 0; i < item.n && out.length <= MAX_ATOMS; i++) out.push(item.el);
    }
  }
  return out;
}

function siteAtoms(sp) {
  const sites = SITES[sitesKey(sp)];
  if (!sites) return null;
  const atoms = sp.parts.flatMap((part) => writtenAtoms(part.items, part.times, []));
  const seen = {};
  return atoms.map((el) => {
    const i = seen[el] ?? 0;
    seen[el] = i + 1;
    const [value, reason] = sites[el][sites[el].length === 1 ? 0 : i];
    return { el, value, reason };
  });
}

function numberSites(atoms) {
  const seen = {};
  return atoms.map((atom) => {
    seen[atom.el] = (seen[atom.el] ?? 0) + 1;
    return { ...atom, site: seen[atom.el] };
  });
}

/**
 * One { el, value, reason, site } per atom in the order written (`site` numbers the atoms of
 * each element from 1), or null where the formula carries no structure to go on.
 */
export function atomOx(sp) {
  if (!sp || sp.e || !sp.parts) return null;
  const atoms = siteAtoms(sp) ?? organicAtoms(sp);
  return atoms && numberSites(atoms);
}
