// Pane switching: by tab, by address fragment, and through the script hook.
import { $$ } from './frame.js';
import { ensureQuiz } from './quiz.js';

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
// malformed percent escape, is ignored so that set-up always runs to its end.
export function fromHash() {
  let key;
  try {
    key = decodeURIComponent(location.hash.slice(1));
  } catch {
    return;
  }
  if (key && document.getElementById(`pane-${key}`)?.classList.contains('pane')) openTab(key);
}

// The fragment is rewritten in place, so the back button leaves the page rather than
// stepping through panes, and a reload reopens the pane last chosen.
function onTabClick(event) {
  const key = event.currentTarget.dataset.tab;
  openTab(key);
  history.replaceState(null, '', `#${key}`);
  window.scrollTo({ top: 0 });
}

export function initTabs() {
  for (const tab of $$('.tab')) tab.addEventListener('click', onTabClick);
  window.addEventListener('hashchange', fromHash);
  fromHash();
}
