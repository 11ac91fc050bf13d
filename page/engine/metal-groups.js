// Groups of metals that several rules name, kept apart from the larger tables so the interface
// can read them without carrying those.
export const G1 = new Set(['Li', 'Na', 'K', 'Rb', 'Cs', 'Fr']);
export const G2 = new Set(['Be', 'Mg', 'Ca', 'Sr', 'Ba', 'Ra']);

/** Metals whose compounds with O–O groups are everyday peroxides, superoxides and ozonides. */
export const PEROXIDE_METALS = new Set([...G1, ...G2, 'Zn', 'Cd', 'Hg']);
