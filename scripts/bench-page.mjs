// Prints how fast the built page reacts in Chromium: one calculator input event over the
// practice formulas and over typical slips, with the hints and without them, with the reader and
// without it, one equations-pane input event, a 100 KB paste into either pane and a 100 KB link,
// with the input bounds and without them, the set-up at load beside a blank page, building a quiz,
// and the page's size. Given
// the path of another build of the page (an older one, say), it also prints that page's set-up.
// Run: node scripts/bench-page.mjs [other-page.html]
import { chromium } from 'playwright-core';
import { execFileSync } from 'node:child_process';
import { statSync, writeFileSync } from 'node:fs';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { quantile } from '../tests/support/stats.js';
import { assemblePage } from '../page/build.mjs';
import { PR } from '../page/ui/practice-list.js';

const ROOT = fileURLToPath(new URL('..', import.meta.url));
const PAGE = `${ROOT}build/linux/page/HVE_Oxidation_Numbers.html`;
const OTHER_PAGE = process.argv[2];
const CHROMIUM = {
  executablePath: '/usr/bin/chromium',
  args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync'],
};
const LOADS = 15;
// A page with one tiny script, loaded the same way: what the browser itself costs before any
// script of ours could run.
const BLANK = `${ROOT}build/linux/page/blank-baseline.html`;
// The same page with the hint module replaced by one that never hints: the cost of the hints is
// the difference between the two.
const NO_HINTS = `${ROOT}build/linux/page/bench-no-hints.html`;
const WITHOUT_HINTS = {
  name: 'without-hints',
  setup(build) {
    build.onResolve({ filter: /\/hints\.js$/ }, () => ({ path: 'hints', namespace: 'no-hints' }));
    build.onLoad({ filter: /.*/, namespace: 'no-hints' }, () => ({
      contents: 'export const hintFor = () => null; export const slipFor = () => null; export const inRange = () => true;',
    }));
  },
};
// The same page with the input bounds lifted: what a long paste or link cost before them.
const NO_BOUNDS = `${ROOT}build/linux/page/bench-no-bounds.html`;
const WITHOUT_BOUNDS = {
  name: 'without-bounds',
  setup(build) {
    build.onResolve({ filter: /\/input-bounds\.js$/ }, () => ({ path: 'input-bounds', namespace: 'no-bounds' }));
    build.onLoad({ filter: /.*/, namespace: 'no-bounds' }, () => ({ contents: 'export const inputRefusal = () => null;' }));
  },
};
// A 100 KB paste: a formula repeated down a page of notes.
const PASTE = 'K2Cr2O7 '.repeat(12_800);
const PASTE_ROUNDS = { bounded: 15, unbounded: 3 };
// The same page with the reader replaced by one that takes every text as typed: the cost of the
// reader is the difference between the two.
const NO_READER = `${ROOT}build/linux/page/bench-no-reader.html`;
const WITHOUT_READER = {
  name: 'without-reader',
  setup(build) {
    build.onResolve({ filter: /\/reader\.js$/ }, () => ({ path: 'reader', namespace: 'no-reader' }));
    build.onLoad({ filter: /.*/, namespace: 'no-reader' }, () => ({
      contents: `const asTyped = (typed) => ({ text: typed.trim(), changed: false, asked: null, error: null });
        export { asTyped as readFormula, asTyped as readEquation };`,
    }));
  },
};
// The same page without the standard cell under a balanced equation: the cell's cost in the
// equations pane is the difference between the two.
const NO_CELL = `${ROOT}build/linux/page/bench-no-cell.html`;
const WITHOUT_CELL = {
  name: 'without-cell',
  setup(build) {
    build.onResolve({ filter: /\/cell-block\.js$/ }, () => ({ path: 'cell-block', namespace: 'no-cell' }));
    build.onLoad({ filter: /.*/, namespace: 'no-cell' }, () => ({ contents: 'export const cellBlocks = () => [];' }));
  },
};
// Slips the hints and the reader answer, each making them parse and solve several rewrites, and
// the notations, names and questions the reader takes.
const SLIPS = ['NO3', 'SO4', 'MnO4', 'PO4', 'Cr2O7', '[Fe(CN)6]4-', 'SO4 2-', 'SO4^-2', 'Fe+3', 'nacl',
  'NaCL', 'FECL3', 'kmno4', 'CUSO4', 'H20', 'co2', 'NO3−', 'MnO4^(-)', 'Fe 3+', 'S04^2-', 'sodium chloride',
  'iron(III) sulphate', 'Cr in K2Cr2O7', 'Fe0.95O'];
