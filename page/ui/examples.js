// A pane's examples: a row of buttons on a wide screen; on a phone one "Examples" disclosure, so
// the answer, not the list, fills the first screen. The markup holds the list open, as a page
// without scripts shows it.
import { $$ } from './frame.js';

const NARROW = '(max-width:600px)';

// On a phone a chosen example folds the list away, so its answer comes up; the keyboard carries
// on from the summary, since the chosen button is hidden now.
function foldAfterChoice(list, narrow) {
  list.addEventListener('click', (event) => {
    if (!narrow.matches || !event.target.closest('button')) return;
    const hadFocus = list.contains(document.activeElement);
    list.open = false;
    if (hadFocus) list.querySelector('summary').focus();
  });
}

export function initExamples() {
  const narrow = window.matchMedia(NARROW);
  const lists = $$('details.examples');
  const fit = () => {
    for (const list of lists) list.open = !narrow.matches;
  };
  narrow.addEventListener('change', fit);
  fit();
  for (const list of lists) foldAfterChoice(list, narrow);
}
