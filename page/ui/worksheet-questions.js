// The questions of a printed worksheet and their answer key, drawn the way the practice pane
// draws its questions, but never the same formula twice on one sheet.
import { B, F } from './frame.js';
import { PR } from './practice-list.js';
import { questionFor } from './practice.js';

function takeAny(list) {
  return list.splice(Math.floor(Math.random() * list.length), 1)[0];
}

// Each item: the formula text, the asked element's symbol, the formula's markup, the value as
// oxidation-number text and the solver's explanation sentences.
export function drawWorksheet(size) {
  const unused = PR.slice();
  const items = [];
  while (items.length < size && unused.length) {
    const drawn = questionFor(takeAny(unused));
    if (!drawn) continue;
    const { question: { f, s, r }, symbol } = drawn;
    items.push({ f, symbol, markup: B.fHTML(s), value: F(r.on[symbol]), how: r.how });
  }
  return items;
}