// The browser's clock is coarse (0.1 ms without cross-origin isolation), so short work is timed
// in batches and divided.
const BATCH = 50;
const CALCULATOR_ROUNDS = 6;
// The equations pane's heaviest everyday cases: the nine-species equation balanced exactly, and a
// five-species skeleton by half-reactions in basic solution, with every step written out; and a
// skeleton whose two couples are in the table, so the standard cell is worked out and shown.
const EQUATIONS = [
  ['nine species, Balance', 'K4[Fe(CN)6] + KMnO4 + H2SO4 -> KHSO4 + Fe2(SO4)3 + MnSO4 + HNO3 + CO2 + H2O', 'balance'],
  ['five species, Half-reactions (basic)', 'As2S3 + NO3^- -> H3AsO4 + SO4^2- + NO', 'basic'],
  ['a standard cell, Half-reactions (acidic)', 'MnO4^- + Fe^2+ -> Mn^2+ + Fe^3+', 'acidic'],
];
const EQUATION_ROUNDS = 3;
const EQUATION_TURNS = 15;

// The interface script starts by capturing the page and ends its set-up by handing out the hook;
// note both moments (performance.now() counts from the start of navigation).
function markSetup() {
  const noteWhen = (name, mark) => {
    let held;
    Object.defineProperty(window, name, {
      configurable: true,
      get: () => held,
      set: (value) => { held = value; window[mark] = performance.now(); },
    });
  };
  noteWhen('__SRC__', '__interfaceStart');
  noteWhen('ON', '__setupEnd');
  // The first frame after set-up shows the page whole; its end is noted by a message posted from
  // the frame's animation callback, which runs once that frame has been drawn.
  window.__drawn = new Promise((resolve) => {
    window.addEventListener('DOMContentLoaded', () => requestAnimationFrame(() => {
      const channel = new MessageChannel();
      channel.port1.onmessage = () => resolve(performance.now());
      channel.port2.postMessage(null);
    }));
  });
}

const ms = (value) => `${value.toFixed(3)} ms`;

async function pageLoad(browser, path = PAGE, fragment = '') {
  const page = await browser.newPage();
  await page.addInitScript(markSetup);
  await page.goto(pathToFileURL(path).href + fragment);
  const { start, end, shown } = await page.evaluate(async () => ({
    start: window.__interfaceStart, end: window.__setupEnd, shown: await window.__drawn,
  }));
  await page.close();
  return { end, interfaceOnly: end - start, shown };
}

async function blankLoad(browser) {
  const page = await browser.newPage();
  await page.goto(pathToFileURL(BLANK).href);
  const end = await page.evaluate(() => window.__end);
  await page.close();
  return end;
}

// The page, the blank one and another build, when given, are loaded in turn, so a machine busy
// with other work slows each alike.
async function setupTimes(browser, otherPath) {
  writeFileSync(BLANK, '<!DOCTYPE html><html lang="en"><title>-</title><p>-</p><script>window.__end = performance.now();</script></html>');
  const times = { total: [], interfaceOnly: [], drawn: [], blank: [], other: { total: [], interfaceOnly: [] } };
  for (let load = 0; load < LOADS; load++) {
    const { end, interfaceOnly, shown } = await pageLoad(browser);
    times.total.push(end);
    times.interfaceOnly.push(interfaceOnly);
    times.drawn.push(shown);
    times.blank.push(await blankLoad(browser));
    if (!otherPath) continue;
    const other = await pageLoad(browser, otherPath);
    times.other.total.push(other.end);
    times.other.interfaceOnly.push(other.interfaceOnly);
  }
  return times;
}

// Mean time of one input event per formula: the handler parses, solves and rebuilds the output;
// with layout, the browser also lays the new output out. No formulas given: the practice list.
function timeCalculator({ batch, withLayout, formulas }) {
  const input = document.querySelector('#cIn');
  const out = document.querySelector('#cOut');
  return (formulas || window.ON._t.PR).map((formula) => {
    input.value = formula;
    input.dispatchEvent(new Event('input'));
    const start = performance.now();
    for (let i = 0; i < batch; i++) {
      input.dispatchEvent(new Event('input'));
      if (withLayout) void out.offsetHeight;
    }
    return (performance.now() - start) / batch;
  });
}

// Batches of one input event each, on the pane as a student has it open. The address fragment is
// written at the next frame, once for the whole batch, so it is not in these figures.
function timeEquation({ text, method, batch, rounds }) {
  window.ON.open('eq');
  const input = document.querySelector('#eqIn');
  document.querySelector(`#pane-eq input[value="${method}"]`).checked = true;
  input.value = text;
  input.dispatchEvent(new Event('input'));
  const times = [];
  for (let round = 0; round < rounds; round++) {
    const start = performance.now();
    for (let i = 0; i < batch; i++) input.dispatchEvent(new Event('input'));
    times.push((performance.now() - start) / batch);
  }
  return times;
}

