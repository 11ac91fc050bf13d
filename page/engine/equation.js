// Placeholder until this module is written.
export function parseEquation() { throw new Error('parseEquation is not written yet'); }
