// The engine as the page carries it: bundled into the first script, run on its own, with only
// ELS, OST and BAL left global.
import test from 'node:test';
import assert from 'node:assert/strict';
import vm from 'node:vm';
import { assemblePage } from '../build.mjs';
import { WORKED } from './worked-results.js';

const PUBLISHED = [
  'parseEquation', 'parseSpecies', 'balance', 'atomTable', 'eqHTML', 'oxNums', 'fmtON',
  'halfMethod', 'fHTML', 'spHTML', 'hh', 'gcd', 'lcm', 'redox', 'atomOx', 'cell', 'potentials',
];

async function runFirstScript() {
  const html = await assemblePage();
  const firstScript = /<script>([^]*?)<\/script>/.exec(html)[1];
  const sandbox = vm.createContext({});
  vm.runInContext(firstScript, sandbox);
  return sandbox;
}

const messageOf = (fn) => {
  try {
    fn();
  } catch (err) {
    return err.message;
  }
  return 'no error';
};

test('the first script of the built page defines only ELS, OST and BAL, and BAL answers as worked', async () => {
  const page = await runFirstScript();
  assert.deepEqual(Object.keys(page), ['ELS', 'OST', 'BAL']);
  assert.deepEqual(Object.keys(page.BAL), PUBLISHED);
  assert.equal(page.ELS.length, 86);
  const { BAL } = page;
  for (const [typed, values, steps] of WORKED) {
    const result = BAL.oxNums(BAL.parseSpecies(typed));
    const shown = Object.entries(result.on).map(([s, v]) => `${s} ${BAL.fmtON(v)}`).join(', ');
    assert.equal(shown, values, typed);
    assert.deepEqual([...result.how], steps, typed);
  }
  assert.equal(BAL.fHTML(BAL.parseSpecies('CuSO₄·5H₂O')), 'CuSO<sub>4</sub>·5H<sub>2</sub>O');
  assert.equal(messageOf(() => BAL.parseSpecies('Uuo')), 'Unknown element "Uu"');
  assert.equal(messageOf(() => BAL.parseEquation('H2O(l) -> H2O(g)')), 'The same substances are on both sides — nothing reacts.');
});
