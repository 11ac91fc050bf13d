// The electron bridge of a redox equation: one arc per change the engine found, from the species
// that holds the element before to the one that holds it after, labelled with the change and the
// electrons. Arcs of what is oxidised run above the equation, arcs of what is reduced below it,
// as textbooks draw them. Pure: the engine's analysis and the terms' boxes in, words and SVG
// markup out; where the boxes come from is the caller's business.
import { B, F } from './frame.js';

// In px: the height of one level of arcs, the margin between the levels and the line, the space
// left between an arc's end and its term, the arcs' rounded corners, arrowheads, and label padding.
const ROW = 24;
const EDGE = 6;
const GAP = 3;
const CORNER = 6;
const HEAD = 7;
const LABEL_PAD = 4;
// Labels are 13 px; their width is judged from their length at about this much per character.
const CHAR_WIDTH = 7.2;
// Terms whose tops differ by less than this stand on one line.
const SAME_ROW = 4;
const ROLES = { oxidised: { verb: 'loses', words: 'Oxidised', band: 'above' }, reduced: { verb: 'gains', words: 'Reduced', band: 'below' } };

// A change may come from or go to the water or hydrogen ions that balancing adds, with no species
// of its own in the equation; the bridge then names them in words and draws no arc.
const MEDIUM = 'water or hydrogen ions';

const size = (value) => F(Math.abs(value)).replace('+', '');
const plainFormula = (sp) => B.fHTML(sp).replace(/<[^>]*>/g, '');
const electronWord = (n) => (n === 1 ? 'electron' : 'electrons');

/** A change as the bridge labels it: "Fe +2 → +3, loses 1 e⁻ × 5", "Mn +7 → +2, gains 5 e⁻". */
export function changeLabel(change) {
  const each = size(change.after - change.before);
  const count = change.atoms == null ? ' per atom' : change.atoms > 1 ? ` × ${change.atoms}` : '';
  return `${change.el} ${F(change.before)} → ${F(change.after)}, ${ROLES[change.role].verb} ${each} e⁻${count}`;
}

function changeWords(change, L, R) {
  const each = Math.abs(change.after - change.before);
  const count = change.atoms > 1 ? `${size(each)} ${electronWord(each)} per atom for ${change.atoms} atoms`
    : `${size(each)} ${electronWord(each)}${change.atoms == null ? ' per atom' : ''}`;
  const where = (sp) => (sp ? plainFormula(sp) : MEDIUM);
  return `${ROLES[change.role].words}: ${change.el}, from ${F(change.before)} in ${where(L[change.from])} `
    + `to ${F(change.after)} in ${where(R[change.to])}, ${ROLES[change.role].verb} ${count}.`;
}

/** The electrons in all, as the bridge's caption states them, or '' when the engine gave no count. */
export function electronSum(analysis) {
  const n = analysis.electrons;
  return n == null ? '' : `${size(n)} e⁻ lost, ${size(n)} e⁻ gained.`;
}

/** The bridge in words, for its text alternative. */
export function bridgeText(analysis, L, R) {
  const n = analysis.electrons;
  const sum = n == null ? [] : [`In all ${size(n)} ${electronWord(n)} lost and ${size(n)} gained.`];
  return ['Electron transfer.', ...analysis.changes.map((change) => changeWords(change, L, R)), ...sum].join(' ');
}

// Where a term carries several arcs in one band they share its width, spread out so that the
// longest arc leaves from the far left of its start and lands at the far right of its end: then
// the legs of nested arcs never cross the lower arcs' spans.
function endpoints(arcs, boxes) {
  const ends = new Map();
  const add = (k, arc, key) => ends.set(k, [...(ends.get(k) ?? []), [arc, key]]);
  for (const arc of arcs) {
    add(arc.start, arc, 'x1');
    add(arc.end, arc, 'x2');
  }
  for (const [k, list] of ends) {
    const { left, right } = boxes[k];
    const order = [...list].sort(([a, keyA], [b, keyB]) =>
      (keyA === 'x1' ? -a.span : a.span) - (keyB === 'x1' ? -b.span : b.span));
    order.forEach(([arc, key], i) => { arc[key] = left + ((right - left) * (i + 1)) / (order.length + 1); });
  }
}

