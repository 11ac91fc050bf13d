// Prints how fast the engine parses and solves: per practice formula, each atom of condensed
// organic formulas, and for long pasted inputs, where the time must grow linearly with the
// length of the text.
// Run: node scripts/bench-engine.mjs
import os from 'node:os';
import { parseSpecies } from '../page/engine/species.js';
import { parseEquation } from '../page/engine/equation.js';
import { oxNums } from '../page/engine/solver.js';
import { atomOx } from '../page/engine/atom-ox.js';
import { PR } from '../page/ui/practice-list.js';
import { median } from '../tests/support/stats.js';

const ROUNDS = 41;
const LONG_ROUNDS = 7;
const PASSES_PER_ROUND = 50;
const LENGTHS = [1000, 10000, 100000];

const cpuNs = () => {
  const { user, system } = process.cpuUsage();
  return (user + system) * 1000;
};

function attempt(fn) {
  try {
    fn();
  } catch {
    // Long junk is meant to fail; only the time to fail matters here.
  }
}

// Median over rounds of the time per call, both on the wall clock and in CPU time: on a busy
// machine the CPU time is the steadier of the two.
function timeRepeated(fn, repeats, rounds = ROUNDS) {
  const wall = [];
  const cpu = [];
  for (let round = 0; round < rounds; round++) {
    const cpuStart = cpuNs();
    const wallStart = process.hrtime.bigint();
    for (let i = 0; i < repeats; i++) fn();
    wall.push(Number(process.hrtime.bigint() - wallStart) / repeats);
    cpu.push((cpuNs() - cpuStart) / repeats);
  }
  return { wall: median(wall), cpu: median(cpu) };
}

function practiceFormulas() {
  const solveAll = () => {
    for (const formula of PR) oxNums(parseSpecies(formula));
  };
  for (let i = 0; i < 200; i++) solveAll();
  const all = timeRepeated(solveAll, PASSES_PER_ROUND);
  const each = PR.map((formula) => [formula, timeRepeated(() => oxNums(parseSpecies(formula)), 200, 15).cpu]);
  each.sort((a, b) => b[1] - a[1]);
  const ns = (x) => `${Math.round(x)} ns`;
  console.log(`Parse + solve, ${PR.length} practice formulas (median of ${ROUNDS} rounds; load average ${os.loadavg()[0].toFixed(1)} on ${os.cpus().length} cores)`);
  console.log(`  median per formula: ${ns(all.wall / PR.length)} wall clock, ${ns(all.cpu / PR.length)} CPU   (target < 20000 ns)`);
  console.log(`  slowest (CPU): ${each.slice(0, 5).map(([f, t]) => `${f} ${ns(t)}`).join(', ')}`);
  console.log(`  fastest: ${each.slice(-3).map(([f, t]) => `${f} ${ns(t)}`).join(', ')}`);
}

const ORGANIC = ['CH3CH2OH', 'CH3COOH', 'CH3CHO', '(CH3)2CO', 'CH3COOCH3', 'HCOOH', 'CH3CN', 'CH2=CHCH3',
  'C6H5COOH', 'CH3NH2', 'CCl3COOH', 'CH3(CH2)2CH3', 'C2H6O'];

// The bond search runs once per keystroke in the calculator, on an already parsed record.
function organicAtoms() {
  const records = ORGANIC.map((formula) => parseSpecies(formula));
  const each = records.map((sp, i) => [ORGANIC[i], timeRepeated(() => atomOx(sp), 200, 15).cpu]);
  const ns = (x) => `${Math.round(x)} ns`;
  console.log(`\nBAL.atomOx, ${ORGANIC.length} condensed organic formulas (CPU, median of 15 rounds)`);
  console.log(`  median per formula: ${ns(median(each.map(([, t]) => t)))}`);
  console.log(`  ${each.map(([f, t]) => `${f} ${ns(t)}`).join(', ')}`);
}

const repeatTo = (unit, length) => unit.repeat(Math.ceil(length / unit.length)).slice(0, length);

// Each shape stresses one pass: ordinary long formulas, deep brackets, and the texts that would
// make a careless pattern rescan from every position.
const LONG_INPUTS = [
  ['formula CH2CH2…', (n) => repeatTo('CH2', n), parseSpecies],
  ['hydrate dots H2O·H2O…', (n) => repeatTo('H2O·', n - 1) + 'O', parseSpecies],
  ['nested brackets ((…H…))', (n) => `${'('.repeat(n / 2 - 1)}H${')'.repeat(n / 2 - 1)}`, parseSpecies],
  ['sign run +-+-…', (n) => `H${repeatTo('+-', n - 1)}`, parseSpecies],
  ['sign run then junk +-…x', (n) => `${repeatTo('+-', n - 1)}x`, parseSpecies],
  ['open carets ^{^{… no brace', (n) => repeatTo('^{', n), parseSpecies],
  ['carets and spaces ^ ^ …', (n) => repeatTo('^ ', n), parseSpecies],
  ['superscripts ²³⁺…', (n) => `H${repeatTo('²³⁺', n - 1)}`, parseSpecies],
  ['digits then sign 111…+', (n) => `H${'1'.repeat(n - 2)}+`, parseSpecies],
  ['spaces then a state (aq)', (n) => `H2O${' '.repeat(n - 7)}(aq)`, parseSpecies],
  ['equation A + A + … -> B', (n) => `${repeatTo('H2 + ', n - 6)} -> H2O`, parseEquation],
  ['equation unspaced A+A+…->B', (n) => `${repeatTo('H2+', n - 5)}->H2O`, parseEquation],
  ['equation of arrows ====…', (n) => '='.repeat(n), parseEquation],
  ['equation of pluses + + +…', (n) => `${repeatTo(' +', n - 4)} ->H`, parseEquation],
];

function longInputs() {
  console.log('\nParse time (CPU) against input length; linear growth gives about 10× per step');
  console.log(`  ${'input'.padEnd(30)}${LENGTHS.map((n) => `${n} chars`.padStart(14)).join('')}   100k/1k`);
  for (const [name, make, parse] of LONG_INPUTS) {
    const times = LENGTHS.map((n) => {
      const text = make(n);
      return timeRepeated(() => attempt(() => parse(text)), Math.max(1, 100000 / n), LONG_ROUNDS).cpu;
    });
    const cells = times.map((ns) => `${(ns / 1000).toFixed(1)} µs`.padStart(14)).join('');
    console.log(`  ${name.padEnd(30)}${cells}   ${(times[2] / times[0]).toFixed(0).padStart(5)}×`);
  }
}

practiceFormulas();
organicAtoms();
longInputs();
