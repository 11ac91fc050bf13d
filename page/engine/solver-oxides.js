// Peroxides, superoxides and ozonides that are not in the named table: oxygen with group 1 and 2
// metals (and hydrogen) whose fixed values leave O at −1, −½ or −⅓ (NaO3, Ba(O3)2, NaHO2),
// hydroperoxide anions (HO2^-), and the same beside water of crystallisation, whose own oxygen
// stays −2 (BaO2·8H2O).
import { G1, G2 } from './metal-groups.js';
import { NAMED_OXYGEN } from './solver-tables.js';
import { partsOf, itemsText } from './formula-shape.js';

// Molecules of water after the hydrate dots, or 0 unless every part after the first is water.
function waterOfCrystallisation(sp) {
  const parts = partsOf(sp);
  let water = 0;
  for (const part of parts.slice(1)) {
    if (itemsText(part.items) !== 'H2O') return 0;
    water += part.times;
  }
  return water;
}

function fixedValue(symbol) {
  if (G1.has(symbol)) return 1;
  if (G2.has(symbol)) return 2;
  if (symbol === 'H') return 1;
  return null;
}

/**
 * { value, kind, others, oxygens, water } when oxygen outside the water is named by the
 * charge the rest leaves it, else null. Neutral formulas need a metal, so hydrogen and oxygen
 * alone (HOOH; H2O2 is in the named table) keep the usual rule as they always have.
 */
export function namedOxygenByCount(sp) {
  const symbols = Object.keys(sp.counts);
  if (symbols.some((symbol) => symbol !== 'O' && fixedValue(symbol) === null)) return null;
  const water = waterOfCrystallisation(sp);
  const oxygens = sp.counts.O - water;
  if (!(oxygens > 0)) return null;
  let others = 0;
  let metal = false;
  let hydrogen = false;
  for (const symbol of symbols) {
    if (symbol === 'O') continue;
    const inCompound = symbol === 'H' ? sp.counts.H - 2 * water : sp.counts[symbol];
    if (inCompound === 0) continue;
    if (!(inCompound > 0)) return null;
    if (symbol === 'H') hydrogen = true;
    else metal = true;
    others += fixedValue(symbol) * inCompound;
  }
  if (metal ? sp.charge !== 0 : sp.charge >= 0) return null;
  const value = (sp.charge - others) / oxygens;
  if (!NAMED_OXYGEN.has(value)) return null;
  const kind = hydrogen && value === -1 ? 'a hydroperoxide' : NAMED_OXYGEN.get(value);
  return { value, kind, others, oxygens, water };
}
