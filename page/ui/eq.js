// The equations pane: every edit re-reads the equation and shows it balanced, by the matrix
// balancer or by half-reactions, with what changes, the atom and charge check and the working.
import { $, $$, B, F } from './frame.js';
import { el } from './element.js';
import { openWith } from './navigate.js';
import { formulaText } from './formula-text.js';
import { inputRefusal } from './input-bounds.js';
import { errorLine } from './echo-text.js';
import { electronBridge } from './electron-bridge-block.js';
import { electronAccount } from './electron-account.js';
import { typedCheck } from './typed-check.js';
import { readEquation } from './reader.js';
import { readAsLine } from './read-as.js';
import { cellBlocks } from './cell-block.js';

const HALF_METHODS = [['acidic', 'Try half-reactions (acidic)'], ['basic', 'Try half-reactions (basic)']];
const NOT_REDOX = 'No element changes oxidation number: this is not a redox reaction.';
const HALF_OFFER = 'The half-reaction method adds the water and hydrogen or hydroxide ions a skeleton leaves out:';
const SOLUTION_ELEMENTS = ['H', 'O'];

const methodRadios = () => $$('#pane-eq input[name="eqMode"]');
const chosenMethod = () => $('#pane-eq input[name="eqMode"]:checked').value;
const markup = (html) => el('span', { html });
const terms = (side) => side.map(([sp]) => sp);
const counts = (side) => side.map(([, n]) => n);

// Chosen as a click on the radio would, so the pane and its link both follow.
function choose(method) {
  const radio = methodRadios().find((candidate) => candidate.value === method);
  radio.checked = true;
  radio.dispatchEvent(new Event('change'));
}

function choiceButton(caption, method) {
  const button = el('button', { class: 'btn', type: 'button' }, caption);
  button.addEventListener('click', () => choose(method));
  return button;
}

const halfChoices = () => el('p', { class: 'ctl' }, ...HALF_METHODS.map(([method, caption]) => choiceButton(caption, method)));

const coefficientHTML = (n) => (n === 1 ? '' : `<b class="cf">${n}</b>`);

// A species of the balanced equation is a button that opens the calculator on it; electrons are
// no formula. The line is written as one piece of markup (the engine's, with the buttons round
// its species), so a long equation costs one parse, not one per species. Each term is held
// whole in a `term` span together with the "+" or the arrow before it, so a long line breaks
// only before an operator: a button is a box of its own, which a line could break before.
function equationLine(L, R, cl, cr) {
  const species = [...L, ...R];
  const item = (sp, n, k) => coefficientHTML(n) + (sp.e ? B.spHTML(sp)
    : `<button type="button" class="eqsp" data-k="${k}" title="Work out its oxidation numbers">${B.spHTML(sp)}</button>`);
  const side = (items, lead) => items.map((html, i) => `<span class="term">${i ? '+ ' : lead}${html}</span>`).join(' ');
  const left = side(L.map((sp, i) => item(sp, cl[i], i)), '');
  const right = side(R.map((sp, i) => item(sp, cr[i], L.length + i)), '<span class="arr">→</span> ');
  const line = el('div', { class: 'res eqres', html: `${left} ${right}` });
  line.addEventListener('click', (event) => {
    const button = event.target.closest('button');
    if (button) openWith('calc', formulaText(species[button.dataset.k]));
  });
  return line;
}

// Symbols, values and formula markup all come from the engine, never from what was typed.
function elementHTML(element) {
  const shown = `${element.symbol} ${element.values.length ? element.values.map(F).join(' / ') : '?'}`;
  // Each change its own tag, told apart by its class's colour as well as by its word.
  const tags = ['oxidised', 'reduced'].filter((change) => element[change])
    .map((change) => `<span class="tag ${change}">${change}</span>`).join(' and ');
  return tags ? `${shown} ${tags}` : shown;
}

const rowHTML = (row) => `<tr><td>${row.side === 'left' ? 'reactant' : 'product'}</td><td>${B.fHTML(row.sp)}</td>`
  + `<td>${row.elements.map(elementHTML).join(', ')}</td></tr>`;

