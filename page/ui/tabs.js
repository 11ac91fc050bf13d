// Pane switching: by tab, by address fragment, and through the script hook.
import { $$ } from './frame.js';
import { ensureQuiz } from './quiz.js';
import { readLink } from './links.js';
import { fillPane, tabFragment } from './pane-links.js';

// The key is taken as it comes: one that names no pane leaves every pane hidden.
export function openTab(key) {
  for (const tab of $$('.tab')) {
    const chosen = tab.dataset.tab === key;
    tab.classList.toggle('on', chosen);
    if (chosen) tab.setAttribute('aria-current', 'true');
    else tab.removeAttribute('aria-current');
  }
  for (const pane of $$('.pane')) pane.hidden = pane.id !== `pane-${key}`;
  if (key === 'quiz') ensureQuiz();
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

// The fragment is rewritten in place, so the back button leaves the page rather than
// stepping through panes, and a reload reopens the pane last chosen (with what was typed there).
function onTabClick(event) {
  const key = event.currentTarget.dataset.tab;
  openTab(key);
  history.replaceState(null, '', tabFragment(key));
  window.scrollTo({ top: 0 });
}

export function initTabs() {
  for (const tab of $$('.tab')) tab.addEventListener('click', onTabClick);
  window.addEventListener('hashchange', fromHash);
  fromHash();
}
