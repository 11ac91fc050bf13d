// Opens a pane with a given input, as its link would: a species of a balanced equation in the
// calculator, an equation typed into the calculator in the equations pane.
import { openTab } from './tabs.js';
import { addEntryFor, fillPane, writeShownLink } from './pane-links.js';

// A history entry of its own, as a tab click makes: Back returns to the pane that was left.
export function openWith(key, text, method) {
  writeShownLink();
  openTab(key);
  const input = fillPane(key, text, method);
  addEntryFor(key);
  window.scrollTo({ top: 0 });
  // The control that was used is hidden now; the keyboard carries on from the new input.
  input.focus();
}
