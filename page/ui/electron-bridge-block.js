// The electron bridge in the Equations pane: the equation line with room kept above and below it
// for the arcs, or, where they would not be legible, the same changes as a short list. The arcs
// need the terms' places, which exist only once the browser has laid the line out; a resize
// observer hands them over then, with the layout already done, so typing pays for no extra layout,
// and it draws again whenever the line's width changes (a narrower window, zoom).
import { B } from './frame.js';
import { el } from './element.js';
import { bridgeDrawing, changeLabel, electronSum } from './electron-bridge.js';

// Paper (A4 less the page margins) is about this wide; a line reaching further may wrap there,
// so on paper it is given the list instead.
const PAPER_WIDTH = 680;

// The water or hydrogen ions that balancing adds, where a change has no species of its own there.
const MEDIUM_HTML = 'H<sub>2</sub>O or H<sup>+</sup>';

const px = (value) => parseFloat(value) || 0;

// The terms' boxes from the top left of the room's content, whatever room is kept round it now.
function termBoxes(room, frame) {
  const left = frame.left;
  const top = frame.top + px(room.style.paddingTop);
  const boxes = {};
  for (const term of room.querySelectorAll('[data-k]')) {
    const box = term.getBoundingClientRect();
    boxes[term.dataset.k] = { left: box.left - left, right: box.right - left, top: box.top - top, bottom: box.bottom - top };
  }
  return boxes;
}

function changeItems(analysis, L, R) {
  const formula = (sp) => (sp ? B.fHTML(sp) : MEDIUM_HTML);
  return analysis.changes.map((change) =>
    el('li', {}, el('span', { html: `${formula(L[change.from])} → ${formula(R[change.to])}` }), `: ${changeLabel(change)}`));
}

function draw(room, list, analysis, L, R) {
  if (!room.isConnected || !room.clientWidth) return;
  // Fractions of a pixel kept, so that drawing again on the same layout gives the same room.
  const frame = room.getBoundingClientRect();
  const boxes = termBoxes(room, frame);
  const contentHeight = frame.height - px(room.style.paddingTop) - px(room.style.paddingBottom);
  const drawing = bridgeDrawing(analysis, L, R, boxes, room.clientWidth);
  room.querySelector('.bridgepic')?.remove();
  // Paper may want the list even where the screen has the arcs.
  if (!list.hasChildNodes()) list.append(...changeItems(analysis, L, R));
  list.hidden = Boolean(drawing);
  room.classList.toggle('wide', Object.values(boxes).some((box) => box.right > PAPER_WIDTH));
  room.style.paddingTop = `${drawing?.above ?? 0}px`;
  room.style.paddingBottom = `${drawing ? Math.max(0, Math.round((drawing.height - drawing.above - contentHeight) * 10) / 10) : 0}px`;
  if (drawing) room.insertAdjacentHTML('afterbegin', drawing.svg);
}

/**
 * The equation `line` (its species terms carrying their index in `data-k`) with the bridge of
 * the engine's `analysis` of L → R, as blocks for the pane; the line alone where nothing changes.
 */
export function electronBridge(line, analysis, L, R) {
  if (!analysis.redox) return [line];
  const room = el('div', { class: 'bridge' }, line);
  // The list is written with the first drawing, so that a keystroke pays for neither.
  const list = el('ul', { class: 'bridgelist' });
  list.hidden = true;
  new ResizeObserver(() => draw(room, list, analysis, L, R)).observe(room);
  const sum = electronSum(analysis);
  return [room, list, ...(sum ? [el('p', { class: 'muted small bridgesum' }, sum)] : [])];
}
