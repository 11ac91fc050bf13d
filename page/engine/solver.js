// Placeholder until this module is written.
export function oxNums() { throw new Error('oxNums is not written yet'); }
