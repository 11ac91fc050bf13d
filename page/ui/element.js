// Builds one element in a single expression, so each pane can assemble its output whole and
// swap it in at once. Strings among the children always become text, never markup; engine
// markup goes in only through the explicit `html` property.
export function el(tag, props = {}, ...children) {
  const node = document.createElement(tag);
  for (const [name, value] of Object.entries(props)) {
    if (name === 'html') node.innerHTML = value;
    else node.setAttribute(name, value);
  }
  node.append(...children);
  return node;
}
