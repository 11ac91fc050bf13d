// Pane switching: by tab, by address fragment, and through the script hook.
import { $, $$ } from './frame.js';
import { readLink } from './links.js';
import { addEntryFor, fillPane, writeShownLink } from './pane-links.js';

// Panes that build their content on first opening, so set-up only draws what is shown.
let firstOpen = new Map();
let revealPending = false;

function buildOnFirstOpen(key) {
  const build = firstOpen.get(key);
  if (!build) return;
  firstOpen.delete(key);
  build();
}

// On a narrow screen the tab strip scrolls sideways; the marked tab is brought into the strip's
// view by scrolling the strip alone, never the page, and clear of the faded edges (the strip's
// scroll padding). Positions are read at the next frame, when the browser lays the page out
// anyway, so opening a pane never forces a layout of its own.
function revealMarkedTab() {
  revealPending = false;
  const tab = $('.tab.on');
  if (!tab) return;
  const strip = tab.parentElement;
  const edge = parseFloat(getComputedStyle(strip).scrollPaddingLeft) || 0;
  const view = strip.getBoundingClientRect();
  const box = tab.getBoundingClientRect();
  if (box.left - edge < view.left) strip.scrollLeft -= view.left - box.left + edge;
  else if (box.right + edge > view.right) strip.scrollLeft += box.right - view.right + edge;
}

function revealMarkedTabSoon() {
  if (revealPending) return;
  revealPending = true;
  requestAnimationFrame(revealMarkedTab);
}

// The key is taken as it comes: one that names no pane leaves every pane hidden.
export function openTab(key) {
  for (const tab of $$('.tab')) {
    const chosen = tab.dataset.tab === key;
    tab.classList.toggle('on', chosen);
    if (chosen) tab.setAttribute('aria-current', 'true');
    else tab.removeAttribute('aria-current');
  }
  buildOnFirstOpen(key);
  for (const pane of $$('.pane')) pane.hidden = pane.id !== `pane-${key}`;
  revealMarkedTabSoon();
}

// Only a fragment naming a pane exactly (case included) switches; anything else, including a
// malformed percent escape, is ignored so that set-up always runs to its end. A link such as
// "#calc/K2Cr2O7" also fills the pane's input; its text is only ever input, never markup.
export function fromHash() {
  const link = readLink(location.hash);
  if (!link || !document.getElementById(`pane-${link.key}`)?.classList.contains('pane')) return;
  openTab(link.key);
  if ('text' in link) fillPane(link.key, link.text, link.method);
}

// Each pane chosen is a history entry of its own, so Back returns to the pane before (with what
// was typed there), and a reload reopens the pane last chosen.
function onTabClick(event) {
  const key = event.currentTarget.dataset.tab;
  writeShownLink();
  openTab(key);
  addEntryFor(key);
  window.scrollTo({ top: 0 });
}

// builders: pane key → what builds that pane's content, run once, just before it is first shown.
export function initTabs(builders) {
  firstOpen = new Map(Object.entries(builders));
  for (const tab of $$('.tab')) tab.addEventListener('click', onTabClick);
  window.addEventListener('hashchange', fromHash);
  fromHash();
}
