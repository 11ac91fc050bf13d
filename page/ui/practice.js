// Placeholder until the practice pane is written.
export function initPractice() {}
export function parseAns() { return null; }
