// "Print a worksheet": fills the practice pane's print-only sheet with freshly drawn questions,
// each with a line for the answer, and an answer key that starts a new page, then opens the
// browser's print dialog. Once printing is over the sheet is emptied, so printing the pane
// later shows the pane itself again.
import { $ } from './frame.js';
import { el } from './element.js';
import { drawWorksheet } from './worksheet-questions.js';

const answerLine = () => el('span', { class: 'blank' });

// Symbols and formula markup come from the engine's fixed list, never from typed text.
function question({ symbol, markup }) {
  return el('li', {}, el('span', { html: `What is the oxidation number of <b>${symbol}</b> in ${markup}?` }), answerLine());
}

function keyEntry({ symbol, markup, value, how }) {
  return el('li', {}, el('span', { html: `<b>${symbol}</b> in ${markup}: ` }), el('b', {}, value), `. ${how.join(' ')}`);
}

function printWorksheet() {
  const items = drawWorksheet(Number($('#pSheetSize').value));
  $('#pSheet').replaceChildren(
    el('h2', {}, 'Oxidation number worksheet'),
    el('p', {}, 'Name', answerLine(), ' Date', answerLine()),
    el('p', {}, 'Write the oxidation number of the element in bold on the line after each question.'),
    el('ol', {}, ...items.map(question)),
    el('div', { class: 'key' }, el('h2', {}, 'Answer key'), el('ol', {}, ...items.map(keyEntry))));
  window.print();
}

export function initWorksheet() {
  $('#pPrint').addEventListener('click', printWorksheet);
  window.addEventListener('afterprint', () => $('#pSheet').replaceChildren());
}
