// The electrons of a balanced redox equation, read off the engine's analysis: what each changing
// element gives or takes per formula unit, the totals that match, and the ions that only look on.
import { B, F } from './frame.js';
import { el } from './element.js';

const VERB = { oxidised: 'lost', reduced: 'gained' };
// An amount such as 1/4 e⁻ per atom (the peroxo O of S₂O₈²⁻), without the sign of a value.
const size = (x) => F(x).replace('+', '');
const sameChange = (a, b) => a.el === b.el && a.from === b.from && a.role === b.role && a.before === b.before && a.after === b.after;

// A reactant that turns into several products (O₂ into Fe₂O₃ and SO₂) is one line, not several.
function grouped(changes) {
  const groups = [];
  for (const change of changes) {
    const group = groups.find((g) => sameChange(g, change));
    if (group) group.atoms += change.atoms;
    else groups.push({ ...change });
  }
  return groups;
}

function changeHTML(change, L) {
  const reactant = L[change.from];
  const step = Math.abs(change.after - change.before);
  return `${change.el} ${F(change.before)} → ${F(change.after)} in ${B.fHTML(reactant)}: ${size(change.perUnit)} e⁻ ${VERB[change.role]} per formula unit; `
    + `${change.atoms} ${change.el} × ${size(step)} e⁻ = ${size(step * change.atoms)} e⁻ ${VERB[change.role]}`;
}

function spectatorHTML({ ion, count, supplied, holders }, L) {
  const from = holders.map((i) => B.fHTML(L[i])).join(', ');
  return `${count === supplied ? `the ${count}` : `${count} of the ${supplied}`} ${B.fHTML(ion)} from ${from}`;
}

/** Nothing, or a heading and the electron account of a redox equation whose coefficients are known. */
export function electronAccount(analysis, L) {
  const changes = analysis.changes.filter((c) => c.from != null && c.atoms != null);
  if (!analysis.redox || analysis.electrons == null || !changes.length) return [];
  const lines = grouped(changes).map((change) => el('li', { html: changeHTML(change, L) }));
  lines.push(el('li', {}, `Electrons lost = electrons gained = ${analysis.electrons}.`));
  if (analysis.spectators.length) {
    lines.push(el('li', { html: `Spectator ions, the same on both sides and no part of the transfer: ${analysis.spectators.map((s) => spectatorHTML(s, L)).join('; ')}.` }));
  }
  return [el('h3', {}, 'Electrons'), el('ul', { class: 'eqelectrons' }, ...lines)];
}
