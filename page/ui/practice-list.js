// The sixty species that practice questions and quiz questions are drawn from.
export const PR = [
  'KMnO4', 'K2Cr2O7', 'Cr2O7^2-', 'MnO4^-', 'SO4^2-', 'SO3^2-', 'S2O3^2-', 'S4O6^2-', 'H2S', 'HNO3',
  'HNO2', 'NO2', 'N2O', 'NO', 'NH3', 'NH4^+', 'N2H4', 'HClO', 'HClO4', 'ClO3^-',
  'ClO2', 'Cl2O7', 'IO3^-', 'H3PO4', 'PO4^3-', 'HPO3^2-', 'CO', 'CO2', 'CH4', 'CH3OH',
  'HCOOH', 'C2O4^2-', 'H2O2', 'Na2O2', 'KO2', 'OF2', 'NaH', 'CaH2', 'LiAlH4', 'Fe3O4',
  'Fe2O3', 'CuO', 'Cu2O', 'PbO2', 'SnCl4', 'MnO2', 'CrO4^2-', 'VO2^+', 'UO2^2+', 'XeF4',
  'XeO3', 'K4[Fe(CN)6]', 'K3[Fe(CN)6]', 'NaBH4', 'SiH4', 'FeS2', 'CrO5', 'H2SO5', 'S2O8^2-', 'Hg2Cl2',
];