function agentSentence(label, species) {
  const names = species.flatMap((sp, i) => [...(i ? [', '] : []), markup(B.fHTML(sp))]);
  return [`${label}${species.length > 1 ? 's' : ''}: `, ...names, '.'];
}

// Electrons written into the equation are no agent: a half-reaction names only one of the two.
function agentsLine(analysis, L) {
  const sentences = [['Oxidising agent', analysis.oxidisingAgents], ['Reducing agent', analysis.reducingAgents]]
    .map(([label, indices]) => [label, indices.map((i) => L[i])])
    .filter(([, species]) => species.length)
    .map(([label, species]) => agentSentence(label, species));
  return el('p', { class: 'agents' }, ...sentences.flatMap((sentence, i) => [...(i ? [' '] : []), ...sentence]));
}

function changeSummary(analysis, L) {
  const lines = [];
  if (analysis.redox) lines.push(agentsLine(analysis, L));
  else if (!analysis.unknown.length) lines.push(el('p', {}, NOT_REDOX));
  // Without these values a change may be missing, so the reading above is not the whole story.
  for (const [symbol, sp] of analysis.unknown) {
    lines.push(el('p', { class: 'badt' }, `The oxidation number of ${symbol} in `, markup(B.fHTML(sp)),
      ' could not be worked out, so a change of it would not show here.'));
  }
  return lines;
}

// The table and the agents are the engine's one analysis of the equation, shown as it is.
function changesBlocks(analysis, L) {
  return [
    el('h3', {}, 'What changes'),
    el('table', { class: 'kvt eqchg' },
      el('thead', {}, el('tr', {}, el('th', {}, 'Side'), el('th', {}, 'Substance'), el('th', {}, 'Oxidation numbers'))),
      el('tbody', { html: analysis.rows.map(rowHTML).join('') })),
    ...changeSummary(analysis, L),
  ];
}

function checkRowHTML([name, left, right]) {
  const verdict = left === right ? '<td class="okt">equal</td>' : '<td class="badt">not equal</td>';
  return `<tr><th scope="row">${name === 'charge' ? 'Charge' : name}</th><td>${left}</td><td>${right}</td>${verdict}</tr>`;
}

function checkBlocks(L, R, cl, cr) {
  const table = B.atomTable(L, R, cl, cr);
  const uneven = table.some(([, left, right]) => left !== right);
  return [
    el('h3', {}, 'Check: atoms and charge on each side'),
    el('table', { class: 'kvt eqcheck' },
      el('thead', {}, el('tr', {}, el('th', {}, 'Element'), el('th', {}, 'Left'), el('th', {}, 'Right'), el('th', {}, 'Sides'))),
      el('tbody', { html: table.map(checkRowHTML).join('') })),
    ...(uneven ? [el('p', { class: 'badt' }, 'The two sides do not match: do not rely on this result.')] : []),
  ];
}

function resultBlocks(L, R, cl, cr, analysis, method) {
  return [
    ...electronBridge(equationLine(L, R, cl, cr), analysis, L, R),
    el('p', { class: 'muted small' }, 'Select a substance to see its oxidation numbers worked out in the calculator.'),
    ...changesBlocks(analysis, L),
    ...electronAccount(analysis, L),
    ...checkBlocks(L, R, cl, cr),
    ...cellBlocks(L, R, cl, cr, analysis, method),
  ];
}

// Titles and texts are the engine's own, with its formula markup: one parse for all the steps.
function stepHTML(step) {
  const body = step.list ? `<ul>${step.list.map((text) => `<li>${text}</li>`).join('')}</ul>` : `: ${step.h}`;
  return `<li><b>${step.t}</b>${body}</li>`;
}

const halfLine = (label, { L, R, n }, verb) => el('p', {}, `${label}: `, markup(B.hh(L, R)), ` (${n} e⁻ ${verb})`);

