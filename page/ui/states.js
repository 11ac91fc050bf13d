// Placeholder until the states table is written.
export function initStates() {}
