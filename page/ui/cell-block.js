// The standard cell under a balanced redox equation in the Equations pane: the engine's cell for
// the equation as balanced, in the medium of the method (for Balance, basic when OH⁻ appears).
import { B } from './frame.js';
import { el } from './element.js';

// Refusals that say something about the cell; the others (not redox at all) add nothing here.
const TOLD = new Set(['not-in-table', 'several', 'one-sided']);

const VERDICT_CLASS = { forward: 'okt', backward: 'badt', balanced: '' };

const mediumOf = (species, method) => (method !== 'balance' ? method
  : species.some((sp) => sp.f === 'OH' && sp.charge === -1) ? 'basic' : 'acidic');

const subtracted = (shownE) => (shownE.startsWith('−') ? `(${shownE} V)` : `${shownE} V`);
const line = (label, html) => `<tr><th scope="row">${label}</th><td>${html}</td></tr>`;

function cellRowsHTML(cell) {
  const { reduction, oxidation, html } = cell;
  return [
    line('Reduction (cathode)', `${html.reduction}, E° = ${reduction.shownE} V`),
    line('Oxidation (anode)', `${html.oxidation}, E° = ${oxidation.shownE} V`),
    line('E°cell', `E°(reduction) − E°(oxidation) = ${reduction.shownE} V − ${subtracted(oxidation.shownE)} = <b>${html.E}</b>`),
    line('Electrons moved', `n = ${cell.n}`),
    line('ΔG°', `−nFE°cell = ${html.dG}`),
    line('K', `exp(nFE°cell / RT) = ${html.K}`),
    line('Cell', html.notation),
    line('Nernst', html.nernst),
  ].join('');
}

/**
 * Blocks to show under the equation L → R balanced by `method` with coefficients `cl`, `cr`, whose
 * redox `analysis` the pane holds already; none when there is no redox.
 */
export function cellBlocks(L, R, cl, cr, analysis, method) {
  if (!analysis.redox) return [];
  const cell = B.cell(L, R, mediumOf([...L, ...R], method), cl, cr, analysis);
  if (cell.why) return TOLD.has(cell.why) ? [el('h3', {}, 'Standard cell'), el('p', { class: 'muted small', html: cell.html })] : [];
  return [
    el('h3', {}, 'Standard cell'),
    el('p', { class: `cellv ${VERDICT_CLASS[cell.runs]}` }, `This reaction ${cell.verdict}.`),
    el('table', { class: 'kvt cellt', html: `<tbody>${cellRowsHTML(cell)}</tbody>` }),
  ];
}
