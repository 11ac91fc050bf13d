// The small frame every pane is written against: element lookup, the engine, value text.
export const $ = (selector, root = document) => root.querySelector(selector);
export const $$ = (selector, root = document) => Array.from(root.querySelectorAll(selector));
export const B = globalThis.BAL;
export const F = (value) => B.fmtON(value);
