// "Print a worksheet": fills the practice pane's print-only sheet with freshly drawn questions of
// the pane's topic and level, in one version or two (A and B), each question with room for the
// working and a line for the answer, and the answer key from a new page; then opens the
// browser's print dialog. Once printing is over the sheet is emptied, so printing the pane later
// shows the pane itself again.
import { $ } from './frame.js';
import { el } from './element.js';
import { drawWorksheet } from './worksheet-questions.js';
import { TOPICS } from './practice-questions.js';
import { LEVEL_NAMES } from './practice-list.js';

const answerLine = () => el('span', { class: 'blank' });
const versionName = (version) => (version ? `Version ${version}` : null);

// Prompts, answers and working are markup from fixed lists and the engine, never typed text.
function question({ prompt }) {
  return el('li', {}, el('span', { html: prompt }), el('div', { class: 'work' }), el('p', {}, 'Answer', answerLine()));
}

function keyEntry({ answer, working }) {
  return el('li', { html: `<b>${answer}</b> ${working}` });
}

function sheetPage({ version, items }, heading, levelName) {
  return el('div', { class: 'sheetpage' },
    el('h2', {}, heading),
    el('p', {}, [versionName(version), levelName].filter(Boolean).join(' · ')),
    el('p', {}, 'Name', answerLine(), ' Date', answerLine()),
    el('p', {}, 'Work out each answer in the space below the question and write it on the line.'),
    el('ol', { class: 'questions' }, ...items.map(question)));
}

function keyPart({ version, items }) {
  return [...(version ? [el('h3', {}, versionName(version))] : []), el('ol', {}, ...items.map(keyEntry))];
}

function shortNote(sheets, size) {
  const held = Math.min(...sheets.map((sheet) => sheet.items.length));
  if (held >= size) return '';
  const where = sheets.length > 1 ? 'each version holds' : 'the sheet holds';
  return `This topic and level have questions on too few formulas or equations to fill ${size} without repeating one: ${where} ${held}.`;
}

function printWorksheet() {
  const size = Number($('#pSheetSize').value);
  const topic = $('#pTopic').value;
  const level = Number($('#pLevel').value);
  const sheets = drawWorksheet({ topic, level, size, versions: Number($('#pSheetVersions').value) });
  const heading = `Worksheet: ${TOPICS.find(([key]) => key === topic)[1]}`;
  $('#pSheetNote').textContent = shortNote(sheets, size);
  $('#pSheet').replaceChildren(
    ...sheets.map((sheet) => sheetPage(sheet, heading, LEVEL_NAMES[level])),
    el('div', { class: 'key' }, el('h2', {}, 'Answer key'), ...sheets.flatMap(keyPart)));
  window.print();
}

export function initWorksheet() {
  $('#pPrint').addEventListener('click', printWorksheet);
  window.addEventListener('afterprint', () => $('#pSheet').replaceChildren());
}
