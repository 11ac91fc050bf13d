// The table of standard reduction potentials in the Redox pane, searchable as the states table
// is, rebuilt whole on every keystroke. The couples and their order are the engine's.
import { B } from './frame.js';
import { initSearchTable } from './search-table.js';
import { formulaText } from './formula-text.js';

const HEAD = '<thead><tr><th>Reduction half-equation</th><th>E° (V)</th><th>Solution</th></tr></thead>';
const QUERY_NOISE = /[\s^]/g;
// H and O are in nearly every couple; they find only the couples made of nothing else.
const isHO = (symbol) => symbol === 'H' || symbol === 'O';

// What a couple may be found by: element symbols (whole), element names, and its formulas as
// typed ("MnO4-", "Fe3+"), a typed formula matching from its start.
function searchKeys(couple) {
  const species = [...couple.L, ...couple.R].filter((sp) => !sp.e);
  const all = [...new Set(species.flatMap((sp) => Object.keys(sp.counts)))];
  const symbols = all.some((symbol) => !isHO(symbol)) ? all.filter((symbol) => !isHO(symbol)) : all;
  const names = symbols.map((symbol) => globalThis.ELS.find((element) => element.s === symbol)?.n.toLowerCase() ?? '');
  const formulas = species.map((sp) => formulaText(sp).replace(QUERY_NOISE, '').toLowerCase());
  return { symbols: symbols.map((symbol) => symbol.toLowerCase()), names, formulas };
}

function matches(keys, query) {
  if (!query) return true;
  return keys.symbols.includes(query) || keys.names.some((name) => name.includes(query))
    || keys.formulas.some((formula) => formula.startsWith(query));
}

const row = (couple) => `<tr><td>${B.eqHTML(couple.L, couple.R, couple.cl, couple.cr)}</td>`
  + `<td class="v">${couple.shownE}</td><td>${couple.media.join(' or ')}</td></tr>`;

// Strongest oxidising agent first; equal potentials keep the table's own order.
let rows = null;
const sortedRows = () => rows ?? (rows = B.potentials()
  .map((couple) => ({ couple, keys: searchKeys(couple), html: row(couple) }))
  .sort((a, b) => b.couple.E - a.couple.E));

export function initPotentials() {
  initSearchTable({
    input: '#potQ', table: '#potT', head: HEAD, columns: 3, noun: 'couple',
    rowsFor: (text) => {
      const query = text.replace(QUERY_NOISE, '').toLowerCase();
      return sortedRows().filter((r) => matches(r.keys, query)).map((r) => r.html).join('');
    },
  });
}
