// Links that carry a pane's input in the address fragment, so a teacher can send a formula or an
// equation and a reload keeps what was typed:
//   #calc/<formula>                 the calculator with that formula
//   #eq/<equation>/<method>         the equations pane; method is balance, acidic or basic
// Each part is percent-encoded on its own, so an encoded "/" stays inside its part. Reading the
// fragment never does more than hand back text for an input.

export const METHODS = ['balance', 'acidic', 'basic'];
const INPUT_PANES = ['calc', 'eq'];
// "+" and "=" fill every equation and charge; both may stand bare in a fragment and decode as
// themselves (a fragment never turns "+" into a space), so they are left readable.
const KEPT_READABLE = /%2B|%3D/g;
const READABLE = { '%2B': '+', '%3D': '=' };

// A half of a surrogate pair on its own (a script can put one in an input) cannot be encoded;
// it stands for no character, so the link carries the replacement character in its place.
const LONE_SURROGATE = /[\uD800-\uDBFF](?![\uDC00-\uDFFF])|(?<![\uD800-\uDBFF])[\uDC00-\uDFFF]/g;

/** Text as one part of a link; never throws. */
export const encodePart = (text) => encodeURIComponent(text.replace(LONE_SURROGATE, '\uFFFD'))
  .replace(KEPT_READABLE, (escape) => READABLE[escape]);

function decodePart(part) {
  try {
    return decodeURIComponent(part);
  } catch {
    return null;
  }
}

/** The fragment, leading "#" included, that opens a pane with this input. */
export function linkFor(key, text, method) {
  if (key === 'eq') return `#eq/${encodePart(text)}/${method}`;
  if (key === 'calc') return `#calc/${encodePart(text)}`;
  return `#${key}`;
}

// After "#eq/": the equation, then "/" and the method; without a method, the plain balancer.
function readEquationLink(rest) {
  const cut = rest.lastIndexOf('/');
  const text = decodePart(cut < 0 ? rest : rest.slice(0, cut));
  const method = cut < 0 ? 'balance' : decodePart(rest.slice(cut + 1));
  if (text === null || !METHODS.includes(method)) return null;
  return { key: 'eq', text, method };
}

/**
 * What a fragment asks for: { key } to open a pane, { key, text } for the calculator,
 * { key, text, method } for the equations pane; null when it cannot be read. Whether the key
 * names a pane is for the page to decide.
 */
export function readLink(hash) {
  const fragment = hash.startsWith('#') ? hash.slice(1) : hash;
  const slash = fragment.indexOf('/');
  const key = decodePart(slash < 0 ? fragment : fragment.slice(0, slash));
  if (!key) return null;
  if (slash < 0) return { key };
  if (!INPUT_PANES.includes(key)) return null;
  const rest = fragment.slice(slash + 1);
  if (key === 'eq') return readEquationLink(rest);
  const text = decodePart(rest);
  return text === null ? null : { key, text };
}
