// A calculator text with an arrow or "=" is most likely an equation: beside the parser's message,
// offer to take it to the equations pane.
import { el } from './element.js';
import { openWith } from './navigate.js';

// Every arrow the equation reader knows holds one of these ("<=>" and "=>" an "=").
const ARROW = /->|[=→⟶⇌⇒]/;

/** Nothing, or a paragraph with the button "Balance this equation". */
export function balanceOffer(text) {
  if (!ARROW.test(text)) return [];
  const button = el('button', { class: 'btn', type: 'button' }, 'Balance this equation');
  button.addEventListener('click', () => openWith('eq', text, 'balance'));
  return [el('p', {}, button)];
}