// The shortest arcs sit lowest; each goes on the lowest level where its label meets no other.
function levels(arcs, width) {
  const taken = [];
  for (const arc of [...arcs].sort((a, b) => a.span - b.span)) {
    const middle = (arc.x1 + arc.x2) / 2;
    arc.labelLeft = Math.min(Math.max(middle - arc.labelWidth / 2, 0), width - arc.labelWidth);
    const clear = (level) => !(taken[level] ?? []).some(([from, to]) =>
      arc.labelLeft < to + LABEL_PAD && arc.labelLeft + arc.labelWidth > from - LABEL_PAD);
    let level = 0;
    while (!clear(level)) level++;
    (taken[level] ??= []).push([arc.labelLeft, arc.labelLeft + arc.labelWidth]);
    arc.level = level;
  }
  return taken.length;
}

const round = (x) => Math.round(x * 10) / 10;

// One band's arcs. `edgeOf` gives where an arc meets a term and `toward` the way the arcs go from
// there: −1 upwards for the band above the equation, +1 downwards for the one below.
function bandMarkup(arcs, edgeOf, toward, levelY) {
  const lines = arcs.map((arc) => {
    const y = levelY(arc.level);
    const y1 = edgeOf(arc.start);
    const y2 = edgeOf(arc.end);
    const turn = y - toward * CORNER;
    const [x1, x2] = [round(arc.x1), round(arc.x2)];
    return `<path class="arc ${arc.role}" data-change="${arc.index}" d="M${x1} ${y1}V${turn}Q${x1} ${y} ${x1 + CORNER} ${y}H${x2 - CORNER}`
      + `Q${x2} ${y} ${x2} ${turn}V${y2 + toward * HEAD}"/><path class="head ${arc.role}" d="M${x2} ${y2}l-4 ${toward * HEAD}h8z"/>`;
  });
  const labels = arcs.map((arc) => {
    const y = levelY(arc.level);
    return `<rect class="label" x="${round(arc.labelLeft)}" y="${y - 9}" width="${round(arc.labelWidth)}" height="18" rx="4"/>`
      + `<text class="${arc.role}" data-change="${arc.index}" x="${round(arc.labelLeft + arc.labelWidth / 2)}" y="${y + 4.5}" `
      + `text-anchor="middle">${arc.label}</text>`;
  });
  return lines.join('') + labels.join('');
}

/**
 * The drawing over and under one equation line, or null where it cannot be drawn legibly (the
 * terms wrap onto several lines, a label is wider than the room, a change has no species at one end). `boxes` maps each term's index
 * in the line (reactants first, then products) to its { left, right, top, bottom } in px from the
 * top left of the room the line stands in, `width` that room's width. Returns the SVG markup,
 * which starts `above` px higher than that room (the caller keeps this free for it), and its
 * whole `height`.
 */
export function bridgeDrawing(analysis, L, R, boxes, width) {
  const arcs = analysis.changes.map((change, index) => {
    const label = changeLabel(change);
    const start = change.from;
    const end = L.length + change.to;
    return { index, role: change.role, band: ROLES[change.role].band, label, start, end,
      labelWidth: label.length * CHAR_WIDTH + 2 * LABEL_PAD, span: end - start };
  });
  if (analysis.changes.some((change) => change.from == null || change.to == null)) return null;
  if (arcs.some((arc) => !boxes[arc.start] || !boxes[arc.end])) return null;
  const tops = Object.values(boxes).map((box) => box.top);
  if (Math.max(...tops) - Math.min(...tops) > SAME_ROW) return null;
  if (arcs.some((arc) => arc.labelWidth > width)) return null;
  const above = arcs.filter((arc) => arc.band === 'above');
  const below = arcs.filter((arc) => arc.band === 'below');
  endpoints(above, boxes);
  endpoints(below, boxes);
  const height = (count) => (count ? count * ROW + EDGE : 0);
  const top = height(levels(above, width));
  const bottom = height(levels(below, width));
  const lineBottom = Math.max(...Object.values(boxes).map((box) => box.bottom));
  const total = round(top + lineBottom + bottom);
  const markup = bandMarkup(above, (k) => round(top + boxes[k].top - GAP), -1, (level) => top - EDGE - ROW / 2 - level * ROW)
    + bandMarkup(below, (k) => round(top + boxes[k].bottom + GAP), 1, (level) => top + lineBottom + EDGE + ROW / 2 + level * ROW);
  return {
    above: top,
    height: total,
    svg: `<svg class="bridgepic" role="img" aria-label="${bridgeText(analysis, L, R)}" width="${round(width)}" `
      + `height="${total}" viewBox="0 0 ${round(width)} ${total}">${markup}</svg>`,
  };
}
