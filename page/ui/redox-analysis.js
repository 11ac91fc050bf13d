// What changes in an equation: every element's oxidation numbers in each substance, which of them
// rise (oxidised) or fall (reduced) across the arrow, and so which reactants are the oxidising and
// the reducing agents. Electrons written into the equation are not substances and are left out.
import { B } from './frame.js';
import { valuesOf } from './result-values.js';

// Averages such as +8/3 come out of different sums in different substances; within this they are
// the same number.
const SAME = 1e-9;

function substanceRows(side, species) {
  return species.filter((sp) => !sp.e).map((sp) => {
    const result = B.oxNums(sp);
    const elements = Object.keys(sp.counts).map((symbol) => ({
      symbol,
      values: symbol in result.on ? valuesOf(result, symbol).filter((v) => v != null) : [],
    }));
    return { side, sp, elements };
  });
}

function valueRange(rows, symbol) {
  const values = rows.flatMap((row) => row.elements.filter((e) => e.symbol === symbol).flatMap((e) => e.values));
  return { low: Math.min(...values), high: Math.max(...values) };
}

// A reactant's value is oxidised when some product holds the element higher, reduced when some
// product holds it lower; a product's value, when some reactant held it lower, resp. higher.
function markChanges(rows) {
  const left = rows.filter((row) => row.side === 'left');
  const right = rows.filter((row) => row.side === 'right');
  for (const row of rows) {
    for (const element of row.elements) {
      const other = valueRange(row.side === 'left' ? right : left, element.symbol);
      const rises = row.side === 'left' ? (v) => v < other.high - SAME : (v) => v > other.low + SAME;
      const falls = row.side === 'left' ? (v) => v > other.low + SAME : (v) => v < other.high - SAME;
      element.oxidised = element.values.some(rises);
      element.reduced = element.values.some(falls);
    }
  }
}

const holding = (rows, mark) => rows.filter((row) => row.side === 'left' && row.elements.some((e) => e[mark]));
const symbolsMarked = (rows, mark) => [...new Set(rows.flatMap((row) => row.elements.filter((e) => e[mark]).map((e) => e.symbol)))];

/**
 * The analysis of L → R: `rows` (side, species, and per element its values and whether it is
 * oxidised or reduced there), the elements `oxidised` and `reduced`, the reactants that are
 * `oxidisingAgents` and `reducingAgents`, and `unknown`, the [symbol, species] pairs the solver
 * found no value for, where a change could be hiding.
 */
export function redoxAnalysis(L, R) {
  const rows = [...substanceRows('left', L), ...substanceRows('right', R)];
  markChanges(rows);
  return {
    rows,
    oxidised: symbolsMarked(rows, 'oxidised'),
    reduced: symbolsMarked(rows, 'reduced'),
    oxidisingAgents: holding(rows, 'reduced').map((row) => row.sp),
    reducingAgents: holding(rows, 'oxidised').map((row) => row.sp),
    unknown: rows.flatMap((row) => row.elements.filter((e) => e.values.length === 0).map((e) => [e.symbol, row.sp])),
  };
}
