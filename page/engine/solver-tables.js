// The chemistry the oxidation-number rules rely on, kept as data.
import { highestKnownState } from './known-states.js';

export const HAL = ['Cl', 'Br', 'I'];

// Hydrogen is a hydride (−1) beside these as well as beside metals.
export const LESS_ELECTRONEGATIVE_THAN_H = new Set(['B', 'Si', 'Ge']);

/** Oxygen in neutral peroxides, superoxides and ozonides, known by their exact formula. */
export const PEROX = {
  KO3: -1 / 3, RbO3: -1 / 3, CsO3: -1 / 3,
  H2O2: -1, Na2O2: -1, K2O2: -1, BaO2: -1, CaO2: -1, Li2O2: -1, SrO2: -1, MgO2: -1,
  KO2: -1 / 2, NaO2: -1 / 2, RbO2: -1 / 2, CsO2: -1 / 2,
};

/** Usual positive charges of metals, most usual first. */
export const COMMON = {
  Ag: [1], Cu: [2, 1], Fe: [3, 2], Pb: [2, 4], Sn: [2, 4], Hg: [2, 1], Zn: [2], Cd: [2],
  Ni: [2, 3], Co: [2, 3], Mn: [2, 3, 4, 6, 7], Cr: [3, 2, 6], Ge: [4, 2], Au: [3, 1],
  Pt: [2, 4], Tl: [1, 3], Bi: [3, 5], Sb: [3, 5], Ga: [3], In: [3], Ti: [4, 3],
  V: [5, 4, 3, 2], Sc: [3], U: [6, 4], Ce: [3, 4], As: [3, 5],
};

/** Values a metal's partner may plausibly take. */
export const XOK = {
  N: [-3, -2, -1, 1, 2, 3, 4, 5], S: [-2, -1, 2, 4, 6], C: [-4, -3, -2, -1, 0, 1, 2, 3, 4],
  P: [-3, 1, 3, 5], Cl: [-1, 1, 3, 5, 7], Br: [-1, 1, 3, 5, 7], I: [-1, 1, 3, 5, 7],
  Se: [-2, 4, 6], Te: [-2, 4, 6], B: [3], Si: [4, -4], As: [-3, 3, 5], Mn: [2, 3, 4, 6, 7],
  Cr: [2, 3, 6], Sb: [3, 5], Mo: [6, 4], W: [6], V: [5, 4], Fe: [2, 3, 6], Al: [3], Zn: [2],
  Sn: [2, 4], Pb: [2, 4], O: [-2],
};

/** Preferred values of a metal's partner, best first, in species with and without oxygen. */
export const PREF = {
  withOxygen: {
    N: [5, 3], S: [6, 4], C: [4], P: [5, 3], Cl: [7, 5, 3, 1], Br: [5, 7, 3, 1], I: [5, 7],
    Se: [6, 4], Cr: [6], Mn: [7, 6], As: [5, 3], Sb: [5], Si: [4], B: [3],
  },
  withoutOxygen: {
    N: [-3], S: [-2, -1], C: [-4], P: [-3], Cl: [-1], Br: [-1], I: [-1], Se: [-2], Te: [-2],
    As: [-3], Si: [-4],
  },
};

/** Usual negative values of nonmetals other than oxygen. */
export const NEG = {
  ...Object.fromEntries(HAL.map((x) => [x, -1])),
  S: -2, Se: -2, Te: -2, N: -3, P: -3, As: -3, C: -4,
};

/** Oxygen joins the usual negative values when the most electronegative element is chosen. */
export const NEG_WITH_OXYGEN = { ...NEG, O: -2 };

// Elements whose sum above their highest known state is explained by O–O groups (CrO5, H2SO5,
// S2O8^2-). Zinc, cadmium and mercury stop at +2, so ZnO2, CdO2 and HgO2 are peroxides.
const PEROXO_CHECKED = [
  'B', 'Al', 'Ti', 'Zr', 'C', 'Si', 'Ge', 'Sn', 'Pb', 'N', 'P', 'As', 'Sb', 'V', 'Nb', 'Ta',
  'S', 'Se', 'Te', 'Cr', 'Mo', 'W', 'Mn', 'Re', 'Tc', 'Cl', 'Br', 'I', 'Xe', 'Os', 'Ru', 'Zn', 'Cd', 'Hg',
];

/** Highest oxidation numbers, from the states table; a sum above one of these points to peroxo groups. */
export const MAXON = Object.fromEntries(PEROXO_CHECKED.map((symbol) => [symbol, highestKnownState(symbol)]));

/** What oxygen is called when the rest of the formula leaves it −1, −½ or −⅓. */
export const NAMED_OXYGEN = new Map([[-1, 'a peroxide'], [-1 / 2, 'a superoxide'], [-1 / 3, 'an ozonide']]);

/** Cyanide counts as one unit wherever it stands: C +2, N −3. */
export const CYANIDE = { C: 2, N: -3 };

/** Cations of nitrogen and oxygen that stand before an oxoanion or fluoro anion in salts. */
export const NITROGEN_OXO_CATIONS = {
  NO: { N: 3, O: 1, name: 'NO⁺ (nitrosyl)' },
  NO2: { N: 5, O: 2, name: 'NO₂⁺ (nitronium)' },
};
