// Salts written as one metal and one familiar oxoanion (Cu2SO4, Hg2SO4, AuNO3): the anion's
// charge settles the metal's, where the usual charges alone would bend the anion instead.
import { itemsOf, itemsText } from './formula-shape.js';

/** Familiar oxoanions as typed, with the text shown for them and their charge. */
export const FAMILIAR_ANIONS = {
  SO4: ['SO₄²⁻', -2], HSO4: ['HSO₄⁻', -1], SO3: ['SO₃²⁻', -2], HSO3: ['HSO₃⁻', -1], S2O3: ['S₂O₃²⁻', -2],
  SeO4: ['SeO₄²⁻', -2], SeO3: ['SeO₃²⁻', -2], NO3: ['NO₃⁻', -1], NO2: ['NO₂⁻', -1],
  PO4: ['PO₄³⁻', -3], HPO4: ['HPO₄²⁻', -2], H2PO4: ['H₂PO₄⁻', -1], AsO4: ['AsO₄³⁻', -3],
  CO3: ['CO₃²⁻', -2], HCO3: ['HCO₃⁻', -1], C2O4: ['C₂O₄²⁻', -2], SiO3: ['SiO₃²⁻', -2], BO3: ['BO₃³⁻', -3],
  ClO4: ['ClO₄⁻', -1], ClO3: ['ClO₃⁻', -1], ClO2: ['ClO₂⁻', -1], ClO: ['ClO⁻', -1], OCl: ['OCl⁻', -1],
  BrO3: ['BrO₃⁻', -1], IO3: ['IO₃⁻', -1], IO4: ['IO₄⁻', -1],
  CrO4: ['CrO₄²⁻', -2], Cr2O7: ['Cr₂O₇²⁻', -2], MoO4: ['MoO₄²⁻', -2], WO4: ['WO₄²⁻', -2],
};

const onlyAtoms = (items) => items.every((item) => item.el);

// A metal with its count, then one anion, bare or in brackets with a count of groups:
// { metal, atoms, anion, groups }, else null.
function metalAndAnion(sp) {
  const items = itemsOf(sp);
  if (!items || items.length < 2 || !items[0].el) return null;
  const rest = items.slice(1);
  if (onlyAtoms(rest)) return { metal: items[0].el, atoms: items[0].n, anion: itemsText(rest), groups: 1 };
  const [group] = rest;
  if (rest.length !== 1 || group.open !== '(' || !(group.n > 1) || !onlyAtoms(group.items)) return null;
  return { metal: items[0].el, atoms: items[0].n, anion: itemsText(group.items), groups: group.n };
}

/** { charge, ion } that the metal must have beside a familiar anion in a neutral salt, else null. */
export function chargeBesideFamiliarAnion(sp, metal) {
  const salt = sp.charge === 0 ? metalAndAnion(sp) : null;
  if (!salt || salt.metal !== metal || !Object.hasOwn(FAMILIAR_ANIONS, salt.anion)) return null;
  const [ion, anionCharge] = FAMILIAR_ANIONS[salt.anion];
  return { charge: (-anionCharge * salt.groups) / salt.atoms, ion };
}
