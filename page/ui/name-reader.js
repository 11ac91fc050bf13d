// Reads the name of a compound or ion as its formula: a name of its own (water, nitric acid),
// an ion's name ("sulfate", "sulfate ion", "iron(III) ion"), a cation's name and an anion's
// name together (sodium chloride, iron(III) sulfate), or an element's name.
import { ANIONS, CATIONS, COMPLEX_CATIONS, COMPOUNDS } from './compound-names.js';
import { caretCharge } from './formula-text.js';

// British spellings, folded into the American ones of the tables.
const SPELLINGS = [[/sulph/g, 'sulf'], [/aluminium/g, 'aluminum'], [/caesium/g, 'cesium'],
  [/saltpetre/g, 'saltpeter'], [/haematite/g, 'hematite'], [/fibre/g, 'fiber']];
const ION_WORD = / ions?$/;
const SPLIT_POLYATOMIC = /[A-Z].*[A-Z]|\d/;

// Built at the first name typed, so the page's start pays nothing for the tables.
let tables = null;

function buildTables() {
  const ions = (rows) => new Map(rows.map(([name, formula, charge]) => [name, { formula, charge }]));
  return {
    compounds: new Map(COMPOUNDS),
    cations: ions(CATIONS),
    complexCations: ions(COMPLEX_CATIONS),
    anions: ions(ANIONS),
    elements: new Map(globalThis.ELS.map(({ s, n }) => [normalName(n), s])),
  };
}

/** A name as the tables hold it: lower case, single spaces, "iron(III)oxide" as "iron(iii) oxide". */
function normalName(text) {
  let name = text.toLowerCase().replace(/\s+/g, ' ').trim()
    .replace(/ ?\( ?/g, '(').replace(/ \)/g, ')').replace(/\)(?=[a-z])/g, ') ');
  for (const [from, to] of SPELLINGS) name = name.replace(from, to);
  return name;
}

const ionText = ({ formula, charge }) => formula + caretCharge(Math.abs(charge), charge > 0 ? '+' : '-');

const gcd = (a, b) => (b ? gcd(b, a % b) : a);

function group(formula, count) {
  if (count === 1) return formula;
  return !formula.startsWith('[') && SPLIT_POLYATOMIC.test(formula) ? `(${formula})${count}` : `${formula}${count}`;
}

// The neutral salt: as many of each ion as make the charges cancel.
function saltText(cation, anion) {
  const plus = cation.charge;
  const minus = -anion.charge;
  const common = gcd(plus, minus);
  return group(cation.formula, minus / common) + group(anion.formula, plus / common);
}

function salt(name, { cations, complexCations, anions }) {
  for (let at = name.indexOf(' '); at > 0; at = name.indexOf(' ', at + 1)) {
    const cation = cations.get(name.slice(0, at)) ?? complexCations.get(name.slice(0, at));
    const anion = anions.get(name.slice(at + 1));
    if (cation && anion) return saltText(cation, anion);
  }
  return null;
}

// A plain element name ("sodium") is the element; the same name with "ion", or a name with a
// Stock number or of a polyatomic cation ("iron(III)", "ammonium"), is the cation.
function ion(name, named, t) {
  const ionName = t.anions.get(name) ?? t.complexCations.get(name);
  if (ionName) return ionText(ionName);
  const cation = t.cations.get(name);
  return cation && (named || !t.elements.has(name)) ? ionText(cation) : null;
}

/** The formula (in the calculator's notation) that a name stands for, or null. */
export function formulaForName(text) {
  const name = normalName(text);
  if (!/^[a-z]/.test(name)) return null;
  tables ??= buildTables();
  const named = ION_WORD.test(name);
  const base = name.replace(ION_WORD, '');
  if (!named && tables.compounds.has(base)) return tables.compounds.get(base);
  const asIon = ion(base, named, tables);
  if (asIon || named) return asIon;
  return tables.elements.get(base) ?? salt(base, tables);
}
