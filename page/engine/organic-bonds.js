// Each atom of a condensed structural formula (CH3CH2OH, C2H5OH, CH3COOH, (CH3)2CO, C6H5COOH)
// by the bond method: the bonds are found by valence from the order the atoms are written in,
// and in each bond the more electronegative atom takes the electrons; a bond between atoms of
// one element counts nothing. A molecular formula (C2H6O) names no bonds, so it gets no answer.
import { electronegativity } from './elements.js';
import { fmtON } from './display.js';
import { partsOf } from './species.js';

const VALENCE = { C: 4, N: 3, O: 2, S: 2, H: 1, F: 1, Cl: 1, Br: 1, I: 1 };
// Written with a count, these stand as that many substituents on the atom before (CCl3, CO2H);
// a counted C or N would be a molecular formula.
const COUNTABLE = new Set(['H', 'F', 'Cl', 'Br', 'I', 'O', 'S']);
// Kekulé bonds round the ring, from the carbon that carries the substituent.
const PHENYL_RING = [2, 1, 2, 1, 2, 1];
// Groups written by their molecular formula that name one structure all the same. C3H7 does not
// (propyl or isopropyl), so it stays a molecular formula.
const GROUPS = { C6H5: addPhenyl, C2H5: addEthyl };
const MAX_ATOMS = 80;
// Trials of the backtracking search: a pasted chain cannot stall the page.
const MAX_TRIALS = 20000;

const isMonovalent = (el) => VALENCE[el] === 1;
// O–O would be a peroxide and two monovalent atoms an island of their own: neither is what a
// condensed formula means.
const mayBond = (a, b) => !(a.el === 'O' && b.el === 'O') && !(isMonovalent(a.el) && isMonovalent(b.el));

// The written items as a list of placements: { el, attach } where attach is 'nearest' (the
// closest earlier atom that still has a free bond), 'none', 'roots' (every copy of a leading
// bracket group), or a bond order written with = or #; a group of GROUPS is { group, attach }.
function placements(items, leading, out) {
  let bond = null;
  for (let i = 0; i < items.length; i++) {
    const item = items[i];
    if (item.bond) {
      bond = item.bond;
      continue;
    }
    const first = out.length === 0;
    const attach = bond ?? (first ? 'none' : out.pendingRoots ? 'roots' : 'nearest');
    bond = null;
    if (attach === 'roots' && !item.items) out.pendingRoots = false;
    if (item.items) {
      if (!(item.n >= 1) || item.n > MAX_ATOMS) return false;
      if (first && leading) {
        for (let copy = 0; copy < item.n; copy++) {
          out.push({ rootOfCopy: true });
          if (!placements(item.items, false, out)) return false;
        }
        out.pendingRoots = true;
        continue;
      }
      for (let copy = 0; copy < item.n; copy++) if (!placements(item.items, false, out)) return false;
      continue;
    }
    const next = items[i + 1];
    const group = item.el === 'C' && next?.el === 'H' ? `C${item.n}H${next.n}` : null;
    if (Object.hasOwn(GROUPS, group)) {
      out.push({ group, attach });
      i++;
      continue;
    }
    if (!Object.hasOwn(VALENCE, item.el) || (item.n !== 1 && !COUNTABLE.has(item.el))) return false;
    if (!(item.n >= 1) || item.n > MAX_ATOMS) return false;
    // H2NCH2COOH: each of the leading atoms joins the first atom after them.
    if (first && leading && item.n > 1 && isMonovalent(item.el)) {
      for (let copy = 0; copy < item.n; copy++) out.push({ rootOfCopy: true }, { el: item.el, attach: 'none' });
      out.pendingRoots = true;
      continue;
    }
    for (let copy = 0; copy < item.n; copy++) out.push({ el: item.el, attach: copy === 0 ? attach : 'nearest' });
  }
  return true;
}

function bondAtoms(a, b, order) {
  const bond = { a, b, order };
  a.bonds.push(bond);
  b.bonds.push(bond);
  a.free -= order;
  b.free -= order;
  return bond;
}

function unbond(bond) {
  bond.a.bonds.pop();
  bond.b.bonds.pop();
  bond.a.free += bond.order;
  bond.b.free += bond.order;
}

const newAtom = (atoms, el) => {
  const atom = { el, free: VALENCE[el], bonds: [] };
  atoms.push(atom);
  return atom;
};

const withHydrogens = (atoms, carbon, count) => {
  for (let i = 0; i < count; i++) bondAtoms(carbon, newAtom(atoms, 'H'), 1);
  return carbon;
};

// Each adder builds its group and returns the carbon that carries the substituent.
function addPhenyl(atoms) {
  const ring = PHENYL_RING.map(() => newAtom(atoms, 'C'));
  ring.forEach((carbon, i) => bondAtoms(carbon, ring[(i + 1) % ring.length], PHENYL_RING[i]));
  for (const carbon of ring.slice(1)) withHydrogens(atoms, carbon, 1);
  return ring[0];
}

// Numbered as read: opening a formula, C2H5OH is CH3CH2OH; after its partner, OC2H5 is OCH2CH3.
function addEthyl(atoms, opens) {
  const [first, second] = opens ? [3, 2] : [2, 3];
  const firstCarbon = withHydrogens(atoms, newAtom(atoms, 'C'), first);
  const secondCarbon = withHydrogens(atoms, newAtom(atoms, 'C'), second);
  bondAtoms(firstCarbon, secondCarbon, 1);
  return opens ? secondCarbon : firstCarbon;
}

