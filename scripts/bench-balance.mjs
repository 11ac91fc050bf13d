// Times the equation balancer and the half-reaction method: median per call over generated
// equations of 5, 10, 20 and 40 species, the growth from one size to the next (a cubic cost would
// multiply by 8 each time the size doubles), and the 9-species equation that is the target.
// Run: node scripts/bench-balance.mjs
import '../page/engine/index.js';
import { seededRandom } from '../tests/support/seeded-random.js';
import { median } from '../tests/support/stats.js';

const { balance, halfMethod, parseEquation } = globalThis.BAL;
const SIZES = [5, 10, 20, 40];
const EQUATIONS_PER_SIZE = 60;
const TARGET_US = 100;
const TARGET = 'K4[Fe(CN)6] + KMnO4 + H2SO4 -> KHSO4 + Fe2(SO4)3 + MnSO4 + HNO3 + CO2 + H2O';

const SYMBOLS = [
  'H', 'Li', 'Be', 'B', 'C', 'N', 'O', 'F', 'Na', 'Mg', 'Al', 'Si', 'P', 'S', 'Cl', 'K', 'Ca', 'Sc', 'Ti', 'V',
  'Cr', 'Mn', 'Fe', 'Co', 'Ni', 'Cu', 'Zn', 'Ga', 'Ge', 'As', 'Se', 'Br', 'Rb', 'Sr', 'Y', 'Zr', 'Nb', 'Mo',
  'Ru', 'Rh', 'Pd', 'Ag', 'Cd', 'In', 'Sn', 'Sb', 'Te', 'I', 'Cs', 'Ba',
];
// Ions that change nothing, written on both sides of a redox couple to make the skeleton longer.
const SPECTATORS = [
  'Li^+', 'Na^+', 'K^+', 'Rb^+', 'Cs^+', 'Be^2+', 'Mg^2+', 'Ca^2+', 'Sr^2+', 'Ba^2+', 'Al^3+', 'Zn^2+', 'Cd^2+',
  'Ga^3+', 'Sc^3+', 'Y^3+', 'La^3+', 'F^-', 'Cl^-', 'Br^-', 'SO4^2-', 'HSO4^-', 'PO4^3-', 'HPO4^2-', 'H2PO4^-',
  'CO3^2-', 'HCO3^-', 'NO3^-', 'SiO3^2-', 'BO3^3-', 'SeO4^2-', 'MoO4^2-', 'WO4^2-', 'Ni^2+', 'Co^2+', 'In^3+',
];

const random = seededRandom(2026);
const int = (lo, hi) => lo + Math.floor(random() * (hi - lo + 1));
const formula = (counts) => Object.entries(counts).map(([el, c]) => el + c).join('');

// n species that always balance: the right side shares out the atoms of a weighted left side.
function balanceable(n) {
  const elements = SYMBOLS.slice(0, n);
  const L = Array.from({ length: Math.ceil(n / 2) }, () => {
    const counts = {};
    for (let k = int(2, 3); k > 0; k--) counts[elements[int(0, n - 1)]] = int(1, 6);
    return { counts, charge: 0, state: '' };
  });
  const pool = {};
  for (const sp of L) {
    const c = int(1, 3);
    for (const [el, k] of Object.entries(sp.counts)) pool[el] = (pool[el] ?? 0) + c * k;
  }
  const R = Array.from({ length: n - L.length }, () => ({ counts: {}, charge: 0, state: '' }));
  for (const [el, total] of Object.entries(pool)) {
    let left = total;
    R.forEach((sp, i) => {
      const share = i === R.length - 1 ? left : int(0, left);
      if (share > 0) sp.counts[el] = share;
      left -= share;
    });
  }
  for (const sp of [...L, ...R]) sp.f = formula(sp.counts);
  return { L, R: R.filter((sp) => sp.f) };
}

function redoxSkeleton(n) {
  const spectators = SPECTATORS.slice(0, n - 4).join(' + ');
  const plus = spectators ? ` + ${spectators}` : '';
  return parseEquation(`MnO4^- + Fe^2+${plus} -> Mn^2+ + Fe^3+${plus}`);
}

// Microseconds of processor time per call, so that other work on a shared machine does not
// count; enough calls per sample to rise well above the clock's resolution.
function timeCall(fn) {
  let reps = 1;
  for (;;) {
    const start = process.cpuUsage();
    for (let i = 0; i < reps; i++) fn();
    const { user, system } = process.cpuUsage(start);
    if (user + system > 20_000) return (user + system) / reps;
    reps *= 2;
  }
}

function outcome(fn) {
  try {
    return fn().multi ? 'several' : 'one';
  } catch {
    return 'refused';
  }
}

function growthTable(name, timings) {
  console.log(`\n${name}`);
  console.log('species   median µs   × previous   exponent (3 = cubic)');
  timings.forEach(({ n, us, note }, i) => {
    const prev = timings[i - 1];
    const ratio = prev ? us / prev.us : null;
    const exponent = prev ? Math.log(ratio) / Math.log(n / prev.n) : null;
    console.log(
      `${String(n).padStart(7)}   ${us.toFixed(1).padStart(9)}   ${ratio ? ratio.toFixed(2).padStart(10) : '         –'}` +
      `   ${exponent ? exponent.toFixed(2).padStart(8) : '       –'}   ${note ?? ''}`,
    );
  });
}

const target = parseEquation(TARGET);
for (let i = 0; i < 2000; i++) balance(target.L, target.R);
const targetUs = median(Array.from({ length: 51 }, () => timeCall(() => balance(target.L, target.R))));
console.log(`9-species equation: median ${targetUs.toFixed(1)} µs per balance (target under ${TARGET_US} µs) — ${targetUs < TARGET_US ? 'met' : 'NOT met'}`);
console.log(`  ${TARGET}`);

const balanceTimings = SIZES.map((n) => {
  const equations = Array.from({ length: EQUATIONS_PER_SIZE }, () => balanceable(n));
  const kinds = { one: 0, several: 0, refused: 0 };
  for (const { L, R } of equations) kinds[outcome(() => balance(L, R))]++;
  const us = median(equations.map(({ L, R }) => timeCall(() => {
    try {
      balance(L, R);
    } catch {
      // a refused equation costs the same elimination, and is timed the same way
    }
  })));
  return { n, us, note: `(${kinds.one} single answers, ${kinds.several} with several, ${kinds.refused} refused)` };
});
growthTable(`balance, ${EQUATIONS_PER_SIZE} generated equations per size`, balanceTimings);

const halfTimings = SIZES.map((n) => {
  const { L, R } = redoxSkeleton(n);
  for (let i = 0; i < 2000; i++) halfMethod(L, R, 'basic');
  const us = median(Array.from({ length: 21 }, () => timeCall(() => halfMethod(L, R, 'basic'))));
  return { n, us, note: `(MnO4⁻ and Fe²⁺ with ${n - 4} spectator ions)` };
});
growthTable('halfMethod, basic solution', halfTimings);

// Eliminating these counts passes 2^53 on the way, so the work moves to the BigInt path.
const big = parseEquation('H1073741827O + HO2147483647 -> H1073741828O2147483648');
const bigUs = median(Array.from({ length: 21 }, () => timeCall(() => balance(big.L, big.R))));
console.log(`\nExact BigInt path (intermediate values past 2^53, answer 1, 1, 1): median ${bigUs.toFixed(1)} µs per balance`);
