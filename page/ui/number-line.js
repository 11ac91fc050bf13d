// An element's known oxidation numbers drawn as a number line, with the values it has in the
// formula at hand marked on it. Pure: a states-table record and the values in, SVG markup out,
// so the drawing is tested without a page.
import { F } from './frame.js';

// In px: one unit of oxidation number, the margins (the symbol stands in the left one), and the
// heights of the parts; a line shorter than MIN_SPAN units is widened to it, evenly.
const UNIT = 32;
const LEFT = 40;
const RIGHT = 18;
const MIN_SPAN = 2;
const AXIS_Y = 32;
const MARK_LABEL_Y = 12;
const TICK_LABEL_Y = [52, 64];
const HEIGHT = [58, 70];
// The tick labels' width is judged from their length; 11 px digits and signs are about this wide.
const CHAR_WIDTH = 6.6;
const LABEL_GAP = 4;
// The states table holds −1/3 as a decimal; values within this are the same state.
const SAME = 1e-6;

const same = (a, b) => Math.abs(a - b) < SAME;
const has = (list, value) => list.some((state) => same(state, value));
const round = (x) => Math.round(x * 10) / 10;

function where(value, { c, o }, low, high) {
  if (low === high && same(value, low)) return 'its only one';
  if (value < low - SAME) return 'below its lowest known';
  if (value > high + SAME) return 'above its highest known';
  if (same(value, high)) return 'its highest';
  if (same(value, low)) return 'its lowest';
  if (has(c, value)) return 'one of its most common';
  if (has(o, value)) return 'one of its other known';
  const states = [...c, ...o];
  const below = Math.max(...states.filter((state) => state < value));
  const above = Math.min(...states.filter((state) => state > value));
  return `an average between ${F(below)} and ${F(above)}`;
}

/** The line in words: "Mn: +2 to +7; here +7, its highest". */
export function lineText(record, values) {
  const states = [...record.c, ...record.o];
  const low = Math.min(...states);
  const high = Math.max(...states);
  const range = low === high ? `${F(low)} only` : `${F(low)} to ${F(high)}`;
  const here = values.map((value) => [F(value), where(value, record, low, high)]);
  if (!here.length) return `${record.s}: ${range}; here not worked out`;
  if (here.length === 1) return `${record.s}: ${range}; here ${here[0].join(', ')}`;
  return `${record.s}: ${range}; here ${here.map(([value, place]) => `${value} (${place})`).join(' and ')}`;
}

// Tick labels too close to the last one in the first row go to a second row; a third would make
// the line taller than it is worth, so a label finding no room is left out (the tick stays).
function placeLabels(ticks, x) {
  const rowEnds = TICK_LABEL_Y.map(() => -Infinity);
  return ticks.map((tick) => {
    const text = F(tick.value);
    const half = (text.length * CHAR_WIDTH) / 2;
    const row = rowEnds.findIndex((end) => x(tick.value) - half >= end + LABEL_GAP);
    if (row >= 0) rowEnds[row] = x(tick.value) + half;
    return { ...tick, text, row };
  });
}

/**
 * An SVG number line for one element: `record` is its row of the states table ({ s, c, o }),
 * `values` the values it has in this formula (several where its atoms differ). The line runs from
 * the lowest to the highest state, stretched to take in a value outside them.
 */
export function numberLine(record, values) {
  const states = [...record.c, ...record.o].sort((a, b) => a - b);
  let low = Math.min(...states, ...values);
  let high = Math.max(...states, ...values);
  const spare = Math.max(0, MIN_SPAN - (high - low)) / 2;
  low -= spare;
  high += spare;
  const x = (value) => round(LEFT + (value - low) * UNIT);
  const width = round(LEFT + (high - low) * UNIT + RIGHT);
  const ticks = placeLabels(states.map((value) => ({ value, common: has(record.c, value) })), x);
  const height = HEIGHT[ticks.some((tick) => tick.row === 1) ? 1 : 0];
  const tickMarkup = ticks.map(({ value, common, text, row }) => {
    const reach = common ? 8 : 4;
    const kind = common ? 'tick common' : 'tick';
    const label = row < 0 ? '' : `<text class="${kind}" x="${x(value)}" y="${TICK_LABEL_Y[row]}" text-anchor="middle">${text}</text>`;
    return `<line class="${kind}" data-v="${value}" x1="${x(value)}" y1="${AXIS_Y - reach}" x2="${x(value)}" y2="${AXIS_Y + reach}"/>${label}`;
  }).join('');
  const markMarkup = values.map((value) => {
    const at = x(value);
    return `<path class="mark" data-v="${value}" d="M${at} ${AXIS_Y - 3}l-5 -9h10z"/>`
      + `<text class="mark" x="${at}" y="${MARK_LABEL_Y}" text-anchor="middle">${F(value)}</text>`;
  }).join('');
  return `<svg class="onl" role="img" aria-label="${lineText(record, values)}" width="${width}" height="${height}" `
    + `viewBox="0 0 ${width} ${height}"><text class="sym" x="4" y="${AXIS_Y + 5}">${record.s}</text>`
    + `<line class="axis" x1="${x(low)}" y1="${AXIS_Y}" x2="${x(high)}" y2="${AXIS_Y}"/>${tickMarkup}${markMarkup}</svg>`;
}
