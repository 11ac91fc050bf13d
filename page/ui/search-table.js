// A table searched by one box, rebuilt whole on every keystroke: the states and the potentials.
import { $ } from './frame.js';
import { el } from './element.js';

/**
 * Fills `table` from the text in `input` now and on every keystroke. `rowsFor(text)` gives the
 * rows' markup for the trimmed text; with none, one row says that no `noun` matches.
 */
export function initSearchTable({ input, table, head, columns, noun, rowsFor }) {
  const box = $(input);
  const render = () => {
    const text = box.value.trim();
    const rows = rowsFor(text);
    const target = $(table);
    target.innerHTML = `${head}<tbody>${rows}</tbody>`;
    // The search text goes in as text, never as markup.
    if (!rows) {
      target.tBodies[0].append(el('tr', {}, el('td', { colspan: String(columns), class: 'muted' }, `No ${noun} matches “${text}”.`)));
    }
  };
  box.addEventListener('input', render);
  render();
}
