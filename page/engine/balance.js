// Placeholder until this module is written.
export function balance() { throw new Error('balance is not written yet'); }
export function atomTable() { throw new Error('atomTable is not written yet'); }
