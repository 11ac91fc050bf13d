// The practice pane: one question at a time of the chosen topic and level, judged against the
// engine. A wrong answer may be tried again; the working shows on request or after the third
// try, and the first judged answer of each question alone counts towards the session's progress
// (answered, right, streak), which lasts as long as the page.
import { $ } from './frame.js';
import { el } from './element.js';
import { drawQuestion, TOPICS } from './practice-questions.js';
import { LEVEL_NAMES } from './practice-list.js';

export { parseAns } from './answer-reading.js';

const TRIES_BEFORE_WORKING = 3;
// Questions on these many latest sources are not asked again while others are left.
const RECENT = 5;
const NOT_IT = 'That is not the answer.';
const HOW_TO = {
  value: 'Type the oxidation number (e.g. <span class="mono">+6</span>, <span class="mono">-2</span>, <span class="mono">8/3</span>) and press Enter.',
  roles: 'Type the element\'s symbol (e.g. <span class="mono">Fe</span>) and press Enter.',
  agents: 'Type the species as in the equation (e.g. <span class="mono">Cu^2+</span>) and press Enter.',
  electrons: 'Type the number of electrons (e.g. <span class="mono">2</span>) and press Enter.',
};

let cur = null;
let tries = 0;
// The text last judged, so that Enter on it moves on while Enter on a retype judges the retype.
let judgedText = null;
// Answered right, or the working shown: nothing more to find out on this question.
let settled = false;
let counted = false;
let pn = 0;
let ps = 0;
let streak = 0;
const recent = [];

const topic = () => $('#pTopic').value;
const level = () => Number($('#pLevel').value);

function showProgress() {
  $('#pProgress').textContent = `Answered ${pn} · Right ${ps} · Streak ${streak}`;
}

function showNewQuestion() {
  const drawn = drawQuestion(topic(), level(), new Set(recent));
  if (drawn) {
    cur = drawn;
    recent.push(drawn.source);
    if (recent.length > RECENT) recent.shift();
  }
  $('#pHowTo').innerHTML = HOW_TO[topic()];
  if (cur) $('#pQ').innerHTML = cur.prompt;
  tries = 0;
  judgedText = null;
  settled = false;
  counted = false;
  $('#pIn').value = '';
  $('#pFb').replaceChildren();
}

export function nextP() {
  showNewQuestion();
  $('#pIn').focus();
}

// Answer and working are markup from fixed lists and the engine, never typed text.
function showWorking(verdictClass, lead) {
  settled = true;
  $('#pFb').replaceChildren(el('p', { class: verdictClass }, el('b', {}, lead), ': ',
    el('span', { html: `${cur.answer} ${cur.working}` })));
}

function tryAgain() {
  $('#pIn').value = '';
  $('#pIn').focus();
}

function showMistake(mistake) {
  const again = el('button', { class: 'btn' }, 'Try again');
  const working = el('button', { class: 'btn' }, 'Show working');
  again.addEventListener('click', tryAgain);
  working.addEventListener('click', () => {
    showWorking('badt', 'Not quite');
    $('#pIn').focus();
  });
  $('#pFb').replaceChildren(
    el('p', { class: 'badt' }, el('b', {}, 'Not quite'), `: ${mistake ?? NOT_IT}`),
    el('div', { class: 'ctl' }, again, working));
}

function count(right) {
  if (counted) return;
  counted = true;
  pn += 1;
  if (right) ps += 1;
  streak = right ? streak + 1 : 0;
  showProgress();
}

export function checkP() {
  const text = $('#pIn').value;
  const verdict = cur?.check(text);
  if (!verdict || text === judgedText) return;
  if (verdict.unreadable) {
    $('#pFb').replaceChildren(el('p', { class: 'warn' }, verdict.unreadable));
    return;
  }
  judgedText = text;
  count(verdict.right);
  if (verdict.right) {
    showWorking('okt', 'Correct');
    return;
  }
  tries += 1;
  if (settled || tries >= TRIES_BEFORE_WORKING) showWorking('badt', 'Not quite');
  else showMistake(verdict.mistake);
}

function onAnswerKey(event) {
  if (event.key !== 'Enter' || event.isComposing) return;
  if (settled && $('#pIn').value === judgedText) nextP();
  else checkP();
}

const options = (pairs) => pairs.map(([value, name]) => el('option', { value }, name));

export function initPractice() {
  $('#pTopic').replaceChildren(...options(TOPICS));
  $('#pLevel').replaceChildren(...options(LEVEL_NAMES.map((name, k) => [k, name])));
  $('#pTopic').addEventListener('change', showNewQuestion);
  $('#pLevel').addEventListener('change', showNewQuestion);
  $('#pCheck').addEventListener('click', checkP);
  $('#pNext').addEventListener('click', nextP);
  $('#pIn').addEventListener('keydown', onAnswerKey);
  showProgress();
  // The first question is drawn as the pane opens; taking the focus then would pull it away
  // from the tab the student just chose.
  showNewQuestion();
}
