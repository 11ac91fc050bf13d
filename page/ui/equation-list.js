// The redox equations that practice, worksheet and quiz questions about roles, agents and
// half-equations are drawn from, in three graded lists; each written balanced, in the parser's
// notation, with one element oxidised and another reduced and at least four different species.
export const EQUATION_LEVELS = [
  ['Zn + Cu^2+ -> Zn^2+ + Cu', 'Mg + 2H^+ -> Mg^2+ + H2', '2Fe^3+ + 2I^- -> 2Fe^2+ + I2',
    'Cl2 + 2Br^- -> 2Cl^- + Br2', 'Cu + 2Ag^+ -> Cu^2+ + 2Ag', 'CuO + H2 -> Cu + H2O', 'Fe2O3 + 3CO -> 2Fe + 3CO2'],
  ['H2S + Cl2 -> S + 2HCl', '2Na + 2H2O -> 2NaOH + H2', '2Al + Fe2O3 -> Al2O3 + 2Fe',
    'Sn^2+ + 2Fe^3+ -> Sn^4+ + 2Fe^2+', '2Al + 3Cu^2+ -> 2Al^3+ + 3Cu', 'Cl2 + 2I^- -> 2Cl^- + I2',
    'MnO2 + 4HCl -> MnCl2 + Cl2 + 2H2O'],
  ['MnO4^- + 5Fe^2+ + 8H^+ -> Mn^2+ + 5Fe^3+ + 4H2O', 'Cr2O7^2- + 6Fe^2+ + 14H^+ -> 2Cr^3+ + 6Fe^3+ + 7H2O',
    '2MnO4^- + 5C2O4^2- + 16H^+ -> 2Mn^2+ + 10CO2 + 8H2O', 'Cr2O7^2- + 3SO3^2- + 8H^+ -> 2Cr^3+ + 3SO4^2- + 4H2O',
    '2MnO4^- + 5SO2 + 2H2O -> 2Mn^2+ + 5SO4^2- + 4H^+', '3Cu + 8H^+ + 2NO3^- -> 3Cu^2+ + 2NO + 4H2O',
    'Cu + 4HNO3 -> Cu(NO3)2 + 2NO2 + 2H2O'],
];

/** The equations of a level, 1 to 3, or of every level together for 0. */
export function equationsAt(level) {
  return level ? EQUATION_LEVELS[level - 1] : EQUATION_LEVELS.flat();
}

const coefficient = (term) => Number(/^\d*/.exec(term)[0] || 1);

/** An equation as the parser reads it, with the coefficients of its text. */
export function equationRecord(text) {
  const { L, R } = globalThis.BAL.parseEquation(text);
  const [cl, cr] = text.split('->').map((side) => side.trim().split(' + ').map(coefficient));
  return { text, L, R, cl, cr };
}
