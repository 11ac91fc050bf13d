// Compounds whose atoms of one element stand in different states, with the value textbooks
// give each site (Greenwood & Earnshaw, Chemistry of the Elements; Housecroft & Sharpe,
// Inorganic Chemistry). Keyed by element counts and charge, so Pb2PbO4 reads as Pb3O4; each
// element lists its sites in the order its atoms are written, and a single site stands for
// every atom of that element.
const OXIDE = [-2, 'Oxide O is −2.'];
const PEROXO_O = [-1, 'O in the O–O (peroxo) group is −1.'];
const HYDROGEN = [1, 'H bound to O or N is +1.'];
const spinel = (metal, oxide, sesquioxide) => ({
  [metal]: [
    [2, `${metal}²⁺ site: the oxide is ${oxide}·${sesquioxide}, and this ${metal} is the one in ${oxide}.`],
    [3, `${metal}³⁺ site: one of the two ${metal} of ${sesquioxide}.`],
    [3, `${metal}³⁺ site: one of the two ${metal} of ${sesquioxide}.`],
  ],
  O: [OXIDE],
});
const CYANIDE_C = [2, 'C of cyanide (CN⁻) is +2.'];
const CYANIDE_N = [-3, 'N of cyanide (CN⁻) is −3.'];
const OUTER_IRON = [3, 'Fe outside the brackets is Fe³⁺.'];
const INNER_IRON = [2, 'Fe inside [Fe(CN)₆]⁴⁻ is Fe²⁺.'];

export const SITES = {
  'Fe3O4|0': spinel('Fe', 'FeO', 'Fe₂O₃'),
  'Mn3O4|0': spinel('Mn', 'MnO', 'Mn₂O₃'),
  'Co3O4|0': spinel('Co', 'CoO', 'Co₂O₃'),
  'O4Pb3|0': {
    Pb: [
      [2, 'Pb²⁺ site: red lead is 2PbO·PbO₂, and this Pb is one of the two in PbO.'],
      [2, 'Pb²⁺ site: red lead is 2PbO·PbO₂, and this Pb is one of the two in PbO.'],
      [4, 'Pb⁴⁺ site: the Pb of PbO₂.'],
    ],
    O: [OXIDE],
  },
  'O6S4|-2': {
    S: [
      [5, 'End S of ⁻O₃S–S–S–SO₃⁻, bound to three O: +5.'],
      [0, 'Bridging S, bound only to S: 0.'],
      [0, 'Bridging S, bound only to S: 0.'],
      [5, 'End S of ⁻O₃S–S–S–SO₃⁻, bound to three O: +5.'],
    ],
    O: [[-2, 'O bound to S is −2.']],
  },
  'H2O5S1|0': {
    H: [HYDROGEN],
    S: [[6, 'S of HO–O–SO₂–OH is +6.']],
    O: [PEROXO_O, PEROXO_O, OXIDE, OXIDE, OXIDE],
  },
  'Cr1O5|0': {
    Cr: [[6, 'Cr of CrO(O₂)₂ is +6.']],
    O: [[-2, 'The oxo O (Cr=O) is −2.'], PEROXO_O, PEROXO_O, PEROXO_O, PEROXO_O],
  },
  'O8S2|-2': {
    S: [[6, 'S of ⁻O₃S–O–O–SO₃⁻ is +6.']],
    O: [PEROXO_O, PEROXO_O, OXIDE, OXIDE, OXIDE, OXIDE, OXIDE, OXIDE],
  },
  'H4N2O3|0': {
    N: [[-3, 'N of the NH₄⁺ ion is −3.'], [5, 'N of the NO₃⁻ ion is +5.']],
    H: [HYDROGEN],
    O: [OXIDE],
  },
  'Ca1Cl2O1|0': {
    Ca: [[2, 'Ca is +2 (group 2).']],
    O: [OXIDE],
    Cl: [[-1, 'Cl of the chloride ion Cl⁻ is −1.'], [1, 'Cl of the hypochlorite ion OCl⁻ is +1.']],
  },
  'C18Fe7N18|0': {
    Fe: [OUTER_IRON, OUTER_IRON, OUTER_IRON, OUTER_IRON, INNER_IRON, INNER_IRON, INNER_IRON],
    C: [CYANIDE_C],
    N: [CYANIDE_N],
  },
  'C6Fe2K1N6|0': {
    K: [[1, 'K is +1 (group 1).']],
    Fe: [OUTER_IRON, INNER_IRON],
    C: [CYANIDE_C],
    N: [CYANIDE_N],
  },
};
