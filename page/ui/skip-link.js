// "Skip to the input": the page's first tab stop, which takes the keyboard past the tabs and the
// Download menu to the open pane's input. A pane with nothing to type into gets the focus on its
// heading, so reading and tabbing go on from its content.
import { $ } from './frame.js';

// What a student types into comes before the choices that shape it (practice's topic and level).
const TYPED = 'input:not([type=radio]):not([type=checkbox]), textarea';

function skipTarget() {
  const pane = $('.pane:not([hidden])');
  if (!pane) return null;
  const field = $(TYPED, pane) ?? $('select', pane);
  if (field) return field;
  const heading = $('h2', pane);
  heading.tabIndex = -1;
  return heading;
}

// The link's own fragment is never followed: the address names the open pane, and a reload
// must find it there.
function skip(event) {
  event.preventDefault();
  const target = skipTarget();
  if (!target) return;
  window.scrollTo({ top: 0 });
  target.focus();
}

export function initSkipLink() {
  $('#skip').addEventListener('click', skip);
}
