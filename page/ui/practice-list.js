// The species that practice, worksheet and quiz questions are drawn from, in three graded lists:
// first the value follows from fixed rules and the sum rule alone; then ions, two atoms of the
// element and less familiar oxyacids; last the exceptions (peroxides, superoxides, hydrides,
// fluorine first), averages over unlike atoms and complexes.
const LEVELS = [
  ['KMnO4', 'SO4^2-', 'SO3^2-', 'H2S', 'HNO3', 'HNO2', 'NO2', 'NO', 'NH3', 'CO',
    'CO2', 'CH4', 'H3PO4', 'PO4^3-', 'Fe2O3', 'CuO', 'Cu2O', 'PbO2', 'MnO2', 'SnCl4'],
  ['K2Cr2O7', 'Cr2O7^2-', 'MnO4^-', 'N2O', 'NH4^+', 'N2H4', 'HClO', 'HClO4', 'ClO3^-', 'ClO2',
    'Cl2O7', 'IO3^-', 'HPO3^2-', 'CH3OH', 'HCOOH', 'C2O4^2-', 'CrO4^2-', 'VO2^+', 'UO2^2+', 'XeO3'],
  ['S2O3^2-', 'S4O6^2-', 'H2O2', 'Na2O2', 'KO2', 'OF2', 'NaH', 'CaH2', 'LiAlH4', 'Fe3O4',
    'XeF4', 'K4[Fe(CN)6]', 'K3[Fe(CN)6]', 'NaBH4', 'SiH4', 'FeS2', 'CrO5', 'H2SO5', 'S2O8^2-', 'Hg2Cl2'],
];

// The upper level's further species, beyond the sixty the quiz draws on.
const UPPER_EXTRA = [
  'Pb3O4', 'Mn3O4', 'Co3O4', 'C3H8', 'C2H2', 'NaN3', 'NH2OH', 'HCN', 'BaO2', 'OsO4',
  'K2FeO4', 'K2MnO4', 'NaClO2', 'KIO4', 'H3PO2', 'H2S2O7', 'Na2S4O6', 'Ca(OCl)2', 'K2[PtCl6]', '[Co(NH3)6]Cl3',
];

// The sixty of the three graded lists.
export const PR = LEVELS.flat();

/** The species of a level, 1 to 3, or of every level together for 0. */
export function formulasAt(level) {
  if (!level) return [...PR, ...UPPER_EXTRA];
  return level === LEVELS.length ? [...LEVELS[level - 1], ...UPPER_EXTRA] : LEVELS[level - 1];
}

/** The names of the level choice: every level together, then the three graded lists. */
export const LEVEL_NAMES = ['All levels', 'Level 1', 'Level 2', 'Level 3'];
