// Keeps the address fragment in step with the input of the calculator and of the equations pane,
// fills either pane from a link, and wires their "Copy link" buttons.
import { $, $$ } from './frame.js';
import { linkFor } from './links.js';
import { copyLink } from './copy-link.js';

// The controls that make up each pane's input, as its link carries it.
const PANES = {
  calc: { text: '#cIn', examples: '#pane-calc .ex button', copy: '#cLink', note: '#cLinkNote' },
  eq: {
    text: '#eqIn', method: '#pane-eq input[name="eqMode"]', examples: '#pane-eq .eqex button', copy: '#eqLink', note: '#eqLinkNote',
  },
};

// Panes whose input changed since the page was read: only their links say more than the key.
const edited = new Set();

const pageAddress = () => location.href.split('#')[0];

function currentLink(key) {
  const pane = PANES[key];
  const method = pane.method && $(`${pane.method}:checked`).value;
  return linkFor(key, $(pane.text).value, method);
}

/** The fragment a tab click writes: the pane's link once its input has changed, else its key. */
function tabFragment(key) {
  return edited.has(key) ? currentLink(key) : `#${key}`;
}

/** Puts text (and a method) in a pane's input and lets the pane show it, as if typed; returns the input. */
export function fillPane(key, text, method) {
  const pane = PANES[key];
  if (method) for (const radio of $$(pane.method)) radio.checked = radio.value === method;
  const input = $(pane.text);
  input.value = text;
  input.dispatchEvent(new Event('input'));
  return input;
}

/**
 * Writes the shown pane's link into the current history entry at once, before a new entry is
 * added: Back then returns to the pane with the text it held, not the text of a frame before.
 */
export function writeShownLink() {
  const shown = $$('.pane').find((pane) => !pane.hidden);
  if (shown) history.replaceState(null, '', tabFragment(shown.id.slice('pane-'.length)));
}

/** Adds a history entry for a pane the reader chose to go to, carrying its link. */
export function addEntryFor(key) {
  const fragment = tabFragment(key);
  if (fragment !== location.hash) history.pushState(null, '', fragment);
}

// The pane whose link the next frame writes into the address, if any.
let pendingWrite = null;

// Rewritten in place, so typing adds no history entry per keystroke. The address is written
// once per frame at most: a call into the browser per keystroke would cost more than the
// pane's own work, and Chromium ignores rewrites that come too often (a held key).
function writePendingLink() {
  const key = pendingWrite;
  pendingWrite = null;
  // A tab click in the meantime has written its own fragment, which stands.
  if (!$(`#pane-${key}`).hidden) history.replaceState(null, '', currentLink(key));
}

function noteEdit(key) {
  edited.add(key);
  if (pendingWrite === null) requestAnimationFrame(writePendingLink);
  pendingWrite = key;
  $(PANES[key].note).replaceChildren();
}

export function initPaneLinks() {
  for (const [key, pane] of Object.entries(PANES)) {
    const write = () => noteEdit(key);
    $(pane.text).addEventListener('input', write);
    for (const radio of pane.method ? $$(pane.method) : []) radio.addEventListener('change', write);
    for (const button of $$(pane.examples)) button.addEventListener('click', write);
    $(pane.copy).addEventListener('click', () => copyLink(pageAddress() + currentLink(key), $(pane.note)));
  }
}
