// The calculator's strip of number lines, one per element in the order of its boxes: each line
// shows the states table's values for the element and marks what the solver found here, atom by
// atom where the formula shows which atom is which and they differ.
import { el } from './element.js';
import { valuesOf } from './result-values.js';
import { numberLine } from './number-line.js';

// Typing runs through the same few lines again and again (K, Mn and O while KMnO4 is typed), and
// copying a drawn line costs far less than reading its markup anew; a full store starts afresh.
const DRAWN = new Map();
const DRAWN_MAX = 300;

const stateRecord = (symbol) => globalThis.OST.find((record) => record.s === symbol);

function markedValues(result, atoms, symbol) {
  const sites = [...new Set((atoms ?? []).filter((atom) => atom.el === symbol).map((atom) => atom.value))];
  if (sites.length > 1) return sites.sort((a, b) => a - b);
  return valuesOf(result, symbol).filter((value) => value != null);
}

function drawnLine(record, values) {
  const key = `${record.s} ${values.join(' ')}`;
  if (!DRAWN.has(key)) {
    if (DRAWN.size >= DRAWN_MAX) DRAWN.clear();
    DRAWN.set(key, el('div', { html: numberLine(record, values) }).firstChild);
  }
  return DRAWN.get(key).cloneNode(true);
}

/**
 * The strip for a solved species and its atoms (B.atomOx), as one element; an element the states
 * table lacks gets no line.
 */
export function numberLines(result, atoms) {
  const lines = Object.keys(result.on).flatMap((symbol) => {
    const record = stateRecord(symbol);
    return record ? [drawnLine(record, markedValues(result, atoms, symbol))] : [];
  });
  return el('div', { class: 'onlines' }, ...lines);
}
