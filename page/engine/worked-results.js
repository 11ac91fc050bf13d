// Worked results students can check by hand: the input as typed, the values in the order the
// solver assigns them, and every step word for word. Shared by the solver's tests and the test
// of the built page.
export const WORKED = [
  ['K2Cr2O7', 'K +1, O −2, Cr +6', [
    'K (group 1) is +1.', 'O is −2 (usual).',
    'Sum of oxidation numbers = charge (0): 2 × Cr + 2×(+1) + 7×(−2) = 0 → Cr = +6.']],
  ['MnO4^-', 'O −2, Mn +7', [
    'O is −2 (usual).', 'Sum of oxidation numbers = charge (-1): Mn + 4×(−2) = -1 → Mn = +7.']],
  ['SO4^2-', 'O −2, S +6', [
    'O is −2 (usual).', 'Sum of oxidation numbers = charge (-2): S + 4×(−2) = -2 → S = +6.']],
  ['S2O3^2-', 'O −2, S +2', [
    'O is −2 (usual).', 'Sum of oxidation numbers = charge (-2): 2 × S + 3×(−2) = -2 → S = +2.']],
  ['H2O2', 'H +1, O −1', ['H is +1 with nonmetals.', 'O in a peroxide is −1.']],
  ['NaH', 'Na +1, H −1', ['Na (group 1) is +1.', 'H with a metal (metal hydride) is −1.']],
  ['OF2', 'F −1, O +2', [
    'F is always −1.', 'Sum of oxidation numbers = charge (0): O + 2×(−1) = 0 → O = +2.']],
  ['Fe3O4', 'O −2, Fe +8/3', [
    'O is −2 (usual).',
    'Sum of oxidation numbers = charge (0): 3 × Fe + 4×(−2) = 0 → Fe = +8/3 (an average value).']],
  ['NH4NO3', 'O −2, N +1, H +1', [
    'NH₄⁺ is treated as a unit: N −3, H +1.', 'O is −2 (usual).',
    'Sum of oxidation numbers = charge (-1): N + 3×(−2) = -1 → N = +5.',
    'So this compound has N in two states: −3 (in NH₄⁺) and +5 (in the anion); +1 is only the average.']],
  ['K4[Fe(CN)6]', 'K +1, C +2, N −3, Fe +2', [
    'K (group 1) is +1.',
    'CN⁻ (cyanide) counts as a unit: C +2, N −3.',
    'Sum of oxidation numbers = charge (0): Fe + 4×(+1) + 6×(+2) + 6×(−3) = 0 → Fe = +2.']],
  ['CrO5', 'O −6/5, Cr +6', [
    'O is −2 (usual).',
    'Sum of oxidation numbers = charge would give Cr +10, above its maximum of +6. So the ion contains 2 peroxo (O–O) groups: Cr is +6, 4 O atoms are −1 and the other 1 are −2 (average O −6/5).']],
  ['CH3COOH', 'H +1, O −2, C 0', [
    'H is +1 with nonmetals.', 'O is −2 (usual).',
    'Sum of oxidation numbers = charge (0): 2 × C + 4×(+1) + 2×(−2) = 0 → C = 0.']],
  ['H2SO5', 'H +1, O −8/5, S +6', [
    'H is +1 with nonmetals.', 'O is −2 (usual).',
    'Sum of oxidation numbers = charge would give S +8, above its maximum of +6. So the ion contains 1 peroxo (O–O) group: S is +6, 2 O atoms are −1 and the other 3 are −2 (average O −8/5).']],
  ['S2O8^2-', 'O −7/4, S +6', [
    'O is −2 (usual).',
    'Sum of oxidation numbers = charge would give S +7, above its maximum of +6. So the ion contains 1 peroxo (O–O) group: S is +6, 2 O atoms are −1 and the other 6 are −2 (average O −7/4).']],
  ['S4O6^2-', 'O −2, S +5/2', [
    'O is −2 (usual).',
    'Sum of oxidation numbers = charge (-2): 4 × S + 6×(−2) = -2 → S = +5/2 (an average value).']],
  ['FeS2', 'S −1, Fe +2', [
    'S is −1 here: bonded to a metal and to no oxygen, its atoms pair as the disulfide ion S₂²⁻ (as in pyrite, FeS₂).',
    'Sum of oxidation numbers = charge (0): Fe + 2×(−1) = 0 → Fe = +2.']],
  ['HCN', 'H +1, C +2, N −3', [
    'H is +1 with nonmetals.',
    'C≡N is a cyano group in this molecule, bonded through its C, and counted as in cyanide: C +2, N −3.']],
  ['NH4CN', 'C +2, N −3, H +1', [
    'NH₄⁺ is treated as a unit: N −3, H +1.', 'CN⁻ (cyanide) counts as a unit: C +2, N −3.']],
  ['Hg2Cl2', 'Cl −1, Hg +1', [
    'Cl is −1 here: bonded to a metal and to no oxygen, it is a halide (rule 8).',
    'Sum of oxidation numbers = charge (0): 2 × Hg + 2×(−1) = 0 → Hg = +1.']],
  ['SnCl4', 'Cl −1, Sn +4', [
    'Cl is −1 here: bonded to a metal and to no oxygen, it is a halide (rule 8).',
    'Sum of oxidation numbers = charge (0): Sn + 4×(−1) = 0 → Sn = +4.']],
  ['LiAlH4', 'Li +1, Al +3, H −1', ['Li (group 1) is +1.', 'Al is +3.', 'H with a metal (metal hydride) is −1.']],
  ['NaBH4', 'Na +1, H −1, B +3', [
    'Na (group 1) is +1.', 'H is −1 here: B, Si and Ge are less electronegative than H.',
    'Sum of oxidation numbers = charge (0): B + (+1) + 4×(−1) = 0 → B = +3.']],
  ['SiH4', 'H −1, Si +4', [
    'H is −1 here: B, Si and Ge are less electronegative than H.',
    'Sum of oxidation numbers = charge (0): Si + 4×(−1) = 0 → Si = +4.']],
  ['KO2', 'K +1, O −1/2', ['K (group 1) is +1.', 'O in a superoxide is −½.']],
  ['KO3', 'K +1, O −1/3', ['K (group 1) is +1.', 'O in an ozonide is −⅓.']],
  ['UO2^2+', 'O −2, U +6', [
    'O is −2 (usual).', 'Sum of oxidation numbers = charge (2): U + 2×(−2) = 2 → U = +6.']],
  ['VO2^+', 'O −2, V +5', [
    'O is −2 (usual).', 'Sum of oxidation numbers = charge (1): V + 2×(−2) = 1 → V = +5.']],
  ['XeF4', 'F −1, Xe +4', [
    'F is always −1.', 'Sum of oxidation numbers = charge (0): Xe + 4×(−1) = 0 → Xe = +4.']],
  ['CH3OH', 'H +1, O −2, C −2', [
    'H is +1 with nonmetals.', 'O is −2 (usual).',
    'Sum of oxidation numbers = charge (0): C + 4×(+1) + (−2) = 0 → C = −2.']],
  ['NH4^+', 'H +1, N −3', [
    'H is +1 with nonmetals.', 'Sum of oxidation numbers = charge (1): N + 4×(+1) = 1 → N = −3.']],
  ['K3[Fe(CN)6]', 'K +1, C +2, N −3, Fe +3', [
    'K (group 1) is +1.',
    'CN⁻ (cyanide) counts as a unit: C +2, N −3.',
    'Sum of oxidation numbers = charge (0): Fe + 3×(+1) + 6×(+2) + 6×(−3) = 0 → Fe = +3.']],
  ['CaOCl2', 'Ca +2, O −2, Cl 0', [
    'Bleaching powder is Ca²⁺ with one Cl⁻ and one OCl⁻ (hypochlorite) ion, so its two Cl atoms differ: −1 in Cl⁻ and +1 in OCl⁻ (0 is only the average).']],
  ['Ni(CO)4', 'Ni 0, C +2, O −2', [
    'In a metal carbonyl the CO ligands are neutral molecules (C +2, O −2), so the metal is 0.']],
  ['S8', 'S 0', ['An element on its own has oxidation number 0.']],
  ['Fe^3+', 'Fe +3', ['For a monatomic ion the oxidation number equals the charge.']],
  ['N3^-', 'N −1/3', ["The ion's charge is shared equally by its 3 N atoms, so each has -1 ÷ 3 = −1/3."]],
  ['NH4Cl', 'Cl −1, N −3, H +1', [
    'NH₄⁺ is treated as a unit: N −3, H +1.', 'For a monatomic ion the oxidation number equals the charge.']],
  ['NH4HCO3', 'H +1, O −2, C +4, N −3', [
    'NH₄⁺ is treated as a unit: N −3, H +1.', 'H is +1 with nonmetals.', 'O is −2 (usual).',
    'Sum of oxidation numbers = charge (-1): C + (+1) + 3×(−2) = -1 → C = +4.']],
  ['(NH4)2Ce(NO3)6', 'O −2, Ce +4, N +3, H +1', [
    'NH₄⁺ is treated as a unit: N −3, H +1.', 'O is −2 (usual).',
    'Ce takes its usual charge +4 here (the rest of the formula is a familiar ion).',
    'Sum of oxidation numbers = charge (-2): 6 × N + (+4) + 18×(−2) = -2 → N = +5.',
    'So this compound has N in two states: −3 (in NH₄⁺) and +5 (in the anion); +3 is only the average.']],
  ['(NH4)NO3', 'H +1, O −2, N +1', [
    'H is +1 with nonmetals.', 'O is −2 (usual).',
    'Sum of oxidation numbers = charge (0): 2 × N + 4×(+1) + 3×(−2) = 0 → N = +1.']],
  ['Fe(C5H5)2', 'H +1, C −4, Fe ?', [
    'H is +1 with nonmetals.',
    'C is the most electronegative of the remaining elements, so it takes its usual negative value −4.',
    'The oxidation numbers here cannot be found from the simple rules alone (the compound needs its structure).']],
  ['SO6', 'O −1, S +6', [
    'O is −2 (usual).',
    'Sum of oxidation numbers = charge would give S +12, above its maximum of +6. So the ion contains 3 peroxo (O–O) groups: S is +6, 6 O atoms are −1 and the other 0 are −2 (average O −1).']],
  ['CuFeS2', 'Cu +2, S −2, Fe +2', [
    'Cu takes its usual charge +2 here.',
    'S is the most electronegative of the remaining elements, so it takes its usual negative value −2.',
    'Sum of oxidation numbers = charge (0): Fe + (+2) + 2×(−2) = 0 → Fe = +2.']],
  ['LiFeSO4F', 'Li +1, F −1, Fe +2, O −2, S +6', [
    'Li (group 1) is +1.', 'F is always −1.', 'Fe takes its usual charge +2 here.',
    'O is the most electronegative of the remaining elements, so it takes its usual negative value −2.',
    'Sum of oxidation numbers = charge (0): S + (+1) + (+2) + 4×(−2) + (−1) = 0 → S = +6.']],
  ['C8H18', 'H +1, C −9/4', [
    'H is +1 with nonmetals.',
    'Sum of oxidation numbers = charge (0): 8 × C + 18×(+1) = 0 → C = −9/4 (an average value).']],
  ['H0', 'H ?', ['The formula has 0 H atoms, so H has no oxidation number to work out.']],
  ['Fe0O', 'O −2, Fe ?', ['O is −2 (usual).', 'The formula has 0 Fe atoms, so Fe has no oxidation number to work out.']],
  ['CuZn', '', []],
];
