// What a galvanic cell made of two couples tells: E°cell, ΔG°, K, which way it runs, how the cell
// is written and its Nernst expression. E°cell is always E°(reduction) − E°(oxidation): potentials
// are intensive, so half-potentials are never added.
import { fHTML, eqHTML } from './display.js';
import { isMetal } from './elements.js';
import { key } from './species.js';
import { voltsText, signed, MINUS } from './couples.js';

// CODATA values; T is the standard 298.15 K.
const FARADAY = 96485.33212;
const GAS_CONSTANT = 8.314462618;
const TEMPERATURE = 298.15;
// RT ln 10 / F at 298.15 K, the factor textbooks write in the Nernst equation.
const NERNST_FACTOR = '0.0592';
// E° values carry at most three decimals; rounding E°cell there keeps 0.80 − 0.77 from showing float noise.
const VOLT_DECIMALS = 1000;

const VERDICT = {
  forward: 'runs as written under standard conditions',
  backward: 'runs the other way',
  balanced: 'is at equilibrium under standard conditions',
};

const volts = (E) => `${voltsText(E)} V`;
const kilojoules = (x) => `${signed(Math.abs(x) >= 100 ? x.toFixed(0) : x.toPrecision(3))} kJ/mol`;

// K from its decimal logarithm, so that K beyond a double's range is still written.
function scientificHTML(log10) {
  let exponent = Math.floor(log10);
  let mantissa = (10 ** (log10 - exponent)).toFixed(1);
  if (mantissa === '10.0') {
    mantissa = '1.0';
    exponent += 1;
  }
  return `${mantissa} × 10<sup>${signed(String(exponent))}</sup>`;
}

const isWater = (sp) => sp.f === 'H2O' && sp.charge === 0;
const isFreeMetal = (sp) => !sp.e && sp.charge === 0 && Object.keys(sp.counts).length === 1 && isMetal(sp.f);
const stateHTML = (sp) => (sp.state && sp.state !== 'aq' ? `${fHTML(sp)}(${sp.state})` : fHTML(sp));

// One electrode and its solution: the free metal of the couple, or platinum where it has none; the
// solution lists the couple's other species in the order the electrode's reaction meets them.
function electrodeOf(reading) {
  const species = reading.flat().filter((sp) => !sp.e && !isWater(sp));
  const metal = species.find(isFreeMetal);
  const seen = new Set();
  const solution = species.filter((sp) => sp !== metal && !seen.has(key(sp)) && seen.add(key(sp)));
  return { electrode: metal ? stateHTML(metal) : 'Pt', solution: solution.map(stateHTML).join(', ') };
}

// A couple's markup and its species' states are the same in every cell it takes part in, so they
// are worked out once and kept.
const coupleMarkup = new Map();
function markupOf(couple) {
  if (!coupleMarkup.has(couple)) {
    const anode = electrodeOf([couple.R, couple.L]);
    const cathode = electrodeOf([couple.L, couple.R]);
    coupleMarkup.set(couple, {
      half: eqHTML(couple.L, couple.R, couple.cl, couple.cr),
      anode: `${anode.electrode} | ${anode.solution}`,
      cathode: `${cathode.solution} | ${cathode.electrode}`,
      states: new Map([...couple.L, ...couple.R].filter((sp) => sp.state).map((sp) => [key(sp), sp.state])),
    });
  }
  return coupleMarkup.get(couple);
}

// In Q, solids, liquids and water count as 1, gases by their pressure, the rest by concentration.
function activityHTML(sp, n, stateOf) {
  const state = stateOf(sp);
  if (state === 's' || state === 'l' || isWater(sp)) return '';
  const power = n === 1 ? '' : `<sup>${n}</sup>`;
  return state === 'g' ? `p(${fHTML(sp)})${power}` : `[${fHTML(sp)}]${power}`;
}

function quotientHTML(eq, stateOf) {
  const side = (species, coefs) => species.map((sp, i) => activityHTML(sp, coefs[i], stateOf)).filter(Boolean);
  const top = side(eq.R, eq.cr);
  const bottom = side(eq.L, eq.cl);
  const numerator = top.length ? top.join('') : '1';
  if (!bottom.length) return numerator;
  return `${numerator} / ${bottom.length > 1 ? `(${bottom.join('')})` : bottom[0]}`;
}

// A species' state as the table gives it, else as typed; an unmarked species is dissolved.
function stateFinder(couples, eq) {
  const typed = new Map();
  for (const sp of [...eq.L, ...eq.R]) if (sp.state) typed.set(key(sp), sp.state);
  return (sp) => {
    const k = key(sp);
    return couples.map((c) => markupOf(c).states.get(k)).find(Boolean) ?? typed.get(k) ?? 'aq';
  };
}

function nernstHTML(E, n, eq, couples) {
  const Q = quotientHTML(eq, stateFinder(couples, eq));
  return `E = ${volts(E)} ${MINUS} (${NERNST_FACTOR} V / ${n}) log (${Q})`;
}

/**
 * The cell of a balanced equation `eq` ({L, R, cl, cr}) whose `reduction` and `oxidation` couples
 * were matched, with `n` electrons moving in the equation as balanced.
 */
export function cellReport(reduction, oxidation, n, eq) {
  const E = Math.round((reduction.E - oxidation.E) * VOLT_DECIMALS) / VOLT_DECIMALS;
  const dG = (-n * FARADAY * E) / 1000;
  const log10K = (n * FARADAY * E) / (GAS_CONSTANT * TEMPERATURE * Math.LN10);
  const runs = E > 0 ? 'forward' : E < 0 ? 'backward' : 'balanced';
  return {
    reduction, oxidation, E, n, dG, K: 10 ** log10K, log10K, runs, verdict: VERDICT[runs],
    L: eq.L, R: eq.R, cl: eq.cl, cr: eq.cr,
    html: {
      E: volts(E),
      dG: kilojoules(dG),
      K: scientificHTML(log10K),
      reduction: markupOf(reduction).half,
      oxidation: markupOf(oxidation).half,
      notation: `${markupOf(oxidation).anode} || ${markupOf(reduction).cathode}`,
      nernst: nernstHTML(E, n, eq, [reduction, oxidation]),
    },
  };
}
