// The line that says how the reader took what was typed, above the answer it gives.
import { el } from './element.js';

/**
 * "Read as" and the reading's formula markup (the engine's); with `useAsTyped`, also the button
 * "Use as typed" that shows the text read literally instead.
 */
export function readAsLine(markup, useAsTyped) {
  const line = el('p', { class: 'readas' }, 'Read as ', el('span', { html: markup }));
  if (!useAsTyped) return line;
  const button = el('button', { class: 'btn', type: 'button' }, 'Use as typed');
  button.addEventListener('click', useAsTyped);
  line.append(' ', button);
  return line;
}
