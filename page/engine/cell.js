// The galvanic cell behind a redox equation: the equation balanced, its oxidation and its
// reduction matched to couples of the table of standard potentials, and what the two couples say.
import { balance } from './balance.js';
import { halfMethod } from './half-reaction.js';
import { fHTML } from './display.js';
import { tableCouples, couplesFor, coupleFor } from './couples.js';
import { cellReport } from './cell-report.js';
import { redox } from './redox.js';

const MEDIA = ['acidic', 'basic'];
const NOT_REDOX = 'No element changes oxidation number, so there is no cell to work out.';
const ONE_SIDED = 'A cell needs both an oxidation and a reduction between species of the equation; this equation has only one of them.';
const SEVERAL = 'More than one oxidation or more than one reduction takes place, so no single cell fits this equation.';
const UNEVEN = 'The electrons lost and gained in this equation as balanced do not match, so no cell is worked out.';
const NO_MEDIUM = 'Choose the medium: "acidic" or "basic".';
const notInTable = (pairs, medium) =>
  `${pairs.map(([ox, red]) => `${fHTML(ox)}/${fHTML(red)}`).join(' and ')}: not in the table of standard potentials `
  + `(${medium} solution), so no cell is worked out.`;

const refusal = (why, html) => ({ why, html });

// The equation with the coefficients given, else as it balances alone; otherwise the half-reaction
// method supplies the water, H⁺ or OH⁻ it lacks, and its analysis of the result comes along.
function balancedForm(L, R, medium, cl, cr, analysed) {
  if (cl && cr) return { L, R, cl, cr, analysis: analysed };
  try {
    const result = balance(L, R);
    if (!result.multi) return { L, R, cl: result.coef.slice(0, L.length), cr: result.coef.slice(L.length) };
  } catch {
    // Not balanceable as typed: the half-reaction method below may add what is missing.
  }
  const result = halfMethod(L, R, medium);
  const split = (pairs) => [pairs.map(([sp]) => sp), pairs.map(([, n]) => n)];
  const [hL, hcl] = split(result.L);
  const [hR, hcr] = split(result.R);
  return { L: hL, R: hR, cl: hcl, cr: hcr, analysis: result.redox };
}

// The couples of one role, one per distinct species pair; a reduction's pair is (oxidised form,
// reduced form) as it stands in the equation, an oxidation's the other way round. A change to or
// from the water or hydrogen ions the method adds has no species pair, so no couple.
function pairsOf(analysis, eq, role) {
  const pairs = new Map();
  for (const change of analysis.changes.filter((c) => c.role === role && c.from != null && c.to != null)) {
    const before = eq.L[change.from];
    const after = eq.R[change.to];
    const pair = role === 'reduced' ? [before, after] : [after, before];
    pairs.set(`${change.from}>${change.to}`, pair);
  }
  return [...pairs.values()];
}

/**
 * The cell of the equation L → R (sides as parseEquation gives them) in `medium` ("acidic" or
 * "basic"): a cell report, or {why, html} when there is none. A caller that has balanced the
 * equation already passes its coefficients `cl`, `cr`, and may pass the redox analysis of that
 * balanced form, so neither is worked out twice.
 */
export function cell(L, R, medium, cl = null, cr = null, analysed = null) {
  if (!MEDIA.includes(medium)) return refusal('medium', NO_MEDIUM);
  let eq;
  try {
    eq = balancedForm(L, R, medium, cl, cr, analysed);
  } catch (err) {
    return refusal('unbalanced', err.message);
  }
  const analysis = eq.analysis ?? redox(eq.L, eq.R, eq.cl, eq.cr);
  if (!analysis.redox) return refusal('not-redox', NOT_REDOX);
  const reductions = pairsOf(analysis, eq, 'reduced');
  const oxidations = pairsOf(analysis, eq, 'oxidised');
  if (!reductions.length || !oxidations.length) return refusal('one-sided', ONE_SIDED);
  if (reductions.length > 1 || oxidations.length > 1) return refusal('several', SEVERAL);
  const usable = couplesFor(tableCouples(), medium);
  const pairs = [reductions[0], oxidations[0]];
  const [reduction, oxidation] = pairs.map(([ox, red]) => coupleFor(usable, ox, red, redox));
  const missing = pairs.filter((pair, i) => ![reduction, oxidation][i]);
  if (missing.length) return refusal('not-in-table', notInTable(missing, medium));
  if (!analysis.electrons) return refusal('unbalanced', UNEVEN);
  return cellReport(reduction, oxidation, analysis.electrons, eq);
}