// One input event each for a paste into an emptied input, with the layout of what it shows:
// what the student waits for after pressing Ctrl+V.
function timePaste({ pane, text, rounds }) {
  window.ON.open(pane);
  const input = document.querySelector(pane === 'eq' ? '#eqIn' : '#cIn');
  const times = [];
  for (let round = 0; round < rounds; round++) {
    input.value = '';
    input.dispatchEvent(new Event('input'));
    input.value = text;
    const start = performance.now();
    input.dispatchEvent(new Event('input'));
    void document.body.offsetHeight;
    times.push(performance.now() - start);
  }
  return times;
}

// Each pane's paste on the page as built and on the page without bounds, and the set-up of
// each opened on a link holding the paste.
async function pasteTimes(browser) {
  const result = {};
  for (const [name, path] of [['bounded', PAGE], ['unbounded', NO_BOUNDS]]) {
    const page = await browser.newPage();
    await page.goto(pathToFileURL(path).href);
    const rounds = PASTE_ROUNDS[name];
    result[name] = {
      calc: await page.evaluate(timePaste, { pane: 'calc', text: PASTE, rounds }),
      eq: await page.evaluate(timePaste, { pane: 'eq', text: PASTE, rounds }),
      link: [],
    };
    await page.close();
    for (let load = 0; load < rounds; load++) {
      result[name].link.push((await pageLoad(browser, path, `#calc/${encodeURIComponent(PASTE)}`)).end);
    }
  }
  return result;
}

function timeQuizzes({ batch, rounds }) {
  window.ON.open('quiz');
  const newQuiz = document.querySelector('#quizNew');
  const times = [];
  for (let round = 0; round < rounds; round++) {
    const start = performance.now();
    for (let i = 0; i < batch; i++) newQuiz.click();
    times.push((performance.now() - start) / batch);
  }
  return times;
}

// Input events on each page: the practice list and the slips, without and with layout. The
// pages take turns, round after round, so a busy moment of the machine falls on both alike.
async function calculatorTimes(browser, files) {
  const pages = [];
  for (const file of files) {
    const page = await browser.newPage();
    await page.goto(pathToFileURL(file).href);
    pages.push(page);
  }
  const times = pages.map(() => ({ handler: [], withLayout: [], slips: [] }));
  for (let round = 0; round < CALCULATOR_ROUNDS; round++) {
    for (const [i, page] of pages.entries()) {
      times[i].handler.push(...await page.evaluate(timeCalculator, { batch: BATCH, withLayout: false }));
      times[i].withLayout.push(...await page.evaluate(timeCalculator, { batch: BATCH, withLayout: true }));
      times[i].slips.push(...await page.evaluate(timeCalculator, { batch: BATCH, withLayout: false, formulas: SLIPS }));
    }
  }
  for (const page of pages) await page.close();
  return times;
}

// A machine shared with other work slows some rounds more than others; each formula's fastest
// round is the least disturbed, so the difference of two pages is taken over those.
function bestRounds(times, formulas) {
  return Array.from({ length: formulas }, (_, f) => Math.min(...times.filter((_, i) => i % formulas === f)));
}

function addedBy(times, without, formulas) {
  const best = bestRounds(times, formulas);
  const bestWithout = bestRounds(without, formulas);
  return quantile(best.map((time, f) => time - bestWithout[f]), 0.5);
}

const figures = (times) => `median ${ms(quantile(times, 0.5))}, p95 ${ms(quantile(times, 0.95))}`;

