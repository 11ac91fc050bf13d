// Opens a pane with a given input, as its link would: a species of a balanced equation in the
// calculator, an equation typed into the calculator in the equations pane.
import { openTab } from './tabs.js';
import { fillPane } from './pane-links.js';

export function openWith(key, text, method) {
  openTab(key);
  const input = fillPane(key, text, method);
  window.scrollTo({ top: 0 });
  // The control that was used is hidden now; the keyboard carries on from the new input.
  input.focus();
}
