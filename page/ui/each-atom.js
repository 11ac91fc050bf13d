// The calculator's "Each atom" table: under the per-element cards, the engine's value for each
// numbered carbon or site with its reason, and for each element whose atoms differ a line that
// says its card is their average.
import { F } from './frame.js';
import { el } from './element.js';

const COUNT_WORDS = ['', 'one', 'two', 'three', 'four', 'five', 'six', 'seven', 'eight', 'nine', 'ten'];
const TOLERANCE = 1e-9;

const countWord = (n) => COUNT_WORDS[n] ?? String(n);
const atomsWord = (symbol) => (symbol === 'C' ? 'carbons' : `${symbol} atoms`);

function listed(items) {
  return items.length < 2 ? items.join('') : `${items.slice(0, -1).join(', ')} and ${items[items.length - 1]}`;
}

const differ = (values) => values.some((v) => Math.abs(v - values[0]) > TOLERANCE);

function valuesBySymbol(atoms) {
  const bySymbol = new Map();
  for (const atom of atoms) {
    if (!bySymbol.has(atom.el)) bySymbol.set(atom.el, []);
    bySymbol.get(atom.el).push(atom.value);
  }
  return bySymbol;
}

/** "The two carbons are −3 and +3; their average is 0" */
function averageLine(symbol, values) {
  const average = values.reduce((sum, v) => sum + v, 0) / values.length;
  return `The ${countWord(values.length)} ${atomsWord(symbol)} are ${listed(values.map(F))}; their average is ${F(average)}`;
}

/** The table and average lines for a species' atoms (B.atomOx), or nothing where the engine numbers none. */
export function eachAtomBlocks(atoms) {
  if (!atoms) return [];
  const bySymbol = valuesBySymbol(atoms);
  // Carbons always (the question organic courses ask), other elements where their atoms differ.
  const shown = new Set([...bySymbol.keys()].filter((symbol) => symbol === 'C' || differ(bySymbol.get(symbol))));
  if (shown.size === 0) return [];
  const rows = atoms.filter((atom) => shown.has(atom.el)).map((atom) =>
    el('tr', {},
      el('th', { scope: 'row' }, `${atom.el}${atom.site}`),
      el('td', { class: 'v' }, F(atom.value)),
      el('td', {}, atom.reason)));
  const table = el('table', { class: 'atoms' },
    el('caption', {}, 'Each atom'),
    el('thead', {}, el('tr', {},
      el('th', { scope: 'col' }, 'Atom'), el('th', { scope: 'col' }, 'Value'), el('th', { scope: 'col' }, 'Reason'))),
    el('tbody', {}, ...rows));
  const lines = [...shown].filter((symbol) => differ(bySymbol.get(symbol)))
    .map((symbol) => el('p', { class: 'atomavg small' }, averageLine(symbol, bySymbol.get(symbol))));
  // A region that takes the focus, so the table can be scrolled by keyboard on a narrow screen.
  return [el('div', { class: 'atomwrap', role: 'region', 'aria-label': 'Each atom', tabindex: '0' }, table), ...lines];
}