// A single half-equation is its own answer; two halves are shown as the pair that was added.
function halvesBlocks({ ox, red }) {
  if (!ox || !red) {
    const [label, half, verb] = ox ? ['Oxidation', ox, 'lost'] : ['Reduction', red, 'gained'];
    return [el('h3', {}, 'The half-reaction'), halfLine(label, half, verb)];
  }
  return [el('h3', {}, 'The two half-reactions'), halfLine('Oxidation', ox, 'lost'), halfLine('Reduction', red, 'gained')];
}

const ionicBlocks = ({ ionic }) => (ionic ? [el('p', {}, 'Ionic equation: ', markup(B.hh(ionic.L, ionic.R)))] : []);

function workingBlocks(result) {
  return [
    el('h3', {}, 'Half-reaction working'),
    el('ol', { class: 'steps', html: result.steps.map(stepHTML).join('') }),
    ...halvesBlocks(result),
    ...ionicBlocks(result),
  ];
}

function multiBlocks(L, R, { dim, reactions }) {
  const redox = B.redox(L, R).redox;
  return [
    el('p', { class: 'err' }, 'This equation can be balanced in more than one independent way: it is made of '
      + `${dim} reactions that can take place side by side in any proportion, so no single set of coefficients is the answer.`),
    el('p', {}, 'The reactions it is made of, each balanced on its own:'),
    el('ul', { class: 'eqparts' }, ...reactions.map(([left, right]) => el('li', { html: B.hh(left, right) }))),
    ...(redox ? [
      el('p', {}, 'Oxidation numbers change here. The half-reaction method pairs the electrons lost by one '
        + 'substance with those gained by another, which can settle a single answer:'),
      halfChoices(),
    ] : []),
  ];
}

// Balance cannot add what a skeleton leaves out; the half-reaction method can, so it is offered.
function balanceRefusal(err) {
  if (err.id !== 'one-sided' || !SOLUTION_ELEMENTS.includes(err.el)) throw err;
  return [errorLine(err.message), el('p', {}, HALF_OFFER), halfChoices()];
}

function balanceBlocks(L, R) {
  let result;
  try {
    result = B.balance(L, R);
  } catch (err) {
    return balanceRefusal(err);
  }
  if (result.multi) return multiBlocks(L, R, result);
  const cl = result.coef.slice(0, L.length);
  const cr = result.coef.slice(L.length);
  return resultBlocks(L, R, cl, cr, B.redox(L, R, cl, cr), 'balance');
}

// A refusal of the half-reaction method keeps its message and offers the plain balancer.
function halfBlocks(L, R, method) {
  let result;
  try {
    result = B.halfMethod(L, R, method);
  } catch (err) {
    return [errorLine(err.message), el('p', {}, choiceButton('Use “Balance” instead', 'balance'))];
  }
  return [...resultBlocks(terms(result.L), terms(result.R), counts(result.L), counts(result.R), result.redox, method),
    ...workingBlocks(result)];
}

function blocksFor(text, method) {
  const reading = readEquation(text);
  if (reading.error) throw new Error(reading.error);
  const { L, R, typed } = B.parseEquation(reading.text);
  const blocks = [...typedCheck(L, R, typed), ...(method === 'balance' ? balanceBlocks(L, R) : halfBlocks(L, R, method))];
  return reading.changed ? [readAsLine(B.eqHTML(L, R)), ...blocks] : blocks;
}

export function showEq() {
  const out = $('#eqOut');
  const text = $('#eqIn').value.trim();
  if (!text) {
    out.replaceChildren();
    return;
  }
  const refusal = inputRefusal(text, 'equation');
  if (refusal) {
    out.replaceChildren(errorLine(refusal));
    return;
  }
  try {
    out.replaceChildren(...blocksFor(text, chosenMethod()));
  } catch (err) {
    // Messages can echo what was typed: they go in as text, never as markup.
    out.replaceChildren(errorLine(err.message));
  }
}

export function initEq() {
  const input = $('#eqIn');
  input.addEventListener('input', showEq);
  for (const radio of methodRadios()) radio.addEventListener('change', showEq);
  for (const button of $$('#pane-eq .eqex button')) {
    button.addEventListener('click', () => {
      for (const radio of methodRadios()) radio.checked = radio.value === button.dataset.method;
      input.value = button.dataset.eq;
      showEq();
    });
  }
}
