// Prints how fast the built page reacts in Chromium: one calculator input event over the
// practice formulas, one equations-pane input event, the set-up at load, building a quiz, and the
// page's size. Given the path of another build of the page (an older one, say), it also prints
// that page's set-up beside this one's.
// Run: node scripts/bench-page.mjs [other-page.html]
import { chromium } from 'playwright-core';
import { execFileSync } from 'node:child_process';
import { statSync, writeFileSync } from 'node:fs';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { quantile } from '../tests/support/stats.js';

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
// The browser's clock is coarse (0.1 ms without cross-origin isolation), so short work is timed
// in batches and divided.
const BATCH = 50;
// The equations pane's heaviest everyday cases: the nine-species equation balanced exactly, and a
// five-species skeleton by half-reactions in basic solution, with every step written out.
const EQUATIONS = [
  ['nine species, Balance', 'K4[Fe(CN)6] + KMnO4 + H2SO4 -> KHSO4 + Fe2(SO4)3 + MnSO4 + HNO3 + CO2 + H2O', 'balance'],
  ['five species, Half-reactions (basic)', 'As2S3 + NO3^- -> H3AsO4 + SO4^2- + NO', 'basic'],
];
const EQUATION_ROUNDS = 15;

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
}

const ms = (value) => `${value.toFixed(3)} ms`;

async function setupTime(browser, path) {
  const page = await browser.newPage();
  await page.addInitScript(markSetup);
  await page.goto(pathToFileURL(path).href);
  const { start, end } = await page.evaluate(() => ({ start: window.__interfaceStart, end: window.__setupEnd }));
  await page.close();
  return { total: end, interfaceOnly: end - start };
}

// Loads of the pages take turns, so a busy moment of the machine weighs on each alike.
async function setupTimes(browser, paths) {
  const times = paths.map(() => ({ total: [], interfaceOnly: [] }));
  for (let load = 0; load < LOADS; load++) {
    for (const [i, path] of paths.entries()) {
      const { total, interfaceOnly } = await setupTime(browser, path);
      times[i].total.push(total);
      times[i].interfaceOnly.push(interfaceOnly);
    }
  }
  return times;
}

async function blankTimes(browser) {
  writeFileSync(BLANK, '<!DOCTYPE html><html lang="en"><title>-</title><p>-</p><script>window.__end = performance.now();</script></html>');
  const times = [];
  for (let load = 0; load < LOADS; load++) {
    const page = await browser.newPage();
    await page.goto(pathToFileURL(BLANK).href);
    times.push(await page.evaluate(() => window.__end));
    await page.close();
  }
  return times;
}

// Mean time of one input event per formula: the handler parses, solves and rebuilds the output;
// the second figure also makes the browser lay the new output out.
function timeCalculator({ batch, withLayout }) {
  const input = document.querySelector('#cIn');
  const out = document.querySelector('#cOut');
  return window.ON._t.PR.map((formula) => {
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

// Batches of one input event each, on the pane as a student has it open. Each event also writes
// the address fragment, a call into the browser whose cost is the browser's; without it, the
// figure is the pane's own work.
function timeEquation({ text, method, batch, rounds, writeAddress }) {
  const replaceState = history.replaceState;
  if (!writeAddress) history.replaceState = () => {};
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
  history.replaceState = replaceState;
  return times;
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

async function main() {
  execFileSync(process.execPath, [`${ROOT}page/build.mjs`], { stdio: 'inherit' });
  const browser = await chromium.launch(CHROMIUM);
  try {
    const [setup, other] = await setupTimes(browser, OTHER_PAGE ? [PAGE, OTHER_PAGE] : [PAGE]);
    const blank = await blankTimes(browser);
    const page = await browser.newPage();
    await page.goto(pathToFileURL(PAGE).href);
    const handler = await page.evaluate(timeCalculator, { batch: BATCH, withLayout: false });
    const withLayout = await page.evaluate(timeCalculator, { batch: BATCH, withLayout: true });
    const equations = [];
    for (const [label, text, method] of EQUATIONS) {
      for (const writeAddress of [true, false]) {
        const times = await page.evaluate(timeEquation, { text, method, batch: 20, rounds: EQUATION_ROUNDS, writeAddress });
        equations.push([`${label}${writeAddress ? '' : ', address left alone'}`, times]);
      }
    }
    const quiz = await page.evaluate(timeQuizzes, { batch: 20, rounds: 15 });

    console.log(`page size:                         ${statSync(PAGE).size} bytes`);
    console.log(`set-up, navigation to end (${LOADS} loads): median ${ms(quantile(setup.total, 0.5))}, p95 ${ms(quantile(setup.total, 0.95))}`);
    console.log(`  baseline, a blank page with one script:  median ${ms(quantile(blank, 0.5))}, p95 ${ms(quantile(blank, 0.95))}`);
    console.log(`  of which the interface script's set-up:  median ${ms(quantile(setup.interfaceOnly, 0.5))}, p95 ${ms(quantile(setup.interfaceOnly, 0.95))}`);
    if (other) {
      console.log(`  the other page, ${OTHER_PAGE}:`);
      console.log(`    navigation to end of set-up:           median ${ms(quantile(other.total, 0.5))}, p95 ${ms(quantile(other.total, 0.95))}`);
      console.log(`    of which the interface script's set-up: median ${ms(quantile(other.interfaceOnly, 0.5))}, p95 ${ms(quantile(other.interfaceOnly, 0.95))}`);
    }
    console.log(`calculator input event (60 formulas):    median ${ms(quantile(handler, 0.5))}, p95 ${ms(quantile(handler, 0.95))}`);
    console.log(`  the same with layout of the output:    median ${ms(quantile(withLayout, 0.5))}, p95 ${ms(quantile(withLayout, 0.95))}`);
    for (const [label, times] of equations) {
      console.log(`equations input event, ${label}: median ${ms(quantile(times, 0.5))}, p95 ${ms(quantile(times, 0.95))}`);
    }
    console.log(`new quiz, built and shown:               median ${ms(quantile(quiz, 0.5))}, p95 ${ms(quantile(quiz, 0.95))}`);
  } finally {
    await browser.close();
  }
}

main().catch((err) => {
  console.error(`benchmark failed: ${err.message}`);
  process.exitCode = 1;
});
