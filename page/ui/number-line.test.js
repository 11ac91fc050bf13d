import '../engine/index.js';
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { lineText, numberLine } from './number-line.js';

const record = (symbol) => globalThis.OST.find((row) => row.s === symbol);
const attributes = (svg, selector) => [...svg.matchAll(new RegExp(`<${selector}[^>]*>`, 'g'))].map(([tag]) =>
  Object.fromEntries([...tag.matchAll(/([\w-]+)="([^"]*)"/g)].map(([, name, value]) => [name, value])));

test('the line in words names the range and where each value sits in it', () => {
  for (const [symbol, values, words] of [
    ['Mn', [7], 'Mn: +2 to +7; here +7, its highest'],
    ['H', [-1], 'H: −1 to +1; here −1, its lowest'],
    ['Cr', [3], 'Cr: +2 to +6; here +3, one of its most common'],
    ['Mn', [3], 'Mn: +2 to +7; here +3, one of its other known'],
    ['O', [-0.5], 'O: −2 to +2; here −1/2, one of its other known'],
    ['Fe', [8 / 3], 'Fe: +2 to +6; here +8/3, an average between +2 and +3'],
    ['Fe', [0], 'Fe: +2 to +6; here 0, below its lowest known'],
    ['N', [-3, 5], 'N: −3 to +5; here −3 (its lowest) and +5 (its highest)'],
    ['Na', [1], 'Na: +1 only; here +1, its only one'],
    ['C', [], 'C: −4 to +4; here not worked out'],
  ]) assert.equal(lineText(record(symbol), values), words, `${symbol} ${values}`);
});

const markAt = (svg, value) => Number(attributes(svg, `path class="mark" data-v="${value}"`)[0].d.match(/^M([\d.]+)/)[1]);
const tickAt = (svg, value) => Number(attributes(svg, `line class="[^"]*" data-v="${value}"`)[0].x1);
const sorted = (list) => [...list].sort((a, b) => a - b);

test('the ticks are the states table\'s values, the common ones emphasised', () => {
  for (const symbol of ['Mn', 'O', 'Fe', 'N', 'Na', 'C']) {
    const { c, o } = record(symbol);
    const ticks = attributes(numberLine(record(symbol), []), 'line class="tick');
    assert.deepEqual(ticks.map((tick) => Number(tick['data-v'])), sorted([...c, ...o]), symbol);
    assert.deepEqual(sorted(ticks.filter((tick) => tick.class === 'tick common').map((tick) => Number(tick['data-v']))), sorted(c), symbol);
  }
});

// Each mark is expected on a tick, between two ticks (an average), or left of the lowest tick.
test('each value is marked where it sits on the line', () => {
  for (const [symbol, values, places] of [
    ['Mn', [7], [[7, 7]]],
    ['N', [-3, 5], [[-3, -3], [5, 5]]],
    ['Fe', [8 / 3], [[2, 3]]],
    ['O', [-1 / 3], [[-1 / 3, -1 / 3]]],
    ['Fe', [0], [[null, 2]]],
  ]) {
    const svg = numberLine(record(symbol), values);
    assert.deepEqual(attributes(svg, 'path class="mark"').map((mark) => Number(mark['data-v'])), values, symbol);
    values.forEach((value, i) => {
      const [below, above] = places[i];
      const at = markAt(svg, value);
      if (below === above) assert.equal(at, tickAt(svg, below), `${symbol} ${value} on its tick`);
      else {
        assert.ok(below === null || at > tickAt(svg, below), `${symbol} ${value} above ${below}`);
        assert.ok(at < tickAt(svg, above), `${symbol} ${value} below ${above}`);
      }
    });
  }
});

test('the picture is an image named by its words', () => {
  const svg = numberLine(record('Mn'), [7]);
  assert.match(svg, /^<svg class="onl" role="img" aria-label="Mn: \+2 to \+7; here \+7, its highest"/);
});