async function main() {
  execFileSync(process.execPath, [`${ROOT}page/build.mjs`], { stdio: 'inherit' });
  writeFileSync(NO_HINTS, await assemblePage({ plugins: [WITHOUT_HINTS] }));
  writeFileSync(NO_BOUNDS, await assemblePage({ plugins: [WITHOUT_BOUNDS] }));
  writeFileSync(NO_READER, await assemblePage({ plugins: [WITHOUT_READER] }));
  writeFileSync(NO_CELL, await assemblePage({ plugins: [WITHOUT_CELL] }));
  const browser = await chromium.launch(CHROMIUM);
  try {
    const setup = await setupTimes(browser, OTHER_PAGE);
    const { blank } = setup;
    const [{ handler, withLayout, slips }, withoutHints, withoutReader] = await calculatorTimes(browser, [PAGE, NO_HINTS, NO_READER]);
    const page = await browser.newPage();
    await page.goto(pathToFileURL(PAGE).href);
    const other = OTHER_PAGE && setup.other;
    const noCell = await browser.newPage();
    await noCell.goto(pathToFileURL(NO_CELL).href);
    // The two pages take turns, each going first every other turn, so a busy moment of the
    // machine, or the collection of the other page's garbage, falls on both alike.
    const equations = EQUATIONS.map(([label]) => [label, [], []]);
    for (let turn = 0; turn < EQUATION_TURNS; turn++) {
      const order = turn % 2 ? [[noCell, 2], [page, 1]] : [[page, 1], [noCell, 2]];
      for (const [i, [, text, method]] of EQUATIONS.entries()) {
        const args = { text, method, batch: 20, rounds: EQUATION_ROUNDS };
        for (const [tab, column] of order) equations[i][column].push(...await tab.evaluate(timeEquation, args));
      }
    }
    const quiz = await page.evaluate(timeQuizzes, { batch: 20, rounds: 15 });
    const paste = await pasteTimes(browser);

    console.log(`page size:                         ${statSync(PAGE).size} bytes`);
    console.log(`set-up, navigation to end (${LOADS} loads): median ${ms(quantile(setup.total, 0.5))}, p95 ${ms(quantile(setup.total, 0.95))}`);
    console.log(`  baseline, a blank page with one script:  median ${ms(quantile(blank, 0.5))}, p95 ${ms(quantile(blank, 0.95))}`);
    console.log(`  ratio of the medians, page to blank:     ${(quantile(setup.total, 0.5) / quantile(blank, 0.5)).toFixed(2)}×`);
    console.log(`  of which the interface script's set-up:  median ${ms(quantile(setup.interfaceOnly, 0.5))}, p95 ${ms(quantile(setup.interfaceOnly, 0.95))}`);
    console.log(`  first frame after set-up, drawn:         median ${ms(quantile(setup.drawn, 0.5))}, p95 ${ms(quantile(setup.drawn, 0.95))}`);
    console.log(`calculator input event (${PR.length} formulas):    ${figures(handler)}`);
    console.log(`  the same without hints:                ${figures(withoutHints.handler)}`);
    console.log(`  the same without the reader:           ${figures(withoutReader.handler)}`);
    console.log(`  the same with layout of the output:    ${figures(withLayout)}`);
    console.log(`  without hints, with layout:            ${figures(withoutHints.withLayout)}`);
    console.log(`calculator input event (${SLIPS.length} slips):      ${figures(slips)}`);
    console.log(`  the same without hints:                ${figures(withoutHints.slips)}`);
    console.log(`  the same without the reader:           ${figures(withoutReader.slips)}`);
    console.log('time the reader adds to an input event, median over formulas of the best rounds\' difference:');
    console.log(`  practice formulas: ${ms(addedBy(handler, withoutReader.handler, PR.length))}, slips: ${ms(addedBy(slips, withoutReader.slips, SLIPS.length))}`);
    if (other) {
      console.log(`  the other page, ${OTHER_PAGE}:`);
      console.log(`    navigation to end of set-up:           median ${ms(quantile(other.total, 0.5))}, p95 ${ms(quantile(other.total, 0.95))}`);
      console.log(`    of which the interface script's set-up: median ${ms(quantile(other.interfaceOnly, 0.5))}, p95 ${ms(quantile(other.interfaceOnly, 0.95))}`);
    }
    for (const [label, times, withoutCell] of equations) {
      console.log(`equations input event, ${label}: ${figures(times)}`);
      console.log(`  the same without the standard cell:     ${figures(withoutCell)}`);
    }
    console.log(`calculator input event, a 100 KB paste: ${figures(paste.bounded.calc)}`);
    console.log(`  the same without the input bounds:      ${figures(paste.unbounded.calc)}`);
    console.log(`equations input event, a 100 KB paste:  ${figures(paste.bounded.eq)}`);
    console.log(`  the same without the input bounds:      ${figures(paste.unbounded.eq)}`);
    console.log(`set-up opened on a 100 KB #calc link:    ${figures(paste.bounded.link)}`);
    console.log(`  the same without the input bounds:      ${figures(paste.unbounded.link)}`);
    console.log(`new quiz, built and shown:               median ${ms(quantile(quiz, 0.5))}, p95 ${ms(quantile(quiz, 0.95))}`);
  } finally {
    await browser.close();
  }
}

main().catch((err) => {
  console.error(`benchmark failed: ${err.message}`);
  process.exitCode = 1;
});
