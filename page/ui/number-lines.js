// The calculator's strip of number lines, one per element in the order of its boxes: each line
// shows the states table's values for the element and marks what the solver found here.
import { el } from './element.js';
import { valuesOf } from './result-values.js';
import { numberLine } from './number-line.js';

const stateRecord = (symbol) => globalThis.OST.find((record) => record.s === symbol);

function markedValues(result, symbol) {
  return valuesOf(result, symbol).filter((value) => value != null);
}

/** The strip for a solved species, as one element; an element the states table lacks gets no line. */
export function numberLines(species, result) {
  const lines = Object.keys(result.on).flatMap((symbol) => {
    const record = stateRecord(symbol);
    return record ? [numberLine(record, markedValues(result, symbol))] : [];
  });
  return el('div', { class: 'onlines', html: lines.join('') });
}
