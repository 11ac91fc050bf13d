import '../engine/index.js';
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { bridgeDrawing, bridgeText, changeLabel, electronSum } from './electron-bridge.js';

const sp = (text) => globalThis.BAL.parseSpecies(text);
const side = (list) => list.map(sp);

// Records shaped as the engine's redox analysis returns them, for equations balanced by hand.
const PERMANGANATE = {
  L: side(['MnO4^-', 'Fe^2+', 'H^+']), R: side(['Mn^2+', 'Fe^3+', 'H2O']),
  analysis: { redox: true, electrons: 5, changes: [
    { el: 'Mn', role: 'reduced', before: 7, after: 2, from: 0, to: 0, atoms: 1, electrons: 5 },
    { el: 'Fe', role: 'oxidised', before: 2, after: 3, from: 1, to: 1, atoms: 5, electrons: 5 },
  ] },
};
// 3 Cl2 + 6 OH⁻ → 5 Cl⁻ + ClO3⁻ + 3 H2O: one element, two roles, both from the same species.
const CHLORINE = {
  L: side(['Cl2', 'OH^-']), R: side(['Cl^-', 'ClO3^-', 'H2O']),
  analysis: { redox: true, electrons: 5, changes: [
    { el: 'Cl', role: 'oxidised', before: 0, after: 5, from: 0, to: 1, atoms: 1, electrons: 5 },
    { el: 'Cl', role: 'reduced', before: 0, after: -1, from: 0, to: 0, atoms: 5, electrons: 5 },
  ] },
};
// 4 FeS2 + 11 O2 → 2 Fe2O3 + 8 SO2: two elements oxidised out of one species, so two arcs above.
const PYRITE = {
  L: side(['FeS2', 'O2']), R: side(['Fe2O3', 'SO2']),
  analysis: { redox: true, electrons: 44, changes: [
    { el: 'Fe', role: 'oxidised', before: 2, after: 3, from: 0, to: 0, atoms: 4, electrons: 4 },
    { el: 'S', role: 'oxidised', before: -1, after: 4, from: 0, to: 1, atoms: 8, electrons: 40 },
    { el: 'O', role: 'reduced', before: 0, after: -2, from: 1, to: 0, atoms: 22, electrons: 44 },
  ] },
};

// Terms 120 px wide with 40 px between them, all on one line from 6 to 34 px down.
const rowOf = (count) => Object.fromEntries(Array.from({ length: count }, (_, k) =>
  [k, { left: k * 160, right: k * 160 + 120, top: 6, bottom: 34 }]));

const tags = (svg, name) => [...svg.matchAll(new RegExp(`<${name} [^>]*>([^<]*)`, 'g'))].map(([tag, text]) =>
  ({ text, ...Object.fromEntries([...tag.matchAll(/([\w-]+)="([^"]*)"/g)].map(([, key, value]) => [key, value])) }));

test('each change is labelled with its values and its electrons', () => {
  for (const [change, label] of [
    [PERMANGANATE.analysis.changes[1], 'Fe +2 → +3, loses 1 e⁻ × 5'],
    [PERMANGANATE.analysis.changes[0], 'Mn +7 → +2, gains 5 e⁻'],
    [{ el: 'Fe', role: 'oxidised', before: 8 / 3, after: 3, atoms: 3 }, 'Fe +8/3 → +3, loses 1/3 e⁻ × 3'],
    [{ el: 'Cu', role: 'reduced', before: 2, after: 0, atoms: null }, 'Cu +2 → 0, gains 2 e⁻ per atom'],
  ]) assert.equal(changeLabel(change), label);
});

test('the bridge in words names every change, its species and the electrons in all', () => {
  const { L, R, analysis } = PERMANGANATE;
  assert.equal(bridgeText(analysis, L, R), 'Electron transfer. '
    + 'Reduced: Mn, from +7 in MnO4− to +2 in Mn2+, gains 5 electrons. '
    + 'Oxidised: Fe, from +2 in Fe2+ to +3 in Fe3+, loses 1 electron per atom for 5 atoms. '
    + 'In all 5 electrons lost and 5 gained.');
  assert.equal(electronSum(analysis), '5 e⁻ lost, 5 e⁻ gained.');
  assert.equal(electronSum({ ...analysis, electrons: null }), '');
});

test('arcs run from the species before to the species after, oxidation above the line and reduction below', () => {
  for (const [name, { L, R, analysis }] of Object.entries({ PERMANGANATE, CHLORINE, PYRITE })) {
    const boxes = rowOf(L.length + R.length);
    const drawing = bridgeDrawing(analysis, L, R, boxes, 900);
    const labels = tags(drawing.svg, 'text');
    const arcs = tags(drawing.svg, 'path class="arc');
    assert.deepEqual(labels.map((label) => label.text).sort(), analysis.changes.map(changeLabel).sort(), name);
    analysis.changes.forEach((change, i) => {
      const arc = arcs.find((candidate) => candidate['data-change'] === String(i));
      assert.equal(arc.class, `arc ${change.role}`);
      const [, x1, y1, y, x2] = arc.d.match(/^M([\d.]+) ([\d.]+)V[\d.]+Q[\d.]+ ([\d.]+) .*H[\d.]+Q([\d.]+)/);
      const [from, to] = [boxes[change.from], boxes[L.length + change.to]];
      assert.ok(x1 > from.left && x1 < from.right && x2 > to.left && x2 < to.right, `${name} ${change.el} ends`);
      const lineTop = drawing.above + from.top;
      if (change.role === 'oxidised') assert.ok(y < lineTop && y1 <= lineTop, `${name} ${change.el} above`);
      else assert.ok(y > drawing.above + from.bottom && y1 >= drawing.above + from.bottom, `${name} ${change.el} below`);
    });
    // No label meets another or the line's band.
    const rects = tags(drawing.svg, 'rect').map((r) => ({ x: +r.x, y: +r.y, w: +r.width, h: +r.height }));
    for (const [i, a] of rects.entries()) {
      assert.ok(a.y + a.h <= drawing.above + 6 || a.y >= drawing.above + 34, `${name} label ${i} clear of the line`);
      for (const b of rects.slice(i + 1)) {
        assert.ok(a.x + a.w <= b.x || b.x + b.w <= a.x || a.y + a.h <= b.y || b.y + b.h <= a.y, `${name} labels apart`);
      }
    }
  }
});

// H2O2 + 2 H⁺ + 2 e⁻ → 2 H2O as an analysis whose change ends in the water balancing adds.
const TO_MEDIUM = { redox: true, electrons: 2, changes: [
  { el: 'O', role: 'reduced', before: -1, after: -2, from: 0, to: null, atoms: 2, electrons: 2 },
] };

test('no drawing where it could not be read', () => {
  const { L, R, analysis } = PERMANGANATE;
  const wrapped = { ...rowOf(6), 4: { left: 0, right: 120, top: 46, bottom: 74 } };
  const { 1: _, ...missing } = rowOf(6);
  for (const [why, record, boxes, width] of [
    ['the line wraps', analysis, wrapped, 900],
    ['a term has no box', analysis, missing, 900],
    ['a label is wider than the room', analysis, rowOf(6), 120],
    ['a change has no species at one end', TO_MEDIUM, rowOf(6), 900],
  ]) assert.equal(bridgeDrawing(record, L, R, boxes, width), null, why);
  assert.match(bridgeText(TO_MEDIUM, side(['H2O2']), []), /from −1 in H2O2 to −2 in water or hydrogen ions, gains 1 electron per atom for 2 atoms\./);
});
