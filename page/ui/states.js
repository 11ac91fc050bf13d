// The searchable table of oxidation states, rebuilt whole from OST on every keystroke.
import { $, F } from './frame.js';

const HEAD = '<thead><tr><th>Z</th><th>Element</th><th>Most common</th><th>Other known</th><th>Electronegativity</th></tr></thead>';

// A symbol matches only whole ("c" is carbon, not Cl or Ca); a name matches anywhere.
function matches(record, query) {
  return !query || record.s.toLowerCase() === query || record.n.toLowerCase().includes(query);
}

const stateList = (list, empty) => (list.length ? list.map(F).join(', ') : empty);

function row({ s, n, Z, c, o, en }) {
  return `<tr><td>${Z}</td><td><b>${s}</b> ${n}</td><td class="v">${stateList(c, '0')}</td>`
    + `<td class="muted">${stateList(o, '—')}</td><td>${en === null ? '—' : String(en)}</td></tr>`;
}

export function renderOst() {
  const query = $('#oq').value.trim().toLowerCase();
  const rows = globalThis.OST.filter((record) => matches(record, query)).map(row).join('');
  $('#ostT').innerHTML = `${HEAD}<tbody>${rows}</tbody>`;
}

export function initStates() {
  $('#oq').addEventListener('input', renderOst);
  renderOst();
}