// The bonds still free are multiple bonds: peeled from the leaves inwards, each atom's free
// bonds go to the bond towards the first atom, which leaves one answer or none.
function settleMultipleBonds(atoms) {
  const parent = new Map([[atoms[0], null]]);
  const order = [atoms[0]];
  for (let i = 0; i < order.length; i++) {
    for (const bond of order[i].bonds) {
      const other = bond.a === order[i] ? bond.b : bond.a;
      if (parent.has(other)) continue;
      parent.set(other, bond);
      order.push(other);
    }
  }
  if (order.length !== atoms.length) return null;
  const free = new Map(atoms.map((atom) => [atom, atom.free]));
  const extra = new Map();
  for (let i = order.length - 1; i > 0; i--) {
    const atom = order[i];
    const left = free.get(atom);
    if (left === 0) continue;
    const bond = parent.get(atom);
    const other = bond.a === atom ? bond.b : bond.a;
    if (bond.order + (extra.get(bond) ?? 0) + left > 3) return null;
    extra.set(bond, (extra.get(bond) ?? 0) + left);
    free.set(other, free.get(other) - left);
    if (free.get(other) < 0) return null;
  }
  return free.get(atoms[0]) === 0 ? extra : null;
}

// Depth-first over where each atom joins, the closest earlier atom first.
function search(steps) {
  const atoms = [];
  let roots = [];
  let trials = 0;
  const place = (i) => {
    if (++trials > MAX_TRIALS) return null;
    if (i === steps.length) return roots.length ? null : settleMultipleBonds(atoms);
    const step = steps[i];
    if (step.rootOfCopy) {
      roots.push(null);
      const found = place(i + 1);
      if (!found) roots.pop();
      return found;
    }
    const start = atoms.length;
    const opensChain = roots[roots.length - 1] === null;
    const atom = step.group ? GROUPS[step.group](atoms, opensChain || step.attach === 'none') : newAtom(atoms, step.el);
    // Bonds to earlier atoms are undone as each trial ends; a group's own bonds leave with it.
    const undoAtoms = () => atoms.splice(start);
    if (opensChain) {
      roots[roots.length - 1] = atom;
      const found = place(i + 1);
      if (found) return found;
      roots[roots.length - 1] = null;
      undoAtoms();
      return null;
    }
    for (const partners of partnerChoices(step, atoms.slice(0, start), roots, atom)) {
      const bonds = partners.map((p) => bondAtoms(p, atom, typeof step.attach === 'number' ? step.attach : 1));
      const keptRoots = roots;
      if (step.attach === 'roots') roots = [];
      if (atom.free >= 0 && partners.every((p) => p.free >= 0)) {
        const found = place(i + 1);
        if (found) return found;
      }
      roots = keptRoots;
      bonds.reverse().forEach(unbond);
    }
    undoAtoms();
    return null;
  };
  const extra = place(0);
  return extra && { atoms, extra };
}

function partnerChoices(step, earlier, roots, atom) {
  if (step.attach === 'none') return [[]];
  if (step.attach === 'roots') return [roots.filter(Boolean)];
  if (typeof step.attach === 'number') {
    const last = earlier.filter((a) => !isMonovalent(a.el)).pop();
    return last ? [[last]] : [];
  }
  return earlier.filter((a) => a.free > 0 && mayBond(a, atom)).reverse().map((a) => [a]);
}

function valueOf(atom, extra) {
  let value = 0;
  const byPartner = new Map();
  for (const bond of atom.bonds) {
    const other = bond.a === atom ? bond.b : bond.a;
    const order = bond.order + (extra.get(bond) ?? 0);
    const ownPull = electronegativity(atom.el) - electronegativity(other.el);
    const each = other.el === atom.el || ownPull === 0 ? 0 : ownPull > 0 ? -1 : 1;
    value += each * order;
    const seen = byPartner.get(other.el) ?? { bonds: 0, each };
    seen.bonds += order;
    byPartner.set(other.el, seen);
  }
  return { value, byPartner };
}

const bondsTo = (el, { bonds, each }) =>
  `${bonds} to ${el} (${each === 0 ? '0' : `${fmtON(each)}${bonds > 1 ? ' each' : ''}`})`;

function reasonFor({ value, byPartner }) {
  const parts = [...byPartner].map(([el, seen]) => bondsTo(el, seen));
  return `Its bonds: ${parts.join(', ')}; the more electronegative atom takes a bond's electrons, so ${fmtON(value)}.`;
}

/** One { el, value, reason } per atom in written order, or null where no one structure fits. */
export function organicAtoms(sp) {
  const parts = partsOf(sp);
  if (sp.charge !== 0 || !sp.counts.C || parts.length !== 1) return null;
  if (Object.keys(sp.counts).some((el) => !Object.hasOwn(VALENCE, el))) return null;
  const steps = [];
  if (!placements(parts[0].items, true, steps) || steps.length > MAX_ATOMS) return null;
  const found = search(steps);
  if (!found) return null;
  return found.atoms.map((atom) => {
    const worked = valueOf(atom, found.extra);
    return { el: atom.el, value: worked.value, reason: reasonFor(worked) };
  });
}
