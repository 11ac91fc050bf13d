// Elements 1 to 86 and the lookup the parser and the solver read them through.
const METAL = 'Metal';
const NONMETAL = 'Nonmetal';
const METALLOID = 'Metalloid';

// symbol, name, class, atomic number, electronegativity (none for the first three noble gases)
const ROWS = [
  ['H', 'Hydrogen', NONMETAL, 1, 2.2],
  ['He', 'Helium', NONMETAL, 2, null],
  ['Li', 'Lithium', METAL, 3, 0.98],
  ['Be', 'Beryllium', METAL, 4, 1.57],
  ['B', 'Boron', METALLOID, 5, 2.04],
  ['C', 'Carbon', NONMETAL, 6, 2.55],
  ['N', 'Nitrogen', NONMETAL, 7, 3.04],
  ['O', 'Oxygen', NONMETAL, 8, 3.44],
  ['F', 'Fluorine', NONMETAL, 9, 3.98],
  ['Ne', 'Neon', NONMETAL, 10, null],
  ['Na', 'Sodium', METAL, 11, 0.93],
  ['Mg', 'Magnesium', METAL, 12, 1.31],
  ['Al', 'Aluminum', METAL, 13, 1.61],
  ['Si', 'Silicon', METALLOID, 14, 1.9],
  ['P', 'Phosphorus', NONMETAL, 15, 2.19],
  ['S', 'Sulfur', NONMETAL, 16, 2.58],
  ['Cl', 'Chlorine', NONMETAL, 17, 3.16],
  ['Ar', 'Argon', NONMETAL, 18, null],
  ['K', 'Potassium', METAL, 19, 0.82],
  ['Ca', 'Calcium', METAL, 20, 1.0],
  ['Sc', 'Scandium', METAL, 21, 1.36],
  ['Ti', 'Titanium', METAL, 22, 1.54],
  ['V', 'Vanadium', METAL, 23, 1.63],
  ['Cr', 'Chromium', METAL, 24, 1.66],
  ['Mn', 'Manganese', METAL, 25, 1.55],
  ['Fe', 'Iron', METAL, 26, 1.83],
  ['Co', 'Cobalt', METAL, 27, 1.88],
  ['Ni', 'Nickel', METAL, 28, 1.91],
  ['Cu', 'Copper', METAL, 29, 1.9],
  ['Zn', 'Zinc', METAL, 30, 1.65],
  ['Ga', 'Gallium', METAL, 31, 1.81],
  ['Ge', 'Germanium', METALLOID, 32, 2.01],
  ['As', 'Arsenic', METALLOID, 33, 2.18],
  ['Se', 'Selenium', NONMETAL, 34, 2.55],
  ['Br', 'Bromine', NONMETAL, 35, 2.96],
  ['Kr', 'Krypton', NONMETAL, 36, 3.0],
  ['Rb', 'Rubidium', METAL, 37, 0.82],
  ['Sr', 'Strontium', METAL, 38, 0.95],
  ['Y', 'Yttrium', METAL, 39, 1.22],
  ['Zr', 'Zirconium', METAL, 40, 1.33],
  ['Nb', 'Niobium', METAL, 41, 1.6],
  ['Mo', 'Molybdenum', METAL, 42, 2.16],
  ['Tc', 'Technetium', METAL, 43, 1.9],
  ['Ru', 'Ruthenium', METAL, 44, 2.2],
  ['Rh', 'Rhodium', METAL, 45, 2.28],
  ['Pd', 'Palladium', METAL, 46, 2.2],
  ['Ag', 'Silver', METAL, 47, 1.93],
  ['Cd', 'Cadmium', METAL, 48, 1.69],
  ['In', 'Indium', METAL, 49, 1.78],
  ['Sn', 'Tin', METAL, 50, 1.96],
  ['Sb', 'Antimony', METALLOID, 51, 2.05],
  ['Te', 'Tellurium', METALLOID, 52, 2.1],
  ['I', 'Iodine', NONMETAL, 53, 2.66],
  ['Xe', 'Xenon', NONMETAL, 54, 2.6],
  ['Cs', 'Cesium', METAL, 55, 0.79],
  ['Ba', 'Barium', METAL, 56, 0.89],
  ['La', 'Lanthanum', METAL, 57, 1.1],
  ['Ce', 'Cerium', METAL, 58, 1.12],
  ['Pr', 'Praseodymium', METAL, 59, 1.13],
  ['Nd', 'Neodymium', METAL, 60, 1.14],
  ['Pm', 'Promethium', METAL, 61, 1.13],
  ['Sm', 'Samarium', METAL, 62, 1.17],
  ['Eu', 'Europium', METAL, 63, 1.2],
  ['Gd', 'Gadolinium', METAL, 64, 1.2],
  ['Tb', 'Terbium', METAL, 65, 1.1],
  ['Dy', 'Dysprosium', METAL, 66, 1.22],
  ['Ho', 'Holmium', METAL, 67, 1.23],
  ['Er', 'Erbium', METAL, 68, 1.24],
  ['Tm', 'Thulium', METAL, 69, 1.25],
  ['Yb', 'Ytterbium', METAL, 70, 1.1],
  ['Lu', 'Lutetium', METAL, 71, 1.27],
  ['Hf', 'Hafnium', METAL, 72, 1.3],
  ['Ta', 'Tantalum', METAL, 73, 1.5],
  ['W', 'Tungsten', METAL, 74, 2.36],
  ['Re', 'Rhenium', METAL, 75, 1.9],
  ['Os', 'Osmium', METAL, 76, 2.2],
  ['Ir', 'Iridium', METAL, 77, 2.2],
  ['Pt', 'Platinum', METAL, 78, 2.28],
  ['Au', 'Gold', METAL, 79, 2.54],
  ['Hg', 'Mercury', METAL, 80, 2.0],
  ['Tl', 'Thallium', METAL, 81, 1.62],
  ['Pb', 'Lead', METAL, 82, 2.33],
  ['Bi', 'Bismuth', METAL, 83, 2.02],
  ['Po', 'Polonium', METAL, 84, 2.0],
  ['At', 'Astatine', NONMETAL, 85, 2.2],
  ['Rn', 'Radon', NONMETAL, 86, 2.2],
];

