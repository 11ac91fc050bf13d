// Copies a link to the clipboard. Some browsers refuse the clipboard to a page opened from a file,
// and older ones have none; then the link is shown selected in a read-only field, to copy by hand.
import { el } from './element.js';

function showToCopyByHand(link, note) {
  const field = el('input', { type: 'text', readonly: '', class: 'linkfield', 'aria-label': 'Link', value: link });
  note.replaceChildren(el('span', {}, 'The browser did not let the page copy it. Copy the link from here (Ctrl+C, or ⌘C on a Mac):'), field);
  field.focus();
  field.select();
}

/** Copies the link and says so in the note, or offers it there to be copied by hand. */
export async function copyLink(link, note) {
  try {
    await navigator.clipboard.writeText(link);
    note.replaceChildren('Link copied.');
  } catch {
    showToCopyByHand(link, note);
  }
}
