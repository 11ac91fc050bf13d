// The questions of a printed worksheet and their answer key, drawn the way the practice pane
// draws its questions, but never the same formula twice on one sheet.
import { B, F } from './frame.js';
import { PR } from './practice-list.js';
import { candidates, rnd } from './practice.js';

function takeAny(list) {
  return list.splice(Math.floor(Math.random() * list.length), 1)[0];
}

// Each item: the formula text, the asked element's symbol, the formula's markup, the value as
// oxidation-number text and the solver's explanation sentences.
export function drawWorksheet(size) {
  const unused = PR.slice();
  const items = [];
  while (items.length < size && unused.length) {
    const f = takeAny(unused);
    const species = B.parseSpecies(f);
    const result = B.oxNums(species);
    const found = candidates(f, result);
    if (!found.length) continue;
    const symbol = rnd(found);
    items.push({ f, symbol, markup: B.fHTML(species), value: F(result.on[symbol]), how: result.how });
  }
  return items;
}