// Heavier metals accepted in formulas although the states table stops at radon.
const HEAVY_METALS = [
  ['Ra', 88, 0.9], ['Ac', 89, 1.1], ['Th', 90, 1.3], ['Pa', 91, 1.5],
  ['U', 92, 1.38], ['Np', 93, 1.36], ['Pu', 94, 1.28], ['Am', 95, 1.3],
];

// Deuterium and tritium are elements of their own to the parser and solver, not hydrogen.
const ISOTOPES = [
  ['D', 'Deuterium', NONMETAL, 1, 2.2],
  ['T', 'Tritium', NONMETAL, 1, 2.2],
];

const record = ([s, n, m, Z, en]) => Object.freeze({ s, n, m, Z, en });

export const ELS = Object.freeze(ROWS.map(record));

function buildLookup() {
  const lookup = new Map(ELS.map((element) => [element.s, element]));
  for (const [s, Z, en] of HEAVY_METALS) {
    if (!lookup.has(s)) lookup.set(s, record([s, s, METAL, Z, en]));
  }
  for (const row of ISOTOPES) lookup.set(row[0], record(row));
  return lookup;
}

/** Every symbol a formula may use, mapped to its element record. */
export const ELX = buildLookup();

export const isMetal = (symbol) => ELX.get(symbol)?.m === METAL;

/** Electronegativity for ordering; the noble gases without a value rank below everything. */
export const electronegativity = (symbol) => ELX.get(symbol)?.en ?? 0;
