// Messages may quote what was typed. Only characters outside printable ASCII can carry a
// direction or a bidirectional control, so each word holding one is set apart in its own
// isolate: right-to-left letters or an override in the quoted text cannot reorder the sentence
// round it.
import { el } from './element.js';

const ISOLATE = /[^\x20-\x7E]/;

/** The message as words and the spaces between them, each word marked when it needs isolating. */
export function echoSegments(message) {
  return message.split(/(\s+)/).filter(Boolean).map((text) => ({ text, isolate: ISOLATE.test(text) }));
}

/** The message as nodes to append to its paragraph: text, with `<bdi>` round the words that need it. */
function echoNodes(message) {
  return echoSegments(message).map(({ text, isolate }) => {
    if (!isolate) return text;
    const bdi = document.createElement('bdi');
    bdi.textContent = text;
    return bdi;
  });
}

/** An error message that may quote what was typed: as text, never parsed as markup. */
export const errorLine = (message) => el('p', { class: 'err' }, ...echoNodes(message));
