// The searchable table of oxidation states, rebuilt whole from OST on every keystroke.
import { F } from './frame.js';
import { initSearchTable } from './search-table.js';

// At phone width the last heading shows as "EN" (style.css) to fit the table on the screen;
// assistive technology reads the full name, which stays in the page.
const HEAD = '<thead><tr><th>Z</th><th>Element</th><th>Most common</th><th>Other known</th><th>'
  + '<span class="longname">Electronegativity</span><abbr class="shortname" title="Electronegativity" aria-hidden="true">EN</abbr>'
  + '</th></tr></thead>';

// Spellings a student may search by besides the table's own names: British and older forms, and
// the Latin names that the symbols come from.
const OTHER_NAMES = {
  Al: ['aluminium'],
  Cs: ['caesium'],
  S: ['sulphur'],
  W: ['wolfram'],
  Na: ['natrium'],
  K: ['kalium'],
  Fe: ['ferrum'],
  Cu: ['cuprum'],
  Ag: ['argentum'],
  Sn: ['stannum'],
  Sb: ['stibium'],
  Au: ['aurum'],
  Hg: ['hydrargyrum'],
  Pb: ['plumbum'],
};

// A symbol matches only whole ("c" is carbon, not Cl or Ca); a name matches anywhere.
function matches(record, query) {
  if (!query || record.s.toLowerCase() === query) return true;
  return [record.n.toLowerCase(), ...(OTHER_NAMES[record.s] ?? [])].some((name) => name.includes(query));
}

const stateList = (list, empty) => (list.length ? list.map(F).join(', ') : empty);

function row({ s, n, Z, c, o, en }) {
  return `<tr><td>${Z}</td><td><b>${s}</b> ${n}</td><td class="v">${stateList(c, '0')}</td>`
    + `<td class="muted">${stateList(o, '—')}</td><td>${en === null ? '—' : String(en)}</td></tr>`;
}

export function initStates() {
  initSearchTable({
    input: '#oq', table: '#ostT', head: HEAD, columns: 5, noun: 'element',
    rowsFor: (text) => globalThis.OST.filter((record) => matches(record, text.toLowerCase())).map(row).join(''),
  });
}
